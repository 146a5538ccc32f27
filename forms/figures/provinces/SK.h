// The figures of Saskatchewan for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::sk {

// Disability amount: SK428 line 58440, the most the spouse can transfer
// on SK(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(10894);

// ---------------------------------------------------------------- SK428 (5008-C)

// Part A: the tax on taxable income, three brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(10.5), T1_FIGURE(0)},
    {T1_FIGURE(52057), T1_FIGURE(12.5), T1_FIGURE(5465.99)},     // 52,057 × 10.5%
    {T1_FIGURE(148734), T1_FIGURE(14.5), T1_FIGURE(17550.61)},   // + 96,677 × 12.5%
};

// Part B: the non-refundable credits. The spouse and eligible dependant
// amounts are the base (the maximum plus the 1,849 of income the other
// person may have) less the other person's income, at most the maximum.
inline constexpr Table428 k428 = {
    .code = "SK",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(10.5),   // line 58840 and the first 200 of gifts
    .donationHighRate = 0.145,              // line 58969: gifts above 200
    .basicPersonal = T1_FIGURE(18491),      // line 58040
    .spouseBase = T1_FIGURE(20340),         // lines 58120 and 58160
    .spouseMax = T1_FIGURE(18491),
    .volunteer = T1_FIGURE(3000),           // lines 58315, 58316 and 58317
    .pensionMax = T1_FIGURE(1000),          // line 58360
    .disabilityBase = kDisabilityAmount,    // line 58440
    .disabilityCap = T1_FIGURE(21788),      // line 58440 with the supplement
    .medicalCap = T1_FIGURE(2610),          // line 58689
    .minimumTaxFactor = 0.5,                // lines 61540 and 67
    .s2Total = "line10",
    .s11Total = "line5",
};

// Line 58210: the amount for each dependent child.
inline constexpr Figure kChildAmount = T1_FIGURE(7015);
// Line 58220: the senior supplementary amount (65 or older).
inline constexpr Figure kSeniorSupplement = T1_FIGURE(1487);
// Line 58357: the first-time homebuyers' amount, at most.
inline constexpr Figure kHomeBuyersMax = T1_FIGURE(10000);

// Part C: the political contribution tax credit, the most it is for
// contributions (line 63554) above the limit.
inline constexpr Figure kPoliticalFlatAbove = T1_FIGURE(1275);
inline constexpr Figure kPoliticalMax = T1_FIGURE(650);

// Lines 71 and 72 (line 63557): the labour-sponsored venture capital tax
// credits, each and together at most.
inline constexpr Figure kLabourSponsoredMax = T1_FIGURE(875);

// Form RC360, Saskatchewan graduate retention credit: 10% of the tuition
// counted for each program (line 5).
inline constexpr Figure kGraduateRetentionRatePercent = T1_FIGURE(10);
// The most the graduate retention program gives for each type of program
// (1 to 4: certificate, diploma, three-year and four-year degree).
inline constexpr Figure kGraduateRetentionMaximum[] = {T1_FIGURE(3000), T1_FIGURE(6400), T1_FIGURE(15000),
                                                       T1_FIGURE(20000)};

// ---------------------------------------------------------------- SK428WS (5008-D)

// The political contribution chart: the bands of the contributions.
inline constexpr PoliticalBand428 kPoliticalBands[] = {
    {T1_FIGURE(0), 400, T1_FIGURE(75), T1_FIGURE(0)},
    {T1_FIGURE(400), 750, T1_FIGURE(50), T1_FIGURE(300)},
    {T1_FIGURE(750), kPoliticalFlatAbove, T1_FIGURE(33.33), T1_FIGURE(475)},
};

// The worksheet's charts: the age amount (line 58080) less 15% of net
// income above the threshold; the disability supplement (line 58440)
// less child care and attendant care expenses above the threshold; the
// dividend tax credit (line 61520) on the taxable amount of dividends.
inline constexpr Worksheet428 kWorksheet = {
    .ageBase = T1_FIGURE(5633),
    .ageThreshold = T1_FIGURE(41933),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(10894),
    .careThreshold = T1_FIGURE(3191),
    .eligibleRate = 0.11,          // of the taxable amount of eligible dividends
    .otherRate = 0.02519,            // of the taxable amount of other than eligible dividends
    .political = kPoliticalBands,
};
// The 428's disability amount with the supplement is at most the two added.
static_assert(k428.disabilityBase.value + kWorksheet.supplementBase.value == k428.disabilityCap.value);
// ---------------------------------------------------------------- SK(S2) (5008-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = kWorksheet.ageBase;
// ---------------------------------------------------------------- SK479 (5008-TC)

// The active families benefit: an amount a child for the cost of its
// activities, for a family net income of at most the limit.
struct Sk479Figures {
    double perChild;             // a child, at most
    double perChildDisability;   // a child with a disability, at most
    double familyIncomeMax;      // line 6, at most
};
inline constexpr Sk479Figures k479 = {
    .perChild = 150,
    .perChildDisability = 200,
    .familyIncomeMax = 60000,
};

// ---------------------------------------------------------------- T1237

// The capital gains tax credit: the eligible taxable gains are taxed at the
// lowest rate (line 23) and the rest of taxable income at the brackets of
// SK428 (kBrackets, lines 15 to 19).
struct T1237Figures {
    Figure inclusionPercent;   // line 5
    Figure lowestRatePercent;  // line 23
};
inline constexpr T1237Figures kT1237 = {
    .inclusionPercent = T1_FIGURE(50),
    .lowestRatePercent = T1_FIGURE(10.5),
};

// ---------------------------------------------------------------- T1279 (mineral exploration tax credit)

// Line 3: the rate of the flow-through mining expenditures of the slips.
inline constexpr Figure kMineralExplorationRatePercent = T1_FIGURE(30);

} // namespace t1::sk
