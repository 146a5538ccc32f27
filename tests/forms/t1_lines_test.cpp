// T1 lines whose rules choose between several sources: the eligible
// dependant amount, the provincial refundable credits, the capital gains
// deduction and the refundable medical expense supplement.
#include "forms/FormsState.h"
#include "model/Session.h"
#include "tests/support/ModelFixture.h"

#include <string>
#include <vector>

namespace t1::test {
namespace {

class T1Lines : public AppModel {
protected:
    void put(const std::string& form, const std::string& name, const std::string& v, int ret = 0, int copy = 0) {
        FieldData* f = field(form, name, copy, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        f->setFieldValue(v);
    }
    double line(const std::string& name, int ret = 0) { return field("T1", name, 0, ret)->numValue; }
    void province(const char* code, int ret = 0) {
        put("ID", "dec31_province", code, ret);
        currProvince = code;
        put("ID", "dec31_province_internal", code, ret);
    }
};

TEST_F(T1Lines, EligibleDependantFollowsTheMaritalAnswersOfItsOwnReturn) {
    // Worked on the spouse's return while the taxpayer's is shown: the
    // marital answers and the dependants' copies are the spouse's.
    session().taxpayerNumber = 2;
    session().currTaxpayer = 0;
    const int ret = 1;
    taxpayerAt(ret)->addForm("S5A");
    taxpayerAt(ret)->addForm("S5A");
    put("S5A", "chart2_amount30400", "15705", ret, 0);
    put("S5A", "chart2_amount30400", "9000", ret, 1);
    // The taxpayer's own answers would give the amount in every case.
    put("APPENDIX", "currYearSeparation", "X", 0);
    put("APPENDIX", "separatedThisYear", "X", 0);
    put("S5A", "line55290", "X", 0);

    struct Case {
        const char* what;
        const char *spouseAmount, *married, *change, *marriedLast, *commonLawLast, *separatedThisYear,
            *separation, *line55290;
        double expected;
    };
    const Case cases[] = {
        {"spouse amount claimed", "500", "", "", "", "", "", "", "", 0},
        {"no spouse: the largest claim", "", "", "", "", "", "", "", "", 15705},
        {"married, nothing else", "", "X", "", "", "", "", "", "", 0},
        {"married, a dependant living apart", "", "X", "", "", "", "", "", "X", 15705},
        {"married this year", "", "X", "X", "", "", "", "", "", 15705},
        {"change, both last-year answers, nothing this year", "", "X", "X", "X", "X", "", "", "", 0},
        {"change, then separated this year", "", "X", "X", "X", "X", "X", "", "", 15705},
        {"no change, separated in the year", "", "X", "", "", "", "", "X", "", 15705},
        {"no change, married last year, separated", "", "X", "", "X", "", "X", "", "", 15705},
    };
    for (const Case& c : cases) {
        put("S5", "line30300_line5", c.spouseAmount, ret);
        put("ID", "married", c.married, ret);
        put("APPENDIX", "marriageChange", c.change, ret);
        put("APPENDIX", "marriedLastYear", c.marriedLast, ret);
        put("APPENDIX", "commonLawLastYear", c.commonLawLast, ret);
        put("APPENDIX", "separatedThisYear", c.separatedThisYear, ret);
        put("APPENDIX", "currYearSeparation", c.separation, ret);
        put("S5A", "line55290", c.line55290, ret, 1);
        EXPECT_DOUBLE_EQ(line("line30400", ret), c.expected) << c.what;
    }
}

TEST_F(T1Lines, OldAgeSecurityIsIncomeWhateverTheBirthDate) {
    // OAS 7,000 and net federal supplements 3,000 are reported whether the
    // birth year is missing, under 60 or 65 and over.
    put("T4A(OAS)", "box18", "7000");
    put("T4A(OAS)", "box21", "3000");
    for (const char* year : {"", "1990", "1950"}) {
        SCOPED_TRACE(year);
        put("ID", "DOB_year", year);
        put("T1WS", "line30100_line1", std::string(year) == "1950" ? "8790" : "0");
        EXPECT_DOUBLE_EQ(line("line11300"), 7000);
        EXPECT_DOUBLE_EQ(line("line14600"), 3000);
    }
}

// Net income (line 23400) is line 15000 less line 23300, never below 0: a
// business loss of 5,000 against 1,000 of interest leaves 0, not -4,000.
// The loss stays in the negative net income the provincial credits read.
TEST_F(T1Lines, NetIncomeIsNeverNegative) {
    put("T5", "box13", "1000");
    put("T1", "line13500", "-5000");
    EXPECT_DOUBLE_EQ(line("line15000"), -4000);
    EXPECT_DOUBLE_EQ(line("line23400"), 0);
    EXPECT_DOUBLE_EQ(line("line23600"), 0);
    EXPECT_DOUBLE_EQ(line("line23600_negative"), -4000);
    put("T1", "line13500", "2000");
    EXPECT_DOUBLE_EQ(line("line23400"), 3000);
}

// Line 25000 deducts the net federal supplements, less the part of them the
// social benefits repayment takes back: the repayment (15% of net income
// over 90,997, at most OAS + supplements) above the OAS pension.
TEST_F(T1Lines, SupplementsRepaidAreNotDeductedAgain) {
    const struct {
        const char* what;
        const char* supplements;
        const char* interest;
        double repayment;
        double deduction;
    } cases[] = {
        // 111,500 - 90,997 = 20,503 x 15% = 3,075.45, less than the OAS.
        {"repayment within the OAS", "3000", "100000", 3075.45, 3000},
        // 161,500: 10,575.45, of which 2,075.45 is supplements: 924.55.
        {"part of the supplements repaid", "3000", "150000", 10575.45, 924.55},
        // 209,500: the whole 9,500 of OAS and supplements: nothing left.
        {"supplements repaid in full", "1000", "200000", 9500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("ID", "DOB_year", "1950");
        put("T4A(OAS)", "box18", "8500");
        put("T4A(OAS)", "box21", c.supplements);
        put("T5", "box13", c.interest);
        EXPECT_NEAR(line("line23500"), c.repayment, 0.005);
        EXPECT_NEAR(line("line25000"), c.deduction, 0.005);
        EXPECT_NEAR(line("line26000"), line("line23600") - c.deduction, 0.005);
    }
}

TEST_F(T1Lines, CreditsAtTheir2024Figures) {
    struct Entry {
        const char* form;
        const char* field;
        const char* value;
    };
    struct Case {
        const char* what;
        const char* province;
        std::vector<Entry> entries;
        const char* line;
        double expected;
    };
    const Case cases[] = {
        // Taxable dividends: 1,150 other than eligible (1,000 x 115%) and
        // 1,380 eligible (1,000 x 138%). 1,150 x 9.0301% = 103.846;
        // 1,380 x 15.0198% = 207.273; together 311.12.
        {"dividend tax credit", "ON", {{"T1", "line12010", "1150"}, {"T1", "line12000", "2530"}}, "line40425", 311.12},
        // Each product is written in cents before the two are added:
        // 580 x 9.0301% = 52.375 -> 52.37 (52.37458); 1,380 x 15.0198% =
        // 207.27; 259.64 (not 259.65, the rounded sum of the two).
        {"dividend credit, lines rounded", "ON", {{"T1", "line12010", "580"}, {"T1", "line12000", "1960"}}, "line40425", 259.64},
        {"eligible dividends only", "ON", {{"T1", "line12010", "0"}, {"T1", "line12000", "1000"}}, "line40425", 150.20},
        // Political contributions with federal tax of 5,000 to take them:
        // 75% of the first 400; 50% of the next 350; 33.33% of the rest (the
        // worksheet's rate); above 1,275, 650.
        {"political, first band", "ON", {{"T1", "line40600", "5000"}, {"T1", "line40900", "300"}}, "line41000", 225},
        {"political, second band", "ON", {{"T1", "line40900", "750"}}, "line41000", 475},   // 300 + 175
        // 300 + 175 + 250 x 33.33% (83.325) = 558.33
        {"political, third band", "ON", {{"T1", "line40900", "1000"}}, "line41000", 558.33},
        {"political, past 1,275", "ON", {{"T1", "line40900", "1276"}}, "line41000", 650},
        {"political, above the cap", "ON", {{"T1", "line40900", "3000"}}, "line41000", 650},
        // Canada caregiver amount for infirm children under 18: 2,616 each.
        {"caregiver, two children", "ON", {{"T1", "line30499", "2"}}, "line30500", 5232},
        // Medical expenses: the lesser of 3% of net income and 2,759.
        {"medical threshold, 3%", "ON", {{"T1", "line23600", "50000"}}, "line33099_1", 1500},
        {"medical threshold, capped", "ON", {{"T1", "line23600", "100000"}}, "line33099_1", 2759},
        // Disability amount 9,872; with the full supplement of 5,758, 15,630.
        {"disability amount", "ON", {{"T1WS", "line31600_line5", "0"}, {"T1", "claim31600", "X"}}, "line31600", 9872},
        {"disability with supplement", "ON", {{"T1WS", "line31600_line5", "5758"}}, "line31600", 15630},
        // Quebec: QPIP premiums count up to 464.36 (94,000 x 0.494%).
        {"QPIP maximum", "QC", {{"S10", "line54388", "600"}, {"T4", "box55", "500"}}, "line31205", 464.36},
        {"QPIP below the maximum", "QC", {{"T4", "box55", "300"}}, "line31205", 300},
        // The refundable Quebec abatement: 16.5% of basic federal tax.
        {"Quebec abatement", "QC", {{"T1", "line42900", "10000"}}, "line44000_QC", 1650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        province(c.province);
        for (const Entry& e : c.entries) put(e.form, e.field, e.value);
        EXPECT_NEAR(line(c.line), c.expected, 0.005);
    }
}

TEST_F(T1Lines, ProvincialRefundableCredits) {
    // One credit per province form, told apart by its amount.
    struct Amount {
        const char* form;
        const char* field;
        const char* v;
    };
    const Amount amounts[] = {
        {"ON479", "line20", "100"},   {"ON479", "line63300", "7"}, {"BC479", "line42", "40"},
        {"PE428", "line63510", "60"}, {"PE428MJ", "line63510", "70"}, {"T89", "line3", "30"},
        {"NS479", "line5", "20"},     {"T1129", "line6", "3"},       {"YT479", "line5", "9"},
    };
    for (const Amount& a : amounts) put(a.form, a.field, a.v);

    struct Case {
        const char* prov;
        bool mj;
        std::vector<std::pair<const char*, const char*>> t2203;
        double expected;
    };
    const Case cases[] = {
        {"ON", false, {{"line52190", "5000"}}, 100},              // no allocation without MJ
        {"ON", true, {{"line52190", "5000"}}, 140},               // ON479 line 20 + BC479 line 42
        {"ON", true, {{"line52150", "5000"}}, 100},               // the residence is not added twice
        {"PE", true, {}, 70},                                     // PE428MJ
        {"PE", false, {}, 60},                                    // PE428
        {"QC", true, {{"column2_AB", "1"}}, 30},                  // only the allocated province
        {"NS", true, {{"line52100", "1"}, {"column2_YT", "5"}}, 32},   // 20 + T1129 3 + YT479 9
        {"NS", true, {{"column2_NS", "5"}}, 20},                  // NS never joins the sum
    };
    const char* const t2203Fields[] = {"line52100", "line52150", "line52190", "column2_AB", "column2_YT",
                                       "column2_NS"};
    for (const Case& c : cases) {
        province(c.prov);
        put("ID", "self_employ_province", c.mj ? "MJ" : "");
        // PE428MJ works its credit again when the residence changes: put
        // back as this case has it.
        put("PE428MJ", "line63510", "70");
        for (const char* f : t2203Fields) put("T2203", f, "");
        for (const auto& [f, v] : c.t2203) put("T2203", f, v);
        EXPECT_DOUBLE_EQ(line("line47900"), c.expected) << c.prov << (c.mj ? " MJ" : "");
    }

    // Column 2 of the allocation is the spouse's own when the spouse's
    // return is worked while the taxpayer's is shown.
    session().taxpayerNumber = 2;
    session().currTaxpayer = 0;
    put("T2203", "column2_AB", "");
    province("ON", 1);
    put("ON479", "line20", "100", 1);
    put("T89", "line3", "30", 1);
    put("ID", "self_employ_province", "MJ", 1);
    put("T2203", "column2_AB", "1", 1);
    EXPECT_DOUBLE_EQ(line("line47900", 1), 130);   // ON479 line 20 + T89 line 3
}

TEST_F(T1Lines, CapitalGainsDeductionIsWhatT657Allows) {
    // The latest column part in use gives the claim, within the cumulative
    // gains limit.
    put("T657", "step2_line17", "20000");
    put("T657", "yr24_line1Q", "12000");
    put("T657", "yr24P1_line1O", "7000");
    put("T657", "yr23_line2M", "3000");
    put("T657", "yr23_line1N", "4000");
    EXPECT_DOUBLE_EQ(line("line25400"), 12000);
    put("T1", "line25999", "1500");
    EXPECT_DOUBLE_EQ(line("capitalGain_deduction"), 10500);   // 12,000 − 1,500
    put("T657", "yr24_part1_yes", "");
    EXPECT_DOUBLE_EQ(line("line25400"), 7000);
    put("T657", "yr24P1_part1_yes", "");
    EXPECT_DOUBLE_EQ(line("line25400"), 3000) << "part 2 of 2023 before its part 1";
    put("T657", "yr23_part2_yes", "");
    EXPECT_DOUBLE_EQ(line("line25400"), 4000);
    put("T657", "step2_line17", "2500");
    put("T657", "yr23_line1N", "4000");
    EXPECT_DOUBLE_EQ(line("line25400"), 2500);
    put("T657", "yr23_line1N", "-100");
    EXPECT_DOUBLE_EQ(line("line25400"), 0) << "a deduction never adds to income";
}

TEST_F(T1Lines, MedicalSupplementNeedsAnAdultResidentWithEarnings) {
    // 2024: born in 2006 or earlier, resident all year, earned income of at
    // least 4,275, and medical or disability supports expenses claimed.
    put("T1WS", "line45200_line16", "300");
    put("ID", "rate", "1");
    put("ID", "DOB_year", "2006");
    put("T1", "line21500", "");
    struct Case {
        const char* what;
        const char *born, *rate, *wages, *supports;
        double expected;
    };
    const Case cases[] = {
        {"qualifies", "2006", "1", "4275", "100", 300},
        {"under 18", "2007", "1", "4275", "100", 0},
        {"part-year resident", "2006", "0.5", "4275", "100", 0},
        {"earnings one cent short", "2006", "1", "4274.99", "100", 0},
        {"no expenses claimed", "2006", "1", "4275", "", 0},
    };
    for (const Case& c : cases) {
        put("ID", "DOB_year", c.born);
        put("ID", "rate", c.rate);
        put("T4", "box14", c.wages);
        put("T4", "box14_1", c.wages);
        put("T929", "line12", c.supports);   // disability supports deduction, line 21500
        put("T1WS", "line45200_line16", "300");
        EXPECT_DOUBLE_EQ(line("line45200"), c.expected) << c.what;
    }
}

} // namespace
} // namespace t1::test
