// The figures of Nunavut for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Federal.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::nu {

// Disability amount: NU428 line 58440, the most the spouse can transfer
// on NU(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(15973);

// ---------------------------------------------------------------- NU428 (5014-C)

// Part A: the tax on taxable income, four brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(4), T1_FIGURE(0)},
    {T1_FIGURE(53268), T1_FIGURE(7), T1_FIGURE(2130.72)},        // 53,268 × 4%
    {T1_FIGURE(106537), T1_FIGURE(9), T1_FIGURE(5859.55)},       // + 53,269 × 7%
    {T1_FIGURE(173205), T1_FIGURE(11.5), T1_FIGURE(11859.67)},   // + 66,668 × 9%
};

// Part B: the non-refundable credits. The spouse and eligible dependant
// amounts are the basic personal amount less the other person's income.
// The pension income amount is the federal one, at most the same 2,000.
inline constexpr Table428 k428 = {
    .code = "NU",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(4),      // line 58840 and the first 200 of gifts
    .donationHighRate = 0.115,              // line 58969: gifts above 200
    .basicPersonal = T1_FIGURE(18767),      // line 58040
    .spouseBase = T1_FIGURE(18767),         // lines 58120 and 58160
    .spouseMax = T1_FIGURE(18767),
    .volunteer = T1_FIGURE(0),              // no lines 58315 and 58316
    .pensionMax = fed::kPensionAmountMaximum,   // line 58360
    .disabilityBase = kDisabilityAmount,    // line 58440
    .disabilityCap = T1_FIGURE(21731),      // line 58440 with the supplement
    .medicalCap = T1_FIGURE(2759),          // line 58689
    .minimumTaxFactor = 0.45,               // lines 61540 and 61
    .s2Total = "line10",
    .s11Total = "line17",
};

// Line 58230: the amount for each young child (born in the six years
// before the tax year or later), from a list of ten rows.
inline constexpr Figure kYoungChildAmount = T1_FIGURE(1200);
inline constexpr int kYoungChildYears = 6;
inline constexpr int kYoungChildRows = 10;

// ---------------------------------------------------------------- NU428WS (5014-D)

// The worksheet's charts: the age amount (line 58080) less 15% of net
// income above the threshold; the disability supplement (line 58440)
// less child care and attendant care expenses above the threshold; the
// dividend tax credit (line 61520) on the taxable amount of dividends.
inline constexpr Worksheet428 kWorksheet = {
    .ageBase = T1_FIGURE(11980),
    .ageThreshold = T1_FIGURE(44325),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(5758),
    .careThreshold = T1_FIGURE(3373),
    .eligibleRate = 0.0551,          // of the taxable amount of eligible dividends
    .otherRate = 0.0261,            // of the taxable amount of other than eligible dividends
    .political = {},
};
// The 428's disability amount with the supplement is at most the two added.
static_assert(k428.disabilityBase.value + kWorksheet.supplementBase.value == k428.disabilityCap.value);
// ---------------------------------------------------------------- NU(S2) (5014-S2)

// Line 59020: the spouse's age amount, at most.
inline constexpr Figure kS2AgeMax = kWorksheet.ageBase;

// ---------------------------------------------------------------- NU479 (5014-TC)

// The cost of living tax credit: a rate of adjusted net income, at most
// the cap (line 8); a single parent's supplement: the rate of the income
// above the threshold, at most its cap (line 63940). The political
// contribution tax credit: all of the first band, the rate of the next,
// at most the cap (line 16).
struct Nu479Figures {
    Figure costOfLivingRatePercent;   // line 7
    double costOfLivingMax;           // line 8
    Figure supplementThreshold;       // line 10
    Figure supplementRatePercent;     // line 12
    double supplementMax;             // line 63940
    Figure politicalFirstBand;        // line 16: all of the first 100
    Figure politicalRatePercent;      // line 16: 50% of the next 800
    double politicalUpper;            // 100 + 800
    double politicalMax;              // 100 + 50% × 800
};
inline constexpr Nu479Figures k479 = {
    .costOfLivingRatePercent = T1_FIGURE(2),
    .costOfLivingMax = 1500,
    .supplementThreshold = T1_FIGURE(60000),
    .supplementRatePercent = T1_FIGURE(2),
    .supplementMax = 255.12,
    .politicalFirstBand = T1_FIGURE(100),
    .politicalRatePercent = T1_FIGURE(50),
    .politicalUpper = 900,
    .politicalMax = 500,
};

} // namespace t1::nu
