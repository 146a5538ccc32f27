// Provincial rules: gates by residence and by allocation, the children of
// line 58229, ages, time limits, nine-digit numbers, Saskatchewan's graduate
// rebate and the confirmations a rule withdraws.
#include "tests/review/RuleFixture.h"

#include "document/ReFile.h"
#include "document/WorkBook.h"

#include <chrono>

namespace t1::test {
namespace {

using Strings = std::vector<std::string>;

class ProvincialRules : public OneRule {
protected:
    // The moment of the review: hh:mm:ss eastern standard time (UTC-5) of a day.
    void reviewAt(int y, int m, int d, int h, int min, int s) {
        using namespace std::chrono;
        const auto at = sys_days{year{y} / m / d} + hours{h + 5} + minutes{min} + seconds{s};
        review::reviewNow() = [at] { return system_clock::time_point(at); };
    }
};

TEST_F(ProvincialRules, ResidenceAndAllocationGatesAreApart) {
    liveIn("NS");
    set("NS428", "line62150", "600");
    set("S9", "line34000", "500");
    set("NS428MJ", "line62150", "600");
    runRule("EPSNS428");
    EXPECT_EQ(errors, Strings{"Line 62150 of NS428 can't be greater than line 34000 of S9."});
    runRule("EPSNS428MJ");   // not an allocation return: nothing
    EXPECT_TRUE(errors.empty());

    // An Ontario resident allocating to Ontario: the allocation form's
    // donation and entry-date checks, never its resident-only lines.
    liveIn("ON");
    set("ID", "self_employ_province", "MJ");
    set("T2203", "line52150", "1000");
    set("ON428MJ", "line62150", "600");
    set("ON428MJ", "line60969", "50");
    set("ID", "entry_month", "6");
    set("ID", "entry_day", "15");
    runRule("EPSON428MJ");
    EXPECT_EQ(errors, (Strings{"Line 62150 of ON428MJ can't be greater than line 34000 of S9.",
                               "You have entered entry date on form ID. You can't claim line 60969 of ON428MJ."}));
    liveIn("AB");
    runRule("EPSON428MJ");
    EXPECT_EQ(errors.front(), "Only ON resident can claim line 62150 of ON428MJ.");
}

TEST_F(ProvincialRules, ChildUnder6CountsMonthsOnlyInNovaScotia) {
    // A child born in March 2018 is 6 in 2024: Nova Scotia allows the months
    // before the sixth birthday month, Prince Edward Island any months.
    struct Case {
        const char* prov;
        const char* form;
        const char* months;
        const char* year;
        const char* claimed;
        bool fails;
    };
    const Case cases[] = {
        {"NS", "NS428", "child1_month1", "2018", "3", false}, {"NS", "NS428", "child1_month1", "2018", "4", true},
        {"PE", "PE428", "child1_months", "2018", "12", false}, {"PE", "PE428", "child1_months", "2017", "1", true},
        {"NS", "NS428", "child1_month1", "2017", "1", true},
    };
    for (const Case& c : cases) {
        liveIn(c.prov);
        set(c.form, "child1_year", c.year);
        set(c.form, "child1_month", "3");
        set(c.form, c.months, c.claimed);
        runRule(c.prov == std::string("NS") ? "EPSNS428" : "EPSPE428");
        EXPECT_EQ(errors.size(), c.fails ? 1u : 0u) << c.form << " " << c.year << " " << c.claimed;
    }
}

TEST_F(ProvincialRules, OntarioSeniorsLineNeeds65OnJanuaryFirst) {
    liveIn("ON");
    set("ON479", "line63100", "100");
    set("ID", "DOB_year", "1959");
    set("ID", "DOB_month", "1");
    set("ID", "DOB_day", "1");
    runRule("EPSON479");
    EXPECT_TRUE(errors.empty());
    set("ID", "DOB_day", "2");
    runRule("EPSON479");
    EXPECT_EQ(errors,
              Strings{"Line 63100 of ON479 can only be claimed by a taxpayer who are 65 or older on January 1st, 2024."});
}

TEST_F(ProvincialRules, TimeLimitsPassOnlyAfterMidnightEastern) {
    liveIn("BC");
    set("BC428", "line60450", "250");
    reviewAt(2027, 12, 31, 0, 0, 0);
    runRule("EPSBC428");
    EXPECT_TRUE(errors.empty());
    reviewAt(2027, 12, 31, 0, 0, 1);
    runRule("EPSBC428");
    EXPECT_EQ(errors, Strings{"You can't claim line 60450 of BC428 after 3 years after the end of the year of the return."});
    // Line 68810 has its own limit, and only with T1231 line 9.
    set("BC428", "line68810", "10");
    reviewAt(2030, 1, 1, 12, 0, 0);
    runRule("EPSBC428");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ProvincialRules, BritishColumbiaNineDigitNumbers) {
    liveIn("BC");
    struct Case {
        const char* amount;
        const char* number;
        const char* finding;
    };
    const Case cases[] = {
        {"100", "12345678A", "The entry in 60491 must be a number."},
        {"100", "1234", "The entry in 60491 must be nine digits."},
        {"100", "", "An entry in 60491 requires an entry in 60490 and vice versa."},
        {"100", "123456789", nullptr},
    };
    for (const Case& c : cases) {
        set("BC479", "line60490", c.amount);
        set("BC479", "line60491", c.number);
        runRule("EPSBC479");
        EXPECT_EQ(errors, c.finding ? Strings{c.finding} : Strings{}) << c.number;
    }
}

TEST_F(ProvincialRules, SaskatchewanGraduateRebateMaximaAndOrder) {
    liveIn("SK");
    set("RC360", "line59700", "2");
    set("RC360", "line59710", "1");
    set("RC360", "line59720", "6400");
    runRule("EPSRC360");
    EXPECT_TRUE(errors.empty());
    set("RC360", "line59720", "3000");
    runRule("EPSRC360");
    EXPECT_EQ(errors, Strings{"Maximum Rebate for Saskatchewan graduate tuition rebate (form RC360) program type 2 "
                              "is:\n2024 - $6400.00"});
    set("RC360", "line59700", "");
    set("RC360", "line59710", "");
    set("RC360", "line59720", "");
    set("RC360", "line59760", "1");
    set("RC360", "line59770", "1");
    set("RC360", "line59780", "3000");
    runRule("EPSRC360");
    EXPECT_EQ(errors, Strings{"Please first use fields for program 1 on form RC360."});
}

TEST_F(ProvincialRules, AnAdvanceWithdrawsTheNoAdvanceConfirmationAsAnEditWould) {
    liveIn("MB");
    set("APPENDIX", "noMBAssistance", "X");
    set("ID", "ReFile", "1");   // now an amended return: changes are tracked
    set("MB479", "line61140", "300");
    WorkBook book;
    thisWorkBook = &book;
    book.saved = true;
    runRule("EPSMB428");
    thisWorkBook = nullptr;
    EXPECT_EQ(field("APPENDIX", "noMBAssistance")->value, "");
    EXPECT_FALSE(book.saved);
    EXPECT_NE(field("APPENDIX", "noMBAssistance")->parent->fields4ReFile.text().find("noMBAssistance"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProvincialRules, CouplesTotalsCapUnlessSeparationAppliesToBoth) {
    coupleUp();
    liveIn("NL");
    set("NL479", "line62000", "1000", 0, 0);
    set("NL479", "line62000", "1000", 0, 1);   // 2,000: at the cap
    runRule("EPSNL479");
    EXPECT_TRUE(errors.empty());
    set("NL479", "line62000", "1001", 0, 1);
    runRule("EPSNL479");
    EXPECT_EQ(errors, Strings{"The total of line 62000 of NL479 on both returns can't be greater than $2,000."});

    liveIn("BC");
    set("BC479", "line60480", "6000", 0, 0);
    set("BC479", "line60480", "6000", 0, 1);
    set("BC479", "line60890", "X", 0, 0);
    runRule("EPSBC479");
    EXPECT_EQ(errors.size(), 1u);
    set("BC479", "line60890", "X", 0, 1);
    runRule("EPSBC479");
    EXPECT_TRUE(errors.empty());
}

// A couple's rules read the other return, or add up both, the same
// whichever of the two returns is shown.
TEST_F(ProvincialRules, CoupleRulesReadBothReturnsFromEitherSide) {
    coupleUp();
    liveIn("NB");
    set("NB(S12)", "line60360", "6000", 0, 0);
    set("NB(S12)", "line60360", "5000", 0, 1);   // 11,000 together: above 10,000
    set("NB(S12)", "line60890", "X", 0, 0);      // the separation applies to one return only
    set("T1", "line30500", "2000", 0, 0);
    set("T1", "line30500", "2000", 0, 1);
    set("T5007", "box11", "100", 0, 1);           // the spouse's slip, without its issuer
    for (int seen : {0, 1}) {
        TaxpayerScope scope(seen);
        runRule("EPSNB428");
        EXPECT_EQ(rows, Strings{"E NB(S12).line60360"}) << seen;
        runRule("EPSF367");
        EXPECT_EQ(rows, Strings{"R T1.line30500"}) << seen;
    }
    liveIn("MB");
    runRule("EPSMB479");   // the other return's slip: one finding, on the taxpayer's return
    EXPECT_EQ(rows, Strings{"E T5007.issuer"});
    set("NB(S12)", "line60890", "X", 0, 1);      // now on both: no cap
    liveIn("NB");
    runRule("EPSNB428");
    EXPECT_TRUE(rows.empty());
    session().taxpayerNumber = 1;
}

} // namespace
} // namespace t1::test
