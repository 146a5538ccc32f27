// CPP, QPP, EI and OAS rules: old age security and net federal supplements,
// the T4A(P) slips and the CPT20 election, the overpayment lines, and two
// checks for residents of Quebec.
#include "review/Rules.h"

#include "model/Globals.h"

namespace t1::review {

namespace {

// Texts holding %@ go through fill with the label of the slip concerned; the others are reported
// as they stand.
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

constexpr double kOverpaymentLimit = 750.00;

bool EPSOAS(Review& r) {
    const double born = r.num("DOB_year", "ID");
    if (born != 0 && born <= currTaxYear - 65 && r.num("line11300", "T1") == 0 && !r.ticked("noOAS", "APPENDIX"))
        r.error(kText.noOAS, "noOAS", "APPENDIX");
    if (born > currTaxYear - 60 && r.num("line14600", "T1") != 0) r.error(kText.supplements, "box21", "T4A(OAS)");
    return true;
}

// Exactly 750.00 passes and 750.01 is reported. These are Review items, not errors, since a large
// overpayment can be right.
bool EPSOverPayment(Review& r) {
    if (r.num("line44800", "T1") > kOverpaymentLimit) r.review(kText.cppOverpaid, "line44800", "T1");
    if (r.num("line45000", "T1") > kOverpaymentLimit) r.review(kText.eiOverpaid, "line45000", "T1");
    return true;
}

bool EPSCPP(Review& r) {
    if (r.num("line15", "CPT20") > r.num("line14", "CPT20")) r.error(kText.cpt20, "line15", "CPT20");
    // Leaves out only the slip checks; the CPT20 comparison above has already been made.
    if (!r.inUseOrUnlisted("T4A(P)")) return true;
    const char* slip = "T4A(P)";
    double months = 0;
    for (int i = 0, n = r.copies(slip); i < n; ++i) {
        // The label counts from 1 while the index i counts from 0, so copy 0 is named "T4A(P)
        // (1)".
        const std::string label = "T4A(P) (" + std::to_string(i + 1) + ")";
        auto v = [&](const char* box) { return r.num(box, slip, i); };
        auto error = [&](const char* text, const char* box) { r.error(fill(text, {label}), box, slip, i); };
        // Twelve months in box 23 already fill the year, so box 21 is not asked for: any month
        // there would break the limit tested after the loop.
        if (v("box16") != 0 && v("box23") != 12 && v("box21") == 0) error(kText.disabilityMonths, "box21");
        if (v("box14") != 0 && v("box23") == 0) error(kText.retirementMonths, "box23");
        if (v("box20") == 0 && (v("box21") != 0 || v("box23") != 0)) error(kText.taxableBenefits, "box20");
        // Tests entered rather than an amount of 0, because a typed 0 is a proper answer here, as
        // the message says.
        if (v("box20") != 0 && !r.entered("box14", slip, i)) error(kText.retirementPortion, "box14");
        if (v("box20") != 0 && !r.entered("box16", slip, i)) error(kText.disabilityPortion, "box16");
        if (v("box21") != 0 && v("box16") == 0) error(kText.disabilityBenefit, "box16");
        if (v("box23") != 0 && v("box14") == 0) error(kText.retirementBenefit, "box14");
        if (v("exemptIncome") > v("box20")) error(kText.exempt, "exemptIncome");
        // With box 14 at 600, box 16 at 500 and box 20 at 1,000, the parts make 1,100 and the slip
        // is refused; parts equal to box 20 pass.
        if (v("box14") + v("box16") > v("box20")) error(kText.portions, "box20");
        // Months of benefits are counted over every slip: a year has 12.
        months += v("box21") + v("box23");
    }
    // Two slips with 8 and 5 months pass one by one but make 13 together. The total belongs to no
    // single slip, so no copy is named.
    if (months > 12) r.error(kText.months, "box21", slip);
    return true;
}

bool EPSS10(Review& r) {
    if (currProvince == "QC" && r.num("line54388", "S10") > 2000 && r.num("line31205", "T1") == 0)
        r.error(kText.s10, "line54388", "S10");
    return true;
}

bool EPSQCCPP(Review& r) {
    if (r.num("line31000", "T1") != 0 && currProvince == "QC") r.review(kText.qcSelfEmployed, "wc445_line3", "S8");
    return true;
}

// Each name must be spelled as in the chains, or findRule does not find it. The order of the rows
// has no effect on the order in which rules run.
const RuleEntry kRules[] = {
    {"EPSOAS", EPSOAS}, {"EPSCPP", EPSCPP}, {"EPSOverPayment", EPSOverPayment}, {"EPSS10", EPSS10},
    {"EPSQCCPP", EPSQCCPP},
};

} // namespace

// Families.cpp repeats this declaration, so a new name or return type must be changed there too.
std::span<const RuleEntry> contributionRules() { return kRules; }

} // namespace t1::review
