/*
 * Turns the re-file records kept on a return's forms into two reports: the kind-sorted lines of
 * changeList and the HTML page of genLogFile. Both walk the forms of a return and read three
 * records: copies marked as added, the log of deleted copies, and the filed values of changed
 * fields. spouseSet picks the spouse_ twin of each record, which is how the second return of a
 * couple is read. Page rows are counted by FormRows against one limit per form and another per
 * return.
 */
#include "document/ChangeLog.h"

#include "document/ReFile.h"
#include "document/Resources.h"
#include "document/XmlSafe.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/TypedText.h"

#include <algorithm>
#include <cstdio>

namespace t1 {

namespace {

// kindRank compares these texts whole, spaces included, with what stands before a line's tab, so a
// changed text changes both the lines and their sorting.
const char* kAdded = "Form   Added:";
const char* kDeleted = "Form Deleted:";
const char* kChanged = "Field Changed:";

// Compares addresses, so tp has to be the model's own object; a copy of the current return would
// count as the other one and get the suffix.
bool isCurrent(const Taxpayer& tp) { return &tp == currentReturn(); }
std::string suffixFor(const Taxpayer& tp) { return isCurrent(tp) ? std::string() : std::string(" (spouse return)"); }

// Decides whether a copy number follows the form name. A form that isn't in the catalogue (index
// -1) is numbered only when it is a sub-form.
bool numbered(const Taxpayer& tp, const FormBase& d) {
    int i = tp.formList.indexOf(d.formName);
    return (i >= 0 && tp.formList.getMulti(i) == "Y") || d.isSubForm;
}

// A field with a srcField is calculated and so no entry, except a spouse field while the return is
// single, when there is no other return to fill it.
bool enteredField(const FieldData& f) {
    return f.calculationLocal.srcField.empty() || (f.spouse_field && session().taxpayerNumber == 1);
}

// A line without a tab is compared whole, since find then gives npos; an unknown kind ranks 3 and
// sorts last.
int kindRank(const std::string& line) {
    std::string kind = line.substr(0, line.find('\t'));
    if (kind == kAdded) return 0;
    if (kind == kDeleted) return 1;
    if (kind == kChanged) return 2;
    return 3;
}

// Money texts of the model's display to numbers: group separators removed,
// empty as 0.
double moneyNumber(const std::string& text) { return numberOf(removeAll(text, ",")); }

// f may be null: the text then comes back unchanged, as it does for a field type that isn't
// numeric.
std::string shown(const FieldData* f, const std::string& modelText) {
    if (f && (f->fieldType == kMoney || f->fieldType == kNumber || f->fieldType == kPercent))
        return modelToUser(modelText, decimalSep, groupSep);
    return modelText;
}

// What the page shows of one form in each of its parts (added, deleted and
// changed copies), in rows: a return's record holds a few, and the lists a
// file brings may hold thousands of fields, each a row (five kept copies
// of 3 MB made a page of 42 MB that the help window took minutes to show).
constexpr long kChangeLogRowsOfAForm = 300;
// And of all forms of a return, whatever the number of forms with rows.
constexpr long kChangeLogRowsOfAReturn = 3000;
// What a cell shows of a text: a filed value is an entry, most of a few
// words; the rest of a longer text is left out.
constexpr size_t kChangeLogCellCharacters = 300;

// Counts UTF-8 characters, not bytes: the inner loop steps over continuation bytes, so a cut never
// splits a letter. 400 letters of two bytes each are cut at byte 600, after 300 letters, and get
// the dots; a text of exactly 300 letters comes back whole.
std::string shortened(const std::string& text) {
    size_t at = 0, characters = 0;
    while (at < text.size() && characters < kChangeLogCellCharacters) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        ++characters;
    }
    return at < text.size() ? text.substr(0, at) + "..." : text;
}

std::string cell(const std::string& text) {
    if (text.empty()) return "\t\t\t<td></td>\n";
    // Shortened before it is escaped: the other way round, the cut could fall inside an escape
    // sequence.
    return "\t\t\t<td>" + htmlEscape(shortened(text)) + "</td>\n";
}
std::string fieldRow(const std::string& name, const std::string& filed, const std::string& current,
                     const std::string& diff) {
    return "\t\t<tr>\n\t\t\t<td class='fieldName'>" + htmlEscape(shortened(name)) + "</td>\n" + cell(filed) +
           cell(current) + cell(diff) + "\t\t</tr>\n";
}
std::string formRow(const std::string& form) {
    return "\t\t<tr>\n\t\t\t<td colspan='4'><h3>" + htmlEscape(form) + "</h3></td>\n\t\t</tr>\n";
}

// The rows of one form in one part of the page: the first
// kChangeLogRowsOfAForm (while the return's rows are fewer than
// kChangeLogRowsOfAReturn), then one that says how many more there are.
class FormRows {
public:
    // The page, the return's counter and the form name are held by reference and must outlive this
    // object, which lives for one form in one part of the page.
    FormRows(std::string& page, long& returnRows, const std::string& form)
        : page_(page), returnRows_(returnRows), form_(form) {}
    // Writes the closing row when the form's callback ends, by an early return too. It goes
    // straight to the page, so it uses up no room of the form or the return.
    ~FormRows() {
        if (more_ > 0)
            page_ += "\t\t<tr>\n\t\t\t<td colspan='4'>... and " + std::to_string(more_) + " more rows of " +
                     htmlEscape(form_) + ", not shown.</td>\n\t\t</tr>\n";
    }
    FormRows(const FormRows&) = delete;
    FormRows& operator=(const FormRows&) = delete;
    // False once the form shows no more rows (what the row would be need not be made).
    bool room() {
        // Ask exactly once for each row, since a refusal counts that row as hidden. A form with
        // 305 rows shows 300 and ends with "5 more rows"; if the return already had 2998 rows, it
        // shows 2 and reports 303.
        if (shown_ < kChangeLogRowsOfAForm && returnRows_ < kChangeLogRowsOfAReturn) return true;
        ++more_;
        return false;
    }
    // Checks no limit itself; the caller must have had true from room() for this row.
    void add(const std::string& row) {
        page_ += row;
        ++shown_;
        ++returnRows_;
    }

private:
    std::string& page_;
    long& returnRows_;
    const std::string& form_;
    long shown_ = 0;
    long more_ = 0;
};
// The title goes in unescaped, so pass only fixed words; heading rows are not counted as rows.
std::string headerRow(const std::string& title, const std::string& suffix) {
    return "\t\t<tr>\n\t\t\t<td class='title' colSpan='4'><h2>" + title + htmlEscape(suffix) + "</h2></td>\n\t\t</tr>\n";
}

} // namespace

// Works character by character in one pass, so the ampersands it writes are not escaped again. A
// second call on its own result would do that, so each text must pass through once.
std::string htmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : xmlSafeText(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c; break;
        }
    }
    return out;
}

bool compareLine(const std::string& a, const std::string& b) { return kindRank(a) < kindRank(b); }

// Runs over the forms three times, once per kind, so the lines already come out as added, deleted,
// changed.
std::vector<std::string> genChangeList(const Taxpayer& tp, bool spouseSet) {
    std::vector<std::string> lines;
    const std::string suffix = suffixFor(tp);
    std::vector<FormBase*> defs;
    tp.allForms.forEachKeyed([&](const std::string&, FormBase* d) {
        // Keeps only forms the return's catalogue lists; the three passes below rely on defs
        // holding no null.
        if (d && tp.formList.indexOf(d->formName) >= 0) defs.push_back(d);
    });

    for (FormBase* d : defs)
        for (size_t k = 0; k < d->formDatas.size(); ++k) {
            const FormData* c = d->formDatas[k];
            if (!(spouseSet ? c->spouse_add4ReFile : c->add4ReFile)) continue;
            std::string line = std::string(kAdded) + "\t" + d->formName;
            // Copies are numbered from 1 for the user: index 0 becomes "(1)".
            if (numbered(tp, *d)) line += "(" + std::to_string(k + 1) + ")";
            lines.push_back(line + suffix);
        }
    for (FormBase* d : defs) {
        const DeletedCopyList& log = spouseSet ? d->spouse_delFormData4ReFile : d->delFormData4ReFile;
        if (log.empty()) continue;
        // A numbered form gets a line for each deleted copy, with the position its log kept;
        // another form gets a single line, however many entries its log has.
        if (numbered(tp, *d)) {
            for (const DeletedCopy& e : deletedCopies(log))
                lines.push_back(std::string(kDeleted) + "\t" + d->formName + "(" + std::to_string(e.position) + ")" +
                                suffix);
        } else {
            lines.push_back(std::string(kDeleted) + "\t" + d->formName + suffix);
        }
    }
    for (FormBase* d : defs)
        for (size_t k = 0; k < d->formDatas.size(); ++k) {
            const FormData* c = d->formDatas[k];
            for (const FiledValue& e : filedValues(spouseSet ? c->spouse_fields4ReFile : c->fields4ReFile)) {
                // Access codes stay out of the list, and genChangeLog leaves them out of the page
                // as well.
                if (isAccessCode(d->formName, e.name)) continue;
                std::string line = std::string(kChanged) + "\t" + d->formName;
                if (numbered(tp, *d)) line += "(" + std::to_string(k + 1) + ")";
                lines.push_back(line + " --> " + e.name + suffix);
            }
        }
    return lines;
}

std::vector<std::pair<std::string, std::string>> changeList() {
    std::vector<std::pair<std::string, std::string>> out;
    int n = 0;
    if (const Taxpayer* own = currentReturn())
        for (auto& l : genChangeList(*own, false)) out.emplace_back("ChangeList" + std::to_string(++n), l);
    if (const Taxpayer* other = session().taxpayerNumber == 2 ? taxpayerAt(getSpouse()) : nullptr) {
        // Numbering starts again, as the other return's keys have a prefix of their own.
        n = 0;
        for (auto& l : genChangeList(*other, true)) out.emplace_back("SpouseChangeList" + std::to_string(++n), l);
    }
    // Keys were given before this sort, so they don't follow the final order. With added and
    // changed lines on the own return and one added line on the other, the result is ChangeList1,
    // SpouseChangeList1, ChangeList2. Stability keeps the own return's lines ahead within a kind.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return compareLine(a.second, b.second); });
    return out;
}

std::string genChangeLog(const Taxpayer& tp, bool spouseSet) {
    std::string page;
    // Shared by all three parts: many added rows leave less room for deleted and changed ones,
    // while the limit per form starts anew in each part.
    long returnRows = 0;
    const std::string suffix = suffixFor(tp);
    const bool own = isCurrent(tp);

    // Added Form
    bool header = false;
    tp.allForms.forEachKeyed([&](const std::string&, FormBase* d) {
        FormRows rows(page, returnRows, d->formName);
        for (const FormData* c : d->formDatas) {
            if (!(spouseSet ? c->spouse_add4ReFile : c->add4ReFile)) continue;
            // The heading waits for the first hit, so a part with nothing to show leaves no trace
            // on the page.
            if (!header) page += headerRow("Added Form", suffix), header = true;
            if (rows.room()) rows.add(formRow(d->formName));
            for (const FieldData* f : c->fieldDatas) {
                if (f->dispValue.empty() || !enteredField(*f) || isAccessCode(*f)) continue;
                // This page number test applies to the current return only; the other return's
                // fields are listed whatever their pageNum.
                if (own && f->pageNum < 1) continue;
                if (rows.room()) rows.add(fieldRow(f->fieldName, "", shown(f, f->dispValue), ""));
            }
        }
    });

    // Deleted Form
    header = false;
    // A return inside the callback ends the work on one form only; this flag makes the callback
    // skip the forms that follow, so the user gets one message, not one per form.
    bool failed = false;
    tp.allForms.forEachKeyed([&](const std::string&, FormBase* d) {
        if (failed) return;
        const DeletedCopyList& log = spouseSet ? d->spouse_delFormData4ReFile : d->delFormData4ReFile;
        FormRows rows(page, returnRows, d->formName);
        for (const DeletedCopy& e : deletedCopies(log)) {
            if (failed) return;
            if (!header) page += headerRow("Deleted Form", suffix), header = true;
            if (rows.room()) rows.add(formRow(d->formName));
            // The shared pointer keeps the parsed copy alive while its rows are made.
            const std::shared_ptr<const KeptCopy> kept = keptCopy(*d, e.xml);
            if (kept->status == XmlStatus::NoContext) {
                MsgBox("Failed to allocate parser context\n");
                failed = true;
                return;
            }
            if (kept->status != XmlStatus::Ok) {
                MsgBox("Failed to parse change log data for " + d->formName + "\n");
                failed = true;
                return;
            }
            for (const KeptField& n : kept->fields) {
                if (!n.named) {
                    MsgBox("Failed to locate field name for " + d->formName + "\n");
                    failed = true;
                    return;
                }
                const std::string& name = n.name;
                if (isAccessCode(d->formName, name)) continue;
                if (rows.room()) rows.add(fieldRow(name, n.text, "", ""));
            }
        }
    });
    // The rows made so far are still returned, without the changed part, and genLogFile writes
    // them as usual.
    if (failed) return page;

    // Changed Field
    header = false;
    tp.allForms.forEachKeyed([&](const std::string&, FormBase* d) {
        FormRows rows(page, returnRows, d->formName);
        for (const FormData* c : d->formDatas) {
            bool formShown = false;
            for (const FiledValue& e : filedValues(spouseSet ? c->spouse_fields4ReFile : c->fields4ReFile)) {
                if (isAccessCode(d->formName, e.name)) continue;
                const FieldData* f = c->field(e.name);
                // A field that is back at its filed text gets no row here, though genChangeList
                // still names it. The texts are compared, not the amounts.
                if (!f || f->dispValue == e.value) continue;
                if (!header) page += headerRow("Changed Field", suffix), header = true;
                if (!formShown) {
                    if (rows.room()) rows.add(formRow(d->formName));
                    // Set even when the row was refused, so the copy's heading is counted as
                    // hidden only once.
                    formShown = true;
                }
                if (!rows.room()) continue;
                std::string diff;
                if (f->fieldType == kMoney) {
                    // Amounts are compared as numbers: "1,250.00" against a filed "1,000.00" gives
                    // a difference of 250, while "100" against "100.00" gets a row with an empty
                    // difference.
                    double now = moneyNumber(f->dispValue), then = moneyNumber(e.value);
                    if (now != then) diff = modelToUser(fmtGrouped(now - then, 2), decimalSep, groupSep);
                }
                rows.add(fieldRow(e.name, shown(f, e.value), shown(f, f->dispValue), diff));
            }
        }
    });
    return page;
}

std::string genLogFile() {
    // File names are joined straight onto this, so it has to bring its own trailing slash.
    const std::string dir = helpDirectory();
    std::string page = readWholeFile(dir + "refile/start.htm").value_or(std::string());
    if (const Taxpayer* own = currentReturn()) page += genChangeLog(*own, false);
    if (const Taxpayer* other = session().taxpayerNumber == 2 ? taxpayerAt(getSpouse()) : nullptr)
        page += genChangeLog(*other, true);
    // Closes the table, body and html elements that start.htm has to open; if that file can't be
    // read, the page begins with the rows themselves.
    page += "\t</table>\n</body>\n</html>";
    const std::string path = dir + "refile/changeLog.htm";
    if (!writeFileAtomically(path, page)) return {};
    return path;
}

} // namespace t1
