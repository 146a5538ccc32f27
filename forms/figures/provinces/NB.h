// The figures of New Brunswick for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::nb {

// Disability amount: NB428 line 58440, the most the spouse can transfer
// on NB(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(9747);

// ---------------------------------------------------------------- NB428 (5004-C)

// Part A: the tax on taxable income, four brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(9.40), T1_FIGURE(0)},
    {T1_FIGURE(49958), T1_FIGURE(14), T1_FIGURE(4696.05)},      // 49,958 × 9.40%
    {T1_FIGURE(99916), T1_FIGURE(16), T1_FIGURE(11690.17)},     // + 49,958 × 14%
    {T1_FIGURE(185064), T1_FIGURE(19.5), T1_FIGURE(25313.85)},  // + 85,148 × 16%
};

// Part B: the non-refundable credits.
inline constexpr Table428 k428 = {
    .code = "NB",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(9.40),   // line 58840 and the first 200 of gifts
    .donationHighRate = 0.1795,             // line 58969: gifts above 200
    .basicPersonal = T1_FIGURE(13044),      // line 58040
    .spouseBase = T1_FIGURE(11246),         // lines 58120 and 58160
    .spouseMax = T1_FIGURE(10223),
    .volunteer = T1_FIGURE(5000),           // lines 58315 and 58316
    .pensionMax = T1_FIGURE(1000),          // line 58360
    .disabilityBase = kDisabilityAmount,    // line 58440
    .disabilityCap = T1_FIGURE(15433),      // line 58440 with the supplement
    .medicalCap = T1_FIGURE(2724),          // line 58689
    .minimumTaxFactor = 0.57,               // lines 61540 and 64
    .s2Total = "line9",
    .s11Total = "line10",
};

// Part C: the low-income tax reduction.
inline constexpr Figure kLowIncomeReduction = T1_FIGURE(781);        // lines 61570, 61580, 61590
inline constexpr Figure kLowIncomeReductionMax = T1_FIGURE(1562);    // line 80
inline constexpr Figure kLowIncomeThreshold = T1_FIGURE(21343);      // line 82
inline constexpr Figure kLowIncomeRatePercent = T1_FIGURE(3);        // line 84

// Part C: the political contribution tax credit.
inline constexpr double kPoliticalFlatAbove = 1075;                  // line 61550 above it:
inline constexpr double kPoliticalMax = 500;                         // the most the credit is

// Part C: line 61670, at most.
inline constexpr double kLine61670Max = 2000;

// ---------------------------------------------------------------- NB428WS (5004-D)

// The political contribution chart: the bands of the contributions.
inline constexpr PoliticalBand428 kPoliticalBands[] = {
    {T1_FIGURE(0), 200, T1_FIGURE(75), T1_FIGURE(0)},
    {T1_FIGURE(200), 550, T1_FIGURE(50), T1_FIGURE(150)},
    {T1_FIGURE(550), kPoliticalFlatAbove, T1_FIGURE(33.33), T1_FIGURE(325)},
};

// The worksheet's charts: the age amount (line 58080) less 15% of net
// income above the threshold; the disability supplement (line 58440)
// less child care and attendant care expenses above the threshold; the
// dividend tax credit (line 61520) on the taxable amount of dividends.
inline constexpr Worksheet428 kWorksheet = {
    .ageBase = T1_FIGURE(5878),
    .ageThreshold = T1_FIGURE(43763),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(5686),
    .careThreshold = T1_FIGURE(3330),
    .eligibleRate = 0.14,          // of the taxable amount of eligible dividends
    .otherRate = 0.0275,            // of the taxable amount of other than eligible dividends
    .political = kPoliticalBands,
};
// The 428's disability amount with the supplement is at most the two added.
static_assert(k428.disabilityBase.value + kWorksheet.supplementBase.value == k428.disabilityCap.value);
// ---------------------------------------------------------------- NB(S2) (5004-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = kWorksheet.ageBase;

// ---------------------------------------------------------------- NB(S12) (5004-S12)

// The seniors' home renovation tax credit: 10% of the eligible expenses,
// at most 10,000 of them.
inline constexpr double kS12ExpenseMax = 10000;          // line 3
inline constexpr Figure kS12RatePercent = T1_FIGURE(10); // line 6
// ---------------------------------------------------------------- T1258
// Form T1258, small business investor tax credit: the credit claimed in a
// year, at most (line 4), and each amount carried back, at most.
inline constexpr struct SmallBusinessInvestorCredit {
    double annualMax = 125000;
    double carryBackMax = 125000;
} kT1258{};

} // namespace t1::nb
