// The Canada workers benefit (Schedule 6): the eligibility questions, a hint
// when the return looks eligible but claims nothing, and, when the benefit is
// claimed, the eligible spouse, the spouse's column, tax-exempt income and
// the RC210 box 10 amount.
#include "review/RuleKit.h"

#include "forms/figures/Federal.h"
#include "model/Globals.h"
#include "model/Session.h"

#include <cmath>

namespace t1::review {

namespace {

constexpr struct {
    const char* answer =
        "Please answer the questions on S6 to determine your eligibility of Canada workers benefit (CWB).";
    const char* notEligible =
        "This return is not eligible for the Canada workers benefit (CWB). Don't claim line 38102 and 38103 of S6.";
    const char* mayBeEligible =
        "This return may be eligible for the Canada workers benefit (CWB). Please complete Schedule 6.";
    const char* c1 =
        "Your marital status is married, living common-law or widowed.\nPlease designate if you have an eligible "
        "spouse for Working Income Tax Benefit in S6.";
    const char* c2 =
        "You are widowed on Dec. 31. You also try to designate an eligible spouse for Working Income Tax Benefit in "
        "S6.\nIf you are married or living common-law at any time from July 1 to Dec. 31 of the tax year, designate "
        "your marital status change details on form APPENDIX.";
    const char* c3 =
        "Your marital status is NOT married or living common-law, or, your spouse is non-resident (form APPENDIX).\n"
        "Also, you are NOT, widowed on Dec. 31 (form ID) and married or living common-law at any time from July 1 to "
        "Dec. 31 of the tax year (form APPENDIX).\nYou can't enter lines on column 2 of S6.";
    const char* c4 =
        "You claimed eligible spouse on line 38101 of S6. Please enter all lines on column 2 of S6. Enter 0 if an "
        "amount is zero.";
    const char* c5 =
        "Your marital status is NOT married or living common-law.\nAlso, you are not, widowed on Dec. 31 (form ID) "
        "and married or living common-law at any time from July 1 to Dec. 31 of the tax year (form APPENDIX).\nYou "
        "can't designate an eligible spouse for Working Income Tax Benefit in S6.";
    const char* c6 =
        "You indicate that your spouse or common-law partner was a non-resident in year %@ on form APPENDIX.\nYou "
        "can't designate an eligible spouse for Working Income Tax Benefit in S6.";
    const char* c7 =
        "You don't designate that you have an eligible spouse for Working Income Tax Benefit in S6.\nYou can't "
        "enter amounts on column 2 of S6.";
    const char* c8 =
        "To designate eligible spouse qualify for disability amount (line 38104 of S6), you first need to designate "
        "that you have an eligible spouse for Working Income Tax Benefit (line 38101 of S6).";
    const char* c9 =
        "You have entered line %@ of form %@ for %@tax-exempt income. Please designate if you choose to include "
        "tax-exempt income in calculating the CWB at line 38105 of S6.";
    const char* c10 =
        "You have chosen to include tax-exempt income in calculating the CWB at line 38105 of S6. Please enter at "
        "least one of the following fields:\nFor self: line 10105 of T1, and, lines 10000 and 10026 of T90\nFor "
        "spouse: lines 38107 and 38109 of S6";
    const char* c11 =
        "Please check if you need to enter line 38121 on page 4 of S6 (box 10 of your spouse's or common-law "
        "partner's RC210 slip).";
    const char* c12 =
        "If you have a spouse or common-law partner, only the person claiming the basic CWB should report on S6 the "
        "amount from box 10 of all RC210 received. If you and your spouse or common-law partner are not claiming the "
        "basic CWB, one of you must report the amount from box 10 of all RC210 slips as if you were claiming it.";
} kText;

// The bounds of working income (line 6) and adjusted net income (line 15)
// within which a return may get the benefit: the working income above which
// the basic amount phases in, and the net income where the disability
// supplement has gone, by province of residence on December 31 and by
// whether the person has an eligible dependant.
const fed::CwbJurisdiction& jurisdiction(const std::string& prov) {
    if (prov == "QC") return fed::kCwbQuebec;
    if (prov == "AB") return fed::kCwbAlberta;
    if (prov == "NU") return fed::kCwbNunavut;
    return fed::kCwbFederal;
}

// The spouse's column of Schedule 6, in order.
constexpr const char* kColumn2[] = {"line1_col2", "line38106", "line3_col2", "line38107", "line38109"};

// The tax-exempt income that the choice at line 38105 covers.
struct Exempt {
    const char* field;
    const char* form;
    const char* code;
    const char* whose;
};
constexpr Exempt kExempt[] = {
    {"line10105", "T1", "10105", ""},
    {"line10000", "T90", "10000", ""},
    {"line10026", "T90", "10026", ""},
    {"line38107", "S6", "38107", "spouse's "},
    {"line38109", "S6", "38109", "spouse's "},
};

bool EPSS6() {
    auto s6 = [&](const char* f) { return filled(f, "S6"); };
    auto v = [&](const char* f) { return num(f, "S6"); };
    const bool claimed = s6("line38102_yes"), claimed2 = s6("line38103_yes");
    if (claimed || claimed2) {
        for (const char* q : {"q1", "q2", "q3"}) {
            const std::string yes = std::string(q) + "_yes", no = std::string(q) + "_no";
            if (!s6(yes.c_str()) && !s6(no.c_str())) {
                error(kText.answer, yes, "S6");
                break;
            }
        }
    }
    const bool ineligible = s6("q1_yes") || s6("q2_yes") || s6("q3_yes");
    if (ineligible) {
        if (claimed)
            error(kText.notEligible, "line38102_yes", "S6");
        else if (claimed2)
            error(kText.notEligible, "line38103_yes", "S6");
    } else {
        const bool newcomer = std::trunc(num("entry_month", "ID")) != 0 && std::trunc(num("entry_day", "ID")) != 0;
        const double died = std::trunc(num("deceased_year", "ID"));
        const bool diedEarly = died != 0 && (died != currTaxYear || std::trunc(num("deceased_month", "ID")) <= 6);
        if (!newcomer && !diedEarly && v("line6") != 0) {
            const std::string prov = text("dec31_province", "ID");
            const fed::CwbJurisdiction& j = jurisdiction(prov);
            const double lower = j.workingThreshold;
            const double upper = (s6("line38100_yes") ? j.dependant : j.single).disabilityThreshold;
            if (v("line6") > lower && v("line15") < upper && !claimed)
                reviewItem(kText.mayBeEligible, "line38102_yes", "S6");
        }
    }

    if (!claimed || (v("line28") == 0 && v("line42") == 0)) return true;
    const bool married = filled("married", "ID") || filled("common_law", "ID");
    const bool widowed = filled("widowed", "ID");
    const bool spouse = married || (widowed && num("line55220_1", "APPENDIX") == 1);
    const bool nonResident = filled("spouseNonResident", "APPENDIX");
    const bool eligibleSpouse = s6("line38101_yes");
    if ((married || widowed) && !eligibleSpouse && !s6("line38101_no")) error(kText.c1, "line38101_yes", "S6");
    if (widowed && num("line55220_1", "APPENDIX") == 0 && eligibleSpouse)
        reviewItem(kText.c2, "marriageChange", "APPENDIX");
    if (!spouse || nonResident) {
        for (const char* f : kColumn2)
            if (v(f) != 0) {
                error(kText.c3, f, "S6");
                break;
            }
    }
    if (spouse && !nonResident && eligibleSpouse) {
        for (const char* f : kColumn2)
            if (!shown(f, "S6")) {
                error(kText.c4, f, "S6");
                break;
            }
    }
    if (!spouse && eligibleSpouse) error(kText.c5, "line38101_yes", "S6");
    if (nonResident && eligibleSpouse)
        error(fill(kText.c6, {std::to_string(currTaxYear)}), "line38101_yes", "S6");
    if (!eligibleSpouse && (v("line38106") != 0 || v("line38107") != 0 || v("line38109") != 0))
        error(kText.c7, "line38101_yes", "S6");
    if (s6("line38104_yes") && !eligibleSpouse) error(kText.c8, "line38101_yes", "S6");
    if (!s6("line38105_yes") && !s6("line38105_no")) {
        for (const Exempt& x : kExempt)
            if (num(x.field, x.form) != 0) error(fill(kText.c9, {x.code, x.form, x.whose}), "line38105_yes", "S6");
    }
    if (s6("line38105_yes")) {
        bool any = false;
        for (const Exempt& x : kExempt) any = any || num(x.field, x.form) != 0;
        if (!any) error(kText.c10, "line38105_yes", "S6");
    }
    if (married && v("line43") != 0 && session().taxpayerNumber == 1 && v("line38121") == 0) reviewItem(kText.c11, "line38121", "S6");
    if (married && v("line43") != 0 && (sum("box10", "RC210") != 0 || sum("box11", "RC210") != 0) &&
        v("line38121") == 0)
        reviewItem(kText.c12, "line38121", "S6");
    return true;
}

const RuleEntry kRules[] = {
    {"EPSS6", rule<EPSS6>},
};

} // namespace

std::span<const RuleEntry> workersBenefitRules() { return kRules; }

} // namespace t1::review
