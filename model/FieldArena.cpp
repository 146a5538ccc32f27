// The engine's memory for links: the blocks kept for the run, the interned
// keys, the pool the link lists take their room from, and the lists kept
// once for every list holding the same links (LinkList::share).
#include "model/FieldData.h"

#include "model/FlatIndex.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace t1 {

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
            std::memcpy(&freed[c], static_cast<const void*>(p), sizeof(SrcEntry*));   // its link to the next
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
        std::memcpy(static_cast<void*>(p), &head, sizeof head);   // the free room holds the next link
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

} // namespace t1
