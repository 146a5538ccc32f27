#include "model/FieldData.h"

#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FlatIndex.h"
#include "model/FormRules.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include <utility>
#include "model/Numbers.h"
#include "model/NumberText.h"
#include "model/Store.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

namespace t1 {

namespace {
int counter = 0;   // store nesting depth
// The number the text being stored reads as, when the one storing it knows
// (storeNumber): set for one store, taken by its normalising.
const double* knownNumber = nullptr;
const double* normalisingNumber = nullptr;
double readNumber(const std::string& text) { return normalisingNumber ? *normalisingNumber : numberOf(text); }

// value = removeChars(t, chars) for separators that are not letters,
// reusing the field's storage when the text holds none of them (the text
// may view the field's own value). A number's own text (storeNumber) has
// none.
void assignWithout(std::string& out, std::string_view t, std::string_view chars) {
    if (!normalisingNumber)
        for (char c : t)
            for (char k : chars)
                if (c == k) {
                    out = removeChars(t, chars);
                    return;
                }
    assignText(out, t.data(), t.size());
}
std::vector<std::function<void()>> settledQueue;
bool draining = false;

void drainSettled() {
    if (draining) return;
    draining = true;
    // Each task may store and queue more; run until nothing is left.
    for (size_t i = 0; i < settledQueue.size(); ++i) {
        auto fn = std::move(settledQueue[i]);
        fn();
    }
    settledQueue.clear();
    draining = false;
}

bool numericType(int t) { return t == 1 || t == 2 || t == 3 || t == 6 || t == 7 || t == 8 || t == 9; }

// Types whose change is told by their text.
bool textCompared(int t) {
    return t == 0 || t == 4 || t == 12 || t == 13 || t == 14 || t == 15 || t == 16 || t == 17 || t == 18;
}

bool keyMatches(std::string_view key, std::string_view name, std::string_view form) {
    const size_t f = form.empty() ? 0 : form.size() + 1;
    if (key.size() != f + name.size()) return false;
    // Names read by one field often differ only in their last characters:
    // the last one is tried before the texts are compared.
    if (!name.empty() && key.back() != name.back()) return false;
    if (f != 0 && (key[f - 1] != '+' || std::memcmp(key.data(), form.data(), f - 1) != 0)) return false;
    return std::memcmp(key.data() + f, name.data(), name.size()) == 0;
}

// The batch: its nesting, and the queue of fields to recalculate ordered by
// level (sources first), then by when they were queued.
int batchDepth = 0;
bool settling = false;
unsigned currentEpoch = 1;   // fields start at 0: not yet worked out
unsigned long batchSeq = 0;
// A field's level stays right until a link changes: the levels are worked
// out again only for a settle that follows such a change.
unsigned long linkGeneration = 1;
unsigned long levelsGeneration = 0;
// A field's runs are kept with the stamp of the settle that counted them
// (runs in the low seven bits): a field last counted in another settle has
// made none in this one. Stamps go round after 16 million settles; 0 is
// never used, so a new field counts none.
unsigned settleStamp = 0;
int runsThisSettle(const FieldData* f) {
    const uint32_t v = f->batchRuns;
    return (v >> 7) == settleStamp ? static_cast<int>(v & 127u) : 0;
}
void countRun(FieldData* f, int runs) { f->batchRuns = (settleStamp << 7) | static_cast<uint32_t>(runs); }
static_assert(kMaxBatchRuns + 1 < 128);
static_assert(sizeof(FieldData::batchRuns) * 8 >= 24 + 7, "a field's runs keep the whole stamp of their settle");
void refreshLevels() {
    if (levelsGeneration == linkGeneration) return;
    levelsGeneration = linkGeneration;
    ++currentEpoch;
}
struct Queued {
    int level;
    unsigned long seq;
    FieldData* field;
    FormBase* everyCopy;   // not null: the field of that name in every copy of this form
};
std::vector<Queued> batchQueue;   // a heap
bool laterInQueue(const Queued& a, const Queued& b) {
    return a.level != b.level ? a.level > b.level : a.seq > b.seq;
}

// How many sources deep a field sits: 0 for one that reads nothing, else one
// more than its deepest source. A loop is cut where it closes. Worked out
// once per settle (which also starts the field's count of runs).
int levelOf(FieldData* f) {
    if (f->batchEpoch == currentEpoch) return f->batchLevel;
    f->batchEpoch = currentEpoch;
    f->batchLevel = 0;   // while it is worked out: a loop back here counts 0
    int level = 0;
    for (const auto& e : std::as_const(f->calculationLocal.srcField))
        if (FieldData* s = sourceOf(e, *f); s && s != f) level = std::max(level, levelOf(s) + 1);
    f->batchLevel = level;
    return level;
}

void enqueueBatch(FieldData* f, FormBase* everyCopy = nullptr) {
    if (everyCopy ? f->batchCopiesQueued : f->batchQueued) return;
    if (everyCopy) f->batchCopiesQueued = true;
    else f->batchQueued = true;
    batchQueue.push_back({levelOf(f), batchSeq++, f, everyCopy});
    std::push_heap(batchQueue.begin(), batchQueue.end(), laterInQueue);
}

void unmark(const Queued& e) {
    if (e.everyCopy) e.field->batchCopiesQueued = false;
    else e.field->batchQueued = false;
}
} // namespace

void linksChanged() { ++linkGeneration; }

void whenSettled(std::function<void()> fn) {
    if (counter == 0 && !draining) {
        fn();
        return;
    }
    settledQueue.push_back(std::move(fn));
}

EngineFaults& engineFaults() {
    static EngineFaults f;
    return f;
}

// ---------------------------------------------------------------- SrcFields

namespace {
// Room taken in 64 KiB blocks that are never given back to the heap (what is
// kept in them is kept for the run of the program, or until its owner takes
// its room again from the start, see rewind).
struct KeptBlocks {
    static constexpr size_t kBlock = 64 * 1024;
    std::vector<char*> blocks;   // in the order they were made
    size_t current = 0;          // the one `next` points into
    char* next = nullptr;
    size_t left = 0;

    char* take(size_t bytes) {
        if (bytes > left) nextBlock(bytes);
        char* p = next;
        next += bytes;
        left -= bytes;
        return p;
    }
    // Hands the blocks out again from the first, once nothing taken from
    // them is in use.
    void rewind() {
        current = 0;
        next = blocks.empty() ? nullptr : blocks[0];
        left = blocks.empty() ? 0 : kBlock;
    }

private:
    [[gnu::noinline]] void nextBlock(size_t bytes) {
        if (bytes > kBlock) {   // on its own, kept for the run
            next = static_cast<char*>(::operator new(bytes));
            left = bytes;
            return;
        }
        // The next block made before a rewind, or a new one.
        if (current + 1 < blocks.size()) {
            ++current;
        } else {
            blocks.push_back(static_cast<char*>(::operator new(kBlock)));
            current = blocks.size() - 1;
        }
        next = blocks[current];
        left = kBlock;
    }
};

// The keys' texts (a model rebuilt spells the same keys again), and their
// lookup.
struct KeptText {
    std::string_view operator()(const char* text) const { return LinkKey::keptText(text); }
};
struct KeyTexts {
    KeptBlocks blocks;
    FlatIndex<const char*, KeptText> index;

    // Each text is kept after its length (see LinkKey).
    std::string_view keep(std::string_view key) {
        const uint32_t n = static_cast<uint32_t>(key.size());
        char* p = blocks.take(sizeof n + key.size());
        std::memcpy(p, &n, sizeof n);
        std::copy(key.begin(), key.end(), p + sizeof n);
        return {p + sizeof n, key.size()};
    }
};
KeyTexts& keyTexts() {
    static KeyTexts* k = new KeyTexts;   // lives to the end: keys may be read at exit
    return *k;
}
} // namespace

std::string_view internKey(std::string_view key) { return internKey(key, hashName(key)); }

std::string_view internKey(std::string_view key, uint32_t tag) {
    KeyTexts& k = keyTexts();
    std::string_view kept;
    if (k.index.findKey(key, tag, kept)) return kept;
    kept = k.keep(key);
    k.index.tryEmplace(kept, kept.data(), tag);
    return kept;
}

std::string_view internKey(std::string_view form, std::string_view name) {
    if (form.empty()) return internKey(name);
    char buf[256];
    const size_t n = form.size() + 1 + name.size();
    if (n > sizeof buf) return internKey(std::string(form) + "+" + std::string(name));
    std::copy(form.begin(), form.end(), buf);
    buf[form.size()] = '+';
    std::copy(name.begin(), name.end(), buf + form.size() + 1);
    return internKey(std::string_view(buf, n));
}

namespace {
// Link lists' storage. Lists of up to kPooled entries take sizes of a few
// classes from large blocks kept for the run, each class with a list of the
// pieces given back; a model rebuilt takes them again. Longer lists come from
// the heap. A list grows about half again at each step.
constexpr uint32_t kClasses[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256};
constexpr uint32_t kPooled = 256;
// The smallest class holding n entries, for n up to kPooled.
constexpr auto kClassFor = [] {
    std::array<uint8_t, kPooled + 1> t{};
    uint8_t c = 0;
    for (uint32_t n = 0; n <= kPooled; ++n) {
        while (kClasses[c] < n) ++c;
        t[n] = c;
    }
    return t;
}();

struct LinkPool {
    SrcEntry* freed[std::size(kClasses)] = {};
    KeptBlocks blocks;
    size_t live = 0;   // pieces taken and not given back

    static size_t classOf(uint32_t cap) { return kClassFor[cap]; }   // cap: a class's size
    // A piece of class `c` from the pieces given back or from the current
    // block, written out so that it calls nothing; nullptr where a new block
    // is needed (take gives one then).
    SrcEntry* takeQuickly(uint8_t c) {
        SrcEntry* p = freed[c];
        if (p) {
            std::memcpy(&freed[c], p, sizeof p);
        } else {
            // Every size is a multiple of an entry, so each piece stays aligned.
            const size_t bytes = size_t{kClasses[c]} * sizeof(SrcEntry);
            if (bytes > blocks.left) return nullptr;
            p = reinterpret_cast<SrcEntry*>(blocks.next);
            blocks.next += bytes;
            blocks.left -= bytes;
        }
        ++live;
        return p;
    }
    SrcEntry* take(uint32_t cap) {
        if (SrcEntry* p = takeQuickly(static_cast<uint8_t>(classOf(cap)))) return p;
        ++live;
        return reinterpret_cast<SrcEntry*>(blocks.take(cap * sizeof(SrcEntry)));
    }
    void give(SrcEntry* p, uint32_t cap) {
        if (--live == 0) {
            // Every list is gone (a model taken apart): the next model's
            // lists take their room in the order they are made, side by
            // side, rather than from pieces scattered over the blocks.
            std::fill(std::begin(freed), std::end(freed), nullptr);
            blocks.rewind();
            return;
        }
        SrcEntry*& head = freed[classOf(cap)];
        std::memcpy(p, &head, sizeof head);
        head = p;
    }
};
static_assert(sizeof(SrcEntry) % alignof(SrcEntry*) == 0 && sizeof(SrcEntry) >= sizeof(SrcEntry*));

// Lives to the end, like the blocks. (Lists are made and let go of on one
// thread, the model's.)
LinkPool* thePool = nullptr;
[[gnu::noinline]] LinkPool& makeLinkPool() {
    thePool = new LinkPool;
    return *thePool;
}
LinkPool& linkPool() { return thePool ? *thePool : makeLinkPool(); }

void releaseLinks(SrcEntry* p, uint32_t cap) {
    if (!p) return;
    if (cap <= kPooled) linkPool().give(p, cap);
    else std::free(p);
}
} // namespace

namespace {
// Lists kept once for all the lists holding the same links (LinkList::share),
// found by a hash of their links; each knows how many lists hold it.
struct SharedLinks {
    uint64_t hash;
    uint32_t holders;
    uint32_t size;
    SrcEntry* links() { return reinterpret_cast<SrcEntry*>(this + 1); }
    static SharedLinks* of(SrcEntry* links) { return reinterpret_cast<SharedLinks*>(links) - 1; }
};
static_assert(sizeof(SharedLinks) % alignof(SrcEntry) == 0);
std::unordered_multimap<uint64_t, SharedLinks*>& sharedLinks() {
    static auto* kept = new std::unordered_multimap<uint64_t, SharedLinks*>;   // read until exit
    return *kept;
}
uint64_t hashLinks(const SrcEntry* p, uint32_t n) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    for (uint32_t i = 0; i < n; ++i) {
        h = (h ^ reinterpret_cast<uintptr_t>(p[i].key.data())) * 0xff51afd7ed558ccdull;
        h = (h ^ reinterpret_cast<uintptr_t>(p[i].field)) * 0xc4ceb9fe1a85ec53ull;
    }
    return h ^ (h >> 29);
}
bool sameLinks(const SrcEntry* a, const SrcEntry* b, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i)
        if (!(a[i].key == b[i].key) || a[i].field != b[i].field) return false;
    return true;
}
void letGoShared(SrcEntry* links) {
    SharedLinks* s = SharedLinks::of(links);
    if (--s->holders != 0) return;
    auto& kept = sharedLinks();
    for (auto [it, end] = kept.equal_range(s->hash); it != end; ++it)
        if (it->second == s) {
            kept.erase(it);
            break;
        }
    std::free(s);
}
} // namespace

void LinkList::share() {
    if (cap_ == kShared || size_ == 0) return;
    const uint64_t h = hashLinks(data_, size_);
    auto& kept = sharedLinks();
    SharedLinks* found = nullptr;
    for (auto [it, end] = kept.equal_range(h); it != end; ++it)
        if (it->second->size == size_ && sameLinks(it->second->links(), data_, size_)) {
            found = it->second;
            break;
        }
    if (!found) {
        found = static_cast<SharedLinks*>(std::malloc(sizeof(SharedLinks) + size_t{size_} * sizeof(SrcEntry)));
        if (!found) throw std::bad_alloc();
        found->hash = h;
        found->holders = 0;
        found->size = size_;
        std::memcpy(static_cast<void*>(found->links()), data_, size_t{size_} * sizeof(SrcEntry));
        kept.emplace(h, found);
    }
    ++found->holders;
    releaseLinks(data_, cap_);
    data_ = found->links();
    cap_ = kShared;
}

void LinkList::own() {
    SrcEntry* kept = data_;
    const uint32_t n = size_;
    data_ = nullptr;
    size_ = 0;
    cap_ = 0;
    start(n);
    std::memcpy(static_cast<void*>(data_), kept, size_t{n} * sizeof(SrcEntry));
    size_ = n;
    letGoShared(kept);
}

LinkList& LinkList::operator=(const LinkList& o) {
    if (this == &o) return *this;
    if (cap_ == kShared) {   // overwritten whole: nothing to copy out first
        letGoShared(data_);
        data_ = nullptr;
        cap_ = 0;
    }
    size_ = 0;
    reserve(o.size_);
    std::copy(o.begin(), o.end(), data_);
    size_ = o.size_;
    return *this;
}

LinkList::~LinkList() {
    if (cap_ == kShared) letGoShared(data_);
    else releaseLinks(data_, cap_);
}

void LinkList::regrow(size_t n) {
    static_assert(std::is_trivially_copyable_v<SrcEntry>);
    if (!cap_) return start(n);
    n = std::max<size_t>(n, size_t{cap_} + cap_ / 2);
    if (n > kPooled) return regrowOnHeap(n);
    // The list is shorter than n: its room came from the pool.
    LinkPool& pool = *thePool;
    const uint8_t c = kClassFor[n];
    SrcEntry* p = pool.takeQuickly(c);
    if (!p) p = pool.take(kClasses[c]);
    std::memcpy(static_cast<void*>(p), data_, size_t{size_} * sizeof(SrcEntry));
    pool.give(data_, cap_);
    data_ = p;
    cap_ = kClasses[c];
}

void LinkList::start(size_t n) {
    if (LinkPool* pool = thePool; pool && n <= kPooled) [[likely]] {
        const uint8_t c = kClassFor[n];
        if (SrcEntry* p = pool->takeQuickly(c)) {
            data_ = p;
            cap_ = kClasses[c];
            return;
        }
    }
    startSlowly(n);
}

void LinkList::startSlowly(size_t n) {
    if (n > kPooled) return regrowOnHeap(n);
    const uint32_t cap = kClasses[kClassFor[n]];
    data_ = linkPool().take(cap);
    cap_ = cap;
}

void LinkList::regrowOnHeap(size_t n) {
    if (n > UINT32_MAX) throw std::length_error("too many links");
    auto* p = static_cast<SrcEntry*>(std::malloc(n * sizeof(SrcEntry)));
    if (!p) throw std::bad_alloc();
    if (size_) std::memcpy(static_cast<void*>(p), data_, size_ * sizeof(SrcEntry));
    releaseLinks(data_, cap_);
    data_ = p;
    cap_ = static_cast<uint32_t>(n);
}

SrcEntry* LinkList::erase(SrcEntry* first, SrcEntry* last) {
    // (first and last come from begin(), which took a list of its own.)
    SrcEntry* out = std::copy(last, end(), first);
    size_ = static_cast<uint32_t>(out - data_);
    return first;
}

void SrcFields::setSrc(std::string_view key, FieldData* f) {
    put(srcField, LinkKey(internKey(key)), f);
    linksChanged();
}

void SrcFields::readerLinked(const FieldData& reader) {
    // No level was worked out through the reader since the last change: none
    // depends on its sources yet.
    if (reader.batchEpoch == currentEpoch) linksChanged();
}

void SrcFields::put(LinkList& v, LinkKey key, FieldData* f) {
    // Keys are interned: the same key is the same text.
    for (auto& e : v)
        if (e.key == key) {
            e.field = f;
            return;
        }
    v.push_back({key, f});
}

namespace {
// The keys of long dependant lists, each with its node. A long list sets
// nearly every bit of its node's filter, and a search of the list would
// follow most puts: its node's keys are kept here instead, and a key not
// here is not in the list. (A key here may have been taken out of the list
// since; the list is then searched.) The index empties when the last node in
// it is gone.
class LongLists {
public:
    // Enters the node's key; false when it was there already.
    bool insert(const SrcFields* node, const char* key) {
        if ((used_ + 1) * 2 > slots_.size()) grow();
        for (size_t i = slotOf(node, key);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (!s.node) {
                s = {node, key};
                ++used_;
                return true;
            }
            if (s.node == node && s.key == key) return false;
        }
    }
    void nodeIn() { ++nodes_; }
    void nodeOut() {
        if (--nodes_ > 0) return;
        std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
    }

private:
    struct Slot {
        const SrcFields* node = nullptr;
        const char* key = nullptr;
    };
    size_t slotOf(const SrcFields* node, const char* key) const {
        uint64_t h = reinterpret_cast<uintptr_t>(node) * 0x9E3779B97F4A7C15ull;
        h = (h ^ reinterpret_cast<uintptr_t>(key)) * 0xBF58476D1CE4E5B9ull;
        return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
    }
    void grow() {
        std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
        old.swap(slots_);
        used_ = 0;
        for (const Slot& s : old)
            if (s.node) insert(s.node, s.key);
    }
    std::vector<Slot> slots_;
    size_t used_ = 0;
    size_t nodes_ = 0;   // nodes whose keys are here
};
LongLists& longLists() {
    static LongLists* l = new LongLists;   // lives to the end, like the nodes
    return *l;
}
// A list this long, whose filter lets a key through, moves to the index.
constexpr size_t kIndexFrom = 24;
} // namespace

namespace {
// The figures nodes keep (see SrcFields::copiesFigures), by node; lives to
// the end, like the nodes.
std::unordered_map<const SrcFields*, std::unique_ptr<CopiesFigures>>& keptFigures() {
    static auto* m = new std::unordered_map<const SrcFields*, std::unique_ptr<CopiesFigures>>;
    return *m;
}
} // namespace

CopiesFigures* SrcFields::copiesFigures() const {
    if (!(destKeys_ & kFigures)) return nullptr;
    auto it = keptFigures().find(this);
    return it == keptFigures().end() ? nullptr : it->second.get();
}

CopiesFigures& SrcFields::keepCopiesFigures() {
    std::unique_ptr<CopiesFigures>& kept = keptFigures()[this];
    if (!kept) kept = std::make_unique<CopiesFigures>();
    destKeys_ |= kFigures;
    return *kept;
}

void SrcFields::figuresStale() {
    if (CopiesFigures* kept = copiesFigures())
        for (size_t& n : kept->copies) n = 0;
}

void SrcFields::dropFigures() {
    destKeys_ &= ~kFigures;
    keptFigures().erase(this);
}

SrcFields& SrcFields::operator=(SrcFields&& o) noexcept {
    if (this == &o) return *this;
    if (destKeys_ & kIndexed) leaveIndex();
    if (destKeys_ & kFigures) dropFigures();
    srcField = std::move(o.srcField);
    destField = std::move(o.destField);
    // The index holds the keys by the old node: this one looks its list up
    // again (every key's bit set) until it enters the index itself.
    destKeys_ = (o.destKeys_ & kIndexed) ? ~(kIndexed | kFigures) : (o.destKeys_ & ~kFigures);
    if (o.destKeys_ & kIndexed) o.leaveIndex();
    if (o.destKeys_ & kFigures) {
        // The figures follow the node to its new place.
        auto& kept = keptFigures();
        auto it = kept.find(&o);
        if (it != kept.end()) {
            std::unique_ptr<CopiesFigures> figures = std::move(it->second);
            kept.erase(it);
            kept[this] = std::move(figures);
            destKeys_ |= kFigures;
        }
    }
    o.destKeys_ = 0;
    o.srcField = LinkList();
    o.destField = LinkList();
    return *this;
}

void SrcFields::leaveIndex() {
    destKeys_ &= ~kIndexed;
    longLists().nodeOut();
}

void SrcFields::putDestLooked(LinkKey key, FieldData* f) {
    if (!(destKeys_ & kIndexed)) {
        if (destField.size() < kIndexFrom) return put(destField, key, f);
        LongLists& index = longLists();
        index.nodeIn();
        for (const SrcEntry& e : destField) index.insert(this, e.key.data());
        destKeys_ = ~kFigures | (destKeys_ & kFigures);
    }
    if (longLists().insert(this, key.data())) {
        destField.push_back({key, f});
        return;
    }
    put(destField, key, f);
}

const SrcEntry* SrcFields::findEntry(std::string_view name, std::string_view form) const {
    for (const auto& e : srcField)
        if (keyMatches(e.key, name, form)) return &e;
    return nullptr;
}

FieldData* sourceOf(const SrcEntry& e, const FieldData& reader) {
    if (e.field) return e.field;
    return reader.parent ? reader.parent->fieldDatas.findMade(e.key.view()) : nullptr;
}

// ---------------------------------------------------------------- FieldData

std::ostream& operator<<(std::ostream& out, const FieldText& t) { return out << t.str(); }

namespace fieldtext {
Slot* freeSlots = nullptr;
// (Made before any field where the compiler can make them at compile time;
// otherwise at start, and no field is written before main.)
#if defined(__GNUC__) && !defined(__clang__)
constinit
#endif
const std::string zeros[3] = {"0", "0.00", "0.000000"};

Slot* moreSlots() {
    // Blocks of 64 KiB, kept for the run of the program (their slots are
    // used again once free).
    static_assert(sizeof(std::string) >= sizeof(Slot) && alignof(std::string) <= alignof(std::max_align_t));
    constexpr size_t kSlots = 64 * 1024 / sizeof(std::string);
    auto* block = static_cast<unsigned char*>(::operator new(kSlots * sizeof(std::string)));
    for (size_t i = 1; i < kSlots; ++i) give(block + i * sizeof(std::string));
    return reinterpret_cast<Slot*>(block);
}
} // namespace fieldtext

FormBase* FieldData::definition() const { return parent ? parent->parent : nullptr; }
Taxpayer* FieldData::owner() const {
    FormBase* d = definition();
    return d ? d->parent : nullptr;
}
int FieldData::ownerIndex() const {
    Taxpayer* t = owner();
    return t ? t->index() : 0;
}
std::string_view FieldData::helpAnchor() const {
    Taxpayer* t = owner();
    return t ? t->fieldHelp(*this) : std::string_view();
}
const std::string& FieldData::formName() const {
    static const std::string none;
    FormBase* d = definition();
    return d ? d->formName : none;
}
std::string FieldData::qualifiedName() const { return formName() + "+" + fieldName; }
bool FieldData::compareLess(const FieldData& o) const { return qualifiedName() < o.qualifiedName(); }

std::string FieldData::formatNumber(double x, int decimals) { return fmtGrouped(x, decimals); }

bool FieldData::isTextType(int type) {
    switch (type) {
    case 0: case 4: case 5: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        return true;
    default:
        return false;
    }
}

Value FieldData::fieldValue() const {
    if (numericType(fieldType) && !isShare()) return Value::number(numValue);
    return Value::text(value);
}

Value FieldData::fieldRoundValue() const {
    if (fieldType == kMoney) return Value::number(roundValue);
    if (numericType(fieldType)) return Value::number(numValue);
    return Value::text(value);
}

void FieldData::setNumber(double x) { storeNumber(*this, x); }

void storeNumber(FieldData& f, double x) {
    double written = 0;
    char text[400];
    const char* end = writeF(x, text, written);
    // An amount worked out is stored as the form shows it, to the cent,
    // rounded from the figure as written. (A slip's share of an amount, and
    // an amount kept or shown to decimals of its own, keep what the share or
    // the display is worked from.)
    const bool cents = f.fieldType == kMoney && f.fieldDec <= 2 && (f.fieldSubType < 8 || f.fieldSubType > 11);
    if (cents && roundTo(written, 2) != written) end = writeF(roundTo(written, 2), text, written);
    knownNumber = &written;
    f.setFieldValue(std::string_view(text, static_cast<size_t>(end - text)));
}

bool FieldData::validate(std::string_view text) { return validate_call(*this, text); }

namespace {
// The types whose zero shows blank (unless the field keeps its zeros).
bool zeroShowsBlank(int type) {
    return type == 1 || type == 2 || type == 3 || type == 6 || type == 8 || type == 9 || type == 11;
}
} // namespace

void FieldData::holdWrittenZero() {
    double written = 0;
    char text[400];
    const char* end = writeF(0, text, written);
    normalisingNumber = &written;
    normalise(std::string_view(text, static_cast<size_t>(end - text)));
    normalisingNumber = nullptr;
    // (As setFieldValue blanks the display of a zero.)
    if (!noAutoClear && zeroShowsBlank(fieldType) && numValue == 0) dispValue.clear();
}

void FieldData::normalise(std::string_view t) {
    const int type = fieldType;
    switch (type) {
    case kText: {
        std::string s(t);
        if (fieldSubType == 5) {
            if (s.size() == 7 && s[3] == ' ') s.erase(3, 1);
            s = upper(s);
        } else if (fieldSubType == 17) {
            s = upper(s);
        }
        value = s;
        dispValue = s;
        break;
    }
    // (A zero of money, a number or a percentage is shown blank unless the
    // field keeps its zeros: setFieldValue then clears the display, which
    // is not written for nothing.)
    case kMoney: {
        assignWithout(value.edit(), t, ",$");
        value.settle();
        double x = readNumber(value);
        numValue = roundTo(x, 2);
        roundValue = fieldDec == 2 ? numValue : roundTo(x, fieldDec);
        const bool ownDecimals = fieldSubType == 10 || fieldSubType == 11;
        const double shown = ownDecimals ? roundValue : numValue;
        if (fieldSubType == 8 || fieldSubType == 9) {
            double p = 0;
            if (parent)
                if (FieldData* pf = parent->field("percentage_internal")) p = pf->fieldValue().num();
            numValue = roundTo(x * p, 4);
            roundValue = roundTo(x * p, fieldDec);
        }
        if (numValue != 0 || noAutoClear) assignGroupedRounded(dispValue.edit(), shown, ownDecimals ? fieldDec : 2);
        break;
    }
    case kNumber: {
        assignWithout(value.edit(), t, ",");
        value.settle();
        double x = readNumber(value);
        numValue = roundTo(x, fieldDec);
        roundValue = numValue;
        if (numValue != 0 || noAutoClear) dispValue = formatNumber(numValue, fieldDec);
        break;
    }
    case kPercent: {
        value = removeChars(t, "%,");
        double x = numberOf(value);
        numValue = roundTo(x / 100.0, fieldDec + 2);
        if (numValue != 0 || noAutoClear) dispValue = formatNumber(numValue * 100.0, fieldDec) + "%";
        break;
    }
    case kFlag:
        value = std::string(t);
        numValue = 0;
        dispValue = value;
        break;
    case kSIN: {
        value = removeChars(t, "- ");
        numValue = roundWhole(numberOf(value));
        // Only a number a SIN can be is converted and shown as one.
        const long long n = numValue >= 1 && numValue <= 999999999 ? static_cast<long long>(numValue) : 0;
        if (n != 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%03lld-%03lld-%03lld", n / 1000000, (n / 1000) % 1000, n % 1000);
            dispValue = buf;
        } else {
            dispValue.clear();
        }
        break;
    }
    case kYear:
        value = std::string(t);
        numValue = roundWhole(numberOf(value));
        dispValue = fmtPadded(numValue, 4);
        break;
    case kYear2:
    case kMonth:
    case kDay:
        value = std::string(t);
        numValue = roundWhole(numberOf(value));
        dispValue = fmtPadded(numValue, 2);
        break;
    case kPhone: {
        std::string s = removeChars(t, "() -");
        if (s.size() > 10) s.resize(10);
        value = s;
        numValue = roundWhole(numberOf(value));
        std::string d = fmtPadded(numValue, 10);
        if (d.size() >= 7) dispValue = "(" + d.substr(0, 3) + ") " + d.substr(3, 3) + "-" + d.substr(6);
        else dispValue = d;
        break;
    }
    case kNisaPin:
        if (t.empty()) {
            value.clear();
            dispValue.clear();
            numValue = 0;
        } else {
            numValue = roundWhole(numberOf(t));
            value = fmtPadded(numValue, 8);
            dispValue = value;
        }
        break;
    default:
        if (type >= 12 && type <= 18) {
            value = upper(t);
            dispValue = value;
        }
        break;
    }
}

namespace {
// What a preset text is stored as, by the text and the field's type,
// sub-type and decimals (a field not yet linked, in a model being built).
struct Preset {
    std::string key;   // see presetKey; the index views it
    std::string value, dispValue;
    double numValue = 0, roundValue = 0;
};
struct Presets {
    std::deque<Preset> kept;   // at fixed addresses
    FlatIndex<const Preset*> index;
};
Presets& presets() {
    static auto* p = new Presets;   // lives to the end
    return *p;
}
// The type, sub-type and decimals as three bytes, a '|', and the text,
// written into `buf`; an empty view when the text is too long to keep.
constexpr size_t kPresetKeyRoom = 96;
std::string_view presetKey(const FieldData& f, std::string_view text, char (&buf)[kPresetKeyRoom]) {
    if (text.size() + 4 > kPresetKeyRoom) return {};
    buf[0] = static_cast<char>(f.fieldType);
    buf[1] = static_cast<char>(f.fieldSubType);
    buf[2] = static_cast<char>(f.fieldDec);
    buf[3] = '|';
    std::memcpy(buf + 4, text.data(), text.size());
    return {buf, text.size() + 4};
}
} // namespace

void FieldData::presetValue(std::string_view t) {
    // Only while a store is a pure function of the text and the field's
    // type: nothing pushes or reviews, the field holds nothing yet, and its
    // value does not scale by its copy's share.
    if (calculation_inited || initDone || counter != 0 || !settledQueue.empty() || knownNumber || noAutoClear ||
        isShare() || t.empty() || !value.empty() || !dispValue.empty() || numValue != 0 || roundValue != 0) {
        setFieldValue(t);
        return;
    }
    char buf[kPresetKeyRoom];
    const std::string_view key = presetKey(*this, t, buf);
    if (key.empty()) {
        setFieldValue(t);
        return;
    }
    Presets& kept = presets();
    const uint32_t hash = hashName(key);
    if (const Preset* const* found = kept.index.find(key, hash)) {
        const Preset& p = **found;
        value = p.value;
        dispValue = p.dispValue;
        numValue = p.numValue;
        roundValue = p.roundValue;
        if (numValue != 0 && calculation) calculation->numberChanged();
        return;
    }
    setFieldValue(t);
    if (kept.kept.size() < 4096) {
        const Preset& p = kept.kept.emplace_back(Preset{std::string(key), value, dispValue, numValue, roundValue});
        kept.index.tryEmplace(std::string_view(p.key), &p, hash);
    }
}

void FieldData::setFieldValue(std::string_view t) {
    const double* known = knownNumber;
    knownNumber = nullptr;
    // Normalising is idempotent: storing the text a field already holds
    // changes nothing and pushes nothing, unless the field pushes every store
    // (noAutoClear) or scales by its copy's share.
    if (t == value && !noAutoClear && !isShare() && fieldType >= 0 && fieldType <= 18 &&
        !(value.empty() && !dispValue.empty()))
        return;
    ++counter;
    if (counter == 1 && initDone && !inBatch) info("Calculating...");

    const double oldNum = numValue;
    // The old texts are kept only where a comparison reads them.
    const bool numeric = numericType(fieldType);
    std::string oldText, oldDisp;
    if (!numeric) oldText = value;
    if (numeric && noAutoClear && initDone) oldDisp = dispValue;

    if (fieldType >= 0 && fieldType <= 18) {
        normalisingNumber = known;
        normalise(t);
        normalisingNumber = nullptr;
        if (numValue != oldNum && calculation) calculation->numberChanged();

        // Blank display.
        const bool zeroBlank = zeroShowsBlank(fieldType) && numValue == 0;
        if (noAutoClear) {
            if (t.empty() || clearing) dispValue.clear();
        } else if (t.empty() || zeroBlank) {
            dispValue.clear();
        }

        if (calculation_inited) {
            bool changed = noAutoClear || (textCompared(fieldType) ? value != oldText : numValue != oldNum);
            if (changed) {
                if (counter > kMaxPushDepth) {
                    ++engineFaults().depthExceeded;
                    logLine("Recalculation stopped: too deep at " + qualifiedName());
                } else {
                    push();
                }
            }
        }

        if (initDone) {
            bool reviewChange = numeric ? (oldNum != numValue || (noAutoClear && oldDisp != dispValue))
                                        : oldText != value;
            if (reviewChange)
                if (Taxpayer* tp = owner()) {
                    tp->returnReviewed = false;
                    tp->reviewDone = false;
                    tp->barcodeReviewDone = false;
                }
        }
    }

    --counter;
    if (counter == 0) {
        if (!settledQueue.empty()) drainSettled();
        if (initDone && !inBatch) info("");
    }
}

template <class Each, class EachCopy>
void FieldData::forEachTarget(Each&& each, EachCopy&& eachCopy) {
    if (!calculation) return;
    Taxpayer* tp = owner();
    // Walk by index: a calculation may add links while we go.
    for (size_t i = 0; i < calculation->destField.size(); ++i) {
        FieldData* d = calculation->destField[i].field;
        if (!d || !d->parent) continue;
        FormData* C = d->parent;
        FormBase* F = C->parent;
        bool sameCopy = C == parent;
        if (sameCopy) {
            each(d);
            if (d->fieldSubType != 18) continue;
        }
        // A province's multiple-jurisdiction forms follow the province like
        // its other forms; the others ending in MJ (S5AMJ) go by their kind.
        const bool mj = isMultiJurisdictionForm(F->formName) && !isProvinceCode(F->formName.substr(0, 2));
        if (F->formType != "P" || mj) {
            if (sameCopy) {
                // Sub-type 18: go on in every copy of its form.
                if (!(F->formMultiFormData || F->isSubForm)) continue;
            }
            if (F->formMultiFormData || F->isSubForm) {
                eachCopy(F, d, sameCopy ? C : nullptr);
            } else if (!sameCopy) {
                each(d);
            }
            continue;
        }
        if (sameCopy) continue;
        // A provincial form of several copies (ON-WSA): a link inside the
        // form goes on in each copy, as for any form of several copies.
        if (F->formMultiFormData && F == parent->parent) {
            eachCopy(F, d, nullptr);
            continue;
        }
        // A provincial form: only for the province in play (the province
        // its set belongs to, whatever its name says).
        const std::string prov = provinceOfForm(F->formName);
        bool run = false;
        if (clearing) {
            run = visitedProvince.found(F->formName);
        } else if (prov == provinceOf(F->parent ? F->parent : tp)) {
            run = true;
        } else {
            // The allocation of the return being recalculated.
            if (Taxpayer* rt = F->parent ? F->parent : tp) run = allocatedTo(*rt, prov);
        }
        if (run) each(d);
    }
}

void FieldData::push() {
    if (batchDepth > 0) {
        // The field of that name in every copy is queued as one entry.
        forEachTarget([](FieldData* f) { enqueueBatch(f); },
                      [](FormBase* F, FieldData* d, FormData*) { enqueueBatch(d, F); });
        return;
    }
    forEachTarget([](FieldData* f) { f->calculate(); },
                  [](FormBase* F, FieldData* d, FormData* skip) {
                      for (size_t k = 0; k < F->formDatas.size(); ++k) {
                          FormData* c = F->formDatas[k];
                          if (c == skip) continue;
                          if (FieldData* f = c->field(d->fieldName)) f->calculate();
                      }
                  });
}

// ---------------------------------------------------------------- BatchRecalc

BatchRecalc::BatchRecalc() {
    if (batchDepth++ == 0) refreshLevels();
}

BatchRecalc::~BatchRecalc() {
    if (batchDepth == 1) settle();
    --batchDepth;
    if (batchDepth == 0) {
        // Anything left (a stopped settle) is dropped with its marks.
        for (auto& e : batchQueue) unmark(e);
        batchQueue = {};
    }
}

bool BatchRecalc::active() { return batchDepth > 0; }

void BatchRecalc::settle() {
    if (batchDepth == 0 || settling || batchQueue.empty()) return;
    settling = true;
    refreshLevels();
    settleStamp = (settleStamp + 1) & 0xFFFFFFu;
    if (settleStamp == 0) settleStamp = 1;
    // What was queued before this settle takes its level now.
    for (auto& e : batchQueue) e.level = levelOf(e.field);
    std::make_heap(batchQueue.begin(), batchQueue.end(), laterInQueue);
    bool stopped = false;
    while (!batchQueue.empty()) {
        std::pop_heap(batchQueue.begin(), batchQueue.end(), laterInQueue);
        const Queued e = batchQueue.back();
        batchQueue.pop_back();
        unmark(e);
        FieldData* f = e.field;
        const int runs = runsThisSettle(f) + 1;
        countRun(f, runs);
        if (runs > kMaxBatchRuns) {
            ++engineFaults().notSettled;
            logLine("Recalculation did not settle: " + f->qualifiedName() + " worked " +
                    std::to_string(kMaxBatchRuns) + " times");
            stopped = true;
            break;
        }
        if (!e.everyCopy) {
            f->calculate();
            continue;
        }
        const std::vector<FormData*>& copies = e.everyCopy->formDatas;
        for (size_t k = 0; k < copies.size(); ++k)
            if (FieldData* x = copies[k]->field(f->fieldName)) x->calculate();
    }
    if (stopped) {
        for (auto& e : batchQueue) unmark(e);
        batchQueue.clear();
    }
    settling = false;
}

void FieldData::calculate() {
    if (isShare()) {
        std::string d = dispValue;
        setFieldValue(d);
        return;
    }
    FieldData* saved = currCalculationField;
    currCalculationField = this;
    struct Restore {
        FieldData* s;
        ~Restore() { currCalculationField = s; }
    } restore{saved};

    if (spouse_field && (session().taxpayerNumber == 1 || clearing)) return;

    if (inChart) {
        if (!chartCalc) {
            ++engineFaults().missingCalc;
            logLine("Exception caught: no chart calculation for " + qualifiedName());
            return;
        }
        try {
            chartCalc(*parent, chartRow);
        } catch (const std::exception& e) {
            ++engineFaults().calcException;
            logLine(std::string("Exception caught: ") + e.what());
        }
        return;
    }
    if (!calc) {
        ++engineFaults().missingCalc;
        logLine("Exception caught: no calculation " + fieldName + "_cal on form " + formName());
        return;
    }
    try {
        calc(*parent);
    } catch (const std::exception& e) {
        ++engineFaults().calcException;
        logLine(std::string("Exception caught: ") + e.what());
    }
}

} // namespace t1
