// The figures of British Columbia for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::bc {

// Disability amount: BC428 line 58440, the most the spouse can transfer
// on BC(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(9435);

// ---------------------------------------------------------------- BC428 (5010-C)

// Part A: the tax on taxable income, seven brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(5.06), T1_FIGURE(0)},
    {T1_FIGURE(47937), T1_FIGURE(7.7), T1_FIGURE(2425.61)},      // 47,937 × 5.06%
    {T1_FIGURE(95875), T1_FIGURE(10.5), T1_FIGURE(6116.84)},     // + 47,938 × 7.7%
    {T1_FIGURE(110076), T1_FIGURE(12.29), T1_FIGURE(7607.94)},   // + 14,201 × 10.5%
    {T1_FIGURE(133664), T1_FIGURE(14.7), T1_FIGURE(10506.91)},   // + 23,588 × 12.29%
    {T1_FIGURE(181232), T1_FIGURE(16.8), T1_FIGURE(17499.40)},   // + 47,568 × 14.7%
    {T1_FIGURE(252752), T1_FIGURE(20.5), T1_FIGURE(29514.76)},   // + 71,520 × 16.8%
};

// Part B: the non-refundable credits. The donation credit comes whole
// from the worksheet (BC428WS), so the table's gift rate is not used.
inline constexpr Table428 k428 = {
    .code = "BC",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(5.06),   // line 58840
    .donationHighRate = 0.168,              // BC428WS line 58969
    .basicPersonal = T1_FIGURE(12580),      // line 58040
    .spouseBase = T1_FIGURE(11850),         // lines 58120 and 58160
    .spouseMax = T1_FIGURE(10772),
    .volunteer = T1_FIGURE(3000),           // lines 58315 and 58316
    .pensionMax = T1_FIGURE(1000),          // line 58360
    .disabilityBase = kDisabilityAmount,    // line 58440
    .disabilityCap = T1_FIGURE(14940),      // line 58440 with the supplement
    .medicalCap = T1_FIGURE(2616),          // line 58689
    .minimumTaxFactor = 0.337,              // lines 61540 and 69
    .s2Total = "line9",
    .s11Total = "line10",
};

// Line 58980: farmers' food donation tax credit, a share of the donations.
inline constexpr double kFarmerFoodRate = 0.25;

// Part C, lines 73 to 79: the BC tax reduction, the base amount less a
// share of the net income above the threshold; nothing from the cut-off
// up (where the share reaches the base).
inline constexpr Figure kReductionBase = T1_FIGURE(547);
inline constexpr Figure kReductionThreshold = T1_FIGURE(24338);
inline constexpr Figure kReductionRatePercent = T1_FIGURE(3.56);
inline constexpr Figure kReductionCutOff = T1_FIGURE(39703);

// Line 81: the BC logging tax credit, a third of the BC logging tax, at
// most half of the federal logging tax credit.
inline constexpr double kLoggingTaxShare = 1.0 / 3;
inline constexpr double kFederalLoggingShare = 0.5;

// Line 60400: the political contribution tax credit, the most it is for
// contributions above the limit.
inline constexpr Figure kPoliticalFlatAbove = T1_FIGURE(1150);
inline constexpr Figure kPoliticalMax = T1_FIGURE(500);

// Line 88: the employee share ownership and employee venture capital
// credits together, at most.
inline constexpr Figure kEmployeeInvestmentMax = T1_FIGURE(2000);

// ---------------------------------------------------------------- BC428WS (5010-D)

// The political contribution chart: the bands of the contributions.
inline constexpr PoliticalBand428 kPoliticalBands[] = {
    {T1_FIGURE(0), 100, T1_FIGURE(75), T1_FIGURE(0)},
    {T1_FIGURE(100), 550, T1_FIGURE(50), T1_FIGURE(75)},
    {T1_FIGURE(550), kPoliticalFlatAbove, T1_FIGURE(33.33), T1_FIGURE(300)},
};

// Line 58969: the first 200 of gifts earn the lowest rate.
inline constexpr double kGiftsAtLowRate = 200;

// The worksheet's charts: the age amount (line 58080) less 15% of net
// income above the threshold; the disability supplement (line 58440)
// less child care and attendant care expenses above the threshold; the
// dividend tax credit (line 61520) on the taxable amount of dividends.
inline constexpr Worksheet428 kWorksheet = {
    .ageBase = T1_FIGURE(5641),
    .ageThreshold = T1_FIGURE(41993),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(5505),
    .careThreshold = T1_FIGURE(3196),
    .eligibleRate = 0.12,          // of the taxable amount of eligible dividends
    .otherRate = 0.0196,            // of the taxable amount of other than eligible dividends
    .political = kPoliticalBands,
};
// The 428's disability amount with the supplement is at most the two added.
static_assert(k428.disabilityBase.value + kWorksheet.supplementBase.value == k428.disabilityCap.value);
// ---------------------------------------------------------------- BC(S2) (5010-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = kWorksheet.ageBase;

// ---------------------------------------------------------------- BC479 (5010-TC)

struct Bc479Figures {
    Figure salesTaxBasic;            // line 60330: the basic sales tax credit
    double salesTaxSpouse;           // line 60350: for a spouse or common-law partner
    double salesTaxBaseSingle;       // line 7: income base without a spouse
    double salesTaxBaseCouple;       // line 7: with a spouse or common-law partner
    double salesTaxReductionRate;    // line 12: of family net income above the base
    int salesTaxAge;                 // 19 or older at the end of the year (or a spouse, or a parent)
    double renovationRate;           // line 60480: seniors' home renovation expenses
    double ventureCapitalMax;        // line 22: venture capital credits, at most
    Figure renterCredit;             // line 35: the renter's tax credit
    Figure renterThreshold;          // line 37: family net income
    Figure renterReductionPercent;   // line 39
    int renterMinMonths;             // line 60575: months of rent, at least
};
inline constexpr Bc479Figures k479 = {
    .salesTaxBasic = T1_FIGURE(75),
    .salesTaxSpouse = 75,
    .salesTaxBaseSingle = 15000,
    .salesTaxBaseCouple = 18000,
    .salesTaxReductionRate = 0.02,
    .salesTaxAge = 19,
    .renovationRate = 0.10,
    .ventureCapitalMax = 120000,
    .renterCredit = T1_FIGURE(400),
    .renterThreshold = T1_FIGURE(63000),
    .renterReductionPercent = T1_FIGURE(2),
    .renterMinMonths = 6,
};

// ---------------------------------------------------------------- T1231 (mining flow-through share tax credit)

// Line 2: the rate of the flow-through mining expenditures of the slips.
inline constexpr Figure kMiningFlowThroughRatePercent = T1_FIGURE(20);

} // namespace t1::bc
