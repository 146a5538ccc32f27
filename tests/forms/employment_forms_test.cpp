// The employment expenses and other federal deduction forms: T777 with its
// vehicle charts and labour mobility schedules, T778, T929, T2222, T1043,
// T746, T90 and T2205, with the T1 lines they feed. Figures are worked by
// hand from the CRA's 2024 rules.
#include "tests/forms/FormCases.h"

#include "forms/slips/Getters.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"
#include "platform/testing/ScriptedPlatform.h"

#include <string>

namespace t1::test {
namespace {

class EmploymentForms : public FormCases {
protected:
    // Two returns of a married couple, as "Add spouse return" makes them.
    void couple() {
        session().taxpayerNumber = 2;
        for (int ret = 0; ret < 2; ++ret) {
            TaxpayerScope scope(ret);
            at("ID.married", ret)->setFieldValue("X");
        }
        recal_spouse();
    }
    // An entry into the return given, made while that return is the current one.
    bool enter(const std::string& ref, const std::string& text, int ret = 0) {
        TaxpayerScope scope(ret);
        return FormCases::enter(ref, text, ret);
    }
    // The message of a refused entry, "" when it was accepted.
    std::string refusal(const std::string& ref, const std::string& text) {
        const size_t before = ui->alertsShown.size();
        if (enter(ref, text)) return ui->alertsShown.size() == before ? "" : "accepted with a message";
        return ui->lastAlertBody();
    }
};

// ---------------------------------------------------------------- T777

TEST_F(EmploymentForms, EmploymentExpensesReachLine22900) {
    const FormCase cases[] = {
        // A commissioned employee with a car leased all of 2024 (list price
        // 60,000, 12,000 of lease charges, 13% HST), 18,000 of 30,000 km for
        // work. Chart C: list price max(43,529 x 1.13 = 49,187.77, 60,000)
        // x 85% = 51,000; 1,050 x 1.13 / 30 x 365 = 14,435.75; 37,000 x 1.13
        // / 51,000 x 12,000 = 9,837.65; the least, 9,837.65, is line 11.
        // Line 13: 3,000 + 1,000 + 2,000 + 150 + 9,837.65 = 15,987.65, of
        // which 18/30 is 9,592.59 (line 16, code 9281). Meals of 800 count
        // half: 400. Total 1,200 + 9,592.59 + 400 = 11,192.59, to the cent
        // on T1 line 22900.
        {"commissioned employee, leased vehicle",
         {{"T777.line8520", "1200"}, {"T777.line8523_1", "800"}, {"T777.line3", "18000"}, {"T777.line4", "30000"},
          {"T777.line5", "3000"}, {"T777.line6", "1000"}, {"T777.line7", "2000"}, {"T777.line8", "150"},
          {"T777.gst", "13"}, {"T777.chartC_line1", "12000"}, {"T777.chartC_line3", "365"},
          {"T777.chartC_line4", "60000"}},
         {{"T777.chartC_line5", 51000}, {"T777.chartC_line6", 14435.75}, {"T777.chartC_line7", 9837.65},
          {"T777.line11", 9837.65}, {"T777.line13", 15987.65}, {"T777.line9281", 9592.59}, {"T777.line8523", 400},
          {"T777.line9368", 11192.59}, {"T1.line22900", 11192.59}}},
        // The 2022 lease limits (900 a month, 34,000): 900 x 1.13 / 30 x 365
        // = 12,373.50; 34,000 x 1.13 / 51,000 x 12,000 = 9,040.
        {"lease begun in 2022",
         {{"T777.lease_year", "2022"}, {"T777.gst", "13"}, {"T777.chartC_line1", "12000"},
          {"T777.chartC_line3", "365"}, {"T777.chartC_line4", "60000"}},
         {{"T777.chartC_line6", 12373.5}, {"T777.chartC_line7", 9040}, {"T777.line11", 9040}}},
        // A salaried employee's home office: 21,500 of home expenses, 10%
        // of the home, used 84 of the 168 hours of the week: 1,075; the
        // supplies (300) and the space stay below the 60,000 of income.
        {"salaried employee, home office shared with the family",
         {{"T777.line8810", "300"}, {"T777.line17", "1200"}, {"T777.line18", "1800"}, {"T777.line19", "500"},
          {"T777.line20", "18000"}, {"T777.space_percent", "10"}, {"T777.work_hour", "84"},
          {"T777.line25_1", "60000"}},
         {{"T777.line22", 21500}, {"T777.subtotal1", 1075}, {"T777.line25", 59700}, {"T777.line9945", 1075},
          {"T777.line25_6", 0}, {"T777.line9368", 1375}, {"T1.line22900", 1375}}},
        // Used only for work: the whole 10%, 2,150. Income of 1,000 less the
        // 300 of supplies leaves 700 to claim; 1,450 is carried forward.
        {"office used only for work, limited by the income",
         {{"T777.line8810", "300"}, {"T777.line20", "21500"}, {"T777.space_percent", "10"},
          {"T777.designated", "X"}, {"T777.line25_1", "1000"}},
         {{"T777.subtotal1", 2150}, {"T777.line9945", 700}, {"T777.line25_6", 1450}, {"T777.line9368", 1000}}},
        // A commission employee adds property taxes and home insurance
        // (line 23, 5,000) to the 3,500 of line 22: 8,500 x 10% = 850.
        {"commission employee, property taxes and insurance",
         {{"T777.line17", "1500"}, {"T777.line20", "2000"}, {"T777.line23", "5000"}, {"T777.space_percent", "10"},
          {"T777.designated", "X"}, {"T777.line25_1", "100000"}},
         {{"T777.line22", 3500}, {"T777.subtotal1", 850}, {"T777.line9945", 850}}},
        // Capital cost allowance: a class 10 car (row 2) with 10,000 of UCC
        // and 4,000 added: 10,000 + 4,000 - 2,000 (half-year) = 12,000 x 30%
        // = 3,600, closing 10,400; a class 8 tool (row 1) of 1,000 added:
        // 500 x 20% = 100 to code 1777. A class 10.1 car (Part B) of 30,000:
        // 9,000. Line 9: 3,600 + 9,000 = 12,600, all of it for work.
        {"capital cost allowance",
         {{"T777.start_UCC2", "10000"}, {"T777.cost_of_addition2", "4000"}, {"T777.cost_of_addition1", "1000"},
          {"T777.partB_base_amount1", "30000"}, {"T777.line3", "100"}, {"T777.line4", "100"}},
         {{"T777.base_amount2", 12000}, {"T777.CCA2", 3600}, {"T777.end_UCC2", 10400}, {"T777.line1777", 100},
          {"T777.partB_CCA1", 9000}, {"T777.line9", 12600}, {"T777.line16", 12600},
          {"T777.line9368", 12700}}},
        // The accelerated investment incentive: with the factor 1 1/2, 4,000
        // of eligible additions raise the base by 6,000 and nothing is halved.
        {"accelerated investment incentive",
         {{"T777.cost_of_addition2", "4000"}, {"T777.AIIP_addition2", "4000"}, {"T777.relevant_rate2", "1 1/2"}},
         {{"T777.UCC_adjustment2", 6000}, {"T777.adjustment2", 0}, {"T777.base_amount2", 10000},
          {"T777.CCA2", 3000}}},
        // A claim of 0 claims nothing; a claim above the maximum takes the maximum.
        {"claim of nothing",
         {{"T777.start_UCC2", "10000"}, {"T777.CCA_claim2", "0"}},
         {{"T777.CCA2", 0}, {"T777.end_UCC2", 10000}}},
        {"claim above the maximum",
         {{"T777.start_UCC2", "10000"}, {"T777.CCA_claim2", "5000"}},
         {{"T777.CCA2", 3000}}},
        // Interest: 350 per 30 days for 60 days allows 700; 500 was paid.
        {"interest on the car loan",
         {{"T777.chartB_lineA", "500"}, {"T777.chartB_lineB_2", "60"}},
         {{"T777.chartB_lineB", 700}, {"T777.line10", 500}}},
        // A car bought in 2022 keeps the limit of 300: 3,900 paid over 365
        // days allows 300 / 30 x 365 = 3,650.
        {"interest on a car bought in 2022",
         {{"T777.chartB_lineA", "3900"}, {"T777.chartB_lineB_1", "300"}, {"T777.chartB_lineB_2", "365"}},
         {{"T777.chartB_lineB", 3650}, {"T777.line10", 3650}}},
    };
    for (const FormCase& c : cases) run(c);

    // Two employers, 100.40 each: T1 adds them to the cent, 200.80.
    fresh();
    ASSERT_TRUE(enter("T777.line8862", "100.40"));
    ASSERT_TRUE(enter("T777#1.line8862", "100.40"));
    EXPECT_NEAR(value("T1.line22900"), 200.80, 0.005);
    EXPECT_EQ(shown("T777.netfile"), "2");
    EXPECT_EQ(shown("T777#1.netfile"), "2");
}

TEST_F(EmploymentForms, T777RefusesWhatTheFormDoesNotAllow) {
    EXPECT_EQ(refusal("T777.line1770", "1000"), "");
    EXPECT_EQ(refusal("T777.line1770", "1000.01"), "Line 1770 can't be greater than $1000.00.");
    EXPECT_NEAR(value("T777.line1770"), 1000, 0.005);
    ASSERT_TRUE(enter("T777.partB_base_amount1", "10000"));
    EXPECT_EQ(refusal("T777.partB_CCA1", "3000.01"), "Exceed the limit (column 5 * column 6).");
    EXPECT_EQ(refusal("T777.partB_CCA1", "3000"), "");
}

TEST_F(EmploymentForms, LabourMobilitySchedulesAddToTheirOwnEmployer) {
    ASSERT_NE(at("T777.line41"), nullptr);
    ASSERT_NE(at("T777#1.line41"), nullptr);
    auto* first = dynamic_cast<FormDataSup*>(slip("T777", 0));
    auto* second = dynamic_cast<FormDataSup*>(slip("T777", 1));
    auto* s1 = dynamic_cast<FormDataSub*>(slip("T777s1", 0));
    auto* s2 = dynamic_cast<FormDataSub*>(slip("T777s1", 1));
    auto* s3 = dynamic_cast<FormDataSub*>(slip("T777s1", 2));
    ASSERT_TRUE(first && second && s1 && s2 && s3);
    first->attachSubFormCopy("T777s1", s1);
    first->attachSubFormCopy("T777s1", s2);
    second->attachSubFormCopy("T777s1", s3);
    // Expenses 6,000 and income 10,000 there: half is 5,000, capped at
    // 4,000; 2,000 left unclaimed.
    ASSERT_TRUE(enterIn(s1, "line33", "6000"));
    ASSERT_TRUE(enterIn(s1, "line38_1", "10000"));
    EXPECT_NEAR(s1->field("line39")->numValue, 4000, 0.005);
    EXPECT_NEAR(s1->field("line40")->numValue, 2000, 0.005);
    // Expenses 3,000 and income 4,000: 2,000 (half the income), 1,000 left.
    ASSERT_TRUE(enterIn(s2, "line34", "3000"));
    ASSERT_TRUE(enterIn(s2, "line38_1", "4000"));
    EXPECT_NEAR(s2->field("line39")->numValue, 2000, 0.005);
    EXPECT_NEAR(value("T777.line41"), 6000, 0.005);
    EXPECT_NEAR(value("T777.line1771"), 4000, 0.005);
    // A claim of 0 chosen on the second: 4,000 for the employer, no cap.
    ASSERT_TRUE(enterIn(s2, "line39_2", "0"));
    EXPECT_NEAR(s2->field("line39")->numValue, 0, 0.005);
    EXPECT_NEAR(s2->field("line40")->numValue, 3000, 0.005);
    EXPECT_NEAR(value("T777.line41"), 4000, 0.005);
    // The other employer's schedule adds only to its own copy.
    ASSERT_TRUE(enterIn(s3, "line35", "1000"));
    ASSERT_TRUE(enterIn(s3, "line38_1", "5000"));
    EXPECT_NEAR(value("T777#1.line41"), 1000, 0.005);
    EXPECT_NEAR(value("T777.line41"), 4000, 0.005);
    // The deduction is at most 4,000 for the year: of the 5,000, each
    // employer's copy takes its share, 3,200 and 800.
    EXPECT_NEAR(value("T777.line1771"), 3200, 0.005);
    EXPECT_NEAR(value("T777#1.line1771"), 800, 0.005);
    EXPECT_NEAR(value("T1.line22900"), 4000, 0.005);
}

// ---------------------------------------------------------------- T778 and T929

TEST_F(EmploymentForms, ChildCareLimits) {
    // Children born 2020 (4) and 2014 (10): 8,000 + 5,000 = 13,000 of
    // limits, 9,000 + 6,000 = 15,000 paid.
    const Entries kids = {{"T778.name_child1", "Ann Smith"}, {"T778.year_child1", "2020"},
                          {"T778.expense_child1", "9000"},  {"T778.name_child2", "Ben Smith"},
                          {"T778.year_child2", "2014"},     {"T778.expense_child2", "6000"}};
    auto with = [&](Entries more) {
        Entries all = kids;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const FormCase cases[] = {
        // Earned income 18,000: two-thirds, 12,000, is the claim.
        {"limited by two-thirds of earned income",
         with({{"T4.box14", "18000"}}),
         {{"T778.line1_1", 1}, {"T778.line3_1", 1}, {"T778.line4", 13000}, {"T778.line5", 15000},
          {"T778.line6", 12000}, {"T778.line9", 12000}, {"T778.line25", 12000}, {"T1.line21400", 12000}}},
        // A student parent (Part D): earned income 3,000 allows 2,000 on
        // line 9; 40 weeks in school at 2.5% of the 13,000 of limits (325
        // a week) add 13,000 at most, but the whole claim stops at two
        // thirds of the net income of 3,000 + 15,000 of RRSP income
        // (12,000): 10,000 on line 23, 12,000 in all.
        {"a student parent held to two thirds of net income",
         with({{"T4.box14", "3000"}, {"T4RSP.box22", "15000"}, {"T778.line16_1", "40"}}),
         {{"T778.line9", 2000}, {"T778.line21", 10000}, {"T778.line23", 10000}, {"T778.line25", 12000},
          {"T1.line21400", 12000}}},
        // Earned income 60,000: the per-child limits, 13,000.
        {"limited by the per-child amounts",
         with({{"T4.box14", "60000"}}),
         {{"T778.line7", 13000}, {"T1.line21400", 13000}}},
        // A child of 4 with the disability tax credit counts 11,000.
        {"a child eligible for the disability tax credit",
         with({{"T4.box14", "60000"}, {"T778.name_child3", "Cy Smith"}, {"T778.year_child3", "2020"},
               {"T778.claim_disability_child3", "X"}, {"T778.expense_child3", "12000"}}),
         {{"T778.line67960_1", 1}, {"T778.line4", 24000}, {"T778.line9972", 12000}, {"T1.line21400", 24000}}},
        // An unnamed row's expense counts as paid but adds no limit; a child
        // of 17 is not an eligible child unless infirm: what was paid for
        // him is not a child care expense.
        {"unnamed rows and older children",
         {{"T4.box14", "60000"}, {"T778.year_child1", "2020"}, {"T778.expense_child1", "3000"},
          {"T778.name_child2", "Di"}, {"T778.year_child2", "2007"}, {"T778.expense_child2", "3000"}},
         {{"T778.line67950", 3000}, {"T778.line67954", 3000}, {"T778.line4", 0}, {"T1.line21400", 0}}},
        // The same child of 17, infirm: 5,000 of limit and his 3,000 paid.
        {"an infirm child of 17",
         {{"T4.box14", "60000"}, {"T778.name_child2", "Di"}, {"T778.year_child2", "2007"},
          {"T778.infirmity_child2", "X"}, {"T778.expense_child2", "3000"}},
         {{"T778.line67950", 3000}, {"T778.line3_1", 1}, {"T778.line4", 5000}, {"T1.line21400", 3000}}},
        // A child of 17 beside one of 5: 3,000 of the 7,000 paid counts.
        {"a child too old beside a young one",
         {{"T4.box14", "50000"}, {"T778.name_child1", "Kid"}, {"T778.year_child1", "2018"},
          {"T778.expense_child1", "3000"}, {"T778.name_child2", "Teen"}, {"T778.year_child2", "2007"},
          {"T778.expense_child2", "4000"}},
         {{"T778.line67950", 3000}, {"T778.line4", 8000}, {"T1.line21400", 3000}}},
        // A child of 16 (under 16 for part of the year) and one of 17 with
        // the disability tax credit are both eligible children.
        {"a child of 16 and a disabled one of 17",
         {{"T4.box14", "60000"}, {"T778.name_child1", "Al"}, {"T778.year_child1", "2008"},
          {"T778.expense_child1", "3000"}, {"T778.name_child2", "Bo"}, {"T778.year_child2", "2007"},
          {"T778.claim_disability_child2", "X"}, {"T778.expense_child2", "2000"}},
         {{"T778.line67950", 5000}}},
        // Overnight camps and boarding schools count per week: 200 for a
        // child under 7 (3 weeks, 600 of the 1,000 paid), 125 from 7 to 16
        // (10 weeks, 1,250 of 3,000) and 275 with the disability amount (2
        // weeks, 550 of 1,000): 600 + 1,250 + 550 = 2,400.
        {"overnight camps and boarding schools by the week",
         {{"T4.box14", "60000"}, {"T778.name_child1", "Ann"}, {"T778.year_child1", "2020"},
          {"T778.expense_child1", "1000"}, {"T778.number_of_weeks_child1", "3"}, {"T778.name_child2", "Ben"},
          {"T778.year_child2", "2014"}, {"T778.expense_child2", "3000"}, {"T778.number_of_weeks_child2", "10"},
          {"T778.name_child3", "Cy"}, {"T778.year_child3", "2012"}, {"T778.claim_disability_child3", "X"},
          {"T778.expense_child3", "1000"}, {"T778.number_of_weeks_child3", "2"}},
         {{"T778.line67950", 2400}, {"T778.line9903", 600}, {"T778.line9971", 1250}, {"T778.line9972", 550},
          {"T1.line21400", 2400}}},
        // T4A education amounts count above 500: 700 adds 200.
        {"education amounts above 500",
         with({{"T4.box14", "3000"}, {"T4A.add_box1_num", "105"}, {"T4A.add_box1_amount", "700"}}),
         {{"T778.line6_1", 3200}}},
    };
    for (const FormCase& c : cases) run(c);

    // A couple: the lower-income parent (18,000; the other 70,000) claims.
    fresh();
    couple();
    for (const auto& [ref, text] : kids) ASSERT_TRUE(enter(ref, text)) << ref;
    ASSERT_TRUE(enter("T4.box14", "18000"));
    ASSERT_TRUE(enter("T4.box14", "70000", 1));
    EXPECT_NEAR(value("T778.line9"), 12000, 0.005);
    EXPECT_NEAR(value("T1.line21400"), 12000, 0.005);
    // The same children on the higher-income parent's return: nothing
    // without a situation of Part C.
    for (const auto& [ref, text] : kids) ASSERT_TRUE(enter(ref, text, 1)) << ref;
    EXPECT_NEAR(value("T778.line9", 1), 0, 0.005);
    EXPECT_NEAR(value("T1.line21400", 1), 0, 0.005);
    // The other parent was in school full time for 10 weeks: 13,000 x 2.5%
    // = 325 a week, 3,250, within the 13,000 limit.
    ASSERT_TRUE(enter("T778.partC_situation_a", "X", 1));
    ASSERT_TRUE(enter("T778.line12_1", "10", 1));
    EXPECT_NEAR(value("T778.line14", 1), 3250, 0.005);
    EXPECT_NEAR(value("T1.line21400", 1), 3250, 0.005);

    // Week and month counts are bounded.
    fresh();
    EXPECT_EQ(refusal("T778.line11_1", "12"), "");
    EXPECT_EQ(refusal("T778.line11_1", "13"), "Can't be greater than 12.");
    EXPECT_EQ(refusal("T778.line12_1", "53"), "Can't be greater than 52.");
    EXPECT_EQ(refusal("T929.line8_1", "52"), "");
    EXPECT_EQ(refusal("T929.line8_1", "53"), "Can't be greater than 52.");
}

TEST_F(EmploymentForms, DisabilitySupportsAndChildCareSettleTogether) {
    // A student with 10,000 of employment income and 20,000 of interest.
    // Child care: one child of 4, 5,000 paid, two-thirds of 10,000 is
    // 6,666.67: 5,000 (T1 line 21400). Disability supports: 20,000 paid;
    // net income before them 30,000 - 5,000 = 25,000, less the 10,000
    // earned is 15,000; 52 weeks x 375 = 19,500; the least with 15,000 is
    // 15,000; 10,000 + 15,000 = 25,000 caps nothing: 20,000 (line 21500).
    // The child care form then sees 30,000 - 20,000 = 10,000 of net income
    // before its deduction, which changes nothing of its claim.
    const long deep = engineFaults().depthExceeded;
    const FormCase c{"student",
                     {{"T4.box14", "10000"}, {"T5.box13", "20000"}, {"T778.name_child1", "Ann"},
                      {"T778.year_child1", "2020"}, {"T778.expense_child1", "5000"}, {"T929.amount1", "20000"},
                      {"T929.line8_1", "52"}},
                     {{"T778.line9", 5000}, {"T1.line21400", 5000}, {"T929.line5", 25000}, {"T929.line9", 19500},
                      {"T929.line10", 15000}, {"T929.line12", 20000}, {"T1.line21500", 20000},
                      {"T778.line21_1", 10000}, {"T1.line23600", 5000}}};
    run(c);
    EXPECT_EQ(engineFaults().depthExceeded, deep);
    EXPECT_EQ(engineFaults().notSettled, 0);
    // Reimbursements above the expenses leave nothing.
    ASSERT_TRUE(enter("T929.reimburse1", "25000"));
    EXPECT_NEAR(value("T1.line21500"), 0, 0.005);
    EXPECT_EQ(engineFaults().depthExceeded, deep);
}

// ---------------------------------------------------------------- T2222

TEST_F(EmploymentForms, NorthernResidentsDeductions) {
    const FormCase cases[] = {
        // A zone A resident all of 2024 (366 days), alone in the home:
        // 366 x 11 + 366 x 11 = 8,052, below 20% of 50,000. One trip: the
        // least of 1,500 of benefits, 1,200 of costs and 1,000 of airfare.
        {"zone A resident",
         {{"T4.box14", "50000"}, {"T2222.line1_1", "366"}, {"T2222.line2_1", "366"}, {"T2222.zone1", "A"},
          {"T2222.col3_trip1", "1500"}, {"T2222.col4_trip1", "1200"}, {"T2222.col5_trip1", "1000"}},
         {{"T2222.line67490", 8052}, {"T2222.line12", 10000}, {"T2222.line13", 8052}, {"T2222.col6_trip1", 1000},
          {"T2222.line16", 1000}, {"T2222.line19", 9052}, {"T1.line25500", 9052}}},
        // Board and lodging benefits of the slips (box 31) come off: 8,052
        // - 300 = 7,752; a zone B trip counts at half.
        {"benefits and a zone B trip",
         {{"T4.box14", "50000"}, {"T4.add_box1_num", "31"}, {"T4.add_box1_amount", "300"},
          {"T2222.line1_1", "366"}, {"T2222.line2_1", "366"}, {"T2222.zone1", "B"},
          {"T2222.col3_trip1", "1000"}, {"T2222.col4_trip1", "800"}, {"T2222.col5_trip1", "900"}},
         {{"T2222.line67507", 300}, {"T2222.line5", 7752}, {"T2222.col7_trip1", 800}, {"T2222.col6_trip1", 0},
          {"T2222.line16", 400}, {"T1.line25500", 8152}}},
        // Both zones, half a year each, with 1,000 of benefits: they come
        // off once, off zone A's 184 x 11 x 2 = 4,048 (3,048 left); zone
        // B's 182 x 5.50 x 2 = 2,002 stays whole. 5,050 in all.
        {"benefits with both zones",
         {{"T4.box14", "60000"}, {"T4.add_box1_num", "31"}, {"T4.add_box1_amount", "1000"},
          {"T2222.line1_1", "184"}, {"T2222.line2_1", "184"}, {"T2222.line6_1", "182"}, {"T2222.line7_1", "182"}},
         {{"T2222.line67507", 1000}, {"T2222.line5", 3048}, {"T2222.line67529", 0}, {"T2222.line10", 2002},
          {"T2222.line13", 5050}, {"T1.line25500", 5050}}},
        // Benefits above zone A's amount: what it can't take comes off
        // zone B's. 10 days in zone A (220), 100 in zone B (1,100), 500 of
        // benefits: zone A nil, zone B 1,100 - 280 = 820.
        {"benefits above zone A's amount",
         {{"T4.box14", "60000"}, {"T4.add_box1_num", "31"}, {"T4.add_box1_amount", "500"},
          {"T2222.line1_1", "10"}, {"T2222.line2_1", "10"}, {"T2222.line6_1", "100"}, {"T2222.line7_1", "100"}},
         {{"T2222.line67507", 220}, {"T2222.line5", 0}, {"T2222.line67529", 280}, {"T2222.line10", 820},
          {"T2222.line13", 820}}},
        // Zone B: 100 days x 5.50 = 550, held to 20% of 2,000.
        {"zone B, limited by net income",
         {{"T4.box14", "2000"}, {"T2222.line6_1", "100"}},
         {{"T2222.line67520", 550}, {"T2222.line12", 400}, {"T2222.line13", 400}}},
        // A zone typed in lower case is the same zone.
        {"zone in lower case",
         {{"T4.box14", "50000"}, {"T2222.zone1", "a"}, {"T2222.col3_trip1", "700"}, {"T2222.col4_trip1", "800"},
          {"T2222.col5_trip1", "900"}},
         {{"T2222.col6_trip1", 700}, {"T2222.line16", 700}}},
    };
    for (const FormCase& c : cases) run(c);
    EXPECT_FALSE(enter("T2222.zone2", "C"));
    EXPECT_EQ(ui->lastAlertBody(), "Enter A or B for the zone of the trip.");
}

// ---------------------------------------------------------------- RRSP and RRIF

TEST_F(EmploymentForms, RefundsOfPlanAmounts) {
    const FormCase cases[] = {
        // T1043: 10,000 of excess transfers less 3,000 already deducted or
        // withdrawn: 7,000; RRIF income of 8,000 above the 2,500 minimum:
        // 5,500. The smaller, 5,500, is deducted on line 23200.
        {"excess RRSP transfer withdrawn from a RRIF",
         {{"T1043.line1", "10000"}, {"T1043.line2", "2000"}, {"T1043.line3", "1000"}, {"T1043.line6", "8000"},
          {"T1043.line7", "2500"}},
         {{"T1043.line5", 7000}, {"T1043.line8", 5500}, {"T1043.line9", 5500}, {"T1.line23200", 5500}}},
        // T746: 4,000 of unused contributions refunded on two slips (box 20).
        {"refund of unused RRSP contributions",
         {{"T746.line2", "4000"}, {"T4RSP.box20", "1000"}, {"T4RSP#1.box20", "500"}},
         {{"T746.line6", 1500}, {"T746.line13", 1500}, {"T1.line23200", 1500}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(EmploymentForms, SpousalRrspIsTaxedInTheContributorsReturn) {
    // The annuitant withdraws 10,000 from a spousal RRSP (tax of 1,000
    // withheld); the contributor paid 6,000 into spousal plans in 2022 to
    // 2024: 6,000 is the contributor's income, 4,000 stays with the
    // annuitant, and so does the tax withheld.
    couple();
    ASSERT_TRUE(enter("T4RSP.box22", "10000"));
    ASSERT_TRUE(enter("T4RSP.box30", "1000"));
    ASSERT_TRUE(enter("T4RSP.box24_yes", "X"));
    ASSERT_TRUE(enter("T2205.line6", "6000"));
    EXPECT_NEAR(value("T2205.line1"), 10000, 0.005);
    EXPECT_NEAR(value("T2205.line10"), 6000, 0.005);
    EXPECT_NEAR(value("T2205.line11"), 4000, 0.005);
    EXPECT_NEAR(value("T1.line12900"), 4000, 0.005);
    EXPECT_NEAR(value("T1.line12900", 1), 6000, 0.005);
    EXPECT_NEAR(value("T1.line43700"), 1000, 0.005);
    EXPECT_NEAR(value("T1.line43700", 1), 0, 0.005);

    // A spousal RRIF: 3,000 of payments above the minimum (box 24) with
    // 2,000 of spousal contributions: 2,000 to the contributor; the 5,000
    // minimum (box 16) and the other 1,000 stay with the annuitant.
    ASSERT_TRUE(enter("T4RIF.box16", "5000"));
    ASSERT_TRUE(enter("T4RIF.box24", "3000"));
    ASSERT_TRUE(enter("T4RIF.box26", "X"));
    ASSERT_TRUE(enter("T2205.line17", "2000"));
    EXPECT_NEAR(value("T2205.line16"), 3000, 0.005);
    EXPECT_NEAR(value("T2205.line21"), 2000, 0.005);
    EXPECT_NEAR(value("T2205.line22"), 3000, 0.005);
    EXPECT_NEAR(value("T1.line13000_1", 1), 2000, 0.005);
}

// ---------------------------------------------------------------- T90

TEST_F(EmploymentForms, IndianActExemptIncome) {
    // Exempt employment income of two T4 slips, 1,000 and 2,500.50.
    const FormCase c{"exempt employment income",
                     {{"T4.add_box1_num", "71"}, {"T4.add_box1_amount", "1000"}, {"T4#1.add_box1_num", "71"},
                      {"T4#1.add_box1_amount", "2500.50"}, {"T90.line15", "4000"}, {"T90.line10019", "900"}},
                     {{"T90.line1", 3500.5}, {"T90.line10000", 3500.5}, {"T90.line14", 3500.5},
                      {"T90.line16", -499.5}, {"T90.line10026", -499.5}}};
    run(c);
    // An exempt pandemic benefit (line 7) leaves the T4A's benefit out of
    // line 13000 as soon as it is entered.
    fresh();
    ASSERT_TRUE(enter("T4A.add_box1_num", "197"));
    ASSERT_TRUE(enter("T4A.add_box1_amount", "2000"));
    EXPECT_NEAR(value("T1.line13000"), 2000, 0.005);
    ASSERT_TRUE(enter("T90.line7", "1500"));
    EXPECT_NEAR(value("T1.line13000"), 500, 0.005);
}

} // namespace
} // namespace t1::test

namespace t1::test {
namespace {

// ---------------------------------------------------------------- T1223 and T1212

TEST_F(EmploymentForms, ClergyResidenceAndDeferredOptions) {
    const FormCase cases[] = {
        // Remuneration 45,000, 12 months: the greater of 15,000 (one-third)
        // and 10,000 (1,000 a month, at most 10,000), held to the rent of
        // 14,000 less nothing excluded: 14,000 on line 23100.
        {"clergy residence held to the rent",
         {{"T1223.line1", "45000"}, {"T1223.line3", "12"}, {"T1223.line6", "14000"}},
         {{"T1223.line2", 15000}, {"T1223.line4", 10000}, {"T1223.line5", 15000}, {"T1223.line10", 14000},
          {"T1.line23100", 14000}}},
        // 24,000 for 6 months: the greater of 8,000 and 6,000.
        {"clergy residence by the months",
         {{"T1223.line1", "24000"}, {"T1223.line3", "6"}, {"T1223.line6", "20000"}, {"T1223.line7", "2000"}},
         {{"T1223.line5", 8000}, {"T1223.line8", 18000}, {"T1223.line23100", 8000}}},
        // RESP accumulated income payments of 10,000 (T4A box 040), none
        // of it put into an RRSP: 20% is 2,000 of additional tax.
        {"RESP accumulated income payment",
         {{"T4A.add_box1_num", "040"}, {"T4A.add_box1_amount", "10000"}},
         {{"T1172.line68270", 10000}, {"T1172.line6", 50000}, {"T1172.line10", 2000}}},
        {"deferred options balance",
         {{"T1212.line1", "5000"}}, {{"T1212.line65220", 5000}}},
    };
    for (const FormCase& c : cases) run(c);

    // The benefits included in income need the disposition on Schedule 3.
    fresh();
    EXPECT_EQ(refusal("T1212.line65200", "1000"), "First enter lines 13199 and 13200 in Schedule 3.");
    ASSERT_TRUE(enter("T1223.full_time_yes", "X"));
    ASSERT_TRUE(enter("T1223.full_time_no", "X"));
    EXPECT_EQ(shown("T1223.full_time_yes"), "");
}


// ---------------------------------------------------------------- TL2, GST370

TEST_F(EmploymentForms, TransportEmployeesMealsAndLodging) {
    const FormCase cases[] = {
        // Column 2A meals of 100 (trip 1) and 60 (trip 8), 10 reimbursed:
        // (160 - 10) x 50% = 75. Column 2B meals of 200 with 250 reimbursed:
        // nothing. Lodging 300 (2A) + 200 (2B) - 100 reimbursed = 400.
        // Total 75 + 0 + 400 = 475, on T1 line 22900.
        {"meals at 50%, lodging, reimbursements",
         {{"TL2.2A_meal_cost1", "100"}, {"TL2.2A_meal_cost8", "60"}, {"TL2.line2", "10"},
          {"TL2.2B_meal_cost1", "200"}, {"TL2.line5", "250"}, {"TL2.2A_lodging_cost1", "300"},
          {"TL2.2B_lodging_cost2", "200"}, {"TL2.line10", "100"}},
         {{"TL2.line8523", 160}, {"TL2.line3_1", 150}, {"TL2.line3", 75}, {"TL2.line6_1", 0}, {"TL2.line6", 0},
          {"TL2.line9", 500}, {"TL2.line9200", 400}, {"TL2.line11", 400}, {"TL2.line12", 475},
          {"T1.line22900", 475}}},
        // A long-haul truck driver's meals (column 2B) of 1,000 count at
        // 80%: 800; a second employer's copy adds 50% of 300 = 150.
        {"long-haul meals at 80%, two employers",
         {{"TL2.2B_meal_cost3", "1000"}, {"TL2#1.2A_meal_cost1", "300"}},
         {{"TL2.line8528", 1000}, {"TL2.line6", 800}, {"TL2.line12", 800}, {"TL2#1.line12", 150},
          {"T1.line22900", 950}}},
    };
    for (const FormCase& c : cases) run(c);

    // A copy with a total is filed by its codes; an empty one is not.
    EXPECT_EQ(shown("TL2.netfile"), "2");
    fresh();
    EXPECT_EQ(shown("TL2.netfile"), "");
    EXPECT_EQ(slip("TL2")->printNum(), -1);
    auto* tl2 = dynamic_cast<FormDataSFD*>(slip("TL2"));
    ASSERT_NE(tl2, nullptr);
    EXPECT_EQ(tl2->fieldCount, 3);
    EXPECT_EQ(tl2->getNetfileFieldName(0), "8523");
    EXPECT_EQ(tl2->getNetfileFieldValueType(2), "(line9200)");
    EXPECT_TRUE(callGetter(*tl2, "SIN").has_value());
    ASSERT_TRUE(enter("TL2.2A_meal_cost1", "100.40"));
    EXPECT_EQ(filingRowValue(*tl2, 0).value_or("none"), "100");

    // Each employer's question holds one answer; one method of counting meals.
    ASSERT_TRUE(enter("TL2.goods_no", "X"));
    ASSERT_TRUE(enter("TL2.goods_yes", "X"));
    EXPECT_EQ(shown("TL2.goods_no"), "");
    ASSERT_TRUE(enter("TL2.method_simplified", "X"));
    ASSERT_TRUE(enter("TL2.method_detailed", "X"));
    ASSERT_TRUE(enter("TL2.method_batching", "X"));
    EXPECT_EQ(shown("TL2.method_simplified"), "");
    EXPECT_EQ(shown("TL2.method_detailed"), "");
    ASSERT_TRUE(enter("TL2.method_batching", ""));
    EXPECT_EQ(shown("TL2.goods_yes"), "X");
}

TEST_F(EmploymentForms, EmployeeGstHstRebate) {
    const FormCase cases[] = {
        // 105 with GST: 105 x 5/105 = 5.
        {"GST at 5%", {{"GST370.line1", "105"}}, {{"GST370.line64850", 105}, {"GST370.line4", 5},
                                                   {"GST370.line16", 5}, {"T1.line45700", 5}}},
        // 113 with HST at 13%: 113 x 13/113 = 13.
        {"HST at 13%", {{"GST370.col3C_line5", "113"}},
         {{"GST370.col3C_line7", 113}, {"GST370.line64857", 113}, {"GST370.line10", 13}, {"GST370.line13", 13},
          {"GST370.line16", 13}}},
        // Chart 3: 110 at 10%: 110 x 10/110 = 10.
        {"an earlier year's rate", {{"GST370.chart3_colG_line1", "110"}},
         {{"GST370.chart3_colG_line3", 110}, {"GST370.line64860", 110}, {"GST370.chart3_line11", 10},
          {"GST370.line15", 10}, {"GST370.line16", 10}}},
        // Chart 1: row 1 at 5%, 250 less 40 not eligible = 210; row 3's
        // non-eligible part (150) above its expense (100) counts 0, not -50;
        // row 20 at 12%, 560. Chart 2: capital cost allowance 315 less 105 at
        // 5% = 210. Line 64850 = 210 + 210 = 420, x 5/105 = 20; 560 x 12/112
        // = 60. Rebate 80.
        {"charts 1 and 2",
         {{"GST370.chart1_col1A_line1", "250"}, {"GST370.chart1_col2A_line1", "40"},
          {"GST370.chart1_col1A_line3", "100"}, {"GST370.chart1_col2A_line3", "150"},
          {"GST370.chart1_col1B_line20", "560"}, {"GST370.chart2_CCA_col1A", "315"},
          {"GST370.chart2_CCA_col2A", "105"}},
         {{"GST370.chart1_col3A_line3", 0}, {"GST370.chart1_col3A_total_eligible_expenses", 210},
          {"GST370.line1_1", 210}, {"GST370.line2", 210}, {"GST370.line64850", 420}, {"GST370.line4", 20},
          {"GST370.col3B_line5_1", 560}, {"GST370.line9", 60}, {"GST370.line16", 80}}},
    };
    for (const FormCase& c : cases) run(c);

    // Printing a rebate reminds the user of the landscape chart pages; an
    // empty form is left out without a word.
    const size_t before = ui->alertsShown.size();
    EXPECT_EQ(slip("GST370")->printNum(), 0);
    EXPECT_EQ(ui->alertsShown.size(), before + 1);
    fresh();
    const size_t none = ui->alertsShown.size();
    EXPECT_EQ(slip("GST370")->printNum(), -1);
    EXPECT_EQ(ui->alertsShown.size(), none);
}

// ---------------------------------------------------------------- T1198, T2048, T1248

TEST_F(EmploymentForms, RetroactiveLumpSumStatement) {
    // Principal of 1,000 for a prior year and 500 for the current one, 200
    // of interest: principal 1,500, payment 1,700, prior years 1,000. A
    // second payment of 300 for the same prior year: the total of line
    // 68520 over the copies is 1,300 on each copy.
    ASSERT_TRUE(enter("T1198.line68520", "1000"));
    ASSERT_TRUE(enter("T1198.line68560", "500"));
    ASSERT_TRUE(enter("T1198.total_interest", "200"));
    ASSERT_TRUE(enter("T1198#1.line68520", "300"));
    EXPECT_NEAR(value("T1198.line68519"), 1500, 0.005);
    EXPECT_NEAR(value("T1198.line68518"), 1700, 0.005);
    EXPECT_NEAR(value("T1198.total_principle_prior"), 1000, 0.005);
    EXPECT_NEAR(value("T1198.sum_line68520"), 1300, 0.005);
    EXPECT_NEAR(value("T1198#1.sum_line68520"), 1300, 0.005);
    EXPECT_NEAR(value("T1198.sum_line68519"), 1800, 0.005);
    EXPECT_EQ(shown("T1198.year"), "2024");
    // Interest alone is no principal: nothing to print.
    fresh();
    ASSERT_TRUE(enter("T1198.total_interest", "200"));
    EXPECT_NEAR(value("T1198.line68518"), 200, 0.005);
    EXPECT_EQ(slip("T1198")->printNum(), -1);
}

TEST_F(EmploymentForms, QualifyingBusinessTransfers) {
    // Shares sold for 50,000 with a cost of 10,000: taxable capital gains
    // of 40,000 x 50% = 20,000 (T1 line 12700).
    auto gains = [&] {
        ASSERT_TRUE(enter("S3.third_proceeds", "50000"));
        ASSERT_TRUE(enter("S3.third_ACB", "10000"));
        ASSERT_NEAR(value("T1.line12700"), 20000, 0.005);
    };
    // Transfer 1: 100,000 elected, a 50% share: 50,000, of which 50% is
    // available, 25,000; gain 30,000, taxable 15,000; line 7 is all of
    // 20,000; the claim is the least, 15,000. Transfer 2: 40,000 x 100% x
    // 50% = 20,000 available; gain 16,000, taxable 8,000; line 7 = 20,000
    // - 15,000 = 5,000, the claim. T1 line 25395: 20,000.
    gains();
    for (const auto& [ref, text] : Entries{{"T2048.elect_amount", "100000"}, {"T2048.percent", "50"},
                                           {"T2048.capital_gain", "30000"}, {"T2048#1.elect_amount", "40000"},
                                           {"T2048#1.percent", "100"}, {"T2048#1.capital_gain", "16000"}})
        ASSERT_TRUE(enter(ref, text)) << ref;
    const Expected both = {{"T2048.your_amount", 50000}, {"T2048.available", 25000}, {"T2048.taxable_gain", 15000},
                           {"T2048.line7", 20000},       {"T2048.line15", 15000},   {"T2048#1.available", 20000},
                           {"T2048#1.taxable_gain", 8000}, {"T2048#1.line7", 5000},  {"T2048#1.line15", 5000},
                           {"T2048.line17212", 45000},   {"T2048#1.line17212", 45000}, {"T2048.line17213", 23000},
                           {"T1.line25395", 20000}};
    for (const auto& [ref, x] : both) EXPECT_NEAR(value(ref), x, 0.005) << ref;

    // Claiming 10,000 on the first transfer leaves 10,000 of line 12700 for
    // the second, held to its 8,000 taxable gain; claiming 0 leaves all.
    const struct {
        const char* claim;
        Expected expected;
    } claims[] = {
        {"10000", {{"T2048.line15", 10000}, {"T2048#1.line7", 10000}, {"T2048#1.line15", 8000}, {"T1.line25395", 18000}}},
        {"0", {{"T2048.line15", 0}, {"T2048#1.line7", 20000}, {"T2048#1.line15", 8000}, {"T1.line25395", 8000}}},
        {"20000", {{"T2048.line15", 15000}, {"T2048#1.line7", 5000}}},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.claim);
        ASSERT_TRUE(enter("T2048.line15_1", c.claim));
        for (const auto& [ref, x] : c.expected) EXPECT_NEAR(value(ref), x, 0.005) << ref;
    }

    // A reserve above the gain leaves nothing taxable and nothing to claim.
    fresh();
    gains();
    ASSERT_TRUE(enter("T2048.elect_amount", "100000"));
    ASSERT_TRUE(enter("T2048.percent", "100"));
    ASSERT_TRUE(enter("T2048.capital_gain", "10000"));
    ASSERT_TRUE(enter("T2048.reserve", "12000"));
    EXPECT_NEAR(value("T2048.total_gain"), 0, 0.005);
    EXPECT_NEAR(value("T2048.line15"), 0, 0.005);
}

TEST_F(EmploymentForms, ResidencyStatus) {
    EXPECT_EQ(refusal("T1248.non_resident", "X"), "This software does not support tax returns for non-resident.");
    EXPECT_EQ(refusal("T1248.deemed", "X"), "This software does not support tax returns for deemed non-resident.");
    EXPECT_EQ(shown("T1248.non_resident"), "");
    EXPECT_NEAR(value("T1248.line17700"), 0, 0.005);
    ASSERT_TRUE(enter("T1248.factual", "X"));
    EXPECT_NEAR(value("T1248.line17700"), 5, 0.005);
    EXPECT_EQ(slip("T1248")->printNum(), 0);
    ASSERT_TRUE(enter("T1248.factual", ""));
    EXPECT_NEAR(value("T1248.line17700"), 0, 0.005);
    EXPECT_EQ(slip("T1248")->printNum(), -1);
}

} // namespace
} // namespace t1::test
