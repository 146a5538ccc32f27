#include "forms/provincial/credits2/EquityCredit.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FormBase.h"
#include "model/Globals.h"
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

using formula::floorZero;

// A form's lines, made once: the rows the engine declares, and the kind
// and parsed sources of each by name for the shared formulas.
struct Made {
    std::vector<LineDecl> lines;
    std::unordered_map<std::string_view, Row> kinds;
    ParsedRows sources;
};

const Made& made(const Layout& layout) {
    static std::map<const Layout*, Made> all;
    auto [it, fresh] = all.try_emplace(&layout);
    Made& m = it->second;
    if (!fresh) return m;
    for (const LineRow& r : layout.rows) {
        m.lines.push_back({r.name, r.sources});
        m.kinds[r.name] = r.kind;
        m.sources[r.name] = parseSources(r.sources);
    }
    return m;
}

const Layout& layoutOf(FormData& f) { return static_cast<EquityCopy&>(f).layout(); }

const std::vector<SourceRef>& rowSources(FormData& f) { return sourcesOfCalc(made(layoutOf(f)).sources); }

double read(const SourceRef& s) { return FormData::num(s.field, s.form); }

std::vector<double> reads(FormData& f) { return plainValues(rowSources(f)); }

double sumOf(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

double leastOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

void sum(FormData& f) { FormData::result(sumOf(reads(f))); }
void cap(FormData& f) { FormData::result(std::min(sumOf(reads(f)), layoutOf(f).maximum)); }
void least(FormData& f) { FormData::result(leastOf(reads(f))); }
void leastCap(FormData& f) { FormData::result(std::min(leastOf(reads(f)), layoutOf(f).maximum)); }

// The entered limit is the last source: it counts once it shows an entry.
void limited(FormData& f) {
    const auto& src = rowSources(f);
    if (src.empty()) return FormData::result(0);
    std::vector<double> v;
    for (size_t i = 0; i + 1 < src.size(); ++i) v.push_back(read(src[i]));
    double x = leastOf(v);
    if (formula::entered(src.back().field)) x = std::min(x, read(src.back()));
    FormData::result(x);
}

void tax(FormData& f) {
    const auto& src = rowSources(f);
    const bool mj = FormData::text(src[0].field, src[0].form) == "MJ";
    FormData::result(read(src[mj ? 2 : 1]));
}

void floorLess(FormData& f) {
    std::vector<double> v = reads(f);
    double d = v.empty() ? 0 : v[0];
    for (size_t i = 1; i < v.size(); ++i) d -= v[i];
    FormData::result(floorZero(d));
}

CalcFn formulaOf(Row kind) {
    switch (kind) {
    case Row::kSum: return sum;
    case Row::kCap: return cap;
    case Row::kLeast: return least;
    case Row::kLeastCap: return leastCap;
    case Row::kLimited: return limited;
    case Row::kTax: return tax;
    case Row::kFloor: return floorLess;
    }
    return nullptr;
}

} // namespace

std::span<const LineDecl> linesOf(const Layout& layout) { return made(layout).lines; }

CalcTable tableOf(const Layout& layout) {
    std::vector<CalcEntry> out;
    for (const LineRow& r : layout.rows) out.push_back({r.name, formulaOf(r.kind)});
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
    double total = x;
    for (const char* other : cb)
        if (f.fieldName != other)
            if (const FieldData* o = field(other)) total += o->numValue;
    const FieldData* unused = field("line9");
    const bool overUnused = total > (unused ? unused->numValue : 0) + 0.005;
    const bool overEach = l.carryBackLimit > 0 && x > l.carryBackLimit;
    if (!overUnused && !overEach) return true;
    std::string message = l.carryBackMessage;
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
