// T1274, the additional harmonized AgriStability and AgriInvest statement:
// a British Columbia farm's additional operation worked by hand, the loss
// rule on it, what it takes from the main statement (T1273), the checks of
// its program codes and the filing of its program information.
#include "tests/forms/FormCases.h"

#include "forms/slips/Getters.h"

#include <string>

namespace t1::test {
namespace {

class T1274Test : public FormCases {
protected:
    FormData* statement(int copy = 0) {
        at(copy ? "T1274#" + std::to_string(copy) + ".netfile" : "T1274.netfile");
        return slip("T1274", copy);
    }
    std::string getter(const FormData* c, const std::string& call) {
        auto a = callGetter(*c, call);
        return a ? (a->isFlag ? (a->yes ? "YES" : "NO") : a->text) : "(none)";
    }
    std::string text(const FormData* c, const std::string& name) { return c->field(name)->value; }
};

// Sales 80,000 + 20,000 (line 9950 100,000); other commodities 3,000 and
// other income 1,000: total B 4,000, gross income (line 9959) 104,000.
// Purchases: the point of sale row 2,000 and 8,000 (C 10,000); fertilizer
// 12,000 and arm's length wages 6,000 (D 18,000); interest 4,000 and last
// year's mandatory inventory adjustment 1,000 (E 5,000). Expenses (line
// 9968) 33,000; line 9969 104,000 - 33,000 = 71,000. This year's optional
// 2,000 and mandatory 500 adjustments: line a 73,500, which is line 9944,
// line 9946 and the amount for T1 line 14100.
TEST_F(T1274Test, AdditionalOperationOfABritishColumbiaFarm) {
    ASSERT_TRUE(enter("T1273.province_of_main_farmstead", "BC"));
    FormData* s = statement();
    for (auto [name, entry] : Entries{{"commodity_sale_code1", "115"},
                                      {"commodity_sale_amount1", "80000"},
                                      {"commodity_sale_amount2", "20000"},
                                      {"line9540", "3000"},
                                      {"other_farming_income_amount1", "1000"},
                                      {"commodity_purchase_amount1", "2000"},
                                      {"commodity_purchase_amount2", "8000"},
                                      {"line9662", "12000"},
                                      {"line9815", "6000"},
                                      {"line9805", "4000"},
                                      {"line9937", "1000"},
                                      {"line9941", "2000"},
                                      {"line9942", "500"}})
        ASSERT_TRUE(enter("T1274." + name, entry)) << name;
    const Expected expected = {{"T1274.line9950", 100000}, {"T1274.line9959", 104000}, {"T1274.line9960", 10000},
                               {"T1274.allowable_expenses_totalD", 18000}, {"T1274.non_allowable_expenses_totalE", 5000},
                               {"T1274.line9968", 33000}, {"T1274.line9969", 71000}, {"T1274.line_a", 73500},
                               {"T1274.line9944", 73500}, {"T1274.line9946", 73500}, {"T1274.line14100", 73500},
                               {"T1274.only_income", 73500}, {"T1.line14099", 104000}, {"T1.line14100", 73500}};
    for (const auto& [ref, x] : expected) EXPECT_NEAR(value(ref), x, 0.005) << ref;
    EXPECT_EQ(text(s, "province_of_main_farmstead"), "BC");
    EXPECT_EQ(text(s, "commodity_purchase1"), "Point of Sale Adjustment");
    EXPECT_EQ(text(s, "commodity_purchase_code1"), "575");
    EXPECT_EQ(text(s, "fiscal_to_year"), "2024");
    EXPECT_EQ(text(s, "method_of_accounting"), "1");
    // Amounts, but no main statement filed: the copy is not filed either.
    EXPECT_EQ(text(s, "netfile1"), "1");
    EXPECT_EQ(text(s, "netfile"), "");
    EXPECT_EQ(text(s, "CAIS"), "");
    EXPECT_EQ(s->printNum(), 0);
    // The main statement's participant is every operation's.
    ASSERT_TRUE(enter("T1273.participant_id", "12345674"));
    FormData* second = statement(1);
    for (FormData* c : {s, second}) {
        EXPECT_EQ(text(c, "your_PIN"), text(slip("T1273", 0), "participant_id"));
        EXPECT_EQ(text(c, "PIN4"), text(c, "your_PIN"));
        EXPECT_EQ(text(c, "PIN5"), text(c, "your_PIN"));
    }
    EXPECT_EQ(second->printNum(), -1) << "nothing on it";
    ASSERT_TRUE(enter("T1274.operation_number2", "2"));
    EXPECT_EQ(text(s, "operation_number5"), "2");
}

// The restricted farm loss on a T1274 (2,500 plus half of the next loss,
// at most 17,500 in all).
TEST_F(T1274Test, LossRule) {
    const FormCase cases[] = {
        // Sales 1,000, fertilizer 2,000: a loss of 1,000, within 2,500.
        {"small loss", {{"T1274.farm_loss_type", "P"}, {"T1274.commodity_sale_amount1", "1000"}, {"T1274.line9662", "2000"}},
         {{"T1274.line14100", -1000}, {"T1274.line14100_1", 0}, {"T1274.line54950", 1000}}},
        // A loss of 30,000: 2,500 + 27,500 / 2 = 16,250; 13,750 held back.
        {"restricted", {{"T1274.farm_loss_type", "P"}, {"T1274.line9662", "30000"}},
         {{"T1274.line14100", -16250}, {"T1274.line14100_1", -13750}, {"T1.line14100", -16250}}},
        // A loss of 50,000: 2,500 + 47,500 / 2 = 26,250, held to 17,500.
        {"at the cap", {{"T1274.farm_loss_type", "P"}, {"T1274.line9662", "50000"}},
         {{"T1274.line14100", -17500}, {"T1274.line14100_1", -32500}, {"T1274.earnedIncome", 0}}},
        {"no loss allowed", {{"T1274.farm_loss_type", "N"}, {"T1274.line9662", "5000"}},
         {{"T1274.line14100", 0}, {"T1274.line14100_1", 0}}},
        // Half of 10,000 is 5,000; the other amount of line 9951 is added.
        {"a partner's share",
         {{"T1274.commodity_sale_amount1", "10000"}, {"T1274.your_share", "50"}, {"T1274.line9951", "300"}},
         {{"T1274.line_b", 5000}, {"T1274.line9944", 5300}, {"T1274.line14100", 5300}}},
    };
    for (const FormCase& c : cases) run(c);
}

// Codes of sections 7 to 12 are checked against the guide's lists, the
// inventory codes for the province of the main farmstead; a perishable
// crop takes no ending inventory.
TEST_F(T1274Test, ProgramCodesChecked) {
    const std::string inventory =
        "Code can't be found in Inventory Code Lists A and B in Farming Income and the AgriStability and "
        "AgriInvest Programs Harmonized Guide for current province.";
    FormData* s = statement();
    // No province yet: reminded once, and only the codes that need no list pass.
    const size_t before = ui->alertsShown.size();
    ASSERT_TRUE(enter("T1274.line9540", "100"));
    ASSERT_TRUE(enter("T1274.line9544", "100"));
    EXPECT_EQ(ui->alertsShown.size(), before + 1);
    EXPECT_NE(ui->lastAlertBody().find("Designate your province/territory of main farmstead."), std::string::npos);
    EXPECT_TRUE(enter("T1274.section7_code1", "4001"));
    EXPECT_FALSE(enter("T1274.section7_code2", "5001"));
    EXPECT_EQ(ui->lastAlertBody(), inventory);

    ASSERT_TRUE(enter("T1273.province_of_main_farmstead", "mb"));
    const struct {
        const char* field;
        const char* code;
        bool taken;
    } cases[] = {
        {"section7_code2", "5101", true},    // list A, Manitoba only
        {"section7_code3", "4990", false},   // list A, BC, NB and NS
        {"section7_code3", "8452", true},    // list B, BC, MB and YT
        {"section7_code4", "4000", false},   // section 8's own code
        {"section8_code1", "4000", true},
        {"section8_code2", "4995", true},    // a perishable crop
        {"section9_code1", "4005", true},
        {"section9_code2", "107", false},
        {"section9_code2", "106", true},
        {"section10_code1", "9662", true},   // an expense code
        {"section10_code2", "046", true},    // a commodity
        {"section10_code3", "46", false},
        {"section11_code1", "4020", true},
        {"section11_code2", "410", true},    // a program payment
        {"section12_code1", "401", false},   // payment codes are not payables
    };
    for (const auto& c : cases) EXPECT_EQ(enter(std::string("T1274.") + c.field, c.code), c.taken) << c.field << " " << c.code;
    EXPECT_EQ(ui->alertsShown.size(), before + 7) << "one reminder and six refusals";

    // Entering a perishable code clears its row's ending inventory; one
    // can't be entered after it.
    ASSERT_TRUE(enter("T1274.section8_ending_inventory3", "40"));
    EXPECT_FALSE(enter("T1274.section8_code3", "4990")) << "list A, BC, NB and NS only";
    EXPECT_EQ(text(s, "section8_ending_inventory3"), "40");
    ASSERT_TRUE(enter("T1274.section8_code3", "5000"));   // perishable, every province
    EXPECT_EQ(text(s, "section8_ending_inventory3"), "0");
    EXPECT_FALSE(enter("T1274.section8_ending_inventory3", "5"));
    EXPECT_EQ(ui->lastAlertBody(), "Perishable crop inventory valuation codes can't have an ending inventory value.");
    EXPECT_TRUE(enter("T1274.section8_ending_inventory4", "5")) << "a row without a code";
}

// Program information: the descriptions of the codes, the filing
// indicator CAIS and the values filed for sections 7 to 12.
TEST_F(T1274Test, ProgramInformationFiled) {
    ASSERT_TRUE(enter("T1273.province_of_main_farmstead", "BC"));
    FormData* s = statement();
    ASSERT_TRUE(enter("T1274.section10_code1", "9662"));
    EXPECT_EQ(text(s, "section10_description1"), "Fertilizers and lime");
    ASSERT_TRUE(enter("T1274.section10_code1", ""));
    EXPECT_EQ(text(s, "section10_description1"), "");

    // A price on row 16 is not program information; one on row 15 is, but
    // the copy is filed only with the main statement.
    ASSERT_TRUE(enter("T1274.commodity_sale_amount1", "5000"));
    ASSERT_TRUE(enter("T1274.section7_endofyear_price16", "2.50"));
    EXPECT_EQ(text(s, "CAIS"), "");
    slip("T1273", 0)->field("netfile")->setFieldValue("1");   // the main statement is filed
    EXPECT_EQ(text(s, "netfile"), "1");
    ASSERT_TRUE(enter("T1274.section7_endofyear_price16", "3"));
    EXPECT_EQ(text(s, "CAIS"), "");
    ASSERT_TRUE(enter("T1274.section7_endofyear_price15", "3.25"));
    EXPECT_EQ(text(s, "CAIS"), "3");

    // Section 8, row 2: 12.5 acres, a price of 3.25, unit 3 (worked:
    // thousandths 12500, cents 325, unit "03" for the record).
    ASSERT_TRUE(enter("T1274.section8_code2", "5001"));
    ASSERT_TRUE(enter("T1274.section8_acres2", "12.5"));
    ASSERT_TRUE(enter("T1274.section8_unit2", "3"));
    ASSERT_TRUE(enter("T1274.section8_endofyear_price2", "3.25"));
    const struct {
        const char* call;
        const char* filed;
    } cases[] = {
        {"IsSection8", "YES"},
        {"section8_acres,2", "12500"},
        {"section8_endofyear_price,2", "325"},
        {"section8_unit,2", "3"},
        {"section8_unitXML,2", "03"},
        {"section8_unseedable_acres,2", "0000"},
        {"section8_ending_inventory,2", "000"},
        {"IsSection8EndingInventory,2", "YES"},   // told with its price
        {"IsSection7", "NO"},                     // only row 16 has an entry
        {"section7_endofyear_price,15", "325"},
        {"section10_code,1", "000"},
        {"section10_endofyear_amount,1", "0"},
        {"IsSection10", "NO"},
        {"disaster_decrease_livestock", ""},
        {"disaster_decrease_livestockXML", "2"},
        {"line9959", "5000"},
        {"line9946", "5000"},
        {"IsPercentageOfPartnership", "NO"},
        {"Ispartner3FirstName", "NO"},
        {"IsOtherOperation,1", "NO"},
    };
    for (const auto& c : cases) EXPECT_EQ(getter(s, c.call), c.filed) << c.call;

    // A receivable of 1,234.50 under commodity 7 (a code typed without its
    // zeros is refused, so the record's zero-filling is seen on a stored
    // code): 1,235 whole dollars.
    s->field("section11_code1")->setFieldValue("7");
    ASSERT_TRUE(enter("T1274.section11_ending_receivable1", "1234.50"));
    EXPECT_EQ(getter(s, "section11_code,1"), "007");
    EXPECT_EQ(getter(s, "section11_ending_receivable,1"), "1235");
    EXPECT_EQ(getter(s, "IsSection11"), "YES");
    // The other operations combined with this one are the main
    // statement's; an answer of no counts too on a T1274.
    FormData* main = slip("T1273", 0);
    main->field("combined_operation_no")->setFieldValue("X");
    main->field("other_PIN2")->setFieldValue("23456781");
    EXPECT_EQ(getter(s, "IsCombinedOperation"), "YES");
    EXPECT_EQ(getter(s, "IsOtherOperation,2"), "YES") << "no other operation listed beside it";
    EXPECT_EQ(getter(s, "IsOtherOperation,1"), "NO") << "operation 2 is listed, 1 neither added nor removed";
    main->field("add1")->setFieldValue("X");
    EXPECT_EQ(getter(s, "IsOtherOperation,1"), "YES");
    EXPECT_EQ(getter(s, "pin_indicator,1"), "1");
    EXPECT_EQ(getter(s, "letter2contact"), "2");
    // The disaster answers are a pair.
    ASSERT_TRUE(enter("T1274.disaster_decrease_crops_no", "X"));
    ASSERT_TRUE(enter("T1274.disaster_decrease_crops_yes", "X"));
    EXPECT_EQ(text(s, "disaster_decrease_crops_no"), "");
    EXPECT_EQ(getter(s, "disaster_decrease_crops"), "1");
}

} // namespace
} // namespace t1::test
