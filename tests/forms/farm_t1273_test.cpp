// The harmonized AgriStability and AgriInvest statement T1273: its amounts
// to the T1, the entry checks of its supplementary sections against the
// guide's code lists, its reactions and its filing getters. The fuel
// charge payment rate is the CRA's 2024 one: 2.29 per 1,000 of eligible
// farming expenses (at least 25,000 of them).
#include "tests/forms/FormCases.h"

#include "forms/slips/Getters.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"

#include <string>

namespace t1::test {
namespace {

class T1273Test : public FormCases {
protected:
    FormData* statement() {
        at("T1273.netfile");
        return slip("T1273", 0);
    }
    std::string getter(const FormData* c, const std::string& call) {
        auto a = callGetter(*c, call);
        return a ? (a->isFlag ? (a->yes ? "YES" : "NO") : a->text) : "(none)";
    }
};

// An Ontario farm on T1273 (the farmer's main farmstead entered as ON: the
// reminder to use T1163 comes once and every amount is kept).
// Income: commodity sales 90,000 + 30,000 = 120,000 (A, line 9950);
// production insurance 5,000 (B). Gross income, line 9959: 125,000.
// Allowable expenses: commodity purchases 1,000 (point of sale adjustment,
// the preset row) + 8,000 = 9,000 (C, line 9960); fertilizer 12,000,
// pesticides 6,000, fuel 7,000, arm's length salaries 10,000 = 35,000 (D).
// Non-allowable: interest 4,000, property taxes 2,000, last year's
// mandatory inventory adjustment 1,000 (line 9937) = 7,000 (E).
// Line 9968: 9,000 + 35,000 + 7,000 = 51,000; line 9969: 74,000.
// This year's inventory adjustments, optional 2,000 and mandatory 500:
// line a 76,500 = line 9944 = line 9946 = T1 line 14100.
// Fuel charge, all in Ontario: eligible expenses 51,000 - 1,000 (line
// 9937) = 50,000; 50,000 x 2.29 / 1,000 = 114.50 (T1 line 47556).
TEST_F(T1273Test, OntarioFarmWithAllowableAndEligibleExpenses) {
    FormData* s = statement();
    EXPECT_EQ(s->field("commodity_purchase1")->value, "Point of Sale Adjustment");
    EXPECT_EQ(s->field("commodity_purchase_code1")->value, "575");
    const size_t before = ui->alertsShown.size();
    for (auto [name, text] : Entries{{"province_of_main_farmstead", "ON"},
                                     {"commodity_sale_code1", "115"},
                                     {"commodity_sale_amount1", "90000"},
                                     {"commodity_sale_code2", "151"},
                                     {"commodity_sale_amount2", "30000"},
                                     {"line9544", "5000"},
                                     {"commodity_purchase_amount1", "1000"},
                                     {"commodity_purchase_code2", "115"},
                                     {"commodity_purchase_amount2", "8000"},
                                     {"line9662", "12000"},
                                     {"line9663", "6000"},
                                     {"line9764", "7000"},
                                     {"line9815", "10000"},
                                     {"line9805", "4000"},
                                     {"line9809", "2000"},
                                     {"line9937", "1000"},
                                     {"line9941", "2000"},
                                     {"line9942", "500"}})
        EXPECT_TRUE(enterIn(s, name, text)) << name;
    EXPECT_EQ(ui->alertsShown.size(), before + 1) << "the province reminder, once";
    const Expected onStatement = {
        {"summary_of_income_totalA", 120000}, {"summary_of_income_totalB", 5000}, {"line9959", 125000},
        {"summary_of_expenses_totalC", 9000}, {"summary_of_expenses_totalD", 35000},
        {"summary_of_expenses_totalE", 7000}, {"line9968", 51000},  {"line9969", 74000},
        {"inventory_adjustment_total", 2500}, {"line_a", 76500},    {"line9944", 76500},
        {"line9946", 76500},                  {"line14100", 76500}, {"earnedIncome", 76500}};
    for (const auto& [name, x] : onStatement) EXPECT_NEAR(s->field(name)->numValue, x, 0.005) << name;
    EXPECT_DOUBLE_EQ(value("T1.line14099"), 125000);
    EXPECT_DOUBLE_EQ(value("T1.line14100"), 76500);
    EXPECT_EQ(s->field("netfile")->value, "1");
    EXPECT_EQ(s->printNum(), 0);
    auto* sfd = dynamic_cast<FormDataSFD*>(s);
    ASSERT_NE(sfd, nullptr);
    EXPECT_EQ(sfd->fieldCount, 76);
    EXPECT_EQ(getter(s, "line9946"), "76500");

    FormData* chart = slip("T2043CC", 0);
    auto* sup = dynamic_cast<FormDataSup*>(s);
    auto* sub = dynamic_cast<FormDataSub*>(chart);
    ASSERT_TRUE(sup && sub);
    sup->attachSubFormCopy("T2043CC", sub);
    {
        TaxpayerScope scope(0);
        calExternal("T2043CC", 0);
    }
    ASSERT_TRUE(enterIn(chart, "province", "ON"));
    EXPECT_DOUBLE_EQ(chart->field("line1")->numValue, 51000);
    EXPECT_DOUBLE_EQ(chart->field("line6")->numValue, 50000);
    EXPECT_NEAR(value("T2043.line2A"), 114.50, 0.005);
    EXPECT_NEAR(value("T1.line47556"), 114.50, 0.005);
}

// The codes of the supplementary sections, each against its lists; the
// inventory codes also against the province of the main farmstead.
TEST_F(T1273Test, SectionCodesAreCheckedAgainstTheGuidesLists) {
    struct Case {
        const char* province;
        const char* field;
        const char* entry;
        bool accepted;
    };
    const Case cases[] = {
        {"BC", "section7_code1", "4995", true},    // open to every harmonized province
        {"bc", "section7_code2", "5195", true},    // British Columbia's alone (lowercase counts)
        {"MB", "section7_code2", "5195", false},
        {"NT", "section7_code3", "4995", true},    // the Northwest Territories have the common codes
        {"NT", "section7_code3", "5195", false},
        {"NT", "section7_code4", "4001", true},    // "other livestock": no look-up
        {"NT", "section8_code4", "4000", true},
        {"BC", "section7_code5", "4000", false},   // the crop's "other" code is looked up for livestock
        {"MB", "section8_code20", "8452", true},   // list B, row 20
        {"BC", "section10_code1", "9661", true},   // expense code
        {"BC", "section10_code2", "002", true},    // commodity
        {"BC", "section10_code3", "2", false},     // leading zeros matter
        {"BC", "section10_code4", "4020", false},
        {"BC", "section11_code1", "4020", true},
        {"BC", "section11_code2", "401", true},    // program payment
        {"BC", "section11_code3", "9661", false},
        {"BC", "section12_code1", "4004", true},
        {"BC", "section9_code1", "104", true},
        {"BC", "section9_code2", "200", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.province) + " " + c.field + "=" + c.entry);
        fresh();
        FormData* s = statement();
        ASSERT_TRUE(enterIn(s, "province_of_main_farmstead", c.province));
        EXPECT_EQ(enterIn(s, c.field, c.entry), c.accepted);
        EXPECT_EQ(s->field(c.field)->value, c.accepted ? c.entry : "");
    }
    FormData* s = statement();
    EXPECT_FALSE(enterIn(s, "section9_code3", "200"));
    EXPECT_EQ(ui->lastAlertBody(),
              "Code can't be found in Productive Capacity Inventory Codes List in Farming Income and the "
              "AgriStability and AgriInvest Programs Harmonized Guide.");
}

// Without a province the user is told once; amounts are kept, inventory
// codes refused. A perishable crop has no ending inventory.
TEST_F(T1273Test, ProvinceReminderAndPerishableCrops) {
    FormData* s = statement();
    const size_t before = ui->alertsShown.size();
    EXPECT_TRUE(enterIn(s, "line9540", "300"));
    EXPECT_EQ(ui->alertsShown.size(), before + 1);
    EXPECT_NE(ui->lastAlertBody().find("use form T1163 instead of T1273"), std::string::npos);
    EXPECT_DOUBLE_EQ(s->field("line9540")->numValue, 300);
    EXPECT_FALSE(enterIn(s, "section8_code1", "5001"));
    EXPECT_EQ(ui->lastAlertBody(),
              "Code can't be found in Inventory Code Lists A and B in Farming Income and the AgriStability and "
              "AgriInvest Programs Harmonized Guide for current province.");
    EXPECT_TRUE(enterIn(s, "province_of_main_farmstead", "YT"));
    const size_t afterProvince = ui->alertsShown.size();
    // Row 12: an ending inventory entered first, then a perishable code
    // (4995, open to Yukon) clears it; a new one is refused.
    EXPECT_TRUE(enterIn(s, "section8_ending_inventory12", "40"));
    EXPECT_TRUE(enterIn(s, "section8_code12", "4995"));
    EXPECT_EQ(ui->alertsShown.size(), afterProvince);
    EXPECT_DOUBLE_EQ(s->field("section8_ending_inventory12")->numValue, 0);
    EXPECT_FALSE(enterIn(s, "section8_ending_inventory12", "5"));
    EXPECT_EQ(ui->lastAlertBody(), "Perishable crop inventory valuation codes can't have an ending inventory value.");
    // A code that keeps (5001) or none: the inventory stays.
    EXPECT_TRUE(enterIn(s, "section8_code3", "5001"));
    EXPECT_TRUE(enterIn(s, "section8_ending_inventory3", "5"));
    EXPECT_TRUE(enterIn(s, "section8_ending_inventory4", "4000"));
    EXPECT_DOUBLE_EQ(s->field("section8_ending_inventory4")->numValue, 4000);
}

// The repeated identifiers, the answer pairs and the supplementary flag.
TEST_F(T1273Test, RepeatedFieldsPairsAndSupplementaryFlag) {
    FormData* s = statement();
    ASSERT_TRUE(enterIn(s, "province_of_main_farmstead", "MB"));
    ASSERT_TRUE(enterIn(s, "operation_number2", "2"));
    ASSERT_TRUE(enterIn(s, "participant_id", "12345674"));
    for (const char* f : {"operation_number3", "operation_number4", "operation_number5"})
        EXPECT_EQ(s->field(f)->value, "2") << f;
    EXPECT_EQ(s->field("PIN4")->value, "12345674");
    EXPECT_EQ(s->field("PIN5")->value, "12345674");
    ASSERT_TRUE(enterIn(s, "disaster_yes", "X"));
    ASSERT_TRUE(enterIn(s, "disaster_no", "X"));
    EXPECT_EQ(s->field("disaster_yes")->value, "");
    ASSERT_TRUE(enterIn(s, "add2", "X"));
    ASSERT_TRUE(enterIn(s, "remove2", "X"));
    EXPECT_EQ(s->field("add2")->value, "");
    ASSERT_TRUE(enterIn(s, "disaster_decrease_livestock_no", "X"));
    ASSERT_TRUE(enterIn(s, "disaster_decrease_livestock_yes", "X"));
    EXPECT_EQ(s->field("disaster_decrease_livestock_no")->value, "");

    // The flag needs a filed statement and a supplementary amount in the
    // rows it counts (1 to 15 of the inventories).
    ASSERT_TRUE(enterIn(s, "section7_endofyear_price16", "850"));
    ASSERT_TRUE(enterIn(s, "commodity_sale_amount1", "1000"));
    EXPECT_EQ(s->field("netfile")->value, "1");
    EXPECT_EQ(s->field("CAIS")->value, "");
    ASSERT_TRUE(enterIn(s, "section9_line113", "40"));
    EXPECT_EQ(s->field("CAIS")->value, "3");
    ASSERT_TRUE(enterIn(s, "commodity_sale_amount1", ""));
    EXPECT_EQ(s->field("netfile")->value, "");
    EXPECT_EQ(s->field("CAIS")->value, "");
}

// The filing getters of the supplementary sections and the program answers
// the harmonized statement adds.
TEST_F(T1273Test, FilingGetters) {
    FormData* s = statement();
    ASSERT_TRUE(enter("ID.dec31_province", "MB"));
    ASSERT_TRUE(enterIn(s, "province_of_main_farmstead", "NT"));
    const auto set = [&](const char* name, const char* v) { s->field(name)->setFieldValue(v); };
    set("section8_acres3", "12.5");
    set("section8_endofyear_price3", "3.25");
    set("section8_unit3", "3");
    set("section8_code3", "5001");
    set("section10_code1", "7");
    set("section10_endofyear_amount1", "400");
    set("section11_code1", "401");
    set("section11_ending_receivable1", "1234.50");
    set("section8_unseedable_acres5", "2");
    set("township", "12");
    set("combined_operation_yes", "X");
    set("other_PIN2", "22222222");
    set("partnership", "X");
    set("partner2_last_name", "Smith");
    set("contract_number2", "C-77");
    struct Case {
        const char* call;
        const char* filed;
    };
    const Case cases[] = {
        {"section8_acres,3", "12500"},          {"section8_endofyear_price,3", "325"},
        {"section8_unitXML,3", "03"},           {"section8_unit,3", "3"},
        {"IsSection8EndingInventory,3", "YES"}, {"section8_ending_inventory,3", "000"},
        {"section8_unseedable_acres,3", "0000"}, {"IsSection8Code,5", "YES"},
        {"section8_code,5", ""},                {"IsSection8", "YES"},
        {"IsSection7", "NO"},                   {"section10_code,1", "007"},
        {"section10_code,2", "000"},            {"IsSection10", "YES"},
        {"section11_ending_receivable,1", "1235"}, {"IsSection12", "NO"},
        {"IsSection9", "NO"},                   {"disaster_decrease_livestock", ""},
        {"disaster_decrease_livestockXML", "2"}, {"IsContractNumber,2", "YES"},
        {"IsContractNumber,7", "NO"},           {"IsDistrictName", "NO"},
        {"IsTownship", "YES"},                  {"IsMeridian", "NO"},
        {"IsOtherOperation,2", "YES"},          {"IsOtherOperation,1", "NO"},
        {"IsCombinedOperation", "YES"},         {"combined_operation", "1"},
        {"partner2_PIN", ""},                   {"partner1_PIN", "00000000"},
        {"letter2contact", "2"},                {"IsLetter2Contact", "NO"},
    };
    for (const Case& c : cases) EXPECT_EQ(getter(s, c.call), c.filed) << c.call;
    // Another partner of a sole proprietorship is filed with zeros.
    set("partnership", "");
    set("sole_proprietorship", "X");
    EXPECT_EQ(getter(s, "partner2_PIN"), "00000000");
    // With nothing of the land description entered, all of it is asked for.
    set("township", "");
    EXPECT_EQ(getter(s, "IsMeridian"), "YES");
    set("province_of_main_farmstead", "BC");
    EXPECT_EQ(getter(s, "IsDistrictName"), "YES");
}

} // namespace
} // namespace t1::test
