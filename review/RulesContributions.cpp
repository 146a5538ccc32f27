// CPP, QPP, EI and OAS rules: old age security and net federal supplements,
// the T4A(P) slips and the CPT20 election, the overpayment lines, and two
// checks for residents of Quebec.
#include "review/RuleKit.h"

#include "forms/FormsState.h"
#include "model/Globals.h"

namespace t1::review {

namespace {

// Messages are picked by member name, so their order here does not matter. Those with "%@" need
// the slip's label from fill().
constexpr struct {
    const char* noOAS = "Confirm you did not receive Old Age Security in this year (line 9917 on form APPENDIX).";
    const char* supplements = "You can only claim net federal supplements when you are 60 or older.";
    const char* cppOverpaid =
        "Line 44800 (CPP or QPP overpayment) of form T1 is more than $750.00. Please verify T-slips and all the "
        "related entries.";
    const char* eiOverpaid =
        "Line 45000 (Employment insurance overpayment) of form T1 is more than $750.00. Please verify T-slips and "
        "all the related entries.";
    const char* cpt20 = "Line 15 of CPT20 can't be greater than line 14 of CPT20.";
    const char* disabilityMonths =
        "Enter the number of months CPP or QPP disability benefit were received on box 21 of slip %@";
    const char* retirementMonths =
        "Enter the number of months CPP or QPP retirement benefit were received on box 23 of slip %@";
    const char* taxableBenefits = "Enter the taxable CPP benefits on box 20 of slips %@";
    const char* retirementPortion =
        "Enter the portion that is a retirement pension of CPP benefits on box 14 of slips %@. Enter 0 if there is "
        "none.";
    const char* disabilityPortion =
        "Enter the portion that is a disability pension of CPP benefits on box 16 of slips %@. Enter 0 if there is "
        "none.";
    const char* disabilityBenefit = "Enter the disability benefit included in CPP or QPP benefits on box 16 of slip %@";
    const char* retirementBenefit = "Enter the retirement benefit included in CPP or QPP benefits on box 14 of slip %@";
    const char* exempt = "Tax-exempt CPP benefits can't be greater than box 20 on slip %@";
    const char* portions = "The sum of box 14 and box 16 cannot exceed box 20 on slip %@";
    const char* months =
        "Total number of months from boxes 21 and 23 of all T4A(P) slips can't be greater than 12";
    const char* s10 = "Line 54388 of S10 is greater than $2,000. An entry is required on line 31205 of T1.";
    const char* qcSelfEmployed = "Check Schedule 8 for CPP and QPP contribution on self-employment and other earnings.";
} kText;

// The messages quote this amount as well, so a change here must be made in both texts. Exactly
// 750.00 is not reported.
constexpr double kOverpaymentLimit = 750.00;

bool EPSOAS() {
    const double born = num("DOB_year", "ID");
    // For tax year 2024 this means born in 1959 or earlier. An empty birth year reads as 0 and
    // would pass as very old, hence the first test. Filling noOAS silences the finding.
    if (born != 0 && born <= currTaxYear - 65 && num("line11300", "T1") == 0 && !filled("noOAS", "APPENDIX"))
        error(kText.noOAS, "noOAS", "APPENDIX");
    // For 2024 this catches births from 1965 on; only the year is compared. A missing birth year,
    // read as 0, cannot trigger it.
    if (born > currTaxYear - 60 && num("line14600", "T1") != 0) error(kText.supplements, "box21", "T4A(OAS)");
    return true;
}

bool EPSOverPayment() {
    // These two use reviewItem() where other rules call error(): the message asks the user to
    // verify the amounts.
    if (num("line44800", "T1") > kOverpaymentLimit) reviewItem(kText.cppOverpaid, "line44800", "T1");
    if (num("line45000", "T1") > kOverpaymentLimit) reviewItem(kText.eiOverpaid, "line45000", "T1");
    return true;
}

// Checks CPT20 first, then each T4A(P) slip by itself, and finally the months of all slips
// together. A slip can collect several findings, as no check ends the loop.
bool EPSCPP() {
    if (num("line15", "CPT20") > num("line14", "CPT20")) error(kText.cpt20, "line15", "CPT20");
    // Placed after the CPT20 check, so that one runs whether or not T4A(P) is in use.
    if (catalogueOff("T4A(P)")) return true;
    const char* slip = "T4A(P)";
    double months = 0;
    for (int i = 0, n = copyCount(slip); i < n; ++i) {
        const std::string label = "T4A(P) (" + std::to_string(i + 1) + ")";
        auto v = [&](const char* box) { return num(box, slip, i); };
        // Slips are read from index 0 but named from 1, both in the label and in the finding:
        // index 0 becomes "T4A(P) (1)".
        auto slipError = [&](const char* text, const char* box) { error(fill(text, {label}), box, slip, i + 1); };
        // Missing disability months are let through when box 23 already holds 12, since the year
        // then has no month left.
        if (v("box16") != 0 && v("box23") != 12 && v("box21") == 0) slipError(kText.disabilityMonths, "box21");
        if (v("box14") != 0 && v("box23") == 0) slipError(kText.retirementMonths, "box23");
        if (v("box20") == 0 && (v("box21") != 0 || v("box23") != 0)) slipError(kText.taxableBenefits, "box20");
        // Asks whether something was entered, because num() gives 0 for an empty box as well as
        // for a typed 0. A slip with 5000 in box 20, 4 in box 21 and nothing else gets three
        // findings: this one, the next and the one for the disability benefit.
        if (v("box20") != 0 && !shown("box14", slip, i)) slipError(kText.retirementPortion, "box14");
        if (v("box20") != 0 && !shown("box16", slip, i)) slipError(kText.disabilityPortion, "box16");
        if (v("box21") != 0 && v("box16") == 0) slipError(kText.disabilityBenefit, "box16");
        if (v("box23") != 0 && v("box14") == 0) slipError(kText.retirementBenefit, "box14");
        if (v("exemptIncome") > v("box20")) slipError(kText.exempt, "exemptIncome");
        // With 2000 in box 14 and 1500 in box 16, a box 20 of 3000 is reported.
        if (v("box14") + v("box16") > v("box20")) slipError(kText.portions, "box20");
        // Months of benefits are counted over every slip: a year has 12.
        months += v("box21") + v("box23");
    }
    // Slips of 8 and 6 months are fine singly but make 14 together. The finding concerns the
    // total, so it names no slip.
    if (months > 12) error(kText.months, "box21", slip);
    return true;
}

bool EPSS10() {
    if (currProvince == "QC" && num("line54388", "S10") > 2000 && num("line31205", "T1") == 0)
        error(kText.s10, "line54388", "S10");
    return true;
}

bool EPSQCCPP() {
    if (num("line31000", "T1") != 0 && currProvince == "QC") reviewItem(kText.qcSelfEmployed, "wc445_line3", "S8");
    return true;
}

const RuleEntry kRules[] = {
    {"EPSOAS", rule<EPSOAS>}, {"EPSCPP", rule<EPSCPP>}, {"EPSOverPayment", rule<EPSOverPayment>}, {"EPSS10", rule<EPSS10>},
    {"EPSQCCPP", rule<EPSQCCPP>},
};

} // namespace

// Outside the unnamed namespace so that other source files can reach the table, which itself stays
// private to this one.
std::span<const RuleEntry> contributionRules() { return kRules; }

} // namespace t1::review
