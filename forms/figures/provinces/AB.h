// The figures of Alberta for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"
#include "forms/figures/Table428.h"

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

// ---------------------------------------------------------------- AB(S2) (5009-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = T1_FIGURE(6099);

} // namespace t1::ab
