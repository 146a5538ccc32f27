// One copy of a form: its fields by name and the per-form operations each
// form's copy class overrides.
#pragma once

#include "model/Calc.h"
#include "model/FieldData.h"
#include "model/FlatIndex.h"
#include "model/Value.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace t1 {

class FormBase;
class FormDataChild;

// A field declaration row: name, type, sub-type, decimals (-1: the default
// of the type), preset value (nullptr: none), chart cell, spouse field.
struct FieldDecl {
    std::string_view name;   // its length known where the row is written
    int type = 0;
    int subType = 0;
    int decimals = -1;
    const char* init = nullptr;
    bool inChart = false;
    bool spouse = false;
};

// The copy's fields: by name, and in declaration order. The table owns them,
// at fixed addresses for the copy's life; they are made in runs inside large
// chunks that every table shares (a copy's fields mostly lie side by side,
// and no table keeps room it does not use).
// (Aligned to a cache line, and so is every field in it: a field's record
// is two lines, and what linking reads of it lies in its first.)
struct alignas(64) FieldChunk {
    static constexpr size_t kFields = 510;   // about 64 KiB
    size_t used = 0;    // fields made in it
    size_t tables = 0;  // runs still alive in it
    FieldData* data() { return reinterpret_cast<FieldData*>(this + 1); }
};
static_assert(sizeof(FieldChunk) % alignof(FieldData) == 0);
static_assert(sizeof(FieldData) % 64 == 0, "a field record is a whole number of cache lines");
static_assert(sizeof(FieldData) <= 128, "a field record is two cache lines");
// The chunk fields are made in now (nullptr before the first).
extern FieldChunk* newestFieldChunk;

// What a field is made from when a copy declares it without making it (see
// FieldTable): its declaration, kept for the run of
// the program and shared by every copy declaring the same field at the
// same place.
struct FieldDeclared {
    FieldName name;
    uint32_t hash = 0;   // hashName(name)
    int8_t type = 0;
    int8_t subType = 0;
    int8_t decimals = 0;   // as the field keeps them
    int8_t chartRow = 0;
    int16_t pageNum = 0;
    bool inChart = false;
    bool spouse = false;
    CalcFn calc = nullptr;   // the calculation it takes when made
};
struct FieldNameOf {
    std::string_view operator()(const FieldData* f) const { return f->fieldName; }
};
class FieldTable {
public:
    FieldTable() = default;
    FieldTable(FieldTable&& o) noexcept { swap(o); }
    FieldTable& operator=(FieldTable&& o) noexcept {
        FieldTable gone(std::move(o));
        swap(gone);
        return *this;
    }
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;
    ~FieldTable();

    FieldData* find(std::string_view name) const { return find(name, hashName(name)); }
    FieldData* find(std::string_view name, uint32_t hash) const {   // hash: hashName(name)
        if (layout_) {
            if (layoutGeneration_ == layout_->generation()) {
                const int32_t p = layout_->placeOf(name, hash);
                return p >= 0 && static_cast<size_t>(p) < order_.size() ? at(static_cast<size_t>(p)) : nullptr;
            }
            leaveLayout();
        }
        FieldData* const* f = index_.find(name, hash);
        return f ? *f : nullptr;
    }
    // The same without making a field declared unmade: nullptr for one
    // (it holds nothing, as a field just declared).
    FieldData* findMade(std::string_view name) const {
        bool declared;
        return findMade(name, declared);
    }
    // The same, telling whether the table declares the name at all.
    FieldData* findMade(std::string_view name, bool& declared) const {
        if (layout_ && layoutGeneration_ == layout_->generation()) {
            const int32_t p = layout_->placeOf(name, hashName(name));
            declared = p >= 0 && static_cast<size_t>(p) < order_.size();
            return declared ? order_[static_cast<size_t>(p)].made() : nullptr;
        }
        FieldData* f = find(name);
        declared = f != nullptr;
        return f;
    }
    // A new field owned by the table, not yet entered (see put).
    FieldData* make() {
        // On the end of this table's last run while nothing else was made
        // in its chunk since; otherwise in a new run.
        FieldChunk* c = newestFieldChunk;
        if (!runs_.empty()) {
            Run& r = runs_.back();
            if (r.chunk == c && c->used < FieldChunk::kFields && r.data + r.used == c->data() + c->used) {
                // Every member has its initial value written once (no zeroing first).
                FieldData* f = new (r.data + r.used) FieldData;
                ++r.used;
                ++c->used;
                return f;
            }
        }
        return makeInNewRun();
    }
    // Enters a field made by make(); a second field of the same name replaces
    // the first in the lookup and in the order (the first is kept alive,
    // unreachable).
    FieldData* put(FieldData* f) { return put(f, hashName(f->fieldName)); }
    FieldData* put(FieldData* f, uint32_t hash);   // hash: hashName(f->fieldName)
    // The same for a field declared at place `place` of `places`, which holds
    // its name there: while every field of the table is declared so, in
    // order and each name once, the table finds its fields through the
    // places' lookup by name instead of keeping one of its own.
    FieldData* put(FieldData* f, uint32_t hash, const ResolvedPlaces* places, size_t place) {
        if (layout_ && layout_ == places && layoutGeneration_ == places->generation() && place == order_.size() &&
            !places->repeatedAt(place)) {
            f->ordinal = static_cast<uint32_t>(order_.size());
            order_.push_back(Entry::of(f));
            return f;
        }
        return putElsewhere(f, hash, places, place);
    }
    // Declares the next field of the order without making it, when the
    // table finds its fields through `places` and the field would be
    // declared at `place` of them (see put): it is made from `declared` the
    // first time anything looks it up. A field that nothing fills or works
    // out (most of a slip's boxes and lines) then costs one word.
    // Answers false, declaring nothing, when the table does not follow the
    // places there.
    bool putUnmade(const FieldDeclared* declared, const ResolvedPlaces* places, size_t place) {
        // (The first field declared sets the places the table follows, as
        // put does.)
        if (!layout_ && places && order_.empty() && index_.size() == 0) {
            layout_ = places;
            layoutGeneration_ = places->generation();
        }
        if (!(layout_ && layout_ == places && layoutGeneration_ == places->generation() && place == order_.size() &&
              !places->repeatedAt(place)))
            return false;
        order_.push_back(Entry::unmade(declared));
        return true;
    }
    // The copy whose fields these are (a field made later belongs to it).
    FormData* owner() const { return owner_; }
    void setOwner(FormData* c) { owner_ = c; }

private:
    // A field of the order (its name is the field's own: a copy keeps one
    // word for each of its fields here, and a return may hold thousands of
    // copies), or the declaration of one not made yet (the low bit set).
    struct Entry {
        uintptr_t bits = 0;
        static Entry of(FieldData* f) { return {reinterpret_cast<uintptr_t>(f)}; }
        static Entry unmade(const FieldDeclared* d) { return {reinterpret_cast<uintptr_t>(d) | 1u}; }
        FieldData* made() const { return bits & 1u ? nullptr : reinterpret_cast<FieldData*>(bits); }
        const FieldDeclared* declared() const {
            return bits & 1u ? reinterpret_cast<const FieldDeclared*>(bits & ~uintptr_t{1}) : nullptr;
        }
    };
    // Makes the field declared at place `i`, not made yet.
    FieldData* makeAt(size_t i) const;

public:
    // The field at a place in the order (see FieldData::ordinal); i < size().
    FieldData* at(size_t i) const {
        FieldData* f = order_[i].made();
        return f ? f : makeAt(i);
    }
    // The field at place `i` when it is still the one named `name`; nullptr
    // otherwise.
    FieldData* at(size_t i, const FieldName& name) const {
        if (i >= order_.size()) return nullptr;
        if (FieldData* f = order_[i].made()) return f->fieldName == name ? f : nullptr;
        return order_[i].declared()->name == name ? makeAt(i) : nullptr;
    }
    // Whether the table declares a field of that name at place `i`, made or
    // not.
    bool declaresAt(size_t i, const FieldName& name) const {
        if (i >= order_.size()) return false;
        if (const FieldData* f = order_[i].made()) return f->fieldName == name;
        return order_[i].declared()->name == name;
    }
    // The declaration of the field of that name while it is unmade
    // (nullptr: made, or not declared).
    const FieldDeclared* unmadeDeclaration(std::string_view name) const {
        if (!(layout_ && layoutGeneration_ == layout_->generation())) return nullptr;
        const int32_t p = layout_->placeOf(name, hashName(name));
        if (p < 0 || static_cast<size_t>(p) >= order_.size()) return nullptr;
        return order_[static_cast<size_t>(p)].declared();
    }
    // Whether the field at place `i`, named `name`, is a calculated field
    // declared unmade: it is linked once it is made.
    bool linkedWhenMade(size_t i, const FieldName& name) const {
        if (i >= order_.size() || order_[i].made()) return false;
        const FieldDeclared* d = order_[i].declared();
        return d->calc && d->name == name;
    }
    // The fields made so far, in order (one declared unmade holds nothing:
    // a walk that only reads what fields hold may pass it by).
    template <class Fn>
    void forEachMade(Fn&& fn) const {
        for (size_t i = 0; i < order_.size(); ++i)
            if (FieldData* f = order_[i].made()) fn(f);
    }
    std::vector<FieldData*> made() const {
        std::vector<FieldData*> v;
        v.reserve(order_.size());
        forEachMade([&](FieldData* f) { v.push_back(f); });
        return v;
    }
    // Whether a field made so far answers `pred`.
    template <class Pred>
    bool anyMade(Pred&& pred) const {
        for (size_t i = 0; i < order_.size(); ++i)
            if (FieldData* f = order_[i].made(); f && pred(f)) return true;
        return false;
    }
    size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    // The fields in order (each made as the walk reaches it).
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = FieldData*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = FieldData*;
        Iterator() = default;
        Iterator(const Entry* e, const FieldTable* t) : e_(e), t_(t) {}
        reference operator*() const { return t_->at(static_cast<size_t>(e_ - t_->order_.data())); }
        reference operator[](difference_type n) const { return *(*this + n); }
        Iterator& operator++() { return ++e_, *this; }
        Iterator operator++(int) { return Iterator(e_++, t_); }
        Iterator& operator--() { return --e_, *this; }
        Iterator operator--(int) { return Iterator(e_--, t_); }
        Iterator& operator+=(difference_type n) { return e_ += n, *this; }
        Iterator& operator-=(difference_type n) { return e_ -= n, *this; }
        friend Iterator operator+(Iterator i, difference_type n) { return i += n; }
        friend Iterator operator+(difference_type n, Iterator i) { return i += n; }
        friend Iterator operator-(Iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(Iterator a, Iterator b) { return a.e_ - b.e_; }
        friend bool operator==(Iterator a, Iterator b) { return a.e_ == b.e_; }
        friend auto operator<=>(Iterator a, Iterator b) { return a.e_ <=> b.e_; }

    private:
        const Entry* e_ = nullptr;
        const FieldTable* t_ = nullptr;
    };
    Iterator begin() const { return Iterator(order_.data(), this); }
    Iterator end() const { return Iterator(order_.data() + order_.size(), this); }
    void reserve(size_t n) { order_.reserve(n); }

private:
    // Fields made one after another in one chunk.
    struct Run {
        FieldChunk* chunk;
        FieldData* data;
        size_t used;
    };
    void swap(FieldTable& o) noexcept {
        order_.swap(o.order_);
        std::swap(index_, o.index_);
        std::swap(layout_, o.layout_);
        std::swap(layoutGeneration_, o.layoutGeneration_);
        runs_.swap(o.runs_);
        std::swap(owner_, o.owner_);
    }
    // Makes the table's own lookup, from then on the one it uses.
    void leaveLayout() const;
    FieldData* makeInNewRun();
    FieldData* putElsewhere(FieldData* f, uint32_t hash, const ResolvedPlaces* places, size_t place);
    mutable std::vector<Entry> order_;   // (a field made on lookup takes its place)
    mutable FlatIndex<FieldData*, FieldNameOf> index_;
    // The places whose lookup by name the table uses, as they were then
    // (nullptr: its own).
    mutable const ResolvedPlaces* layout_ = nullptr;
    uint64_t layoutGeneration_ = 0;
    mutable std::vector<Run> runs_;
    FormData* owner_ = nullptr;
};

// What a filed return keeps for an amended filing (ReFILE), read once from
// the text the return file holds and written back as the same text.
//
// A copy's field list (fields4ReFile, spouse_fields4ReFile): the filed value
// of each field changed since the filing, in the order of the first changes.
// Its text is "name=value" entries joined by "|"; in each value "%", "|" and
// "=" are written "%25", "%7C" and "%3D", so any text survives.
struct FiledValue {
    std::string name;
    std::string value;
};
std::string encodeLogValue(std::string_view value);
std::string decodeLogValue(std::string_view value);

// (A list assigned a text reads it; text() writes it out again, whole, so
// only the save asks for it.)
class FiledValueList {
public:
    FiledValueList() = default;
    FiledValueList(std::string_view text) { assign(text); }
    FiledValueList& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text);
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    void clear();
    const std::vector<FiledValue>& entries() const { return entries_; }
    // The filed value of a field (should an old record list it twice, the
    // last); nullptr when it is not listed.
    const std::string* find(std::string_view name) const;
    // Lists a field unless it is listed already; answers whether it was added.
    bool add(std::string_view name, std::string_view value);
    // The list as the return file writes it.
    std::string text() const;

private:
    std::vector<FiledValue> entries_;
    std::map<std::string, size_t, std::less<>> last_;   // each name's last entry
};

// A form's deleted-copy list (delFormData4ReFile, spouse_delFormData4ReFile):
// the copies deleted since the filing with their filed contents. Its text is
// "position=xml" entries joined by "|", the position 1-based and the xml a
// copy snapshot, which never holds "|".
struct DeletedCopy {
    int position = 0;   // 1-based position the copy had when deleted
    std::string xml;    // the copy snapshot
};

// (Read from and written as its text as FiledValueList is.)
class DeletedCopyList {
public:
    DeletedCopyList() = default;
    DeletedCopyList(std::string_view text) { assign(text); }
    DeletedCopyList& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text);
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    void clear() { std::vector<DeletedCopy>().swap(entries_); }
    const std::vector<DeletedCopy>& entries() const { return entries_; }
    void add(int position, std::string_view xml);
    std::string text() const;

private:
    std::vector<DeletedCopy> entries_;
};

// The entries of a list's text (what is between its "|"; an empty one is no
// entry), without reading them: how many entries the list would hold.
size_t entriesInListText(std::string_view text);

class FormData {
public:
    virtual ~FormData();

    FormBase* parent = nullptr;
    bool hasChildForm = false;
    bool spouseField = false;
    // The copy's totals have been written (a slip's recount): a total left
    // unmade then holds the zero written to it (see writtenElsewhere).
    bool wroteTotals = false;
    FieldTable fieldDatas;
    int pageNum = 0;
    FormData* spouseForm = nullptr;
    FormDataChild* childForms[3] = {nullptr, nullptr, nullptr};
    bool add4ReFile = false;
    bool spouse_add4ReFile = false;
    FiledValueList fields4ReFile;
    FiledValueList spouse_fields4ReFile;

    // --- per-form operations ---
    virtual void add_fields();            // base: fresh, empty field table
    virtual void add_internal_fields() {} // the rest of a form built on first use
    virtual void init_value() {}
    virtual bool form_validate(FieldData&, const std::string&) { return true; }
    // Whether a field of the form may hold the text at all, whatever brings
    // it: a typed entry (before form_validate), a return file, last year's
    // file, an import. The text is in the model's form. A refusal shows its
    // message with setMsgBox, as the entry checks do.
    virtual bool valueAllowed(const FieldData&, std::string_view) const { return true; }
    virtual void Form_Change(FieldData&) {}
    virtual int printNum() { return -1; }
    // After the return file has restored every field of this copy (while it
    // did, `loadingCopy` pointed here and per-field work could wait).
    virtual void afterLoad() {}
    virtual const CalcTable& calcTable() const;
    // A copy that owns sub-form copies answers whether `c` is one of its
    // copies of the sub-form.
    virtual bool ownsSubFormCopy(std::string_view /*subForm*/, const FormData* /*c*/) const { return false; }

    // --- declarations (inside add_fields / add_internal_fields) ---
    // A field of the copy. A copy of a form already built may leave a field
    // without a preset value unmade until something looks it up (see
    // FieldTable::putUnmade).
    void new_field(std::string_view name, int type, int subType = 0, int decimals = -1, const char* init = nullptr,
                   bool inChart = false, bool spouse = false) {
        declare({name, type, subType, decimals, init, inChart, spouse});
    }
    // The same, made at once, for a declaration that sets more of it.
    FieldData* new_field_made(std::string_view name, int type, int subType = 0, int decimals = -1,
                              const char* init = nullptr, bool inChart = false, bool spouse = false);
    void new_fields(std::initializer_list<FieldDecl> decls);
    template <size_t N>
    void new_fields(const FieldDecl (&decls)[N]) { for (const auto& d : decls) declare(d); }
    // Declares page after page: the first list on page `first`, the next on
    // the page after it, and so on.
    void new_pages(std::initializer_list<std::span<const FieldDecl>> pages, int first = 0) {
        pageNum = first;
        for (auto page : pages) {
            for (const auto& d : page) declare(d);
            ++pageNum;
        }
        --pageNum;
    }
    void declare(const FieldDecl& d) {
        if (!declareUnmade(d)) new_field_made(d.name, d.type, d.subType, d.decimals, d.init, d.inChart, d.spouse);
    }

    // --- lookups ---
    FieldData* field(std::string_view name) const { return fieldDatas.find(name); }
    const std::string& formName() const;
    int copyIndex() const;            // position among the definition's copies, -1 when none
    Taxpayer* owner() const;
    int ownerIndex() const;

    // --- reading sources inside a calculation (declared sources only) ---
    static Value fv(std::string_view name, std::string_view form = {});
    static double num(std::string_view name, std::string_view form = {});
    // The sum of several declared sources on the same copy.
    static double numSum(std::initializer_list<const char*> names);
    template <size_t N>
    static double numSum(const char* const (&names)[N]) {
        double s = 0;
        for (const char* n : names) s += num(n);
        return s;
    }
    static std::string text(std::string_view name, std::string_view form = {});
    // Stores the result of the field being calculated.
    static void result(double x);        // "%f" (a number field with more decimals: all of them)
    static void resultWhole(double x);   // "%.0f"
    static void resultText(std::string_view t);

    // --- edit helpers for Form_Change ---
    void optionBox(std::string_view a, std::string_view b, FieldData& changed);
    void multiOptionBox(std::string_view n1, std::string_view n2, std::string_view n3,
                        std::string_view n4, std::string_view n5, std::string_view n6,
                        FieldData& changed);
    void multiOptionBox1(FieldData& changed, const char* a, const char* b, const char* c = nullptr,
                         const char* d = nullptr, const char* e = nullptr);
    void clearOption(std::string_view name, FieldData& changed);
    // Attaches (value set) or detaches the child form in `slot` (1..3) of
    // copy `parentCopy` of the parent form, in the current return.
    static void coupleForms(std::string_view fieldName, std::string_view value, std::string_view parentForm,
                            int parentCopy, std::string_view childForm, int slot);
    static FormDataChild* getChildForm(FormData* copy, int index);
    static double Text2Decimal(std::string_view text);

private:
    // Declares a field without making it where nothing is lost by that: a
    // copy of a form already built declaring, at a place its class
    // declared the same field before, a field without a preset value (nor a
    // chart cell, nor a spouse's calculated field). False: nothing declared
    // (new_field must).
    bool declareUnmade(const FieldDecl& d);
    // What the copy's fields are declared against, worked out at its first
    // declaration: its class's table of calculations (which a copy never
    // changes) and the places that remember how each field resolved.
    struct Declaring {
        const CalcTable* table = nullptr;
        ResolvedPlaces* places = nullptr;
    };
    Declaring declaring();
    const CalcTable* declaredTable_ = nullptr;
    ResolvedPlaces* declaredPlaces_ = nullptr;
};

class FormDataChild : public FormData {
public:
    FormData* parentForm = nullptr;
    std::string parentFormName;
};

// The empty table of a copy class without calculations.
const CalcTable& emptyCalcTable();

} // namespace t1
