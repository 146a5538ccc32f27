// The review run: its chains on a whole return, the summary, ticks kept
// while the return is unchanged, the ReFILE rule and the reader of the
// values as filed.
#include "model/Session.h"
#include "tests/review/ReviewFixture.h"

namespace t1::test {
namespace {

using review::StoredCopy;

class ReviewRunTest : public ReviewModel {
protected:
    void TearDown() override {
        groupSep = savedSep_;
        ReviewModel::TearDown();
    }
    std::string savedSep_ = groupSep;
    static std::string stored(const std::string& fields) { return "1=<formData>" + fields + "</formData>"; }
};

TEST_F(ReviewRunTest, SummaryCountsAndTheReviewedMark) {
    Taxpayer& tp = *taxpayerAt(0);
    const auto& l = run();
    EXPECT_TRUE(tp.returnReviewed);
    EXPECT_GT(l.errorNum, 0);   // a blank return: no SIN, no answers
    EXPECT_EQ(l.errorNum + l.reviewNum, l.reviewIndex);
    EXPECT_EQ(static_cast<size_t>(l.reviewIndex), l.rows().size());
    EXPECT_EQ(review::reviewRun().summary,
              "Error:  " + std::to_string(l.errorNum) + "      Review:  " + std::to_string(l.reviewNum) +
                  "\n\nPlease fix \"Error\" item. Also, tick box Reviewed after verifying \"Review\" item.");
    for (size_t i = 0; i < l.rows().size(); ++i) EXPECT_EQ(l.rows()[i].error, static_cast<int>(i) < l.errorNum);
    ASSERT_FALSE(ui->statusTexts.empty());
    EXPECT_EQ(ui->statusTexts.back(), "");

    // What the summary asks speaks only of the kinds of row left: every
    // row ticked (the developer switch ticks Review rows) asks for Done.
    const struct {
        const char* what;
        int errors, reviews;
        bool ticked;
        std::string told;
    } cases[] = {
        {"every row ticked", 0, 1, true,
         "Error:  0      Review:  1\nPlease click button Done to confirm tax return is ready. You can then proceed "
         "to send your tax return directly to CRA."},
        {"Review rows only", 0, 2, false,
         "Error:  0      Review:  2\n\nPlease tick box Reviewed after verifying each \"Review\" item."},
        {"Errors only", 2, 0, false, "Error:  2      Review:  0\n\nPlease fix \"Error\" item."},
        {"Errors and ticked Review rows", 1, 1, true, "Error:  1      Review:  1\n\nPlease fix \"Error\" item."},
        {"both left", 1, 1, false,
         "Error:  1      Review:  1\n\nPlease fix \"Error\" item. Also, tick box Reviewed after verifying "
         "\"Review\" item."},
    };
    const bool developing = session().developing;
    for (const auto& c : cases) {
        review::ReviewList l;
        session().developing = c.ticked;
        for (int i = 0; i < c.errors; ++i) l.add_review_list("e" + std::to_string(i), 1, "SIN", "ID");
        for (int i = 0; i < c.reviews; ++i) l.add_review_list("r" + std::to_string(i), 0, "SIN", "ID");
        EXPECT_EQ(review::summaryText(l), c.told) << c.what;
    }
    session().developing = developing;
}

TEST_F(ReviewRunTest, TicksComeBackUntilTheReturnChanges) {
    Taxpayer& tp = *taxpayerAt(0);
    FlagScope started(initDone, true);   // value changes clear the marks once the model is up
    run();
    const auto& rows = review::reviewRun().list.rows();
    auto firstReview = [&] {
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].error) return i;
        return rows.size();
    };
    size_t i = firstReview();
    ASSERT_LT(i, rows.size());
    const std::string text = rows[i].text;
    ASSERT_TRUE(review::reviewRun().list.tick(i, true, tp));
    run();
    i = firstReview();
    ASSERT_EQ(rows[i].text, text);
    EXPECT_TRUE(rows[i].ticked);
    set("T1", "line10100", "1000");
    EXPECT_FALSE(tp.returnReviewed);
    run();
    i = firstReview();
    EXPECT_FALSE(rows[i].ticked);
    EXPECT_TRUE(tp.reviewedList.empty());
}

TEST_F(ReviewRunTest, NewcomerCannotUseReFile) {
    const std::string newcomer = "You cannot use ReFile to change tax return for a newcomer to Canada.";
    set("ID", "entry_month", "4");
    set("ID", "entry_day", "2");
    EXPECT_FALSE(has(run(), newcomer));   // not being amended
    set("ID", "ReFile", "1");
    taxpayerAt(0)->form("ID")->delFormData4ReFile = stored("<field name=\"first_name\" type=\"0\">Ann</field>");
    EXPECT_TRUE(has(run(), newcomer));
    // Filed with an entry month, erased since: still a newcomer's return.
    set("ID", "entry_month", "0");
    set("ID", "entry_day", "0");
    EXPECT_FALSE(has(run(), newcomer));
    taxpayerAt(0)->form("ID")->delFormData4ReFile = stored("<field name=\"entry_month\" type=\"8\">4</field>");
    EXPECT_TRUE(has(run(), newcomer));
}

TEST_F(ReviewRunTest, ValuesAsFiled) {
    FormBase* t1 = taxpayerAt(0)->form("T1");
    FormBase* id = taxpayerAt(0)->form("ID");
    // Never filed: "0" for an amount, a month or a day; "" for a text.
    EXPECT_EQ(review::getFieldValue4ReFile("line10100", "T1"), "0");
    EXPECT_EQ(review::getFieldValue4ReFile("entry_day", "ID"), "0");
    EXPECT_EQ(review::getFieldValue4ReFile("first_name", "ID"), "");
    groupSep = ",";
    t1->delFormData4ReFile = stored("<field name=\"line10100\" type=\"1\">1,234.56</field>"
                                    "<field name=\"line10100\" type=\"1\">2,000.00</field>");
    StoredCopy s = StoredCopy::NeverFiled;
    EXPECT_EQ(review::getFieldValue4ReFile("line10100", "T1", &s), "2000.00");   // the later one
    EXPECT_EQ(s, StoredCopy::Filed);
    EXPECT_EQ(review::getFieldValue4ReFile("line12000", "T1"), "0");            // not filed: none
    // Text after the first "=" is the document, later "=" signs included.
    id->delFormData4ReFile = "1=<formData><field name=\"email_address\" type=\"0\">a=b@c.ca</field></formData>";
    EXPECT_EQ(review::getFieldValue4ReFile("email_address", "ID"), "a=b@c.ca");
    // A damaged copy, a field without a name, and an entity (never expanded,
    // no outside file read) all read as empty.
    for (const std::string& bad : {std::string("1=<formData><field name=\"x\">"),
                                   stored("<field>4</field><field name=\"line10100\">5</field>"),
                                   std::string("1=<!DOCTYPE formData [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
                                               "<formData><field name=\"line10100\">&e;</field></formData>")}) {
        t1->delFormData4ReFile = bad;
        EXPECT_EQ(review::getFieldValue4ReFile("line10100", "T1", &s), "") << bad;
        EXPECT_EQ(s, StoredCopy::Damaged) << bad;
    }
    EXPECT_TRUE(ui->alertsShown.empty());
}

TEST_F(ReviewRunTest, ADamagedFiledCopyIsToldOnceInTheList) {
    set("ID", "ReFile", "1");
    taxpayerAt(0)->form("ID")->delFormData4ReFile = "1=<formData><field name=";
    const auto& l = run();
    int told = 0;
    for (const auto& row : l.rows())
        if (row.text.starts_with("The copy of form ID kept when this return was filed cannot be read")) ++told;
    EXPECT_EQ(told, 1);   // read twice by the newcomer rule
    EXPECT_TRUE(ui->alertsShown.empty());
    // A return being amended without any copy kept: told as missing.
    taxpayerAt(0)->form("ID")->delFormData4ReFile.clear();
    bool missing = false;
    for (const auto& row : run().rows()) missing |= row.text.starts_with("No copy of form ID was kept");
    EXPECT_TRUE(missing);
}

} // namespace
} // namespace t1::test
