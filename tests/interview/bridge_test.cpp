// The page's events through the bridge, and the patch that decorates a
// loaded page, with a host that records what the windows were asked to do.
#include "model/Globals.h"
#include "model/Session.h"
#include "tests/interview/InterviewFixture.h"

#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "interview/Bridge.h"
#include "interview/Decoration.h"
#include "platform/Platform.h"

namespace t1::test {
namespace {

using interview::PageElement;

// Stands in for the windows: most requests are appended to calls as one line of text, so a test
// can check both what was asked and in which order. The two quick-jump and form-list fillers that
// record nothing would only add noise to those checks.
struct RecordingHost : interview::Host {
    std::string shown = "I2mn4";
    std::vector<std::string> calls;
    std::string shownPage() override { return shown; }
    void loadPage(const std::string& p, bool force) override {
        // A forced load is written "load1", so a test can tell it from a plain one.
        calls.push_back(std::string(force ? "load1 " : "load ") + p);
        // The shown page moves on as it would in a window, so the next click starts from the page
        // just loaded.
        shown = p;
    }
    void refresh() override { calls.push_back("refresh"); }
    void callPage(const std::string& f) override { calls.push_back("call " + f); }
    void hidePopup() override { calls.push_back("hidePopup"); }
    void loadForm(const std::string& f, int c, int p) override {
        calls.push_back("form " + f + " " + std::to_string(c) + " " + std::to_string(p));
    }
    void markBlock(const std::string& f, const std::string& b, bool later) override {
        calls.push_back("block " + f + " " + b + (later ? " later" : " now"));
    }
    void followReturn() override { calls.push_back("follow " + std::to_string(session().currTaxpayer)); }
    void showQuickJump() override { calls.push_back("quickjump"); }
    void addToQuickJump(const std::string&) override {}
    bool split2Spouse(const std::string& f, int c) override {
        calls.push_back("split " + f + " " + std::to_string(c));
        // Answers that no split was made, whatever form and copy are asked about.
        return false;
    }
    void refreshList(const std::string& f) override { calls.push_back("list " + f); }
    void generateFormList() override {}
    void focusRefusedEntry() override { calls.push_back("focus"); }
    void documentChanged() override { calls.push_back("changed"); }
};

// An icon carries its command in the title ("forward", "go_S3_2"); the id is only needed where the
// command works on a form, as "frm_T4" does for "Add".
PageElement img(const std::string& title, const std::string& id = {}) {
    PageElement e;
    e.tag = "IMG";
    e.title = title;
    e.id = id;
    return e;
}
// The checked value is the state after the click, as a page reports it, not the state before.
PageElement box(const std::string& id, bool checked, const std::string& type = "checkbox") {
    PageElement e;
    e.tag = "INPUT";
    e.type = type;
    e.id = id;
    e.checked = checked;
    return e;
}

class BridgeTest : public InterviewTest {
protected:
    // The host must be declared before the bridge: members are built in this order, and the bridge
    // is given a reference to the host.
    RecordingHost host;
    interview::Bridge bridge{host};
};

TEST_F(BridgeTest, FlagControlsSetFlagsAndReloadThePage) {
    // With two returns, one click on "RRSP_3" has to set the flag in both of them.
    session().taxpayerNumber = 2;
    bridge.eventLinkClick(box("RRSP_3", true));
    EXPECT_TRUE(taxpayerAt(0)->interviewFlags("RRSP")->flag);
    EXPECT_TRUE(taxpayerAt(1)->interviewFlags("RRSP")->flag);
    // Unticking asks first; "No" keeps the flag.
    ui->alertAnswers = {1};
    bridge.eventLinkClick(box("RRSP_3", false));
    EXPECT_TRUE(getFlag("RRSP"));
    // Answer 0 is the first button and agrees to the clearing; answer 1 above declined it.
    ui->alertAnswers = {0};
    bridge.eventLinkClick(box("RRSP", false));
    EXPECT_FALSE(getFlag("RRSP"));
    bridge.eventLinkClick(box("spouseRRSPYes", true, "radio"));
    EXPECT_TRUE(getFlag("spouseRRSP"));
    bridge.eventLinkClick(box("spouseRRSPNo", true, "radio"));
    EXPECT_FALSE(getFlag("spouseRRSP"));
    // An ending that is neither Yes nor No sets nothing but still refreshes the page. The six
    // clicks of this test, the declined one included, therefore give six refreshes.
    bridge.eventLinkClick(box("spouseRRSPMaybe", true, "radio"));
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "refresh"), 6);
}

TEST_F(BridgeTest, OnlyAnAnswerThatChangesTheReturnLeavesItUnsaved) {
    struct Click {
        const char* id;
        bool checked;
        const char* type;
        int confirm;   // the answer to the question before unticking (-1: none asked)
        bool changed;
    };
    // The rows run in order on one return, and each relies on the state left by the rows before
    // it. The second row changes nothing only because the first has already ticked the flag, so
    // rows can't be moved or dropped singly.
    const Click clicks[] = {
        {"maritalStatus", true, "checkbox", -1, true},
        {"maritalStatus", true, "checkbox", -1, false},   // ticked already
        {"maritalStatus", false, "checkbox", 1, false},   // "No": kept
        {"maritalStatus", false, "checkbox", 0, true},
        {"maritalStatus", false, "checkbox", 0, false},   // clear already
        {"spouseRRSPYes", true, "radio", -1, true},
        {"spouseRRSPYes", true, "radio", -1, false},
        {"spouseRRSPNo", true, "radio", -1, true},
        {"ans:APPENDIX:propertyFlip:yes", true, "radio", -1, true},
        {"ans:APPENDIX:propertyFlip:yes", true, "radio", -1, false},
        {"ans:APPENDIX:propertyFlip:no", true, "radio", -1, true},
        {"ans:APPENDIX:noSuchPair:yes", true, "radio", -1, false},
    };
    ASSERT_NE(thisWorkBook, nullptr);
    for (const Click& c : clicks) {
        SCOPED_TRACE(std::string(c.id) + (c.checked ? " ticked" : " cleared"));
        // Every row starts from a saved return with no recorded calls, so that what is checked
        // below comes from its own click.
        thisWorkBook->saved = true;
        host.calls.clear();
        // Without this, an answer set for an earlier row could still be there for a row that
        // expects no question.
        ui->alertAnswers.clear();
        if (c.confirm >= 0) ui->alertAnswers = {c.confirm};
        bridge.eventLinkClick(box(c.id, c.checked, c.type));
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "changed"), c.changed ? 1 : 0);
        // The refresh comes last even when nothing changed, and after "changed" when something
        // did.
        EXPECT_EQ(host.calls.back(), "refresh");
        EXPECT_EQ(thisWorkBook->saved, !c.changed);
    }
}

TEST_F(BridgeTest, ADisabledQuestionIsNotChangedByItsPage) {
    // The page shows it disabled; a script that enables and ticks the box
    // (or a page whose boxes are read back) changes nothing.
    taxpayerAt(0)->interviewFlags("Rental")->disabled = true;
    bridge.eventLinkClick(box("Rental", true));
    EXPECT_FALSE(getFlag("Rental"));
    // The refresh still comes, so that a page showing a tick the return did not take is brought
    // back in line.
    EXPECT_EQ(host.calls.back(), "refresh");
    // Both boxes are read back together: the disabled one is passed over without stopping the
    // other from being recorded.
    interview::recordStatus({{"Rental", true}, {"Student", true}});
    EXPECT_FALSE(getFlag("Rental"));
    EXPECT_TRUE(getFlag("Student"));
    // The same click works once the flag is enabled, which shows that the disabled mark alone held
    // it back.
    taxpayerAt(0)->interviewFlags("Rental")->disabled = false;
    bridge.eventLinkClick(box("Rental", true));
    EXPECT_TRUE(getFlag("Rental"));
}

TEST_F(BridgeTest, AnAnswerTicksItsFormsPairAndThePageShowsIt) {
    Taxpayer* tp = taxpayerAt(0);
    const int appendix = tp->formList.indexOf("APPENDIX");
    ASSERT_GE(appendix, 0);
    // Kept only for the failure message of the check below. A form counts as switched on if it is
    // marked used or if its type is "D".
    const bool usedBefore = tp->formList.getFormUsed(appendix) || tp->formList.getFormType(appendix) == "D";
    // An answer ticks one box of the pair, as ticking it on the form does,
    // and switches its form on.
    bridge.eventLinkClick(box("ans:APPENDIX:propertyFlip:yes", true, "radio"));
    EXPECT_EQ(getFieldValue("propertyFlip_yes", "APPENDIX").str(), "X");
    EXPECT_TRUE(tp->formList.getFormUsed(appendix) || tp->formList.getFormType(appendix) == "D") << usedBefore;
    // The two boxes exclude each other: ticking "no" has to empty "yes" as well.
    bridge.eventLinkClick(box("ans:APPENDIX:propertyFlip:no", true, "radio"));
    EXPECT_EQ(getFieldValue("propertyFlip_no", "APPENDIX").str(), "X");
    EXPECT_EQ(getFieldValue("propertyFlip_yes", "APPENDIX").str(), "");
    EXPECT_EQ(host.calls.back(), "refresh");
    // Names that are no answer change nothing.
    for (const char* id : {"ans:APPENDIX:propertyFlip:maybe", "ans:APPENDIX:noSuchPair:yes", "ans:NOFORM:x:yes",
                           "ans::propertyFlip:yes", "ans:APPENDIX::yes"})
        bridge.eventLinkClick(box(id, true, "radio"));
    EXPECT_EQ(getFieldValue("propertyFlip_no", "APPENDIX").str(), "X");
    EXPECT_EQ(getFieldValue("propertyFlip_yes", "APPENDIX").str(), "");

    // The page shows the answer the form holds, on any page.
    interview::PageReport r;
    r.page = "I2mn3";
    r.body = true;
    r.inputs = {{"ans:APPENDIX:propertyFlip:yes", "radio"}, {"ans:APPENDIX:propertyFlip:no", "radio"},
                {"ans:S6:q1:yes", "radio"}, {"ans:S6:q1:no", "radio"}};
    const auto p = interview::decorate(r);
    // Of the four inputs only the ticked answer gets an entry. Its index is the position in the
    // report's inputs, so "no", second in the list, is 1.
    ASSERT_EQ(p.inputs.size(), 1u);
    EXPECT_EQ(p.inputs[0].index, 1u);
    EXPECT_TRUE(*p.inputs[0].checked);
}

TEST_F(BridgeTest, ArrowsGoAndFormLinksOpenCopies) {
    identify("single", "Ontario");
    setFlag("maritalStatus", true);
    // Icon titles are matched without regard to case: "forward" here, "BACK" and "Back" elsewhere,
    // all work.
    bridge.eventLinkClick(img("forward"));
    EXPECT_EQ(host.calls.back(), "load I2mn41");
    EXPECT_TRUE(tree().getShowed("I2mn41"));
    EXPECT_TRUE(interview::viewState().loadByNavigate);
    bridge.eventLinkClick(img("BACK"));
    EXPECT_EQ(host.calls.back(), "load I2mn4");

    // A "go" icon of the form list: copy 2 of "S3".
    taxpayerAt(0)->addForm("S3");
    taxpayerAt(0)->addForm("S3");
    // Titles count copies from 1 and the interview's index from 0, so "go_S3_2" gives index 1.
    bridge.eventLinkClick(img("go_S3_2"));
    EXPECT_EQ(host.calls.back(), "load I3mn112");
    EXPECT_EQ(interviewIndexes().interviewFormIndex, 1);
    EXPECT_TRUE(interview::viewState().loadByGo);
    EXPECT_EQ(tree().findPage2("I3mn116")->formName, "S3");   // the siblings work on the form

    PageElement link;
    link.tag = "A";
    link.id = "form_S3";
    link.href = "errorNext.htm";
    // The copy comes from the number in the link's text, less one: "S3 (3)" opens copy 2. A text
    // without a number gives -1.
    link.text = "S3 (3)";
    bridge.eventLinkClick(link);
    EXPECT_EQ(host.calls.back(), "form S3 2 0");
    link.text = "S3";
    bridge.eventLinkClick(link);
    EXPECT_EQ(host.calls.back(), "form S3 -1 0");
}

TEST_F(BridgeTest, BackFromTheRefundablePagesAfterAProvinceChange) {
    identify("single", "Ontario");
    // Walking forward first ties the page tree to Ontario, so that there is an old link for the
    // change of province to replace.
    ASSERT_EQ(interview::nextPage("I4mn30"), "I4mn40ON");
    set("ID", "dec31_province", "Saskatchewan");
    // The current province is a global that the helper set() does not touch, so the test changes
    // it along with the field.
    currProvince = "SK";
    // The host's page and the tree's current page are both moved, so that they agree on where Back
    // starts.
    host.shown = "I5mn1";
    tree().currPage = tree().findPage2("I5mn1");
    bridge.eventLinkClick(img("Back"));
    // Back goes to the page before the provincial one, and the tree is tied to the new province on
    // the way, so the next step forward can't lead to Ontario's page.
    EXPECT_EQ(host.calls.back(), "load I4mn30");
    EXPECT_EQ(tree(0).linkedProvince(), "SK");
    EXPECT_EQ(tree().currPage->pageName, "I4mn30");
}

TEST_F(BridgeTest, BlockLinksOutsideLinksAndButtons) {
    currProvince = "QC";
    PageElement block;
    block.tag = "A";
    block.href = "error.htm";
    // The id holds form, block and page: "provS2_line5_2" is block line5 on page 2 of the
    // province's S2, which for ON becomes "ON(S2)".
    block.id = "provS2_line5_2";
    bridge.eventLinkClick(block);
    EXPECT_EQ(ui->lastAlertBody(), "Vantorelle does not support QC provincial forms.");
    // A province without forms ends in the alert alone; the form view is not asked for anything.
    EXPECT_TRUE(host.calls.empty());
    currProvince = "ON";
    interviewIndexes().interviewFormIndex = 0;   // as the navigation leaves it
    bridge.eventLinkClick(block);
    // Stops the test here, since back() on an empty list would be undefined.
    ASSERT_FALSE(host.calls.empty()) << ui->lastAlertBody();
    // The block is marked "later" because the form view has to change to page 2 first.
    EXPECT_EQ(host.calls.back(), "block ON(S2) line5 later");
    EXPECT_EQ(platform::screen().page, 2);
    bridge.eventLinkClick(block);   // the same page again: marked only
    EXPECT_EQ(host.calls.back(), "block ON(S2) line5 now");

    // Links with a target go to the user's browser, web addresses only.
    PageElement out;
    out.tag = "A";
    out.target = "_blank";
    out.href = "file:///etc/passwd";
    bridge.eventLinkClick(out);
    out.href = "https://www.canada.ca/en/revenue-agency.html";
    bridge.eventLinkClick(out);
    // The whole list is compared, so this also proves that the file address above was not opened.
    EXPECT_EQ(ui->urlsOpened, std::vector<std::string>{"https://www.canada.ca/en/revenue-agency.html"});

    // While an entry of the form view stands refused, the page is inert.
    validationError = true;
    bridge.eventLinkClick(img("FORWARD"));
    // This flag is global, so it is put back at once and does not outlast the one click.
    validationError = false;
    // The click only returns the focus to the refused entry; no page is loaded after it.
    EXPECT_EQ(host.calls.back(), "focus");
}

TEST_F(BridgeTest, AddingAndDeletingCopies) {
    bridge.eventLinkClick(img("Add", "frm_T1"));
    EXPECT_EQ(ui->lastAlertBody(), "T1 can't have more than one copy.");
    FormBase* t4 = taxpayerAt(0)->form("T4");
    // Counted first because the checks below are relative to however many copies the model starts
    // with.
    const size_t before = t4->formDatas.size();
    bridge.eventLinkClick(img("Add", "frm_T4"));
    bridge.eventLinkClick(img("Add", "frm_T4"));
    EXPECT_EQ(t4->formDatas.size(), before + 1);   // switched on, then a second copy
    EXPECT_EQ(host.calls.back(), "call registerEventHandler");
    // The new copy is the one the form view opens.
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "form T4 " + std::to_string(before) + " 0"),
              host.calls.end());

    // Drag an entry onto the bin.
    PageElement entry;
    entry.id = "form_T4";
    entry.text = "T4 (2)";
    // The drag's text is kept by the bridge and is what a later drop acts on; the dropped-on
    // element only says where.
    bridge.eventDragStart(entry);
    EXPECT_EQ(bridge.dataBuff(), "T4 (2)");
    PageElement bin;
    bin.id = "elsewhere";
    bridge.eventDrop(bin);
    // A drop anywhere but on the bin deletes nothing, and the dragged text stays held: both drops
    // below use it without a new drag.
    EXPECT_EQ(t4->formDatas.size(), before + 1);
    bin.id = "bin";
    ui->alertAnswers = {1};   // "No"
    bridge.eventDrop(bin);
    EXPECT_EQ(t4->formDatas.size(), before + 1);
    ui->alertAnswers = {0};
    bridge.eventDrop(bin);
    EXPECT_EQ(t4->formDatas.size(), before);
    // The question names the copy by the dragged text, so the user sees which one goes before
    // agreeing.
    EXPECT_EQ(ui->lastAlertBody(), "T4 (2) will be permanently deleted.");
    entry.id = "form_S3";
    entry.text = "S3 (1)";
    bridge.eventDragStart(entry);
    // This entry is refused outright with an alert, where the T4 above led to a question.
    bridge.eventDrop(bin);
    EXPECT_EQ(ui->lastAlertBody(), "You can't delete S3 (1)");
}

TEST_F(InterviewTest, DecorationForASingleAndACoupledReturn) {
    set("ID", "first_name", "Anne");
    set("ID", "last_name", "Roy");
    setFlag("maritalStatus", true);
    interview::PageReport r;
    r.page = "I2mn4";
    r.body = true;
    r.spans = {"couple", "couple1", "couple2", "showfield_line15000", "plain"};
    r.inputs = {{"maritalStatus", "checkbox"}, {"spouse_togetherYes", "radio"}, {"spouse_togetherNo", "radio"},
                {"noSuchFlag", "checkbox"}};
    auto p = interview::decorate(r);
    ASSERT_EQ(p.spans.size(), 1u);   // only couple1; a marker on a page without a form is left alone
    EXPECT_EQ(*p.spans[0].text, "Anne Roy");
    EXPECT_EQ(p.spans[0].appendStyle, ";color:#00FF00");
    EXPECT_TRUE(p.hideSingleOnly);
    EXPECT_TRUE(p.publish);   // still decorated enough to navigate
    EXPECT_EQ(p.tab, 1);
    // Inputs that already show the right state, or that name no flag, get no entry: of four, only
    // the ticked box and the "No" radio remain.
    ASSERT_EQ(p.inputs.size(), 2u);
    EXPECT_EQ(p.inputs[0].index, 0u);
    EXPECT_TRUE(*p.inputs[0].checked);
    EXPECT_EQ(p.inputs[1].index, 2u);   // the "No" radio of a clear flag
    EXPECT_TRUE(p.bodyStyle.empty());

    // The number of returns counts from 1 and the current return from 0, so this is the second
    // return of a couple.
    session().taxpayerNumber = 2;
    session().currTaxpayer = 1;
    p = interview::decorate(r);
    EXPECT_EQ(p.bodyStyle, ";background:#FFFFC0");
    ASSERT_GE(p.spans.size(), 3u);
    // No name was entered for the second return, so a numbered placeholder stands in for it.
    EXPECT_EQ(*p.spans[0].text, "Taxpayer 2");
    EXPECT_EQ(p.spans[0].appendStyle, ";color:#0000FF");
    EXPECT_FALSE(p.hideSingleOnly);

    // A page without a body is loaded again.
    r.body = false;
    EXPECT_TRUE(interview::decorate(r).reload);
}

TEST_F(InterviewTest, MarkersReadThePagesCopy) {
    // "I4mn30" works on the T1.
    interview::PageReport r;
    r.page = "I4mn30";
    r.body = true;
    r.spans = {"showfield_claim30300", "showfunction_line47900", "functionvalue_RPPAmount", "fieldvalue_claim30300"};
    platform::screen().form = "T1";
    currProvince = "QC";
    auto p = interview::decorate(r);
    // Entries follow the markers that were acted on, not the report's positions: four markers give
    // three entries here.
    ASSERT_EQ(p.spans.size(), 3u);
    EXPECT_TRUE(p.spans[0].hideChildren);
    EXPECT_TRUE(p.spans[1].hideChildren);
    EXPECT_EQ(*p.spans[2].text, "");   // an amount of zero empties the element
}

TEST_F(InterviewTest, FormListsAndCounting) {
    // A match at the very start is not counted: "T4xx" gives 0, while "xT4xT4" gives 2. In "aaa"
    // the text "aa" stands at 0 and at 1, and the count is 1.
    EXPECT_EQ(interview::countStr("xT4xT4", "T4"), 2);
    EXPECT_EQ(interview::countStr("T4xx", "T4"), 0);
    EXPECT_EQ(interview::countStr("aaa", "aa"), 1);
    EXPECT_EQ(interview::countStr("", "T4"), 0);

    Taxpayer* tp = taxpayerAt(0);
    tp->addForm("T4");
    tp->addForm("T4");
    const std::string t4 = interview::generateStr("T4");
    EXPECT_NE(t4.find(">T4 (2)</A>"), std::string::npos);
    EXPECT_EQ(t4.find("go_"), std::string::npos);   // a slip has no "go" icon
    tp->addForm("S3");
    const std::string s3 = interview::generateStr("S3");
    EXPECT_NE(s3.find("title=\"go_S3_1\""), std::string::npos);
    // An unchanged number of entries keeps the list as it is.
    EXPECT_FALSE(interview::formListHtml("T4", t4).has_value());
    // An empty old list has no entries to match the copies added above, so a new list is made.
    EXPECT_TRUE(interview::formListHtml("T4", "").has_value());
}

TEST(InterviewPane, ZoomBoxTextAndStep) {
    struct Row { int step; const char* shown; };
    // A positive step is shown with its sign, and each text must read back to the step it came
    // from.
    for (const Row& r : {Row{3, "+3"}, Row{0, "0"}, Row{-2, "-2"}}) {
        EXPECT_EQ(interview::zoomText(r.step), r.shown);
        EXPECT_EQ(interview::zoomStep(r.shown), r.step);
    }
    // Text that is not wholly a number gives 0, as does one too large for an int; "2x" is not read
    // as 2.
    for (const char* notANumber : {"", "+", "big", "2x", "--1", "99999999999"})
        EXPECT_EQ(interview::zoomStep(notANumber), 0) << notANumber;
}

TEST_F(InterviewTest, CheckBoxesRecordedIntoTheCurrentReturnsFlags) {
    identify("married", "ON");
    setFlag("Rental", true);
    // Clearing a flag this way asks no question, unlike a click on its box: "Rental" goes to false
    // and no alert is shown.
    interview::recordStatus({{"Student", true}, {"NoSuchFlag", true}, {"", true}, {"Rental", false}});
    // The ending "_1" names the first return, which is the current one here.
    EXPECT_TRUE(getFlag("Student_1"));
    EXPECT_FALSE(getFlag("Rental_1"));
    EXPECT_TRUE(ui->alertsShown.empty()) << "an unknown identifier is passed over, not reported";
    interview::recordStatus({{"Student", false}});
    EXPECT_FALSE(getFlag("Student_1"));
    currProvince = "NB";
    // The page's name ends in the code of the current province, so it follows the global set just
    // above.
    EXPECT_EQ(interview::provincePage(), "s4TaxNB");
}

} // namespace
} // namespace t1::test
