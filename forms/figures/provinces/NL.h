// The figures of Newfoundland and Labrador for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::nl {

// Disability amount: NL428 line 58440, the most the spouse can transfer
// on NL(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(7299);

// ---------------------------------------------------------------- NL428 (5001-C)

// Part A: the tax on taxable income, eight brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(8.7), T1_FIGURE(0)},
    {T1_FIGURE(43198), T1_FIGURE(14.5), T1_FIGURE(3758.23)},        // 43,198 × 8.7%
    {T1_FIGURE(86395), T1_FIGURE(15.8), T1_FIGURE(10021.79)},       // + 43,197 × 14.5%
    {T1_FIGURE(154244), T1_FIGURE(17.8), T1_FIGURE(20741.93)},      // + 67,849 × 15.8%
    {T1_FIGURE(215943), T1_FIGURE(19.8), T1_FIGURE(31724.36)},      // + 61,699 × 17.8%
    {T1_FIGURE(275870), T1_FIGURE(20.8), T1_FIGURE(43589.90)},      // + 59,927 × 19.8%
    {T1_FIGURE(551739), T1_FIGURE(21.3), T1_FIGURE(100970.65)},     // + 275,869 × 20.8%
    {T1_FIGURE(1103478), T1_FIGURE(21.8), T1_FIGURE(218491.06)},    // + 551,739 × 21.3%
};

// Part B: the non-refundable credits.
inline constexpr Table428 k428 = {
    .code = "NL",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(8.7),    // line 58840 and the first 200 of gifts
    .donationHighRate = 0.218,              // line 58969: gifts above 200
    .basicPersonal = T1_FIGURE(10818),      // line 58040
    .spouseBase = T1_FIGURE(9725),          // lines 58120 and 58160
    .spouseMax = T1_FIGURE(8840),
    .volunteer = T1_FIGURE(3000),           // lines 58315 and 58316
    .pensionMax = T1_FIGURE(1000),          // line 58360
    .disabilityBase = kDisabilityAmount,    // line 58440
    .disabilityCap = T1_FIGURE(10734),      // line 58440 with the supplement
    .medicalCap = T1_FIGURE(2356),          // line 58689
    .minimumTaxFactor = 0.58,               // lines 61540 and 71
    .s2Total = "line9",
    .s11Total = "line13",
};

// Part C: the political contribution tax credit.
inline constexpr double kPoliticalFlatAbove = 1150;                 // line 61750 above it:
inline constexpr double kPoliticalMax = 500;                        // the most the credit is
// Line 61820, at most.
inline constexpr double kLine61820Max = 75000;

// Part D: the low-income tax reduction.
inline constexpr Figure kLowIncomeReduction = T1_FIGURE(974);            // line 61870
inline constexpr double kLowIncomeSpouseReduction = 544;                 // lines 61880 and 61890
inline constexpr Figure kLowIncomeThreshold = T1_FIGURE(23390);          // line 100, single
inline constexpr double kLowIncomeFamilyThreshold = 39551;               // line 100, family
inline constexpr Figure kLowIncomeRatePercent = T1_FIGURE(16);           // line 102

// ---------------------------------------------------------------- NL428WS (5001-D)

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
    .ageBase = T1_FIGURE(6905),
    .ageThreshold = T1_FIGURE(37842),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(3435),
    .careThreshold = T1_FIGURE(2920),
    .eligibleRate = 0.063,          // of the taxable amount of eligible dividends
    .otherRate = 0.032,            // of the taxable amount of other than eligible dividends
    .political = kPoliticalBands,
};
// The 428's disability amount with the supplement is at most the two added.
static_assert(k428.disabilityBase.value + kWorksheet.supplementBase.value == k428.disabilityCap.value);
// ---------------------------------------------------------------- NL(S2) (5001-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = kWorksheet.ageBase;

// ---------------------------------------------------------------- NL(S11) (5001-S11)

// Lines 59160 and 59180: the education amounts for each month of part-time
// and of full-time study.
inline constexpr double kS11PartTimeMonthly = 60;
inline constexpr double kS11FullTimeMonthly = 200;

// ---------------------------------------------------------------- NL479 (5001-TC)

// The physical activity tax credit: the fees, at most the limit, at the rate.
struct Nl479Figures {
    double activityMax;          // line 3
    Figure activityRatePercent;  // line 6
};
inline constexpr Nl479Figures k479 = {
    .activityMax = 2000,
    .activityRatePercent = T1_FIGURE(17.4),
};

// ---------------------------------------------------------------- T1129

// The research and development tax credit: 15% of the eligible expenditures.
inline constexpr double kResearchRate = 0.15;   // line 2
// ---------------------------------------------------------------- T1272, T1297
// Form T1272, direct equity tax credit: the credit claimed in a year, at
// most (line 4); the amounts carried back have no limit of their own.
inline constexpr struct DirectEquityCredit {
    double annualMax = 50000;
} kT1272{};
// Form T1297, resort property investment tax credit: the credit claimed in
// a year (line 4) and each amount carried back, at most.
inline constexpr struct ResortPropertyCredit {
    double annualMax = 50000;
    double carryBackMax = 50000;
} kT1297{};

// ---------------------------------------------------------------- T1206
// Form T1206, lines 45 and 71: the other than eligible dividends entered on
// line 41NL earn this rate of dividend tax credit instead of the 428's.
inline constexpr double kSplitIncomeLine41Rate = 0.041;

} // namespace t1::nl
