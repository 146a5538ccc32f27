// Marital status and spouse rules: the marital status of the ID against the
// spouse's details, the APPENDIX marital questions and the T1 lines that
// depend on a spouse. Two of them empty an APPENDIX answer that no longer
// applies.
#include "review/RuleKit.h"

#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "platform/Platform.h"

#include <cmath>

namespace t1::review {

namespace {

constexpr struct {
    const char* nameMissing = "Spouse or common-law partner's name is missing on form ID.";
    const char* bothUCCB =
        "Your marital status on form ID is married or living common-law. Both you and your spouse claimed UCCB.\n"
        "Only one of you can claim UCCB.";
    const char* lowerUCCB =
        "Your marital status on form ID is married or living common-law. The one of you with the lower net income "
        "must report the UCCB (line11700 of form T1).";
    const char* notPartnered =
        "You claimed spouse or common-law partner's net income (form ID) or spouse amount (form S1) but your "
        "marital status is not married or living common-law.\nYou must be married or living common-law at any "
        "time during %@. Please complete the section Marital Status Change on form APPENDIX.";
    const char* separation =
        "Your marital status on form ID is not married or living common-law and you are married or living "
        "common-law at any time during %@ (form APPENDIX).\nPlease confirm if you were separated because of a "
        "breakdown in your relationship for a period of 90 days or more (including December 31).";
    const char* noChange =
        "Your marital status on form ID is married or living common-law and you are married or living common-law "
        "at any time during %@ (form APPENDIX).\nThis does not indicate a marital status change. Please remove the "
        "marital status change flag on form APPENDIX.";
    const char* netIncomeMissing =
        "Your marital status is married or living common-law, or you designate marital status change on form "
        "APPENDIX. But you don't enter spouse or common-law partner's net income on form ID.\nPlease enter it on "
        "form ID. If net income is NIL, enter 0.";
    const char* newcomerLines =
        "You have entered spouse or common-law partner's net income on form ID. Also, you have entered entry date "
        "on form ID\nPlease enter lines 52630 and 52670 on form APPENDIX. If spouse\u2019s corresponding net "
        "income is NIL, enter 0.";
    const char* newcomerSum =
        "Sum of lines 52630 and 52670 on form APPENDIX must be equal to spouse net income on form ID.";
    const char* confirmNil =
        "Your marital status is married or living common-law, or you designate marital status change on form "
        "APPENDIX. But net income of spouse or common-law partner on form ID is NIL.\nPlease confirm at line 9918 "
        "on form APPENDIX that your spouse or common-law partner's net income is NIL in year %@.";
    const char* notApply =
        "Your marital status is not married or living common-law, and you don't designate marital status change "
        "on form APPENDIX. %@ on form APPENDIX does not apply.";
    const char* noSpouseDetails =
        "Your marital status is not married or living common-law, and you don't designate marital status change "
        "on form APPENDIX. You should not enter spouse related information on form ID.";
    const char* uccbMissing =
        "Your marital status is married or living common-law, or you designate marital status change on form "
        "APPENDIX. But you don't enter Universal Child Care Benefit (UCCB) claimed by spouse or common-law partner "
        "on form ID.\nPlease enter it on form ID. If UCCB is NIL, enter 0.";
    const char* uccbRepaymentMissing =
        "Your marital status is married or living common-law, or you designate marital status change on form "
        "APPENDIX. But you don't enter Universal Child Care Benefit (UCCB) repayment claimed by spouse or "
        "common-law partner on form ID.\nPlease enter it on form ID. If UCCB repayment is NIL, enter 0.";
    const char* rdspMissing =
        "Your marital status is married or living common-law, or you designate marital status change on form "
        "APPENDIX. But you don't enter Line 55370, RDSP income on line 12500 of your spouse's or common-law "
        "partner's return, on form APPENDIX.\nPlease enter it on form APPENDIX. If RDSP income is NIL, enter 0.";
    const char* rdspRepaymentMissing =
        "Your marital status is married or living common-law, or you designate marital status change on form "
        "APPENDIX. But you don't enter Line 55380, RDSP income repayment included on line 23200 of your spouse's "
        "or common-law partner's return, on form APPENDIX.\nPlease enter it on form APPENDIX. If RDSP repayment "
        "is NIL, enter 0.";
    const char* spouseAmount =
        "You claimed line 30300 on form T1. However, your net income is lower than your spouse's. It is usually "
        "more beneficial if the person with higher net income claims this amount.";
    const char* divorcedChange =
        "Your marital status on form ID isn't married or living common law and you claimed line 30400 on form T1.\n"
        "You should not claim marriage change on form APPENDIX.";
    const char* eligibleDependant =
        "You claimed an amount for an eligible dependant (line 30400) on form S5A but your marital status is "
        "married or living common law.\nTo claim the credit, you need to indicate at least one of the following "
        "situations on form APPENDIX:\nMarital status change: you were single, divorced, separated or widowed at "
        "any time during year %@.\nCurrent year separation: your marital status is married or living common-law "
        "on December 31, %@ and you have separated but reconciled in the year %@. Or, at any time during the year "
        "%@, was not living with, supporting, or being supported by that person.";
} kText;

std::string year(int y) { return std::to_string(y); }

bool partnered() { return filled("married", "ID") || filled("common_law", "ID"); }
bool partneredOrChanged() { return partnered() || filled("marriageChange", "APPENDIX"); }

// Empties an APPENDIX answer that no longer applies, and the page showing it.
void clearAppendix(const char* field) {
    setFieldValue("", field, "APPENDIX");
    if (platform::screen().form == "APPENDIX") platform::formView().refresh();
}

bool EPSSpouseName() {
    if (partnered() && !filled("spouse_first_name", "ID")) reviewItem(kText.nameMissing, "spouse_first_name", "ID");
    return true;
}

bool EPSMarried() {
    const double uccb = num("line11700", "T1");
    if (partnered() && uccb != 0 && num("spouse_UCCB", "ID") != 0) error(kText.bothUCCB, "line11700", "T1");
    if (partnered() && uccb != 0 && num("line23600", "T1") > num("spouse_net_income", "ID"))
        reviewItem(kText.lowerUCCB, "line11700", "T1");
    if (partnered()) {
        const bool thisYear = filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX");
        if (thisYear && filled("marriageChange", "APPENDIX"))
            error(fill(kText.noChange, {year(currTaxYear)}), "marriageChange", "APPENDIX");
        return true;
    }
    if (filled("spouseNonResident", "APPENDIX")) clearAppendix("spouseNonResident");
    const bool thisYear = filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX");
    if ((filled("claim30300", "T1") || num("spouse_net_income", "ID") != 0) &&
        (!filled("marriageChange", "APPENDIX") || !thisYear))
        error(fill(kText.notPartnered, {year(currTaxYear)}), "marriageChange", "APPENDIX");
    if (thisYear && !filled("90DaySeparation", "APPENDIX") && !filled("No90DaySeparation", "APPENDIX"))
        error(fill(kText.separation, {year(currTaxYear)}), "90DaySeparation", "APPENDIX");
    return true;
}

bool EPSSpouseIncome() {
    const double income = num("spouse_net_income", "ID");
    if (income != 0 && filled("spouseNoIncome", "APPENDIX")) clearAppendix("spouseNoIncome");
    const bool single = session().taxpayerNumber == 1;
    if (partneredOrChanged() && single && !shown(taxpayerReturn(), "spouse_net_income", "ID"))
        reviewItem(kText.netIncomeMissing, "spouse_net_income", "ID");
    const bool newcomer = std::trunc(num("entry_month", "ID")) != 0 && std::trunc(num("entry_day", "ID")) != 0;
    if (shown("spouse_net_income", "ID") && newcomer) {
        const bool has52630 = shown("line52630", "APPENDIX"), has52670 = shown("line52670", "APPENDIX");
        if (!has52630 || !has52670)
            error(kText.newcomerLines, has52630 ? "line52670" : "line52630", "APPENDIX");
        else if (income != num("line52630", "APPENDIX") + num("line52670", "APPENDIX"))
            error(kText.newcomerSum, "spouse_net_income", "ID");
    }
    if (partneredOrChanged() && income == 0 && !filled("spouseNoIncome", "APPENDIX"))
        error(fill(kText.confirmNil, {year(currTaxYear)}), "spouseNoIncome", "APPENDIX");
    if (partneredOrChanged()) return true;
    if (filled("spouseNoIncome", "APPENDIX"))
        error(fill(kText.notApply, {"Line 9918"}), "spouseNoIncome", "APPENDIX");
    for (const char* line : {"line52300", "line55370", "line55380"})
        if (num(line, "APPENDIX") != 0)
            error(fill(kText.notApply, {"Line " + std::string(line + 4)}), line, "APPENDIX");
    for (const char* f : {"spouse_SIN", "spouse_first_name"})
        if (filled(f, "ID")) {
            error(kText.noSpouseDetails, f, "ID");
            return true;
        }
    for (const char* f : {"spouse_DOB_year", "spouse_DOB_month", "spouse_DOB_day", "spouse_net_income", "spouse_UCCB",
                          "spouse_UCCB_repayment"})
        if (num(f, "ID") != 0) {
            error(kText.noSpouseDetails, f, "ID");
            return true;
        }
    if (filled("spouse_self_employed", "ID")) error(kText.noSpouseDetails, "spouse_self_employed", "ID");
    return true;
}

// A single return of someone with a spouse: each of the spouse's amounts
// must be entered, 0 when there is none.
void spouseAmountsEntered(std::initializer_list<std::pair<const char*, const char*>> fields,
                          const char* form) {
    if (!partneredOrChanged() || session().taxpayerNumber != 1) return;
    for (const auto& [field, message] : fields)
        if (!shown(taxpayerReturn(), field, form)) reviewItem(message, field, form);
}

bool EPSSpouseUCCB() {
    spouseAmountsEntered({{"spouse_UCCB", kText.uccbMissing}, {"spouse_UCCB_repayment", kText.uccbRepaymentMissing}},
                         "ID");
    return true;
}

bool EPSSpouseRDSP() {
    spouseAmountsEntered({{"line55370", kText.rdspMissing}, {"line55380", kText.rdspRepaymentMissing}}, "APPENDIX");
    return true;
}

bool EPSSpouseAmount() {
    if (filled("claim30300", "T1") && num("spouse_net_income", "ID") > num("line23600", "T1"))
        reviewItem(kText.spouseAmount, "claim30300", "T1");
    return true;
}

bool EPSDivorced() {
    const bool stillSeparated = filled("separated", "ID") && filled("No90DaySeparation", "APPENDIX");
    if (!partnered() && !stillSeparated && num("line30400", "T1") != 0 && filled("marriageChange", "APPENDIX"))
        reviewItem(kText.divorcedChange, "marriageChange", "APPENDIX");
    double largest = 0;
    for (int i = 0, n = copyCount("S5A"); i < n; ++i) largest = std::max(largest, num("chart2_amount30400", "S5A", i));
    if (partnered() && largest != 0 && num("line30300", "T1") == 0 && num("line30400", "T1") == 0)
        reviewItem(fill(kText.eligibleDependant,
                      {year(currTaxYear), year(currTaxYear - 1), year(currTaxYear), year(currTaxYear)}),
                 "currYearSeparation", "APPENDIX");
    return true;
}

const RuleEntry kRules[] = {
    {"EPSSpouseName", rule<EPSSpouseName>},     {"EPSMarried", rule<EPSMarried>},       {"EPSSpouseIncome", rule<EPSSpouseIncome>},
    {"EPSSpouseUCCB", rule<EPSSpouseUCCB>},     {"EPSSpouseRDSP", rule<EPSSpouseRDSP>}, {"EPSSpouseAmount", rule<EPSSpouseAmount>},
    {"EPSDivorced", rule<EPSDivorced>},
};

} // namespace

std::span<const RuleEntry> spouseRules() { return kRules; }

} // namespace t1::review
