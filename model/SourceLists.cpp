// The source lists: what a field reads and what reads it (SrcFields), the
// index of long dependant lists, and the figures a node keeps.
#include "model/FieldData.h"

#include "model/FormData.h"
#include "model/Store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace t1 {

namespace {
bool keyMatches(std::string_view key, std::string_view name, std::string_view form) {
    const size_t f = form.empty() ? 0 : form.size() + 1;
    if (key.size() != f + name.size()) return false;
    // Names read by one field often differ only in their last characters:
    // the last one is tried before the texts are compared.
    if (!name.empty() && key.back() != name.back()) return false;
    if (f != 0 && (key[f - 1] != '+' || std::memcmp(key.data(), form.data(), f - 1) != 0)) return false;
    return std::memcmp(key.data() + f, name.data(), name.size()) == 0;
}
} // namespace

void SrcFields::setSrc(std::string_view key, FieldData* f) {
    put(srcField, LinkKey(internKey(key)), f);
    linksChanged();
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

} // namespace t1
