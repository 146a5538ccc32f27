// Whole returns worked by hand from the CRA's 2024 rules: every expected
// figure is derived in the comments beside it.
//
// 2024 federal figures used: brackets 15% to 55,867, 20.5% to 111,733, 26%
// to 173,205, 29% to 246,752, 33% above; basic personal amount 15,705,
// falling by 1,549 to 14,156 between net incomes of 173,205 and 246,752;
// age amount 8,790 less 15% of net income above 44,325; pension income
// amount up to 2,000; Canada employment amount up to 1,433; OAS recovery of
// 15% of net income above 90,997; credit rate 15%.
//
// The slips and the worksheet are set through the fields the T1 reads. When
// the worksheet T1WS or a slip still holds only those fields (its own
// calculations not built), the test puts the worksheet's results in by hand,
// worked out the same way, so the T1's own lines are checked either way.
#include "tests/support/ModelFixture.h"

#include "forms/FormsState.h"
#include "forms/stubs/StubForms.h"

#include <string>

namespace t1::test {
namespace {

class T1Return : public AppModel {
protected:
    bool isStub(const char* form) { return dynamic_cast<FormStubs*>(session().taxpayers[0]->form(form)) != nullptr; }
    bool worksheetBuilt() { return !isStub("T1WS"); }

    void put(const std::string& form, const std::string& name, double v, int ret = 0) {
        put(form, name, fmtNumber(v), ret);
    }
    void put(const std::string& form, const std::string& name, const std::string& v, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        f->setFieldValue(v);
    }
    static std::string fmtNumber(double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }
    double line(const std::string& name, int ret = 0) {
        FieldData* f = field("T1", name, 0, ret);
        EXPECT_NE(f, nullptr) << name;
        return f ? f->numValue : -999999;
    }

    // A full-year resident of the province, born in the year given.
    void person(int ret, const char* province, int born) {
        put("ID", "dec31_province", province, ret);
        currProvince = province;
        put("ID", "dec31_province_internal", province, ret);
        put("ID", "DOB_year", std::to_string(born), ret);
        put("ID", "rate", "1", ret);
    }
    // The worksheet's results, worked by hand, while it has no calculations.
    void worksheet(int ret, std::initializer_list<std::pair<const char*, double>> results) {
        if (worksheetBuilt()) return;
        for (const auto& [name, v] : results) put("T1WS", name, v, ret);
    }
    // Slip amounts: the box the user enters, or the line the T1 reads from
    // a slip that has no calculations yet.
    void slip(const char* form, const char* box, const char* t1Reads, double v, int ret = 0) {
        put(form, isStub(form) ? t1Reads : box, v, ret);
    }
    void employment(double v, int ret = 0) { slip("T4", "box14", "box14_1", v, ret); }
    void cppBenefits(double v, int ret = 0) { slip("T4A(P)", "box20", "line11400", v, ret); }
    void interest(double v, int ret = 0) {
        if (worksheetBuilt()) put("T5", "box13", v, ret);
        else put("T1WS", "line12100", v, ret);
    }
};

TEST_F(T1Return, SinglePensionerWithInterest) {
    // Ontario, born 1954 (70 at the end of 2024): CPP 12,000, a private
    // pension 20,000 (T4A box 16) and bank interest 1,500.
    person(0, "ON", 1954);
    worksheet(0, {{"line30100_line1", 8790}});   // 65 or over: the age amount base
    cppBenefits(12000);
    put("T4A", "box016", 20000);
    interest(1500);
    // Net income 33,500: full basic amount, and below 44,325 the full age
    // amount; the private pension qualifies for the pension amount.
    worksheet(0, {{"line30000_line9", 15705}, {"line30100_line6", 8790}, {"line31400_lineA", 20000}});

    EXPECT_DOUBLE_EQ(line("line11400"), 12000);
    EXPECT_DOUBLE_EQ(line("line11500"), 20000);
    EXPECT_DOUBLE_EQ(line("line12100"), 1500);
    EXPECT_DOUBLE_EQ(line("line15000"), 33500);   // 12,000 + 20,000 + 1,500
    EXPECT_DOUBLE_EQ(line("line23600"), 33500);   // no deductions, no OAS to repay
    EXPECT_DOUBLE_EQ(line("line26000"), 33500);
    EXPECT_DOUBLE_EQ(line("line30000"), 15705);
    EXPECT_DOUBLE_EQ(line("line30100"), 8790);    // 8,790 − 15% × max(0, 33,500 − 44,325)
    EXPECT_DOUBLE_EQ(line("line31400"), 2000);    // min(20,000, 2,000); CPP does not qualify
    EXPECT_DOUBLE_EQ(line("line31260"), 0);       // no employment income
    EXPECT_DOUBLE_EQ(line("line33500"), 26495);   // 15,705 + 8,790 + 2,000
    EXPECT_DOUBLE_EQ(line("line35000"), 3974.25); // 26,495 × 15%
    EXPECT_DOUBLE_EQ(line("line40400"), 5025);    // 33,500 × 15%, first bracket
    EXPECT_DOUBLE_EQ(line("line42900"), 1050.75); // 5,025 − 3,974.25
    EXPECT_DOUBLE_EQ(line("line42000"), 1050.75);
}

TEST_F(T1Return, HighIncomeBasicPersonalAmountFalls) {
    // Ontario, born 1979, employment income 200,000 and nothing else.
    person(0, "ON", 1979);
    employment(200000);
    // Net income 200,000 is 26,795 above 173,205: the basic amount loses
    // 1,549 × 26,795 / 73,547 (the width of the fourth bracket)
    // = 1,549 × 0.3643249 = 564.34, so it is 15,705 − 564.34 = 15,140.66.
    worksheet(0, {{"line30000_line9", 15140.66}});

    EXPECT_DOUBLE_EQ(line("line15000"), 200000);
    EXPECT_DOUBLE_EQ(line("line26000"), 200000);
    EXPECT_DOUBLE_EQ(line("line30000"), 15140.66);
    EXPECT_DOUBLE_EQ(line("line31260"), 1433);       // Canada employment amount, capped
    EXPECT_DOUBLE_EQ(line("line33500"), 16573.66);   // 15,140.66 + 1,433
    EXPECT_DOUBLE_EQ(line("line35000"), 2486.05);    // 16,573.66 × 15% = 2,486.049
    // Fourth bracket: 35,815.30 on the first 173,205, then 29% of 26,795
    // = 7,770.55.
    EXPECT_DOUBLE_EQ(line("col4_line1"), 200000);
    EXPECT_DOUBLE_EQ(line("col4_line3"), 26795);
    EXPECT_DOUBLE_EQ(line("col4_line5"), 7770.55);
    EXPECT_DOUBLE_EQ(line("line40400"), 43585.85);
    EXPECT_DOUBLE_EQ(line("line42900"), 41099.80);   // 43,585.85 − 2,486.05
}

TEST_F(T1Return, BracketChartPicksOneColumn) {
    // Tax on taxable income, worked bracket by bracket; an amount equal to a
    // limit stays in the lower bracket.
    struct Case {
        double income;
        int column;
        double tax;
    };
    const Case cases[] = {
        {0, 1, 0},
        {50000, 1, 7500},            // 50,000 × 15%
        {55867, 1, 8380.05},         // 55,867 × 15%
        {55869, 2, 8380.46},         // 8,380.05 + 2 × 20.5% (0.41)
        {60001, 2, 9227.52},         // 8,380.05 + 4,134 × 20.5% (847.47)
        {111733, 2, 19832.58},       // 8,380.05 + 55,866 × 20.5% (11,452.53)
        {173205, 3, 35815.30},       // 19,832.58 + 61,472 × 26% (15,982.72)
        {246752, 4, 57143.93},       // 35,815.30 + 73,547 × 29% (21,328.63)
        {246753, 5, 57144.26},       // 57,143.93 + 1 × 33%
        {300000, 5, 74715.77},       // 57,143.93 + 53,248 × 33% (17,571.84)
    };
    person(0, "ON", 1980);
    for (const Case& c : cases) {
        employment(c.income);
        ASSERT_DOUBLE_EQ(line("line26000"), c.income);
        for (int k = 1; k <= 5; ++k) {
            const std::string col = "col" + std::to_string(k) + "_line";
            EXPECT_DOUBLE_EQ(line(col + "1"), k == c.column ? c.income : 0) << c.income << " column " << k;
            if (k != c.column) { EXPECT_DOUBLE_EQ(line(col + "7"), 0) << c.income << " column " << k; }
        }
        EXPECT_DOUBLE_EQ(line("line44"), c.tax) << c.income;
        EXPECT_DOUBLE_EQ(line("line40400"), c.tax) << c.income;
    }
}

TEST_F(T1Return, OldAgeSecurityRecoveredAboveTheThreshold) {
    if (!worksheetBuilt()) GTEST_SKIP() << "the social benefits repayment of line 23500 is worked on T1WS";
    // Ontario, born 1950: OAS 8,500, CPP 15,000, private pension 80,000.
    person(0, "ON", 1950);
    put("T4A(OAS)", "box18", 8500);
    cppBenefits(15000);
    put("T4A", "box016", 80000);

    EXPECT_DOUBLE_EQ(line("line11300"), 8500);
    EXPECT_DOUBLE_EQ(line("line15000"), 103500);   // 8,500 + 15,000 + 80,000
    // Recovery: 15% × (103,500 − 90,997) = 15% × 12,503 = 1,875.45, less
    // than the 8,500 of OAS, so all of it.
    EXPECT_DOUBLE_EQ(line("line23500"), 1875.45);
    EXPECT_DOUBLE_EQ(line("line23600"), 101624.55);
    EXPECT_DOUBLE_EQ(line("line42200"), 1875.45);
    // Age amount: 8,790 − 15% × (101,624.55 − 44,325) = 8,790 − 8,594.93
    // = 195.07.
    EXPECT_DOUBLE_EQ(line("line30100"), 195.07);
    EXPECT_DOUBLE_EQ(line("line30000"), 15705);
    EXPECT_DOUBLE_EQ(line("line31400"), 2000);
    EXPECT_DOUBLE_EQ(line("line33500"), 17900.07);   // 15,705 + 195.07 + 2,000
    EXPECT_DOUBLE_EQ(line("line35000"), 2685.01);    // × 15% = 2,685.0105
    // Second bracket: 8,380.05 + 20.5% × (101,624.55 − 55,867) = 8,380.05
    // + 9,380.30 = 17,760.35.
    EXPECT_DOUBLE_EQ(line("line40400"), 17760.35);
    EXPECT_DOUBLE_EQ(line("line42900"), 15075.34);   // 17,760.35 − 2,685.01

    // At exactly the threshold nothing is recovered: lower the pension by
    // the 12,503 above it.
    put("T4A", "box016", 67497);
    EXPECT_DOUBLE_EQ(line("line15000"), 90997);
    EXPECT_DOUBLE_EQ(line("line23500"), 0);
}

TEST_F(T1Return, CoupleWithSpouseAmount) {
    // Ontario couple, both born 1970. The taxpayer earns 60,001; the spouse
    // earns 5,000, so the spouse amount is 15,705 − 5,000 = 10,705
    // (Schedule 5).
    session().taxpayerNumber = 2;
    for (int ret = 0; ret < 2; ++ret) {
        person(ret, "ON", 1970);
        put("ID", "married", "X", ret);
        worksheet(ret, {{"line30000_line9", 15705}});
    }
    employment(60001, 0);
    employment(5000, 1);
    put("S5", "line30300_line5", 10705, 0);

    // Taxpayer: 15,705 + 10,705 + 1,433 = 27,843; × 15% = 4,176.45.
    EXPECT_DOUBLE_EQ(line("line30300", 0), 10705);
    EXPECT_DOUBLE_EQ(line("line33500", 0), 27843);
    EXPECT_DOUBLE_EQ(line("line35000", 0), 4176.45);
    // 8,380.05 + 20.5% × 4,134 = 9,227.52; less the credits 5,051.07.
    EXPECT_DOUBLE_EQ(line("line40400", 0), 9227.52);
    EXPECT_DOUBLE_EQ(line("line42900", 0), 5051.07);
    // Spouse: 5,000 × 15% = 750 of tax against (15,705 + 1,433) × 15%
    // = 2,570.70 of credits: no tax.
    EXPECT_DOUBLE_EQ(line("line33500", 1), 17138);
    EXPECT_DOUBLE_EQ(line("line40400", 1), 750);
    EXPECT_DOUBLE_EQ(line("line42900", 1), 0);
}

TEST_F(T1Return, EachReturnReadsItsOwnAgeAndItsSpousesElection) {
    // The spouse (second return) is 74 and receives OAS of 7,000 while the
    // taxpayer's return (50) is the one shown; the spouse elects to split
    // 6,000 of pension income to the taxpayer.
    session().taxpayerNumber = 2;
    person(0, "ON", 1974);
    person(1, "ON", 1950);
    worksheet(0, {{"line30100_line1", 0}});
    worksheet(1, {{"line30100_line1", 8790}});
    session().currTaxpayer = 0;
    put("T4A(OAS)", "box18", 7000, 1);
    put("T4A(OAS)", "box18", 7000, 0);
    // Each return reports its own OAS, whatever the age.
    EXPECT_DOUBLE_EQ(line("line11300", 1), 7000);
    EXPECT_DOUBLE_EQ(line("line11300", 0), 7000);

    put("T1032", "line22", 6000, 1);
    put("T1032", "line34", 1500, 1);
    put("T1032", "line68050", 900, 1);
    EXPECT_DOUBLE_EQ(line("line21000", 1), 6000);   // the spouse deducts it
    EXPECT_DOUBLE_EQ(line("line11600", 0), 6000);   // the taxpayer reports it
    EXPECT_DOUBLE_EQ(line("line11600", 1), 0);
    // The pension amount follows the transferee's figure from T1032.
    EXPECT_DOUBLE_EQ(line("line31400", 0), 1500);
    // Tax deducted on the split pension moves with it.
    EXPECT_DOUBLE_EQ(line("line43700", 0), 900);
    EXPECT_DOUBLE_EQ(line("line43700", 1), -900);
}

TEST_F(T1Return, SocialAssistanceGoesToTheHigherIncome) {
    if (isStub("ID")) GTEST_SKIP() << "the spouse's net income reaches the ID through its own calculations";
    session().taxpayerNumber = 2;
    person(0, "ON", 1980);
    person(1, "ON", 1980);
    put("T5007", "box11", 3000, 0);
    put("T5007", "box11", 2000, 1);
    struct Case {
        double own, spouse, line14500Own, line14500Spouse;
    };
    const Case cases[] = {
        {10000, 10000, 3000, 2000},   // equal: each their own
        {20000, 10000, 5000, 0},      // the taxpayer's is higher: both amounts
        {10000, 20000, 0, 5000},
    };
    for (const Case& c : cases) {
        employment(c.own, 0);
        employment(c.spouse, 1);
        EXPECT_DOUBLE_EQ(line("line14500", 0), c.line14500Own) << c.own << " " << c.spouse;
        EXPECT_DOUBLE_EQ(line("line14500", 1), c.line14500Spouse) << c.own << " " << c.spouse;
    }
}

} // namespace
} // namespace t1::test
