// Deductions and NETFILE refusals, foreign reporting, the allocation over
// provinces, AgriStability forms, RC forms and principal residences.
#include "model/Session.h"
#include "tests/review/RuleFixture.h"

#include "document/WorkBook.h"

namespace t1::test {
namespace {

using Strings = std::vector<std::string>;
using Rows = std::vector<std::string>;

class FormRules : public OneRule {};

TEST_F(FormRules, ForeignCountrySlotsRefuseNetfileFromTheFourth) {
    use("T2209");
    const std::string refusal = "You are not eligible to NETFILE since you are claiming non-business foreign income "
                                "on form T2209 for more than three country. Please print out your tax return and mail "
                                "it to CRA.";
    for (int s = 0; s < 3; ++s) set("T2209", "line1_country" + std::to_string(s), "100");
    set("T2209", "line2_1_country0", "50");   // the same slot again
    for (int s = 0; s < 3; ++s) set("T2209", "line4_country" + std::to_string(s), "100");
    runRule("EPST2209");
    EXPECT_EQ(std::count(errors.begin(), errors.end(), refusal), 0);
    set("T2209", "line2_1_country3", "10", 1);   // a fourth slot, summed over copies
    runRule("EPST2209");
    EXPECT_EQ(std::count(errors.begin(), errors.end(), refusal), 1);
}

TEST_F(FormRules, DuplicatedCountriesAndTheTreatyReminderOnce) {
    set("T2209", "foreign_country", "840", 0);
    set("T2209", "foreign_country", "840", 1);
    set("T2209", "line43100", "100", 1);
    set("APPENDIX", "line25600_0", "500");
    runRule("EPST2209");
    EXPECT_EQ(errors, (Strings{"Duplicated foreign country found on form T2209.",
                               "You claimed line 43100, non-business income tax paid to a foreign country, on form "
                               "T2209 (2). Please enter line 43300, net foreign non-business income.",
                               "Duplicated foreign country found on form T2209."}));
    // The treaty pension reminder of each copy belongs to the pension rules.
    EXPECT_TRUE(reviews.empty());
}

TEST_F(FormRules, NonCapitalLossAsksForTwelveEntriesThatAnEnteredZeroAnswers) {
    set("T1", "line25200", "1000");
    runRule("EPST691");
    EXPECT_EQ(errors.size(), 12u);
    for (const char* f : {"part1_line3", "part1_line5", "part1_line6", "part1_line8", "part1_line9", "part1_line10",
                          "part9_line2", "part9_line3", "part9_line4"})
        set("T691", f, "0");
    set("T1WS", "carrying_charge11", "0");
    set("T1WS", "carrying_charge12", "0");
    set("APPENDIX", "line23200_2", "0");
    runRule("EPST691");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FormRules, GreaterThanChecksPassOnEqualLines) {
    struct Case {
        const char* rule;
        const char* big;
        const char* small;
    };
    for (const Case& c : {Case{"EPSF11900", "line11905", "line11900"}, Case{"EPSF10102", "line10120", "line10100"},
                          Case{"EPSF220", "line22000", "line21999"}, Case{"EPSF244", "line24400", "line10100"}}) {
        set("T1", c.big, "500");
        set("T1", c.small, "500");
        runRule(c.rule);
        EXPECT_TRUE(errors.empty()) << c.rule;
        set("T1", c.big, "500.01");
        runRule(c.rule);
        EXPECT_EQ(errors.size(), 1u) << c.rule;
        set("T1", c.big, "");
        set("T1", c.small, "");
    }
}

TEST_F(FormRules, ForeignPropertyStatement) {
    use("T1135");
    set("T1135", "individual", "X");
    set("T1135", "from_month", "3");
    set("T1135", "from_day", "1");
    set("T1135", "to_month", "3");
    set("T1135", "to_day", "1");
    set("T1135", "detailed", "X");
    set("T1135", "chart2_year_end_cost_total", "5000");
    runRule("EPST1135");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(reviews.size(), 1u);   // never sent with the T1: always said
    set("T1135", "from_day", "2");
    set("T1135", "chart4_year_end_cost", "5000");
    set("T1135", "chart4_max_cost", "4000");
    runRule("EPST1135");
    EXPECT_EQ(errors, (Strings{"Taxation year start date can't be greater than taxation year end date on form T1135.",
                               "Maximum amount during the year is lower than year-end amount at chart 4 of form "
                               "T1135.\nIf this is correct, tick the checkbox at the same row to confirm it."}));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "E T1135.chart4_yearend_more"), 1) << ::testing::PrintToString(rows);
}

TEST_F(FormRules, AmendedAffiliateReturnIsStampedOnceAndTheDocumentUnsaved) {
    use("T1134");
    set("T1134", "individual", "X");
    set("ID", "T1134Amended", "20250301");
    WorkBook book;
    thisWorkBook = &book;
    runRule("EPST1134");
    EXPECT_EQ(field("T1134", "amended")->value, "X");
    EXPECT_FALSE(book.saved);
    book.saved = true;
    runRule("EPST1134");
    thisWorkBook = nullptr;
    EXPECT_TRUE(book.saved);
}

TEST_F(FormRules, ForeignAffiliatesOfTheKeyTableAndTheirSupplements) {
    set("T1134", "individual", "X");
    set("T1134KEY", "fa_name1", "Alpha");
    set("T11341", "fa_dividend_received_yes", "X");
    std::vector<std::string> messages;
    EXPECT_EQ(check("EPST1134", &messages),
              (Rows{"E T1134KEY.fa_name1", "E T11341.fa_dividend_received_yes", "R T1134.individual"}));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1], "You have selected Yes to the question at Part II, section 3.A.1 on form T11341(1). Please "
                           "add sub-form T11341s3 to T11341(1) to enter the amount of dividend on a share of the "
                           "capital stock of the foreign affiliate.");
    set("T11341", "fa_name", "Alpha");   // the affiliate has its supplement
    EXPECT_EQ(check("EPST1134"), (Rows{"E T11341.fa_name", "E T11341.fa_dividend_received_yes", "R T1134.individual"}));
}

TEST_F(FormRules, AllocationOfAReturnNotMultipleJurisdiction) {
    set("T2203", "column2_ON", "0.01");
    set("T2203", "column3_MB", "500");
    runRule("EPST2203");
    EXPECT_EQ(errors, Strings{"Do not complete Form T2203 UNLESS the province or territory of self-employment (form ID) "
                              "is MJ."});
    EXPECT_EQ(rows[0], "E T2203.column3_MB");
}

TEST_F(FormRules, AllocationTotalMayDifferByOneCent) {
    liveIn("ON");
    set("ID", "self_employ_province", "MJ");
    set("T1", "line13500", "10000");
    set("T2203", "column2_ON", "6000");
    set("T2203", "column2_MB", "4000");
    set("T2203", "line52150", "6000");
    set("T2203", "line52160", "4000");
    set("T2203", "line1", "10000");
    set("T2203", "column4_total", "10000.01");
    session().MJIsReady = true;
    runRule("EPST2203");
    EXPECT_TRUE(errors.empty());
    set("T2203", "column4_total", "10000.02");
    runRule("EPST2203");
    EXPECT_EQ(errors, Strings{"The total income allocated to all jurisdictions at column 4 of T2203 must be equal to "
                              "line 1 of T2203."});
}

TEST_F(FormRules, PrincipalResidencePostalCodes) {
    struct Case {
        const char* country;
        const char* code;
        Strings found;
    };
    const Case cases[] = {
        {"CAN", "k1a0b1", {}},
        {"CAN", "KOA0B1", {"The format of Postal Code must be ANANAN."}},
        {"CAN", "K1A 0B1", {"Postal Code must be six characters."}},
        {"USA", "12345-6789", {}},
        {"USA", "12345 6789", {"The format of Postal Code must be 99999-9999."}},
        {"USA", "123456789", {"Zip Code must be ten characters."}},
        {"FRA", "75001", {}},
    };
    use("T2091(IND)");
    for (const char* l : {"line9954", "line9955", "line9956"}) set("T2091(IND)", l, "2024");
    for (const Case& c : cases) {
        set("T2091(IND)", "country1", c.country);
        set("T2091(IND)", "postal_code1", c.code);
        runRule("EPST2091_IND_");
        EXPECT_EQ(errors, c.found) << c.country << " " << c.code;
    }
}

TEST_F(FormRules, DesignationOnAllRC62SlipsOrNone) {
    set("RC62", "designation", "X", 0);
    set("RC62", "designation", "", 1);
    runRule("EPSRC62");
    EXPECT_EQ(errors, Strings{"Please make designation on all RC62 slips, or none of them"});
    set("RC62", "designation", "X", 1);
    runRule("EPSRC62");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FormRules, AgriStabilityFamilyFollowsTheFarmstead) {
    set("T1163", "netfile", "1", 0);
    set("T1163", "province_of_main_farmstead", "BC", 0);
    set("T1163", "netfile", "1", 1);
    set("T1163", "province_of_main_farmstead", "BC", 1);
    runRule("EPSCAIS");
    EXPECT_EQ(errors, Strings{"Use form T1273 instead of T1163 to claim AgriStability and AgriInvest Programs income."});
    set("T1163", "province_of_main_farmstead", "AB", 0);
    set("T1163", "province_of_main_farmstead", "AB", 1);
    runRule("EPSCAIS");
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace t1::test
