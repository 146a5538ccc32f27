// Conditions, predicates and amounts worked from the return being
// interviewed.
#include "forms/FormsState.h"
#include "model/Session.h"
#include "tests/interview/InterviewFixture.h"

namespace t1::test {
namespace {

using interview::amount;
using interview::condition;
using interview::predicate;

// Gives copy 0 of a form on return `ret`, counted from 0. The form lookup is used without a check,
// so the name must be one the return holds.
FormData* copyOf(const std::string& form, int ret = 0) { return taxpayerAt(ret)->form(form)->copy(0); }

// Each flag stays set for the cases after it, so the first check of a later case also shows that
// earlier flags do not open its page. It matters for "supportPayments" and "supportPayment", which
// differ by one letter: I3mn40 must still answer no once the first is set.
TEST_F(InterviewTest, FlagConditionsFollowTheReturnBeingAsked) {
    struct Case {
        const char* condition;
        const char* flag;
    };
    for (const Case& c : {Case{"I3mn25", "supportPayments"}, Case{"I3mn40", "supportPayment"},
                          Case{"I4mn14", "fireFighter"}, Case{"I4mn41AB", "ABRoyalty"}, Case{"I5mn7", "multiGen"},
                          Case{"I3mn114", "Qualified"}}) {
        EXPECT_FALSE(condition(c.condition, nullptr)) << c.condition;
        setFlag(c.flag, true);
        EXPECT_TRUE(condition(c.condition, nullptr)) << c.condition;
        // The spouse's tree is asked when the spouse is current.
        session().currTaxpayer = 1;
        EXPECT_FALSE(condition(c.condition, nullptr)) << c.condition;
        // The next case begins on the first return again. Without this its last two checks would
        // not compare the two returns.
        session().currTaxpayer = 0;
    }
}

// The workers benefit page comes while Schedule 6 claims the benefit (a new
// return does), or when its topic is ticked.
TEST_F(InterviewTest, TheWorkersBenefitPageFollowsTheClaim) {
    set("S6", "line38102_yes", "X");
    EXPECT_TRUE(condition("I4mn37", nullptr));
    set("S6", "line38102_yes", "");
    set("S6", "line38102_no", "X");
    // An X on the "no" line alone closes the page, but below a yes on line38103 opens it again
    // although line38102 still says no.
    EXPECT_FALSE(condition("I4mn37", nullptr));
    set("S6", "line38103_yes", "X");
    EXPECT_TRUE(condition("I4mn37", nullptr));
    set("S6", "line38103_yes", "");
    // Both yes answers are blank by now and line38102_no still holds its X, so only the flag can
    // turn the answer to yes.
    setFlag("WITB", true);
    EXPECT_TRUE(condition("I4mn37", nullptr));
}

TEST_F(InterviewTest, ConditionsOverBothReturnsAndForeignIncome) {
    // Single: the spouse's flag plays no part.
    setFlag("RRSP_2", true);
    EXPECT_FALSE(predicate("RRSP2", nullptr));
    EXPECT_FALSE(condition("I3mn311", nullptr));
    // The flag set above starts to count once the return is a couple's; it is not set again. RRSP1
    // stays false because only the "_2" flag is set.
    session().taxpayerNumber = 2;
    EXPECT_FALSE(predicate("RRSP1", nullptr));
    EXPECT_TRUE(predicate("RRSP2", nullptr));
    EXPECT_TRUE(condition("I3mn311", nullptr));
    // Unlike I3mn311, this page depends on who is current: no for the first return, yes once
    // currTaxpayer is 1.
    EXPECT_FALSE(condition("I3mn318", nullptr));
    session().currTaxpayer = 1;
    EXPECT_TRUE(condition("I3mn318", nullptr));
    session().currTaxpayer = 0;

    setFlag("foreign", true);
    EXPECT_TRUE(condition("I3mn301", nullptr));
    EXPECT_FALSE(condition("I3mn302", nullptr));
    EXPECT_FALSE(condition("I3mn304", nullptr));
    // The two flags choose between pages: "foreign" alone opens I3mn301, and adding "multiCountry"
    // closes it and opens I3mn304.
    setFlag("multiCountry", true);
    EXPECT_FALSE(condition("I3mn301", nullptr));
    EXPECT_TRUE(condition("I3mn304", nullptr));
    setFlag("foreign", false);   // clears multiCountry too
    EXPECT_FALSE(condition("I3mn302", nullptr));
}

TEST_F(InterviewTest, RrspAmountsAndTheirPredicatesAgree) {
    FormData* s7 = copyOf("S7");
    // ASSERT_NE leaves only the lambda, so a missing field is recorded as a failure while the test
    // goes on with the other lines.
    auto put = [&](const char* f, const char* v) {
        FieldData* fd = s7->field(f);
        ASSERT_NE(fd, nullptr) << f;
        fd->setFieldValue(v);
    };
    // Unused contributions 5000 (the four lines), line 5 of 7000.01: the
    // over-contribution is 7000.01 - (5000 + 2000) = 0.01.
    put("line13", "2000");
    put("line24600", "1000");
    put("line24620", "1000");
    put("line24640", "1000");
    put("line5", "7000.01");
    EXPECT_TRUE(predicate("RRSPOver", s7));
    EXPECT_EQ(amount("overContribution", s7), "0.01");
    // Exactly at the limit, 7000 - (5000 + 2000) = 0, there is no over-contribution, and the
    // amount is an empty string rather than "0.00".
    put("line5", "7000");
    EXPECT_FALSE(predicate("RRSPOver", s7));
    EXPECT_EQ(amount("overContribution", s7), "");
    // HBP: 1500 withdrawn to income, 250.75 repaid: 1,249.25.
    put("line24600_1", "1500");
    // This replaces the 1000 put in line24600 above, giving 1500 - 250.75 = 1249.25.
    put("line24600", "250.75");
    EXPECT_TRUE(predicate("HBPIncome", s7));
    EXPECT_EQ(amount("HBPAmount", s7), "1,249.25");
}

TEST_F(InterviewTest, ProvincePredicatesAndTheProvinceCode) {
    set("ID", "dec31_province", "Yukon Territory");
    EXPECT_EQ(interview::getProvince(), "YT");
    set("ID", "dec31_province", "Multiple Jurisdiction");
    EXPECT_EQ(interview::getProvince(), "MJ");
    EXPECT_FALSE(condition("I4mn35", nullptr));
    struct Case {
        const char* province;
        bool provS2, climate, donor, line47900;
    };
    for (const Case& c : {Case{"", false, false, false, true}, Case{"QC", false, false, false, false},
                          Case{"ON", true, true, true, true}, Case{"BC", true, false, true, true}}) {
        // The identification still says "Multiple Jurisdiction", so the changing answers show that
        // these predicates follow currProvince and not the form.
        currProvince = c.province;
        EXPECT_EQ(predicate("provS2", nullptr), c.provS2) << c.province;
        // Checked against the provS2 column on purpose of the table: the two predicates must agree
        // for these provinces.
        EXPECT_EQ(predicate("provS11", nullptr), c.provS2) << c.province;
        EXPECT_EQ(predicate("climate", nullptr), c.climate) << c.province;
        EXPECT_EQ(predicate("donor", nullptr), c.donor) << c.province;
        EXPECT_EQ(predicate("line47900", nullptr), c.line47900) << c.province;
    }
    EXPECT_FALSE(predicate("pensionAmount", nullptr));
}

TEST_F(InterviewTest, CreditAmountsReadTheFirstCopyOfTheCreditForm) {
    FieldData* f = field("NS479", "line4");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(predicate("NSSport", nullptr));
    // With no value in the line, the amount is empty text; 1234.5 below comes back grouped and
    // with two decimals.
    EXPECT_EQ(amount("NSSportAmount", nullptr), "");
    f->setFieldValue("1234.5");
    EXPECT_TRUE(predicate("NSSport", nullptr));
    EXPECT_EQ(amount("NSSportAmount", nullptr), "1,234.50");
    // A field of a form not built yet reads as zero.
    EXPECT_FALSE(predicate("BCSales", nullptr));
}

TEST_F(InterviewTest, SummaryPageSwitchesTheCreditFormOnOnce) {
    Taxpayer* tp = taxpayerAt(0);
    const int i = tp->formList.indexOf("ON479");
    ASSERT_GE(i, 0);
    EXPECT_FALSE(tp->formList.getFormUsed(i));
    // Asking this condition also changes the return: ON479 is unused before the call and used
    // after it. The second call must still answer yes with the form already on.
    EXPECT_TRUE(condition("I4mn50ON", nullptr));
    EXPECT_TRUE(tp->formList.getFormUsed(i));
    EXPECT_TRUE(condition("I4mn50ON", nullptr));
}

TEST_F(InterviewTest, CapitalGainPagesChooseWhereAnS3LinkLeads) {
    EXPECT_FALSE(condition("I3mn115", nullptr));
    EXPECT_EQ(tree().goPageName.at("S3"), "I3mn112");
    setFlag("Stock", true);
    EXPECT_TRUE(condition("I3mn117", nullptr));
    // The link target has moved from I3mn112 to I3mn116, which is not the page just asked about.
    EXPECT_EQ(tree().goPageName.at("S3"), "I3mn116");
}

TEST_F(InterviewTest, ChildCareSetsTheOtherReturnsHigherIncome) {
    setFlag("childCare", true);
    setFlag("higher_income", true);
    EXPECT_TRUE(condition("I3mn0322", nullptr));
    EXPECT_FALSE(taxpayerAt(1)->interviewFlags("higher_income")->flag);
    EXPECT_FALSE(condition("I3mn322", nullptr));
    setFlag("higher_income", false);
    EXPECT_FALSE(condition("I3mn0322", nullptr));
    // The second return holds the opposite of the first one's answer, even though the return is
    // single and I3mn0322 has just answered no.
    EXPECT_TRUE(taxpayerAt(1)->interviewFlags("higher_income")->flag);
    EXPECT_TRUE(condition("I3mn322", nullptr));   // single: always
}

} // namespace
} // namespace t1::test
