// The marital status and spouse rules on small returns.
#include "model/Session.h"
#include "tests/review/ReviewFixture.h"

namespace t1::test {
namespace {

using Rows = std::vector<std::string>;

// Checks the rules on marital status and spouse entries, each on a return holding just a handful
// of values. A table row gives a label, the rule to run, the values to enter and the rows expected
// back, E for an Error and R for a Review, each followed by form and field. An empty list is a
// real expectation: the rule must stay silent. What a table cannot show, such as a field the rule
// empties, the message's wording or the session's taxpayer number, is checked after it on a fresh
// return.
class SpouseRules : public ReviewModel {};

// The marriageChange rows follow one chain of questions. A single person claiming the spouse
// amount is first sent to marriageChange; once that and marriedThisYear are ticked, the row moves
// on to 90DaySeparation. A spouse income of 0 does not count as a sign of a spouse, so the last
// row expects nothing.
TEST_F(SpouseRules, NameUccbAndTheMaritalStatusChange) {
    runTable({
        {"married, no name", "EPSSpouseName", {{"ID", "married", "X"}}, {"R ID.spouse_first_name"}},
        {"common-law, no name", "EPSSpouseName", {{"ID", "common_law", "X"}}, {"R ID.spouse_first_name"}},
        {"married, named", "EPSSpouseName", {{"ID", "married", "X"}, {"ID", "spouse_first_name", "Bo"}}, {}},
        {"both claimed UCCB, the higher income reports it", "EPSMarried",
         {{"ID", "married", "X"}, {"ID", "spouse_UCCB", "500"}, {"ID", "spouse_net_income", "500"},
          {"T1", "line11700", "1000"}},
         {"E T1.line11700", "R T1.line11700"}},
        {"single claiming the spouse amount", "EPSMarried", {{"T1", "claim30300", "X"}}, {"E APPENDIX.marriageChange"}},
        {"single, married during the year, separation unanswered", "EPSMarried",
         {{"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "marriedThisYear", "X"}, {"ID", "spouse_net_income", "100"}},
         {"E APPENDIX.90DaySeparation"}},
        {"married all year but a change ticked", "EPSMarried",
         {{"ID", "married", "X"}, {"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "commonLawThisYear", "X"}},
         {"E APPENDIX.marriageChange"}},
        {"single with a spouse income of 0", "EPSMarried", {{"ID", "spouse_net_income", "0"}}, {}},
    });
    // A single person's non-resident spouse answer no longer applies: emptied,
    // without a row.
    fresh();
    enter({{"APPENDIX", "spouseNonResident", "X"}});
    // The rule has to run before the field is looked at, because it is the rule itself that
    // empties the answer.
    EXPECT_EQ(check("EPSMarried"), Rows{});
    EXPECT_EQ(field("APPENDIX", "spouseNonResident")->value, "");
}

// An income left blank and an income of 0 are different cases: blank gives a Review row even with
// spouseNoIncome ticked, while 0 gives an Error until that box confirms it. For a newcomer the two
// APPENDIX lines must add up to the spouse's income: 20000 + 30000 = 50000 passes, 20000 + 29999 =
// 49999 puts an Error on the income.
TEST_F(SpouseRules, SpouseIncome) {
    runTable({
        {"married, income never entered", "EPSSpouseIncome", {{"ID", "married", "X"}, {"APPENDIX", "spouseNoIncome", "X"}},
         {"R ID.spouse_net_income"}},
        {"married, NIL income not confirmed", "EPSSpouseIncome", {{"ID", "married", "X"}, {"ID", "spouse_net_income", "0"}},
         {"E APPENDIX.spouseNoIncome"}},
        {"married, NIL income confirmed", "EPSSpouseIncome",
         {{"ID", "married", "X"}, {"ID", "spouse_net_income", "0"}, {"APPENDIX", "spouseNoIncome", "X"}}, {}},
        {"newcomer, spouse lines add up", "EPSSpouseIncome",
         {{"ID", "married", "X"}, {"ID", "spouse_net_income", "50000"}, {"ID", "entry_month", "5"}, {"ID", "entry_day", "1"},
          {"APPENDIX", "line52630", "20000"}, {"APPENDIX", "line52670", "30000"}},
         {}},
        {"newcomer, spouse lines one short", "EPSSpouseIncome",
         {{"ID", "married", "X"}, {"ID", "spouse_net_income", "50000"}, {"ID", "entry_month", "5"}, {"ID", "entry_day", "1"},
          {"APPENDIX", "line52630", "20000"}, {"APPENDIX", "line52670", "29999"}},
         {"E ID.spouse_net_income"}},
        {"newcomer, second line missing", "EPSSpouseIncome",
         {{"ID", "married", "X"}, {"ID", "spouse_net_income", "50000"}, {"ID", "entry_month", "5"}, {"ID", "entry_day", "1"},
          {"APPENDIX", "line52630", "20000"}},
         {"E APPENDIX.line52670"}},
        {"single with the spouse's SIN and birth date", "EPSSpouseIncome",
         {{"ID", "spouse_SIN", "046454286"}, {"ID", "spouse_DOB_year", "1980"}}, {"E ID.spouse_SIN"}},
        {"single with the spouse's income of 0", "EPSSpouseIncome", {{"ID", "spouse_net_income", "0"}}, {}},
        {"single with spouse lines on the APPENDIX", "EPSSpouseIncome",
         {{"APPENDIX", "spouseNoIncome", "X"}, {"APPENDIX", "line55370", "10"}},
         {"E APPENDIX.spouseNoIncome", "E APPENDIX.line55370"}},
    });
    // An income entered makes a NIL answer stale: emptied.
    fresh();
    enter({{"ID", "married", "X"}, {"ID", "spouse_net_income", "1000"}, {"APPENDIX", "spouseNoIncome", "X"}});
    // The rows returned are left unchecked; this call is made for its effect on spouseNoIncome.
    check("EPSSpouseIncome");
    EXPECT_EQ(field("APPENDIX", "spouseNoIncome")->value, "");
}

// Blank amounts give a Review row for each field, whereas an entered 0 counts as an answer. The
// spouse amount is questioned when the claimant has the lower income: 30000 against the spouse's
// 40000 gives a row, 30000 against 20000 gives none.
TEST_F(SpouseRules, SpouseAmountsOnASingleReturnOnly) {
    runTable({
        {"married, nothing entered", "EPSSpouseUCCB", {{"ID", "married", "X"}},
         {"R ID.spouse_UCCB", "R ID.spouse_UCCB_repayment"}},
        {"married, zeros entered", "EPSSpouseUCCB",
         {{"ID", "married", "X"}, {"ID", "spouse_UCCB", "0"}, {"ID", "spouse_UCCB_repayment", "0"}}, {}},
        {"married, RDSP lines not entered", "EPSSpouseRDSP", {{"ID", "married", "X"}},
         {"R APPENDIX.line55370", "R APPENDIX.line55380"}},
        {"spouse amount by the lower income", "EPSSpouseAmount",
         {{"T1", "claim30300", "X"}, {"ID", "spouse_net_income", "40000"}, {"T1", "line23600", "30000"}},
         {"R T1.claim30300"}},
        {"spouse amount by the higher income", "EPSSpouseAmount",
         {{"T1", "claim30300", "X"}, {"ID", "spouse_net_income", "20000"}, {"T1", "line23600", "30000"}}, {}},
    });
    fresh();
    enter({{"ID", "married", "X"}});
    // The same married return gave two rows from each of these rules in the table above; with
    // taxpayer number 2 both must stay silent.
    session().taxpayerNumber = 2;
    EXPECT_EQ(check("EPSSpouseUCCB"), Rows{});
    EXPECT_EQ(check("EPSSpouseRDSP"), Rows{});
    // Put back so that later checks do not run as taxpayer 2. The checks above are EXPECTs, which
    // do not stop the test when they fail, so this line is still reached.
    session().taxpayerNumber = 1;
}

// The amount can come from T1 line30400 or from S5A, and the row lands on a different APPENDIX
// field in each case. With separated and No90DaySeparation ticked, even a ticked marriageChange
// gives no row.
TEST_F(SpouseRules, EligibleDependantAndAMaritalChange) {
    runTable({
        {"single claiming line 30400 with a change", "EPSDivorced",
         {{"APPENDIX", "marriageChange", "X"}, {"T1", "line30400", "15705"}}, {"R APPENDIX.marriageChange"}},
        {"separated all along", "EPSDivorced",
         {{"ID", "separated", "X"}, {"APPENDIX", "No90DaySeparation", "X"}, {"T1", "line30400", "15705"},
          {"APPENDIX", "marriageChange", "X"}},
         {}},
        {"married with an eligible dependant on S5A", "EPSDivorced",
         {{"ID", "married", "X"}, {"S5A", "chart2_amount30400", "15705"}}, {"R APPENDIX.currYearSeparation"}},
    });
    fresh();
    enter({{"ID", "married", "X"}, {"S5A", "chart2_amount30400", "15705"}});
    Rows texts;
    check("EPSDivorced", &texts);
    // An ASSERT, since texts[0] is read next and an empty list would be indexed out of range.
    ASSERT_EQ(texts.size(), 1u);
    // Looks for a part of the message only, but one that runs across the line break and names both
    // years, the tax year 2024 and December 31 of the year before.
    EXPECT_NE(texts[0].find("during year 2024.\nCurrent year separation: your marital status is married or living "
                            "common-law on December 31, 2023 and you have separated but reconciled in the year 2024. Or, "
                            "at any time during the year 2024, was not"),
              std::string::npos)
        << texts[0];
}

} // namespace
} // namespace t1::test
