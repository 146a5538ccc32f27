// The foreign income verification statement T1135 and its worksheet
// T1135A: amounts as the CRA's 2024 form T1135 asks for them, worked by
// hand; the worksheet's rows added into the statement's totals.
#include "tests/forms/FormCases.h"

#include "forms/slips/Getters.h"

namespace t1::test {
namespace {

using T1135Form = FormCases;

// Simplified method: shares of a US corporation that cost 150,000 (more
// than 100,000, less than 250,000), income 3,000 and a loss of 500 on Part A.
TEST_F(T1135Form, SimplifiedMethodOfForeignShares) {
    for (const auto& [ref, text] : Entries{{"T1135.individual", "X"},
                                           {"T1135.simplified", "X"},
                                           {"T1135.partA", "X"},
                                           {"T1135.shares", "X"},
                                           {"T1135.simplified_country_code1", "USA"},
                                           {"T1135.all_income", "3000"},
                                           {"T1135.all_disposition", "-500"}})
        EXPECT_TRUE(enter(ref, text)) << ref;
    EXPECT_EQ(value("T1135.all_income"), 3000);
    EXPECT_EQ(value("T1135.all_disposition"), -500);
    FormData* t1135 = slip("T1135", 0);
    EXPECT_EQ(t1135->printNum(), 0);
    // The same statement of a corporation does not print; an individual's does.
    EXPECT_TRUE(enter("T1135.corporation", "X"));
    EXPECT_EQ(shown("T1135.individual"), "");
    EXPECT_EQ(t1135->printNum(), -1);
    EXPECT_TRUE(enter("T1135.individual", "X"));
    EXPECT_EQ(t1135->printNum(), 0);
    // A zero typed into Part A stays shown; with nothing else the form does not print.
    EXPECT_TRUE(enter("T1135.all_income", "0"));
    EXPECT_TRUE(enter("T1135.all_disposition", "0"));
    EXPECT_EQ(shown("T1135.all_income"), "0");
    EXPECT_EQ(t1135->printNum(), -1);
}

// Detailed method, 300,000 over three categories, the further properties
// on two worksheet copies:
//   funds: entry 100,000 (income 1,200); worksheet copy 1 row 1 20,000.40 (income 300)
//     year-end total 100,000 + 20,000 = 120,000; income 1,200 + 300 = 1,500
//   shares: entry 80,000 (gain 2,000); copy 2 row 3 70,000 (gain -2,500.50)
//     year-end total 150,000; gain 2,000 - 2,501 (rounded away from zero) = -501
//   real property: entry 30,000 only: total 30,000.
// 120,000 + 150,000 + 30,000 = 300,000.
TEST_F(T1135Form, DetailedMethodOverThreeCategoriesWithTheWorksheet) {
    for (const auto& [ref, text] : Entries{{"T1135.detailed", "X"},
                                           {"T1135.chart1_name", "Bank of Lisbon"},
                                           {"T1135.chart1_country_code", "PRT"},
                                           {"T1135.chart1_max_funds", "110000"},
                                           {"T1135.chart1_year_end_funds", "100000"},
                                           {"T1135.chart1_income", "1200"},
                                           {"T1135A.chart1_name1", "Banco Uno"},
                                           {"T1135A.chart1_country_code1", "ESP"},
                                           {"T1135A.chart1_year_end_funds1", "20000.40"},
                                           {"T1135A.chart1_income1", "300"},
                                           {"T1135.chart2_name", "Acme Inc."},
                                           {"T1135.chart2_country_code", "USA"},
                                           {"T1135.chart2_year_end_cost", "80000"},
                                           {"T1135.chart2_gain", "2000"},
                                           {"T1135A#1.chart2_year_end_cost3", "70000"},
                                           {"T1135A#1.chart2_gain3", "-2500.50"},
                                           {"T1135.chart5_description", "Condo"},
                                           {"T1135.chart5_country_code", "MEX"},
                                           {"T1135.chart5_year_end_cost", "30000"}})
        EXPECT_TRUE(enter(ref, text)) << ref;
    const Expected expected = {{"T1135.chart1_year_end_funds_total", 120000}, {"T1135.chart1_income_total", 1500},
                               {"T1135.chart2_year_end_cost_total", 150000},  {"T1135.chart2_gain_total", -501},
                               {"T1135.chart5_year_end_cost_total", 30000},   {"T1135A.chart1", 1},
                               {"T1135A#1.chart2", 0}};
    for (const auto& [ref, x] : expected) EXPECT_NEAR(value(ref), x, 0.005) << ref;
    // Funds: the worksheet has a row with a country code, so the printed
    // T1135 refers to it and every worksheet copy repeats the entry row.
    EXPECT_EQ(at("T1135.chart1_name0")->value, "Worksheet Attached");
    EXPECT_EQ(shown("T1135.chart1_max_funds0"), "");
    for (const char* copy : {"T1135A", "T1135A#1"}) {
        EXPECT_EQ(at(std::string(copy) + ".chart1_name0")->value, "Bank of Lisbon");
        EXPECT_EQ(value(std::string(copy) + ".chart1_max_funds0"), 110000);
    }
    // Shares: the worksheet row has no country code: the entry row prints,
    // row 0 stays empty, the amounts are still in the total.
    EXPECT_EQ(at("T1135.chart2_name0")->value, "Acme Inc.");
    EXPECT_EQ(shown("T1135.chart2_income0"), "0.00");   // shown, with cents as printed
    EXPECT_EQ(at("T1135A.chart2_name0")->value, "");
    EXPECT_EQ(shown("T1135A.chart2_year_end_cost0"), "");
    // Clearing the worksheet's country code brings the entry row back.
    EXPECT_TRUE(enter("T1135A.chart1_country_code1", ""));
    EXPECT_EQ(at("T1135.chart1_name0")->value, "Bank of Lisbon");
    EXPECT_EQ(value("T1135.chart1_max_funds0"), 110000);
    EXPECT_EQ(at("T1135A#1.chart1_name0")->value, "");
    EXPECT_EQ(shown("T1135A#1.chart1_max_funds0"), "");
}

// Each worksheet amount is rounded to the dollar before it is added:
// 10.50 gives 11 and 100 + 11 = 111; 10.49 gives 10 and 110.
TEST_F(T1135Form, WorksheetAmountsAreRoundedBeforeTheTotal) {
    const FormCase cases[] = {
        {"half up", {{"T1135.chart3_year_end_cost", "100"}, {"T1135A.chart3_year_end_cost1", "10.50"}},
         {{"T1135.chart3_year_end_cost_total", 111}}},
        {"below half", {{"T1135.chart3_year_end_cost", "100"}, {"T1135A.chart3_year_end_cost1", "10.49"}},
         {{"T1135.chart3_year_end_cost_total", 110}}},
    };
    for (const FormCase& c : cases) run(c);
}

// The reporting method: the detailed method takes Part B alone.
TEST_F(T1135Form, TheDetailedMethodRefusesPartA) {
    EXPECT_TRUE(enter("T1135.simplified", "X"));
    EXPECT_TRUE(enter("T1135.partA", "X"));
    EXPECT_TRUE(enter("T1135.detailed", "X"));
    EXPECT_EQ(shown("T1135.simplified"), "");
    EXPECT_EQ(at("T1135.partA")->value, "");
    EXPECT_FALSE(enter("T1135.partA", "X"));
    EXPECT_EQ(ui->lastAlertBody(), "Part B must be completed if the total cost of all specified foreign property held "
                                   "at any time during the year was $250,000 or more.");
    EXPECT_TRUE(enter("T1135.partB", "X"));
    EXPECT_TRUE(enter("T1135.simplified", "X"));
    EXPECT_EQ(at("T1135.detailed")->value, "");
    EXPECT_TRUE(enter("T1135.partA", "X"));
    EXPECT_EQ(at("T1135.partB")->value, "");
}

// The filer's name comes from the identification, split at each blank.
TEST_F(T1135Form, FirstNameAndInitialFromTheIdentification) {
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"Mary Ann", {"Mary", "Ann"}}, {"Mary", {"Mary", ""}}, {"Mary  Ann", {"Mary", ""}}};
    for (const auto& [name, split] : cases) {
        fresh();
        EXPECT_TRUE(enter("ID.first_name", name));
        EXPECT_EQ(at("T1135.first_name")->value, split.first) << name;
        EXPECT_EQ(at("T1135.initial")->value, split.second) << name;
    }
}

// What the filing templates read: an amount never typed is left out, a
// typed zero is "0", halves go away from zero (as every filed amount), the
// sign stays.
TEST_F(T1135Form, FilingAccessorsTellEmptyFromZero) {
    EXPECT_TRUE(enter("T1135.chart2_max_cost", "0"));
    EXPECT_TRUE(enter("T1135.chart2_year_end_cost", "1234.56"));
    EXPECT_TRUE(enter("T1135.chart2_income", "100.50"));
    EXPECT_TRUE(enter("T1135.chart3_income", "101.50"));
    EXPECT_TRUE(enter("T1135.chart3_gain", "-0.40"));
    EXPECT_TRUE(enter("T1135.chart6_description", "Gold bars"));
    EXPECT_TRUE(enter("T1135A.chart4_gain2", "-1234.49"));
    FormData& t1135 = *slip("T1135", 0);
    FormData& sheet = *slip("T1135A", 0);
    struct Row { FormData* copy; const char* call; const char* text; };
    const Row texts[] = {
        {&t1135, "chart1_max_funds", ""},         {&t1135, "chart1_income_total", "0"},
        {&t1135, "chart2_max_cost", "0"},         {&t1135, "chart2_year_end_cost", "1235"},
        {&t1135, "chart2_income", "101"},         {&t1135, "chart3_income", "102"},
        {&t1135, "chart3_gain", "0"},             {&t1135, "chart2_year_end_cost_total", "1235"},
        {&sheet, "chart4_gain,2", "-1234"},       {&sheet, "chart4_gain,1", ""},
        {&sheet, "chart4_gain_total", ""},   // the worksheet has no totals
    };
    for (const Row& r : texts) {
        auto a = callGetter(*r.copy, r.call);
        if (std::string_view(r.call) == "chart4_gain_total") {
            EXPECT_FALSE(a.has_value());
            continue;
        }
        ASSERT_TRUE(a.has_value()) << r.call;
        EXPECT_EQ(a->text, r.text) << r.call;
    }
    const std::pair<const char*, bool> tests[] = {
        {"IsForeignFundsRecord", false},
        {"IsNonResidentCorporationShareRecord", true},
        {"IsOtherForeignPropertyRecord", false},   // a description alone
    };
    for (const auto& [call, yes] : tests) EXPECT_EQ(callGetter(t1135, call)->yes, yes) << call;
    EXPECT_TRUE(enter("T1135.chart6_country_code", "CHE"));
    EXPECT_TRUE(callGetter(t1135, "IsOtherForeignPropertyRecord")->yes);
    EXPECT_TRUE(callGetter(sheet, "IsNonResidentTrustInterestRecord,2")->yes);
    EXPECT_FALSE(callGetter(sheet, "IsNonResidentTrustInterestRecord,1")->yes);
    // A negative income is refused; a negative gain is taken.
    EXPECT_FALSE(enter("T1135A.chart2_income1", "-5"));
    EXPECT_TRUE(enter("T1135A.chart2_gain1", "-5"));
}

// A worksheet copy prints for an individual with a year-end, income or gain
// amount in rows 1 to 5; maximum amounts alone do not print it.
TEST_F(T1135Form, WorksheetCopyPrintsWithAYearEndAmount) {
    EXPECT_TRUE(enter("T1135.individual", "X"));
    EXPECT_TRUE(enter("T1135A.chart5_max_cost2", "5000"));
    FormData& sheet = *slip("T1135A", 0);
    EXPECT_EQ(sheet.printNum(), -1);
    EXPECT_TRUE(enter("T1135A.chart5_year_end_cost2", "4000"));
    EXPECT_EQ(sheet.printNum(), 0);
    EXPECT_TRUE(enter("T1135.individual", ""));
    EXPECT_EQ(sheet.printNum(), -1);
}

} // namespace
} // namespace t1::test
