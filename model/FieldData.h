// One field of one form copy, and its dependency nodes.
#pragma once

#include "model/Calc.h"
#include "model/FieldName.h"
#include "model/FieldText.h"
#include "model/Value.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

class FieldData;
class FormData;
class FormBase;
class Taxpayer;

// Field types.
enum FieldType : int {
    kText = 0,
    kMoney = 1,
    kNumber = 2,
    kPercent = 3,
    kFlag = 4,
    kSIN = 5,
    kYear = 6,
    kYear2 = 7,
    kMonth = 8,
    kDay = 9,
    kPhone = 10,
    kNisaPin = 11,
    kPartnership = 12,
    kPartnershipDual = 13,
    kBusinessNumber = 14,
    kTaxShelter = 15,
    kTrustNumber = 16,
    kBusinessNumber17 = 17,
    kBusinessNumber18 = 18,
};

// The text of a link's key, kept once for the run of the program: equal keys
// give the same text, at the same address, so links compare keys by address.
std::string_view internKey(std::string_view key);
// The same when the caller has hashName(key) already.
std::string_view internKey(std::string_view key, uint32_t hash);
// "form+name" (the name alone when `form` is empty), kept the same way.
std::string_view internKey(std::string_view form, std::string_view name);

// A key internKey kept, as one pointer: the text's length is kept just
// before it. Equal keys are the same pointer.
class LinkKey {
public:
    LinkKey() = default;
    // `interned` must come from internKey.
    explicit LinkKey(std::string_view interned) : text_(interned.data()) {}
    std::string_view view() const { return text_ ? keptText(text_) : std::string_view(); }
    // The whole key starting at `text`, a text internKey kept.
    static std::string_view keptText(const char* text) {
        uint32_t n;
        std::memcpy(&n, text - sizeof n, sizeof n);
        return {text, n};
    }
    operator std::string_view() const { return view(); }
    bool operator==(const LinkKey& o) const { return text_ == o.text_; }
    const char* data() const { return text_; }

private:
    const char* text_ = nullptr;
};

// One link of a dependency node: the key names the other field as the
// declaration spelled it ("line23600", "T4+box14_1", "parent+first_name_ID").
struct SrcEntry {
    LinkKey key;
    FieldData* field;
};

// What the last walk over every copy of a form found for the field a node
// stands for (see fieldSumValue): one figure of each kind, with the number
// of copies it covers (0: none kept), each dropped when a field linked to
// the node changes its number. The copies it covers are still the first
// ones of `form` while its copiesGeneration and copy 0's field `first` are
// the ones it was taken with.
struct CopiesFigures {
    enum Kind { kSum, kMax, kKinds };
    const FormBase* form = nullptr;
    const FieldData* first = nullptr;
    unsigned long generation = 0;
    double value[kKinds] = {};
    size_t copies[kKinds] = {};
};

// A node's links in order: a vector in two words instead of three (every
// field record holds two of these, and a model has tens of thousands), whose
// short lists come from a pool of sizes (see LinkList::regrow).
class LinkList {
public:
    LinkList() = default;
    LinkList(const LinkList& o) { *this = o; }
    LinkList(LinkList&& o) noexcept : data_(o.data_), size_(o.size_), cap_(o.cap_) { o.data_ = nullptr, o.size_ = o.cap_ = 0; }
    LinkList& operator=(const LinkList& o);
    LinkList& operator=(LinkList&& o) noexcept {
        std::swap(data_, o.data_);
        std::swap(size_, o.size_);
        std::swap(cap_, o.cap_);
        return *this;
    }
    ~LinkList();

    // (What may write the list takes a list of its own first, see share.)
    SrcEntry* begin() { return ownData(); }
    SrcEntry* end() { return ownData() + size_; }
    const SrcEntry* begin() const { return data_; }
    const SrcEntry* end() const { return data_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    SrcEntry& operator[](size_t i) { return ownData()[i]; }
    const SrcEntry& operator[](size_t i) const { return data_[i]; }
    void reserve(size_t n) {
        if (cap_ == kShared) [[unlikely]]
            own();
        if (n > cap_) cap_ ? regrow(n) : start(n);
    }
    void push_back(SrcEntry e) {   // by value: `e` may be one of ours
        if (cap_ == kShared) [[unlikely]]
            own();
        if (size_ == cap_) cap_ ? regrow(size_t{size_} + 1) : start(1);
        data_[size_++] = e;
    }
    // Drops [first, last), keeping the order of the rest.
    SrcEntry* erase(SrcEntry* first, SrcEntry* last);

    // Keeps the links once for every list holding the same ones (the same
    // keys to the same fields, or to the same names of each one's own
    // copy): the copies of a form after the first list the same sources.
    // A list kept so is read only; whatever writes it first takes a list of
    // its own again.
    void share();
    bool shared() const { return cap_ == kShared; }

private:
    static constexpr uint32_t kShared = UINT32_MAX;
    SrcEntry* ownData() {
        if (cap_ == kShared) [[unlikely]]
            own();
        return data_;
    }
    void own();
    void regrow(size_t n);
    // The first room of a list with none (most lists only ever take one).
    void start(size_t n);
    [[gnu::noinline]] void startSlowly(size_t n);   // a new block, the first list, or past the pooled sizes
    void regrowOnHeap(size_t n);   // past the pooled sizes
    SrcEntry* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t cap_ = 0;
};

// A dependency node. srcField: what the owner reads; destField: what reads
// the owner, walked in declaration order (a later link under a key already
// present replaces that link in place).
class SrcFields {
public:
    SrcFields() = default;
    SrcFields(SrcFields&& o) noexcept { *this = std::move(o); }
    SrcFields& operator=(SrcFields&& o) noexcept;
    ~SrcFields() {
        if (destKeys_ & kIndexed) leaveIndex();
        if (destKeys_ & kFigures) dropFigures();
    }

    // (destField and destKeys_ first: linking a source reads them, and
    // nothing else of its node.)
    LinkList destField;

private:
    uint64_t destKeys_ = 0;   // see below

public:
    LinkList srcField;

    // What a walk over copies whose fields all link here kept (nullptr:
    // nothing yet). Few nodes keep any: the figures are kept beside the
    // nodes, not in them.
    CopiesFigures* copiesFigures() const;
    // The same, made when there are none yet.
    CopiesFigures& keepCopiesFigures();
    // A field linked here changed its number: the kept figures are stale.
    void numberChanged() {
        if (destKeys_ & kFigures) figuresStale();
    }

    // A source counts as a change of links (the batch's levels follow the
    // sources); a dependant does not.
    void setSrc(std::string_view key, FieldData* f);
    void setDest(std::string_view key, FieldData* f) { putDest(LinkKey(internKey(key)), f); }
    // The same with a key internKey gave, on the node of `reader` (its own
    // calculationLocal): a change of links only where a level was worked
    // out through the reader since the links last changed.
    // `absent`: the caller knows no source is listed under the key yet.
    // `reader` nullptr: the caller knows no settle has worked the reader out
    // (a model being built: every field is new).
    void setSrcKey(std::string_view interned, FieldData* f, const FieldData* reader, bool absent = false);
    void setDestKey(std::string_view interned, FieldData* f) { putDest(LinkKey(interned), f); }
    void setDestKey(LinkKey key, FieldData* f) { putDest(key, f); }
    // The link under "name" (no form) or "form+name" (nullptr: none). A
    // link to a field of the reader's own copy may name it alone, without
    // the field (see FormBase::linkByName and sourceOf).
    const SrcEntry* findEntry(std::string_view name, std::string_view form = {}) const;
    // The source under the key as the link holds it (nullptr for one named
    // alone: see sourceOf).
    FieldData* findSrc(std::string_view name, std::string_view form = {}) const {
        const SrcEntry* e = findEntry(name, form);
        return e ? e->field : nullptr;
    }
    // Whether a source is listed under the key.
    bool listsSrc(std::string_view name, std::string_view form = {}) const { return findEntry(name, form) != nullptr; }

private:
    static void put(LinkList& v, LinkKey key, FieldData* f);
    // A source linked to `reader`, which a settle has worked out.
    static void readerLinked(const FieldData& reader);
    void putDest(LinkKey key, FieldData* f) {
        const uint64_t bit = keyBit(key.data());
        if (destKeys_ & bit) return putDestLooked(key, f);
        destKeys_ |= bit;
        destField.push_back({key, f});
    }
    // A key whose bit is set: the list may hold it.
    void putDestLooked(LinkKey key, FieldData* f);
    void leaveIndex();
    void figuresStale();
    void dropFigures();
    // One of bits 0 to 61 for a key's text, by its address (Fibonacci
    // hashing: interned texts sit a few bytes apart, so the low bits alone
    // would crowd).
    static uint64_t keyBit(const char* key) {
        const uint64_t h = (reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> 58;
        return uint64_t{1} << (h < 62 ? h : h - 62);
    }
    // Set when the keys of destField are in the index of long lists (see
    // putDestLooked); no key's bit.
    static constexpr uint64_t kIndexed = uint64_t{1} << 63;
    // Set while the node keeps figures (see copiesFigures); no key's bit.
    static constexpr uint64_t kFigures = uint64_t{1} << 62;
    // destKeys_ (declared above, beside destField): one bit for each key
    // ever put in destField; a key whose bit is clear is not in the list,
    // which then needs no search. Entries taken out leave their bits set.
};

class FieldData {
public:
    // (What linking to a field as a source reads comes first, side by side.)
    SrcFields* calculation = nullptr;   // shared node: who reads this field
    // (Small numbers: a field's record is made tens of thousands of times.)
    int8_t fieldType = 0;
    int8_t fieldSubType = 0;
    int8_t fieldDec = 0;
    int8_t chartRow = 0;        // a chart cell's row (one or two digits)
    int16_t pageNum = 0;
    uint8_t valueType : 2 = 0;  // 2 for a field declared with a preset value
    bool inChart : 1 = false;
    bool spouse_field : 1 = false;
    bool noAutoClear : 1 = false;
    bool batchQueued : 1 = false;         // (see BatchRecalc)
    bool batchCopiesQueued : 1 = false;   // queued for every copy of its form
    SrcFields calculationLocal;         // own node: what this field reads
    FieldName fieldName;
    FieldText value;      // normalised text, C form
    FieldText dispValue;  // display text (C separators; the view localises)
    double numValue = 0;
    double roundValue = 0;
    FormData* parent = nullptr;
    // Resolved at declaration from the copy class's table: a chart's cell
    // (inChart) has a chart calculation, any other field a calculation.
    union {
        CalcFn calc = nullptr;
        ChartFn chartCalc;
    };
    // The batch recalculation's bookkeeping (see BatchRecalc).
    unsigned batchEpoch = 0;    // the settle that worked out batchLevel and counts batchRuns
    int batchLevel = 0;         // how many sources deep the field sits
    uint32_t batchRuns = 0;     // its calculations in that settle (at most kMaxBatchRuns), with the settle's stamp
    uint32_t ordinal = 0;       // its place in its copy's order of fields

    // Stores a value: normalises by type, and pushes to the dependants when
    // the value changed. The only way a value changes.
    void setFieldValue(std::string_view text);
    // The same for the value a field is declared with: while the model is
    // built (nothing pushes yet) the stored forms of a text are worked out
    // once for each type of field.
    void presetValue(std::string_view text);
    void setNumber(double x);   // "%f" of x
    // What storing the amount 0 (storeNumber) leaves in this field, just
    // made and holding nothing, without a push: no number changes.
    void holdWrittenZero();
    // Recalculates by the form's calculation for this field.
    void calculate();
    // Checks an entry for this field (validate_call).
    bool validate(std::string_view text);

    Value fieldValue() const;
    Value fieldRoundValue() const;
    const std::string& fieldDispValue() const { return dispValue; }
    // The number as sources read it (share fields answer the scaled share).
    bool isTextKind() const { return isTextType(fieldType); }
    static bool isTextType(int type);
    // A share field: money scaled by its copy's percentage_internal.
    bool isShare() const { return fieldType == kMoney && (fieldSubType == 8 || fieldSubType == 9); }
    bool isEmpty() const { return value.empty(); }
    // Whether the form has a calculation for the field.
    bool hasCalculation() const { return inChart ? chartCalc != nullptr : calc != nullptr; }

    // "#,##0" plus decimals.
    static std::string formatNumber(double x, int decimals);
    // Orders by form name "+" field name (plain string order).
    bool compareLess(const FieldData& other) const;
    std::string qualifiedName() const;

    FormBase* definition() const;
    Taxpayer* owner() const;
    int ownerIndex() const;     // 0 taxpayer, 1 spouse
    // The anchor of the field's page in the help (empty: none).
    std::string_view helpAnchor() const;
    const std::string& formName() const;

private:
    void push();
    // The fields a change of this one recalculates, in the order the push
    // works them: calls `each` at the moment the push would calculate.
    // `eachCopy(form, field, skip)` stands for the field of that name in
    // every copy of the form but `skip`.
    template <class Each, class EachCopy>
    void forEachTarget(Each&& each, EachCopy&& eachCopy);
};

inline void SrcFields::setSrcKey(std::string_view interned, FieldData* f, const FieldData* reader, bool absent) {
    if (absent) srcField.push_back({LinkKey(interned), f});
    else put(srcField, LinkKey(interned), f);
    // A field no settle has worked out yet (epoch 0) has no level that
    // depends on its sources.
    if (reader && reader->batchEpoch != 0) readerLinked(*reader);
}

// The field a link of `reader` leads to: the one it holds, or for a link
// that names a field of the reader's own copy alone, that field when it is
// made (nullptr while it is not: it holds nothing).
FieldData* sourceOf(const SrcEntry& e, const FieldData& reader);

// Counters of faults the engine reports in the log instead of crashing;
// tests assert they stay at zero.
struct EngineFaults {
    long missingCalc = 0;        // a field with sources has no calculation
    long undeclaredSource = 0;   // a formula read a source it did not declare
    long missingSource = 0;      // a declaration named a field that does not exist
    long depthExceeded = 0;      // a push went deeper than the bound
    long calcException = 0;      // a calculation threw
    long notSettled = 0;         // a batch recalculation went round a loop past its bound
};
EngineFaults& engineFaults();

// Runs `fn` once the outermost store in progress has settled (at once when
// no store is in progress). For writes into other forms that must not act
// on an intermediate value in the middle of a push.
void whenSettled(std::function<void()> fn);

// How deep stores may nest before a branch is stopped.
inline constexpr int kMaxPushDepth = 1000;

// Recalculating in a batch (opening a return file). While one is open, a
// store normalises its value and queues the fields that read it instead of
// recalculating them at once; settle() works the queue in dependency order
// (sources before the fields that read them), each field once unless a
// loop or a second writer changes one of its sources again. A field worked
// more than kMaxBatchRuns times in one settle stops the settle (counted in
// engineFaults().notSettled and logged). The end state is the one a store
// by store push reaches. Batches nest: the outermost settles when it closes.
class BatchRecalc {
public:
    BatchRecalc();
    ~BatchRecalc();
    BatchRecalc(const BatchRecalc&) = delete;
    BatchRecalc& operator=(const BatchRecalc&) = delete;
    // Works the queue now (inside a batch: what is queued so far).
    static void settle();
    static bool active();
};
inline constexpr int kMaxBatchRuns = 100;

} // namespace t1
