// CPP, QPP and EI contributions: Schedule 8, RC381, CPT20 and T2204 on
// returns entered as a user would, against the 2024 rules worked by hand.
//
// The year's figures: maximum pensionable earnings 68,500, additional
// maximum 73,200, basic exemption 3,500; employee rates 4.95% base (QPP
// 5.4%), 1% first additional, 4% second additional; the self-employed pay
// twice these. Full year: contributory earnings at most 65,000, base
// 3,217.50, first additional 650, second additional at most 4% x 4,700 =
// 188. EI: 63,200 of insurable earnings at 1.66% (1,049.12 at most).
#include "tests/forms/SlipTestSupport.h"

#include "model/Messages.h"
#include "model/Session.h"

#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class Contributions : public SlipTest {
protected:
    // A person of the given province and birth date, entered on the ID.
    void person(const char* province, const char* year, const char* month = "5") {
        FormData* id = taxpayerAt(0)->form("ID")->copy(0);
        ASSERT_TRUE(enterIn(id, "dec31_province", province));
        ASSERT_TRUE(enterIn(id, "DOB_year", year));
        ASSERT_TRUE(enterIn(id, "DOB_month", month));
    }
    void enter(const std::string& form, const Entries& entries, int copy = 0) {
        FormData* c = slip(form, copy);
        for (const auto& [name, text] : entries) EXPECT_TRUE(enterIn(c, name, text)) << form << "." << name;
    }
    // Amounts the T1 takes from another form's calculation, stored as that form would.
    void put(const std::string& form, const std::string& name, const std::string& text) {
        field(form, name)->setFieldValue(text);
    }
    double t1(const std::string& name) { return field("T1", name)->numValue; }
    double s8(const std::string& name) { return field("S8", name)->numValue; }
    double rc381(const std::string& name) { return field("RC381", name)->numValue; }
    double t2204(const std::string& name) { return field("T2204", name)->numValue; }
    double cpt20(const std::string& name) { return field("CPT20", name)->numValue; }
    FormData* copyOf(const std::string& form) { return taxpayerAt(0)->form(form)->copy(0); }
};

// ---------------------------------------------------------------- employment outside Quebec

TEST_F(Contributions, OneT4BelowAtAndAboveTheMaxima) {
    person("ON", "1984");
    struct Row {
        const char* what;
        const char *box26, *box16, *box16A, *box24, *box18;
        double line30800, line22215, line44800, line31200, line45000;
    };
    const Row rows[] = {
        // (50,000 - 3,500) = 46,500: base 4.95% = 2,301.75, first additional
        // 1% = 465; 2,766.75 deducted. EI 50,000 x 1.66% = 830.
        {"below the maximum", "50000", "2766.75", "", "50000", "830", 2301.75, 465, 0, 830, 0},
        // 68,500 - 3,500 = 65,000: 3,217.50 and 650; nothing above the maximum.
        {"at the maximum", "68500", "3867.50", "", "63200", "1049.12", 3217.5, 650, 0, 1049.12, 0},
        // 73,200 - 68,500 = 4,700 x 4% = 188 of second additional: 650 + 188 = 838.
        {"at the additional maximum", "73200", "3867.50", "188", "63200", "1049.12", 3217.5, 838, 0, 1049.12, 0},
        // Earnings above 73,200 count up to it.
        {"above both", "80000", "3867.50", "188", "63200", "1049.12", 3217.5, 838, 0, 1049.12, 0},
        // 4,000 - 3,867.50 = 132.50 and 200 - 188 = 12 refunded: 144.50.
        // EI 1,100 - 1,049.12 = 50.88 refunded; 1,049.12 is the credit.
        {"the employer deducted too much", "80000", "4000", "200", "63200", "1100", 3217.5, 838, 144.5, 1049.12,
         50.88},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        enter("T4", {{"box14", "80000"}, {"box26", r.box26}, {"box16", r.box16}, {"box16A", r.box16A},
                     {"box24", r.box24}, {"box18", r.box18}});
        EXPECT_DOUBLE_EQ(t1("line30800"), r.line30800);
        EXPECT_DOUBLE_EQ(t1("line22215"), r.line22215);
        EXPECT_DOUBLE_EQ(t1("line44800"), r.line44800);
        EXPECT_DOUBLE_EQ(t1("line31200"), r.line31200);
        EXPECT_DOUBLE_EQ(t1("line45000"), r.line45000);
        EXPECT_DOUBLE_EQ(t1("line22200"), 0);
        EXPECT_DOUBLE_EQ(t1("line42100"), 0);
    }
}

TEST_F(Contributions, TwoEmployersWhoTogetherDeductedTooMuch) {
    person("BC", "1984");
    // Each employer took the whole exemption: (50,000 - 3,500) x 5.95% =
    // 2,766.75 and (40,000 - 3,500) x 5.95% = 2,171.75, no second additional.
    enter("T4", {{"box14", "50000"}, {"box26", "50000"}, {"box16", "2766.75"}, {"box24", "50000"}, {"box18", "830"}});
    enter("T4", {{"box14", "40000"}, {"box26", "40000"}, {"box16", "2171.75"}, {"box24", "40000"}, {"box18", "664"}},
          1);
    // Required on 73,200 of 90,000: 3,217.50 + 650 and 188. Deducted 4,938.50:
    // 4,938.50 - 3,867.50 = 1,071 over, less the 188 of second additional
    // not deducted = 883 refunded.
    EXPECT_DOUBLE_EQ(s8("part3_line26"), 883);
    EXPECT_DOUBLE_EQ(t1("line44800"), 883);
    EXPECT_DOUBLE_EQ(t1("line30800"), 3217.5);
    EXPECT_DOUBLE_EQ(t1("line22215"), 838);
    // EI: premiums 830 + 664 = 1,494 against 63,200 x 1.66% = 1,049.12:
    // 444.88 refunded, 1,049.12 the credit.
    EXPECT_DOUBLE_EQ(t2204("part2_line3"), 63200);
    EXPECT_DOUBLE_EQ(t2204("part2_line12"), 444.88);
    EXPECT_DOUBLE_EQ(t1("line45000"), 444.88);
    EXPECT_DOUBLE_EQ(t1("line31200"), 1049.12);
    // Both forms print: Schedule 8 has required contributions, T2204 an overpayment.
    EXPECT_EQ(copyOf("S8")->printNum(), 1);
    EXPECT_EQ(copyOf("T2204")->printNum(), 0);
    EXPECT_EQ(copyOf("RC381")->printNum(), -1);
}

// The overpayment compares what the slips deducted in all with what the
// year's earnings require. 700 of earnings are under the 3,500 exemption:
// nothing is required, and all 800 deducted comes back.
TEST_F(Contributions, ContributionsAboveTheSlipsEarningsAreRefundedInFull) {
    person("ON", "1984");
    enter("T4", {{"box14", "700"}, {"box26", "700"}, {"box16", "800"}});
    EXPECT_DOUBLE_EQ(s8("line50340"), 800);
    EXPECT_DOUBLE_EQ(t1("line44800"), 800);
    EXPECT_DOUBLE_EQ(t1("line30800"), 0);
    EXPECT_DOUBLE_EQ(t1("line22215"), 0);
    // In Quebec the same with QPP: 800 deducted on 700, 800 refunded.
    person("QC", "1984");
    enter("T4", {{"province", "QC"}, {"box16", ""}, {"box17", "800"}});
    EXPECT_DOUBLE_EQ(s8("line50330"), 800);
}

TEST_F(Contributions, InsurableEarningsBelow2000AreRefundedInFull) {
    person("ON", "1984");
    // Under 2,000 of insurable earnings no premium is payable: the 24.90
    // deducted is refunded and none of it is a credit.
    enter("T4", {{"box14", "1500"}, {"box24", "1500"}, {"box18", "24.90"}});
    EXPECT_DOUBLE_EQ(t2204("part2_line1"), 0);
    EXPECT_DOUBLE_EQ(t1("line45000"), 24.9);
    EXPECT_DOUBLE_EQ(t1("line31200"), 0);
    // In Quebec the rate is 1.32%: 70,000 insured gives 924, capped at 834.24.
    person("QC", "1984");
    enter("T4", {{"box14", "70000"}, {"box24", "70000"}, {"box18", "834.24"}});
    EXPECT_DOUBLE_EQ(t2204("part2_line10"), 834.24);
    EXPECT_DOUBLE_EQ(t2204("part2_line12"), 0);
}

// ---------------------------------------------------------------- months of contribution

TEST_F(Contributions, TheYearOfThe18thOr70thBirthdayIsProratedByMonths) {
    struct Row {
        const char *what, *year, *month, *box26, *box16;
        double months, lineB, lineD, line30800, line22215, line44800;
    };
    const Row rows[] = {
        // Born March 2006: 9 months after the 18th birthday. 73,200 x 9/12 =
        // 54,900; 3,500 x 9/12 = 2,625. (22,500 - 2,625) = 19,875: base
        // 983.81, first additional 198.75; the 1,182.56 deducted splits
        // 983.82 / 198.74, the cent short on the first additional is met
        // by the cent over on the base.
        {"turning 18", "2006", "3", "22500", "1182.56", 9, 54900, 2625, 983.81, 198.75, 0},
        // Born May 1954: 5 months up to the 70th birthday. 3,500 x 5/12 =
        // 1,458.33; (20,000 - 1,458.33) = 18,541.67: base 917.81, first
        // additional 185.42, as deducted.
        {"turning 70", "1954", "5", "20000", "1103.23", 5, 30500, 1458.33, 917.81, 185.42, 0},
        // Under 18 all year: no contributions, the 386.75 is refunded.
        {"under 18", "2007", "5", "10000", "386.75", 0, 0, 0, 0, 0, 386.75},
        // Over 70 all year: the same.
        {"over 70", "1953", "5", "10000", "386.75", 0, 0, 0, 0, 0, 386.75},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        person("ON", r.year, r.month);
        enter("T4", {{"box14", r.box26}, {"box26", r.box26}, {"box16", r.box16}});
        EXPECT_DOUBLE_EQ(s8("month"), r.months);
        EXPECT_DOUBLE_EQ(s8("line_B"), r.lineB);
        EXPECT_DOUBLE_EQ(s8("line_D"), r.lineD);
        EXPECT_DOUBLE_EQ(t1("line30800"), r.line30800);
        EXPECT_DOUBLE_EQ(t1("line22215"), r.line22215);
        EXPECT_DOUBLE_EQ(t1("line44800"), r.line44800);
    }
}

// Born May 1954: 5 months to the 70th birthday. The prorated maximum
// 68,500 x 5/12 = 28,541.67 and exemption 3,500 x 5/12 = 1,458.33 as the
// form prints them: line 7 is 28,541.67 - 1,458.33 = 27,083.34 (65,000 x
// 5/12 = 27,083.33 would be a cent short of line 5 minus line 6).
TEST_F(Contributions, ProratedLine7IsLine5LessLine6AsPrinted) {
    person("ON", "1954", "5");
    enter("T4", {{"box14", "40000"}, {"box26", "40000"}, {"box16", "1600"}});
    EXPECT_DOUBLE_EQ(s8("part3_line5"), 28541.67);
    EXPECT_DOUBLE_EQ(s8("part3_line6"), 1458.33);
    EXPECT_DOUBLE_EQ(s8("part3_line7"), 27083.34);
}

TEST_F(Contributions, DeathAndMissingBirthDateSetTheMonths) {
    // Died in June: six months, the maxima prorated to 6/12.
    person("ON", "1980");
    enter("ID", {{"deceased_year", "2024"}, {"deceased_month", "6"}, {"deceased_day", "15"}});
    EXPECT_DOUBLE_EQ(s8("month"), 6);
    EXPECT_DOUBLE_EQ(s8("line_C"), 34250);
    EXPECT_DOUBLE_EQ(s8("part3_line7_1"), 32500);
    // A return without a birth year is not taken for someone outside the
    // contributing ages: a full year, so deductions are not refunded.
    FormData* id = taxpayerAt(0)->form("ID")->copy(0);
    for (const char* f : {"deceased_year", "deceased_month", "deceased_day", "DOB_year", "DOB_month"})
        ASSERT_TRUE(enterIn(id, f, ""));
    enter("T4", {{"box14", "50000"}, {"box26", "50000"}, {"box16", "2766.75"}});
    EXPECT_DOUBLE_EQ(s8("month"), 12);
    EXPECT_DOUBLE_EQ(t1("line30800"), 2301.75);
    EXPECT_DOUBLE_EQ(t1("line44800"), 0);
}

// A death in the year of the 18th or 70th birthday: the months run from the
// month after the 18th birthday, or to the month of the 70th, and never past
// the month of death. 20,000 of earnings with 1,100 deducted.
TEST_F(Contributions, DeathInTheYearOfThe18thOr70thBirthday) {
    struct Row {
        const char *born, *bornMonth, *diedMonth;
        double months, line44800;
    };
    const Row rows[] = {
        // 18 in March, died in August: April to August, 5 months. The
        // exemption 1,458.33 leaves 18,541.67: 4.95% = 917.81 of base and 1%
        // = 185.42 of first additional are due, more than the 1,100 paid:
        // nothing comes back.
        {"2006", "3", "8", 5, 0},
        // Died in August before the 18th birthday in September: no month,
        // all of it comes back.
        {"2006", "9", "8", 0, 1100},
        // Died in March before the 70th birthday in August: 3 months. The
        // maxima 17,125 and 18,300, the exemption 875: 16,250 at 4.95% =
        // 804.38 and 1% = 162.50 are due, and 1,175 x 4% = 47 of second
        // additional. Of the 1,100 paid, 133.12 is too much, less the 47 of
        // second additional it pays: 86.12 comes back.
        {"1954", "8", "3", 3, 86.12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.born) + "/" + r.bornMonth + " died " + r.diedMonth);
        person("ON", r.born, r.bornMonth);
        enter("ID", {{"deceased_year", "2024"}, {"deceased_month", r.diedMonth}, {"deceased_day", "10"}});
        enter("T4", {{"box14", "20000"}, {"box26", "20000"}, {"box16", "1100"}});
        EXPECT_DOUBLE_EQ(s8("month"), r.months);
        EXPECT_NEAR(t1("line44800"), r.line44800, 0.005);
    }
}

TEST_F(Contributions, AnElectionToStopContributing) {
    // Born 1957, a CPP retirement pension all year. Election on CPT30 given
    // to the employer in June: six months of contributions. 73,200 x 6/12 =
    // 36,600; 68,500 x 6/12 = 34,250; 3,500 x 6/12 = 1,750; 65,000 x 6/12 =
    // 32,500.
    person("ON", "1957", "3");
    enter("T4A(P)", {{"box14", "12000"}, {"box20", "12000"}, {"box23", "12"}});
    enter("S8", {{"CPT30_year", "2024"}, {"CPT30_month", "6"}});
    // The employer kept deducting on 60,000 all year: (60,000 - 3,500) x
    // 5.95% = 3,361.75. Required: 36,600 - 34,250 = 2,350 x 4% = 94 of
    // second additional; min(34,250 - 1,750, 32,500) = 32,500: base
    // 1,608.75, first additional 325. Refund 3,361.75 - 1,933.75 - 94 = 1,334.
    enter("T4", {{"box14", "60000"}, {"box26", "60000"}, {"box16", "3361.75"}});
    EXPECT_DOUBLE_EQ(s8("month"), 6);
    EXPECT_DOUBLE_EQ(s8("line_B"), 36600);
    EXPECT_DOUBLE_EQ(t1("line44800"), 1334);
    EXPECT_DOUBLE_EQ(t1("line30800"), 1608.75);
    EXPECT_DOUBLE_EQ(t1("line22215"), 419);

    // Without employment income the election is made on Schedule 8 itself,
    // from July: half a year of self-employment earnings, 41,500 / 2 =
    // 20,750; (20,750 - 1,750) = 19,000 x 9.9% = 1,881 and x 2% = 380.
    enter("S8", {{"CPT30_year", ""}, {"CPT30_month", ""}, {"line50372", "7"}});
    enter("T4", {{"box14", ""}, {"box26", ""}, {"box16", ""}});
    put("T1", "line13500", "41500");
    EXPECT_DOUBLE_EQ(s8("month"), 6);
    EXPECT_DOUBLE_EQ(s8("part5_line1"), 20750);
    EXPECT_DOUBLE_EQ(t1("line42100"), 2261);
    EXPECT_DOUBLE_EQ(t1("line31000"), 940.5);
    EXPECT_DOUBLE_EQ(t1("line22200"), 1320.5);
}

// Born November 1954 (70 in November), a pension all year, self-employed
// with 50,000 and the election made on Schedule 8 from July: six months of
// contributions. 50,000 x 6/12 = 25,000; the exemption 3,500 x 6/12 =
// 1,750; (25,000 - 1,750) x 11.9% = 2,766.75.
TEST_F(Contributions, AnElectionInTheYearOfTheSeventiethBirthday) {
    person("ON", "1954", "11");
    enter("T4A(P)", {{"box14", "12000"}, {"box20", "12000"}, {"box23", "12"}});
    enter("S8", {{"line50372", "7"}});
    put("T1", "line13500", "50000");
    EXPECT_DOUBLE_EQ(s8("line_A"), 6);
    EXPECT_DOUBLE_EQ(s8("line_D"), 1750);
    EXPECT_DOUBLE_EQ(s8("part5_line1"), 25000);
    EXPECT_DOUBLE_EQ(t1("line42100"), 2766.75);
}

// Born August 1954 (70 in August): a revocation starts the months again,
// which run to the birthday. Revoked on Schedule 8 in March: March to
// August, 6 months, and the same 2,766.75 on 50,000 of business income.
// Revoked on CPT30 in March (from April): April to August, 5 months; on
// 24,000 of employment earnings (24,000 - 1,458.33) x 5.95% = 1,341.23 is
// due, as deducted: nothing comes back.
TEST_F(Contributions, ARevocationInTheYearOfTheSeventiethBirthday) {
    person("ON", "1954", "8");
    enter("S8", {{"line50374", "3"}});
    put("T1", "line13500", "50000");
    EXPECT_DOUBLE_EQ(s8("line_A"), 6);
    EXPECT_DOUBLE_EQ(t1("line42100"), 2766.75);
    enter("S8", {{"line50374", ""}, {"CPT30_revoke_year", "2024"}, {"CPT30_revoke_month", "3"}});
    put("T1", "line13500", "");
    enter("T4", {{"box14", "24000"}, {"box26", "24000"}, {"box16", "1341.23"}});
    EXPECT_DOUBLE_EQ(s8("line_A"), 5);
    EXPECT_NEAR(t1("line44800"), 0, 0.005);
}

// ---------------------------------------------------------------- self-employment

TEST_F(Contributions, SelfEmploymentOnItsOwnAndWithEmployment) {
    person("AB", "1984");
    struct Row {
        const char *what, *business, *box26, *box16;
        double line42100, line31000, line22200, line30800, line22215, line44800;
    };
    const Row rows[] = {
        // (40,000 - 3,500) = 36,500: 9.9% = 3,613.50 and 2% = 730; half the
        // base, 1,806.75, is a credit; 1,806.75 + 730 = 2,536.75 deducted.
        {"business income of 40,000", "40000", "", "", 4343.5, 1806.75, 2536.75, 0, 0, 0},
        // 65,000: 6,435 + 1,300, and 4,700 x 8% = 376: 8,111; half the base
        // 3,217.50; 3,217.50 + 1,300 + 376 = 4,893.50.
        {"business income of 80,000", "80000", "", "", 8111, 3217.5, 4893.5, 0, 0, 0},
        {"a business loss", "-5000", "", "", 0, 0, 0, 0, 0, 0},
        // Employment 30,000 with 1,576.75 deducted covers 26,500 of the
        // 65,000 (base 1,311.75, first additional 265). Self-employment:
        // min(40,000, 38,500) = 38,500: 3,811.50 + 770; the 70,000 of
        // pensionable earnings pass 68,500 by 1,500, all of it
        // self-employment: 1,500 x 8% = 120. Payable 4,701.50; half
        // the base 1,905.75; 1,905.75 + 770 + 120 = 2,795.75.
        {"employment and business income", "40000", "30000", "1576.75", 4701.5, 1905.75, 2795.75, 1311.75, 265, 0},
        // The employer deducted 2,000, 423.25 too much: twice that less on
        // line 42100 (4,701.50 - 846.50 = 3,855), nothing refunded. Of the
        // 423.25, 352.12 (x 0.831933) comes off half the base and 71.13 off
        // half the first additional: 385 + (1,905.75 - 352.12) + (385 -
        // 71.13) + 60 + 60 = 2,372.50.
        {"employment over-deducted", "40000", "30000", "2000", 3855, 1905.75, 2372.5, 1311.75, 265, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        put("T1", "line13500", r.business);
        enter("T4", {{"box14", r.box26}, {"box26", r.box26}, {"box16", r.box16}});
        EXPECT_DOUBLE_EQ(t1("line42100"), r.line42100);
        EXPECT_DOUBLE_EQ(t1("line31000"), r.line31000);
        EXPECT_DOUBLE_EQ(t1("line22200"), r.line22200);
        EXPECT_DOUBLE_EQ(t1("line30800"), r.line30800);
        EXPECT_DOUBLE_EQ(t1("line22215"), r.line22215);
        EXPECT_DOUBLE_EQ(t1("line44800"), r.line44800);
    }
}

// Two employers: together they deducted 29.75 too much base and first
// additional (72,500 of earnings, 65,000 contributory: 3,867.50 due, 3,897.25
// deducted) and no second additional on the 4,000 past 68,500 (160 due). The
// 29.75 meets part of that shortfall; as second additional contributions it
// covers 29.75 / 4% = 743.75 of earnings. Business income of 5,000 then
// fills the rest of the 4,700 between the maxima: 4,700 - 743.75 = 3,956.25
// at 8% = 316.50 payable, all of it deducted on line 22200.
TEST_F(Contributions, AnExcessOfBaseContributionsMeetsASecondAdditionalShortfall) {
    person("AB", "1970");
    enter("T4", {{"box14", "68500"}, {"box26", "68500"}, {"box16", "3867.50"}});
    enter("T4", {{"box14", "4000"}, {"box26", "4000"}, {"box16", "29.75"}}, 1);
    put("T1", "line13500", "5000");
    EXPECT_DOUBLE_EQ(s8("part5_line20"), 743.75);
    EXPECT_DOUBLE_EQ(t1("line42100"), 316.5);
    EXPECT_DOUBLE_EQ(t1("line22200"), 316.5);
    EXPECT_DOUBLE_EQ(t1("line44800"), 0);
}

TEST_F(Contributions, ElectedEmploymentEarningsOnCpt20) {
    person("NS", "1984");
    // 20,000 with (20,000 - 3,500) x 5.95% = 981.75 deducted covers 16,500;
    // with 15,000 of other employment income, 35,000 - 3,500 - 16,500 =
    // 15,000 may still be elected.
    enter("T4", {{"box14", "20000"}, {"box26", "20000"}, {"box16", "981.75"}});
    enter("CPT20", {{"other_employment_income1", "15000"}});
    EXPECT_DOUBLE_EQ(cpt20("line8"), 16500);
    EXPECT_DOUBLE_EQ(cpt20("line14"), 15000);
    // Elected in full: 15,000 x 9.9% = 1,485 and x 2% = 300 payable.
    enter("CPT20", {{"line15", "15000"}});
    EXPECT_DOUBLE_EQ(s8("line50373"), 15000);
    EXPECT_DOUBLE_EQ(t1("line42100"), 1785);
    EXPECT_DOUBLE_EQ(t1("line31000"), 742.5);
    EXPECT_DOUBLE_EQ(t1("line22200"), 1042.5);
    // The QPP earnings elected on Schedule 8 can't pass CPT20 line 14.
    FormData* s8copy = slip("S8");
    EXPECT_FALSE(enterIn(s8copy, "wc445_line3", "15000.01"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 3 can't be greater than line 14 of form CPT20.");
    EXPECT_TRUE(enterIn(s8copy, "wc445_line3", "15000"));
    EXPECT_EQ(copyOf("CPT20")->printNum(), 0);

    // A second employer who deducted nothing on 10,000: asked for, line 16
    // is 30,000 - 3,500 - 16,500 = 10,000 of earnings without contributions.
    enter("CPT20", {{"line15", ""}, {"other_employment_income1", ""}, {"claim16", "X"}});
    EXPECT_DOUBLE_EQ(cpt20("line16"), 0);   // one slip: nothing to work out
    enter("T4", {{"box14", "10000"}, {"box26", "10000"}}, 1);
    EXPECT_DOUBLE_EQ(cpt20("line16"), 10000);
    EXPECT_DOUBLE_EQ(s8("line50399"), 10000);
}

TEST_F(Contributions, APensionStartedInTheYearSettlesWithCpt20Line16) {
    // A CPP pension for the last 6 months: contributions for the first 6,
    // rate 0.5 while the slips' 25,000 of earnings stay below 68,500 x 0.5 =
    // 34,250. Line 16 takes that rate: min(25,000, 73,200) - 3,500 x 0.5 -
    // 684.25 / 5.95% = 25,000 - 1,750 - 11,500 = 11,750. The two settle.
    person("ON", "1960");
    const long deep = engineFaults().depthExceeded;
    enter("T4A(P)", {{"box14", "5000"}, {"box20", "5000"}, {"box23", "6"}});
    enter("T4", {{"box14", "15000"}, {"box26", "15000"}, {"box16", "684.25"}});
    enter("T4", {{"box14", "10000"}, {"box26", "10000"}}, 1);
    enter("CPT20", {{"claim16", "X"}});
    EXPECT_DOUBLE_EQ(s8("CPPStartRate"), 0.5);
    EXPECT_DOUBLE_EQ(cpt20("line16"), 11750);
    EXPECT_EQ(engineFaults().depthExceeded, deep);
}

// ---------------------------------------------------------------- Quebec

TEST_F(Contributions, QuebecResidentContributesToTheQpp) {
    person("QC", "1984");
    // (50,000 - 3,500) = 46,500: base 5.4% = 2,511, first additional 465;
    // 2,976 deducted is what was required.
    enter("T4", {{"province", "QC"}, {"box14", "50000"}, {"box26", "50000"}, {"box17", "2976"}});
    EXPECT_DOUBLE_EQ(s8("RC381"), 0);
    EXPECT_DOUBLE_EQ(t1("line30800"), 2511);
    EXPECT_DOUBLE_EQ(t1("line22215"), 465);
    // Self-employment of 80,000 besides: QPP at 10.8% on 65,000 less what
    // employment covered (2,976 / 6.4% = 46,500): 18,500 x 10.8% = 1,998
    // and x 2% = 370; the 130,000 in all passes 68,500: the band of 4,700
    // less nothing covered, 4,700 x 8% = 376. Half the base 999;
    // 999 + 370 + 376 = 1,745.
    put("T1", "line13500", "80000");
    EXPECT_DOUBLE_EQ(t1("line31000"), 999);
    EXPECT_DOUBLE_EQ(t1("line22200"), 1745);
    EXPECT_DOUBLE_EQ(t1("line30800"), 2511);
    EXPECT_DOUBLE_EQ(t1("line42100"), 0);   // paid with the Quebec return
}

TEST_F(Contributions, QuebecSelfEmploymentOnly) {
    person("QC", "1984");
    // 80,000 counts up to 73,200: 65,000 x 10.8% = 7,020 and x 2% = 1,300;
    // 4,700 x 8% = 376. Half the base 3,510; 3,510 + 1,300 + 376 = 5,186.
    put("T1", "line13500", "80000");
    EXPECT_DOUBLE_EQ(s8("line50371_QC"), 80000);
    EXPECT_DOUBLE_EQ(t1("line31000"), 3510);
    EXPECT_DOUBLE_EQ(t1("line22200"), 5186);
    EXPECT_DOUBLE_EQ(t1("line42100"), 0);
}

// The same in Quebec: 73,000 from two employers, 4,224 of QPP deducted
// against 65,000 x 6.4% = 4,160 (64 too much) and no second additional on
// the 4,500 past 68,500 (180 due). The 64 covers 64 / 4% = 1,600 of
// earnings; 10,000 of business income fills the rest of the band, 3,100 at
// 8% = 248, all of it deducted.
TEST_F(Contributions, QuebecExcessOfBaseContributionsMeetsASecondAdditionalShortfall) {
    person("QC", "1984");
    enter("T4", {{"province", "QC"}, {"box14", "40000"}, {"box26", "40000"}, {"box17", "2336"}});
    enter("T4", {{"province", "QC"}, {"box14", "33000"}, {"box26", "33000"}, {"box17", "1888"}}, 1);
    put("T1", "line13500", "10000");
    EXPECT_DOUBLE_EQ(s8("QCpart4_line19"), 1600);
    EXPECT_DOUBLE_EQ(t1("line22200"), 248);
    EXPECT_DOUBLE_EQ(t1("line31000"), 0);
}

// QPP contributions go on to the year of the 73rd birthday, past the CPP's
// 70: born in 1952, 30,000 of business income gives 26,500 x 10.8% =
// 2,862 of base (half of it, 1,431, a credit) and 26,500 x 2% = 530.
TEST_F(Contributions, QuebecSelfEmploymentPastSeventy) {
    person("QC", "1952", "6");
    put("T1", "line13500", "30000");
    EXPECT_DOUBLE_EQ(t1("line31000"), 1431);
    EXPECT_DOUBLE_EQ(t1("line22200"), 1961);
}

TEST_F(Contributions, QuebecResidentWithCppEmploymentGoesToRc381) {
    person("QC", "1984");
    // A Quebec employer (QPP) and an Ontario one (CPP), 31,750 each; each
    // took the whole exemption: (31,750 - 3,500) x 6.4% = 1,808 and about
    // x 5.95% = 1,680.88.
    enter("T4", {{"province", "QC"}, {"box14", "31750"}, {"box26", "31750"}, {"box17", "1808"}});
    enter("T4", {{"province", "ON"}, {"box14", "31750"}, {"box26", "31750"}, {"box16", "1680.88"}}, 1);
    EXPECT_DOUBLE_EQ(s8("RC381"), 1);
    EXPECT_DOUBLE_EQ(s8("line50329"), 0);
    // Half the earnings are under the CPP: half the maxima and exemption
    // each. CPP: 31,750 - 1,750 = 30,000: base 1,485, first additional 300.
    // QPP: 30,000 x 5.4% = 1,620 and 300. Deducted base: 1,680.88 x
    // 0.831933 = 1,398.38 and 1,808 x 0.84375 = 1,525.50, 2,923.88 in all,
    // short of 3,105: the credit is what was deducted. First additional:
    // 282.50 + 282.50 = 565 of the 600 required.
    EXPECT_DOUBLE_EQ(rc381("part3_line6"), 0.5);
    EXPECT_DOUBLE_EQ(rc381("part3_line69"), -216.12);
    EXPECT_DOUBLE_EQ(t1("line30800"), 2923.88);
    EXPECT_DOUBLE_EQ(t1("line22215"), 565);
    EXPECT_DOUBLE_EQ(t1("line44800"), 0);
    EXPECT_DOUBLE_EQ(cpt20("line5"), 3500);   // RC381's exemption for the CPP months
    // RC381 prints in place of Schedule 8.
    EXPECT_EQ(copyOf("S8")->printNum(), -1);
    EXPECT_EQ(copyOf("RC381")->printNum(), 0);
    // The Ontario employer deducted too much: the form works out the
    // overpayment, which a resident of Quebec claims on the Quebec return,
    // not on line 44800.
    enter("T4", {{"box16", "3000"}}, 1);
    EXPECT_GT(rc381("part3_line74"), 0);
    EXPECT_DOUBLE_EQ(t1("line44800"), 0);
}

TEST_F(Contributions, OntarioResidentWithQppEmploymentAndABusinessOnRc381) {
    person("ON", "1984");
    // A Quebec employer: (30,000 - 3,500) x 6.4% = 1,696 of QPP, as required
    // (base 26,500 x 5.4% = 1,431, first additional 265). Business income
    // 40,000: the 1,696 covers 1,696 / 6.4% = 26,500 of the 65,000, so
    // 38,500 at 9.9% = 3,811.50 and 2% = 770; the 70,000 of pensionable
    // earnings pass 68,500 by 1,500 x 8% = 120. Payable 4,701.50; half the
    // base 1,905.75; 1,905.75 + 770 + 120 = 2,795.75 deducted.
    enter("T4", {{"province", "QC"}, {"box14", "30000"}, {"box26", "30000"}, {"box17", "1696"}});
    put("T1", "line13500", "40000");
    EXPECT_DOUBLE_EQ(s8("RC381"), 1);
    EXPECT_DOUBLE_EQ(t1("line42100"), 4701.5);
    EXPECT_DOUBLE_EQ(t1("line31000"), 1905.75);
    EXPECT_DOUBLE_EQ(t1("line22200"), 2795.75);
    EXPECT_DOUBLE_EQ(t1("line30800"), 1431);
    EXPECT_DOUBLE_EQ(t1("line22215"), 265);
    EXPECT_DOUBLE_EQ(t1("line44800"), 0);
}

// A Quebec employer took the most of both: (68,500 - 3,500) x 6.4% = 4,160
// of QPP and (73,200 - 68,500) x 4% = 188 of second additional QPP. The 188
// covers 188 / 4% = 4,700 of earnings, the whole band between the ceilings,
// so 10,000 of business income owes nothing more, first or second, and
// nothing comes back.
TEST_F(Contributions, OntarioResidentWhoseQppEmploymentFilledBothCeilings) {
    person("ON", "1984");
    enter("T4", {{"province", "QC"}, {"box14", "80000"}, {"box26", "80000"}, {"box17", "4160"}, {"box17A", "188"}});
    put("T1", "line13500", "10000");
    EXPECT_DOUBLE_EQ(s8("RC381"), 1);
    EXPECT_DOUBLE_EQ(rc381("part4_line31"), 4700);
    EXPECT_DOUBLE_EQ(t1("line42100"), 0);
    EXPECT_DOUBLE_EQ(t1("line31000"), 0);
    EXPECT_DOUBLE_EQ(t1("line22200"), 0);
    EXPECT_DOUBLE_EQ(t1("line30800"), 3510);   // 65,000 x 5.4%
    EXPECT_DOUBLE_EQ(t1("line22215"), 838);    // 650 + 188
    EXPECT_DOUBLE_EQ(t1("line44800"), 0);
}

TEST_F(Contributions, TheMaximaFollowThePlanOfTheProvince) {
    // Born 1953: past 70, no CPP months, but 12 QPP months (to 72). The
    // maxima, the exemption and the caps each have one writer and follow a
    // move in either direction.
    person("QC", "1953");
    struct Step {
        const char* province;
        double lineB, lineC, lineD, lineE, cap;
    };
    const Step steps[] = {{"QC", 73200, 68500, 3500, 4700, 65000}, {"ON", 0, 0, 0, 0, 0}, {"QC", 73200, 68500, 3500, 4700, 65000}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.province);
        person(s.province, "1953");
        EXPECT_DOUBLE_EQ(s8("line_B"), s.lineB);
        EXPECT_DOUBLE_EQ(s8("line_C"), s.lineC);
        EXPECT_DOUBLE_EQ(s8("line_D"), s.lineD);
        EXPECT_DOUBLE_EQ(s8("line_E"), s.lineE);
        EXPECT_DOUBLE_EQ(s8("part3_line7_1"), s.cap);
        EXPECT_DOUBLE_EQ(s8("QCpart2_line7_1"), s.cap);
    }
}

} // namespace
} // namespace t1::test
