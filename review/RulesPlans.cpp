// RRSP, pension, FHSA and pension-splitting rules: Schedule 7 and the
// required HBP and LLP repayments, RRSP contributions past 71, Schedule 15,
// old age security below 65, annuity income, the spouse's SIN for split
// pensions and the joint election of form T1032.
#include "review/RuleKit.h"

#include "model/Globals.h"
#include "model/Session.h"

#include <cmath>

namespace t1::review {

namespace {

constexpr struct {
    const char* repayments =
        "The total of lines 24600 and 24620 is greater than line 5 (form S7). There is not enough RRSP "
        "contribution for HBP/LLP repayment.";
    const char* pensionTransfer =
        "You have eligible pension income (box 22 and box 47 of T3) in this tax year. If you have transferred some "
        "of the amounts to RRSP, please enter the transferred amount on line 24640 of S7.";
    const char* treaty =
        "You have claimed US and/or other foreign pension income deductions (under tax treaty) on line 25600 of "
        "T1. Please check if you should also enter them on T2209 (%@).";
    const char* hbpRequired =
        "You have entered line 24600 of S7.\nPlease enter Home Buyer Plan required repayment amount for current "
        "tax year on form CARRY.";
    const char* llpRequired =
        "You have entered line 24620 of S7.\nPlease enter Lifelong Learning Plan required repayment amount for "
        "current tax year on form CARRY.";
    const char* over71 = "You can't make RRSP contribution on S7 since you are over 71 years old.";
    const char* bothOver71 = "You can't make RRSP contribution on S7 since you and your spouse are both over 71 years old.";
    const char* transferLimit =
        "Line 24640 in Schedule 7 cannot exceed line 11500 + line 12900 + line 13000,\nnor can it exceed line "
        "20800.";
    const char* hbpIncome =
        "You entered line 12900, RRSP income. Please enter your Home Buyer's Plan (HBP) repayment amount (income "
        "inclusion) on form CARRY.\nIf you don't have HBP repayment amount, enter 0.";
    const char* llpIncome =
        "You entered line 12900, RRSP income. Please enter your Lifelong Learning Plan (LLP) repayment amount "
        "(income inclusion) on form CARRY.\nIf you don't have LLP repayment amount, enter 0.";
    const char* fhsaAge =
        "Only taxpayer between 18 and 71 can claim FHSA deduction on S15 unless you are claiming unused FHSA "
        "contributions available for the current tax year.";
    const char* fhsaFirst =
        "If you have opened your first FHSA in the tax year, or, did not open an FHSA in %@ or %@ but became a "
        "successor holder in %@, you need to complete S15.";
    const char* s15_68940NoEntry = "Line 68940 can't be entered unless there is an entry on line 68960 (S15).";
    const char* s15_68940 = "Line 68940 can't be greater than line 68935 (S15).";
    const char* s15_68945 = "Line 68945 can't be greater than line 68935 (S15).";
    const char* s15_68955 = "Line 68955 can't be greater than line 68950 (S15).";
    const char* s15_68960 = "Line 68960 can't have an amount since both lines 68935 and 68950 on S15 are zero.";
    const char* s15_68965 = "Line 68965 can't be ticked since line 68960 on S15 is zero.";
    const char* oasUnder65 =
        "You entered line 11300, Old Age Security pension (box 18 on the T4A(OAS) slip), but you are younger than "
        "65 years old.";
    const char* annuity =
        "You have pension income on line 11500 of T1. Please also enter any annuity income reported on line 11500 "
        "on line 9907 of APPENDIX.";
    const char* splitSIN =
        "You entered line 11600, elected split-pension amount, on form T1. Please also enter SIN for your spouse on "
        "form ID.";
    const char* splitDeductionSIN =
        "You entered line 21000, deduction for elected split-pension amount, on form T1. Please also enter SIN for "
        "your spouse on form ID.";
    const char* splitSingle = "You have pension income in this tax year. Please check if you can split pension amount to your spouse.";
    const char* splitCouple =
        "You and/or your spouse have pension income in this tax year. Please check if either of you can split "
        "pension amount to the other person.";
    const char* line22 = "Line 22 of T1032 can't exceed line 21.";
    const char* splitNotPartnered =
        "Your marital status is NOT married or living common law on form ID. To claim joint election to split "
        "pension income on form T1032, you need to make following selections on form APPENDIX (if applicable). "
        "Otherwise, you can't make the claim.\n1. Marital status change in this tax year.\n2. Interim marital status "
        "in this tax year (if different than Dec. 31) to be married or living common law.\n3. You are not separated "
        "(because of a breakdown in the relationship) or widowed for a period of 90 days or more that included "
        "December 31 of this tax year.";
    const char* line68040 =
        "Line 68040 of T1032 can't be equal to or greater than the sum of lines 68020, 68026 and 68025.\nPlease "
        "check slips T4A, T4RIF and T4RSP to make sure income tax is not equal to or greater than pension income "
        "on the slips.";
    const char* bothSplitLines = "You can't claim both line 11600 and line 21000 on form T1.";
    const char* line68030 =
        "You have claimed line 68030 on form T1032. Please designate your marital status change details on form "
        "APPENDIX.\nIf your marital status does not change in %@, remove line 68030.";
    const char* needs68030 =
        "You have designated marital status change on form APPENDIX. Please enter line 68030 on form T1032.";
    const char* line68026 =
        "Line 68020 on form T1032 is 0. Line 68026 on form T1032 can't be greater than line 13000 of form T1.";
    const char* late =
        "You can't claim T1032 after 3 calendar years after the filing due date of the return.";
} kText;

std::string year(int y) { return std::to_string(y); }
bool partnered() { return filled("married", "ID") || filled("common_law", "ID"); }

bool EPSRRSP() {
    if (num("line9", "S7") > num("line5", "S7"))
        reviewItem(kText.repayments, num("line24600", "S7") != 0 ? "line24600" : "line24620", "S7");
    if (sum("box22", "T3") + sum("box47", "T3") != 0 && num("line24640", "S7") == 0)
        reviewItem(kText.pensionTransfer, "line24640", "S7");
    if (num("line11500_1", "APPENDIX") != 0 || num("line11500_1_1", "APPENDIX") != 0 ||
        num("line25600_0", "APPENDIX") != 0)
        for (int i = 0, n = copyCount("T2209"); i < n; ++i)
            if (num("line43100", "T2209", i) != 0 && num("included_in_line25600", "T2209", i) == 0)
                reviewItem(fill(kText.treaty, {std::to_string(i + 1)}), "included_in_line25600", "T2209", i + 1);
    if (num("line24600", "S7") != 0 && !shown("HBPRepay", "CARRY")) error(kText.hbpRequired, "HBPRepay", "CARRY");
    if (num("line24620", "S7") != 0 && !shown("LLPRepay", "CARRY")) error(kText.llpRequired, "LLPRepay", "CARRY");
    return true;
}

bool EPSF208() {
    const bool contributed = num("line2", "S7") != 0 || num("line3", "S7") != 0;
    if (!contributed || !(num("line24500", "S7") > num("line24640", "S7")) ||
        !(num("DOB_year", "ID") < currTaxYear - 71))
        return true;
    const double spouseBorn = num("spouse_DOB_year", "ID");
    if (spouseBorn == 0)
        error(kText.over71, "line2", "S7");
    else if (spouseBorn < currTaxYear - 71)
        error(kText.bothOver71, "line2", "S7");
    return true;
}

bool EPS240() {
    const double transfer = num("line24640", "S7");
    const double income = num("line11500", "T1") + num("line12900", "T1") + std::max(0.0, num("line13000", "T1"));
    if (transfer != 0 && (transfer > income || transfer > num("line20800", "T1")))
        error(kText.transferLimit, "line24640", "S7");
    return true;
}

bool EPSF129() {
    if (num("line12900", "T1") == 0) return true;
    if (!shown("HBPRepay", "CARRY")) error(kText.hbpIncome, "HBPRepay", "CARRY");
    if (!shown("LLPRepay", "CARRY")) error(kText.llpIncome, "LLPRepay", "CARRY");
    return true;
}

bool EPSS15() {
    const double age = currTaxYear - num("DOB_year", "ID");
    if ((age < 18 || age > 71) && num("line43", "S15") != 0 && num("line3", "S15") != 0)
        error(kText.fhsaAge, "line20", "S15");
    if (!filled("line68930_yes", "S15")) {
        reviewItem(fill(kText.fhsaFirst, {year(currTaxYear - 1), year(currTaxYear), year(currTaxYear)}), "line68930_yes",
                 "S15");
        return true;
    }
    auto v = [&](const char* line) { return num(line, "S15"); };
    if (v("line68940") != 0 && v("line68960") == 0) error(kText.s15_68940NoEntry, "line68940", "S15");
    if (v("line68940") > v("line68935")) error(kText.s15_68940, "line68940", "S15");
    if (v("line68945") > v("line68935")) error(kText.s15_68945, "line68945", "S15");
    if (v("line68955") > v("line68950")) error(kText.s15_68955, "line68955", "S15");
    if (v("line68935") == 0 && v("line68950") == 0 && v("line68960") != 0) error(kText.s15_68960, "line68960", "S15");
    if (v("line68960") == 0 && filled("line68965_yes", "S15")) error(kText.s15_68965, "line68965_yes", "S15");
    return true;
}

bool EPSF113() {
    if (num("line11300", "T1") != 0 && num("DOB_year", "ID") > currTaxYear - 65)
        error(kText.oasUnder65, "box18", "T4A(OAS)");
    return true;
}

bool EPSF115() {
    if (num("line11500", "T1") != 0 && num("line9907", "APPENDIX") == 0) reviewItem(kText.annuity, "line9907", "APPENDIX");
    return true;
}

bool EPSF116() {
    if (num("line11600", "T1") != 0 && !filled("spouse_SIN", "ID")) error(kText.splitSIN, "spouse_SIN", "ID");
    return true;
}

bool EPSF210() {
    if (num("line21000", "T1") != 0 && !filled("spouse_SIN", "ID"))
        error(kText.splitDeductionSIN, "spouse_SIN", "ID");
    return true;
}

bool EPST1032() {
    auto t = [&](const char* line) { return num(line, "T1032"); };
    if (!couple()) {
        if (num("line31400_lineA", "T1WS") != 0 && partnered() && t("line22") == 0)
            reviewItem(kText.splitSingle, "line22", "T1032");
    } else {
        const Taxpayer& other = otherReturn();
        if ((num("line31400_lineA", "T1WS") != 0 || num(other, "line31400_lineA", "T1WS") != 0) &&
            t("line22") == 0 && num(other, "line22", "T1032") == 0)
            reviewItem(kText.splitCouple, "line22", "T1032");
    }
    if (t("line22") > t("line21")) error(kText.line22, "line22", "T1032");
    const bool change = filled("marriageChange", "APPENDIX");
    const bool thisYear = filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX");
    if (t("line22") != 0 && !partnered() && !(change && thisYear && filled("No90DaySeparation", "APPENDIX")))
        error(kText.splitNotPartnered, "marriageChange", "APPENDIX");
    if (t("line68040") > 0 && !(t("line68040") < t("line68020") + t("line68026") + t("line68025")))
        error(kText.line68040, "line68040", "T1032");
    if (num("line11600", "T1") != 0 && num("line21000", "T1") != 0) error(kText.bothSplitLines, "line11600", "T1");
    if (t("line68030") != 0 && num("line57730", "APPENDIX") == 0 && (!partnered() || num("line30300", "T1") == 0))
        error(fill(kText.line68030, {year(currTaxYear)}), "marriageChange", "APPENDIX");
    if (t("line22") != 0 && change && t("line68030") == 0) error(kText.needs68030, "line68030", "T1032");
    if (t("line22") != 0 && t("line68020") == 0 && t("line68026") != 0 && t("line68026") > num("line13000", "T1"))
        error(kText.line68026, "line68026", "T1032");
    if (pastEasternMidnight(currTaxYear + 4, 4, 30) && std::trunc(t("line22")) != 0) error(kText.late, "line22", "T1032");
    return true;
}

const RuleEntry kRules[] = {
    {"EPSRRSP", rule<EPSRRSP>}, {"EPSF208", rule<EPSF208>}, {"EPS240", rule<EPS240>}, {"EPSF129", rule<EPSF129>}, {"EPSS15", rule<EPSS15>},
    {"EPSF113", rule<EPSF113>}, {"EPSF115", rule<EPSF115>}, {"EPSF116", rule<EPSF116>}, {"EPSF210", rule<EPSF210>}, {"EPST1032", rule<EPST1032>},
};

} // namespace

std::span<const RuleEntry> planRules() { return kRules; }

} // namespace t1::review
