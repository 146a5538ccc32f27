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
// Line 25600: the part of U.S. social security benefits (line 11500) that
// is deducted, 15%, or 50% for benefits received since before 1996.
inline constexpr double kUSSocialSecurityDeductionRate = 0.15;
inline constexpr double kUSSocialSecurityBefore1996DeductionRate = 0.5;

// ---------------------------------------------------------------- T1 deductions

// Line 23500 / 42200: OAS recovery threshold and rate (5000-D1, line 23500
// chart, line 11 and line 13).
inline constexpr Figure kOasRecoveryThreshold = T1_FIGURE(90997);
inline constexpr double kOasRecoveryRate = 0.15;
// Line 24900: the shares of the two deferred security options amounts of
// T1212 that are deductible there: one half of line 65200 and one third of
// line 65210 (after June 24), as the T4's codes 91 and 92 are reported.
inline constexpr double kT1212Line65200Share = 0.5;
inline constexpr double kT1212Line65210Divisor = 3;
// T1WS line 24901 chart (additional security options deduction): the share
// of line 7 (three times the one-third deductions, less losses) deducted on
// line 24901, which brings the second period's deduction up to one half.
inline constexpr double kSecurityOptionsTopUpShare = 1.0 / 6;
inline constexpr const char* kSecurityOptionsTopUpText = "1/6";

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
// Schedule 3, personal-use property (lines 15800 and 15900, listed personal
// property included): the adjusted cost base and the proceeds of
// disposition are each at least 1,000.
inline constexpr double kPersonalUsePropertyMinimum = 1000;
// Line 25300: net capital losses of other years come off taxable capital
// gains only, except up to 2,000 a year of losses from before May 23, 1985
// against other income (ITA 111(1.1)).
inline constexpr Figure kPre1985NetCapitalLossAgainstOtherIncome = T1_FIGURE(2000);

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
// T657, the columns of 2015 to 2023: qualified farm or fishing property had
// a lifetime exemption of 1,000,000, above the shares' limit of those years;
// its taxable part is the additional limit of part 2 of each column.
inline constexpr double kFarmFishingLifetimeExemption = 1000000;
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
// The Canada caregiver amount added for an infirm person: per infirm child
// under 18 (line 30500), and for an infirm spouse (line 51090).
inline constexpr Figure kInfirmAddition = T1_FIGURE(2616);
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

// ---------------------------------------------------------------- credit schedules

// Schedule 2: most that the spouse can transfer of each amount (lines 35200
// to 36000); the caregiver amount for infirm children is 2,616 a child, for
// at most 22 children.
inline constexpr int kInfirmChildrenMaximum = 22;
// Schedule 5 Part A line 1 (and S5A): the spouse amount's base, the full
// basic personal amount.
inline constexpr Figure kBasicPersonalMaximum = T1_FIGURE(15705);
static_assert(kBasicPersonalMaximum.value == kBasicPersonalMinimum.value + kBasicPersonalTopUp.value);
// Schedule 5 Part B (line 30425): Canada caregiver amount for the spouse,
// base amount (line 1) and most that can be claimed (line 3).
inline constexpr Figure kCaregiverSpouseBase = T1_FIGURE(28041);
inline constexpr Figure kCaregiverSpouseMaximum = T1_FIGURE(8375);
// Dependant form (S5A): line 32400 tuition transferred from a child, line
// 31300 adoption expenses, each at most this for each child.
inline constexpr Figure kChildTuitionTransferMax = T1_FIGURE(5000);
inline constexpr Figure kAdoptionMaximum = T1_FIGURE(19066);
// Death benefits (T4A box 106, T3 box 35): the part that may be left out of
// income, over all years.
inline constexpr Figure kDeathBenefitExclusion = T1_FIGURE(10000);
// Schedule 9: the first 200 of gifts at the lowest rate, the rest at 29%,
// or 33% on the part paid out of taxable income above the top bracket
// threshold; gifts limited to 75% of net income plus 25% of the taxable
// capital gains and recapture on gifts of property (lines 6 and 7). In the
// year of death the limit is the whole net income (ITA 118.1(1)).
inline constexpr Figure kDonationFirstTier = T1_FIGURE(200);
inline constexpr double kDonationMiddleRate = 0.29;
inline constexpr double kDonationTopRate = 0.33;
inline constexpr double kDonationIncomeLimitRate = 0.75;
inline constexpr double kDonationIncomeLimitRateYearOfDeath = 1.0;
inline constexpr double kDonationCapitalLimitRate = 0.25;
// Donation worksheet: gifts to U.S. charities count up to 75% of the
// net income from U.S. sources (Canada-United States Tax Convention).
inline constexpr Figure kUSDonationRatePercent = T1_FIGURE(75);
// Schedule 11: Canada training credit, half of the year's fees, for a
// person 26 to 65 at the end of the year; at most 5,000 of the year's
// tuition amount can be transferred (line 21).
inline constexpr double kTrainingCreditRate = 0.5;
inline constexpr int kTrainingCreditMinAge = 26;
inline constexpr int kTrainingCreditMaxAge = 65;
inline constexpr Figure kTuitionTransferMaximum = T1_FIGURE(5000);
// Schedule 12: multigenerational home renovation, at most 50,000 of
// eligible expenses (lines 3 and 4) at 15%.
inline constexpr Figure kRenovationLimit = T1_FIGURE(50000);
inline constexpr Figure kRenovationRatePercent = T1_FIGURE(15);
// Medical expenses (line 33099): attendant care when the disability amount
// is claimed, at most 10,000 (20,000 for a person who died in the year, ITA
// 118.2(2)(b.1)); a van adapted for a wheelchair, 20% of its cost at most
// 5,000; the moving expenses of a patient, at most 2,000.
inline constexpr Figure kAttendantCareMaximum = T1_FIGURE(10000);
inline constexpr Figure kAttendantCareMaximumYearOfDeath = T1_FIGURE(20000);
inline constexpr double kAdaptedVanRate = 0.2;
inline constexpr Figure kAdaptedVanMaximum = T1_FIGURE(5000);
inline constexpr Figure kPatientMovingMaximum = T1_FIGURE(2000);

// ---------------------------------------------------------------- Canada workers benefit (Schedule 6)

// The parameters of one group of families: phase-in rate of the basic
// amount (line 19, percent), its maximum (line 21), the adjusted family net
// income where it starts to fall (line 24) and its phase-out rate (line 26,
// percent); the net income where the disability supplement starts to fall
// (line 36).
struct CwbGroup {
    Figure phaseInPercent;
    Figure maximum;
    Figure threshold;
    Figure phaseOutPercent;
    Figure disabilityThreshold;
};
// A jurisdiction's parameters: the working income above which the basic
// amount phases in (line 17; with an eligible spouse), the disability
// supplement's working income threshold (line 30), phase-in rate (line 32,
// percent; with an eligible spouse), maximum (line 34) and phase-out rate
// (line 38, percent; halved when the spouse is also eligible for the
// disability tax credit); the groups: single, eligible dependant only,
// eligible spouse only, both.
struct CwbJurisdiction {
    Figure workingThreshold;
    Figure workingThresholdSpouse;
    Figure disabilityWorkingThreshold;
    Figure disabilityPhaseInPercent;
    Figure disabilityPhaseInPercentSpouse;
    Figure disabilityMaximum;
    Figure disabilityPhaseOutPercent;
    CwbGroup single, dependant, spouse, both;
};
// Schedule 6 (5000-S6): the federal amounts, and the amounts of Alberta,
// Nunavut and Quebec, which reconfigure the benefit for their residents.
inline constexpr CwbGroup kCwbSingle = {T1_FIGURE(27), T1_FIGURE(1590), T1_FIGURE(26149), T1_FIGURE(15), T1_FIGURE(36748)};
inline constexpr CwbGroup kCwbFamily = {T1_FIGURE(27), T1_FIGURE(2739), T1_FIGURE(29833), T1_FIGURE(15), T1_FIGURE(48091)};
inline constexpr CwbJurisdiction kCwbFederal = {
    T1_FIGURE(3000), T1_FIGURE(3000), T1_FIGURE(1150), T1_FIGURE(27), T1_FIGURE(27), T1_FIGURE(821), T1_FIGURE(15),
    kCwbSingle, kCwbFamily, kCwbFamily, kCwbFamily};
inline constexpr CwbGroup kCwbAlbertaFamily = {T1_FIGURE(21), T1_FIGURE(2551), T1_FIGURE(31911), T1_FIGURE(15), T1_FIGURE(48918)};
inline constexpr CwbJurisdiction kCwbAlberta = {
    T1_FIGURE(2760), T1_FIGURE(2760), T1_FIGURE(910), T1_FIGURE(26), T1_FIGURE(26), T1_FIGURE(821), T1_FIGURE(15),
    {T1_FIGURE(21), T1_FIGURE(1704), T1_FIGURE(25472), T1_FIGURE(15), T1_FIGURE(36832)},
    kCwbAlbertaFamily, kCwbAlbertaFamily, kCwbAlbertaFamily};
inline constexpr CwbGroup kCwbNunavutFamily = {T1_FIGURE(14), T1_FIGURE(2371), T1_FIGURE(35957), T1_FIGURE(8), T1_FIGURE(65595)};
inline constexpr CwbJurisdiction kCwbNunavut = {
    T1_FIGURE(6000), T1_FIGURE(6000), T1_FIGURE(4800), T1_FIGURE(26), T1_FIGURE(26), T1_FIGURE(912), T1_FIGURE(12),
    {T1_FIGURE(14), T1_FIGURE(1578), T1_FIGURE(26127), T1_FIGURE(4), T1_FIGURE(65577)},
    kCwbNunavutFamily, kCwbNunavutFamily, kCwbNunavutFamily};
inline constexpr CwbJurisdiction kCwbQuebec = {
    T1_FIGURE(2400), T1_FIGURE(3600), T1_FIGURE(1200), T1_FIGURE(40), T1_FIGURE(20), T1_FIGURE(827.72), T1_FIGURE(20),
    {T1_FIGURE(37.3), T1_FIGURE(3705.38), T1_FIGURE(13829.82), T1_FIGURE(20), T1_FIGURE(32356.72)},
    {T1_FIGURE(20), T1_FIGURE(1986.80), T1_FIGURE(13981.83), T1_FIGURE(20), T1_FIGURE(23915.83)},
    {T1_FIGURE(37.3), T1_FIGURE(5778.52), T1_FIGURE(21257.44), T1_FIGURE(20), T1_FIGURE(50150.04)},
    {T1_FIGURE(23.9), T1_FIGURE(3702.59), T1_FIGURE(21456.77), T1_FIGURE(20), T1_FIGURE(39969.72)}};
// Line 14: secondary earner exemption, at most.
inline constexpr Figure kCwbSecondaryEarnerExemption = T1_FIGURE(15955);
// Eligibility: 19 or older at the end of the year, unless living with an
// eligible spouse or dependant; a full-time student for more than 3 months
// is not eligible unless they have an eligible dependant.
inline constexpr int kCwbMinAge = 19;
inline constexpr int kCwbStudentMonths = 3;

// ---------------------------------------------------------------- EI and QPIP premiums (Schedules 10 and 13)

// Employment insurance: maximum insurable earnings, the employee's rate
// outside Quebec and in Quebec (the most payable is 1,049.12 and 834.24);
// Schedule 10 counts no insurable earnings below 2,000.
inline constexpr Figure kEiMaxInsurable = T1_FIGURE(63200);
inline constexpr double kEiRate = 0.0166;
inline constexpr Figure kEiRateQuebecPercent = T1_FIGURE(1.32);
inline constexpr Figure kEiMaximumQuebec = T1_FIGURE(834.24);
inline constexpr Figure kEiMinInsurable = T1_FIGURE(2000);
// Quebec parental insurance plan: maximum insurable earnings, the rates of
// the self-employed and of employees, and the deductible share of the
// self-employed premium ((0.878 - 0.494) / 0.878). No premium is payable on
// self-employment income when it and the employment income subject to the
// plan come to less than 2,000.
inline constexpr Figure kQpipMaxInsurable = T1_FIGURE(94000);
inline constexpr Figure kQpipMinimumEarnings = T1_FIGURE(2000);
inline constexpr Figure kQpipSelfEmployedRatePercent = T1_FIGURE(0.878);
inline constexpr Figure kQpipEmployeeRatePercent = T1_FIGURE(0.494);
inline constexpr double kQpipDeductibleShare = 0.43736;

// ---------------------------------------------------------------- CPP and QPP

// Schedule 8: contributions start in the month after the 18th birthday; a
// person 65 to 70 who receives a CPP retirement pension may elect to stop
// contributing (Form CPT30); under the QPP the exemption runs to age 72.
inline constexpr int kCppStartAge = 18;
inline constexpr int kCppElectionFromAge = 65;
inline constexpr int kCppElectionToAge = 70;
inline constexpr int kQppElectionToAge = 72;

// Schedule 8 and RC381, lines A to E: the year's maximum pensionable
// earnings, additional maximum pensionable earnings and basic exemption,
// each prorated by the months of contribution.
inline constexpr Figure kCppMaxPensionableEarnings = T1_FIGURE(68500);
inline constexpr Figure kCppAddMaxPensionableEarnings = T1_FIGURE(73200);
inline constexpr double kCppBasicExemption = 3500;
// Employee rates (the self-employed pay both shares, twice these): base
// 4.95% (QPP 5.4%), first additional 1%, second additional 4%.
inline constexpr double kCppBaseRate = 0.0495;
inline constexpr double kQppBaseRate = 0.054;
inline constexpr double kCppFirstAdditionalRate = 0.01;
inline constexpr double kCppSecondAdditionalRate = 0.04;
inline constexpr double kSelfEmployedFactor = 2;
// Schedule 8 part 3 line 9 and Quebec part 2 line 9: the base share of the
// base and first additional contributions deducted, 4.95/5.95 written with
// six decimals, and 5.4/6.4 under the QPP.
inline constexpr double kCppBaseShare = 0.831933;
inline constexpr double kQppBaseShare = 0.84375;
// Schedule 8 worksheet line 4: under the QPP, earnings per dollar of
// contribution (1/6.4%).
inline constexpr Figure kQppEarningsPerContribution = T1_FIGURE(15.625);
// The combined employee rates (base and first additional) that turn
// contributions back into earnings: Schedule 8 part 5 line 10, RC381, CPT20.
inline constexpr double kCppCombinedRate = 0.0595;
inline constexpr double kQppCombinedRate = 0.064;

// ---------------------------------------------------------------- self-employment statements

// T2125, T2121, T2042, T776 capital cost allowance, area A: the immediate
// expensing limit of designated immediate expensing property (shared among
// the members of an agreement), the half-year rule on net additions, and
// the UCC adjustment factor of accelerated investment incentive property
// when no relevant factor is chosen: 0, the factor of most such property
// that became available for use in 2024 (no half-year rule, no enhanced
// allowance), and what the form's column works out to when left blank.
inline constexpr Figure kImmediateExpensingLimit = T1_FIGURE(1500000);
inline constexpr double kHalfYearRule = 0.5;
// A fiscal period shorter than a year takes its days over 365 of the
// allowance (Income Tax Regulation 1100(3)).
inline constexpr long kDaysOfAFullYearOfAllowance = 365;
inline constexpr double kAiipDefaultFactor = 0;

// Motor vehicle expenses, chart B: interest on money borrowed to buy a
// passenger vehicle, per 30 days, for a vehicle bought in 2024 (the chart's
// default; one bought from 2001 to 2023 keeps its limit of 300).
inline constexpr Figure kVehicleInterestPer30Days = T1_FIGURE(350);
// Chart C: the leasing costs of a passenger vehicle. For the period the
// lease began in: the list price ceiling (column 1, the capital cost
// ceiling / 0.85), the monthly lease ceiling (column 2) and the capital cost
// ceiling (column 3), before sales taxes; line 5 takes 85% of the list price.
struct LeaseCeilings {
    const char* period;
    Figure listPrice;
    Figure monthly;
    Figure capitalCost;
};
inline constexpr LeaseCeilings kLeaseCeilings[] = {
    {"2024", T1_FIGURE(43529), T1_FIGURE(1050), T1_FIGURE(37000)},
    {"2023", T1_FIGURE(42353), T1_FIGURE(950), T1_FIGURE(36000)},
    {"2022", T1_FIGURE(40000), T1_FIGURE(900), T1_FIGURE(34000)},
    {"2001-2021", T1_FIGURE(35294), T1_FIGURE(800), T1_FIGURE(30000)},
    {"2000", T1_FIGURE(31765), T1_FIGURE(700), T1_FIGURE(27000)},
};
inline constexpr double kLeaseListPriceShare = 0.85;
inline constexpr int kLeaseDaysPerMonth = 30;

// T2042 line 14100: a restricted farm loss deducts the first 2,500 and half
// of the rest, at most 17,500.
inline constexpr double kRestrictedFarmLossFull = 2500;
inline constexpr double kRestrictedFarmLossRate = 0.5;
inline constexpr double kRestrictedFarmLossMaximum = 17500;

// ---------------------------------------------------------------- EI premiums

// Form T2204 (with the EI figures above): the maximum premium outside
// Quebec, and the threshold of line 10's exception.
inline constexpr double kEiMaxPremium = 1049.12;
inline constexpr double kEiSecondThreshold = 2033;
inline constexpr double kEiSecondThresholdQuebec = 2026;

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
// rebuilds the 2024 CPP contributions with Schedule 8's figures; Part 2 deducts at
// most 9% of the foreign employment income and half the money purchase
// limit; the pension adjustment is 18% of that income.
namespace rc269 {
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

// Form T1032, joint election to split pension income: the specified
// retirement arrangement limit of lines 5 and 13 (the 2024 defined benefit
// limit, 3,610 x 35 years), the share of line 19 that may be split (line 20),
// and the 4,000 test on the pension income a transferee under 65 may count.
namespace t1032 {
inline constexpr Figure kSpecifiedLimit = T1_FIGURE(126350);
inline constexpr Figure kSplitPercent = T1_FIGURE(50);
inline constexpr Figure kUnderSixtyFiveTest = T1_FIGURE(4000);
} // namespace t1032

// Form T2209, federal foreign tax credits: the special foreign tax credit
// under the minimum tax (line 85, 15% of foreign income; line 87, two
// thirds of the non-business income tax paid).
namespace t2209 {
inline constexpr Figure kSpecialCreditPercent = T1_FIGURE(15);
inline constexpr double kSpecialCreditTaxShare = 0.666666;
// Foreign tax on income from property other than real property counts for
// the credit up to 15% of that income; the rest is a deduction (ITA 20(11),
// line 23200).
inline constexpr double kPropertyIncomeTaxShare = 0.15;
} // namespace t2209

// Form T691, alternative minimum tax (2024): the basic exemption (line 95)
// and the rate (lines 97 and part 4 line 5), the share of the deductions of
// line 79 that is added back (line 80), the share of the T1170 gains added
// (line 24), the share of the security options deductions added (lines 29
// and 31), the factors that take the gross-up out of taxable dividends
// (lines 85 and 86), the share of the capital gains deduction added (line
// 88), the share of the non-refundable credits allowed (line 103) and of
// the donation credit (line 104), the surtax on income earned outside a
// province (48%, part 3 and part 6).
namespace t691 {
inline constexpr Figure kBasicExemption = T1_FIGURE(173205);
inline constexpr Figure kRatePercent = T1_FIGURE(20.5);
inline constexpr Figure kAddedBackPercent = T1_FIGURE(50);
inline constexpr double kGiftGainsShare = 0.3;
inline constexpr double kDeferredOptionShare = 0.4;
inline constexpr double kCharityOptionShare = 0.05;
inline constexpr double kOtherDividendFactor = 0.130435;
inline constexpr double kEligibleDividendFactor = 0.275362;
inline constexpr double kGainsDeductionShare = 0.4;
inline constexpr double kCreditsShare = 0.5;
inline constexpr double kDonationCreditShare = 0.8;
inline constexpr double kSurtaxRate = 0.48;
} // namespace t691

// Form T2038(IND), investment tax credit (2024): the rates of Part B (line
// 67120, qualified property in the Atlantic region, at 10%, the specified
// percentage of ITA 127(9); 67130 at 15%, 67140 at 10%, 67170 at 15%, 67175
// at 30%, the apprenticeship job creation credit at 10% of line 67180, 67184
// at 20% and 67185 at 15%), of the recapture (67193 at 15%, 67195 at 20%)
// and the refund rate of Part E (40%).
namespace t2038 {
inline constexpr double kRate67120 = 0.10;
inline constexpr double kRate67130 = 0.15;
inline constexpr double kRate67140 = 0.10;
inline constexpr double kRate67170 = 0.15;
inline constexpr double kRate67175 = 0.30;
inline constexpr double kApprenticeshipRate = 0.10;
inline constexpr double kRate67184 = 0.20;
inline constexpr double kRate67185 = 0.15;
inline constexpr double kRecaptureRate67193 = 0.15;
inline constexpr double kRecaptureRate67195 = 0.20;
inline constexpr Figure kRefundRate = T1_FIGURE(0.4);
} // namespace t2038

// Form T1229, exploration and development expenses and depletion
// allowance: the rates of the three pools (CCEE 100%, CCDE 30%, CCOGPE 10%)
// and of the additional deductions of the CDE (15%) and COGPE (5%) areas.
namespace t1229 {
inline constexpr Figure kCceeRatePercent = T1_FIGURE(100);
inline constexpr Figure kCcdeRatePercent = T1_FIGURE(30);
inline constexpr Figure kCcogpeRatePercent = T1_FIGURE(10);
inline constexpr Figure kCdeAreaRatePercent = T1_FIGURE(15);
inline constexpr Figure kCogpeAreaRatePercent = T1_FIGURE(5);
} // namespace t1229
// ---- Employment expenses, child care, disability supports, northern
// residents and the other federal deductions of forms T777 to T1212.

// T777, statement of employment expenses: meals (code 8523) count at 50%;
// line 1770 (tradesperson's tools) at most 1,000; the capital cost
// allowance of a passenger vehicle of class 10.1 (Part B) at 30%; the week
// of the work space in the home (168 hours).
namespace t777 {
inline constexpr double kMealsShare = 0.5;
inline constexpr Figure kLine1770Limit = T1_FIGURE(1000);
inline constexpr double kPartBRate = 0.30;
inline constexpr Figure kHoursInWeek = T1_FIGURE(168);
// Area A of the capital cost allowance: the classes and rates of rows 1 to 4.
inline constexpr const char* kAreaAClasses[] = {"8", "10", "54", "55"};
inline constexpr const char* kAreaARates[] = {"20", "30", "30", "40"};
// T777s1 (labour mobility deduction): at most 4,000 per year, and at most
// half of the employment income at the temporary work location (line 38).
inline constexpr Figure kLabourMobilityCap = T1_FIGURE(4000);
inline constexpr double kLabourMobilityIncomeShare = 0.5;
} // namespace t777

// T778, child care expenses deduction: 8,000 per child under 7 (line 1),
// 11,000 per child eligible for the disability tax credit (line 67960),
// 5,000 per other eligible child (line 3); two-thirds of earned income
// (line 6) and of net income (line 21); 2.5% of the limits per week or
// month of the higher-income spouse's claim (lines 10 and 15). T929 uses
// the same earned income; T4A education amounts count above 500.
namespace t778 {
inline constexpr Figure kUnder7 = T1_FIGURE(8000);
inline constexpr Figure kDisabled = T1_FIGURE(11000);
inline constexpr Figure kAged7To16 = T1_FIGURE(5000);
inline constexpr int kYoungAge = 6;
inline constexpr int kOldestAge = 16;
inline constexpr double kIncomeShare = 2.0 / 3.0;
inline constexpr double kPeriodShare = 0.025;
inline constexpr int kMaxMonths = 12;
inline constexpr int kMaxWeeks = 52;
inline constexpr double kEducationExemption = 500;
} // namespace t778

// T929, disability supports deduction: a student's allowance of 375 a week
// (line 8), at most 15,000 (line 10).
namespace t929 {
inline constexpr Figure kWeekly = T1_FIGURE(375);
inline constexpr Figure kLimit = T1_FIGURE(15000);
inline constexpr int kMaxWeeks = 52;
} // namespace t929

// T2222, northern residents deductions: zone A 11.00 a day for the basic
// and for the additional residency amount (lines 1 and 2), zone B half of
// those (lines 6 and 7); the residency deduction is at most 20% of net
// income (line 12); travel in zone B at half.
namespace t2222 {
inline constexpr double kDailyZoneA = 11.00;
inline constexpr double kDailyZoneB = 5.50;
inline constexpr double kNetIncomeShare = 0.20;
inline constexpr double kZoneBTravelShare = 0.5;
inline constexpr int kTrips = 20;
inline constexpr int kIndividuals = 4;
} // namespace t2222

// T1223, clergy residence deduction: one-third of the remuneration
// (line 2), or 1,000 a month of residence (line 4), at most 10,000.
namespace t1223 {
inline constexpr double kRemunerationShare = 1.0 / 3.0;
inline constexpr Figure kPerMonth = T1_FIGURE(1000);
inline constexpr Figure kMonthlyLimit = T1_FIGURE(10000);
} // namespace t1223

// T1172, additional tax on accumulated income payments from RESPs: 20% of
// the payments not transferred to an RRSP (lines 9 and 12); RRSP
// contributions out of them reduce the taxed amount up to a lifetime 50,000
// (line 4); a resident of Quebec pays 60% of the greater amount (line 15).
namespace t1172 {
inline constexpr Figure kRatePercent = T1_FIGURE(20);
inline constexpr Figure kRrspLimit = T1_FIGURE(50000);
inline constexpr Figure kQuebecSharePercent = T1_FIGURE(60);
} // namespace t1172

// TL2, claim for meals and lodging expenses of transport employees: the
// meals of column 2A count at 50% (line 3), those of long-haul truck
// drivers in column 2B at 80% (line 6).
namespace tl2 {
inline constexpr double kMealsShare = 0.5;
inline constexpr double kLongHaulMealsShare = 0.8;
inline constexpr int kTrips = 8;
} // namespace tl2

// GST370, employee's GST/HST rebate application: the tax an amount
// includes at a rate of k percent is k / (100 + k) of it. Columns A to E of
// charts 1 and 2 and of the main page hold expenses with tax at 5% (GST)
// and at the HST rates 12, 13, 14 and 15%; columns A to G of chart 3 the
// amounts at the rates 1, 2, 3, 7, 8, 9 and 10% of earlier years.
namespace gst370 {
inline constexpr int kMainRates[] = {5, 12, 13, 14, 15};
inline constexpr int kChart3Rates[] = {1, 2, 3, 7, 8, 9, 10};
inline constexpr int kChart1Rows = 20;
} // namespace gst370

// T2048, capital gains deduction for a qualifying business transfer: the
// share of the elected amount available for the deduction (the "rate"
// preset, 50%); the inclusion rate of the transfer's gain is the year's
// capital gains inclusion rate.
namespace t2048 {
inline constexpr Figure kAvailablePercent = T1_FIGURE(50);
} // namespace t2048
// Form T2043, return of fuel charge proceeds to farmers tax credit (T1
// line 47556): the payment rate per dollar of eligible farming expenses
// for 2024 ($2.29 per $1,000, the same in every designated province), and
// the eligible expenses a claim needs unless partnership amounts are entered.
inline constexpr double kFuelChargeFarmRate = 0.00229;
inline constexpr Figure kFuelChargeFarmMinimumExpenses = T1_FIGURE(25000);

} // namespace t1::fed
