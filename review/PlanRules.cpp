// RRSP, pension, FHSA and pension-splitting rules: Schedule 7 and the
// required HBP and LLP repayments, RRSP contributions past 71, Schedule 15,
// old age security below 65, annuity income, the spouse's SIN for split
// pensions and the joint election of form T1032.
#include "review/Rules.h"

#include "model/Globals.h"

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
bool partnered(const Review& r) { return r.ticked("married", "ID") || r.ticked("common_law", "ID"); }

bool EPSRRSP(Review& r) {
    if (r.num("line9", "S7") > r.num("line5", "S7"))
        r.review(kText.repayments, r.num("line24600", "S7") != 0 ? "line24600" : "line24620", "S7");
    if (r.sum("box22", "T3") + r.sum("box47", "T3") != 0 && r.num("line24640", "S7") == 0)
        r.review(kText.pensionTransfer, "line24640", "S7");
    if (r.num("line11500_1", "APPENDIX") != 0 || r.num("line11500_1_1", "APPENDIX") != 0 ||
        r.num("line25600_0", "APPENDIX") != 0)
        for (int i = 0, n = r.copies("T2209"); i < n; ++i)
            if (r.num("line43100", "T2209", i) != 0 && r.num("included_in_line25600", "T2209", i) == 0)
                r.review(fill(kText.treaty, {std::to_string(i + 1)}), "included_in_line25600", "T2209", i);
    if (r.num("line24600", "S7") != 0 && !r.entered("HBPRepay", "CARRY")) r.error(kText.hbpRequired, "HBPRepay", "CARRY");
    if (r.num("line24620", "S7") != 0 && !r.entered("LLPRepay", "CARRY")) r.error(kText.llpRequired, "LLPRepay", "CARRY");
    return true;
}

bool EPSF208(Review& r) {
    const bool contributed = r.num("line2", "S7") != 0 || r.num("line3", "S7") != 0;
    if (!contributed || !(r.num("line24500", "S7") > r.num("line24640", "S7")) ||
        !(r.num("DOB_year", "ID") < currTaxYear - 71))
        return true;
    const double spouseBorn = r.num("spouse_DOB_year", "ID");
    if (spouseBorn == 0)
        r.error(kText.over71, "line2", "S7");
    else if (spouseBorn < currTaxYear - 71)
        r.error(kText.bothOver71, "line2", "S7");
    return true;
}

bool EPS240(Review& r) {
    const double transfer = r.num("line24640", "S7");
    const double income = r.num("line11500", "T1") + r.num("line12900", "T1") + std::max(0.0, r.num("line13000", "T1"));
    if (transfer != 0 && (transfer > income || transfer > r.num("line20800", "T1")))
        r.error(kText.transferLimit, "line24640", "S7");
    return true;
}

bool EPSF129(Review& r) {
    if (r.num("line12900", "T1") == 0) return true;
    if (!r.entered("HBPRepay", "CARRY")) r.error(kText.hbpIncome, "HBPRepay", "CARRY");
    if (!r.entered("LLPRepay", "CARRY")) r.error(kText.llpIncome, "LLPRepay", "CARRY");
    return true;
}

bool EPSS15(Review& r) {
    const double age = currTaxYear - r.num("DOB_year", "ID");
    if ((age < 18 || age > 71) && r.num("line43", "S15") != 0 && r.num("line3", "S15") != 0)
        r.error(kText.fhsaAge, "line20", "S15");
    if (!r.ticked("line68930_yes", "S15")) {
        r.review(fill(kText.fhsaFirst, {year(currTaxYear - 1), year(currTaxYear), year(currTaxYear)}), "line68930_yes",
                 "S15");
        return true;
    }
    auto v = [&](const char* line) { return r.num(line, "S15"); };
    if (v("line68940") != 0 && v("line68960") == 0) r.error(kText.s15_68940NoEntry, "line68940", "S15");
    if (v("line68940") > v("line68935")) r.error(kText.s15_68940, "line68940", "S15");
    if (v("line68945") > v("line68935")) r.error(kText.s15_68945, "line68945", "S15");
    if (v("line68955") > v("line68950")) r.error(kText.s15_68955, "line68955", "S15");
    if (v("line68935") == 0 && v("line68950") == 0 && v("line68960") != 0) r.error(kText.s15_68960, "line68960", "S15");
    if (v("line68960") == 0 && r.ticked("line68965_yes", "S15")) r.error(kText.s15_68965, "line68965_yes", "S15");
    return true;
}

bool EPSF113(Review& r) {
    if (r.num("line11300", "T1") != 0 && r.num("DOB_year", "ID") > currTaxYear - 65)
        r.error(kText.oasUnder65, "box18", "T4A(OAS)");
    return true;
}

bool EPSF115(Review& r) {
    if (r.num("line11500", "T1") != 0 && r.num("line9907", "APPENDIX") == 0) r.review(kText.annuity, "line9907", "APPENDIX");
    return true;
}

bool EPSF116(Review& r) {
    if (r.num("line11600", "T1") != 0 && !r.ticked("spouse_SIN", "ID")) r.error(kText.splitSIN, "spouse_SIN", "ID");
    return true;
}

bool EPSF210(Review& r) {
    if (r.num("line21000", "T1") != 0 && !r.ticked("spouse_SIN", "ID"))
        r.error(kText.splitDeductionSIN, "spouse_SIN", "ID");
    return true;
}

bool EPST1032(Review& r) {
    auto t = [&](const char* line) { return r.num(line, "T1032"); };
    if (!r.couple()) {
        if (r.num("line31400_lineA", "T1WS") != 0 && partnered(r) && t("line22") == 0)
            r.review(kText.splitSingle, "line22", "T1032");
    } else {
        const int other = session().currTaxpayer == 0 ? 1 : 0;
        if ((r.num("line31400_lineA", "T1WS") != 0 || r.num("line31400_lineA", "T1WS", 0, other) != 0) &&
            t("line22") == 0 && r.num("line22", "T1032", 0, other) == 0)
            r.review(kText.splitCouple, "line22", "T1032");
    }
    if (t("line22") > t("line21")) r.error(kText.line22, "line22", "T1032");
    const bool change = r.ticked("marriageChange", "APPENDIX");
    const bool thisYear = r.ticked("marriedThisYear", "APPENDIX") || r.ticked("commonLawThisYear", "APPENDIX");
    if (t("line22") != 0 && !partnered(r) && !(change && thisYear && r.ticked("No90DaySeparation", "APPENDIX")))
        r.error(kText.splitNotPartnered, "marriageChange", "APPENDIX");
    if (t("line68040") > 0 && !(t("line68040") < t("line68020") + t("line68026") + t("line68025")))
        r.error(kText.line68040, "line68040", "T1032");
    if (r.num("line11600", "T1") != 0 && r.num("line21000", "T1") != 0) r.error(kText.bothSplitLines, "line11600", "T1");
    if (t("line68030") != 0 && r.num("line57730", "APPENDIX") == 0 && (!partnered(r) || r.num("line30300", "T1") == 0))
        r.error(fill(kText.line68030, {year(currTaxYear)}), "marriageChange", "APPENDIX");
    if (t("line22") != 0 && change && t("line68030") == 0) r.error(kText.needs68030, "line68030", "T1032");
    if (t("line22") != 0 && t("line68020") == 0 && t("line68026") != 0 && t("line68026") > r.num("line13000", "T1"))
        r.error(kText.line68026, "line68026", "T1032");
    if (pastEasternMidnight(currTaxYear + 4, 4, 30) && std::trunc(t("line22")) != 0) r.error(kText.late, "line22", "T1032");
    return true;
}

const RuleEntry kRules[] = {
    {"EPSRRSP", EPSRRSP}, {"EPSF208", EPSF208}, {"EPS240", EPS240}, {"EPSF129", EPSF129}, {"EPSS15", EPSS15},
    {"EPSF113", EPSF113}, {"EPSF115", EPSF115}, {"EPSF116", EPSF116}, {"EPSF210", EPSF210}, {"EPST1032", EPST1032},
};

} // namespace

std::span<const RuleEntry> planRules() { return kRules; }

} // namespace t1::review
