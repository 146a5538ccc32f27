// The figures of the Northwest Territories for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::nt {

// Disability amount: NT428 line 58440, the most the spouse can transfer
// on NT(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(14088);

// ---------------------------------------------------------------- NT428 (5012-C)

// Part A: the tax on taxable income, four brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(5.9), T1_FIGURE(0)},
    {T1_FIGURE(50597), T1_FIGURE(8.6), T1_FIGURE(2985.22)},      // 50,597 × 5.9%
    {T1_FIGURE(101198), T1_FIGURE(12.2), T1_FIGURE(7336.91)},    // + 50,601 × 8.6%
    {T1_FIGURE(164525), T1_FIGURE(14.05), T1_FIGURE(15062.80)},  // + 63,327 × 12.2%
};

// Part B: the non-refundable credits. The spouse and eligible dependant
// amounts are the basic personal amount less the other person's income.
inline constexpr Table428 k428 = {
    .code = "NT",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(5.9),    // line 58840 and the first 200 of gifts
    .donationHighRate = 0.1405,             // line 58969: gifts above 200
    .basicPersonal = T1_FIGURE(17373),      // line 58040
    .spouseBase = T1_FIGURE(17373),         // lines 58120 and 58160
    .spouseMax = T1_FIGURE(17373),
    .volunteer = T1_FIGURE(0),              // no lines 58315 and 58316
    .pensionMax = T1_FIGURE(1000),          // line 58360
    .disabilityBase = kDisabilityAmount,    // line 58440
    .disabilityCap = T1_FIGURE(19846),      // line 58440 with the supplement
    .medicalCap = T1_FIGURE(2759),          // line 58689
    .minimumTaxFactor = 0.45,               // lines 61540 and 60
    .s2Total = "line9",
    .s11Total = "line13",
};

// Line 62550: the political contribution tax credit. A contribution up to
// the first limit is credited in full; above the second the credit is the
// most it can be; between them the worksheet (NT428WS) works it.
inline constexpr Figure kPoliticalFullUpTo = T1_FIGURE(100);
inline constexpr Figure kPoliticalFlatAbove = T1_FIGURE(900);
inline constexpr Figure kPoliticalMax = T1_FIGURE(500);

// ---------------------------------------------------------------- NT428WS (5012-D)

// The political contribution chart: the bands of the contributions.
inline constexpr PoliticalBand428 kPoliticalBands[] = {
    // The first 100 earns all of it (NT428); above it, 50% up to 900.
    {kPoliticalFullUpTo, kPoliticalFlatAbove, T1_FIGURE(50), kPoliticalFullUpTo},
};

// The worksheet's charts: the age amount (line 58080) less 15% of net
// income above the threshold; the disability supplement (line 58440)
// less child care and attendant care expenses above the threshold; the
// dividend tax credit (line 61520) on the taxable amount of dividends.
inline constexpr Worksheet428 kWorksheet = {
    .ageBase = T1_FIGURE(8498),
    .ageThreshold = T1_FIGURE(44325),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(5758),
    .careThreshold = T1_FIGURE(3373),
    .eligibleRate = 0.115,          // of the taxable amount of eligible dividends
    .otherRate = 0.06,            // of the taxable amount of other than eligible dividends
    .political = kPoliticalBands,
};
// The 428's disability amount with the supplement is at most the two added.
static_assert(k428.disabilityBase.value + kWorksheet.supplementBase.value == k428.disabilityCap.value);
// ---------------------------------------------------------------- NT(S2) (5012-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = kWorksheet.ageBase;

// ---------------------------------------------------------------- NT(S11) (5012-S11)

// Lines 59160 and 59180: the education amounts for each month of part-time
// and of full-time study.
inline constexpr double kS11PartTimeMonthly = 120;
inline constexpr double kS11FullTimeMonthly = 400;

// ---------------------------------------------------------------- NT479 (5012-TC)

// The cost of living tax credit. The basic credit (line 62460) is a rate
// of adjusted net income in three bands, each column of the chart starting
// from its lower bound with the credit earned below it; at most the cap.
// The supplement (lines 7 and 62470) is an amount for the person and one
// for a spouse or common-law partner, less both basic credits; the total
// (line 62510) is at most the cap too.
struct Nt479Band {
    Figure lower;         // row 2
    Figure ratePercent;   // row 4
    Figure base;          // row 6: the credit on the lower bound
};
inline constexpr Nt479Band kCostOfLivingBands[] = {
    {T1_FIGURE(0), T1_FIGURE(2.6), T1_FIGURE(0)},
    {T1_FIGURE(12000), T1_FIGURE(1.25), T1_FIGURE(312)},    // 12,000 × 2.6%
    {T1_FIGURE(48000), T1_FIGURE(1), T1_FIGURE(762)},       // + 36,000 × 1.25%
};
struct Nt479Figures {
    double costOfLivingMax;        // lines 62460 and 62510: 762 + 18,000 × 1%
    Figure supplementAmount;       // line 7, and line 62470 for a spouse
    int adultAge;                  // line 7 and line 62490: 18 or older
};
inline constexpr Nt479Figures k479 = {
    .costOfLivingMax = 942,
    .supplementAmount = T1_FIGURE(350),
    .adultAge = 18,
};

} // namespace t1::nt
