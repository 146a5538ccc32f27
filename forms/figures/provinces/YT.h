// The figures of Yukon for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Federal.h"
#include "forms/figures/Table428.h"
#include "forms/figures/Worksheet428.h"

namespace t1::yt {

// Yukon takes its disability amount from the federal one.
inline constexpr Figure kDisabilityAmount = fed::kDisabilityAmount;

// ---------------------------------------------------------------- YT428 (5011-C)

// Part A: the tax on taxable income, five brackets.
inline constexpr Bracket428 kBrackets[] = {
    {T1_FIGURE(0), T1_FIGURE(6.4), T1_FIGURE(0)},
    {T1_FIGURE(55867), T1_FIGURE(9), T1_FIGURE(3575.49)},        // 55,867 × 6.4%
    {T1_FIGURE(111733), T1_FIGURE(10.9), T1_FIGURE(8603.43)},    // + 55,866 × 9%
    {T1_FIGURE(173205), T1_FIGURE(12.8), T1_FIGURE(15303.88)},   // + 61,472 × 10.9%
    {T1_FIGURE(500000), T1_FIGURE(15), T1_FIGURE(57133.64)},     // + 326,795 × 12.8%
};

// Part B: the non-refundable credits. Yukon's personal amounts are the
// federal ones, taken from the T1 as they are; the table's personal
// amounts are the federal figures for reference only.
inline constexpr Table428 k428 = {
    .code = "YT",
    .brackets = kBrackets,
    .creditRatePercent = T1_FIGURE(6.4),    // line 58840 and the first 200 of gifts
    .donationHighRate = 0.128,              // line 58969: gifts above 200
    .basicPersonal = fed::kBasicPersonalMinimum,
    .spouseBase = T1_FIGURE(0),
    .spouseMax = T1_FIGURE(0),
    .volunteer = T1_FIGURE(0),
    .pensionMax = fed::kPensionAmountMaximum,
    .disabilityBase = kDisabilityAmount,
    .disabilityCap = kDisabilityAmount,
    .medicalCap = fed::kMedicalThresholdMaximum,   // line 58689: the federal threshold
    .minimumTaxFactor = 0.4267,             // lines 61540 and 58
    .s2Total = "line10",
    .s11Total = "line12",
};

// Lines 63810 to 70: the small business investment tax credit claimed
// against the year's tax, at most; the claimant is at least this old at
// the end of the year.
inline constexpr Figure kSmallBusinessClaimMax = T1_FIGURE(25000);
inline constexpr int kSmallBusinessMinAge = 19;

// Line 63850: the political contribution tax credit, the most it is for
// contributions above the limit.
inline constexpr Figure kPoliticalFlatAbove = T1_FIGURE(1275);
inline constexpr Figure kPoliticalMax = T1_FIGURE(650);

// ---------------------------------------------------------------- YT428WS (5011-D)

// The political contribution chart: the bands of the contributions.
inline constexpr PoliticalBand428 kPoliticalBands[] = {
    {T1_FIGURE(0), 400, T1_FIGURE(75), T1_FIGURE(0)},
    {T1_FIGURE(400), 750, T1_FIGURE(50), T1_FIGURE(300)},
    {T1_FIGURE(750), kPoliticalFlatAbove, T1_FIGURE(33.33), T1_FIGURE(475)},
};

// The worksheet's charts: Yukon takes its age amount and disability
// amount from the federal return, so only the dividend tax credit and the
// political contribution chart are worked here.
inline constexpr Worksheet428 kWorksheet = {
    .ageBase = T1_FIGURE(0),
    .ageThreshold = T1_FIGURE(0),
    .ageReducePercent = T1_FIGURE(15),
    .supplementBase = T1_FIGURE(0),
    .careThreshold = T1_FIGURE(0),
    .eligibleRate = 0.1202,          // of the taxable amount of eligible dividends
    .otherRate = 0.0067,            // of the taxable amount of other than eligible dividends
    .political = kPoliticalBands,
};
// ---------------------------------------------------------------- YT(S2) (5011-S2)

// Line 59020: the spouse's age amount, at most (the federal amount).
inline constexpr Figure kS2AgeMax = fed::kAgeAmount;
// Line 59070: the spouse's disability amount with the supplement, at most.
inline constexpr Figure kS2DisabilityMaxYoung = fed::kDisabilityWithSupplementMaximum;

// ---------------------------------------------------------------- T1232 (Yukon research and development tax credit)

// Line 2: the rate of the eligible expenses; line 3: the further rate of
// those paid to Yukon University.
inline constexpr double kResearchRate = 0.15;
inline constexpr double kResearchUniversityRate = 0.05;

// ---------------------------------------------------------------- YT(S14) (5011-S14)

// The rebates are prorated over the days of the tax year (2024 has 366).
inline constexpr int kRebateYearDays = 366;

// ---------------------------------------------------------------- YT432 (5011-C1)

// Lines 2 and 5: the shares of the federal and of the Yukon tax that are
// First Nations tax.
inline constexpr Figure kFirstNationFederalSharePercent = T1_FIGURE(95);
inline constexpr Figure kFirstNationYukonSharePercent = T1_FIGURE(95);

} // namespace t1::yt
