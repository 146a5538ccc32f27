// The dependant form of a return of several jurisdictions (S5AMJ): each
// copy takes its dependant's details from the S5A copy of its own return
// with the same names, works the provincial charts of its own province and
// places each result in that province's field, which T2203 adds up.
// Amounts are the 2024 provincial figures of the CRA's 428 forms (and their
// worksheets for the dependant lines), worked in each case.
#include "tests/forms/FormCases.h"

#include "document/WorkBook.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/Session.h"

#include <cstdio>
#include <string>

namespace t1::test {
namespace {

class S5AMJTest : public FormCases {
protected:
    // A dependant on S5A copy `copy` of return `ret`.
    void dependant(int copy, const char* first, const char* last, const Entries& entries, int ret = 0) {
        const std::string s5a = "S5A#" + std::to_string(copy) + ".";
        ASSERT_TRUE(enter(s5a + "chart2_first_name", first, ret));
        ASSERT_TRUE(enter(s5a + "chart2_last_name", last, ret));
        for (const auto& [name, text] : entries) ASSERT_TRUE(enter(s5a + name, text, ret)) << name << "=" << text;
    }
    // S5AMJ copy `copy` of return `ret` for a dependant and a province.
    void mjCopy(int copy, const char* first, const char* last, const char* province, int ret = 0) {
        const std::string mj = "S5AMJ#" + std::to_string(copy) + ".";
        ASSERT_TRUE(enter(mj + "chart2_first_name", first, ret));
        ASSERT_TRUE(enter(mj + "chart2_last_name", last, ret));
        ASSERT_TRUE(enter(mj + "part3_province", province, ret));
    }
    std::string refusal(const std::string& ref, const std::string& text) {
        const size_t before = ui->alertsShown.size();
        if (enter(ref, text)) return ui->alertsShown.size() == before ? "" : "accepted with a message";
        return ui->lastAlertBody();
    }
    void expect(const Expected& expected, int ret = 0) {
        for (const auto& [ref, x] : expected) EXPECT_NEAR(value(ref, ret), x, 0.005) << ref;
    }
};

// An infirm parent born in 1950 with a net income of 15,000 and the
// provincial amount for infirm dependants claimed.
const Entries kInfirmParent = {{"chart2_relationship", "parent"}, {"chart2_year", "1950"},
                               {"chart2_infirmity_yes", "X"},     {"chart2_net_income", "15000"},
                               {"chart2_claim58400", "X"}};

// The copy matches its S5A copy by name, whatever the case of the letters,
// and its amounts follow its province: Alberta's amount for infirm
// dependants is 32,811 - 15,000 = 17,811, capped at 12,669; Manitoba's
// 15,917 - 15,000 = 917 (cap 3,605); British Columbia has none. Only the
// copy's own province's field holds the amount.
TEST_F(S5AMJTest, MatchesItsDependantByNameAndWorksItsProvince) {
    dependant(0, "Anna", "Smith", kInfirmParent);
    mjCopy(0, "ANNA", "smith", "AB");
    EXPECT_EQ(shown("S5AMJ.chart2_relationship"), "parent");
    expect({{"S5AMJ.chart2_year", 1950},
            {"S5AMJ.chart2_net_income_1", 15000},
            {"S5AMJ.chart58400_line1", 32811},
            {"S5AMJ.chart58400_line3", 12669},
            {"S5AMJ.chart58400_line5", 12669},
            {"S5AMJ.chart2_amount58400", 12669},
            {"S5AMJ.AB_chart58400_line5", 12669},
            {"S5AMJ.MB_chart58400_line5", 0},
            // Line 30450 not claimed: no caregiver amount.
            {"S5AMJ.chart58200_line1", 0}});

    ASSERT_TRUE(enter("S5AMJ.part3_province", "MB"));
    expect({{"S5AMJ.chart58400_line1", 15917},
            {"S5AMJ.chart58400_line5", 917},
            {"S5AMJ.AB_chart58400_line5", 0},
            {"S5AMJ.MB_chart58400_line5", 917}});
    ASSERT_TRUE(enter("S5AMJ.part3_province", "BC"));
    expect({{"S5AMJ.chart58400_line1", 0}, {"S5AMJ.MB_chart58400_line5", 0}, {"S5AMJ.BC_chart58400_line5", 0}});
    // No province: every per-province field 0.
    ASSERT_TRUE(enter("S5AMJ.part3_province", "AB"));
    ASSERT_TRUE(enter("S5AMJ.part3_province", ""));
    expect({{"S5AMJ.AB_chart58400_line5", 0}, {"S5AMJ.chart58400_line5", 0}});
}

// Matching: the last of two S5A copies with the same names supplies the
// values; a copy without a last name, or whose names no longer match after
// a rename on S5A, goes blank and comes back when its own names follow.
TEST_F(S5AMJTest, TheLastCopyWithTheNamesSuppliesTheValues) {
    dependant(0, "Anna", "Smith", {{"chart2_net_income", "1000"}, {"chart2_relationship", "child"}});
    dependant(1, "Anna", "Smith", {{"chart2_net_income", "2000"}, {"chart2_relationship", "child"}});
    dependant(2, "Ben", "Jones", {{"chart2_net_income", "3000"}});
    mjCopy(0, "Anna", "Smith", "ON");
    mjCopy(1, "Ben", "", "ON");
    EXPECT_DOUBLE_EQ(value("S5AMJ.chart2_net_income_1"), 2000);
    EXPECT_DOUBLE_EQ(value("S5AMJ#1.chart2_net_income_1"), 0);
    EXPECT_EQ(shown("S5AMJ#1.chart2_relationship"), "");

    ASSERT_TRUE(enter("S5AMJ#1.chart2_last_name", "Jones"));
    EXPECT_DOUBLE_EQ(value("S5AMJ#1.chart2_net_income_1"), 3000);
    // Renamed on S5A: detached until its own name follows.
    ASSERT_TRUE(enter("S5A#2.chart2_last_name", "Smyth"));
    EXPECT_DOUBLE_EQ(value("S5AMJ#1.chart2_net_income_1"), 0);
    ASSERT_TRUE(enter("S5AMJ#1.chart2_last_name", "Smyth"));
    EXPECT_DOUBLE_EQ(value("S5AMJ#1.chart2_net_income_1"), 3000);
    // A later entry on the matched S5A copy reaches the S5AMJ copy.
    ASSERT_TRUE(enter("S5A#2.chart2_net_income", "3500"));
    EXPECT_DOUBLE_EQ(value("S5AMJ#1.chart2_net_income_1"), 3500);

    // Deleting the first S5A copy moves the others up: each S5AMJ copy
    // still follows its own dependant.
    {
        TaxpayerScope scope(0);
        deleForm("S5A", 0);
    }
    ASSERT_EQ(taxpayerAt(0)->form("S5A")->formDatas.size(), 2u);
    EXPECT_DOUBLE_EQ(value("S5AMJ.chart2_net_income_1"), 2000);
    ASSERT_TRUE(enter("S5A#0.chart2_net_income", "2500"));
    ASSERT_TRUE(enter("S5A#1.chart2_net_income", "4000"));
    EXPECT_DOUBLE_EQ(value("S5AMJ.chart2_net_income_1"), 2500);
    EXPECT_DOUBLE_EQ(value("S5AMJ#1.chart2_net_income_1"), 4000);
}

// A couple: each return's S5AMJ reads its own return's S5A, whichever
// return is in view when the copy is worked (a store made while the other
// return is in view, as the forms that copy across the two returns make).
TEST_F(S5AMJTest, EachReturnReadsItsOwnDependants) {
    ASSERT_TRUE(enter("ID.dec31_province", "ON"));
    session().taxpayerNumber = 2;
    for (int ret = 0; ret < 2; ++ret) ASSERT_TRUE(enter("ID.married", "X", ret));
    recal_spouse();
    dependant(0, "Anna", "Smith", {{"chart2_net_income", "1000"}}, 0);
    dependant(0, "Anna", "Smith", {{"chart2_net_income", "2000"}}, 1);
    mjCopy(0, "Anna", "Smith", "ON", 0);
    mjCopy(0, "Anna", "Smith", "ON", 1);
    EXPECT_DOUBLE_EQ(value("S5AMJ.chart2_net_income_1", 0), 1000);
    EXPECT_DOUBLE_EQ(value("S5AMJ.chart2_net_income_1", 1), 2000);
    for (int inView = 0; inView < 2; ++inView) {
        SCOPED_TRACE(inView);
        session().currTaxpayer = inView;
        const std::string tag = std::to_string(inView);
        at("S5AMJ.chart2_first_name", 0)->setFieldValue("anna");
        at("S5AMJ.chart2_first_name", 1)->setFieldValue("anna");
        at("S5A.chart2_net_income", 0)->setFieldValue("100" + tag);
        at("S5A.chart2_net_income", 1)->setFieldValue("200" + tag);
        EXPECT_DOUBLE_EQ(value("S5AMJ.chart2_net_income_1", 0), 1000 + inView);
        EXPECT_DOUBLE_EQ(value("S5AMJ.chart2_net_income_1", 1), 2000 + inView);
        at("S5AMJ.chart2_first_name", 0)->setFieldValue("Anna");
        at("S5AMJ.chart2_first_name", 1)->setFieldValue("Anna");
    }
    session().currTaxpayer = 0;
}

// The provincial charts, worked from the province's 2024 figures.
TEST_F(S5AMJTest, ProvincialChartsFollowTheCopysProvince) {
    struct Case {
        const char* what;
        const char* province;
        Entries s5a;
        Entries s5amj;
        Expected expected;
    };
    const Entries disabledChild = {{"chart2_relationship", "child"}, {"chart2_year", "2010"},
                                   {"chart2_claim31800", "X"},      {"line31600_line2", "3000"}};
    const Case cases[] = {
        // Manitoba: 6,180 + (3,605 - (3,000 - 2,112) = 2,717) = 8,897.
        {"disability, MB", "MB", disabledChild, {},
         {{"chart58480_line1", 6180}, {"chart58480_line2", 2717}, {"chart58480_line3", 8897},
          {"chart58480_line7_2", 8897}, {"MB_chart58480_line7_2", 8897}, {"PE_chart58480_line7_2", 0}}},
        // Prince Edward Island: 6,890 + (4,019 - (3,000 - 2,354) = 3,373) = 10,263.
        {"disability, PE", "PE", disabledChild, {},
         {{"chart58480_line3", 10263}, {"PE_chart58480_line7_2", 10263}}},
        // A dependant not living on the Island: the federal amount,
        // 9,872 + 5,758 (3,000 is below the 3,373 threshold) = 15,630.
        {"disability, PE, dependant elsewhere", "PE", disabledChild, {{"dependent_not_PE", "X"}},
         {{"chart2_amount31800", 15630}, {"chart58480_line7_2", 10263}, {"PE_chart58480_line7_2", 15630}}},
        // The Yukon takes the federal worksheet's lines: 15,630.
        {"disability, YT", "YT", disabledChild, {},
         {{"chart58480_line3", 0}, {"chart58480_line7_2", 15630}, {"YT_chart58480_line7_2", 15630}}},
        // Medical expenses: 3% of 10,000 = 300; 9,000 - 300 = 8,700, capped
        // at 5,000 in the Northwest Territories.
        {"medical, NT", "NT",
         {{"chart2_claim33199", "X"}, {"line33199_line1", "9000"}, {"chart2_net_income", "10000"}}, {},
         {{"chart58729_line2", 300}, {"chart58729_line3", 5000}, {"NT_chart58729_line3", 5000}}},
        // Saskatchewan has no such amount.
        {"medical, SK", "SK",
         {{"chart2_claim33199", "X"}, {"line33199_line1", "9000"}, {"chart2_net_income", "10000"}}, {},
         {{"chart58729_line2", 0}, {"chart58729_line3", 0}, {"NT_chart58729_line3", 0}}},
        // Ontario adds the attendant care above 10,000 (up to 7,147).
        {"attendant care, ON", "ON", {{"chart2_claim33199", "X"}, {"line33199_cost1", "20000"}}, {},
         {{"line33199_cost", 10000}, {"line33199_ONCost", 7147}, {"chart58729_line1", 17147},
          {"ON_chart58729_line3", 15127}}},
        {"attendant care, AB", "AB", {{"chart2_claim33199", "X"}, {"line33199_cost1", "20000"}}, {},
         {{"chart58729_line1", 10000}, {"AB_chart58729_line3", 10000}, {"ON_chart58729_line3", 0}}},
        // Adoption expenses of 19,066 limited by each province's most.
        {"adoption, ON", "ON", {{"chart2_amount31300", "19066"}}, {},
         {{"chart2_amount58330_1", 15127}, {"ON_chart2_amount58330_1", 15127}}},
        {"adoption, AB", "AB", {{"chart2_amount31300", "19066"}}, {},
         {{"chart2_amount58330_1", 18975}, {"AB_chart2_amount58330_1", 18975}}},
        {"adoption, NL", "NL", {{"chart2_amount31300", "19066"}}, {}, {{"NL_chart2_amount58330_1", 14599}}},
        {"adoption, NS", "NS", {{"chart2_amount31300", "19066"}}, {}, {{"chart2_amount58330_1", 0}}},
        // An infirm adult child, line 30450 claimed, net income 5,000:
        // Saskatchewan's caregiver amount 18,624 - 5,000 = 13,624, capped
        // at 10,894; no amount for infirm dependants claimed.
        {"caregiver, SK", "SK",
         {{"chart2_relationship", "child"}, {"chart2_year", "1990"}, {"chart2_infirmity_yes", "X"},
          {"chart2_claim30450", "X"}, {"chart2_net_income", "5000"}}, {},
         {{"line30450_line1", 28041}, {"chart58200_line1", 18624}, {"chart58200_line3", 10894},
          {"SK_chart58200_line5", 10894}}},
        // Ontario's caregiver amount: 25,838 - 5,000 = 20,838, capped at 5,844.
        {"caregiver, ON", "ON",
         {{"chart2_relationship", "child"}, {"chart2_year", "1990"}, {"chart2_infirmity_yes", "X"},
          {"chart2_claim30450", "X"}, {"chart2_net_income", "5000"}}, {},
         {{"chart58185_line1", 25838}, {"chart58185_line5", 5844}, {"chart58200_line5", 0}}},
        // British Columbia's caregiver amount, claimed on this copy: 24,134
        // - 5,000, capped at 5,505; carried only in a BC copy.
        {"caregiver, BC", "BC",
         {{"chart2_relationship", "child"}, {"chart2_year", "1990"}, {"chart2_infirmity_yes", "X"},
          {"chart2_net_income", "5000"}}, {{"chart2_claim58175", "X"}},
         {{"chart58175_line1", 24134}, {"chart2_amount58175", 5505}, {"BC_chart2_amount58175", 5505}}},
        {"caregiver, BC chart on an ON copy", "ON",
         {{"chart2_relationship", "child"}, {"chart2_year", "1990"}, {"chart2_infirmity_yes", "X"},
          {"chart2_net_income", "5000"}}, {{"chart2_claim58175", "X"}},
         {{"chart2_amount58175", 5505}, {"BC_chart2_amount58175", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        dependant(0, "Anna", "Smith", c.s5a);
        mjCopy(0, "Anna", "Smith", c.province);
        for (const auto& [name, text] : c.s5amj) ASSERT_TRUE(enter("S5AMJ." + name, text)) << name;
        for (const auto& [name, x] : c.expected) EXPECT_NEAR(value("S5AMJ." + name), x, 0.005) << name;
    }
}

// T2203's block of a province adds its field over the copies: an Alberta
// and a Manitoba copy of the same infirm parent (12,669 and 917).
TEST_F(S5AMJTest, TheCreditBlocksAddTheirProvincesCopies) {
    ASSERT_TRUE(enter("ID.dec31_province", "AB"));
    ASSERT_TRUE(enter("ID.self_employ_province", "MJ"));
    ASSERT_TRUE(enter("T2203.column2_AB", "30000"));
    ASSERT_TRUE(enter("T2203.column2_MB", "10000"));
    dependant(0, "Anna", "Smith", kInfirmParent);
    mjCopy(0, "Anna", "Smith", "AB");
    mjCopy(1, "Anna", "Smith", "MB");
    EXPECT_NEAR(value("T2203.line56270"), 12669, 0.005);   // Alberta, line 58400
    EXPECT_NEAR(value("T2203.line56870"), 917, 0.005);     // Manitoba, line 58400
    // The Manitoba copy moved to Alberta: Alberta adds both.
    ASSERT_TRUE(enter("S5AMJ#1.part3_province", "AB"));
    EXPECT_NEAR(value("T2203.line56270"), 2 * 12669, 0.005);
    EXPECT_NEAR(value("T2203.line56870"), 0, 0.005);
}

// Saved and opened again, the copies are matched to their dependants
// whatever the order the file restores them in.
TEST_F(S5AMJTest, AnOpenedReturnKeepsItsMatches) {
    ASSERT_TRUE(enter("ID.dec31_province", "AB"));
    dependant(0, "Anna", "Smith", kInfirmParent);
    dependant(1, "Ben", "Jones", {{"chart2_net_income", "3000"}});
    mjCopy(0, "Ben", "Jones", "ON");
    mjCopy(1, "Anna", "Smith", "AB");
    const std::string path = std::string(T1_BUILD_DIR) + "/s5amj-open.X24";
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(path));
    ASSERT_TRUE(thisWorkBook->openFile(path));
    std::remove(path.c_str());
    expect({{"S5AMJ.chart2_net_income_1", 3000}, {"S5AMJ#1.chart2_net_income_1", 15000},
            {"S5AMJ#1.AB_chart58400_line5", 12669}});
}

// The entry checks of lines 58326 and 58365.
TEST_F(S5AMJTest, ChildAmountsAreChecked) {
    struct Row {
        const char* born;
        bool disabled;
        const char* field;
        const char* entry;
        const char* refusal;
    };
    const char* k58326_500 = "The maximum claim for each child is $500.\nFor child with disabilities and under 18, first claim line 31800.";
    const Row rows[] = {
        {"2010", true, "chart2_amount58326", "1000", ""},
        {"2010", true, "chart2_amount58326", "1000.01", "The maximum claim for each child with disabilities and under 18 is $1000."},
        {"2006", true, "chart2_amount58326", "600", k58326_500},
        {"2010", false, "chart2_amount58326", "500", ""},
        {"2005", false, "chart2_amount58365", "10", "You can only claim line 58365 for a child under 18 at the start of this tax year."},
        {"2006", false, "chart2_amount58365", "1000", ""},
        {"2006", false, "chart2_amount58365", "1500", "You can claim maximum $1,000 for each child."},
        {"", false, "chart2_amount58365", "1000.01", "You can claim maximum $1,000 for each child."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + " " + r.born + " " + r.entry);
        fresh();
        Entries e = {{"chart2_relationship", "child"}};
        if (*r.born) e.push_back({"chart2_year", r.born});
        if (r.disabled) e.push_back({"chart2_claim31800", "X"});
        dependant(0, "Anna", "Smith", e);
        mjCopy(0, "Anna", "Smith", "MB");
        EXPECT_EQ(refusal(std::string("S5AMJ.") + r.field, r.entry), r.refusal);
    }
}

} // namespace
} // namespace t1::test
