// Writes the form pages: one HTML file per page of every form, from the form
// definitions (fields, their pages, which are computed), with the labels and
// blocks of the form's label file <FORM>.tsv, which sits beside the form's
// source under FORMS_DIR. A form without a label file still gets usable
// pages: each field is labelled with its name.
//
//   gen_pages FORMS_DIR CONFIG_DIR
//
// Pages go to CONFIG_DIR/Forms/<page>.htm, and the words of each labelled
// field to CONFIG_DIR/Forms/labels.tsv. The list of pages written is kept
// in CONFIG_DIR/Forms/.pages, so pages of an earlier run that are no longer
// written are removed. CONFIG_DIR's time is set to now, so a started
// application refreshes its working copy.
//
// Label file lines (tab separated; "#" starts a comment line):
//   field <TAB> label [<TAB> kind]   kind: check | select:A,B,C | wide | hide
//   @place <TAB> heading              opens a block: its rows are the named place
//   @                                 closes the block
//   %grid <TAB> pattern <TAB> columns <TAB> rows
//                                     a chart of several columns, laid out
//                                     side by side: the fields are the
//                                     pattern with {c} and {r} replaced by
//                                     each column's and row's key; columns
//                                     and rows are "key=heading" entries
//                                     joined by "|"
// Fields are laid out in the order of the label file, then the page's other
// fields in declaration order.
#include "app/PageNames.h"
#include "print/view/PrintNames.h"
#include "document/Session.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "forms/Registry.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using namespace t1;

namespace {

struct Label {
    std::string field;
    std::string text;
    std::string kind;
    std::string place;          // the block the row belongs to, "" for none
    std::string placeHeading;   // set on the first row of a block
    std::string gridRows;       // a grid: its rows ("key=heading|..."); text holds its columns
};

// "key=heading|key=heading" in order.
std::vector<std::pair<std::string, std::string>> keyedList(const std::string& entries) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t s = 0;
    while (s <= entries.size()) {
        size_t bar = entries.find('|', s);
        std::string e = entries.substr(s, bar == std::string::npos ? std::string::npos : bar - s);
        size_t eq = e.find('=');
        if (!e.empty()) out.emplace_back(e.substr(0, eq), eq == std::string::npos ? e : e.substr(eq + 1));
        if (bar == std::string::npos) break;
        s = bar + 1;
    }
    return out;
}

std::string replaced(std::string pattern, const std::string& key, const std::string& value) {
    for (size_t at = pattern.find(key); at != std::string::npos; at = pattern.find(key, at + value.size()))
        pattern.replace(at, key.size(), value);
    return pattern;
}

// The field of a grid's cell.
std::string gridField(const std::string& pattern, const std::string& column, const std::string& row) {
    return replaced(replaced(pattern, "{c}", column), "{r}", row);
}

struct LabelFile {
    std::vector<Label> rows;
    std::map<std::string, size_t> byField;
};

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    size_t s = 0;
    while (true) {
        size_t t = line.find('\t', s);
        out.push_back(line.substr(s, t == std::string::npos ? std::string::npos : t - s));
        if (t == std::string::npos) break;
        s = t + 1;
    }
    return out;
}

// The label files under the forms' folders, by form name. Two files for
// one form are an error: each form has one home.
std::map<std::string, fs::path> findLabelFiles(const fs::path& formsDir) {
    std::map<std::string, fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(formsDir)) {
        if (!e.is_regular_file() || e.path().extension() != ".tsv") continue;
        const auto [it, added] = out.emplace(e.path().stem().string(), e.path());
        if (!added) {
            std::cerr << "gen_pages: two label files for " << it->first << ": " << it->second << " and " << e.path() << "\n";
            std::exit(1);
        }
    }
    return out;
}

LabelFile readLabels(const fs::path& file) {
    LabelFile lf;
    std::ifstream in(file);
    if (!in) return lf;
    std::string line, place, heading;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto cols = splitTabs(line);
        if (cols[0][0] == '@') {
            place = cols[0].substr(1);
            heading = cols.size() > 1 ? cols[1] : std::string();
            continue;
        }
        Label l;
        l.field = cols[0];
        l.text = cols.size() > 1 ? cols[1] : std::string();
        l.kind = cols.size() > 2 ? cols[2] : std::string();
        if (cols[0] == "%grid") {
            l.kind = "grid";
            l.field = cols.size() > 1 ? cols[1] : std::string();
            l.text = cols.size() > 2 ? cols[2] : std::string();
            l.gridRows = cols.size() > 3 ? cols[3] : std::string();
        }
        l.place = place;
        if (!place.empty() && !heading.empty()) {
            l.placeHeading = heading;
            heading.clear();
        }
        lf.byField[l.field] = lf.rows.size();
        lf.rows.push_back(std::move(l));
    }
    return lf;
}

std::string esc(std::string_view s) {
    std::string o;
    o.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': o += "&amp;"; break;
        case '<': o += "&lt;"; break;
        case '>': o += "&gt;"; break;
        case '"': o += "&quot;"; break;
        case '\'': o += "&#39;"; break;
        default: o += c;
        }
    }
    return o;
}

// The line or box a field holds, as printed on the CRA form.
std::string lineCode(const std::string& name) {
    if (name.rfind("line", 0) == 0 && name.size() >= 9) {
        std::string d = name.substr(4, 5);
        bool digits = true;
        for (char c : d) digits = digits && c >= '0' && c <= '9';
        if (digits) return d;
    }
    if (name.rfind("box", 0) == 0 && name.size() > 3) {
        std::string b = name.substr(3);
        size_t u = b.find('_');
        return "Box " + (u == std::string::npos ? b : b.substr(0, u));
    }
    return {};
}

// The words a row shows for a field: its line and its label, as the
// related-fields list names it ("Line 12800 (Support payments ...)").
std::string rowWords(const std::string& field, const std::string& text) {
    std::string code = lineCode(field);
    if (code.size() == 5 && code.find_first_not_of("0123456789") == std::string::npos) code = "Line " + code;
    if (code.empty()) return text;
    return text.empty() || text == field ? code : code + " (" + text + ")";
}

int inputSize(const FieldData& f, const std::string& kind) {
    if (kind == "check") return 1;
    if (kind == "wide") return 40;
    switch (f.fieldType) {
    case kMoney: case kNumber: case kPercent: return 14;
    case kFlag: return 1;
    case kSIN: return 11;
    case kYear: return 4;
    case kYear2: case kMonth: case kDay: return 2;
    case kPhone: return 14;
    default: return 28;
    }
}

bool computed(const FieldData& f) {
    return !f.calculationLocal.srcField.empty() || f.hasCalculation() || f.valueType == 2;
}

std::string title(const FormBase& def) {
    const formlist& cat = def.parent->formList;
    int i = cat.indexOf(def.formName);
    std::string t = i >= 0 ? cat.getFormTitle(i) : std::string();
    for (char& c : t)
        if (c == '_') c = ' ';
    return t;
}

void input(std::ostringstream& h, const FieldData& f, const std::string& kind);

void blockHeading(std::ostringstream& h, const Label* l) {
    if (l && !l->placeHeading.empty())
        h << "<tr class=\"head\"><td colspan=\"3\" id=\"" << esc(l->place) << " END\">" << esc(l->placeHeading)
          << "</td></tr>\n";
}

// Print pages (the second half of this file) lay out the same rows; their
// line numbers print as black boxes and their controls carry no marks.
bool printing = false;

void row(std::ostringstream& h, const FieldData& f, const Label* l) {
    const std::string kind = l ? l->kind : std::string();
    const std::string text = l && !l->text.empty() ? l->text : f.fieldName;
    const std::string place = l ? l->place : std::string();
    blockHeading(h, l);
    h << "<tr><td class=\"lbl\"" << (place.empty() ? "" : " id=\"" + esc(place) + "\"") << ">" << esc(text)
      << "</td><td class=\"code" << (printing && lineCode(f.fieldName).size() == 5 ? " ln" : "") << "\">"
      << esc(lineCode(f.fieldName)) << "</td><td class=\"val\""
      << (place.empty() ? "" : " id=\"END\"") << ">";
    input(h, f, kind);
    h << "</td></tr>\n";
}

// At most this many columns of a chart stand side by side; a wider chart
// continues below, so that its amounts stay inside the form pane.
constexpr size_t kGridColumns = 4;

// A chart of several columns, as the CRA form lays it out: the columns side
// by side, a row per line. A wide chart is cut into even bands of columns,
// one under the other, each with the rows' labels.
void grid(std::ostringstream& h, const FormData& copy, const std::set<std::string>& onPage, const Label& l) {
    const auto columns = keyedList(l.text);
    const auto rows = keyedList(l.gridRows);
    blockHeading(h, &l);
    h << "<tr><td colspan=\"3\"" << (l.place.empty() ? "" : " id=\"" + esc(l.place) + "\"") << ">";
    const size_t bands = std::max<size_t>(1, (columns.size() + kGridColumns - 1) / kGridColumns);
    size_t from = 0;
    for (size_t b = 0; b < bands; ++b) {
        const size_t count = (columns.size() - from + (bands - b) - 1) / (bands - b);
        const size_t to = from + count;
        h << "<table class=\"grid\">\n<tr><th></th>";
        for (size_t c = from; c < to; ++c) h << "<th>" << esc(columns[c].second) << "</th>";
        h << "</tr>\n";
        for (const auto& [rowKey, label] : rows) {
            h << "<tr><td class=\"lbl\">" << esc(label) << "</td>";
            for (size_t c = from; c < to; ++c) {
                const std::string name = gridField(l.field, columns[c].first, rowKey);
                h << "<td class=\"val\">";
                if (onPage.count(name)) input(h, *copy.field(name), {});
                h << "</td>";
            }
            h << "</tr>\n";
        }
        h << "</table>\n";
        from = to;
    }
    h << "</td></tr>\n";
}

void input(std::ostringstream& h, const FieldData& f, const std::string& kind) {
    const bool ro = computed(f);
    if (kind.rfind("select:", 0) == 0) {
        h << "<select name=\"" << esc(f.fieldName) << "\"><option value=\"\"></option>";
        std::string opts = kind.substr(7);
        size_t s = 0;
        while (s <= opts.size()) {
            size_t c = opts.find(',', s);
            std::string o = opts.substr(s, c == std::string::npos ? std::string::npos : c - s);
            if (!o.empty()) h << "<option value=\"" << esc(o) << "\">" << esc(o) << "</option>";
            if (c == std::string::npos) break;
            s = c + 1;
        }
        h << "</select>";
    } else {
        h << "<input type=\"text\" name=\"" << esc(f.fieldName) << "\" size=\"" << inputSize(f, kind) << "\"";
        if (kind == "check") h << " class=\"chk\"";
        else if (!f.isTextKind()) h << " class=\"num\"";
        // The computed colour does not lead the style: a leading background
        // is taken for a field mark.
        // Tab passes over it to the next input the user can fill.
        if (ro && !printing) h << " readonly tabindex=\"-1\" style=\"color:#1a1a1a;background:#CCFFCC\"";
        h << ">";
    }
}

// Which of a page's Quebec rows (fields named "..._QC") it shows: all, on a
// page that has no page of its own for a Quebec resident; none, on the page
// of the other provinces; on the Quebec resident's page, each in place of
// its twin of the same line.
enum class QuebecRows { All, None, Instead };

// The look of one printed sheet (a print page's inner frame). A sheet has
// no document type: the page filling writes widths and heights without a
// unit, which only the lenient mode reads as pixels.
constexpr const char* kPrintSheetCss =
    "body{font:11px Arial,sans-serif;margin:4px 8px;color:#000}"
    ".formhead{font-weight:bold;font-size:13px;margin:2px 0 6px}.formhead span{margin-right:8px}"
    "table.form{border-collapse:collapse;width:100%}table.form td{padding:1px 3px;vertical-align:middle}"
    "td.lbl{width:60%}td.code{width:44px;text-align:center;font-weight:bold}td.ln{background:#000;color:#fff}"
    "tr.head td{font-weight:bold;padding-top:6px;border-bottom:1px solid #000}"
    "table.grid{border-collapse:collapse;margin:2px 0}table.grid th{font-size:10px}"
    "input,select{font:11px Arial,sans-serif}input.num{text-align:right}"
    "div.val{text-align:right}.watermark{position:fixed;top:40%;left:10%;font:bold 36px Arial,sans-serif;"
    "color:#888;opacity:.45;transform:rotate(-30deg);white-space:nowrap}"
    ".barcodes{margin-top:16px}.barcodes div{margin:10px 0}.barcodes svg{display:block}";

bool hasSuffix(const std::string& s, std::string_view suffix) {
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
bool quebecRow(const std::string& name) { return hasSuffix(name, "_QC"); }

std::string page(const FormBase& def, const FormData& copy, int pageNo, int pages, const LabelFile& labels,
                 QuebecRows quebec = QuebecRows::All) {
    std::set<std::string> quebecNames;
    for (const FieldData* f : copy.fieldDatas)
        if ((pages == 0 || f->pageNum == pageNo) && quebecRow(f->fieldName)) quebecNames.insert(f->fieldName);
    auto shown = [&](const std::string& name) {
        if (quebec == QuebecRows::None) return !quebecRow(name);
        if (quebec == QuebecRows::Instead) return !quebecNames.count(name + "_QC");
        return true;
    };
    std::vector<const FieldData*> onPage;
    for (const FieldData* f : copy.fieldDatas)
        if ((pages == 0 || f->pageNum == pageNo) && shown(f->fieldName)) onPage.push_back(f);
    std::set<std::string> names;
    for (const FieldData* f : onPage) names.insert(f->fieldName);

    std::ostringstream h;
    if (printing)
        h << "<html><head><meta charset=\"utf-8\">\n<style>" << kPrintSheetCss << "</style>\n</head>\n<body>\n";
    else
        h << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>" << esc(def.formName) << "</title>\n"
          << "<link rel=\"stylesheet\" href=\"form.css\">\n<script src=\"form.js\"></script>\n</head>\n<body>\n";
    // The page shown beside an interview page without a form: nothing at all.
    if (def.formName == "BLANK") {
        h << "</body></html>\n";
        return h.str();
    }
    h << "<div class=\"formhead\"><span class=\"fname\">" << esc(def.formName) << "</span> <span class=\"ftitle\">"
      << esc(title(def)) << "</span>";
    if (!def.formNumber.empty() && def.formNumber.find('%') == std::string::npos)
        h << " <span class=\"fnum\">" << esc(def.formNumber) << "</span>";
    // Pages are counted as the form view shows them: a page without a field
    // is not one.
    std::vector<int> held;
    for (int p = 1; p <= pages; ++p)
        if (std::any_of(copy.fieldDatas.begin(), copy.fieldDatas.end(),
                        [p](const FieldData* f) { return f->pageNum == p; }))
            held.push_back(p);
    const auto at = std::find(held.begin(), held.end(), pageNo);
    if (held.size() > 1 && at != held.end())
        h << " <span class=\"fpage\">Page " << (at - held.begin() + 1) << " of " << held.size() << "</span>";
    h << "</div>\n<table class=\"form\">\n";
    std::set<std::string> done;
    // Rows in the label file's order first, with their blocks.
    for (const Label& l : labels.rows) {
        if (l.kind == "grid") {
            bool any = false;
            for (const auto& [c, ch] : keyedList(l.text))
                for (const auto& [r, rh] : keyedList(l.gridRows)) {
                    const std::string name = gridField(l.field, c, r);
                    any = any || names.count(name);
                    done.insert(name);
                }
            if (any) grid(h, copy, names, l);
            continue;
        }
        if (!names.count(l.field) || l.kind == "hide") {
            done.insert(l.field);
            continue;
        }
        const FieldData* f = copy.field(l.field);
        row(h, *f, &l);
        done.insert(l.field);
    }
    for (const FieldData* f : onPage) {
        if (done.count(f->fieldName)) continue;
        done.insert(f->fieldName);
        row(h, *f, nullptr);
    }
    h << "</table>\n</body></html>\n";
    return h.str();
}

bool writeIfChanged(const fs::path& p, const std::string& text) {
    {
        std::ifstream in(p, std::ios::binary);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            if (ss.str() == text) return false;
        }
    }
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << "gen_pages: cannot write " << tmp << "\n";
            std::exit(1);
        }
    }
    fs::rename(tmp, p);
    return true;
}

// ---------------------------------------------------------------- print pages
// A print page lays a form out for printing: for each printed sheet a
// header div, an inner frame holding the sheet (the rows of the form page,
// without marks) and a footer div, which the print view fills and stamps.
// The T1's print pages begin with the identification's two pages and end
// with the certification sheet that holds the 2D barcodes; those of the
// return for mailing take the condensed T1 pages (written with each job) in
// place of the T1's own. Pages of the same content are written once; the
// other names point to them in Print/pages.lst ("name<TAB>file" a line).

constexpr const char* kPrintPageCss =
    "@page{margin:0}html,body{margin:0;padding:0}"
    "section.sheet{width:806px;height:1036px;overflow:hidden;break-after:page;position:relative}"
    "section.sheet:last-child{break-after:auto}"
    "iframe{display:block;border:0;width:806px;height:1000px}"
    "div{font:7px 'Courier New',monospace;white-space:nowrap;overflow:hidden;height:16px}";

struct Sheet {
    std::string html;        // the sheet's own page
    std::string condensed;   // or: the condensed page of the job that takes its place
};

std::string attr(std::string_view s) {
    std::string o;
    for (char c : s) {
        if (c == '&') o += "&amp;";
        else if (c == '"') o += "&quot;";
        else o += c;
    }
    return o;
}

std::string printPage(const std::string& form, const std::vector<Sheet>& sheets) {
    std::ostringstream h;
    h << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>" << esc(form) << "</title>\n<style>"
      << kPrintPageCss << "</style>\n</head>\n<body>\n";
    for (const Sheet& s : sheets) {
        h << "<section class=\"sheet\"><div id=\"header\"><span></span></div>\n<iframe scrolling=\"no\"";
        if (!s.condensed.empty()) h << " data-condensed=\"" << esc(s.condensed) << "\"";
        h << " srcdoc=\"" << attr(s.html) << "\"></iframe>\n<div id=\"footer\"><span></span></div></section>\n";
    }
    h << "</body></html>\n";
    return h.str();
}

// The certification sheet that ends the T1: the signature lines and the
// areas of the 2D barcodes (slot and part in each area's id).
std::string certificationSheet() {
    std::ostringstream h;
    h << "<html><head><meta charset=\"utf-8\">\n<style>" << kPrintSheetCss << "</style>\n</head>\n<body>\n"
      << "<div class=\"formhead\"><span class=\"fname\">T1</span> <span class=\"ftitle\">Certification</span></div>\n"
      << "<p>I certify that the information given on this return and in any documents attached is correct, "
         "complete and fully discloses all my income.</p>\n"
      << "<p>Sign here: ______________________________ &nbsp; Date: ______________</p>\n"
      << "<p>It is a serious offence to make a false return.</p>\n<div class=\"barcodes\">\n";
    for (const char* area : {"PDF41700", "PDF41701", "PDF41710", "PDF41711"})
        h << "<div id=\"" << area << "\"><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"></svg></div>\n";
    h << "</div>\n</body></html>\n";
    return h.str();
}

// The sheets of a form: one per page that holds a field.
std::vector<Sheet> formSheets(const FormBase& def, const FormData& copy, const LabelFile& labels, QuebecRows quebec) {
    std::vector<Sheet> out;
    const int pages = copy.pageNum;
    for (int p = 1; p <= std::max(pages, 1); ++p) {
        const bool held = pages == 0 || std::any_of(copy.fieldDatas.begin(), copy.fieldDatas.end(),
                                                    [p](const FieldData* f) { return f->pageNum == p; });
        if (held) out.push_back({page(def, copy, p, pages, labels, quebec), {}});
    }
    return out;
}

struct PrintPages {
    std::map<std::string, std::string> fileOfContent;   // content -> file written
    std::vector<std::pair<std::string, std::string>> names;   // name -> file
    std::set<std::string> files;

    void add(const fs::path& dir, const std::string& name, const std::string& html) {
        auto [it, fresh] = fileOfContent.emplace(html, name);
        if (fresh) {
            writeIfChanged(dir / (name + ".htm"), html);
            files.insert(name);
        }
        names.emplace_back(name, it->second);
    }
};

// The identification's questions that only the residents of one territory
// or province answer: on the print page of another province's T1 (and on
// the plain one) they are left out.
LabelFile identificationFor(LabelFile labels, const FormData& id, const std::string& printName) {
    static const std::pair<const char*, const char*> kOwnQuestions[] = {{"YT_", "YT"}, {"NT_", "NT"}, {"NL_", "NL"}};
    const std::string code = printName.size() >= 5 && printName.compare(0, 3, "T1-") == 0 &&
                                     (printName.size() == 5 || printName[5] == '-')
                                 ? printName.substr(3, 2)
                                 : std::string();
    for (const FieldData* f : id.fieldDatas)
        for (const auto& [prefix, province] : kOwnQuestions) {
            if (f->fieldName.rfind(prefix, 0) != 0 || code == province) continue;
            const auto at = labels.byField.find(f->fieldName);
            if (at != labels.byField.end()) {
                labels.rows[at->second].kind = "hide";
            } else {
                labels.byField[f->fieldName] = labels.rows.size();
                labels.rows.push_back({f->fieldName, "", "hide", "", "", ""});
            }
        }
    return labels;
}

void writePrintPages(const fs::path& configDir, Taxpayer& tp, const std::map<std::string, fs::path>& labelFiles) {
    const fs::path dir = configDir / "Print";
    fs::create_directories(dir);
    printing = true;
    PrintPages out;
    auto labelsOf = [&](const std::string& form) {
        const auto file = labelFiles.find(form);
        return file == labelFiles.end() ? LabelFile{} : readLabels(file->second);
    };
    for (const FormRegistration& r : formRegistry()) {
        const std::string form = r.name;
        if (form == "BLANK" || form == "ID" || form == "Field" || form == "Sfield" || form == "Condense" ||
            form == "X12")
            continue;
        FormBase* def = tp.form(form);
        FormData* copy = def ? def->copy(0) : nullptr;
        if (!copy)
            if (auto* child = dynamic_cast<FormBaseChild*>(def)) copy = child->add_hideFormData();
        if (!copy) continue;
        const LabelFile labels = labelsOf(form);
        for (const std::string& name : t1print::printPageVariants(form)) {
            // As on the form pages: the T1 shows each Quebec row on a Quebec
            // resident's page only, in place of its twin.
            const QuebecRows quebec = form != "T1"                 ? QuebecRows::All
                                      : hasSuffix(name, "-QC") ? QuebecRows::Instead
                                                               : QuebecRows::None;
            std::vector<Sheet> sheets;
            if (form == "T1") {
                FormBase* id = tp.form("ID");
                const std::vector<Sheet> idSheets =
                    formSheets(*id, *id->copy(0), identificationFor(labelsOf("ID"), *id->copy(0), name), QuebecRows::All);
                sheets.insert(sheets.end(), idSheets.begin(), idSheets.begin() + std::min<size_t>(2, idSheets.size()));
                const size_t c = name.rfind("-C");
                if (c != std::string::npos && c + 2 < name.size() && std::isdigit(static_cast<unsigned char>(name[c + 2]))) {
                    // The condensed pages 3, 4 ...: a page count of k gives -C(k + 3).
                    const int condensed = std::atoi(name.c_str() + c + 2) - 3;
                    for (int k = 0; k < condensed; ++k)
                        sheets.push_back({"<html><body></body></html>", "T1-C-" + std::to_string(k + 3)});
                } else {
                    const std::vector<Sheet> own = formSheets(*def, *copy, labels, quebec);
                    sheets.insert(sheets.end(), own.begin(), own.end());
                }
                sheets.push_back({certificationSheet(), {}});
            } else {
                sheets = formSheets(*def, *copy, labels, quebec);
            }
            out.add(dir, name, printPage(form, sheets));
        }
    }
    printing = false;
    std::ostringstream list;
    for (const auto& [name, file] : out.names) list << name << '\t' << file << '\n';
    writeIfChanged(dir / "pages.lst", list.str());
    // Print pages of an earlier run that are not written any more.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".htm" && !out.files.count(e.path().stem().string())) fs::remove(e.path());
    std::cout << "gen_pages: " << out.names.size() << " print pages in " << out.files.size() << " files\n";
}

// Builds the fields that lazy forms add on first use.
void buildLazyForms(Taxpayer& tp) {
    for (int i = 0; i < tp.formList.iFormcount(); ++i) {
        FormBase* d = tp.form(tp.formList.getForm(i));
        if (d && d->internalField) tp.formList.setFormUsed(i, true);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_pages FORMS_DIR CONFIG_DIR\n";
        return 2;
    }
    const std::map<std::string, fs::path> labelFiles = findLabelFiles(argv[1]);
    const fs::path configDir = argv[2];
    const fs::path formDir = configDir / "Forms";
    fs::create_directories(formDir);

    ModelOptions opts;
    opts.catalogue = catalogueText(formRegistry());
    init_define();
    buildModel(opts);
    Taxpayer& tp = *taxpayerAt(0);
    buildLazyForms(tp);

    std::vector<std::string> written;
    std::set<std::string> seen;
    // Every labelled field's words, "FORM<TAB>field<TAB>words" a line.
    std::ostringstream words;
    for (const FormRegistration& r : formRegistry()) {
        FormBase* def = tp.form(r.name);
        if (!def) continue;
        FormData* copy = def->copy(0);
        if (!copy)
            if (auto* child = dynamic_cast<FormBaseChild*>(def)) copy = child->add_hideFormData();
        if (!copy) continue;
        const auto file = labelFiles.find(r.name);
        const LabelFile labels = file == labelFiles.end() ? LabelFile{} : readLabels(file->second);
        for (const Label& l : labels.rows)
            if (l.kind != "grid" && !copy->field(l.field))
                std::cerr << "gen_pages: " << r.name << " has no field " << l.field << "\n";
        for (const Label& l : labels.rows) {
            if (l.kind == "hide") continue;
            if (l.kind == "grid") {
                for (const auto& [c, heading] : keyedList(l.text))
                    for (const auto& [rk, label] : keyedList(l.gridRows))
                        words << r.name << '\t' << gridField(l.field, c, rk) << '\t' << label << ", " << heading
                              << '\n';
            } else if (!l.text.empty()) {
                words << r.name << '\t' << l.field << '\t' << rowWords(l.field, l.text) << '\n';
            }
        }
        const int pages = copy->pageNum;
        for (int p = 1; p <= std::max(pages, 1); ++p) {
            const std::vector<std::string> variants = t1app::pageNameVariants(r.name, p == 1 ? 0 : p);
            // A T1 page with a Quebec resident's own shows each Quebec row
            // there only.
            const bool quebecPage = r.name == std::string_view("T1") && std::any_of(variants.begin(), variants.end(),
                                                [](const std::string& n) { return hasSuffix(n, "-QC"); });
            const std::string html = page(*def, *copy, p, pages, labels, quebecPage ? QuebecRows::None : QuebecRows::All);
            const std::string quebecHtml = quebecPage ? page(*def, *copy, p, pages, labels, QuebecRows::Instead) : html;
            for (const std::string& name : variants) {
                if (!seen.insert(name).second) continue;
                writeIfChanged(formDir / (name + ".htm"), hasSuffix(name, "-QC") ? quebecHtml : html);
                written.push_back(name);
            }
        }
    }

    writeIfChanged(formDir / "labels.tsv", words.str());
    writePrintPages(configDir, tp, labelFiles);

    // Pages of an earlier run that are not written any more.
    const fs::path list = formDir / ".pages";
    {
        std::ifstream old(list);
        std::string name;
        while (std::getline(old, name))
            if (!name.empty() && !seen.count(name)) fs::remove(formDir / (name + ".htm"));
    }
    std::ostringstream names;
    for (const auto& n : written) names << n << "\n";
    {
        std::ofstream out(list, std::ios::binary | std::ios::trunc);
        out << names.str();
    }
    fs::last_write_time(configDir, fs::file_time_type::clock::now());
    std::cout << "gen_pages: " << written.size() << " pages\n";
    resetModel();
    return 0;
}
