// The interview's pages as the build writes them: one for every page of the
// tables, each with its question, only identifiers the interview knows, and
// no flag or field name where the user reads it.
#include "tests/interview/InterviewFixture.h"
#include "tests/interview/RawNames.h"

#include "interview/Template.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Session.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace t1::test {
namespace {

namespace fs = std::filesystem;
using interview::PageNode;

const fs::path kFolder = fs::path(T1_BUILD_DIR) / "config" / "Interview";

// Binary mode keeps CR LF as it is on disk, which the line-ending check relies on. A file that
// cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Pages : public InterviewTest {
protected:
    // Every named page: the tree's, and those of the thirteen provincial sets.
    std::vector<PageNode*> allPages() {
        // The order is the tree's own pages first, then the sets that are not in the tree, each
        // root before its children.
        std::vector<PageNode*> out;
        tree().walk([&](PageNode* n, int) {
            if (!n->pageName.empty()) out.push_back(n);
        });
        // A std::function, since the lambda has to call itself by name.
        std::function<void(PageNode*)> add = [&](PageNode* n) {
            out.push_back(n);
            for (PageNode* c : n->children) add(c);
        };
        // The set whose root already sits in the tree under "I4mn40" was collected by the walk
        // above; adding it again would count its pages twice and break the total of 359.
        for (const char* code : interview::kProvinceCodes)
            if (PageNode* root = tree().setRoot(code); root && root != tree().children.objectForKey("I4mn40"))
                add(root);
        return out;
    }
    // The page's file: its template when it is generated.
    static fs::path fileOf(const PageNode* n) {
        // Pages marked dynamic are written when needed, so the build holds only their template.
        return n->dynamic ? kFolder / "templat" / (n->pageName + ".htm") : kFolder / (n->pageName + ".htm");
    }
    // Drops one ending of "_1", "_2" or "_3" before the lookup, so "RRSP_2" is looked up as
    // "RRSP". The id is taken by value because it is shortened here.
    bool flagKnown(std::string id) {
        if (id.size() >= 2 && id[id.size() - 2] == '_' && std::string("123").find(id.back()) != std::string::npos)
            id.resize(id.size() - 2);
        return taxpayerAt(0)->interviewFlags(id) != nullptr;
    }
    bool formKnown(const std::string& f) { return taxpayerAt(0)->form(f) != nullptr; }
};

TEST_F(Pages, EveryPageOfTheTablesHasItsPageOrTemplate) {
    const std::vector<PageNode*> pages = allPages();
    // 213 federal, 127 provincial and 19 closing pages.
    ASSERT_EQ(pages.size(), 359u);
    std::vector<std::string> missing;
    int templates = 0;
    for (const PageNode* n : pages) {
        if (!fs::exists(fileOf(n))) missing.push_back(fileOf(n).string());
        // Adds 1 for a generated page and 0 for a fixed one.
        templates += n->dynamic;
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
    EXPECT_EQ(templates, 24);
    // And no page of a name the tables do not have (a misspelt page is never shown).
    std::set<std::string> names;
    for (const PageNode* n : pages) names.insert(n->pageName);
    // The reverse check: the walk takes in the templat folder too, and a file whose stem is not a
    // page name fails. "errorNext" is exempt.
    for (const auto& e : fs::recursive_directory_iterator(kFolder)) {
        if (e.path().extension() == ".htm" && e.path().stem() != "errorNext") {
            EXPECT_TRUE(names.count(e.path().stem().string())) << e.path();
        }
    }
}

// The fault each check catches, over every page and template.
TEST_F(Pages, EveryPageAsksItsQuestionWithTheInterviewsOwnIdentifiers) {
    // The question needs at least one character that is not a space, and no tag inside the
    // paragraph.
    const std::regex ask(R"re(<p class="ask">([^<]*\S[^<]*)</p>)re");
    // Captures the tag, the attributes written before the id, and the id. As later attributes are
    // not captured, type or href must come before id: an input with its type after the id is
    // reported as a fault.
    const std::regex idRe(R"re(<(\w+)([^>]*)\sid="([^"]*)")re");
    const std::regex typeRe(R"re(type="(\w+)")re");
    const std::regex hrefRe(R"re(href="([^"]*)")re");
    const std::regex marker(R"re((showfield|fieldvalue|functionvalue|showfunction|showpagefunction)_(.+))re");
    // Faults are collected over the whole run, so one bad page does not hide how many others there
    // are.
    std::vector<std::string> faults;
    for (const PageNode* n : allPages()) {
        const std::string text = readFile(fileOf(n));
        const std::string& page = n->pageName;
        if (!std::regex_search(text, ask)) faults.push_back(page + ": no question text");
        if (n->dynamic) {
            // The template reader splits at CR LF only.
            for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
                if (at == 0 || text[at - 1] != '\r') {
                    // One fault per template is enough, hence the break. The test for at == 0
                    // keeps a newline in first place from reading before the text.
                    faults.push_back(page + ": a line of the template does not end in CR LF");
                    break;
                }
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), idRe); it != std::sregex_iterator(); ++it) {
            const std::string tag = (*it)[1], attrs = (*it)[2], id = (*it)[3];
            std::smatch m;
            // An id is a fault unless a branch below accepts it, so a tag of a new kind has to be
            // added here before pages may give it an id.
            bool ok = false;
            if (tag == "span" && std::regex_match(id, m, marker))
                ok = m[1] != "showpagefunction" || n->dynamic;
            else if (tag == "span")
                ok = id == "couple" || id == "couple1" || id == "couple2" || id == "formAlias";
            else if (tag == "ul" && id.rfind("form_", 0) == 0)
                ok = formKnown(id.substr(5));
            else if (tag == "img")
                ok = id == "bin" || (id.rfind("frm_", 0) == 0 && formKnown(id.substr(4)));
            else if (tag == "input" && std::regex_search(attrs, m, typeRe)) {
                // Asked before the Yes and No endings are tried, so an id that names a form's
                // answer is not taken for a flag. Otherwise "movingYes" is cut to "moving" and
                // looked up as a flag, and the length tests make sure something remains after the
                // cut.
                const auto answer = interview::fieldAnswer(id);
                if (m[1] == "radio" && answer) {
                    // An answer names a yes/no pair of a form of the return.
                    FormBase* d = taxpayerAt(0)->form(answer->form);
                    // A form the return does not know gives a null copy, which counts as a fault
                    // instead of ending the test.
                    FormData* c = d ? d->copy(0) : nullptr;
                    ok = c && c->field(answer->field + "_yes") && c->field(answer->field + "_no");
                } else if (m[1] == "checkbox") ok = flagKnown(id);
                else if (m[1] == "radio" && id.size() > 3 && id.compare(id.size() - 3, 3, "Yes") == 0)
                    ok = flagKnown(id.substr(0, id.size() - 3));
                else if (m[1] == "radio" && id.size() > 2 && id.compare(id.size() - 2, 2, "No") == 0)
                    ok = flagKnown(id.substr(0, id.size() - 2));
            } else if (tag == "button")
                ok = interview::isButtonAction(id);
            else if (tag == "a" && std::regex_search(attrs, m, hrefRe) && m[1] == "error.htm")
                ok = formKnown(id.substr(0, id.find('_'))) && id.find('_') != std::string::npos;
            else if (tag == "a")
                ok = id == "couple";
            else if (tag == "tr")
                ok = id == "second";
            else if (tag == "div")
                ok = id == "Popup";
            if (!ok) faults.push_back(page + ": <" + tag + " id=\"" + id + "\">");
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first " << faults.front();
}

// What the user reads: text between tags, and the titles and alternative
// texts of pictures.
std::string visibleText(const std::string& html) {
    // Scripts and page titles go first, contents included, as names in them are not part of the
    // page's text. The pattern [^] also matches line breaks, so scripts of several lines are
    // removed.
    const std::string text = std::regex_replace(html, std::regex("<script[^]*?</script>|<title>[^<]*</title>"), " ");
    std::string visible;
    // Titles and alternative texts have to be gathered before the tags are stripped, because they
    // are lost with them.
    const std::regex attr(R"re((?:title|alt)="([^"]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), attr); it != std::sregex_iterator(); ++it)
        visible += " " + (*it)[1].str();
    // A space replaces each tag so that words on either side do not run together into a false name
    // or hide a real one.
    return visible + " " + std::regex_replace(text, std::regex("<[^>]*>"), " ");
}

TEST_F(Pages, NoPageShowsAFlagOrFieldName) {
    const std::set<std::string> names = flagAndFieldNames(*taxpayerAt(0));
    // An empty name set would let every page pass, so one known flag and one known field must be
    // in it.
    ASSERT_TRUE(names.count("maritalStatus") && names.count("line58040"));
    // The check itself: a name in the text is found, one in an identifier is not.
    EXPECT_EQ(rawNames(visibleText(R"(<p id="maritalStatus">Tick maritalStatus, see line58040</p>)"), names),
              (std::vector<std::string>{"maritalStatus", "line58040"}));
    EXPECT_TRUE(rawNames(visibleText(R"(<input id="maritalStatus"> Line 58040 for RRSP and Rental)"), names).empty());
    std::vector<std::string> faults;
    for (const PageNode* n : allPages())
        for (const std::string& w : rawNames(visibleText(readFile(fileOf(n))), names))
            faults.push_back(n->pageName + ": " + w);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first " << faults.front();
}

// A province's summary, generated for a return: its 428 lines that hold an
// amount and the credits that apply, nothing else.
TEST_F(Pages, TheOntarioSummaryListsOnlyWhatApplies) {
    const std::string tmpl = readFile(kFolder / "templat" / "I4mn50ON.htm");
    ASSERT_FALSE(tmpl.empty());
    // The closing quote is part of each marker, so "showfield_line51" cannot be satisfied by a
    // longer line number that starts the same.
    for (const char* marker : {"showfield_line51\"", "showfield_line58040\"", "showfield_line58560\"",
                               "showfield_line61500\"", "showfield_line90\"", "showfunction_ONTransit\"",
                               "functionvalue_ONCredit\""})
        EXPECT_NE(tmpl.find(marker), std::string::npos) << marker;
    // Every province but Quebec has its summary, each with its own 428's lines.
    for (const char* code : interview::kProvinceCodes) {
        if (std::string(code) == "QC") continue;
        const std::string t = readFile(kFolder / "templat" / ("I4mn50" + std::string(code) + ".htm"));
        EXPECT_NE(t.find("showfield_line61500"), std::string::npos) << code;
    }

    // The process id keeps runs at the same time apart, and working on a copy leaves the build's
    // own folder unwritten.
    const fs::path dir = fs::temp_directory_path() / ("t1pages." + std::to_string(::getpid()));
    fs::create_directories(dir / "templat");
    fs::copy_file(kFolder / "templat" / "I4mn50ON.htm", dir / "templat" / "I4mn50ON.htm");
    identify("single", "Ontario");
    // The Ontario set is linked just after I4mn36, before its summary page is looked up and made
    // current.
    interview::linkProvPages("ON", tree().children.objectForKey("I4mn36")->currIndex + 1, 0);
    tree().currPage = tree().findPage2("I4mn50ON");
    ASSERT_NE(tree().currPage, nullptr);
    set("ON428", "line58040", "12399");
    set("ON428", "line58120", "");
    std::string error;
    // The template is read from "templat" under the given folder and the finished page is written
    // to the folder itself.
    ASSERT_TRUE(interview::genPage(dir.string() + "/", "I4mn50ON", &error)) << error;
    const std::string page = readFile(dir / "I4mn50ON.htm");
    fs::remove_all(dir);
    EXPECT_NE(page.find("Line 58040: Basic personal amount"), std::string::npos);
    EXPECT_EQ(page.find("Line 58120"), std::string::npos);
    EXPECT_EQ(page.find("Seniors' public transit"), std::string::npos);
    EXPECT_NE(page.find("Total Ontario credits"), std::string::npos);
    // No field marker may be left in the finished page.
    EXPECT_EQ(page.find("showfield_"), std::string::npos);
}

} // namespace
} // namespace t1::test
