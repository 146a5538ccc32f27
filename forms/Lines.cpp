#include "forms/Lines.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Context.h"
#include "model/Globals.h"

#include <algorithm>
#include <map>
#include <string>

namespace t1 {

namespace {

std::map<std::string, std::span<const LineDecl>, std::less<>>& registry() {
    static std::map<std::string, std::span<const LineDecl>, std::less<>> r;
    return r;
}

// Calls fn(SourceRef) for each source of a row, in the order written.
template <class Fn>
void forEachSource(std::string_view list, Fn&& fn) {
    size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && list[i] == ' ') ++i;
        size_t j = i;
        while (j < list.size() && list[j] != ' ') ++j;
        if (j == i) break;
        std::string_view tok = list.substr(i, j - i);
        i = j;
        SourceRef r;
        if (tok.front() == '~') r.kind = SourceRef::kTrigger, tok.remove_prefix(1);
        else if (tok.front() == '?') r.kind = SourceRef::kUntracked, tok.remove_prefix(1);
        if (size_t colon = tok.find(':'); colon != std::string_view::npos) {
            r.form = tok.substr(0, colon);
            r.field = tok.substr(colon + 1);
        } else {
            r.field = tok;
        }
        fn(r);
    }
}

} // namespace

std::vector<SourceRef> parseSources(std::string_view list) {
    std::vector<SourceRef> out;
    forEachSource(list, [&](const SourceRef& r) { out.push_back(r); });
    return out;
}

void declareLines(FormBase& def, std::span<const LineDecl> lines) { declareLines(def, lines, lines); }

void declareLines(FormBase& def, std::span<const LineDecl> lines, std::span<const LineDecl> all) {
    registry()[def.formName] = all;
    FormData* copy = def.copy(static_cast<size_t>(std::max(0, calculationFormIndex)));
    for (const LineDecl& line : lines) {
        FieldData* d = copy ? copy->field(line.name) : nullptr;
        if (!d) {
            // Logged as a missing dependant, once per source as declared.
            forEachSource(line.sources, [&](const SourceRef& s) {
                if (s.kind != SourceRef::kUntracked) def.add_field_src(line.name, s.field);
            });
            continue;
        }
        // The line's links are known here: its list of sources takes them
        // in one allocation, not one growth after another.
        size_t n = 0;
        forEachSource(line.sources, [&](const SourceRef& s) { n += s.kind != SourceRef::kUntracked; });
        d->calculationLocal.srcField.reserve(d->calculationLocal.srcField.size() + n);
        forEachSource(line.sources, [&](const SourceRef& s) {
            if (s.kind != SourceRef::kUntracked) def.linkSource(*d, s.field, s.form);
        });
    }
}

const LineDecl* findLine(std::string_view form, std::string_view name) {
    auto it = registry().find(form);
    if (it == registry().end()) return nullptr;
    for (const LineDecl& l : it->second)
        if (name == l.name) return &l;
    return nullptr;
}

std::vector<std::string_view> formsWithLines() {
    std::vector<std::string_view> out;
    for (const auto& [name, lines] : registry()) out.push_back(name);
    return out;
}

void afterSettling(std::function<void()> fn) {
    whenSettled([fn = std::move(fn)] {
        FieldData* const calculating = currCalculationField;
        currCalculationField = nullptr;
        struct Restore {
            FieldData* f;
            ~Restore() { currCalculationField = f; }
        } restore{calculating};
        fn();
    });
}

void workLinesOnce(FormData& copy, std::span<const LineDecl> lines) {
    if (clearing) return;
    for (const LineDecl& l : lines)
        if (FieldData* f = copy.field(l.name)) f->calculate();
}

const std::vector<SourceRef>& sourcesOfCalc(const ParsedRows& rows) {
    static const std::vector<SourceRef> none;
    FieldData* c = calcField();
    if (!c) return none;
    auto it = rows.find(c->fieldName);
    return it == rows.end() ? none : it->second;
}

std::vector<double> plainValues(const std::vector<SourceRef>& sources) {
    std::vector<double> v;
    for (const SourceRef& s : sources)
        if (s.kind == SourceRef::kRead) v.push_back(FormData::num(s.field, s.form));
    return v;
}

} // namespace t1
