// The figures of Prince Edward Island for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Federal.h"
#include "forms/figures/Figure.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::pe {

// Disability amount: PE428 line 58440, the most the spouse can transfer
// on PE(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(6890);

// ---------------------------------------------------------------- PE428 (5002-C)

// Part A: the tax on taxable income, five brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(9.65), T1_FIGURE(0)},
    {T1_FIGURE(32656), T1_FIGURE(13.63), T1_FIGURE(3151.30)},    // 32,656 × 9.65%
    {T1_FIGURE(64313), T1_FIGURE(16.65), T1_FIGURE(7466.15)},    // + 31,657 × 13.63%
    {T1_FIGURE(105000), T1_FIGURE(18), T1_FIGURE(14240.54)},     // + 40,687 × 16.65%
    {T1_FIGURE(140000), T1_FIGURE(18.75), T1_FIGURE(20540.54)},  // + 35,000 × 18%
};

// Part B: the non-refundable credits.
inline constexpr Table428 k428 = {
    .code = "PE",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(9.65),   // line 58840 and the first 200 of gifts
    .donationHighRate = 0.1875,             // line 58969: gifts above 200
    .basicPersonal = T1_FIGURE(13500),      // line 58040
    .spouseBase = T1_FIGURE(12613),         // lines 58120 and 58160
    .spouseMax = T1_FIGURE(11466),
    .volunteer = T1_FIGURE(0),              // no lines 58315 and 58316
    .pensionMax = T1_FIGURE(1000),          // line 58360
    .disabilityBase = kDisabilityAmount,    // line 58440
    .disabilityCap = T1_FIGURE(10909),      // line 58440 with the supplement
    .medicalCap = T1_FIGURE(1678),          // line 58689
    .minimumTaxFactor = 0.575,              // lines 61540 and 64
    .s2Total = "line9",
    .s11Total = "line13",
};

// Line 58230: the amount for young children, a month.
inline constexpr double kYoungChildMonthly = 100;
// Line 58500: the teacher school supply amount, at most.
inline constexpr double kSchoolSupplyMax = 500;

// Part C: the low-income tax reduction.
inline constexpr Figure kLowIncomeReduction = T1_FIGURE(350);       // lines 63370, 63390, 63410
inline constexpr double kLowIncomeAgeReduction = 250;               // lines 63380 and 63400
inline constexpr double kLowIncomePerChild = 300;                   // line 60999
inline constexpr Figure kLowIncomeThreshold = T1_FIGURE(21500);     // line 83
inline constexpr Figure kLowIncomeRatePercent = T1_FIGURE(5);       // line 85
inline constexpr int kAgeReductionAge = 65;                         // lines 63380 and 63400

// Part C: the political contribution tax credit.
inline constexpr double kPoliticalFlatAbove = 1150;                 // line 63420 above it:
inline constexpr double kPoliticalMax = 500;                        // the most the credit is
// Part C: the equity tax credit (lines 63500 and 95), at most.
inline constexpr double kEquityCreditMax = 7000;
// Line 63510: the volunteer firefighter or search and rescue volunteer tax credit.
inline constexpr double kVolunteerCredit = 1000;

// ---------------------------------------------------------------- PE428WS (5002-D)

// The political contribution chart: the bands of the contributions.
inline constexpr PoliticalBand428 kPoliticalBands[] = {
    {T1_FIGURE(0), 100, T1_FIGURE(75), T1_FIGURE(0)},
    {T1_FIGURE(100), 550, T1_FIGURE(50), T1_FIGURE(75)},
    {T1_FIGURE(550), kPoliticalFlatAbove, T1_FIGURE(33.33), T1_FIGURE(300)},
};

// The worksheet's charts: the age amount (line 58080) less 15% of net
// income above the threshold; the disability supplement (line 58440)
// less child care and attendant care expenses above the threshold; the
// dividend tax credit (line 61520) on the taxable amount of dividends.
inline constexpr Worksheet428 kWorksheet = {
    .ageBase = T1_FIGURE(5595),
    .ageThreshold = T1_FIGURE(33740),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(4019),
    .careThreshold = T1_FIGURE(2354),
    .eligibleRate = 0.105,          // of the taxable amount of eligible dividends
    .otherRate = 0.013,            // of the taxable amount of other than eligible dividends
    .political = kPoliticalBands,
};
// The 428's disability amount with the supplement is at most the two added.
static_assert(k428.disabilityBase.value + kWorksheet.supplementBase.value == k428.disabilityCap.value);
// ---------------------------------------------------------------- PE(S2) (5002-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = kWorksheet.ageBase;
// Line 59020 when the spouse did not live on the Island: the federal age amount.
inline constexpr Figure kS2AgeMaxOutside = fed::kAgeAmount;

// ---------------------------------------------------------------- PE(S11) (5002-S11)

// Lines 59160 and 59180: the education amounts for each month of part-time
// and of full-time study.
inline constexpr double kS11PartTimeMonthly = 120;
inline constexpr double kS11FullTimeMonthly = 400;

// ---------------------------------------------------------------- PE428MJ (9402-C)

// The rows of the list of young children (their months for the amount for
// young children of the Island's credit block on T2203).
inline constexpr int kYoungChildRowsMJ = 5;

} // namespace t1::pe
