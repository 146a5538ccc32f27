// The figures of Alberta for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::ab {

// Disability amount: AB428 line 58440, the most the spouse can transfer
// on AB(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(16882);

// ---------------------------------------------------------------- AB428 (5009-C)

// Part A: the tax on taxable income, five brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(10), T1_FIGURE(0)},
    {T1_FIGURE(148269), T1_FIGURE(12), T1_FIGURE(14826.90)},    // 148,269 × 10%
    {T1_FIGURE(177922), T1_FIGURE(13), T1_FIGURE(18385.26)},    // + 29,653 × 12%
    {T1_FIGURE(237230), T1_FIGURE(14), T1_FIGURE(26095.30)},    // + 59,308 × 13%
    {T1_FIGURE(355845), T1_FIGURE(15), T1_FIGURE(42701.40)},    // + 118,615 × 14%
};

// Part B: the non-refundable credits. The spouse and eligible dependant
// amounts are the basic personal amount less the other person's income.
inline constexpr Table428 k428 = {
    .code = "AB",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(10),     // line 58840
    .donationHighRate = 0.21,               // line 58969: gifts above 200
    .basicPersonal = T1_FIGURE(21885),      // line 58040
    .spouseBase = T1_FIGURE(21885),         // lines 58120 and 58160
    .spouseMax = T1_FIGURE(21885),
    .volunteer = T1_FIGURE(0),              // no lines 58315 and 58316
    .pensionMax = T1_FIGURE(1685),          // line 58360
    .disabilityBase = kDisabilityAmount,    // line 58440
    .disabilityCap = T1_FIGURE(29551),      // line 58440 with the supplement
    .medicalCap = T1_FIGURE(2828),          // line 58689
    .minimumTaxFactor = 0.35,               // lines 61540 and 60
    .s2Total = "line8",
    .s11Total = "line5",
};

// Line 58969: the first 200 of gifts are credited at 60%, not at the
// lowest rate.
inline constexpr double kDonationLowRate = 0.60;

// Part C: the political contribution tax credit, the most it is for
// contributions (line 60030) above the limit.
inline constexpr Figure kPoliticalFlatAbove = T1_FIGURE(2300);
inline constexpr Figure kPoliticalMax = T1_FIGURE(1000);

// ---------------------------------------------------------------- AB428WS (5009-D)

// The political contribution chart: the bands of the contributions.
inline constexpr PoliticalBand428 kPoliticalBands[] = {
    {T1_FIGURE(0), 200, T1_FIGURE(75), T1_FIGURE(0)},   // 75% of the first 200
    {T1_FIGURE(200), 1100, T1_FIGURE(50), T1_FIGURE(150)},   // 50% of the next 900
    {T1_FIGURE(1100), kPoliticalFlatAbove, T1_FIGURE(33.33), T1_FIGURE(600)},   // 33.33% of the next 1,200
};

// The worksheet's charts: the age amount (line 58080) less 15% of net
// income above the threshold; the disability supplement (line 58440)
// less child care and attendant care expenses above the threshold; the
// dividend tax credit (line 61520) on the taxable amount of dividends.
inline constexpr Worksheet428 kWorksheet = {
    .ageBase = T1_FIGURE(6099),
    .ageThreshold = T1_FIGURE(45400),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(12669),
    .careThreshold = T1_FIGURE(3455),
    .eligibleRate = 0.0812,          // of the taxable amount of eligible dividends
    .otherRate = 0.0218,            // of the taxable amount of other than eligible dividends
    .political = kPoliticalBands,
};
// The 428's disability amount with the supplement is at most the two added.
static_assert(k428.disabilityBase.value + kWorksheet.supplementBase.value == k428.disabilityCap.value);
// ---------------------------------------------------------------- AB(S2) (5009-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = kWorksheet.ageBase;

} // namespace t1::ab
