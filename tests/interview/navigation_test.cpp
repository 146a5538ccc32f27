// Forward and back through the interview: a single return, a couple (spouse
// pages taken twice), skipped subtrees, multi-copy pages and the province
// slot.
#include "model/Session.h"
#include "tests/interview/InterviewFixture.h"

#include "forms/FormsState.h"
#include "platform/Platform.h"

namespace t1::test {
namespace {

using Walk = std::vector<std::string>;

TEST_F(InterviewTest, StartPagesAndIncompleteIdentification) {
    // The start pages lead on whatever the identification holds.
    EXPECT_EQ(next("I1mn1"), "I1mn2@0");
    EXPECT_EQ(next("I1mn2"), "I2mn1@0");
    // Beyond them, a return without a marital status stays on its identification.
    EXPECT_EQ(next("I2mn1"), "I2mn1@0");
    ASSERT_FALSE(ui->alertsShown.empty());
    EXPECT_EQ(ui->lastAlertBody(), "Please select your marital status on Dec. 31.");
    EXPECT_EQ(prior("I2mn1"), "I1mn2@0");
}

TEST_F(InterviewTest, SingleReturnSkipsPagesThatDoNotApply) {
    identify("single", "Ontario");
    // Below "I2mn1": the marital-change page needs its flag; the spouse pages
    // need a spouse; residency needs its box.
    EXPECT_EQ(walk("I2mn1", 4), (Walk{"I2mn4@0", "I2mn3@0", "I3mn003@0", "I3mn001@0"}));
    EXPECT_EQ(tree().currPage->pageName, "I3mn001");
    EXPECT_EQ(platform::screen().form, "BLANK");   // a page without a form

    // A flag opens the page below a topic page.
    setFlag("maritalStatus", true);
    EXPECT_EQ(next("I2mn4"), "I2mn41@0");

    // A multi-copy page passes over its children; every income topic is
    // skipped with all its pages until a flag opens one.
    EXPECT_EQ(next("I3mn002"), "I3mn24@0");
    setFlag("Employement", true);
    setFlag("moving", true);
    EXPECT_EQ(next("I3mn002"), "I3mn01@0");
    // None of the employment pages applies without its own flag.
    EXPECT_EQ(next("I3mn01"), "I3mn24@0");
}

TEST_F(InterviewTest, BackFromAPageSkipsWhatDoesNotApply) {
    identify("single", "Ontario");
    EXPECT_EQ(prior("I3mn003"), "I2mn3@0");
    EXPECT_EQ(prior("I2mn3"), "I2mn4@0");   // "I2mn5" needs a spouse, "I2mn2" too
    setFlag("maritalStatus", true);
    EXPECT_EQ(prior("I2mn3"), "I2mn41@0");
}

TEST_F(InterviewTest, MultiCopyPageComesBackAfterItsLastChild) {
    identify("single", "Ontario");
    setFlag("Employement", true);
    setFlag("EmploymentExpenses", true);
    // Into the copy pages from the employment topic.
    EXPECT_EQ(next("I3mn7"), "I3mn1@0");
    // After the last child of a multi-copy page, back to the page itself,
    // at each level; forward from the page itself goes past its children.
    EXPECT_EQ(next("I3mn204"), "I3mn203@0");
    EXPECT_EQ(next("I3mn203"), "I3mn1@0");
    EXPECT_EQ(next("I3mn1"), "I3mn101@0");
}

TEST_F(InterviewTest, EnteringAPageSwitchesItsFormOn) {
    identify("single", "Ontario");
    setFlag("Employement", true);
    setFlag("ClergyResidenceDeduction", true);
    Taxpayer* tp = taxpayerAt(0);
    const int i = tp->formList.indexOf("T1223");
    ASSERT_GE(i, 0);
    EXPECT_FALSE(tp->formList.getFormUsed(i));
    EXPECT_EQ(next("I3mn101"), "I3mn3@0");
    EXPECT_TRUE(tp->formList.getFormUsed(i));
    EXPECT_EQ(interviewIndexes().interviewFormIndex, 0);
}

class CoupleInterview : public InterviewTest {
protected:
    void SetUp() override {
        InterviewTest::SetUp();
        identify("married", "Ontario");
        set("ID", "spouse_first_name", "Paul");
        set("ID", "spouse_DOB_year", "1972");
        set("ID", "spouse_DOB_month", "3");
        set("ID", "spouse_DOB_day", "4");
        setFlag("spouse_together", true);
        // Leaving "I2mn2" with a spouse makes the return coupled.
        ASSERT_EQ(next("I2mn2"), "I2mn1@1");
        ASSERT_EQ(session().taxpayerNumber, 2);
    }
};

TEST_F(CoupleInterview, AddingTheSpouseCopiesTheIdentification) {
    EXPECT_EQ(getFieldValue("first_name", "ID", 0, 1).str(), "Paul");
    EXPECT_EQ(getFieldValue("dec31_province", "ID", 0, 1).str(), "Ontario");
    EXPECT_EQ(getFieldValue("DOB_year", "ID", 0, 1).num(), 1972);
    EXPECT_FALSE(getFieldValue("married", "ID", 0, 1).str().empty());
    for (int r = 0; r < 2; ++r) {
        EXPECT_TRUE(taxpayerAt(r)->interviewFlags("spouse_together")->flag);
        EXPECT_TRUE(taxpayerAt(r)->interviewFlags("spouse_together")->disabled);
    }
    EXPECT_TRUE(tree(1).getShowed("I2mn2"));
    // Once coupled, leaving "I2mn2" adds nothing.
    session().currTaxpayer = 0;
    EXPECT_NE(next("I2mn2"), "I2mn1@1");
}

TEST_F(CoupleInterview, SpousePagesAreTakenTwice) {
    // The spouse's identification leads back to the taxpayer's questions.
    EXPECT_EQ(next("I2mn1"), "I2mn3@0");
    EXPECT_EQ(walk("I2mn3", 4), (Walk{"I2mn3@1", "I3mn003@0", "I3mn003@1", "I3mn001@0"}));

    // A spouse page whose condition answers no for the taxpayer is asked
    // again for the spouse.
    session().currTaxpayer = 0;
    setFlag("Employement_2", true);
    setFlag("OtherEmployementIncome_2", true);
    EXPECT_EQ(next("I3mn002"), "I3mn002@1");
    EXPECT_EQ(next("I3mn002"), "I3mn01@0");
    EXPECT_EQ(next("I3mn01"), "I3mn7@1");

    // Back over the same ground.
    session().currTaxpayer = 0;
    EXPECT_EQ(prior("I3mn003"), "I2mn3@1");
    EXPECT_EQ(prior("I2mn3"), "I2mn3@0");
    EXPECT_EQ(prior("I2mn3"), "I2mn1@1");
    EXPECT_EQ(prior("I2mn1"), "I2mn1@0");
}

TEST_F(CoupleInterview, EachSpouseWalksTheSetOfTheirOwnProvince) {
    set("ID", "dec31_province", "British Columbia", 1);
    session().currTaxpayer = 0;
    Walk seen = walk("I4mn30", 3);
    EXPECT_EQ(seen, (Walk{"I4mn30@1", "I4mn40ON@0", "I4mn49ON@0"}));
    EXPECT_EQ(tree(0).linkedProvince(), "ON");
    EXPECT_EQ(tree(1).linkedProvince(), "BC");
    // The taxpayer's set ends on its summary page, then the spouse's set begins.
    session().currTaxpayer = 0;
    EXPECT_EQ(next("I4mn50ON"), "I4mn40BC@1");
    EXPECT_EQ(next("I4mn40BC"), "I4mn50BC@1");
    EXPECT_EQ(next("I4mn50BC"), "I5mn1@0");
}

TEST_F(InterviewTest, ProvinceSlotFollowsTheIdentification) {
    identify("single", "Ontario");
    EXPECT_EQ(next("I4mn30"), "I4mn40ON@0");
    // A province changed on the identification form is linked at the next pass.
    set("ID", "dec31_province", "Saskatchewan");
    currProvince = "SK";
    EXPECT_EQ(next("I4mn30"), "I4mn40SK@0");
    EXPECT_EQ(tree(0).childAt(21)->currIndex, 21);
    // Multiple jurisdictions name no set: the empty slot is passed over.
    tree(0).unlinkProvince();
    set("ID", "dec31_province", "Multiple Jurisdiction");
    currProvince = "MJ";
    EXPECT_EQ(next("I4mn30"), "I5mn1@0");
    EXPECT_EQ(prior("I5mn1"), "I4mn30@0");
}

TEST_F(InterviewTest, TheLastPageStaysPut) {
    identify("single", "Ontario");
    EXPECT_EQ(next("I6mn3"), "I6mn3@0");
    EXPECT_TRUE(ui->logged("no page after I6mn3"));
}

} // namespace
} // namespace t1::test
