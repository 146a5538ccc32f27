/*
 * Runs a form from its Layout table instead of from code of its own. The rows of the table become
 * line declarations and a calc table, its field lists become fields in two stages, and its figures
 * drive the entry checks and the print test. The cap formulas find the annual maximum by casting
 * the current form back to EquityCopy, so these tables work only for forms derived from it.
 */
#include "forms/provincial/tforms/EquityCredit.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FormBase.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace t1 {

namespace equity {
namespace {

// A form's lines, made once: the rows the engine declares.
const std::vector<LineDecl>& made(const Layout& layout) {
    // Keyed by address, so a Layout must live as long as the program. Map nodes do not move, so
    // spans handed out earlier stay valid when another layout is added.
    static std::map<const Layout*, std::vector<LineDecl>> all;
    auto [it, fresh] = all.try_emplace(&layout);
    if (fresh) it->second = rows::declsOf(layout.rows);
    return it->second;
}

const Layout& layoutOf(FormData& f) { return static_cast<EquityCopy&>(f).layout(); }

double read(const SourceRef& s) { return FormData::num(s.field, s.form); }

// min_element on an empty list returns the end, which must not be dereferenced, hence the 0.
double leastOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

double sumOf(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

void cap(FormData& f) { FormData::result(std::min(sumOf(rows::valuesOfCalc()), layoutOf(f).maximum)); }
// Sources of 3,000 and 4,000 give 2,500 under a maximum of 2,500, and 3,000 under one of 5,000.
void leastCap(FormData& f) { FormData::result(std::min(leastOf(rows::valuesOfCalc()), layoutOf(f).maximum)); }

// The entered limit is the last source: it counts once it shows an entry.
void limited(FormData&) {
    const auto& src = rows::sourcesOfCalc();
    if (src.empty()) return FormData::result(0);
    std::vector<double> v;
    // The bound stops before the last source, the entered limit. With 800 and 600 before it, a
    // blank limit gives 600 and an entered 0 gives 0.
    for (size_t i = 0; i + 1 < src.size(); ++i) v.push_back(read(src[i]));
    double x = leastOf(v);
    if (formula::entered(src.back().field)) x = std::min(x, read(src.back()));
    FormData::result(x);
}

void tax(FormData&) {
    const auto& src = rows::sourcesOfCalc();
    const bool mj = FormData::text(src[0].field, src[0].form) == "MJ";
    FormData::result(read(src[mj ? 2 : 1]));
}

// The formula of a row of a shared kind, or of one of the frame's own kinds.
CalcFn frameFormula(rows::Kind kind) {
    switch (kind) {
    case rows::Kind::kCap: return cap;
    case rows::Kind::kLeastCap: return leastCap;
    case rows::Kind::kLimited: return limited;
    case rows::Kind::kTax: return tax;
    default: return rows::formulaOf(kind);
    }
}

} // namespace

std::span<const LineDecl> linesOf(const Layout& layout) { return made(layout); }

CalcTable tableOf(const Layout& layout) {
    std::vector<CalcEntry> out;
    for (const rows::Row& r : layout.rows) out.push_back({r.name, frameFormula(r.kind)});
    return CalcTable::of(std::move(out));
}

} // namespace equity

void EquityCopy::startFields() {
    pageNum = 1;
    for (const FieldDecl& d : layout().atStart) declare(d);
}

void EquityCopy::internalFields() {
    pageNum = 1;
    for (const FieldDecl& d : layout().whenBuilt) declare(d);
    new_fields({{"year", kYear}, {"month", kMonth}, {"day", kDay}});
}

void EquityCopy::init_value() {
    for (const char* name : layout().enteredLimits)
        if (FieldData* f = field(name)) f->noAutoClear = true;
}

bool EquityCopy::form_validate(FieldData& f, const std::string& typedText) {
    if (typedText.empty()) return true;
    const double x = numberOf(typedText);
    const equity::Layout& l = layout();
    for (const equity::EntryLimit& e : l.limits)
        if (f.fieldName == e.field && x > e.limit) {
            setMsgBox(withDollars(e.message, e.limit));
            return false;
        }
    const auto& cb = l.carryBack;
    if (std::find(cb.begin(), cb.end(), f.fieldName) == cb.end()) return true;
    // The typed amount stands in for the stored one of the same field, so the loop adds only the
    // other entries.
    double total = x;
    for (const char* other : cb)
        if (f.fieldName != other)
            if (const FieldData* o = field(other)) total += o->numValue;
    const FieldData* unused = field("line9");
    const bool overUnused = total > (unused ? unused->numValue : 0) + 0.005;
    const bool overEach = l.carryBackLimit > 0 && x > l.carryBackLimit;
    if (!overUnused && !overEach) return true;
    std::string message = l.carryBackMessage;
    // The 6 is the length of "{line}", and substr(4) drops the "line" prefix, so line11 shows as
    // 11.
    if (const size_t at = message.find("{line}"); at != std::string::npos)
        message.replace(at, 6, f.fieldName.substr(4));
    setMsgBox(withDollars(message, l.carryBackLimit));
    return false;
}

int EquityCopy::printNum() {
    const equity::Layout& l = layout();
    if (!l.printsUnbuilt && parent && parent->internalField) return -1;
    if (provinceOf(owner()) != l.province) return -1;
    const FieldData* shown = field(l.printLine);
    return shown && shown->numValue != 0 ? 0 : -1;
}

} // namespace t1
