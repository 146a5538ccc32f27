// Quick Jump: the outline of the visited pages and the jump back to one.
#include "model/Session.h"
#include "tests/interview/InterviewFixture.h"

#include "forms/FormsState.h"
#include "interview/QuickJump.h"

namespace t1::test {
namespace {

std::vector<std::string> pagesOf(const interview::JumpEntry& e) {
    std::vector<std::string> out;
    for (const auto& c : e.children) {
        out.push_back(c.page);
        for (const auto& p : pagesOf(c)) out.push_back(" " + p);
    }
    return out;
}

TEST_F(InterviewTest, OutlineListsVisitedPagesAndDropsAnotherProvince) {
    // A new return: the two pages after the start page, and what is shown below them.
    EXPECT_EQ(pagesOf(interview::jumplist()), (std::vector<std::string>{"I1mn2", "I2mn1"}));
    currProvince = "ON";
    tree().linkProvince("BC", tree().slotPosition());
    for (const char* p : {"I2mn4", "I3mn11", "I3mn112", "I4mn40BC", "I4mn42BC"}) ASSERT_TRUE(tree().setShowed(p));
    // "I3mn111" was not shown: its child still appears, under "I3mn11".
    EXPECT_EQ(pagesOf(interview::jumplist()),
              (std::vector<std::string>{"I1mn2", "I2mn1", " I2mn4", "I3mn11", " I3mn112"}));
    EXPECT_FALSE(tree().getShowed("I4mn42BC"));   // another province loses its marks

    // A page visited only for the spouse is listed, and jumping there makes
    // the spouse current.
    session().taxpayerNumber = 2;
    ASSERT_TRUE(tree(1).setShowed("I3mn21"));
    EXPECT_EQ(pagesOf(interview::jumplist()).back(), "I3mn21");
    EXPECT_EQ(interview::jumpTo("I3mn21"), "I3mn21");
    EXPECT_EQ(session().currTaxpayer, 1);
    EXPECT_EQ(tree(1).currPage->pageName, "I3mn21");
    // A page that refuses jumps loads nothing, the taxpayer's return current.
    EXPECT_EQ(interview::jumpTo("I3mn2"), "");
    EXPECT_EQ(session().currTaxpayer, 0);
    EXPECT_EQ(interview::jumpTo(""), "");
}

TEST_F(InterviewTest, APageShownWhileTheOutlineIsOpenJoinsItAtItsPlace) {
    currProvince = "ON";
    for (const char* p : {"I2mn4", "I3mn11", "I3mn113", "I3mn121"}) ASSERT_TRUE(tree().setShowed(p));
    interview::JumpEntry root = interview::jumplist();
    ASSERT_EQ(pagesOf(root), (std::vector<std::string>{"I1mn2", "I2mn1", " I2mn4", "I3mn11", " I3mn113", " I3mn121"}));
    struct Row { const char* page; std::vector<size_t> parent; size_t index; };
    const Row rows[] = {
        // Under "I3mn11" (the third entry): "I3mn111", their parent, is not
        // listed, so its children's entries are those of "I3mn11".
        {"I3mn114", {2}, 1},   // after its earlier listed sibling I3mn113
        {"I3mn120", {2}, 2},   // after I3mn114, before I3mn121
        {"I3mn127", {2}, 4},   // after I3mn121, last
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(tree().setShowed(r.page));
        const auto at = interview::addPoint(root, r.page);
        ASSERT_TRUE(at.has_value()) << r.page;
        EXPECT_EQ(at->parentPath, r.parent) << r.page;
        EXPECT_EQ(at->index, r.index) << r.page;
    }
    EXPECT_EQ(pagesOf(root), (std::vector<std::string>{"I1mn2", "I2mn1", " I2mn4", "I3mn11", " I3mn113", " I3mn114",
                                                       " I3mn120", " I3mn121", " I3mn127"}));
    // The same outline as one built afresh.
    EXPECT_EQ(pagesOf(root), pagesOf(interview::jumplist()));
    // Listed already, or no page: nothing.
    EXPECT_FALSE(interview::addPoint(root, "I3mn114").has_value());
    EXPECT_FALSE(interview::addPoint(root, "NoSuchPage").has_value());
}

} // namespace
} // namespace t1::test
