// Self-employment statements: T2125 (business and professional income),
// T2121 (fishing), T2042 (farming), T776 (rental), their capital cost
// allowance schedule, the motor vehicle charts and the MOTOR and T1139
// child forms, and what reaches the T1. Figures are the CRA's for 2024:
// the half-year rule, accelerated investment incentive property available
// for use in 2024 (no half-year rule; relevant factor 0 for most classes,
// 1 1/2 for zero-emission vehicles of class 54), the lease ceilings of a
// 2024 lease (37,000 capital cost, 1,050 a month, list price 37,000 / 0.85
// = 43,529), 350 of interest per 30 days, and the restricted farm loss
// (2,500 plus half of the next 30,000, at most 17,500).
#include "tests/forms/SlipTestSupport.h"

#include "forms/business/Kit.h"
#include "forms/slips/Getters.h"
#include "model/Entry.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"
#include "platform/Platform.h"

#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Expected = std::vector<std::pair<std::string, double>>;

struct Case {
    const char* what;
    Entries entries;
    Expected expected;
};

class Statements : public SlipTest {
protected:
    // Copy `i` of a statement (the form is built on its first use).
    FormData* statement(const std::string& form, int i = 0, int ret = 0) {
        Taxpayer* tp = taxpayerAt(ret);
        if (tp->form(form)->internalField) {
            TaxpayerScope scope(ret);
            tp->addForm(form);
        }
        return slip(form, i, ret);
    }
    void enterAll(FormData* c, const Entries& e) {
        for (const auto& [name, text] : e) EXPECT_TRUE(enterIn(c, name, text)) << name << "=" << text;
    }
    void expectAll(FormData* c, const Expected& x, const std::string& what = {}) {
        for (const auto& [name, value] : x) {
            FieldData* f = c->field(name);
            ASSERT_NE(f, nullptr) << name;
            EXPECT_NEAR(f->numValue, value, 0.005) << what << ": " << c->formName() << "." << name;
        }
    }
    double t1(const std::string& line, int ret = 0) { return field("T1", line, 0, ret)->numValue; }
    FormDataChild* child(FormData* parent, int slot) { return parent->childForms[slot - 1]; }
};

// ---------------------------------------------------------------- T2125

// A sole proprietor: sales 80,000; opening inventory 5,000, purchases
// 20,000, closing inventory 6,000: cost of goods sold 19,000, gross profit
// 61,000. Advertising 1,000, office 500.
// Vehicle: 16,000 of 20,000 km for business; fuel 3,000 and insurance 2,000:
// 5,000 x 16,000 / 20,000 = 4,000 (line 9281).
// Class 8: UCC 5,000, additions 2,000 (half-year rule): (5,000 + 2,000 -
// 1,000) x 20% = 1,200; UCC left 5,800.
// Class 10.1: a car of 30,000 available for use in 2024 (AIIP, relevant
// factor 0: no half-year rule): 30,000 x 30% = 9,000; personal use 20%:
// 1,800. Line 9936: 1,200 + 9,000 - 1,800 = 8,400.
// Expenses 1,000 + 500 + 4,000 + 8,400 = 13,900; line 9369 47,100.
// Home: heat 2,000 + electricity 1,000, personal use 2,700: 300 (line 9945).
// Net income 47,100 - 300 = 46,800.
TEST_F(Statements, SoleProprietorReachesLine13500) {
    FormData* c = statement("T2125");
    enterAll(c, {{"part1", "X"},
                 {"line_A", "80000"},
                 {"line8300", "5000"},
                 {"line8320", "20000"},
                 {"line8500", "6000"},
                 {"line8521", "1000"},
                 {"line8810", "500"},
                 {"chartA_line1", "16000"},
                 {"chartA_line2", "20000"},
                 {"chartA_line3", "3000"},
                 {"chartA_line5", "2000"},
                 {"areaA_class_number1", "8"},
                 {"start_UCC1", "5000"},
                 {"cost_of_addition1", "2000"},
                 {"rate1", "20"},
                 {"areaA_class_number2", "10.1"},
                 {"cost_of_addition2", "30000"},
                 {"AIIP_addition2", "30000"},
                 {"relevant_rate2", "0"},
                 {"rate2", "30"},
                 {"personal_part", "1800"},
                 {"home_expense1", "2000"},
                 {"home_expense2", "1000"},
                 {"home_expense9", "2700"}});
    expectAll(c, {{"line8299", 80000},
                  {"line8518", 19000},
                  {"line8519", 61000},
                  {"line_K", 61000},
                  {"chartA_line13", 4000},
                  {"line9281", 4000},
                  {"CCA1", 1200},
                  {"end_UCC1", 5800},
                  {"CCA2", 9000},
                  {"end_UCC2", 21000},
                  {"total_CCA", 10200},
                  {"line9936", 8400},
                  {"line9369", 47100},
                  {"line9945", 300},
                  {"line9946", 46800},
                  // Before CCA: 61,000 - 5,500 - 300 = 55,200, the ceiling of immediate expensing.
                  {"line9946_noCCA", 55200},
                  {"note3_amount", 55200},
                  {"line13499", 80000},
                  {"line13500", 46800},
                  {"only_income", 46800},
                  {"earnedIncome", 46800}});
    EXPECT_EQ(c->field("netfile")->value, "1");
    EXPECT_EQ(c->field("netfile135")->value, "1");
    EXPECT_EQ(c->printNum(), 0);
    EXPECT_DOUBLE_EQ(t1("line13499"), 80000);
    EXPECT_DOUBLE_EQ(t1("line13500"), 46800);
    // A personal part above the allowance leaves no allowance, not a
    // negative one that would add to the income.
    EXPECT_TRUE(enterIn(c, "personal_part", "12000"));
    expectAll(c, {{"line9936", 0}, {"line9369", 55500}});
}

// Two businesses of the taxpayer and one of the spouse.
// Taxpayer copy 0, business: 30,000 - office 5,000 = 25,000 (line 13500).
// Copy 1, professional: fees 40,000 - professional fees 4,000 = 36,000 (13700).
// Spouse, commissions (line 13900): 12,000 - travel 2,000 = 10,000.
TEST_F(Statements, EachCopyReachesItsLineAndReturn) {
    session().taxpayerNumber = 2;
    enterAll(statement("T2125", 0), {{"part1", "X"}, {"line_A", "30000"}, {"line8810", "5000"}});
    enterAll(statement("T2125", 1), {{"part2", "X"}, {"line_D", "40000"}, {"line8860", "4000"}});
    enterAll(statement("T2125", 0, 1),
             {{"part1", "X"}, {"line_in_T1", "13900"}, {"line_A", "12000"}, {"line9200", "2000"}});
    EXPECT_DOUBLE_EQ(t1("line13499"), 30000);
    EXPECT_DOUBLE_EQ(t1("line13500"), 25000);
    EXPECT_DOUBLE_EQ(t1("line13699"), 40000);
    EXPECT_DOUBLE_EQ(t1("line13700"), 36000);
    EXPECT_DOUBLE_EQ(t1("line13900"), 0);
    EXPECT_DOUBLE_EQ(t1("line13899", 1), 12000);
    EXPECT_DOUBLE_EQ(t1("line13900", 1), 10000);
    EXPECT_DOUBLE_EQ(t1("line13500", 1), 0);
    EXPECT_EQ(statement("T2125", 0, 1)->field("netfile139")->value, "1");
    EXPECT_EQ(statement("T2125", 0, 1)->field("netfile135")->value, "");
    EXPECT_EQ(statement("T2125", 1)->field("netfile137")->value, "1");
}

TEST_F(Statements, T2125IncomeRules) {
    const Case cases[] = {
        // Professional income has no cost of goods sold: the gross goes whole to line K.
        {"professional",
         {{"part2", "X"}, {"line_D", "10000"}, {"line8300", "3000"}},
         {{"line8519", -3000}, {"line_K", 10000}, {"line13699", 10000}, {"line13700", 10000}}},
        // No part ticked: nothing of the income reaches the return.
        {"no part", {{"line_A", "10000"}, {"line8810", "400"}}, {{"line8299", 0}, {"line9369", -400}, {"line13500", 0}}},
        // A partner's 50% share of 20,000; a loss leaves nothing for the home.
        {"partner's share",
         {{"part1", "X"}, {"line_A", "20000"}, {"percentage_of_partnership", "50"}},
         {{"line_M", 10000}, {"line9946", 10000}}},
        {"home office on a loss",
         {{"part1", "X"}, {"line_A", "1000"}, {"line8810", "3000"}, {"home_expense1", "1500"}},
         {{"home_expense14", 0}, {"home_expense15", 1500}, {"line9945", 0}, {"line9946", -2000},
          {"only_income", 0}, {"earnedIncome", 0}}},
        // Flipped property: no earned income, the income counted on its own.
        {"flipped property",
         {{"part1", "X"}, {"line_A", "5000"}, {"flip_property", "X"}},
         {{"earnedIncome", 0}, {"flipPropertyIncome", 5000}, {"line13500", 5000}}},
    };
    int i = 0;
    for (const Case& k : cases) {
        FormData* c = statement("T2125", i++);
        enterAll(c, k.entries);
        expectAll(c, k.expected, k.what);
    }
}

TEST_F(Statements, T2125OptionPairsAndWebsiteShare) {
    FormData* c = statement("T2125");
    EXPECT_EQ(c->field("line_in_T1")->value, "13500");
    EXPECT_EQ(c->field("accounting_method_accrual")->value, "X");
    enterAll(c, {{"part1", "X"}, {"part2", "X"}, {"accounting_method_cash", "X"}});
    EXPECT_EQ(c->field("part1")->value, "");
    EXPECT_EQ(c->field("accounting_method_accrual")->value, "");
    EXPECT_TRUE(enterIn(c, "website_percentage", "100"));
    EXPECT_FALSE(enterIn(c, "website_percentage", "100.01"));
    EXPECT_EQ(ui->lastAlertBody(), "Percentage of gross income from website can't be greater than 100%.");
    EXPECT_DOUBLE_EQ(c->field("website_percentage")->numValue, 1);
}

// ---------------------------------------------------------------- capital cost allowance

TEST_F(Statements, CcaRows) {
    const Case cases[] = {
        {"opening UCC only", {{"start_UCC1", "10000"}, {"rate1", "30"}},
         {{"base_amount1", 10000}, {"CCA1", 3000}, {"end_UCC1", 7000}}},
        // Half-year rule: half of the net addition comes off the base.
        {"addition", {{"cost_of_addition1", "10000"}, {"rate1", "20"}},
         {{"adjustment1", 5000}, {"base_amount1", 5000}, {"CCA1", 1000}, {"end_UCC1", 9000}}},
        // AIIP of 2024 with factor 0: no half-year rule, no enhancement.
        {"AIIP factor 0",
         {{"cost_of_addition1", "10000"}, {"AIIP_addition1", "10000"}, {"relevant_rate1", "0"}, {"rate1", "20"}},
         {{"UCC_adjustment1", 0}, {"adjustment1", 0}, {"base_amount1", 10000}, {"CCA1", 2000}}},
        // A zero-emission vehicle (class 54, 30%) of 2024: 75% in the first year.
        {"AIIP factor 1 1/2",
         {{"cost_of_addition1", "50000"}, {"AIIP_addition1", "50000"}, {"relevant_rate1", "1 1/2"}, {"rate1", "30"}},
         {{"UCC_adjustment1", 75000}, {"base_amount1", 125000}, {"CCA1", 37500}, {"end_UCC1", 12500}}},
        // No factor chosen: 0, as for most property that became available
        // for use in 2024 (not the 1/2 of earlier years).
        {"AIIP default factor",
         {{"cost_of_addition1", "10000"}, {"AIIP_addition1", "10000"}, {"rate1", "20"}},
         {{"UCC_adjustment1", 0}, {"adjustment1", 0}, {"base_amount1", 10000}, {"CCA1", 2000}}},
        // Proceeds above the UCC: a negative UCC and no allowance.
        {"recapture", {{"start_UCC1", "1000"}, {"proceeds_of_disposition1", "5000"}, {"rate1", "20"}},
         {{"after_UCC1", -4000}, {"AIIP_reduction1", 5000}, {"base_amount1", 0}, {"CCA1", 0}, {"end_UCC1", 0}}},
        // Immediate expensing is held to the UCC after the year's changes.
        {"immediate expensing",
         {{"part1", "X"}, {"line_A", "10000"}, {"cost_of_addition1", "5000"}, {"DIEP_addition1", "5000"},
          {"proceeds_of_disposition1", "2000"}},
         {{"UCC_of_DIEP1", 3000}, {"immediate_expense1", 3000}, {"CCA1", 3000}, {"total_immediate_expense", 3000}}},
        // And to the income before the allowance (it makes no loss), shared
        // by the rows in order: 2,500 of income leaves 2,000 for row 1 and
        // 500 for row 2.
        {"immediate expensing above the income",
         {{"part1", "X"}, {"line_A", "2500"}, {"cost_of_addition1", "2000"}, {"DIEP_addition1", "2000"}, {"cost_of_addition2", "4000"},
          {"DIEP_addition2", "4000"}},
         {{"note3_amount", 2500}, {"immediate_expense1", 2000}, {"immediate_expense2", 500},
          {"total_immediate_expense", 2500}, {"remain_addition2", 3500}}},
        // An entered 0 is a claim of nothing; a claim above the maximum is the maximum.
        {"claim of 0", {{"start_UCC1", "10000"}, {"rate1", "30"}, {"CCA_claim1", "0"}},
         {{"CCA1", 0}, {"end_UCC1", 10000}}},
        {"claim above the maximum", {{"start_UCC1", "10000"}, {"rate1", "30"}, {"CCA_claim1", "5000"}},
         {{"CCA1", 3000}}},
        // A business started on July 1, 2024: 184 days of 365, so 10,000 at
        // 30% allows 3,000 x 184/365 = 1,512.33. A whole year allows all.
        {"short fiscal period",
         {{"start_UCC1", "10000"}, {"rate1", "30"}, {"fiscal_from_year", "2024"}, {"fiscal_from_month", "7"},
          {"fiscal_from_day", "1"}, {"fiscal_to_year", "2024"}, {"fiscal_to_month", "12"}, {"fiscal_to_day", "31"}},
         {{"CCA1", 1512.33}, {"end_UCC1", 8487.67}}},
        // November 1, 2023 to June 30, 2024: 243 days, 3,000 x 243/365.
        {"fiscal period over two calendar years",
         {{"start_UCC1", "10000"}, {"rate1", "30"}, {"fiscal_from_year", "2023"}, {"fiscal_from_month", "11"},
          {"fiscal_from_day", "1"}, {"fiscal_to_year", "2024"}, {"fiscal_to_month", "6"}, {"fiscal_to_day", "30"}},
         {{"CCA1", 1997.26}}},
        {"whole fiscal year",
         {{"start_UCC1", "10000"}, {"rate1", "30"}, {"fiscal_from_year", "2024"}, {"fiscal_from_month", "1"},
          {"fiscal_from_day", "1"}, {"fiscal_to_year", "2024"}, {"fiscal_to_month", "12"}, {"fiscal_to_day", "31"}},
         {{"CCA1", 3000}}},
        // Agreement shares of 60% and 50%: over 100%, no limit at all.
        {"agreement over 100%",
         {{"EPOP_agreement_yes", "X"}, {"EPOP_percent1", "60"}, {"EPOP_percent2", "50"}},
         {{"total_EPOP_percent", 1.1}, {"immediate_expense_limit", 0}, {"note3_amount", 0}}},
        {"areas B and D", {{"areaB_total_cost1", "3000"}, {"areaB_personal_part1", "500"},
                           {"areaD_proceed1", "300"}, {"areaD_personal_part1", "500"}},
         {{"line9925", 2500}, {"line9926", 0}}},
    };
    int i = 0;
    for (const Case& k : cases) {
        FormData* c = statement("T2125", i++);
        enterAll(c, k.entries);
        expectAll(c, k.expected, k.what);
    }
}

// A relevant factor the form does not offer: refused when typed; from a
// file it gives no adjustment and says so.
TEST_F(Statements, UnknownRelevantFactor) {
    FormData* c = statement("T2125");
    enterAll(c, {{"cost_of_addition1", "10000"}, {"AIIP_addition1", "10000"}, {"rate1", "20"}});
    EXPECT_FALSE(enterIn(c, "relevant_rate1", "3/4"));
    EXPECT_NE(ui->lastAlertBody().find("relevant factor"), std::string::npos);
    c->field("relevant_rate1")->setFieldValue("3/4");
    expectAll(c, {{"UCC_adjustment1", 0}, {"base_amount1", 10000}, {"CCA1", 2000}});
    ASSERT_FALSE(ui->statusTexts.empty());
    EXPECT_NE(ui->statusTexts.back().find("3/4"), std::string::npos);
    EXPECT_DOUBLE_EQ(business::aiipFactor("2 1/3"), 2.33333333);
    EXPECT_DOUBLE_EQ(business::aiipFactor(""), 0.0);
    EXPECT_DOUBLE_EQ(business::aiipFactor("1/2"), 0.5);
}

// ---------------------------------------------------------------- motor vehicles

TEST(LeaseCeilings, ByThePeriodTheLeaseBegan) {
    struct Row {
        const char* period;
        int column;
        double amount;
    };
    const Row rows[] = {
        {"2024", 1, 43529}, {"", 1, 43529},     {"2023", 2, 950},       {"2001-2021", 3, 30000},
        {"2015", 3, 30000}, {"2001", 1, 35294}, {"2000", 1, 31765},     {"1999", 3, 37000},
        {"2024 ", 2, 1050}, {"2022", 2, 900},   {"2021x", 3, 37000},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(business::leaseRate(r.period, r.column), r.amount) << r.period;
}

// A lease of 2024: tax 13%, list price 40,000, lease charges 12,000 for
// 365 days. Line 5: 85% of the greater of 40,000 and 43,529 x 1.13 =
// 49,187.77: 41,809.60. Line 6: 1,050 x 1.13 / 30 x 365 = 14,435.75.
// Line 7: 37,000 x 1.13 x 12,000 / 41,809.60 = 12,000.11. Line 8: 12,000.11.
// Interest: 350 / 30 x 60 days = 700, of 900 paid.
TEST_F(Statements, VehicleCharts) {
    FormData* c = statement("T2125");
    enterAll(c, {{"gst", "13"},
                 {"chartC_line4", "40000"},
                 {"chartC_line1", "12000"},
                 {"chartC_line3", "365"},
                 {"chartB_lineA", "900"},
                 {"chartB_lineB_2", "60"}});
    expectAll(c, {{"chartC_line4_1", 43529},
                  {"chartC_line5_1", 49187.77},
                  {"chartC_line5", 41809.60},
                  {"chartC_line6", 14435.75},
                  {"chartC_line7", 12000.11},
                  {"chartC_line8", 12000.11},
                  {"chartA_line8", 12000.11},
                  {"chartB_lineB", 700},
                  {"chartB_line3", 700},
                  {"chartA_line4", 700},
                  // No kilometres entered: no business part.
                  {"chartA_line13", 0}});
    EXPECT_TRUE(enterIn(c, "lease_year", "2015"));
    expectAll(c, {{"chartC_line4_1", 35294}, {"chartC_line6_1", 800}, {"chartC_line7_1", 30000}});
}

// A further vehicle on the MOTOR child: fuel 4,000 and interest 200 (at
// most 350 for 30 days): 4,200 x 15,000 / 20,000 km = 3,150 reaches the
// statement's line 9281 while `motor` is ticked.
TEST_F(Statements, MotorChildForm) {
    FormData* c = statement("T2125");
    enterAll(c, {{"part1", "X"}, {"line_A", "10000"}, {"motor", "X"}});
    EXPECT_EQ(ui->lastAlertBody(), "Child form MOTOR is added.");
    FormDataChild* m = child(c, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->field("chartC_line4_1")->numValue, 43529);
    EXPECT_DOUBLE_EQ(m->field("chartB_lineB_1")->numValue, 350);
    enterAll(m, {{"chartA_line1", "15000"}, {"chartA_line2", "20000"}, {"chartA_line3", "4000"},
                 {"chartB_lineA", "200"}, {"chartB_lineB_2", "30"}});
    expectAll(c, {{"motor_expense", 3000 + 150}, {"motor_interest", 200}, {"line9281", 3150}, {"line9946", 6850}});
    EXPECT_TRUE(enterIn(c, "motor", ""));
    EXPECT_EQ(ui->lastAlertBody(), "Child form MOTOR is deleted.");
    EXPECT_EQ(child(c, 3), nullptr);
    expectAll(c, {{"motor_expense", 0}, {"motor_interest", 200}, {"line9281", 0}, {"line9946", 10000}});
    EXPECT_DOUBLE_EQ(t1("line13500"), 10000);
}

// The child goes to the statement whose mark changed, whatever copy the
// screen shows (a scripted entry into the second statement).
TEST_F(Statements, AChildFormGoesToTheStatementWhoseMarkChanged) {
    FormData* first = statement("T2125", 0);
    FormData* second = statement("T2125", 1);
    ASSERT_NE(second, nullptr);
    platform::screen().moveTo("T2125", 0, 1);
    EXPECT_TRUE(enterIn(second, "motor", "X"));
    EXPECT_NE(child(second, 3), nullptr);
    EXPECT_EQ(child(first, 3), nullptr);
}

// ---------------------------------------------------------------- T1139

// A fiscal period of July 1, 2023 to June 30, 2024 with net income 732:
// the additional income to December 31 is 732 x 184 / 366 = 368, and
// line 13500 takes 732 + 368 = 1,100.
TEST_F(Statements, ReconciliationToDecember31) {
    FormData* c = statement("T2125");
    enterAll(c, {{"part1", "X"},
                 {"line_A", "732"},
                 {"fiscal_from_year", "2023"},
                 {"fiscal_from_month", "7"},
                 {"fiscal_from_day", "1"},
                 {"fiscal_to_year", "2024"},
                 {"fiscal_to_month", "6"},
                 {"fiscal_to_day", "30"},
                 {"reconciliation", "X"}});
    FormDataChild* r = child(c, 1);
    ASSERT_NE(r, nullptr);
    expectAll(r, {{"business_lineA", 732}, {"curr_lineC", 184}, {"curr_lineD", 366}, {"curr_result", 368},
                  {"business_lineD", 368}, {"business_lineG", 1100}, {"business_lineL", 0}});
    expectAll(c, {{"T1139_lineG", 1100}, {"line13500", 1100}});
    EXPECT_DOUBLE_EQ(t1("line13500"), 1100);
    // Income already reported for the part of the period in 2023 comes off.
    EXPECT_TRUE(enterIn(r, "business_lineF", "300"));
    EXPECT_DOUBLE_EQ(t1("line13500"), 800);
    EXPECT_TRUE(enterIn(c, "reconciliation", ""));
    expectAll(c, {{"T1139_lineG", 0}, {"line13500", 732}});
}

// A period ending December 31: lines H to L; the year's income as it is.
TEST_F(Statements, ReconciliationOfACalendarYear) {
    FormData* c = statement("T2125");
    enterAll(c, {{"part1", "X"}, {"line_A", "500"}, {"fiscal_from_year", "2024"}, {"fiscal_from_month", "1"},
                 {"fiscal_from_day", "1"}, {"fiscal_to_year", "2024"}, {"fiscal_to_month", "12"},
                 {"fiscal_to_day", "31"}, {"reconciliation", "X"}});
    expectAll(child(c, 1), {{"business_lineI", 500}, {"business_lineA", 0}, {"curr_lineC", 0}, {"curr_lineD", 366},
                            {"business_lineL", 500}});
    expectAll(c, {{"T1139_lineL", 500}, {"T1139_lineG", 0}, {"line13500", 500}});
}

// ---------------------------------------------------------------- T776

// Two co-owners of a building, half each. Rents 24,000; mortgage interest
// 6,000, property taxes 3,000, insurance 1,000: 14,000, a share of 7,000.
// Class 1 UCC 400,000 x 4% = 16,000 for the building, 8,000 for a half
// share, but the allowance can't make a loss: 7,000, net income 0.
// The spouse claims no allowance: 7,000 (line 12600).
TEST_F(Statements, RentalOfTwoCoOwners) {
    session().taxpayerNumber = 2;
    const Entries shared{{"allUnit1_gross_rent", "24000"},
                         {"line8710", "6000"},
                         {"line9180", "3000"},
                         {"line8690", "1000"},
                         {"percentage_of_partnership", "50"},
                         {"areaA_class_number1", "1"},
                         {"start_UCC1", "400000"},
                         {"rate1", "4"}};
    FormData* mine = statement("T776");
    enterAll(mine, shared);
    enterAll(mine, {{"your_share_of_CCA", "8000"}});
    FormData* spouse = statement("T776", 0, 1);
    enterAll(spouse, shared);
    enterAll(spouse, {{"CCA_claim1", "0"}});
    expectAll(mine, {{"line8299", 24000}, {"line7", 10000}, {"line9369", 14000}, {"line9", 7000},
                     {"CCA1", 16000}, {"total_CCA", 8000}, {"line9936", 7000}, {"line9946", 0}});
    expectAll(spouse, {{"CCA1", 0}, {"line9936", 0}, {"line9946", 7000}});
    EXPECT_DOUBLE_EQ(t1("line12599"), 24000);
    EXPECT_DOUBLE_EQ(t1("line12600"), 0);
    EXPECT_DOUBLE_EQ(t1("line12600", 1), 7000);
}

TEST_F(Statements, RentalRules) {
    const Case cases[] = {
        // Short-term rents are part of all the rents; the personal part of the expenses comes off.
        {"rents and personal expenses",
         {{"allUnit1_gross_rent", "12000"}, {"shortTerm1_gross_rent", "3000"}, {"line8230", "500"},
          {"line8710", "2000"}, {"line8710_1", "500"}},
         {{"line8140", 3000}, {"line8299", 12500}, {"line9949_1", 2000}, {"line9949", 500}, {"line7", 1500}}},
        // Non-compliant rental: 1,000 x 30 / 120 units.
        {"non-compliant share",
         {{"expenses_portion1", "1000"}, {"expenses_non_compliant1", "30"}, {"expenses_compliant1", "120"}},
         {{"expenses_amount1", 250}, {"line9366", 250}}},
        // A class's negative UCC is recaptured at the owner's share.
        {"recapture", {{"start_UCC1", "1000"}, {"proceeds_of_disposition1", "3000"}, {"percentage_of_partnership", "50"}},
         {{"line9947", 1000}, {"line9946", 1000}}},
        // The CCA of a class used for non-compliant rentals comes out of the claim.
        {"non-compliant CCA",
         {{"areaA_class_number1", "8"}, {"start_UCC1", "10000"}, {"rate1", "20"}, {"allUnit1_gross_rent", "9000"},
          {"non_compliant_class1", "8"}, {"CCA_portion1", "700"}, {"CCA_non_compliant1", "1"}, {"CCA_compliant1", "1"}},
         {{"CCA1", 2000}, {"non_compliant1", 700}, {"CCA_claimed1", 1300}, {"total_CCA", 1300}, {"line9946", 7700}}},
        // CCA can't make a rental loss: classes allowing 4,000 (100,000 at
        // 4%) and 2,000 (10,000 at 20%) against rents of 3,000 take 3,000, half
        // of each class, and each closing UCC keeps the other half:
        // 100,000 - 2,000 = 98,000 and 10,000 - 1,000 = 9,000.
        {"CCA limited by rental income",
         {{"areaA_class_number1", "1"}, {"start_UCC1", "100000"}, {"rate1", "4"}, {"areaA_class_number2", "8"},
          {"start_UCC2", "10000"}, {"rate2", "20"}, {"allUnit1_gross_rent", "3000"}},
         {{"total_CCA", 6000}, {"line9936", 3000}, {"end_UCC1", 98000}, {"end_UCC2", 9000}, {"line9946", 0}}},
        // A co-owner of half who enters no share of the CCA claims half of
        // the classes' allowance: rents 24,000 less 6,000 is 18,000, 9,000 for
        // half; 200,000 at 4% is 8,000, 4,000 for half; net income 5,000.
        {"co-owner's share of the CCA",
         {{"allUnit1_gross_rent", "24000"}, {"line8710", "6000"}, {"percentage_of_partnership", "50"},
          {"areaA_class_number1", "1"}, {"start_UCC1", "200000"}, {"rate1", "4"}},
         {{"line9", 9000}, {"CCA_claimed1", 8000}, {"total_CCA", 4000}, {"line9936", 4000}, {"end_UCC1", 192000},
          {"line9946", 5000}}},
        // An entered share of a partnership's income replaces the worked one.
        {"partnership income", {{"allUnit1_gross_rent", "9000"}, {"line18", "-300"}, {"line9974", "100"},
                                {"line9943", "50"}},
         {{"line17", 9000}, {"line9946", -250}}},
    };
    // Each case on a return of its own: the rentals of a return limit the
    // allowance together.
    for (const Case& k : cases) {
        AppModel::TearDown();
        AppModel::SetUp();
        FormData* c = statement("T776");
        enterAll(c, k.entries);
        expectAll(c, k.expected, k.what);
    }
}

// The allowance can't make a loss of all the rentals together. Rents of
// 15,000 less 5,000 of interest on the first statement, 10,000 before the
// allowance; a loss of 3,000 on the second: class 1 allows 12,000 (300,000
// at 4%) but takes 7,000, and line 12600 is nil. A partnership's rental
// loss of 4,000 (T5013 box 107) then leaves 3,000. When the second
// statement turns to an income of 1,000, the rentals together have 7,000
// before the allowance, all of it taken on the first statement.
TEST_F(Statements, RentalAllowanceCountsAllRentalsTogether) {
    FormData* first = statement("T776");
    enterAll(first, {{"allUnit1_gross_rent", "15000"}, {"line8710", "5000"}, {"areaA_class_number1", "1"},
                     {"start_UCC1", "300000"}, {"rate1", "4"}});
    FormData* second = statement("T776", 1);
    enterAll(second, {{"allUnit1_gross_rent", "2000"}, {"line8710", "5000"}});
    expectAll(first, {{"total_CCA", 12000}, {"line9936", 7000}, {"end_UCC1", 293000}, {"line9946", 3000}});
    EXPECT_DOUBLE_EQ(t1("line12600"), 0);
    enterAll(slip("T5013"), {{"add_box1_num", "107"}, {"add_box1_amount", "-4000"}});
    expectAll(first, {{"line9936", 3000}, {"line9946", 7000}});
    EXPECT_DOUBLE_EQ(t1("line12600"), 0);
    enterAll(second, {{"line8710", "1000"}});
    expectAll(first, {{"line9936", 7000}, {"line9946", 3000}});
    EXPECT_DOUBLE_EQ(t1("line12600"), 0);
}

// The limit is the rentals' income together, whichever statement the
// classes are on: 10,000 before the allowance on the first (class 1 allows
// 4,000 of 100,000), 2,000 on the second (8,000 of 200,000). All 12,000 is
// taken; the second statement shows a loss of 6,000 and line 12600 is nil.
// A partnership's rental income raises the limit: the second statement's
// own loss of 1,000 before the allowance with 10,000 from a partnership
// (T5013 box 110) leaves 9,000 to take.
TEST_F(Statements, RentalAllowanceLimitIsTheRentalsTogether) {
    FormData* first = statement("T776");
    enterAll(first, {{"allUnit1_gross_rent", "20000"}, {"line8710", "10000"}, {"areaA_class_number1", "1"},
                     {"start_UCC1", "100000"}, {"rate1", "4"}});
    FormData* second = statement("T776", 1);
    enterAll(second, {{"allUnit1_gross_rent", "12000"}, {"line8710", "10000"}, {"areaA_class_number1", "1"},
                      {"start_UCC1", "200000"}, {"rate1", "4"}});
    expectAll(first, {{"line9936", 4000}, {"line9946", 6000}});
    expectAll(second, {{"line9936", 8000}, {"line9946", -6000}});
    EXPECT_DOUBLE_EQ(t1("line12600"), 0);

    enterAll(first, {{"allUnit1_gross_rent", ""}, {"line8710", ""}, {"start_UCC1", ""}});
    enterAll(second, {{"allUnit1_gross_rent", "10000"}, {"line8710", "11000"}, {"start_UCC1", "300000"}});
    enterAll(slip("T5013"), {{"add_box1_num", "110"}, {"add_box1_amount", "10000"}});
    expectAll(second, {{"total_CCA", 12000}, {"line9936", 9000}, {"line9946", -10000}});
    EXPECT_DOUBLE_EQ(t1("line12600"), 0);
}

TEST_F(Statements, RentalForeignCountrySlot) {
    FormData* c = statement("T776");
    enterAll(c, {{"allUnit1_gross_rent", "4000"}, {"foreign_country", "2"}});
    expectAll(c, {{"line9946_country2", 4000}, {"line9946_country0", 0}});
    EXPECT_TRUE(enterIn(c, "foreign_country", "0"));
    expectAll(c, {{"line9946_country2", 0}, {"line9946_country0", 4000}});
}

// ---------------------------------------------------------------- T2121 and T2042

// Fishing: sales 50,000; fuel 8,000, insurance 2,000; a boat of class 7 with
// UCC 40,000 at 15%: 6,000. Net income 50,000 - 16,000 = 34,000.
TEST_F(Statements, FishingStatement) {
    FormData* c = statement("T2121");
    enterAll(c, {{"income1", "50000"}, {"line9224", "8000"}, {"line8690", "2000"}, {"areaA_class_number1", "7"},
                 {"start_UCC1", "40000"}, {"rate1", "15"}});
    expectAll(c, {{"line8299", 50000}, {"line9936", 6000}, {"line9368", 16000}, {"line9946", 34000},
                  {"line14300", 34000}, {"earnedIncome", 34000}});
    EXPECT_DOUBLE_EQ(t1("line14299"), 50000);
    EXPECT_DOUBLE_EQ(t1("line14300"), 34000);
    // A second boat business adds to the same line.
    enterAll(statement("T2121", 1), {{"income1", "1000"}});
    EXPECT_DOUBLE_EQ(t1("line14300"), 35000);
}

// Part 7 of the fishing statement, worked from its rows alone. Home costs
// 6,000 + 3,000 = 9,000 (line 8), less the personal part 4,000 = 5,000
// (line 10), with 3,000 carried from last year = 8,000 (line 13). The claim
// is at most the net income after the partnership expenses, never below 0;
// what is left is carried forward.
TEST_F(Statements, FishingHomeOffice) {
    const Entries home = {{"home_expense1", "6000"}, {"home_expense2", "3000"}, {"home_expense9", "4000"},
                          {"home_expense12", "3000"}, {"other_partnership_expense_amount1", "1000"}};
    const Case cases[] = {
        // 10,000 - 2,000 = 8,000, less 1,000 = 7,000: 7,000 claimed, 1,000 carried.
        {"income above the costs",
         {{"income1", "10000"}, {"line8690", "2000"}},
         {{"home_expense8", 9000}, {"home_expense10", 5000}, {"home_expense13", 8000}, {"line9943", 1000},
          {"line_e", 7000}, {"home_expense14", 7000}, {"home_expense16", 7000}, {"home_expense15", 1000},
          {"line9945", 7000}, {"line9946", 0}}},
        // 2,000 - 2,000 = 0, less 1,000 = -1,000: nothing claimed, all 8,000 carried.
        {"a loss",
         {{"income1", "2000"}, {"line8690", "2000"}},
         {{"line_e", -1000}, {"home_expense14", 0}, {"home_expense16", 0}, {"home_expense15", 8000},
          {"line9946", -1000}}},
    };
    int i = 0;
    for (const Case& k : cases) {
        FormData* c = statement("T2121", i++);
        enterAll(c, home);
        enterAll(c, k.entries);
        expectAll(c, k.expected, k.what);
    }
}

// Farming: grain sales 5,000 and 15,000 of expenses, a loss of 10,000.
TEST_F(Statements, FarmLossRule) {
    struct Row {
        const char* type;
        const char* expenses;
        double line14100;
        double heldBack;
    };
    const Row rows[] = {
        // 2,500 + (10,000 - 2,500) / 2 = 6,250.
        {"P", "15000", -6250, -3750},
        // 2,500 + 37,500 / 2 = 21,250, held to 17,500.
        {"P", "45000", -17500, -22500},
        {"P", "7000", -2000, 0},
        {"N", "15000", 0, 0},
        {"", "15000", -10000, 0},
    };
    int i = 0;
    for (const Row& r : rows) {
        FormData* c = statement("T2042", i++);
        enterAll(c, {{"line9371", "5000"}, {"line9661", r.expenses}, {"farm_loss_type", r.type}});
        expectAll(c, {{"line14100", r.line14100}, {"line14100_1", r.heldBack}, {"only_income", 0}},
                  std::string("type ") + r.type + ", expenses " + r.expenses);
    }
    // -6,250 - 17,500 - 2,000 + 0 - 10,000.
    EXPECT_DOUBLE_EQ(t1("line14100"), -35750);
    EXPECT_DOUBLE_EQ(statement("T2042", 0)->field("line54950")->numValue, 10000);
}

// Farming income: 30,000 of grain less 10,000 of expenses and a tractor
// (class 10, UCC 20,000 at 30% = 6,000).
TEST_F(Statements, FarmingStatement) {
    FormData* c = statement("T2042");
    enterAll(c, {{"line9371", "30000"}, {"line9661", "10000"}, {"start_UCC1", "20000"}, {"rate1", "30"}});
    expectAll(c, {{"line9659", 30000}, {"line9936", 6000}, {"line9898", 16000}, {"line9946", 14000},
                  {"line14100", 14000}, {"earnedIncome", 14000}});
    EXPECT_DOUBLE_EQ(t1("line14099"), 30000);
    EXPECT_DOUBLE_EQ(t1("line14100"), 14000);
    // 400 of the allowance is for the part of the home used for the farm:
    // it moves to the home expenses (2,000 of heat with it), so the
    // allowance is counted once: 30,000 - 10,000 - 5,600 - 2,400.
    enterAll(c, {{"home_expense1", "2000"}, {"home_expense11", "400"}});
    expectAll(c, {{"line9936", 5600}, {"line9945", 2400}, {"line9946", 12000}});
}

// ---------------------------------------------------------------- filing getters

TEST_F(Statements, FilingGetters) {
    FormData* business = statement("T2125");
    enterAll(business, {{"part1", "X"},
                        {"line_A", "0.40"},
                        {"business_name", "Lakeside Small Engine Repairs and Sales Inc"},
                        {"business_address", "12 Main Street"},
                        {"city", "Kenora"},
                        {"fiscal_from_year", "2024"},
                        {"fiscal_from_month", "3"},
                        {"fiscal_from_day", "1"},
                        {"percentage_of_partnership", "37.5"},
                        {"partner3_last_name", "Roy"},
                        {"partner1_first_name", "Ann"},
                        {"partner1_percentage", "12.3456"},
                        {"website_number", "0"},
                        {"website_percentage", "25"},
                        {"line8300", "1234.56"}});
    FormData* rental = statement("T776");
    enterAll(rental, {{"business_address", "12 Main Street, Unit 4"}, {"partner2_last_name", "Roy"},
                      {"allUnit1_gross_rent", "1234.56"}, {"to_year", "2024"}});
    struct Row {
        FormData* copy;
        const char* getter;
        const char* text;
    };
    const Row texts[] = {
        {business, "business_name", "Lakeside Small Engine Repairs "},
        {business, "business_address_long", "12 Main Street Kenora"},
        {business, "period_from", "20240301"},
        {business, "period_fromXML", "2024-03-01"},
        {business, "period_to", ""},
        {business, "percentage_of_partnership", "3750"},
        {business, "partner1_percentage", "123456"},
        {business, "partner3_first_name", ""},
        {business, "partner3_SIN", "00000000"},
        {business, "partnership_id_number", "000000000"},
        {business, "accounting_method", "1"},
        {business, "type_of_business_code", "02"},
        {business, "website_number", "0"},
        {business, "website_percentage", "025"},
        {business, "website_percentage_2D", "25"},
        // A total that rounds to nothing is filed as 1; cost of goods only for a business.
        {business, "line8299", "1"},
        {business, "line8300", "1235"},
        {rental, "street_address", "12 Main Street"},
        {rental, "period_to", "20241231"},
        {rental, "partner2_first_name", " "},
        {rental, "partnership_id_number", ""},
        {rental, "line8299", "1234.560000"},
        {rental, "business_name", " "},
    };
    for (const Row& r : texts) {
        auto a = callGetter(*r.copy, r.getter);
        ASSERT_TRUE(a.has_value()) << r.getter;
        EXPECT_EQ(a->text, r.text) << r.copy->formName() << "." << r.getter;
    }
    EXPECT_TRUE(callGetter(*business, "IsPartner3")->yes);
    EXPECT_TRUE(callGetter(*business, "IsPartner3SIN")->yes);
    EXPECT_FALSE(callGetter(*business, "IsPartner3FirstName")->yes);
    EXPECT_FALSE(callGetter(*business, "IsPartnershipId")->yes);
    EXPECT_TRUE(callGetter(*rental, "IsPartner2FirstName")->yes);
    EXPECT_TRUE(callGetter(*rental, "IsBusinessAddress")->yes);
    EXPECT_FALSE(callGetter(*rental, "IsUrl1").has_value());   // no web presence on a rental
    // The table files the getter totals and the entered lines by code.
    auto* sfd = dynamic_cast<FormDataSFD*>(business);
    ASSERT_NE(sfd, nullptr);
    EXPECT_EQ(sfd->fieldCount, 48);
}

} // namespace
} // namespace t1::test
