#include "forms/Lines.h"
#include "forms/Rows.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Context.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace t1 {

namespace {

std::map<std::string, std::span<const LineDecl>, std::less<>>& registry() {
    static std::map<std::string, std::span<const LineDecl>, std::less<>> r;
    return r;
}

// The rows of a form, their sources parsed, by line name: made when a
// formula first asks, made again when the form declares other rows.
struct ParsedForm {
    std::string name;
    std::span<const LineDecl> lines;
    bool made = false;
    ParsedRows rows;
};
std::unordered_map<std::string_view, std::unique_ptr<ParsedForm>>& parsedForms() {
    static std::unordered_map<std::string_view, std::unique_ptr<ParsedForm>> p;
    return p;
}

// Calls fn(SourceRef) for each source of a row, in the order written.
template <class Fn>
void forEachSource(std::string_view list, Fn&& fn) {
    size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && list[i] == ' ') ++i;
        if (i == list.size()) break;
        size_t j = list.find(' ', i);
        if (j == std::string_view::npos) j = list.size();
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

namespace {

// A list of rows parsed once for the run of the program (the rows are kept
// that long: the registry above holds them), for every form and copy that
// declares it: each line's name, and the key of each source it links.
struct PlannedLine {
    std::string_view name;
    LinkKey key;          // the name, interned: the line's own key within the copy
    FieldName field;      // the name of the field it declares
    uint32_t first = 0;   // its linked sources in LinePlan::sources
    uint32_t count = 0;
    bool distinct = true; // no two of its linked sources have one key
    bool ownCopy = true;  // it reads fields of its own copy only
};
// A source as its key, interned: "field" or "form+field" (a form's name
// holds no "+").
struct PlannedSource {
    explicit PlannedSource(std::string_view interned) : key(interned) {
        const size_t plus = interned.find('+');
        formSize = plus == std::string_view::npos ? 0 : static_cast<uint32_t>(plus);
        keySize = static_cast<uint32_t>(interned.size());
        field = internName(formSize ? interned.substr(formSize + 1) : interned);
        formKey = formSize ? internKey(interned.substr(0, formSize)).data() : nullptr;
        ofParent = interned.substr(0, formSize) == "parent";
    }
    LinkKey key;
    FieldName field;         // the field's name alone
    const char* formKey;     // the form's name, interned (nullptr within the copy)
    uint32_t formSize = 0;   // the length of the key's form: 0 within the copy
    uint32_t keySize = 0;
    bool ofParent = false;   // a source of the parent copy
    // The key's form ("" within the copy) and field, read without the kept
    // text's length.
    std::string_view form() const { return {key.data(), formSize}; }
    std::string_view fieldName() const {
        return formSize ? std::string_view(key.data() + formSize + 1, keySize - formSize - 1)
                        : std::string_view(key.data(), keySize);
    }
};
// Where the rows' fields were found the last time a form of one name
// declared them: a later return, or a later model, tries the same places
// first (each checked by name) instead of looking every name up.
constexpr uint32_t kNowhere = UINT32_MAX;
struct FoundLine {
    uint32_t field = kNowhere;   // the dependant's place in the declaring copy
    // The dependant's own key as the lists of sources in other copies spell
    // it: "form+name".
    LinkKey qualifiedKey;
};
struct FoundSource {
    uint32_t form = kNowhere;    // the form's place in the return (kNowhere: the same copy)
    uint32_t field = kNowhere;   // the field's place in its copy
};
struct FoundPlaces {
    std::string formName;
    std::vector<FoundLine> lines;       // beside LinePlan::lines
    std::vector<FoundSource> sources;   // beside LinePlan::sources
};
struct LinePlan {
    std::vector<PlannedLine> lines;
    std::vector<PlannedSource> sources;
    std::vector<FoundPlaces> found;    // one per form name declaring the rows

    FoundPlaces& foundFor(const std::string& formName) {
        for (FoundPlaces& f : found)
            if (f.formName == formName) return f;
        FoundPlaces& f = found.emplace_back();
        f.formName = formName;
        f.lines.resize(lines.size());
        f.sources.resize(sources.size());
        return f;
    }
};

struct SpanKey {
    const LineDecl* data;
    size_t size;
    bool operator==(const SpanKey&) const = default;
};
struct SpanKeyHash {
    size_t operator()(const SpanKey& k) const {
        return std::hash<const void*>()(k.data) ^ (k.size * 0x9E3779B97F4A7C15ull);
    }
};

LinePlan& planOf(std::span<const LineDecl> lines) {
    static std::unordered_map<SpanKey, LinePlan, SpanKeyHash> plans;
    auto [it, added] = plans.try_emplace(SpanKey{lines.data(), lines.size()});
    LinePlan& plan = it->second;
    // Rows are kept for the run; a list made again at the same place names
    // other texts, and is planned again.
    if (!added && std::equal(lines.begin(), lines.end(), plan.lines.begin(), plan.lines.end(),
                             [](const LineDecl& l, const PlannedLine& p) { return l.name == p.name.data(); }))
        return plan;
    plan = LinePlan();
    plan.lines.reserve(lines.size());
    for (const LineDecl& line : lines) {
        PlannedLine& l = plan.lines.emplace_back();
        l.name = line.name;
        l.key = LinkKey(internKey(l.name));
        l.field = internName(l.name);
        l.first = static_cast<uint32_t>(plan.sources.size());
        forEachSource(line.sources, [&](const SourceRef& s) {
            if (s.kind == SourceRef::kUntracked) return;
            const PlannedSource& p = plan.sources.emplace_back(internKey(s.form, s.field));
            if (p.form() != s.form) {
                logLine("A form's name holds a '+': " + std::string(s.form));
                ++engineFaults().missingSource;
            }
        });
        l.count = static_cast<uint32_t>(plan.sources.size()) - l.first;
        for (uint32_t i = l.first; i < l.first + l.count; ++i)
            if (plan.sources[i].formSize != 0) l.ownCopy = false;
        for (uint32_t i = l.first; i < l.first + l.count && l.distinct; ++i)
            for (uint32_t j = l.first; j < i; ++j)
                if (plan.sources[j].key == plan.sources[i].key) {
                    l.distinct = false;
                    break;
                }
    }
    return plan;
}

// The field at `place` in `copy` when it is still the one named `name`.
FieldData* fieldAt(const FormData* copy, uint32_t place, const FieldName& name) {
    return copy ? copy->fieldDatas.at(place, name) : nullptr;
}
} // namespace

void declareLines(FormBase& def, std::span<const LineDecl> lines, std::span<const LineDecl> all) {
    registry()[def.formName] = all;
    {
        auto& parsed = parsedForms();
        auto it = parsed.find(def.formName);
        if (it == parsed.end()) {
            auto p = std::make_unique<ParsedForm>();
            p->name = def.formName;
            it = parsed.emplace(std::string_view(p->name), std::move(p)).first;
        }
        ParsedForm& p = *it->second;
        if (p.lines.data() != all.data() || p.lines.size() != all.size()) {
            p.lines = all;
            p.made = false;
            p.rows.clear();
        }
    }
    LinePlan& plan = planOf(lines);
    FormData* copy = def.copy(static_cast<size_t>(std::max(0, calculationFormIndex)));
    FoundPlaces& found = plan.foundFor(def.formName);
    Taxpayer* const tp = def.parent;
    // Links go both ways while the model is built (or the form is built on
    // first use), and nothing is logged.
    const bool buildingLinks = !calculation_inited || def.internalField;
    const bool byName = def.linksByName();
    for (size_t li = 0; li < plan.lines.size(); ++li) {
        const PlannedLine& line = plan.lines[li];
        FoundLine& at = found.lines[li];
        const PlannedSource* src = plan.sources.data() + line.first;
        FoundSource* srcAt = found.sources.data() + line.first;
        // (A calculated field declared unmade that reads its own copy alone
        // is linked when it is made: until a source of it changes, or
        // something looks it up, it holds nothing, as one never calculated.
        // One reading other forms is made: a new copy works it out from
        // them at once.)
        if (copy && at.field != kNowhere && line.ownCopy && copy->fieldDatas.linkedWhenMade(at.field, line.field))
            continue;
        FieldData* d = fieldAt(copy, at.field, line.field);
        if (!d && copy) {
            d = copy->field(line.name);
            // A row declares its field: one the copy has not declared
            // itself is a money field on its page in progress.
            if (!d) {
                rows::declareRowFields(*copy, lines.subspan(li, 1));
                d = copy->field(line.name);
            }
            if (d) at.field = d->ordinal;
        }
        if (!d) {
            // Logged as a missing dependant, once per source as declared.
            for (uint32_t i = 0; i < line.count; ++i) def.add_field_src(line.name, src[i].fieldName());
            continue;
        }
        // The line's links are known here: its list of sources takes them
        // in one allocation, not one growth after another.
        LinkList& linked = d->calculationLocal.srcField;
        linked.reserve(linked.size() + line.count);
        // A field without sources yet, given keys that differ, takes each
        // link without looking for its key first; a link that brings
        // another with it (a percentage) ends that.
        bool absent = linked.empty() && line.distinct;
        // While the model is built no settle has worked out any field yet
        // (and what it would read of the dependant lies apart from what
        // linking reads).
        const FieldData* reader = calculation_inited ? d : nullptr;
        for (uint32_t i = 0; i < line.count; ++i) {
            const PlannedSource& ps = src[i];
            const bool inCopy = ps.formSize == 0;
            // A source of the same copy or of another form of the same
            // return is tried where it was last found; one of the parent
            // copy or of the other return is looked up each time.
            FieldData* s = nullptr;
            FoundSource& sat = srcAt[i];
            if (!d->spouse_field && !ps.ofParent) {
                if (inCopy) {
                    // A later copy lists a field of its own by name alone
                    // (see FormBase::linkByName).
                    if (byName && copy && copy->fieldDatas.declaresAt(sat.field, ps.field)) {
                        d->calculationLocal.setSrcKey(std::string_view(ps.key.data(), ps.keySize), nullptr, reader,
                                                      absent);
                        continue;
                    }
                    s = fieldAt(copy, sat.field, ps.field);
                } else if (tp && sat.form < tp->allForms.count()) {
                    FormBase* sd = tp->allForms.objectAtIndex(sat.form);
                    if (sd->nameKey() == ps.formKey) s = fieldAt(sd->copy(0), sat.field, ps.field);
                }
                if (!s) {
                    s = def.findSource(*d, ps.fieldName(), ps.form());
                    if (s) {
                        const FormBase* sd = s->definition();
                        sat = {inCopy || !sd ? kNowhere : sd->place, s->ordinal};
                    }
                }
            } else {
                s = def.findSource(*d, ps.fieldName(), ps.form());
            }
            if (!s) {
                def.linkSource(*d, ps.fieldName(), ps.form(), ps.key.view());   // logs the missing source
                continue;
            }
            LinkKey depKey = line.key;
            if (!inCopy) {
                if (!at.qualifiedKey.data()) at.qualifiedKey = LinkKey(internKey(def.formName, line.name));
                depKey = at.qualifiedKey;
            }
            const std::string_view srcKey(ps.key.data(), ps.keySize);
            if (buildingLinks && !s->isShare()) {
                // What linkFound does for a plain source while the model is built.
                d->calculationLocal.setSrcKey(srcKey, s, reader, absent);
                if (s->calculation) s->calculation->setDestKey(depKey, d);
                continue;
            }
            const size_t had = linked.size();
            def.linkFound(*d, *s, ps.form(), srcKey, depKey.view(), absent);
            if (linked.size() != had + 1) absent = false;
        }
        // A later copy's list is most often the one its form's other copies
        // hold.
        if (byName) linked.share();
    }
}

namespace {
// The links of its row for a field made late (see FormBase::linkMadeLate).
// A source not declared yet is left: the copy's rows link the field again
// when they are declared.
void linkRowMadeLate(FormBase& def, FieldData& d) {
    for (const SourceRef& s : sourcesOfLine(def.formName, d.fieldName)) {
        if (s.kind == SourceRef::kUntracked) continue;
        const std::string_view key = internKey(s.form, s.field);
        if (s.form.empty() && def.linkByName(d, s.field, key, &d)) continue;
        if (FieldData* src = def.findSource(d, s.field, s.form)) def.linkFound(d, *src, s.form, key);
    }
    if (def.linksByName()) d.calculationLocal.srcField.share();
}
[[maybe_unused]] const bool lateLinks = (FormBase::linkMadeLate = &linkRowMadeLate, true);
} // namespace

const LineDecl* findLine(std::string_view form, std::string_view name) {
    auto it = registry().find(form);
    if (it == registry().end()) return nullptr;
    for (const LineDecl& l : it->second)
        if (name == l.name) return &l;
    return nullptr;
}

const std::vector<SourceRef>& sourcesOfLine(std::string_view form, std::string_view name) {
    static const std::vector<SourceRef> none;
    auto& parsed = parsedForms();
    auto it = parsed.find(form);
    if (it == parsed.end()) return none;
    ParsedForm& p = *it->second;
    if (!p.made) {
        p.rows.reserve(p.lines.size());
        for (const LineDecl& l : p.lines) p.rows.try_emplace(l.name, parseSources(l.sources));
        p.made = true;
    }
    auto row = p.rows.find(name);
    return row == p.rows.end() ? none : row->second;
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
