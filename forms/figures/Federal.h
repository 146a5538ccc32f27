// The federal figures of the 2024 tax year, each written once, with the
// CRA form and line it comes from. Forms read them by name (fed::k...);
// a form's own figures are grouped under its name, figures several forms
// use are named once at the top. A provincial module that takes a figure
// from the federal one by law reads it from here.
#pragma once

#include "forms/figures/Figure.h"

#include <string_view>

namespace t1::fed {

inline constexpr int kTaxYear = 2024;

// ---------------------------------------------------------------- shared

// Lowest federal rate: T1 (5000-R) Step 5 Part A column 1 line 4, the rate
// of the non-refundable credits (line 33800).
inline constexpr Figure kLowestRatePercent = T1_FIGURE(15);
inline constexpr double kLowestRate = kLowestRatePercent / 100;

// Tax brackets: T1 Step 5 Part A, columns 1 to 5. Line 2 is the threshold
// of the column, line 4 its rate (percent), line 6 the tax on the
// threshold at the lower rates.
struct Bracket {
    Figure threshold;
    Figure ratePercent;
    Figure taxOnThreshold;
};
inline constexpr Bracket kBrackets[5] = {
    {T1_FIGURE(0), T1_FIGURE(15), T1_FIGURE(0)},
    {T1_FIGURE(55867), T1_FIGURE(20.5), T1_FIGURE(8380.05)},
    {T1_FIGURE(111733), T1_FIGURE(26), T1_FIGURE(19832.58)},
    {T1_FIGURE(173205), T1_FIGURE(29), T1_FIGURE(35815.30)},
    {T1_FIGURE(246752), T1_FIGURE(33), T1_FIGURE(57143.93)},
};

// Age limits of the year's credits.
inline constexpr int kAdultAge = 18;   // line 31600 supplement, line 45200 supplement
inline constexpr int kSeniorAge = 65;  // line 30100 age amount

// ---------------------------------------------------------------- T1 income

// Line 12000/12010 worksheet: gross-up of dividends (Federal Worksheet
// 5000-D1, line 12000 chart).
inline constexpr double kDividendGrossUp = 1.15;          // other than eligible dividends
inline constexpr double kEligibleDividendGrossUp = 1.38;  // eligible dividends
// Line 13010: the scholarship exemption on education amounts (T4A box 105).
inline constexpr Figure kScholarshipExemption = T1_FIGURE(500);

// ---------------------------------------------------------------- T1 deductions

// Line 23500 / 42200: OAS recovery threshold and rate (5000-D1, line 23500
// chart, line 11 and line 13).
inline constexpr Figure kOasRecoveryThreshold = T1_FIGURE(90997);
inline constexpr double kOasRecoveryRate = 0.15;
// Line 24900: the shares of the two deferred security options amounts of
// T1212 that are deductible: one half of line 65200 and, as the capital gains
// inclusion rate of one half applies to the whole of 2024, one half of line 65210.
inline constexpr double kT1212Line65200Share = 0.5;
inline constexpr double kT1212Line65210Divisor = 2;

// Line 42200 / T4E: employment insurance benefits repayment (T4E slip's
// repayment chart): 30% of net income above 1.25 times the year's maximum
// insurable earnings (63,200), at most the benefits repaid.
inline constexpr Figure kEiRepaymentBase = T1_FIGURE(79000);
inline constexpr double kEiRepaymentRate = 0.3;

// Line 12700 / Schedule 3: the two periods of the 2024 capital gains; period 1
// ends on June 24, period 2 starts the day after.
inline constexpr int kGainsPeriod1EndMonth = 6;
inline constexpr int kGainsPeriod1EndDay = 24;

// ---------------------------------------------------------------- capital gains

// Schedule 3 line 22: the inclusion rate, one half for the whole of 2024
// (both periods; the higher rate for gains after June 24 was never enacted).
inline constexpr double kCapitalGainsInclusionRate = 0.5;
// The same rate as the forms show it (Schedule 3 line 22, T936 chart A,
// T1A Section III).
inline constexpr Figure kCapitalGainsInclusionPercent = T1_FIGURE(50);

// T657: the lifetime capital gains exemption by year (the column of the form
// that applies it); a column's limit is the taxable part of it. 2024 has
// two: dispositions before June 25 (1,016,836) and from June 25 on
// (1,250,000).
struct LifetimeLimit {
    const char* column;
    double exemption;
};
inline constexpr LifetimeLimit kLifetimeLimits[] = {
    {"yr15", 813600}, {"yr16", 824176}, {"yr17", 835716}, {"yr18", 848252},   {"yr19", 866912},  {"yr20", 883384},
    {"yr21", 892218}, {"yr22", 913630}, {"yr23", 971190}, {"yr24P1", 1016836}, {"yr24", 1250000},
};
// The taxable part of a column's exemption (0 for a column not listed).
constexpr double taxableLifetimeLimit(std::string_view column) {
    for (const LifetimeLimit& l : kLifetimeLimits)
        if (column == l.column) return l.exemption * kCapitalGainsInclusionRate;
    return 0;
}
// T657 step 2 line 10: at most 2,000.
inline constexpr double kT657Step2Line10Maximum = 2000;
// T2091(IND) worksheet: the reduction of a gain elected on in 1994 (the
// February 22, 1994 election) counts the years owned before 1995, and an
// elected amount above 110% of the property's fair market value is excess.
inline constexpr int kElectionBaseYear = 1995;
inline constexpr double kElectionFairMarketValueFactor = 1.1;
// T936 line 5: the part of exploration and development expenses (line 22400)
// that counts as an investment expense.
inline constexpr double kT936ExplorationShare = 0.5;

// ---------------------------------------------------------------- T1 credits

// Line 30000: basic personal amount (5000-D1, line 30000 chart). The full
// amount is the minimum plus the top-up; the top-up falls to nothing between
// the fourth and fifth bracket thresholds (net income 173,205 to 246,752).
inline constexpr Figure kBasicPersonalMinimum = T1_FIGURE(14156);
inline constexpr Figure kBasicPersonalTopUp = T1_FIGURE(1549);
// Line 30100: age amount (5000-D1, line 30100 chart, lines 1, 3 and 5).
inline constexpr Figure kAgeAmount = T1_FIGURE(8790);
inline constexpr Figure kAgeAmountThreshold = T1_FIGURE(44325);
inline constexpr double kAgeAmountRate = 0.15;
// Line 30500: Canada caregiver amount for infirm children under 18, per child.
inline constexpr Figure kInfirmChildAmount = T1_FIGURE(2616);
// Lines 31205, 31210, 31215: Quebec parental insurance plan premiums, the
// most an employee pays (0.494% of 94,000).
inline constexpr Figure kQpipMaximum = T1_FIGURE(464.36);
// Line 31260: Canada employment amount.
inline constexpr Figure kCanadaEmploymentAmount = T1_FIGURE(1433);
// Line 31270: home buyers' amount, most that can be claimed.
inline constexpr Figure kHomeBuyersMaximum = T1_FIGURE(10000);
// Line 31285: home accessibility expenses, most that can be claimed.
inline constexpr Figure kHomeAccessibilityLimit = T1_FIGURE(20000);
// Line 31350: digital news subscription expenses, most that can be claimed.
inline constexpr Figure kDigitalNewsMaximum = T1_FIGURE(500);
// Line 31400: pension income amount, at most.
inline constexpr Figure kPensionAmountMaximum = T1_FIGURE(2000);
// Line 31600: disability amount; its supplement for a person under 18 and
// the child care and attendant care base the supplement is reduced over
// (5000-D1, line 31600 chart); the base plus supplement at most.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(9872);
inline constexpr Figure kDisabilitySupplement = T1_FIGURE(5758);
inline constexpr Figure kDisabilitySupplementBase = T1_FIGURE(3373);
inline constexpr Figure kDisabilityWithSupplementMaximum = T1_FIGURE(15630);
// Line 33099: medical expenses above the lesser of 3% of net income and this.
inline constexpr double kMedicalThresholdRate = 0.03;
inline constexpr Figure kMedicalThresholdMaximum = T1_FIGURE(2759);

// ---------------------------------------------------------------- T1 tax, credits and payments

// Line 40425: federal dividend tax credit, as a share of the taxable
// dividends (5000-D1, line 40425 chart).
inline constexpr double kDividendCreditRate = 0.090301;          // other than eligible
inline constexpr double kEligibleDividendCreditRate = 0.150198;  // eligible
// Line 41000: federal political contribution tax credit (5000-D1, line
// 41000 chart): columns up to 400, 750 and 1,275 of contributions at 75%,
// 50% and 33 1/3%, with the credit on each column's threshold; 650 at most.
inline constexpr Figure kPoliticalBandTop[3] = {T1_FIGURE(400), T1_FIGURE(750), T1_FIGURE(1275)};
inline constexpr Figure kPoliticalRatePercent[3] = {T1_FIGURE(75), T1_FIGURE(50), T1_FIGURE(33.33)};
inline constexpr Figure kPoliticalCreditOnThreshold[3] = {T1_FIGURE(0), T1_FIGURE(300), T1_FIGURE(475)};
inline constexpr Figure kPoliticalCreditMaximum = T1_FIGURE(650);
// Line 41400: labour-sponsored funds tax credit, 15% of line 41300, 750 at most.
inline constexpr double kLabourFundsRate = 0.15;
inline constexpr Figure kLabourFundsMaximum = T1_FIGURE(750);
// Line 43800 (Quebec): the federal abatement can't exceed this share of line 43700.
inline constexpr double kQuebecAbatementCap = 0.45;
// Line 44000: refundable Quebec abatement, 16.5% of basic federal tax.
inline constexpr double kQuebecAbatementRate = 0.165;
// Line 45200: refundable medical expense supplement (5000-D1, line 45200
// chart): 25% of the medical and disability supports amounts, 1,464 at
// most, reduced by 5% of family net income above 32,419; the person needs
// at least 4,275 of working income.
inline constexpr double kMedicalSupplementRate = 0.25;
inline constexpr Figure kMedicalSupplementMax = T1_FIGURE(1464);
inline constexpr Figure kMedicalSupplementThreshold = T1_FIGURE(32419);
inline constexpr double kMedicalSupplementReduction = 0.05;
inline constexpr Figure kMedicalSupplementMinEarnings = T1_FIGURE(4275);
// Lines 46800 and 46900: eligible educator school supply tax credit, 25% of
// at most 1,000 of supplies.
inline constexpr Figure kSchoolSuppliesMaximum = T1_FIGURE(1000);
inline constexpr double kSchoolSuppliesRate = 0.25;

// ---------------------------------------------------------------- CPP and QPP

// Schedule 8: contributions start in the month after the 18th birthday; a
// person 65 to 70 who receives a CPP retirement pension may elect to stop
// contributing (Form CPT30); under the QPP the exemption runs to age 72.
inline constexpr int kCppStartAge = 18;
inline constexpr int kCppElectionFromAge = 65;
inline constexpr int kCppElectionToAge = 70;
inline constexpr int kQppElectionToAge = 72;

// ---------------------------------------------------------------- slips

// T5013 boxes 186 and 187: the investment tax credit by the code of box 189,
// at the rate Form T2038(IND) gives that code.
inline constexpr double kItcRateCode5 = 0.05;
inline constexpr double kItcRateCode6 = 0.10;
inline constexpr double kItcRateCode7 = 0.25;
inline constexpr double kItcRateCode12 = 0.10;

// ---------------------------------------------------------------- registered plans, moves and losses

// RPP worksheet (registered pension plan contributions, guide T4040 and
// the T1 line 20700 instructions): the yearly limit on past service for
// years before 1990 while not a contributor, and on past service for
// years while a contributor.
namespace rpp {
inline constexpr Figure kPastServiceLimit = T1_FIGURE(3500);
} // namespace rpp

// RC267, RC268 and RC269, contributions to a foreign retirement plan: the
// 2024 money purchase limit caps the pension adjustment (line 51230);
// RC267 takes 18% of the compensation of line 51220, RC268 10% of the
// compensation of its Part 2 lines 3 and 5.
namespace foreignplan {
inline constexpr Figure kMoneyPurchaseLimit = T1_FIGURE(32490);
inline constexpr Figure kRC267RatePercent = T1_FIGURE(18);
inline constexpr double kRC268Rate = 0.10;
} // namespace foreignplan

// RC269, foreign pension plans and social security arrangements: Part 1
// rebuilds the 2024 CPP contributions (basic exemption 3,500 for a full
// year; base rate 4.95%, first enhancement 1%, second enhancement 4% on
// the earnings above the maximum pensionable earnings); Part 2 deducts at
// most 9% of the foreign employment income and half the money purchase
// limit; the pension adjustment is 18% of that income.
namespace rc269 {
inline constexpr double kCppBasicExemption = 3500;
inline constexpr double kCppBaseRate = 0.0495;
inline constexpr double kCppFirstEnhancedRate = 0.01;
inline constexpr double kCppSecondEnhancedRate = 0.04;
inline constexpr Figure kDeductionRatePercent = T1_FIGURE(9);
inline constexpr double kMoneyPurchaseShare = 0.5;
inline constexpr Figure kPensionAdjustmentRatePercent = T1_FIGURE(18);
} // namespace rc269

// RC359, tax on excess EPSP amounts: 20% of line 4 reduces the excess;
// the tax rate (line 9, percent) by province or territory of residence,
// 47 for any other.
namespace rc359 {
inline constexpr Figure kReductionRatePercent = T1_FIGURE(20);
struct ProvinceRate {
    const char* province;
    double percent;
};
inline constexpr ProvinceRate kTaxRates[] = {
    {"AB", 48},   {"BC", 53.5}, {"MB", 50.4},  {"NB", 52.5},  {"NL", 54.8}, {"NS", 54},  {"NT", 47.05},
    {"NU", 44.5}, {"ON", 53.53}, {"PE", 51.75}, {"QC", 33}, {"SK", 47.5}, {"YT", 48},
};
inline constexpr Figure kOtherTaxRatePercent = T1_FIGURE(47);
} // namespace rc359

// Schedule 15 (5000-S15), FHSA: the annual FHSA limit (line 8, and the cap
// of line 21) and the lifetime FHSA limit (line 32).
namespace s15 {
inline constexpr Figure kAnnualLimit = T1_FIGURE(8000);
inline constexpr Figure kLifetimeLimit = T1_FIGURE(40000);
} // namespace s15

// Form T1-M, moving expenses: the new home at least 40 km closer to the
// new work or school; the cost of keeping the old home while vacant
// (line 12) is at most 5,000.
namespace t1m {
inline constexpr double kMinimumDistanceKm = 40;
inline constexpr Figure kLine12Limit = T1_FIGURE(5000);
} // namespace t1m

// ABIL worksheet (T1 line 21700): the allowable part of a business
// investment loss.
namespace abil {
inline constexpr Figure kAllowablePercent = T1_FIGURE(50);
} // namespace abil

} // namespace t1::fed
