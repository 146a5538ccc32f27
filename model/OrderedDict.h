// MutableOrderedDictionary: a keyed table plus the list of stored objects in
// the order they were stored. Lookups go by key; objectAtIndex and count
// follow the stored list. Storing a key twice replaces the key's entry but
// the list keeps both objects (callers store each key once). The keyed walk
// (objectEnumerator) follows the order in which keys were first stored, so
// nothing built from it depends on hash order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace t1 {

template <class T>
class MutableOrderedDictionary {
public:
    void setObject(T obj, std::string key) {
        store(obj, std::move(key));
        array_.push_back(obj);
    }
    void setObject(T obj, std::string key, size_t index) {
        store(obj, std::move(key));
        if (index > array_.size()) index = array_.size();
        array_.insert(array_.begin() + static_cast<std::ptrdiff_t>(index), obj);
    }
    // The object under the key, or a value-initialised T (null) when none.
    T objectForKey(std::string_view key) const {
        auto it = index_.find(key);
        return it == index_.end() ? T{} : keys_[it->second].second;
    }
    bool contains(std::string_view key) const { return index_.find(key) != index_.end(); }
    T objectAtIndex(size_t i) const { return array_.at(i); }
    size_t count() const { return array_.size(); }

    // Starts the keyed walk; nextObject continues the last walk started.
    void objectEnumerator() const { walk_ = 0; }
    T nextObject() const {
        while (walk_ < keys_.size()) {
            const auto& e = keys_[walk_++];
            if (e.live) return e.second;
        }
        return T{};
    }
    // The keyed walk as a loop: f(key, object) in first-stored key order.
    template <class F>
    void forEachKeyed(F&& f) const {
        for (const auto& e : keys_)
            if (e.live) f(e.first, e.second);
    }

    void removeObjectAtIndex(size_t i) {
        if (i >= array_.size()) return;
        T obj = array_[i];
        for (auto& e : keys_) {
            if (e.live && e.second == obj) {
                index_.erase(std::string_view(e.first));
                e.live = false;
                break;
            }
        }
        array_.erase(array_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void removeAllObjects() {
        index_.clear();
        keys_.clear();
        array_.clear();
        walk_ = 0;
    }
    template <class Less>
    void sortUsing(Less less) {
        std::stable_sort(array_.begin(), array_.end(), less);
    }

    auto begin() const { return array_.begin(); }
    auto end() const { return array_.end(); }

private:
    struct Entry {
        std::string first;
        T second;
        bool live = true;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void store(T obj, std::string key) {
        auto it = index_.find(std::string_view(key));
        if (it != index_.end()) {
            keys_[it->second].second = obj;
            return;
        }
        // A deque keeps its entries in place, so the index may view their keys.
        keys_.push_back({std::move(key), obj, true});
        index_.emplace(std::string_view(keys_.back().first), keys_.size() - 1);
    }

    std::unordered_map<std::string_view, size_t, Hash, std::equal_to<>> index_;
    std::deque<Entry> keys_;
    std::vector<T> array_;
    mutable size_t walk_ = 0;
};

} // namespace t1
