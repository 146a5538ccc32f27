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

// What runs on what a file held, after the parse: last year's files whose
// carry makes thousands of copies (each value stored worked again the lines
// that sum every copy: 45 s to 400 s), and return files whose ReFILE lists
// are long (each split whole at every typed entry, at the Change List and
// at each question about the filed return: seconds and gigabytes). Each is
// answered within the bound of its test: carried or read, or refused with
// what `says` (words of the refusal after the file's name).
struct CarriedShape {
    std::string name;
    std::string bytes;
    std::string says;   // "" when the file is carried or read
};

// What the work on a shape may cost its thread: the bound the program
// keeps in an optimised build, several times over under the sanitizers
// (which slow making copies some five times).
#if defined(__SANITIZE_ADDRESS__)
#define T1_CROWDED_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define T1_CROWDED_SANITIZED 1
#endif
#endif
#ifdef T1_CROWDED_SANITIZED
inline constexpr double kCarriedShapeSeconds = 18;
#else
inline constexpr double kCarriedShapeSeconds = 3;
#endif

inline std::string fileOfReturn(const std::string& inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<file decimalSep=\".\" groupSep=\",\"><return>" + inner +
           "</return></file>";
}

// Copies of last year's forms, copy k (from 1) holding the fields `copy(k)` writes.
template <class Fields>
std::string copiesOf(const std::string& form, long copies, Fields&& copy) {
    std::string out = "<form name=\"" + form + "\">";
    for (long k = 1; k <= copies; ++k)
        out += "<formData index=\"" + std::to_string(k) + "\">" + copy(k) + "</formData>";
    return out + "</form>";
}

inline std::string fieldOf(const std::string& name, const std::string& value, const char* type = "0") {
    return "<field name=\"" + name + "\" type=\"" + type + "\">" + value + "</field>";
}

// Last year's files, carried forward into an empty return.
inline std::vector<CarriedShape> carriedShapes() {
    const auto statement = [](long k) {
        return fieldOf("business_name", "Business " + std::to_string(k)) + fieldOf("areaA_class_number1", "8") +
               fieldOf("rate1", "20.00%", "3") + fieldOf("end_UCC1", std::to_string(k) + ".00", "1") +
               fieldOf("home_expense15", "45.00", "1");
    };
    const auto dependant = [](long k) {
        return fieldOf("chart2_first_name", "Child" + std::to_string(k)) + fieldOf("chart2_last_name", "Roy") +
               fieldOf("chart2_relationship", "Son") + fieldOf("chart2_year", "2010") + fieldOf("line55295", "x");
    };
    const auto rental = [](long k) {
        return fieldOf("address", std::to_string(k) + " Main St") + fieldOf("from_year", "2023") +
               fieldOf("line8299", "100.00", "1");
    };
    std::string others;
    for (const char* form : {"T776", "T1163", "T1164", "T1273", "T1274", "T2042", "T2121"})
        others += copiesOf(form, 300, rental);
    const std::string id = "<form name=\"ID\"><formData index=\"1\">" + fieldOf("first_name", "Ann") + "</formData></form>";
    return {
        {"2,480 business statements", fileOfReturn(id + copiesOf("T2125", 2480, statement)), ""},
        {"10,000 dependants", fileOfReturn(id + copiesOf("S5A", 10000, dependant)), ""},
        {"1,000 farming and 1,000 professional statements of the year before",
         fileOfReturn(id + copiesOf("T2032", 1000, statement) + copiesOf("T2124", 1000, statement)), ""},
        {"300 statements of every other kind", fileOfReturn(id + others), ""},
        // Each form within the copy bound, all three past it as the T2125s
        // they become.
        {"statements that become more T2125s than a return holds",
         fileOfReturn(id + copiesOf("T2032", 4000, statement) + copiesOf("T2124", 4000, statement) +
                      copiesOf("T2125", 2100, statement)),
         " holds 10100 copies of form T2125. A return holds at most 10000 copies of one form."},
        {"statements that become T2125s of more fields than a return holds",
         fileOfReturn(id + copiesOf("T2032", 2300, statement) + copiesOf("T2124", 2300, statement)),
         " holds 4600 copies of forms, more than this program opens: their fields would take more memory and time "
         "than any return needs."},
    };
}

// Return files whose ReFILE lists are long (a filed return's record of its
// changed values and deleted copies), opened.
inline std::vector<CarriedShape> filedShapes() {
    const std::string id = "<form name=\"ID\"><formData index=\"1\">" + fieldOf("first_name", "Ann") + "</formData></form>";
    const auto t4 = [](const std::string& formAttrs, const std::string& copyAttrs) {
        return "<form name=\"T4\"" + formAttrs + "><formData index=\"1\"" + copyAttrs + ">" +
               fieldOf("box14", "1000.00", "1") + "</formData></form>";
    };
    // A value and a snapshot as an attribute holds them.
    std::string everyField;
    for (int k = 0; k < 160; ++k) everyField += (k ? "|n" : "box14=1|n") + std::to_string(k) + "=" + std::string(4000, 'v');
    const std::string snapshot = "&lt;formData&gt;&lt;field name='box14' type='1'&gt;1,000.00&lt;/field&gt;"
                                 "&lt;field name='box16' type='1'&gt;50.00&lt;/field&gt;"
                                 "&lt;field name='employer_name1' type='0'&gt;Acme&lt;/field&gt;&lt;/formData&gt;";
    std::string deleted;
    for (int k = 1; k <= 10000; ++k) deleted += (k > 1 ? "|" : "") + std::to_string(k) + "=" + snapshot;
    const std::string fourMillion = repeated("a|", 4990000);
    const std::string threeMillion = repeated("1=|", 3300000);
    return {
        {"a copy's list of 4,990,000 filed values",
         fileOfReturn(id + t4("", " fields4ReFile=\"" + fourMillion + "\"")),
         " keeps, for an amended filing, 4990000 changed values of a copy of form T4;"},
        {"the spouse's list of 4,990,000 filed values on a copy",
         fileOfReturn(id + t4("", " spouse_fields4ReFile=\"" + fourMillion + "\"")),
         " keeps, for an amended filing, 4990000 changed values of a copy of form T4;"},
        {"a form's list of 3,300,000 deleted copies",
         fileOfReturn(id + t4(" delFormData4ReFile=\"" + threeMillion + "\"", "")),
         " keeps, for an amended filing, 3300000 deleted copies of form T4. A return holds at most 10000 copies of "
         "one form."},
        {"the spouse's list of 3,300,000 deleted copies",
         fileOfReturn(id + t4(" spouse_delFormData4ReFile=\"" + threeMillion + "\"", "")),
         " keeps, for an amended filing, 3300000 deleted copies of form T4. A return holds at most 10000 copies of "
         "one form."},
        {"a copy's list of 161 long filed values", fileOfReturn(id + t4("", " fields4ReFile=\"" + everyField + "\"")),
         ""},
        {"a form's list of 10,000 deleted copies", fileOfReturn(id + t4(" delFormData4ReFile=\"" + deleted + "\"", "")),
         ""},
    };
}

} // namespace t1::test
