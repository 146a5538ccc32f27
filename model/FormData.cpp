#include "model/FormData.h"

#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Listener.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Store.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <deque>
#include <atomic>
#include <new>

namespace t1 {

// ---------------------------------------------------------------- FieldTable

// A chunk holds the fields of many tables, made one after another; the
// newest chunk is the one fields are made in. A chunk is freed once the last
// table with fields in it is gone and a newer chunk has taken over; the
// newest one, left empty, starts again from its beginning.
FieldChunk* newestFieldChunk = nullptr;

namespace {
void freeChunk(FieldChunk* c) {
    c->~FieldChunk();
    ::operator delete(static_cast<void*>(c), std::align_val_t(alignof(FieldChunk)));
}

FieldChunk* takeChunk() {
    void* raw = ::operator new(sizeof(FieldChunk) + FieldChunk::kFields * sizeof(FieldData),
                               std::align_val_t(alignof(FieldChunk)));
    return new (raw) FieldChunk();
}
} // namespace

FieldTable::~FieldTable() {
    for (Run& r : runs_) {
        for (size_t i = 0; i < r.used; ++i) r.data[i].~FieldData();
        FieldChunk* c = r.chunk;
        if (--c->tables > 0) continue;
        if (c != newestFieldChunk) freeChunk(c);
        else c->used = 0;
    }
}

FieldData* FieldTable::makeInNewRun() {
    FieldChunk* c = newestFieldChunk;
    if (!c || c->used == FieldChunk::kFields) {
        if (c && c->tables == 0) freeChunk(c);
        c = newestFieldChunk = takeChunk();
    }
    runs_.push_back(Run{c, c->data() + c->used, 0});
    ++c->tables;
    return make();   // on the end of the run just started
}

void FieldTable::leaveLayout() const {
    // The table's own lookup holds made fields only.
    for (size_t i = 0; i < order_.size(); ++i)
        if (!order_[i].made()) makeAt(i);
    layout_ = nullptr;
    index_.reserve(std::max(order_.capacity(), order_.size()));
    for (const Entry& e : order_) {
        FieldData* f = e.made();
        index_.tryEmplace(std::string_view(f->fieldName), f, hashName(f->fieldName));
    }
}

FieldData* FieldTable::makeAt(size_t i) const {
    const FieldDeclared& d = *order_[i].declared();
    // (A lookup makes it: the table is the copy's, never a const one.)
    FieldData* fd = const_cast<FieldTable*>(this)->make();
    fd->parent = owner_;
    fd->pageNum = d.pageNum;
    fd->fieldType = d.type;
    fd->fieldSubType = d.subType;
    fd->fieldDec = d.decimals;
    fd->chartRow = d.chartRow;
    fd->inChart = d.inChart;
    fd->spouse_field = d.spouse;
    fd->fieldName = d.name;
    if (d.calc) {
        fd->calc = d.calc;
        if (d.calc == &writtenElsewhere && owner_ && owner_->wroteTotals) fd->holdWrittenZero();
    }
    // Its node is the one of its name that the form's copies share, as when
    // it is declared made.
    FormBase* def = owner_ ? owner_->parent : nullptr;
    fd->calculation = def ? def->sharedNode(d.name, d.hash) : &fd->calculationLocal;
    fd->ordinal = static_cast<uint32_t>(i);
    order_[i] = Entry::of(fd);
    if (d.calc && def && FormBase::linkMadeLate) FormBase::linkMadeLate(*def, *fd);
    return fd;
}

FieldData* FieldTable::putElsewhere(FieldData* f, uint32_t hash, const ResolvedPlaces* places, size_t place) {
    if (places && order_.empty() && index_.size() == 0) {
        layout_ = places;
        layoutGeneration_ = places->generation();
    }
    if (layout_) {
        if (layout_ == places && layoutGeneration_ == places->generation() && place == order_.size() &&
            !places->repeatedAt(place)) {
            f->ordinal = static_cast<uint32_t>(order_.size());
            order_.push_back(Entry::of(f));
            return f;
        }
        leaveLayout();
    }
    return put(f, hash);
}

FieldData* FieldTable::put(FieldData* f, uint32_t hash) {
    if (layout_) leaveLayout();
    auto [slot, added] = index_.tryEmplace(std::string_view(f->fieldName), f, hash);
    if (added) {
        f->ordinal = static_cast<uint32_t>(order_.size());
        order_.push_back(Entry::of(f));
    } else {
        f->ordinal = (*slot)->ordinal;
        order_[f->ordinal] = Entry::of(f);
        *slot = f;
    }
    return f;
}

// ---------------------------------------------------------------- ResolvedPlaces

namespace {
uint64_t nextGeneration() {
    static std::atomic<uint64_t> n{0};
    return ++n;
}
} // namespace

void ResolvedPlaces::clear() {
    places_.clear();
    byName_ = {};
    indexed_ = 0;
    generation_ = nextGeneration();
}

void ResolvedPlaces::keep(size_t i, Resolved r) {
    if (i < places_.size()) {
        // Another name at a place: the lookup is made again.
        places_[i] = std::move(r);
        byName_ = {};
        indexed_ = 0;
        generation_ = nextGeneration();
        return;
    }
    if (i == places_.size()) {
        places_.push_back(std::move(r));
        return;
    }
    places_.resize(i + 1);
    places_[i] = std::move(r);
}

void ResolvedPlaces::catchUp() const {
    for (; indexed_ < places_.size(); ++indexed_) {
        const Resolved& r = places_[indexed_];
        if (r.kept.empty()) {   // a place never kept: no copy is declared along it
            r.repeated = true;
            continue;
        }
        r.repeated = !byName_.tryEmplace(r.kept, static_cast<uint32_t>(indexed_), r.hash).second;
    }
}

// ---------------------------------------------------------------- CalcTable

CalcTable::CalcTable(std::initializer_list<CalcEntry> calcs, std::initializer_list<ChartEntry> charts,
                     const CalcTable* base)
    : calcs_(calcs), charts_(charts), base_(base) {
    std::sort(calcs_.begin(), calcs_.end(), [](auto& a, auto& b) { return a.name < b.name; });
    std::sort(charts_.begin(), charts_.end(), [](auto& a, auto& b) { return a.name < b.name; });
}

CalcTable CalcTable::of(std::vector<CalcEntry> calcs) { return CalcTable(std::move(calcs), {}); }

CalcTable::CalcTable(std::vector<CalcEntry> calcs, std::vector<ChartEntry> charts, const CalcTable* base)
    : calcs_(std::move(calcs)), charts_(std::move(charts)), base_(base) {
    std::sort(calcs_.begin(), calcs_.end(), [](auto& a, auto& b) { return a.name < b.name; });
    std::sort(charts_.begin(), charts_.end(), [](auto& a, auto& b) { return a.name < b.name; });
}

void CalcTable::buildIndex() const {
    size_t n = 0;
    for (const CalcTable* t = this; t; t = t->base_) n += t->calcs_.size();
    index_.reserve(n);
    // The first of a name wins: this table's own before its bases'.
    for (const CalcTable* t = this; t; t = t->base_)
        for (const CalcEntry& e : t->calcs_) index_.tryEmplace(e.name, e.fn);
    indexed_ = true;
}

CalcFn CalcTable::find(std::string_view name, uint32_t hash) const {
    if (!indexed_) buildIndex();
    CalcFn const* fn = index_.find(name, hash);
    return fn ? *fn : nullptr;
}

ChartFn CalcTable::findChart(std::string_view name) const {
    auto it = std::lower_bound(charts_.begin(), charts_.end(), name,
                               [](const ChartEntry& e, std::string_view n) { return e.name < n; });
    if (it != charts_.end() && it->name == name) return it->fn;
    return base_ ? base_->findChart(name) : nullptr;
}

std::vector<std::string_view> CalcTable::names() const {
    std::vector<std::string_view> v;
    for (auto& e : calcs_) v.push_back(e.name);
    if (base_) for (auto n : base_->names()) v.push_back(n);
    return v;
}

std::vector<std::string_view> CalcTable::chartNames() const {
    std::vector<std::string_view> v;
    for (auto& e : charts_) v.push_back(e.name);
    if (base_) for (auto n : base_->chartNames()) v.push_back(n);
    return v;
}

const CalcTable& emptyCalcTable() {
    static const CalcTable t;
    return t;
}

// ---------------------------------------------------------------- FormData

FormData::~FormData() = default;

const CalcTable& FormData::calcTable() const { return emptyCalcTable(); }

void FormData::add_fields() {
    hasChildForm = false;
    fieldDatas = FieldTable();
    fieldDatas.setOwner(this);
    // A copy has as many fields as the copies built before it, or as the
    // first copy of the form had when a model was last built.
    if (parent) {
        const size_t hint = parent->fieldsPerCopy ? parent->fieldsPerCopy : fieldCountSeen(parent->formName);
        fieldDatas.reserve(hint);
        if (!parent->calculationInited && parent->internalField) parent->calculation.reserve(hint);
    }
    fields4ReFile.clear();
    spouse_fields4ReFile.clear();
}

const std::string& FormData::formName() const {
    static const std::string none;
    return parent ? parent->formName : none;
}

int FormData::copyIndex() const { return parent ? parent->indexOf(this) : -1; }
Taxpayer* FormData::owner() const { return parent ? parent->parent : nullptr; }
int FormData::ownerIndex() const {
    Taxpayer* t = owner();
    return t ? t->index() : 0;
}

namespace {
// A field's calculation from its copy's table: by its name, or for a chart
// cell ("base" and a row of one or two digits) by the column's base name.
void resolveCalc(FieldData& fd, const CalcTable& tbl, uint32_t hash) {
    if (fd.inChart) {
        std::string_view n = fd.fieldName;
        std::string_view base, row;
        if (n.size() >= 2 && isNumeric(n.substr(n.size() - 2))) {
            base = n.substr(0, n.size() - 2);
            row = n.substr(n.size() - 2);
        } else if (!n.empty()) {
            base = n.substr(0, n.size() - 1);
            row = n.substr(n.size() - 1);
        }
        fd.chartRow = static_cast<int8_t>(numberOf(row));
        fd.chartCalc = tbl.findChart(base);
    } else {
        fd.calc = tbl.find(fd.fieldName, hash);
    }
}
} // namespace

FormData::Declaring FormData::declaring() {
    if (declaredTable_) [[likely]]
        return {declaredTable_, declaredPlaces_};
    const CalcTable& table = calcTable();
    // A class without calculations shares its empty table with every other
    // such class: its copies keep what they resolved by form instead (a copy
    // not in a form yet keeps nothing, and is asked again).
    if (!table.empty()) declaredPlaces_ = &table.resolved();
    else if (parent) declaredPlaces_ = &parent->placesWithoutCalcs();
    else return {&table, nullptr};
    declaredTable_ = &table;
    return {declaredTable_, declaredPlaces_};
}

FieldData* FormData::new_field_made(std::string_view name, int type, int subType, int decimals, const char* init,
                               bool inChart, bool spouse) {
    FormData* target = currInitForm ? currInitForm : this;
    FieldData* fd = target->fieldDatas.make();
    fd->parent = target;
    fd->pageNum = target->pageNum;
    fd->fieldType = type;
    fd->fieldSubType = subType;
    fd->fieldDec = decimals >= 0 ? decimals : (type == kMoney ? 2 : 0);
    fd->inChart = inChart;
    fd->spouse_field = spouse;
    if (spouse) target->spouseField = true;

    // Resolve the calculation once: a copy of a class declares its fields in
    // the same order as the copies before it, which resolved them already.
    const Declaring declaring = target->declaring();
    const CalcTable& tbl = *declaring.table;
    ResolvedPlaces* const places = declaring.places;
    FormBase* def = target->parent;
    const size_t place = target->fieldDatas.size();
    uint32_t hash;   // hashName(name), for every lookup of the name below
    if (const ResolvedPlaces::Resolved* r = places ? places->at(place, name, inChart) : nullptr) {
        hash = r->hash;
        fd->fieldName = r->kept;
        if (inChart) fd->chartCalc = r->chart;
        else fd->calc = r->calc;
        fd->chartRow = static_cast<int8_t>(r->chartRow);
    } else {
        hash = hashName(name);
        fd->fieldName = internName(name, hash);
        resolveCalc(*fd, tbl, hash);
        if (places)
            places->keep(place, {std::string(name), hash, fd->fieldName, inChart ? nullptr : fd->calc,
                                 inChart ? fd->chartCalc : nullptr, fd->chartRow, inChart});
    }

    if (def && def->formType != "C") {
        if (!def->calculationInited || def->internalField) {
            // The first copy's field (or each copy's, on a form built on
            // first use) is the node of its name: it lives as long as the
            // form, its copies never being freed before it.
            fd->calculation = &fd->calculationLocal;
            if (def->internalField || !def->calculation.foundThrough(&target->fieldDatas))
                def->calculation.made(fd->fieldName, fd->calculation);
        } else {
            fd->calculation = def->sharedNode(fd->fieldName, hash);
        }
    }
    if (init) {
        fd->presetValue(init);
        fd->valueType = 2;
    }
    if (!fd->calculation) fd->calculation = &fd->calculationLocal;
    if (def && target != def->tmpForm) ++def->copiesGeneration;   // a copy already built changes
    return target->fieldDatas.put(fd, hash, places, place);
}

namespace {
// Declarations kept for fields declared unmade: never freed, so a copy's
// unmade field keeps its declaration whatever its class declares later.
const FieldDeclared* keepDeclared(const FieldDeclared& d) {
    static std::deque<FieldDeclared> kept;
    return &kept.emplace_back(d);
}
bool sameDeclaration(const FieldDeclared& a, const FieldDeclared& b) {
    return a.name == b.name && a.type == b.type && a.subType == b.subType && a.decimals == b.decimals &&
           a.chartRow == b.chartRow && a.pageNum == b.pageNum && a.inChart == b.inChart && a.spouse == b.spouse &&
           a.calc == b.calc;
}
} // namespace

bool FormData::declareUnmade(const FieldDecl& d) {
    if (d.init) return false;
    FormData* target = currInitForm ? currInitForm : this;
    FormBase* def = target->parent;
    // The first copy's fields are its form's nodes, and a form built on
    // first use or of kind "C" gives each copy nodes of its own: those
    // copies make every field.
    if (!def || !def->calculationInited || def->internalField || def->typeC() || target->fieldDatas.owner() != target)
        return false;
    const Declaring declaring = target->declaring();
    ResolvedPlaces* const places = declaring.places;
    if (!places) return false;
    const size_t place = target->fieldDatas.size();
    const ResolvedPlaces::Resolved* r = places->at(place, d.name, d.inChart);
    // A calculated field may wait too: its rows link it when it is made (a
    // spouse's field, which reads the other return, is made at once).
    if (!r || r->chart || (r->calc && d.spouse)) return false;
    const FieldDeclared want{r->kept,
                             r->hash,
                             static_cast<int8_t>(d.type),
                             static_cast<int8_t>(d.subType),
                             static_cast<int8_t>(d.decimals >= 0 ? d.decimals : (d.type == kMoney ? 2 : 0)),
                             static_cast<int8_t>(r->chartRow),
                             static_cast<int16_t>(target->pageNum),
                             d.inChart,
                             d.spouse,
                             r->calc};
    const FieldDeclared* kept = r->declared;
    if (!kept) kept = r->declared = keepDeclared(want);
    else if (!sameDeclaration(*kept, want)) return false;
    if (!target->fieldDatas.putUnmade(kept, places, place)) return false;
    if (d.spouse) target->spouseField = true;
    if (target != def->tmpForm) ++def->copiesGeneration;   // a copy already built changes
    return true;
}

void writtenElsewhere(FormData&) {}

void FormData::new_fields(std::initializer_list<FieldDecl> decls) {
    for (const auto& d : decls) declare(d);
}

// ---------------------------------------------------------------- reading inside a calculation

Value FormData::fv(std::string_view name, std::string_view form) { return fieldValue(name, form); }
double FormData::num(std::string_view name, std::string_view form) { return fieldNumber(name, form); }
double FormData::numSum(std::initializer_list<const char*> names) {
    double s = 0;
    for (const char* n : names) s += num(n);
    return s;
}
std::string FormData::text(std::string_view name, std::string_view form) { return fieldValue(name, form).str(); }
void FormData::result(double x) {
    FieldData* f = currCalculationField;
    if (!f) return;
    // A ratio declared with more decimals than "%f" writes (a proration by
    // days or months) keeps them: 122/366 stored as 0.333333 takes a cent
    // off 15,705 x 122/366.
    if (f->fieldType == kNumber && f->fieldDec > 6) return f->setFieldValue(fmtFixed(x, f->fieldDec));
    storeNumber(*f, x);
}
void FormData::resultWhole(double x) {
    if (currCalculationField) currCalculationField->setFieldValue(fmtWhole(x));
}
void FormData::resultText(std::string_view t) {
    if (currCalculationField) currCalculationField->setFieldValue(t);
}

// ---------------------------------------------------------------- option groups

namespace {
void empty(FormData* copy, std::string_view name) {
    if (FieldData* f = copy->field(name))
        if (!f->value.empty()) f->setFieldValue("");
}
} // namespace

void FormData::optionBox(std::string_view a, std::string_view b, FieldData& f) {
    FormData* copy = f.parent;
    if (f.fieldName == a && !f.value.empty()) empty(copy, b);
    else if (f.fieldName == b && !f.value.empty()) empty(copy, a);
}

void FormData::multiOptionBox(std::string_view n1, std::string_view n2, std::string_view n3, std::string_view n4,
                              std::string_view n5, std::string_view n6, FieldData& f) {
    std::string_view names[] = {n1, n2, n3, n4, n5, n6};
    bool member = std::find(std::begin(names), std::end(names), std::string_view(f.fieldName)) != std::end(names);
    if (!member || upper(f.value) != "X") return;
    for (auto n : names) clearOption(n, f);
}

void FormData::multiOptionBox1(FieldData& f, const char* a, const char* b, const char* c, const char* d,
                               const char* e) {
    std::vector<std::string_view> group;
    for (const char* n : {a, b, c, d, e}) {
        if (!n) break;
        group.emplace_back(n);
    }
    if (std::find(group.begin(), group.end(), std::string_view(f.fieldName)) == group.end()) return;
    if (f.value.empty()) return;
    for (auto n : group) clearOption(n, f);
}

void FormData::clearOption(std::string_view name, FieldData& f) {
    if (name == f.fieldName) return;
    empty(f.parent, name);
}

// ---------------------------------------------------------------- child forms

FormDataChild* FormData::getChildForm(FormData* copy, int index) {
    if (!copy || index < 0 || index > 2) return nullptr;
    return copy->childForms[index];
}

void FormData::coupleForms(std::string_view, std::string_view value, std::string_view parentForm,
                           int parentCopy, std::string_view childForm, int slot) {
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    FormBase* pdef = tp->form(parentForm);
    auto* D = dynamic_cast<FormBaseChild*>(tp->form(childForm));
    FormData* P = pdef && parentCopy >= 0 ? pdef->copy(static_cast<size_t>(parentCopy)) : nullptr;
    if (!P || !D || slot < 1 || slot > 3) return;
    const int S = slot - 1;
    FormDataChild* E = P->childForms[S];
    const std::string child(childForm);

    if (!value.empty()) {
        MsgBox("Child form " + child + " is added.");
        if (E) {
            D->add_formData(E);
            modelListener().copyAdded(*E);
        } else {
            auto* c = static_cast<FormDataChild*>(D->add_hideFormData());
            P->childForms[S] = c;
            c->parentForm = P;
            c->parentFormName = P->formName();
            D->add_formData(c);
            calculationFormIndex = static_cast<int>(D->formDatas.size()) - 1;
            D->add_cal_srcs();
            c->init_value();
            modelListener().copyAdded(*c);
            calExternal(child, calculationFormIndex);
        }
    } else if (E) {
        modelListener().copyDeleting(*E);
        MsgBox("Child form " + child + " is deleted.");
        D->delete_formData(E);
        P->childForms[S] = nullptr;
    }
    platform::navigator().generateFormList();
}

double FormData::Text2Decimal(std::string_view t) {
    if (t == "2 1/3") return 2.33333333;
    if (t == "1 1/2") return 1.5;
    if (t == "1") return 1;
    if (t == "7/8") return 0.875;
    if (t == "1/2") return 0.5;
    return 0;
}

// ---------------------------------------------------------------- ReFILE lists

std::string encodeLogValue(std::string_view v) {
    std::string out;
    out.reserve(v.size());
    for (char c : v) {
        switch (c) {
        case '%': out += "%25"; break;
        case '|': out += "%7C"; break;
        case '=': out += "%3D"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string decodeLogValue(std::string_view v) {
    std::string out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '%' && i + 2 < v.size()) {
            const char a = v[i + 1];
            const char b = static_cast<char>(std::toupper(static_cast<unsigned char>(v[i + 2])));
            const char code = a == '2' && b == '5' ? '%' : a == '7' && b == 'C' ? '|' : a == '3' && b == 'D' ? '=' : 0;
            if (code) {
                out += code;
                i += 2;
                continue;
            }
        }
        out += v[i];
    }
    return out;
}

namespace {
// Each entry of a list's text, in order; empty ones are passed by.
template <class F>
void forEachListEntry(std::string_view text, F&& fn) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) bar = text.size();
        if (bar > start) fn(text.substr(start, bar - start));
        start = bar + 1;
    }
}
} // namespace

size_t entriesInListText(std::string_view text) {
    size_t n = 0;
    forEachListEntry(text, [&](std::string_view) { ++n; });
    return n;
}

void FiledValueList::assign(std::string_view text) {
    clear();
    forEachListEntry(text, [&](std::string_view e) {
        const size_t eq = e.find('=');
        FiledValue v;
        v.name = std::string(e.substr(0, eq));
        if (eq != std::string_view::npos) v.value = decodeLogValue(e.substr(eq + 1));
        last_.insert_or_assign(v.name, entries_.size());
        entries_.push_back(std::move(v));
    });
}

void FiledValueList::clear() {
    std::vector<FiledValue>().swap(entries_);
    last_.clear();
}

const std::string* FiledValueList::find(std::string_view name) const {
    auto it = last_.find(name);
    return it == last_.end() ? nullptr : &entries_[it->second].value;
}

bool FiledValueList::add(std::string_view name, std::string_view value) {
    if (last_.find(name) != last_.end()) return false;
    last_.emplace(std::string(name), entries_.size());
    entries_.push_back({std::string(name), std::string(value)});
    return true;
}

std::string FiledValueList::text() const {
    std::string out;
    for (const FiledValue& e : entries_) {
        if (!out.empty()) out += '|';
        out += e.name;
        out += '=';
        out += encodeLogValue(e.value);
    }
    return out;
}

void DeletedCopyList::assign(std::string_view text) {
    clear();
    forEachListEntry(text, [&](std::string_view e) {
        const size_t eq = e.find('=');
        DeletedCopy d;
        const double position = numberOf(e.substr(0, eq));
        // (A position past what an int holds is held at its end.)
        d.position = std::isnan(position) ? 0
                     : static_cast<int>(std::clamp(position, double(std::numeric_limits<int>::min()),
                                                   double(std::numeric_limits<int>::max())));
        if (eq != std::string_view::npos) d.xml = std::string(e.substr(eq + 1));
        entries_.push_back(std::move(d));
    });
}

void DeletedCopyList::add(int position, std::string_view xml) {
    DeletedCopy& d = entries_.emplace_back();
    d.position = position;
    // A snapshot never holds "|"; an older one might, so guard the entry.
    d.xml.reserve(xml.size());
    for (char c : xml) d.xml += c == '|' ? ' ' : c;
}

std::string DeletedCopyList::text() const {
    std::string out;
    for (const DeletedCopy& e : entries_) {
        if (!out.empty()) out += '|';
        out += std::to_string(e.position);
        out += '=';
        out += e.xml;
    }
    return out;
}

} // namespace t1
