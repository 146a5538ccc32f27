// The shapes a document from outside can take, within its size bounds, that
// cost the parser far more than their bytes: one generator for every reader
// (the return file, last year's file, the CRA's replies, the saved
// downloads, the import's page), each of which answers every shape within
// the bound of its test, refused with its reason or read.
#pragma once

#include "document/XmlSafe.h"

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace t1::test {

// The processor time the calling thread has spent, as a clock: what a read
// costs, however many other programs share the machine meanwhile (the tests
// run side by side under the sanitizers, where a busy machine stretches the
// wall clock several times over). Every reader reads on the calling thread.
struct ReadingClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ReadingClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
    }
};

// How a reader answers a shape: it reads it, or refuses it for holding more
// elements and other nodes than any document from outside (TooMany), or as
// more than the program reads (OverBudget).
enum class Answer { Read, TooMany, OverBudget };

struct BudgetShape {
    std::string name;
    std::string bytes;
    Answer answer;
};

inline std::string repeated(const std::string& piece, long times) {
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (long k = 0; k < times; ++k) out += piece;
    return out;
}

// The XML shapes, each put into `doc` at `at` (inside an element whose
// content the reader does not mind).
inline std::vector<BudgetShape> budgetShapes(const std::string& doc, size_t at) {
    auto into = [&](const std::string& inner) { return doc.substr(0, at) + inner + doc.substr(at); };
    // 250 nested elements, each declaring 63 prefixes of its own, around
    // what uses the outermost's: the parser looked each prefixed name up
    // through the 15,750 declarations in scope.
    std::string open;
    for (int level = 0; level < 250; ++level) {
        open += "<n";
        for (int k = 0; k < 63; ++k)
            open += " xmlns:p" + std::to_string(level * 63 + k) + "=\"u" + std::to_string(k) + "\"";
        open += ">";
    }
    const std::string close = repeated("</n>", 250);
    std::string prefixedAttributes = "<x";
    for (int k = 0; k < 15; ++k) prefixedAttributes += " p" + std::to_string(k) + ":a=\"1\"";
    prefixedAttributes += "/>";
    // 130,000 elements of three distinct names each: the parser's table of
    // names stops growing its buckets at some thousands.
    std::string names;
    for (int k = 0; k < 130000; ++k) {
        const std::string n = std::to_string(k);
        names += "<e" + n + " a" + n + "=\"1\" b" + n + "=\"1\"/>";
    }
    // Instructions keep their targets' names in the same table: the parse
    // is stopped in the midst of them.
    std::string targets;
    for (int k = 0; k < 25000; ++k) targets += "<?t" + std::to_string(k) + "?>";
    const long past = kMaxElementsOfOutsideXml + 1;
    return {
        {"namespace declarations in scope", into(open + repeated("<p0:x/>", 300000) + close), Answer::OverBudget},
        {"prefixed attributes", into(open + repeated(prefixedAttributes, 60000) + close), Answer::OverBudget},
        {"many distinct names", into(names), Answer::OverBudget},
        {"instructions of many distinct names", into(targets), Answer::OverBudget},
        {"empty comments past the element bound", into(repeated("<!---->", past)), Answer::TooMany},
        {"instructions past the element bound", into(repeated("<?x?>", past)), Answer::TooMany},
        {"CDATA sections past the element bound", into(repeated("<![CDATA[]]>", past)), Answer::TooMany},
        // Comments and instructions make no node.
        {"comments and instructions within the bound", into(repeated("<!----><?x?>", 190000)), Answer::Read},
    };
}

// The HTML shapes of the import's page, each a whole page.
inline std::vector<BudgetShape> budgetPages() {
    const long past = kMaxElementsOfOutsideXml + 1;
    std::string names;
    for (int k = 0; k < 30000; ++k) {
        const std::string n = std::to_string(k);
        names += "<e" + n + " a" + n + " b" + n + "/>";
    }
    auto page = [](const std::string& body) { return "<html><body>" + body + "</body></html>"; };
    // Within the element bound, each of a name of its own.
    std::string distinctEndTags, entityNames, misplacedHtml, declarations;
    for (int k = 0; k < 390000; ++k) {
        const std::string n = std::to_string(k);
        distinctEndTags += "</e" + n + ">";
        entityNames += "&e" + n + ";";
        declarations += "<!DOCTYPE d" + n + ">";
    }
    for (int k = 0; k < 6000; ++k) {
        misplacedHtml += "<html";
        for (int a = 0; a < 60; ++a) misplacedHtml += " a" + std::to_string(k * 60 + a);
        misplacedHtml += ">";
    }
    return {
        // The count looked for "--!>" past each comment to the page's end.
        {"80,000 empty comments", page(repeated("<!---->", 80000)), Answer::Read},
        {"comments closed by --!> past the element bound", page(repeated("<!----!>", past)), Answer::TooMany},
        {"bogus comments past the element bound", page(repeated("<?x>", past)), Answer::TooMany},
        // Text after the page's end makes a paragraph for itself: the count
        // before the parse sees no tag.
        {"implied paragraphs past the element bound", page(repeated("a</html>", past)), Answer::TooMany},
        {"elements nested past the depth bound", page(repeated("<div>", 100000)), Answer::OverBudget},
        {"many distinct names", page(names), Answer::OverBudget},
        // The import read the list's first item (which names its slips)
        // whole again for each entry.
        {"a long first item before many entries",
         page("<h2>Slips</h2><ol><li>" + std::string(1000000, 'x') + "</li>" +
              repeated("<li><b></b><br><span></span><div></div></li>", 50000) + "</ol>"),
         Answer::Read},
        // The parser keeps a name for each end tag, entity reference,
        // misplaced <html> tag's attribute and declaration, with no handler
        // of its own for most: the watch looks at the names between the
        // pieces it is handed too.
        {"distinct end tags", page(distinctEndTags), Answer::OverBudget},
        {"entity names in text", page(entityNames), Answer::OverBudget},
        {"entity names in one value", page("<p title=\"" + entityNames + "\"></p>"), Answer::OverBudget},
        {"misplaced <html> tags of new attribute names", page(misplacedHtml), Answer::OverBudget},
        {"declarations", page(declarations), Answer::OverBudget},
        // An end tag that closes nothing is looked for through every
        // element open: the count before the parse takes in end tags past
        // the start tags.
        {"unmatched end tags past the element bound", page(repeated("<div>", 250) + repeated("</x>", past)),
         Answer::TooMany},
        // Each entry of the outer list, whose own list named another slip,
        // read the outer list's first item again: 200,000 line breaks.
        {"nested lists after a long first item of line breaks",
         page("<h2>Slips</h2><ol><li>" + repeated("<br>", 200000) + "</li>" +
              repeated("<li><b></b><br><span></span><ol><li><b></b><br><span></span><div></div></li></ol></li>",
                       18000) +
              "</ol>"),
         Answer::Read},
        {"a title of separators", page("<div title=\"" + std::string(16000000, '|') + "\"></div>"), Answer::Read},
    };
}

} // namespace t1::test
