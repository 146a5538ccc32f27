// The interview's state in the return file: flags that are set or disabled,
// the shown pages in tree order, and the province set linked back from them.
#include "model/Session.h"
#include "tests/interview/InterviewFixture.h"

#include "document/ReturnFile.h"
#include "document/WorkBook.h"
#include "interview/Decoration.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace t1::test {
namespace {

// Adds a scratch folder and an opened workbook to the interview fixture, so that tests can write a
// return file and read it back.
class InterviewFile : public InterviewTest {
protected:
    void SetUp() override {
        InterviewTest::SetUp();
        // mkdtemp writes the final name over the X's, so it needs a writable string of its own.
        std::string tmpl = (std::filesystem::temp_directory_path() / "t1ivf.XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        if (thisWorkBook) thisWorkBook->Workbook_Open();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        InterviewTest::TearDown();
    }
    std::string dir;
};

TEST_F(InterviewFile, FlagsPagesAndProvinceSurviveSaveAndOpen) {
    identify("single", "Saskatchewan");
    setFlag("Investment", true);
    setFlag("CapitalGains", true);
    setFlag("Qualified", true);
    setFlag("moving", true);
    // The set goes into the slot before its pages are marked; the assertion on setShowed then
    // requires that both SK pages are accepted.
    tree().linkProvince("SK", tree().slotPosition());
    for (const char* p : {"I3mn11", "I3mn111", "I3mn112", "I4mn40SK", "I4mn42SK"}) ASSERT_TRUE(tree().setShowed(p));
    const auto before = interview::shownPages(*taxpayerAt(0));
    // Tree order: a set's root before its pages.
    EXPECT_EQ(before, (std::vector<std::string>{"I2mn1", "I3mn11", "I3mn111", "I3mn112", "I4mn40SK", "I4mn42SK"}));

    const std::string path = dir + "/a.X24";
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(path));
    // Clearing the return first means that whatever is found after openFile came from the file and
    // not from memory.
    thisWorkBook->newTaxFile();
    // A new return: flags clear, the set taken out of the slot.
    EXPECT_FALSE(getFlag("Qualified"));
    EXPECT_EQ(tree().linkedProvince(), "");
    EXPECT_FALSE(tree().getShowed("I3mn112"));

    ASSERT_TRUE(thisWorkBook->openFile(path));
    for (const char* f : {"Investment", "CapitalGains", "Qualified", "moving"}) EXPECT_TRUE(getFlag(f)) << f;
    // A flag that was not set must stay clear, which a load that turned on too much would fail.
    EXPECT_FALSE(getFlag("Stock"));
    EXPECT_EQ(tree().linkedProvince(), "SK");
    EXPECT_EQ(tree(1).linkedProvince(), "");
    for (const std::string& p : before) EXPECT_TRUE(tree().getShowed(p)) << p;
    // This page counts as shown although it is not in the list compared above.
    EXPECT_TRUE(tree().getShowed("I1mn2"));
}

// What a page holds, as the page's host script reports it.
interview::PageReport reportOf(const std::string& page) {
    const auto folder = std::filesystem::path(T1_BUILD_DIR) / "config" / "Interview";
    std::ifstream in(folder / (page + ".htm"), std::ios::binary);
    // Generated pages have no file in the main folder until they are built, so their template
    // stands in.
    if (!in) in.open(folder / "templat" / (page + ".htm"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string html = text.str();
    interview::PageReport r;
    r.page = page;
    // If neither file opens, the text is empty and body is false; the caller skips such a page.
    r.body = !html.empty();
    static const std::regex span(R"re(<span[^>]*\bid="([^"]+)")re"), list(R"re(<ul[^>]*\bid="([^"]+)")re");
    // Spans are kept in page order because the changes that decorate returns refer to them by
    // index.
    for (std::sregex_iterator i(html.begin(), html.end(), span), e; i != e; ++i) r.spans.push_back((*i)[1]);
    for (std::sregex_iterator i(html.begin(), html.end(), list), e; i != e; ++i) r.lists.push_back({(*i)[1], ""});
    return r;
}

TEST_F(InterviewFile, NamesFromAFileReachEveryPageAsText) {
    const std::string first = "<img src=x onerror=\"document.title='ran'\">";
    const std::string last = "</span><script>alert(1)</script> & Co";
    // Both returns must count before the names are set and saved; the same number is asserted
    // after opening, since the loop below visits both.
    session().taxpayerNumber = 2;
    set("ID", "first_name", first);
    set("ID", "last_name", last);
    set("ID", "first_name", "Paul", 1);
    set("ID", "last_name", last, 1);
    for (int k = 0; k < 2; ++k) taxpayerAt(0)->addForm("T4");
    const std::string path = dir + "/hostile.X24";
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(path));
    thisWorkBook->newTaxFile();
    ASSERT_TRUE(thisWorkBook->openFile(path));
    ASSERT_EQ(session().taxpayerNumber, 2);

    int pages = 0, captions = 0;
    tree().walk([&](interview::PageNode* n, int) {
        if (n->pageName.empty()) return;
        const interview::PageReport r = reportOf(n->pageName);
        if (!r.body) return;
        ++pages;
        for (int who = 0; who < 2; ++who) {
            // decorate is given only the page report, so the person is chosen through the session.
            session().currTaxpayer = who;
            const interview::PagePatch p = interview::decorate(r);
            for (const interview::SpanChange& c : p.spans) {
                const std::string& id = r.spans[c.index];
                if (id != "couple1" && id != "couple2" && id != "couple") continue;
                ++captions;
                // The caption is the names as they are, for the page to show as text.
                const bool mine = id == "couple1" || (id == "couple" && who == 0);
                // A failure here returns from the lambda, ending this page only; the walk
                // continues.
                ASSERT_TRUE(c.text.has_value()) << n->pageName;
                EXPECT_EQ(*c.text, mine ? first + " " + last : "Paul " + last) << n->pageName;
            }
            // Markup the page takes as markup holds no text of the return unescaped.
            for (const interview::ListChange& l : p.lists) {
                EXPECT_EQ(l.html.find("<img src=x"), std::string::npos) << n->pageName;
                EXPECT_EQ(l.html.find("<script>"), std::string::npos) << n->pageName;
            }
        }
    });
    session().currTaxpayer = 0;
    // Without these floors the test would pass with no page read. Each page is decorated twice, so
    // more than 2 * pages captions means over one per pass on average.
    EXPECT_GT(pages, 100);
    EXPECT_GT(captions, 2 * pages);
}

} // namespace
} // namespace t1::test
