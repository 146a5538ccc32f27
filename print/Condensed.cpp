/*
 * Builds the condensed return as HTML pages from a layout table and writes each page to disk as it
 * is finished. Run::go loads the two templates, feeds the table line by line to row, then pads and
 * writes the last page. row updates the section state or passes the line to lineRow or gridCell,
 * which look up the values, drop lines with nothing to print and append table rows to page_.
 * pageTest keeps the used height in y_ and starts a new page when the next row does not fit.
 * shown_, counted from the last section or subsection, decides when titles print and where grid
 * rows open and close.
 */
#include "print/Condensed.h"

#include "document/ChangeLog.h"
#include "document/Resources.h"
#include "linemaps/CondenseFlags.h"
#include "linemaps/LineReader.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace t1::print {

namespace {

// With rows of 17 pixels the first page takes 41 of them (102 + 697 = 799), and a further page,
// which starts at 17, takes 46 (17 + 782 = 799).
constexpr int kFirstHead = 102;    // pixels of head on the first page
constexpr int kFurtherHead = 17;   // on every further page
constexpr int kPageHeight = 800;
// Filler on the last page runs up to this height without calling pageTest, so padding cannot open
// another page. From y_ = 800, six filler rows bring it to 902.
constexpr int kLastPageHeight = 900;

// Cuts at "\n" and drops one "\r" before it, so files with either line ending read alike. Empty
// lines inside the text are kept.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (true) {
        size_t at = text.find('\n');
        std::string_view line = text.substr(0, at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    // A text ending in a line feed leaves an empty piece after it, which is not a line: "a\nb\n"
    // gives two lines. An empty text gives none.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Empty fields are kept, so positions hold: "1||x" gives "1", "" and "x". There is at least one
// field even for an empty line, which lets row read f[0] unchecked.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> f;
    while (true) {
        size_t at = line.find('|');
        f.emplace_back(line.substr(0, at));
        if (at == std::string_view::npos) break;
        line.remove_prefix(at + 1);
    }
    return f;
}

// Puts the values into the "%@" marks in order. A mark without a value vanishes and a surplus
// value is ignored. Values go in as they are, without HTML escaping, and are not searched for
// marks themselves.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    auto v = values.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '@') {
            if (v != values.end()) out += *v++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool readsZero(const std::string& v) { return numberOf(v) == 0; }

// The fragments of the condensed page, one line each.
struct Fragment {
    int tabs;
    const char* text;
    bool lf = false;   // ends with a line feed alone
};
// The column spans of every complete row total 28, and a changed fragment must keep that sum or
// the columns shift. A single line row is 22 + 1 + 3 + 1 + 1; a grid row is 1 + 1, five cells of 1
// + 3 + 1, and a last 1.
const Fragment kRowOpen17{2, "<tr height='17' style='height:12.75pt'>"};
const Fragment kRowOpen16{2, "<tr height='16' style='height:12.75pt'>"};
const Fragment kRowOpen34{2, "<tr height='34' style='height:25.5pt'>"};
const Fragment kRowOpen8{2, "<tr height='8' style='height:6.0pt'>"};
const Fragment kRowOpen10{2, "<tr height='10' style='height:7.5pt'>"};
const Fragment kRowOpen1{2, "<tr height='1' style='height:.75pt'>"};
const Fragment kRowEnd{2, "</tr>"};
const Fragment kSpacerRowEnd{3, "</tr>"};
const Fragment kDesc22{3, "<td height='17' class='S0151' colspan='22' style='height:12.75pt'>%@</td>"};
const Fragment kDesc17{3, "<td height='17' class='S0151' colspan='17' style='height:12.75pt'>%@</td>"};
const Fragment kDesc12{3, "<td height='17' class='S0151' colspan='12' style='height:12.75pt'>%@</td>"};
const Fragment kDesc9{3, "<td height='17' class='S0151' colspan='9' style='height:12.75pt'>%@</td>"};
const Fragment kSecond3{3, "<td class='S0253' colspan='3'>%@</td>"};
const Fragment kSecond6{3, "<td class='S0253' colspan='6'>%@</td>"};
const Fragment kCodeCell{3, "<td class='S0236'>%@</td>"};
const Fragment kValueOpen{3, "<td class='S0027' colspan='3'>"};
const Fragment kValueInput{
    3, "<input class='S0027' style='text-align:right; padding-right: 2px' type='text' name='' size='9' value='%@'>"};
// Carries its own "</td>", so kValueClose must not follow it as it does kValueInput.
const Fragment kValueInputClosed{
    3,
    "<input class='S0027' style='text-align:right; padding-right: 2px' type='text' name='' size='9' value='%@'></td>"};
const Fragment kValueClose{3, "</td>"};
const Fragment kMarkCell{3, "<td class='S0020'>&nbsp;&nbsp;&nbsp;%@</td>", true};
const Fragment kBlank{3, "<td class='S0009'></td>"};
const Fragment kBlank3{3, "<td class='S0009' colspan='3'></td>"};
const Fragment kBlank5{3, "<td class='S0009' colspan='5'></td>"};
const Fragment kFilledBlank3{3, "<td class='S0009' colspan='3'>&nbsp;</td>"};
const Fragment kInnerGap{3, "<td class='S0146'></td>"};
const Fragment kInnerEnd{3, "<td class='S0020'>"};
const Fragment kRuleCell1{3, "<td height='1' class='S0018' style='height:.75pt'></td>"};
const Fragment kRuleCell{3, "<td class='S0018'></td>"};
const Fragment kGridLead{3, "<td height='17' class='S0009' style='height:12.75pt'></td>"};
const Fragment kEmptyA{3, "<td class='S0235' align='right'></td>"};
const Fragment kEmptyB{3, "<td class='S0025' colspan='3'></td>"};
const Fragment kEmptyC{3, "<td class='S0020'></td>"};
const Fragment kBoxedDesc{3, "<td height='17' class='S0065' colspan='22' style='height:12.75pt'>%@</td>"};
// The first value is the cell's opening tag, which putBoxedRow chooses; only the closing tag is
// fixed here.
const Fragment kBoxedCode{3, "%@%@</td>"};
const Fragment kBoxedValueOpen{3, "<td class='S0027' colspan='4' style='border:thin solid black;'>"};
const Fragment kBoxedInput61{
    3, "<input class='S0025' style='text-align:right; padding-right: 2px' type='text' name='' size='9' value='%@'>"};
const Fragment kTitleCell{3, "<td height='34' class='S0053' colspan='22' style='height:25.5pt'>%@</td>"};
const Fragment kNoteCell{3, "<td height='17' class='S0526' colspan='27' style='height:12.75pt'>%@</td>"};
const Fragment kSpacerCell{3, "<td height='8' class='S0018' style='height:6.0pt'></td>"};
const Fragment kBlank20{3, "<td class='S0009' colspan='20'></td>"};
const Fragment kSubtitleCell{3, "<td height='17' class='S0006' colspan='27' style='height:12.75pt'>%@</td>"};
const Fragment kFillerCell{3, "<td height='17' class='S0009' colspan='28' style='height:12.75pt'></td>"};
const Fragment kFootA{3, "<td height='10' class='S0724' colspan='3' style='height:7.5pt'></td>"};
const Fragment kFootB{3, "<td class='S0724' colspan='25'></td>"};
const char* const kEmptyValueInput =
    "<input class='S0027' style='text-align:right; padding-right: 2px' type='text' name='' size='9' value=''>";
const char* const kNumberInput =
    "<input class='S0027' style='text-align:right; padding-right: 2px' type='text' name='' size='9' value='%@'>";

// One object serves one run: go appends to tail_ and out_.pages without clearing them. The
// taxpayer and the file paths are held by reference and must outlive the object.
class Run {
public:
    Run(const Taxpayer& tp, const CondensedFiles& files) : tp_(tp), files_(files) {}

    CondensedRun go() {
        // Must agree with the 3 in the first file name below, since pageTest counts on from it to
        // name the further pages.
        out_.currCondense = 3;
        file_ = files_.outFolder + "T1-C-3.htm";
        std::string head;
        bool marker = false;
        // The line with "insert point" is itself dropped. Without such a line the whole template
        // becomes the head and the tail stays empty.
        if (auto t = readWholeFile(files_.formsFolder + "T1-C.htm")) {
            for (const std::string& line : splitLines(*t)) {
                if (line.find("insert point") != std::string::npos) {
                    marker = true;
                    continue;
                }
                (marker ? tail_ : head) += line + "\r\n";
            }
        } else {
            logLine("The condensed return's first page template cannot be read: " + files_.formsFolder + "T1-C.htm");
        }
        page_ = head;
        y_ = kFirstHead;
        if (auto t = readWholeFile(files_.formsFolder + "T1-C1.htm")) {
            furtherHead_ = *t;
        } else {
            // Further pages then begin with their rows; they are still written.
            logLine("The condensed return's further page template cannot be read: " + files_.formsFolder +
                    "T1-C1.htm");
        }
        std::optional<std::string> layout = readWholeFile(files_.layout);
        if (layout) {
            for (const std::string& line : splitLines(*layout)) {
                if (line.empty() || line[0] == '#') continue;
                row(splitFields(line));
                // After a failed write the result lists only the pages already written, and the
                // rest of the table is not read.
                if (failed_) return out_;
            }
        }
        // The table can end in the middle of a grid row, which has to be closed before filler rows
        // follow it.
        closeGrid();
        while (y_ < kLastPageHeight) {
            put(kRowOpen17);
            put(kFillerCell);
            put(kRowEnd);
            y_ += 17;
        }
        for (int i = 0; i < 5; ++i) {
            put(kRowOpen10);
            put(kFootA);
            put(kFootB);
            put(kRowEnd);
        }
        writePage();
        return out_;
    }

private:
    // Appends to page_ only and does not touch y_; the height is accounted for by pageTest.
    void put(const Fragment& f, std::initializer_list<std::string_view> values = {}) {
        page_.append(static_cast<size_t>(f.tabs), '\t');
        page_ += fill(f.text, values);
        page_ += f.lf ? "\n" : "\r\n";
    }
    void putText(int tabs, const std::string& text) {
        page_.append(static_cast<size_t>(tabs), '\t');
        page_ += text + "\r\n";
    }

    // Adds the tail to the page and writes it. The first failure shows one message and sets
    // failed_, which turns later calls into no-ops; callers test the flag to stop adding rows.
    void writePage() {
        if (failed_) return;
        std::string why;
        if (!writeFileAtomically(file_, page_ + tail_, &why, {}, "the condensed return's page")) {
            MsgBox("The condensed return's page " + file_ + " could not be written." + (why.empty() ? "" : " " + why));
            failed_ = true;
            return;
        }
        out_.pages.push_back(file_);
        out_.pageCount = static_cast<int>(out_.pages.size());
    }

    // Room for a row of `h` pixels: a new page when it does not fit.
    void pageTest(int h) {
        // An exact fit stays on the page: at y_ = 783 a row of 17 reaches 800, while at 784 it
        // would reach 801 and goes to a new page, where y_ becomes 17 + 17 = 34. Call this between
        // rows, because it may write out page_ as it stands.
        if (y_ + h <= kPageHeight) {
            y_ += h;
            return;
        }
        writePage();
        // Returns before the number is raised, so after a failure currCondense is still that of
        // the page that could not be written.
        if (failed_) return;
        ++out_.currCondense;
        page_ = furtherHead_;
        file_ = files_.outFolder + "T1-C-" + std::to_string(out_.currCondense) + ".htm";
        y_ = h + kFurtherHead;
    }

    // Called for the first row or cell printed after a section or subsection line, so one whose
    // lines are all left out gets no heading. The section title prints only when it differs from
    // the last one printed; the subtitle prints at each call in a section marked "Y".
    void titles() {
        if (section_ != printedTitle_) {
            printedTitle_ = section_;
            pageTest(34);
            put(kRowOpen34);
            put(kTitleCell, {section_});
            put(kBlank);
            put(kBlank3);
            put(kBlank);
            put(kBlank);
            put(kRowEnd);
            auto note = [&](const char* text) {
                put(kRowOpen17);
                put(kNoteCell, {text});
                put(kBlank);
                put(kRowEnd);
            };
            if (section_ == "Total income") {
                note("As a resident of Canada, you have to report your income from all sources both inside and "
                     "outside Canada.");
                note("When you come to a line on the return that applies to you, go to the line number in the guide "
                     "for more information.");
            } else if (section_ == "Federal tax (formerly Schedule 1)") {
                note("Part A - Federal non-refundable tax credits");
            } else if (section_ == "Federal tax (formerly Schedule 1) ") {
                // This title differs from the one above only by its trailing space. Trimming the
                // table's fields would make the two equal, and this section would then lose its
                // note, and its title too if it came right after the other.
                note("Part C - Net Federal tax");
            }
        }
        if (subtitled_) {
            // The 8 pixel spacer and the 17 pixel subtitle are tested as one block of 25, so a
            // page break cannot part them.
            pageTest(25);
            put(kRowOpen8);
            put(kSpacerCell);
            put(kRuleCell);
            put(kBlank20);
            put(kBlank);
            put(kBlank3);
            put(kBlank);
            put(kBlank);
            put(kSpacerRowEnd);
            put(kRowOpen17);
            put(kSubtitleCell, {subsection_});
            put(kBlank);
            put(kRowEnd);
        }
    }

    // Fills an unfinished grid row up to five cells and ends it. With shown_ = 7, r is 2 and three
    // empty cells are added. At a multiple of five gridPlace has already ended the row, so nothing
    // is needed.
    void closeGrid() {
        if (!grid_) return;
        const int r = shown_ % 5;
        if (r == 0) return;
        for (int i = r; i < 5; ++i) {
            put(kEmptyA);
            put(kEmptyB);
            put(kEmptyC);
        }
        put(kBlank);
        put(kRowEnd);
    }

    void row(const std::vector<std::string>& f) {
        const std::string& kind = f[0];
        if (kind == "1") {
            // Has to come before shown_ is reset, because the number of missing cells is worked
            // out from it.
            closeGrid();
            section_ = f.size() > 2 ? f[2] : "";
            subtitled_ = f.size() > 1 && f[1] == "Y";
            shown_ = 0;
        } else if (kind == "2") {
            const std::string title = f.size() > 1 ? f[1] : "";
            // Exactly one of the two subsections is taken: "RC381" when the S8 amount is 1,
            // "Schedule 8" otherwise. Other titles pass.
            const bool rc381 = linemaps::amount(tp_, "RC381", "S8") == 1;
            if ((title == "RC381" && !rc381) || (title == "Schedule 8" && rc381)) {
                // Read by gridCell, which drops the cells until a later subsection line clears it.
                // Leaving here keeps shown_ and the open grid row as they were, so a later
                // closeGrid still pads correctly.
                skip_ = true;
                return;
            }
            skip_ = false;
            closeGrid();
            subsection_ = title;
            shown_ = 0;
        } else if (kind == "3" || kind == "4" || kind == "6" || kind == "6.1") {
            lineRow(kind, f);
        } else if (kind == "5") {
            gridCell(f);
        } else {
            // An unknown kind is reported and the run goes on with the next line.
            MsgBox("Undefined first parameter: " + kind);
        }
    }

    // Pads a three-character code so that it takes about the width of a longer one; other lengths
    // print unchanged.
    static std::string codeText(const std::string& code) {
        return code.size() == 3 ? code + "&nbsp;&nbsp; " : code;
    }
    static std::string markOf(const linemaps::LookedUpLine& e) { return e.type == "$/C" ? "&#8226;" : ""; }
    // Grouping has to come first, as it produces the "." that replaceDecimal turns into the
    // divider: 1234.5 becomes "1,234.50", then "1,234&#9474;50".
    static std::string lineValue(const linemaps::LookedUpLine& e) {
        return replaceDecimal(groupedNumber(numberOf(e.value), 2));
    }

    // Prints one table line of kind 3, 4, 6 or 6.1. It reads e[0] whatever the count, so the
    // lookup must return at least one entry.
    void lineRow(const std::string& kind, const std::vector<std::string>& f) {
        int count = 0;
        std::vector<linemaps::LookedUpLine> e = linemaps::lookUpLayoutRow(tp_, f, count);
        const bool two = count >= 2;
        if (kind == "3" || kind == "4") {
            // A row of two codes is dropped only when both are zero; if one has an amount, the
            // other prints as zero beside it. Kinds 6 and 6.1 skip this test.
            if (two ? readsZero(e[0].value) && readsZero(e[1].value) : readsZero(e[0].value)) return;
            grid_ = false;
        }
        ++shown_;
        // Headings go out before the row's own pageTest, so they stand above it and their height
        // is already counted.
        if (shown_ == 1) titles();
        // Handled before the shared pageTest(17) because boxedRow makes its own test for each of
        // the two rows; going through both would count 17 pixels too many.
        if ((kind == "6" || kind == "6.1") && two) {
            // Two totals: a boxed row each, one under the other.
            for (size_t k = 0; k < 2 && !failed_; ++k) boxedRow(kind, e[k]);
            return;
        }
        pageTest(17);
        if (failed_) return;
        if ((kind == "3" || kind == "4") && two) {
            put(kRowOpen17);
            // The first description spans 12 columns, either alone or as 9 + 3 with the second
            // text, so the code cell stays in place.
            if (e[0].description2.empty()) {
                put(kDesc12, {e[0].description});
            } else {
                put(kDesc9, {e[0].description});
                put(kSecond3, {e[0].description2});
            }
            put(kCodeCell, {codeText(e[0].code)});
            put(kValueOpen);
            put(kValueInputClosed, {lineValue(e[0])});
            put(kSecond6, {e[1].description});
            put(kCodeCell, {codeText(e[1].code)});
            put(kValueOpen);
            put(kValueInput, {lineValue(e[1])});
            put(kValueClose);
            put(kMarkCell, {markOf(e[1])});
            put(kBlank);
            put(kRowEnd);
            ruleRow();
        } else if (kind == "3") {
            put(kRowOpen17);
            put(kDesc22, {e[0].description});
            put(kCodeCell, {codeText(e[0].code)});
            put(kValueOpen);
            put(kValueInput, {lineValue(e[0])});
            put(kValueClose);
            put(kMarkCell, {markOf(e[0])});
            put(kBlank);
            put(kRowEnd);
        } else if (kind == "4") {
            put(kRowOpen16);
            // The description gives up 5 of its 22 columns to move the amount inward; the gap,
            // blank and end cells after the mark (1 + 3 + 1) fill them again.
            put(kDesc17, {e[0].description});
            put(kCodeCell, {codeText(e[0].code)});
            put(kValueOpen);
            put(kValueInput, {lineValue(e[0])});
            put(kValueClose);
            put(kMarkCell, {markOf(e[0])});
            put(kInnerGap);
            put(kFilledBlank3);
            put(kInnerEnd);
            put(kBlank);
            put(kRowEnd);
            ruleRow();
        } else {
            putBoxedRow(kind, e[0]);
        }
    }

    void boxedRow(const std::string& kind, const linemaps::LookedUpLine& e) {
        pageTest(17);
        if (!failed_) putBoxedRow(kind, e);
    }
    // Appends without testing for room, so the caller must have called pageTest(17) first. The
    // value cell spans 4 columns instead of 3, which is why no blank cell closes the row.
    void putBoxedRow(const std::string& kind, const linemaps::LookedUpLine& e) {
        put(kRowOpen17);
        put(kBoxedDesc, {e.description});
        put(kBoxedCode, {e.filingMap ? "<td class='S0236'>" : "<td class='S0065'>", codeText(e.code)});
        put(kBoxedValueOpen);
        put(kind == "6" ? kValueInput : kBoxedInput61, {lineValue(e)});
        put(kValueClose);
        put(kMarkCell, {markOf(e)});
        put(kRowEnd);
    }

    void ruleRow() {
        put(kRowOpen1);
        put(kRuleCell1);
        put(kRuleCell);
        for (int i = 0; i < 5; ++i) put(kBlank5);
        put(kBlank);
        put(kRowEnd);
    }

    // The input of a grid cell, by the value's type.
    static std::string gridInput(const linemaps::LookedUpLine& e) {
        // condenseField asks for the box with nothing in it, whatever the value is.
        if (condenseField) return kEmptyValueInput;
        const double v = numberOf(e.value);
        std::string shown;
        if (e.type == "N") return fill(kNumberInput, {linemaps::whole(v)});
        // Amounts with the page's dollars-and-cents divider, as the line rows.
        if (e.type == "$") shown = replaceDecimal(groupedNumber(roundWhole(v), condenseFieldP && v == 1 ? 0 : 2));
        else if (e.type == "$/C")
            shown = replaceDecimal(groupedNumber(roundWhole(v * 100) / 100, condenseFieldP && v == 1 ? 0 : 2));
        else if (e.type == "M") shown = linemaps::zeroFilled(roundWhole(v), 2);
        else shown = htmlEscape(e.value);   // the return's text, never markup
        return fill(kValueInput.text, {shown});
    }

    void gridCell(const std::vector<std::string>& f) {
        if (skip_) return;
        // These flags are shared globals. Clearing them before the lookup keeps one cell's setting
        // from reaching the next.
        condenseField = condenseFieldP = condenseNoField = false;
        int count = 0;
        std::vector<linemaps::LookedUpLine> e = linemaps::lookUpLayoutRow(tp_, f, count);
        if (count >= 2) {
            if (readsZero(e[0].value) && readsZero(e[1].value)) return;
        } else {
            // A type "A" value is text, so it counts as present when not empty; other types must
            // be nonzero. condenseNoField suppresses a single cell even then, and condenseField
            // prints one without a value.
            const bool hasValue = e[0].type == "A" ? !e[0].value.empty() : !readsZero(e[0].value);
            if (condenseNoField || !(condenseField || hasValue)) return;
        }
        // Two codes take a cell each.
        for (int k = 0; k < std::min(count, 2) && !failed_; ++k) gridPlace(e[static_cast<size_t>(k)]);
    }

    void gridPlace(const linemaps::LookedUpLine& e) {
        ++shown_;
        grid_ = true;
        if (shown_ == 1) titles();
        // Cells 1, 6, 11 and so on open a row, and cells 5, 10, 15 end it. Only an opening cell
        // tests for room, so a page break cannot fall inside a grid row.
        if (shown_ % 5 == 1) {
            pageTest(17);
            if (failed_) return;
            put(kRowOpen17);
            put(kGridLead);
            put(kBlank);
        }
        put(kCodeCell, {codeText(e.code)});
        put(kValueOpen);
        // The input is already filled in, so it goes through putText; put would search the value
        // for "%@" again.
        putText(3, gridInput(e));
        put(kMarkCell, {markOf(e)});
        if (shown_ % 5 == 0) {
            put(kBlank);
            put(kRowEnd);
        }
    }

    const Taxpayer& tp_;
    const CondensedFiles& files_;
    CondensedRun out_;
    std::string page_, tail_, furtherHead_, file_;
    // Pixels used on the current page, its head included.
    int y_ = 0;
    // printedTitle_ starts empty, so a section without a title prints no title row.
    std::string printedTitle_, section_, subsection_;
    bool subtitled_ = false, skip_ = false, grid_ = false, failed_ = false;
    // Rows and grid cells printed since the last section or subsection line, a row of two codes
    // counting once and two grid cells twice.
    int shown_ = 0;
};

} // namespace

// Works on the rounded number of cents: -1234.5 gives 123450 without its sign, then 1234 and 50,
// and so "-1,234.50". Any `decimals` other than 2 acts as 0. The units must fit a long long.
std::string groupedNumber(double v, int decimals) {
    double scale = decimals == 2 ? 100 : 1;
    const double r = roundWhole(v * scale);
    // The sign is taken after rounding, so -0.004 prints as "0.00" and not "-0.00".
    const bool negative = r < 0;
    const double a = std::fabs(r);
    const auto units = static_cast<long long>(a / scale);
    const auto fraction = static_cast<long long>(a - static_cast<double>(units) * scale);
    std::string digits = std::to_string(units);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains, except at the start: "1234"
        // gets one before the 2, "123" none.
        if (i && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    if (decimals == 2) {
        char buf[8];
        std::snprintf(buf, sizeof buf, ".%02lld", fraction);
        grouped += buf;
    }
    return negative ? "-" + grouped : grouped;
}

// The result is markup and must go into the page unescaped, or the entity would show as text.
std::string replaceDecimal(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '.') out += "&#9474;";
        else out += c;
    }
    return out;
}

CondensedFiles defaultCondensedFiles(const std::string& outFolder) {
    std::string help = helpDirectory();
    std::string forms = help;
    // The forms folder stands beside the help folder.
    if (forms.size() > 1) {
        // The help path ends in "/", which is removed so that folderOf gives the parent:
        // "/app/Help/" leads to "/app/Forms/".
        forms.pop_back();
        forms = folderOf(forms) + "/Forms/";
    }
    std::string out = outFolder;
    // An empty folder stays empty, so the pages get relative names; adding "/" would send them to
    // the root.
    if (!out.empty() && out.back() != '/') out += '/';
    return {help + "CONDENSE", forms, out};
}

CondensedRun generateCondensed(int ret, const CondensedFiles& files) {
    const Taxpayer* tp = taxpayerAt(ret);
    // Without such a return nothing is written and both counts are 0.
    if (!tp) return {};
    // Declared before the run so that it lasts until go has returned.
    TaxpayerScope scope(ret);
    return Run(*tp, files).go();
}

} // namespace t1::print
