// The AgriStability and AgriInvest statements T1163 and T1164 with their
// capital cost allowance child T1175, and the fuel charge credit T2043 with
// its charts T2043CC. Figures are the CRA's for 2024: the half-year rule,
// the restricted farm loss (2,500 plus half of the next 30,000, at most
// 17,500), the immediate expensing limit of 1,500,000, and the fuel charge
// payment rate of 2.29 per 1,000 of eligible farming expenses for a farm
// with at least 25,000 of them.
#include "tests/forms/FormCases.h"

#include "forms/slips/Getters.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"

#include <string>

namespace t1::test {
namespace {

class Farm : public FormCases {
protected:
    FormData* copyOf(const std::string& form, int i = 0) {
        at(form + (i ? "#" + std::to_string(i) : std::string()) + ".netfile");
        return slip(form, i);
    }
    FormDataChild* child(FormData* parent, int slot) { return parent->childForms[slot - 1]; }
    // Ties fuel charge chart `i` to a statement copy, as the navigator does.
    FormData* chartUnder(FormData* statement, int i = 0) {
        FormData* chart = slip("T2043CC", i);
        auto* sup = dynamic_cast<FormDataSup*>(statement);
        auto* sub = dynamic_cast<FormDataSub*>(chart);
        EXPECT_TRUE(sup && sub);
        if (sup && sub) sup->attachSubFormCopy("T2043CC", sub);
        TaxpayerScope scope(0);
        calExternal("T2043CC", i);
        return chart;
    }
    std::string getter(const FormData* c, const char* name) {
        auto a = callGetter(*c, name);
        return a ? (a->isFlag ? (a->yes ? "YES" : "NO") : a->text) : "(none)";
    }
};

// A grain farm in Ontario. Sales: wheat 120,000 and canola 30,000 (line
// 9950 150,000) and other income 2,000: gross income (line 9959) 152,000.
// Expenses: seed bought 10,000 (commodity purchases, total C); fertilizer
// 15,000, pesticides 8,000, wages 12,000 (allowable, total D 35,000);
// interest 3,000, last year's inventory adjustments (mandatory 1,000 on
// line 9937, optional 3,000 on line 9938) and capital cost allowance
// (non-allowable, total E).
// CCA on T1175: class 8, UCC 50,000 x 20% = 10,000; class 10, a tractor of
// 30,000 bought this year (not accelerated investment incentive property),
// half-year rule: 15,000 x 30% = 4,500. Total 14,500, less a personal part
// of 500: line 9936 14,000. Total E 3,000 + 1,000 + 3,000 + 14,000 =
// 21,000; total expenses (line 9968) 66,000; line 9969 86,000.
// Inventory: this year's optional 2,000 and mandatory 1,500 adjustments
// are added: 89,500, the
// net income of line 9946 and T1 line 14100. Before CCA: 103,500, the
// ceiling of the immediate expensing (below 1,500,000).
TEST_F(Farm, GrainFarmWithInventoryAdjustmentsAndCca) {
    FormData* s = copyOf("T1163");
    for (auto [name, text] : Entries{{"province_of_main_farmstead", "ON"},
                                     {"commodity_sale_code1", "115"},
                                     {"commodity_sale_amount1", "120000"},
                                     {"commodity_sale_code2", "151"},
                                     {"commodity_sale_amount2", "30000"},
                                     {"other_farming_income_amount1", "2000"},
                                     {"commodity_purchase_code2", "115"},
                                     {"commodity_purchase_amount2", "10000"},
                                     {"line9662", "15000"},
                                     {"line9663", "8000"},
                                     {"line9815", "12000"},
                                     {"line9796", "3000"},
                                     {"line9937", "1000"},
                                     {"line9938", "3000"},
                                     {"line9941", "2000"},
                                     {"line9942", "1500"},
                                     {"cca", "X"}})
        EXPECT_TRUE(enterIn(s, name, text)) << name;
    FormDataChild* cca = child(s, 2);
    ASSERT_NE(cca, nullptr);
    EXPECT_EQ(cca->formName(), "T1175");
    for (auto [name, text] : Entries{{"areaA_class_number1", "8"},
                                     {"start_UCC1", "50000"},
                                     {"rate1", "20"},
                                     {"areaA_class_number2", "10"},
                                     {"cost_of_addition2", "30000"},
                                     {"rate2", "30"},
                                     {"personal_part", "500"}})
        EXPECT_TRUE(enterIn(cca, name, text)) << name;
    const Expected onCca = {{"CCA1", 10000},   {"end_UCC1", 40000}, {"adjustment2", 15000}, {"CCA2", 4500},
                            {"end_UCC2", 25500}, {"total_CCA", 14500}, {"note3_amount", 103500}};
    for (const auto& [name, x] : onCca) EXPECT_NEAR(cca->field(name)->numValue, x, 0.005) << name;
    const Expected onStatement = {
        {"line9950", 150000}, {"line9600", 2000},       {"line9959", 152000},      {"line9960", 10000},
        {"allowable_expenses_totalD", 35000},            {"line9936", 14000},       {"non_allowable_expenses_totalE", 21000},
        {"line9968", 66000},  {"line9969", 86000},      {"subtotal2", 86000},      {"line_a", 89500},
        {"line9944", 89500},  {"line9946", 89500},      {"line9946_noCCA", 103500}, {"line14100", 89500},
        {"only_income", 89500}, {"earnedIncome", 89500}};
    for (const auto& [name, x] : onStatement) EXPECT_NEAR(s->field(name)->numValue, x, 0.005) << name;
    EXPECT_DOUBLE_EQ(value("T1.line14099"), 152000);
    EXPECT_DOUBLE_EQ(value("T1.line14100"), 89500);
    EXPECT_EQ(s->field("netfile")->value, "1");
    EXPECT_EQ(s->printNum(), 0);

    // The filing: the amounts the program recomputes come from the getters;
    // a commodity row needs its code and its amount.
    auto* sfd = dynamic_cast<FormDataSFD*>(s);
    ASSERT_NE(sfd, nullptr);
    EXPECT_EQ(sfd->fieldCount, 76);
    EXPECT_EQ(sfd->getNetfileFieldName(0), "9540");
    EXPECT_EQ(sfd->getNetfileFieldName(75), "9974");
    EXPECT_EQ(getter(s, "line9946"), "89500");
    EXPECT_EQ(getter(s, "IsCommoditySale"), "YES");
    EXPECT_EQ(sfd->commoditySaleCount, 29);
    EXPECT_EQ(sfd->commodityPurchaseCount, 14);

    // Clearing the CCA option takes the child's amounts out of the statement.
    EXPECT_TRUE(enterIn(s, "cca", ""));
    EXPECT_EQ(child(s, 2), nullptr);
    EXPECT_DOUBLE_EQ(s->field("T1175_line_i")->numValue, 0);
    EXPECT_DOUBLE_EQ(s->field("line9936")->numValue, 0);
    EXPECT_DOUBLE_EQ(value("T1.line14100"), 103500);
}

// The amount for the return, one statement per case (a fresh return each).
TEST_F(Farm, NetIncomeLossRuleShareAndHomeExpenses) {
    const FormCase cases[] = {
        // Sales 5,000, fertilizer 15,000: a loss of 10,000. Restricted:
        // 2,500 + 7,500 / 2 = 6,250 deductible, 3,750 held back.
        {"restricted farm loss",
         {{"T1163.farm_loss_type", "P"}, {"T1163.commodity_sale_amount1", "5000"}, {"T1163.line9662", "15000"}},
         {{"T1163.line9946", -10000},
          {"T1163.line14100", -6250},
          {"T1163.line14100_1", -3750},
          {"T1163.line54950", 10000},
          {"T1163.only_income", 0},
          {"T1.line14100", -6250}}},
        // A loss of 40,000: 2,500 + 37,500 / 2 = 21,250, held to 17,500.
        {"restricted farm loss past the maximum",
         {{"T1163.farm_loss_type", "P"}, {"T1163.commodity_sale_amount1", "5000"}, {"T1163.line9662", "45000"}},
         {{"T1163.line14100", -17500}, {"T1163.line14100_1", -22500}}},
        {"no loss allowed",
         {{"T1163.farm_loss_type", "N"}, {"T1163.commodity_sale_amount1", "5000"}, {"T1163.line9662", "15000"}},
         {{"T1163.line14100", 0}, {"T1163.line14100_1", 0}, {"T1163.line54950", 0}, {"T1.line14100", 0}}},
        {"a loss without a rule",
         {{"T1163.commodity_sale_amount1", "5000"}, {"T1163.line9662", "15000"}},
         {{"T1163.line14100", -10000}, {"T1163.line14100_1", 0}}},
        // Half of 10,000 is 5,000; the partnership's other amount 500 is added.
        {"a partner's share",
         {{"T1163.commodity_sale_amount1", "10000"}, {"T1163.line9951", "500"}, {"T1163.your_share", "50"}},
         {{"T1163.line_b", 5000}, {"T1163.line_b2", 5500}, {"T1163.line9944", 5500}, {"T1.line14100", 5500}}},
        {"the other amount needs a share",
         {{"T1163.commodity_sale_amount1", "10000"}, {"T1163.line9951", "500"}},
         {{"T1163.line_b2", 10500}, {"T1163.line9944", 10000}}},
        // Sales 6,000 less fertilizer 4,000 and 5,000 of home expenses:
        // -3,000. Home expenses can't make a loss: 3,000 comes back.
        {"home expenses bring the income to zero",
         {{"T1163.commodity_sale_amount1", "6000"},
          {"T1163.line9662", "4000"},
          {"T1163.cca", "X"},
          {"T1175.areaB_line1", "5000"}},
         {{"T1163.line9896", 5000}, {"T1163.line9944", -3000}, {"T1163.line9934", 3000}, {"T1163.line9946", 0}}},
        // Home expenses of 1,200 against 2,000 of income before them.
        {"home expenses within the income",
         {{"T1163.commodity_sale_amount1", "6000"},
          {"T1163.line9662", "4000"},
          {"T1163.cca", "X"},
          {"T1175.areaB_line1", "1200"}},
         {{"T1163.line9934", 0}, {"T1163.line9946", 800}}},
        // Designated immediate expensing property is expensed whole; the
        // limit is the income before CCA, 50,000.
        {"a DIEP addition expensed at once",
         {{"T1163.commodity_sale_amount1", "50000"},
          {"T1163.cca", "X"},
          {"T1175.cost_of_addition1", "20000"},
          {"T1175.DIEP_addition1", "20000"},
          {"T1175.rate1", "30"}},
         {{"T1175.immediate_expense1", 20000}, {"T1175.CCA1", 20000}, {"T1175.end_UCC1", 0},
          {"T1163.line9936", 20000}, {"T1163.line9946", 30000}, {"T1175.note3_amount", 50000}}},
        // A farm started on July 1, 2024: the statement's fiscal period of
        // 184 days prorates the allowance, 10,000 x 30% x 184/365.
        {"a short first fiscal period",
         {{"T1163.commodity_sale_amount1", "50000"},
          {"T1163.cca", "X"},
          {"T1163.fiscal_from_year", "2024"},
          {"T1163.fiscal_from_month", "7"},
          {"T1163.fiscal_from_day", "1"},
          {"T1163.fiscal_to_year", "2024"},
          {"T1163.fiscal_to_month", "12"},
          {"T1163.fiscal_to_day", "31"},
          {"T1175.start_UCC1", "10000"},
          {"T1175.rate1", "30"}},
         {{"T1175.CCA1", 1512.33}}},
    };
    for (const FormCase& c : cases) run(c);
}

// A T1164 adds to the return beside the T1163; it is filed only with one.
TEST_F(Farm, AdditionalOperationsAddUp) {
    FormData* extra = copyOf("T1164");
    ASSERT_TRUE(enterIn(extra, "commodity_sale_amount1", "7000"));
    EXPECT_EQ(extra->field("netfile1")->value, "1");
    EXPECT_EQ(extra->field("netfile")->value, "");
    EXPECT_EQ(extra->field("commodity_purchase1")->value, "");
    FormData* main = copyOf("T1163");
    EXPECT_EQ(main->field("commodity_purchase1")->value, "Point of Sale Adjustment");
    EXPECT_EQ(main->field("commodity_purchase_code1")->value, "575");
    EXPECT_EQ(main->field("fiscal_to_year")->value, "2024");
    ASSERT_TRUE(enterIn(main, "commodity_sale_amount1", "3000"));
    ASSERT_TRUE(enterIn(main, "participant_id", "12345674"));
    EXPECT_EQ(extra->field("netfile")->value, "1");
    EXPECT_EQ(extra->field("your_PIN")->value, main->field("participant_id")->value);
    ASSERT_TRUE(enterIn(copyOf("T1164", 1), "commodity_sale_amount1", "1000"));
    // 3,000 + 7,000 + 1,000.
    EXPECT_DOUBLE_EQ(value("T1.line14099"), 11000);
    EXPECT_DOUBLE_EQ(value("T1.line14100"), 11000);
}

// The reminder to use the harmonized statement comes once per form, not at
// every entry; a lowercase code is the province's; T1164 follows T1163's.
TEST_F(Farm, ProvinceReminderOnce) {
    const std::string reminder =
        "Designate your province/territory of main farmstead.\nIf your province/territory of main farmstead is BC, "
        "MB, NB, NS, NL, NT or YT, use form T1273 instead of T1163.";
    FormData* s = copyOf("T1163");
    const size_t before = ui->alertsShown.size();
    ASSERT_TRUE(enterIn(s, "line9662", "100"));
    ASSERT_TRUE(enterIn(s, "line9663", "100"));
    ASSERT_EQ(ui->alertsShown.size(), before + 1);
    EXPECT_EQ(ui->lastAlertBody(), reminder);
    EXPECT_DOUBLE_EQ(s->field("line9663")->numValue, 100) << "the entry is kept";
    ASSERT_TRUE(enterIn(s, "province_of_main_farmstead", "sk"));
    ASSERT_TRUE(enterIn(s, "line9665", "100"));
    EXPECT_EQ(ui->alertsShown.size(), before + 1) << "sk is Saskatchewan";
    // A province of the harmonized statement: told again, once.
    ASSERT_TRUE(enterIn(s, "province_of_main_farmstead", "BC"));
    ASSERT_TRUE(enterIn(s, "line9713", "100"));
    ASSERT_TRUE(enterIn(s, "line9714", "100"));
    EXPECT_EQ(ui->alertsShown.size(), before + 2);
    FormData* extra = copyOf("T1164");
    EXPECT_EQ(extra->field("province_of_main_farmstead")->value, "BC");
    ASSERT_TRUE(enterIn(extra, "line9713", "100"));
    EXPECT_EQ(ui->alertsShown.size(), before + 3);
    EXPECT_EQ(ui->lastAlertBody(), reminder);
}

// Filing getters: totals that round to nothing are filed as 1, shares with
// implied decimals, and a contact number that is not ten digits is told.
TEST_F(Farm, FilingGetters) {
    FormData* s = copyOf("T1163");
    ASSERT_TRUE(enterIn(s, "province_of_main_farmstead", "AB"));
    EXPECT_EQ(getter(s, "line9946"), "1");
    EXPECT_EQ(getter(s, "line9969"), "0");
    ASSERT_TRUE(enterIn(s, "commodity_sale_amount1", "500"));
    ASSERT_TRUE(enterIn(s, "line9662", "500"));
    EXPECT_EQ(getter(s, "line9969"), "1");
    ASSERT_TRUE(enterIn(s, "your_share", "12.5"));
    ASSERT_TRUE(enterIn(s, "partner2_share", "3"));
    ASSERT_TRUE(enterIn(s, "corporation3_name", "Prairie Grain Ltd"));
    ASSERT_TRUE(enterIn(s, "partnership", "X"));
    EXPECT_EQ(getter(s, "percentage_of_partnership"), "1250");
    EXPECT_EQ(getter(s, "partner2_percentage"), "030000");
    EXPECT_EQ(getter(s, "IsPartner1"), "YES");
    EXPECT_EQ(getter(s, "IsPartner4"), "NO");
    EXPECT_EQ(getter(s, "partner3_first_name"), " ");
    EXPECT_EQ(getter(s, "partner3_last_name"), "Prairie Grain Ltd");
    EXPECT_EQ(getter(s, "partner3_PIN"), "00000000");
    EXPECT_EQ(getter(s, "contact_person"), "2");
    ASSERT_TRUE(enterIn(s, "contact_cell", "6135550123"));
    EXPECT_EQ(getter(s, "contact_cell_area_code"), "613");
    EXPECT_EQ(getter(s, "contact_cell_local_number"), "5550123");
    // A file may hold seven digits: no part is filed, and the user is told.
    s->field("contact_cell")->setFieldValue("5550123");
    EXPECT_EQ(getter(s, "IsContactCell"), "YES");
    EXPECT_EQ(getter(s, "contact_cell_area_code"), "");
    ASSERT_FALSE(ui->statusTexts.empty());
    EXPECT_NE(ui->statusTexts.back().find("contact person's cell number"), std::string::npos);
    // A T1164 answers the contact questions from the T1163.
    EXPECT_EQ(getter(copyOf("T1164"), "IsContactCell"), "YES");
}

// Fuel charge credit: an Ontario farm with 60,000 of eligible expenses gets
// 60,000 x 2.29 / 1,000 = 137.40 (T1 line 47556).
TEST_F(Farm, FuelChargeCreditOfAnOntarioFarm) {
    FormData* s = copyOf("T1163");
    ASSERT_TRUE(enterIn(s, "province_of_main_farmstead", "ON"));
    ASSERT_TRUE(enterIn(s, "commodity_sale_amount1", "100000"));
    ASSERT_TRUE(enterIn(s, "line9662", "60000"));
    FormData* chart = chartUnder(s);
    ASSERT_TRUE(enterIn(chart, "province", "ON"));
    EXPECT_DOUBLE_EQ(chart->field("line1")->numValue, 60000);
    EXPECT_DOUBLE_EQ(chart->field("line6")->numValue, 60000);
    EXPECT_DOUBLE_EQ(chart->field("line6_ON")->numValue, 60000);
    EXPECT_DOUBLE_EQ(chart->field("row2")->numValue, 0);
    EXPECT_NEAR(value("T2043.line67063"), 60000, 0.005);
    EXPECT_NEAR(value("T2043.line2A"), 137.40, 0.005);
    EXPECT_NEAR(value("T2043.line56121"), 137.40, 0.005);
    EXPECT_NEAR(value("T2043.line5D"), 137.40, 0.005);
    EXPECT_NEAR(value("T1.line47556"), 137.40, 0.005);
    // Eligible expenses below 25,000 give no credit: 24,999.99 x 0.00229 =
    // 57.25 on line 2A, but line 5D is 0.
    ASSERT_TRUE(enterIn(s, "line9662", "24999.99"));
    EXPECT_NEAR(value("T2043.line2A"), 57.25, 0.005);
    EXPECT_DOUBLE_EQ(value("T2043.line5D"), 0);
    EXPECT_DOUBLE_EQ(value("T1.line47556"), 0);
    // An entered partnership amount lets the credit through.
    ASSERT_TRUE(enter("T2043.line67079", "10"));
    EXPECT_NEAR(value("T2043.line5D"), 57.25 + 10, 0.005);
}

// An operation in two provinces: gross revenue 200,000 (150,000 in ON,
// 50,000 in AB) and wages 40,000 (10,000 and 30,000). ON: (0.75 + 0.25) / 2
// = 0.5 of 100,000 eligible expenses, 50,000, credit 114.50; AB the same.
TEST_F(Farm, FuelChargeSpreadOverProvinces) {
    FormData* s = copyOf("T1163");
    ASSERT_TRUE(enterIn(s, "province_of_main_farmstead", "AB"));
    ASSERT_TRUE(enterIn(s, "commodity_sale_amount1", "200000"));
    ASSERT_TRUE(enterIn(s, "line9815", "40000"));
    ASSERT_TRUE(enterIn(s, "line9662", "60000"));
    FormData* chart = chartUnder(s);
    for (auto [name, text] :
         Entries{{"row1_col1", "150000"}, {"row1_col4", "50000"}, {"row4_col1", "10000"}, {"row4_col4", "30000"}})
        ASSERT_TRUE(enterIn(chart, name, text)) << name;
    const Expected x = {{"line6", 100000},    {"row2", 200000},     {"row5", 40000},     {"row3_col1", 0.75},
                        {"row6_col1", 0.25},  {"row8_col1", 0.5},   {"row9_col1", 50000}, {"line7", 114.50},
                        {"line10", 114.50},   {"line8", 0},         {"line6_AB", 0}};
    for (const auto& [name, v] : x) EXPECT_NEAR(chart->field(name)->numValue, v, 0.005) << name;
    EXPECT_NEAR(value("T2043.line4A"), 114.50, 0.005);
    EXPECT_NEAR(value("T2043.line4D"), 114.50, 0.005);
    EXPECT_NEAR(value("T2043.line5D"), 229.00, 0.005);
    EXPECT_NEAR(value("T1.line47556"), 229.00, 0.005);
}

} // namespace
} // namespace t1::test
