// A lookup by name for the model's tables (a copy's fields, a form's
// dependency nodes): open addressing in one array, the hash kept beside each
// key so that a probe touches the key's text only when the hashes agree.
// Keys are views: the text must outlive the index (it is the name held by the
// entry itself, or text the owner keeps). Entries are never removed.
// With a KeyOf (a function object giving an entry's key from its value, such
// as a pointer to a record holding its own name) a slot keeps no key at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace t1 {

// Names are short: this reads them eight bytes at a time (the last four to
// eight bytes, or up to three single ones, as one word) and mixes the words
// with multiplies, a few cycles a name. Never 0 (an empty slot).
inline uint32_t hashName(std::string_view s) {
    const char* p = s.data();
    size_t n = s.size();
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    for (; n > 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    uint64_t last = 0;
    if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        last = (uint64_t{a} << 32) | b;
    } else if (n > 0) {
        last = (uint64_t{static_cast<unsigned char>(p[0])} << 16) |
               (uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) | static_cast<unsigned char>(p[n - 1]);
    }
    h = (h ^ last) * 0x94D049BB133111EBull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<uint32_t>(h) | 0x80000000u;
}

template <class V, class KeyOf = void>
class FlatIndex {
public:
    // The value under `key`, or nullptr. (Each lookup also takes the key's
    // hashName when the caller has it already.)
    V* find(std::string_view key) const { return find(key, hashName(key)); }
    V* find(std::string_view key, uint32_t tag) const {
        if (size_ == 0) return nullptr;
        for (size_t i = tag & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.tag == 0) return nullptr;
            if (s.tag == tag && keyOf(s) == key) return const_cast<V*>(&s.value);
        }
    }
    // Whether `key` is there; if so `stored` views the text it was entered with.
    bool findKey(std::string_view key, std::string_view& stored) const {
        return findKey(key, hashName(key), stored);
    }
    bool findKey(std::string_view key, uint32_t tag, std::string_view& stored) const {
        if (size_ == 0) return false;
        for (size_t i = tag & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.tag == 0) return false;
            if (s.tag == tag && keyOf(s) == key) {
                stored = keyOf(s);
                return true;
            }
        }
    }
    // Enters `key` with `value` unless the key is there: the entry's value,
    // and whether it was added.
    std::pair<V*, bool> tryEmplace(std::string_view key, V value) {
        return tryEmplace(key, std::move(value), hashName(key));
    }
    std::pair<V*, bool> tryEmplace(std::string_view key, V value, uint32_t tag) {
        if ((size_ + 1) * 4 > slots_.size() * 3) grow(size_ + 1);
        for (size_t i = tag & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.tag == 0) {
                s.tag = tag;
                s.value = std::move(value);
                if constexpr (kKeyed) {
                    s.key = key.data();
                    s.len = static_cast<uint32_t>(key.size());
                }
                ++size_;
                return {&s.value, true};
            }
            if (s.tag == tag && keyOf(s) == key) return {&s.value, false};
        }
    }
    void reserve(size_t n) {
        if (n * 4 > slots_.size() * 3) grow(n);
    }
    size_t size() const { return size_; }

private:
    static constexpr bool kKeyed = std::is_void_v<KeyOf>;
    struct KeyedSlot {
        const char* key = nullptr;
        uint32_t len = 0;
        uint32_t tag = 0;   // the key's hash; 0: empty
        V value{};
    };
    struct ValueSlot {
        uint32_t tag = 0;
        V value{};
    };
    using Slot = std::conditional_t<kKeyed, KeyedSlot, ValueSlot>;
    static std::string_view keyOf(const Slot& s) {
        if constexpr (kKeyed) return std::string_view(s.key, s.len);
        else return KeyOf{}(s.value);
    }
    void grow(size_t n) {
        size_t cap = 8;
        while (cap * 3 < n * 4) cap *= 2;   // at most three quarters full
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(cap, Slot{});
        mask_ = cap - 1;
        for (Slot& s : old) {
            if (s.tag == 0) continue;
            size_t i = s.tag & mask_;
            while (slots_[i].tag != 0) i = (i + 1) & mask_;
            slots_[i] = std::move(s);
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    size_t mask_ = 0;
};

} // namespace t1
