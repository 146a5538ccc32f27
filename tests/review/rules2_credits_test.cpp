// Federal credit schedules against their provincial twins, and the
// dependants of Schedule 5A.
#include "tests/review/RuleFixture.h"

namespace t1::test {
namespace {

using Strings = std::vector<std::string>;

// Sets fields on a return, runs one rule through runRule() and reads its outcome from errors and
// reviews, which hold texts, and rows, which holds kind and field. Each run replaces these lists,
// but the entries stay, so a test moves step by step from a faulty return to a correct one or
// back. Copies and taxpayers are counted from 0 in the calls, while messages count copies from 1.
// The dependant tests put Schedule 5A to use before filling it, and the couple's tests call
// coupleUp() first so that a second return exists.
class CreditRules : public OneRule {};

// The rule works in two directions: a total without detail brings a Review, and detail above the
// total brings an Error.
TEST_F(CreditRules, InterestDetailMayNotExceedLine12100AndIsAskedForWhenMissing) {
    set("T1WS", "line12100", "100");
    runRule("EPS121");
    EXPECT_EQ(reviews, Strings{"Enter different types of interest income included in line 12100 in the chart at "
                               "bottom of form T1WS"});
    set("T1WS", "joint_account", "100");
    // Any detail that accounts for the total ends the request; here joint_account does it alone.
    runRule("EPS121");
    EXPECT_TRUE(reviews.empty());
    set("T1WS", "bank_interest", "60");
    set("T1WS", "bond_interest", "40");   // 60 + 40 = 100: equal passes
    runRule("EPS121");
    EXPECT_TRUE(errors.empty());
    set("T1WS", "trust_interest", "0.01");
    // The sum is now 100.01 against 100, so a single cent too much is reported.
    runRule("EPS121");
    EXPECT_EQ(errors, Strings{"Sum of all interest fields at bottom of form T1WS can't exceed line 12100 on form T1WS"});
}

// Both directions give the same kind of Error, and the jump target is the line to be filled in,
// not the line that was claimed.
TEST_F(CreditRules, SpousePairGoesOnTheSideThatIsMissing) {
    liveIn("ON");
    set("S2", "line35500", "1000");
    set("ON(S2)", "line59050", "");   // the provincial line left out
    // The texts are counted rather than compared as a whole list, because the rule checks more
    // than this one pair. A count of 1 also catches a pair reported twice.
    runRule("EPSS2");
    const std::string pair35500 = "A claim at line 35500 (Schedule S2) requires a corresponding claim at field 59050 "
                                  "(provincial Schedule S2) and vice versa.";
    EXPECT_EQ(std::count(errors.begin(), errors.end(), pair35500), 1);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "E ON(S2).line59050"), 1) << ::testing::PrintToString(rows);
    set("S2", "line35500", "");
    set("ON(S2)", "line59050", "1000");   // now the federal one
    // The two entries have changed places, so the federal line is now the empty one and becomes
    // the target.
    runRule("EPSS2");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "E S2.line35500"), 1) << ::testing::PrintToString(rows);
}

TEST_F(CreditRules, MultipleJurisdictionPairNamesTheProvincesOwnLine) {
    set("ID", "self_employ_province", "MJ");
    set("T2203", "line52170", "5000");   // SK takes part
    set("S2", "line35700", "9428");
    set("SK(S2)MJ", "line5", "");   // the allocation's schedule is built
    runRule("EPSS2MJ");
    EXPECT_EQ(errors, Strings{"A claim at line 35700 (Schedule S2) requires a corresponding claim at line 5 "
                              "(Schedule SK(S2)MJ) and vice versa."});
    EXPECT_EQ(rows[0], "E SK(S2)MJ.line5");
    runRule("EPSS2");   // the single-province rule stays out of an MJ return
    EXPECT_TRUE(errors.empty());
}

TEST_F(CreditRules, Line17900WithoutT2091EndsTheRuleAtItsOneFinding) {
    set("S3", "box1", "X");
    // The property-flipping question is unanswered here too, yet it is not reported: the rule
    // returns after the missing T2091.
    runRule("EPSS3");
    EXPECT_EQ(errors, Strings{"An entry at line 17900 on S3 requires form T2091 (IND) to be completed and vice versa."});
    set("T2091(IND)", "line9956", "1");
    // One entry on T2091 satisfies the first check, so the rule goes further and reaches the
    // question it did not get to before.
    runRule("EPSS3");   // now the property-flipping designation is asked for
    EXPECT_EQ(errors, Strings{"Please designate if you have disposed of a housing unit (including a rental property) "
                              "in the tax year. (form APPENDIX)"});
}

// Two conditions are tested together: the entry date, and the age of a claimant under 18, who
// needs a spouse aged 65 or over or one eligible for the disability amount.
TEST_F(CreditRules, MultigenerationalCreditByEntryDateAndAge) {
    set("S12", "line45354", "7500");
    set("ID", "entry_month", "1");
    set("ID", "entry_day", "1");   // 1 January is no entry date
    set("ID", "DOB_year", "2008");   // 2024 - 2008 = 16
    set("ID", "married", "X");
    set("ID", "spouse_DOB_year", "1954");   // 70
    // The claimant is 16, but the spouse is 70, which is enough. Nothing is reported for 1
    // January, though month and day are both filled in.
    runRule("EPSS12");
    EXPECT_TRUE(errors.empty());
    set("ID", "entry_day", "2");
    set("ID", "spouse_DOB_year", "1990");   // 34, and no disability amount on S2
    // Both conditions now fail at once: 2 January counts as an entry date, and a spouse of 34 no
    // longer makes up for the claimant's age. Both Errors appear, the date first.
    runRule("EPSS12");
    EXPECT_EQ(errors, (Strings{"You have entered entry date on form ID. You can't claim MHRTC Credit on S12.",
                               "You are under 18 years old (form ID). You can't claim MHRTC on S12 since your spouse "
                               "is under 65 years of age and is not eligible for the disability amount. (Enter line "
                               "35700 of S2 if it applies.)"}));
}

class DependantRules : public OneRule {};

// The first copy is filled in completely, so the findings belong to the second, where a lone month
// makes the copy count as started.
TEST_F(DependantRules, AnEmptyDependantCopyGetsFourErrorsUnderItsOwnNumber) {
    use("S5A");
    set("S5A", "chart2_first_name", "Ann", 0);
    set("S5A", "chart2_last_name", "Roy", 0);
    set("S5A", "chart2_relationship", "Daughter", 0);
    set("S5A", "chart2_year", "2015", 0);
    set("S5A", "chart2_month", "3", 0);
    set("S5A", "chart2_day", "4", 0);
    set("S5A", "chart2_month", "5", 1);   // second copy: month only
    runRule("EPSS5A");
    // The elements read below exist only if all four Errors came, so a wrong count ends the test.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[2], "Please enter dependent's date of birth on form S5A (2). If S5A (2) is not used, delete it "
                         "by using menu Form->Delete.");
    // The row names the copy as #1, counted from 0, while the message above calls the same copy
    // S5A (2).
    EXPECT_EQ(rows[2], "E S5A#1.chart2_year");
}

TEST_F(DependantRules, AdoptionExpensesOfOneChildOnBothReturnsAreCapped) {
    // The federal most for each child is $19,066 (2024); names match
    // whatever their letter case.
    coupleUp();
    // The schedule is put to use on each return separately; the second argument is the taxpayer.
    use("S5A", 0);
    use("S5A", 1);
    set("S5A", "chart2_first_name", "Lea", 0, 0);
    set("S5A", "chart2_last_name", "Roy", 0, 0);
    set("S5A", "chart2_amount31300", "10000", 0, 0);
    set("S5A", "chart2_first_name", "LEA", 0, 1);
    set("S5A", "chart2_last_name", "roy", 0, 1);
    set("S5A", "chart2_amount31300", "9066", 0, 1);   // 19,066: not over
    // 10,000 + 9,066 = 19,066, exactly the cap. The sum is taken over both returns, so neither
    // amount has to be too high by itself.
    runRule("EPSF313");
    EXPECT_TRUE(errors.empty());
    set("S5A", "chart2_amount31300", "9067", 0, 1);
    // One dollar more makes 19,067 and goes over. The Error also shows that "Lea Roy" and "LEA
    // roy" were taken as one child, as each amount alone is far below the cap.
    runRule("EPSF313");
    EXPECT_EQ(errors, Strings{"The combined maximum claim for adoption expenses on line 31300 of S5A from both "
                              "return is $19,066 for each child."});
}

TEST_F(DependantRules, ProvincialAdoptionCapNamesProvinceAndAmount) {
    coupleUp();
    use("S5A", 0);
    use("S5A", 1);
    // The cap depends on the province of residence, so this has to be set before the rule runs.
    liveIn("MB");   // Manitoba's most is $10,000 for each child
    set("S5A", "chart2_amount58330", "6000", 0, 0);
    set("S5A", "chart2_amount58330", "4001", 0, 1);
    // 6,000 + 4,001 = 10,001, one dollar over, and neither amount is over alone. No names are
    // entered here, and the two copies are still added together.
    runRule("EPSF58330");
    EXPECT_EQ(errors, Strings{"The combined maximum claim for MB adoption expenses on line 58330 of S5A from both "
                              "return is $10,000.00 for each child."});
    // The amounts stay as they were; the move to another province is what removes the finding.
    liveIn("NS");   // no provincial cap to check
    runRule("EPSF58330");
    EXPECT_TRUE(errors.empty());
}

// In each of these checks the limit itself passes and one more is an Error.
TEST_F(DependantRules, CountsOfDependantsAndChildrenAreStrict) {
    struct Case {
        const char* rule;
        const char* form;
        const char* field;
        const char* atLimit;
        const char* over;
    };
    // Two rules share the same limit on different forms, so one loop covers both: 22 passes and 23
    // does not.
    for (const Case& c : {Case{"EPSF352", "T1", "line30499", "22", "23"}, Case{"EPSF5112", "S5", "line51120", "22", "23"}}) {
        set(c.form, c.field, c.atLimit);
        runRule(c.rule);
        EXPECT_TRUE(errors.empty()) << c.rule;
        set(c.form, c.field, c.over);
        runRule(c.rule);
        EXPECT_EQ(errors.size(), 1u) << c.rule;
    }
    // Fills copies 0 to 9, which makes ten claims. The entry at index 10 further down is the
    // eleventh, and that one brings the Error.
    for (int i = 0; i < 10; ++i) set("S5A", "chart2_amount31800", "100", i);
    runRule("EPSF318");
    EXPECT_TRUE(errors.empty());
    set("S5A", "chart2_amount31800", "100", 10);
    runRule("EPSF318");
    EXPECT_EQ(errors, Strings{"You cannot make a claim on line 31800 for more than 10 dependants."});
}

// An adult dependant with 20,000 of interest: the chart for line 31800
// gives 9,872 + 15,705 (the dependant's basic personal amount, line 4) -
// 20,000 (taxable income, line 6) = 5,577. Left blank, lines 4 and 6 let
// the whole 9,872 through, and the review says so; at a net income of
// 15,705 or less the whole amount is the dependant's to transfer.
TEST_F(DependantRules, ADisabilityTransferWithoutTheDependantsFiguresIsFlagged) {
    set("S5A", "chart2_first_name", "Paul");
    set("S5A", "chart2_year", "1958");
    set("S5A", "chart2_claim31800", "X");
    set("S5A", "chart2_net_income", "20000");
    // The test never sets this field: the form works it out from the claim tick and the other
    // entries, so this checks the form's calculation before the rule looks at it.
    EXPECT_DOUBLE_EQ(field("S5A", "chart2_amount31800")->numValue, 9872);
    runRule("EPSF318");
    EXPECT_TRUE(errors.empty());
    // A Review and not an Error: the rule asks for the figures but does not reject the return. The
    // count is asserted because the next line reads the first text.
    ASSERT_EQ(reviews.size(), 1u);
    EXPECT_NE(reviews[0].find("S5A (1) has a net income of $20,000.00"), std::string::npos) << reviews[0];
    EXPECT_EQ(rows, Strings{"R S5A.line31800_line6"});

    set("S5A", "line31800_line4", "15705");
    set("S5A", "line31800_line6", "20000");
    EXPECT_DOUBLE_EQ(field("S5A", "chart2_amount31800")->numValue, 5577);
    runRule("EPSF318");
    EXPECT_TRUE(rows.empty());

    set("S5A", "line31800_line4", "");
    set("S5A", "line31800_line6", "");
    set("S5A", "chart2_net_income", "15705");
    // Both figures are blank again, but at 15,705 they would change nothing: 9,872 + 15,705 -
    // 15,705 = 9,872. The income that triggers the Review must be above this amount, not equal to
    // it.
    runRule("EPSF318");
    EXPECT_TRUE(rows.empty());
    EXPECT_DOUBLE_EQ(field("S5A", "chart2_amount31800")->numValue, 9872);
}

} // namespace
} // namespace t1::test
