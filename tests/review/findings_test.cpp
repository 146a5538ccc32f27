// The findings list: kinds, counters, jump targets, ticks remembered while
// the return is unchanged, template findings reported once; and the window's
// Done as the list decides it.
#include "model/Session.h"
#include "tests/review/ReviewFixture.h"

#include "review/Findings.h"

namespace t1::test {
namespace {

using review::ReviewList;

// Drives a ReviewList directly, without running any rule, and checks what the window would show.
// Findings go in with a text, a flag (1 for an Error, 0 for a Review), a field, a form and
// sometimes a copy number; rows() gives them back in display order, and target() turns a row's key
// into the field to jump to. Ticks are stored by text in the taxpayer's reviewedList, so they
// outlive clear(). At the end done() turns the rows and their ticks into the taxpayer's two marks.
class Findings : public ReviewModel {};

// Keys follow the order of adding and start at 1, while rows are shown with Errors first. The
// Review added first therefore keeps key 1 but is shown last, at index 10, behind the ten Errors.
TEST_F(Findings, ErrorsStandAboveReviewsAndEachRowKeepsItsOwnKey) {
    ReviewList l;
    l.add_review_list("r1", 0, "first_name", "ID");
    for (int i = 0; i < 10; ++i) l.add_review_list("e" + std::to_string(i), 1, "SIN", "ID");
    EXPECT_EQ(l.errorNum, 10);
    EXPECT_EQ(l.reviewNum, 1);
    EXPECT_EQ(l.reviewIndex, 11);
    EXPECT_EQ(review::reviewFieldList.size(), 11u);
    ASSERT_EQ(l.rows().size(), 11u);
    EXPECT_EQ(l.rows()[0].text, "e0");
    EXPECT_EQ(l.rows()[9].text, "e9");
    EXPECT_EQ(l.rows()[10].key, 1);
    EXPECT_EQ(l.rows()[10].text, "r1\n\nPlease review this item. Tick box Reviewed if it is correct.");
    EXPECT_EQ(l.target(1), field("ID", "first_name"));
    EXPECT_EQ(l.target(l.rows()[0].key), field("ID", "SIN"));
    // Eleven findings use keys 1 to 11, so 12 is the first key without a target and gives null.
    EXPECT_EQ(l.target(12), nullptr);
}

// The list counts copies from 1 and takes 0 as the first as well, whereas field() and set() count
// from 0. Copy number 2 in the list is therefore index 1 of the form.
TEST_F(Findings, CopyNumbersZeroAndOneBothMeanTheFirstCopy) {
    set("T4", "box14", "100", 1);
    ReviewList l;
    l.add_review_list("a", 1, "box14", "T4", 0);
    l.add_review_list("b", 1, "box14", "T4", 1);
    l.add_review_list("c", 1, "box14", "T4", 2);
    EXPECT_EQ(l.target(1), field("T4", "box14", 0));
    EXPECT_EQ(l.target(2), field("T4", "box14", 0));
    EXPECT_EQ(l.target(3), field("T4", "box14", 1));
}

// The first three calls name the same form, field and copy, so they leave one finding even though
// their texts differ. The two identical rule findings are both kept, which makes 1 + 2 = 3.
TEST_F(Findings, TemplateFindingsAreReportedOncePerRunAndRuleFindingsAlways) {
    ReviewList l;
    l.addOnForm("Mandatory field is missing: x", true, "SIN", "ID");
    l.add_review_list1("again", 1, "SIN", "ID", 1);   // same form, field, copy 0
    l.addOnCopy("and again", true, "SIN", *taxpayerAt(0)->form("ID")->copy(0));
    l.add_review_list("rule", 1, "SIN", "ID");
    l.add_review_list("rule", 1, "SIN", "ID");
    EXPECT_EQ(l.errorNum, 3);
    l.clear();
    // The memory of fields already reported is separate from the rows and has its own reset. A new
    // run needs both calls, or the template finding could be held back as a repeat.
    l.clearAddedFields();
    l.addOnForm("Mandatory field is missing: x", true, "SIN", "ID");
    EXPECT_EQ(l.errorNum, 1);
}

TEST_F(Findings, TicksComeBackByTheMessageUpToItsFirstBlankLine) {
    Taxpayer& tp = *taxpayerAt(0);
    ReviewList l;
    l.add_review_list("Check this.\n\nDetails.", 0, "SIN", "ID");
    l.add_review_list("Error", 1, "SIN", "ID");
    EXPECT_FALSE(l.rows()[1].ticked);
    // tick() takes the position in the displayed order, not the key. The Error was added second
    // but stands at position 0, and the Review is at position 1.
    EXPECT_FALSE(l.tick(0, true, tp));          // an Error row cannot be ticked
    EXPECT_FALSE(l.rows()[0].ticked);
    EXPECT_TRUE(l.tick(1, true, tp));
    EXPECT_EQ(tp.reviewedList.count("Check this."), 1u);
    l.clear();
    l.add_review_list("Check this.\n\nDetails.", 0, "SIN", "ID");
    // The row is new after clear(); its tick comes from the text stored in reviewedList. Only the
    // part before the blank line is stored, so changed details below it would not lose the tick.
    EXPECT_TRUE(l.rows()[0].ticked);
    l.tick(0, false, tp);
    EXPECT_TRUE(tp.reviewedList.empty());
    // With this flag on, a Review that nobody has ticked arrives ticked.
    session().developing = true;
    l.add_review_list("Something else", 0, "SIN", "ID");
    EXPECT_TRUE(l.rows()[1].ticked);
}

TEST_F(Findings, DoneSetsTheMarksFromTheTicks) {
    Taxpayer& tp = *taxpayerAt(0);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> rows;   // text, flag
        bool tickReviews;
        // The two marks can differ: when the missing GST answer is the sole Error, the barcode
        // mark is set while the review mark is not.
        bool reviewDone, barcodeDone;
    } cases[] = {
        {"empty list", {}, false, true, true},
        {"an unticked Review", {{"r", 0}}, false, false, false},
        {"a ticked Review", {{"r", 0}}, true, true, true},
        {"only the GST answer missing", {{"Mandatory field is missing: GST credit on form ID", 1}, {"r", 0}}, true,
         false, true},
        {"another Error", {{"Mandatory field is missing: SIN", 1}}, true, false, false},
    };
    for (const Case& c : cases) {
        ReviewList l;
        // Ticks are remembered by text and several cases share the text "r", so a tick from one
        // case would come back in the next.
        tp.reviewedList.clear();
        for (const auto& [text, flag] : c.rows) l.add_review_list(text, flag, "SIN", "ID");
        // Ticking is tried on all rows. The Errors refuse it, so they go on counting against the
        // marks.
        if (c.tickReviews)
            for (size_t i = 0; i < l.rows().size(); ++i) l.tick(i, true, tp);
        // Both marks start as false, so a true one must have been set by done() in this pass.
        tp.reviewDone = tp.barcodeReviewDone = false;
        l.done(tp);
        EXPECT_EQ(tp.reviewDone, c.reviewDone) << c.name;
        EXPECT_EQ(tp.barcodeReviewDone, c.barcodeDone) << c.name;
    }
}

} // namespace
} // namespace t1::test
