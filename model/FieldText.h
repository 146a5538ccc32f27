// A field's text (what it holds, or how it is shown). Most fields of most
// copies hold nothing, so an empty text keeps nothing but a null pointer:
// a field costs its text only once it is filled. A zero, which every
// calculated line of a slip holds, is shared by every field holding it
// and costs nothing either. It reads as the std::string it holds (an empty
// one when it holds none).
#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace t1 {

// The room of the texts fields hold: slots the size of a std::string, carved
// from large blocks and handed back to a list of free slots when a text is
// emptied (a field's text costs its string and no allocation of its own;
// the model is worked on one thread).
namespace fieldtext {
struct Slot {
    Slot* next;
};
extern Slot* freeSlots;
Slot* moreSlots();   // a new block's slots put on the free list; returns one
inline void* take() {
    Slot* s = freeSlots;
    if (!s) [[unlikely]]
        return moreSlots();
    freeSlots = s->next;
    return s;
}
inline void give(void* p) {
    auto* s = static_cast<Slot*>(p);
    s->next = freeSlots;
    freeSlots = s;
}

// The zeros the store writes: a whole number's, money's and a
// calculation's ("%f"). Kept for the run of the program, never written.
extern const std::string zeros[3];
inline bool isShared(const std::string* s) { return s == &zeros[0] || s == &zeros[1] || s == &zeros[2]; }
// The shared text equal to `t` (nullptr: none).
inline const std::string* sharedOf(std::string_view t) {
    if (t.empty() || t[0] != '0') return nullptr;
    switch (t.size()) {
    case 1: return &zeros[0];
    case 4: return t == std::string_view(zeros[1]) ? &zeros[1] : nullptr;
    case 8: return t == std::string_view(zeros[2]) ? &zeros[2] : nullptr;
    default: return nullptr;
    }
}
} // namespace fieldtext

class FieldText {
public:
    FieldText() = default;
    FieldText(const FieldText& o) : s_(!o.s_ || fieldtext::isShared(o.s_) ? o.s_ : make(*o.s_)) {}
    FieldText(FieldText&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    FieldText& operator=(const FieldText& o) { return *this = std::string_view(o); }
    FieldText& operator=(FieldText&& o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~FieldText() { clear(); }

    // (The text may view this one's own.)
    FieldText& operator=(std::string_view t) {
        if (t.empty()) clear();
        else if (const std::string* z = fieldtext::sharedOf(t)) share(z);
        else if (owned()) s_->assign(t.data(), t.size());
        else s_ = make(t);
        return *this;
    }
    FieldText& operator=(const std::string& t) { return *this = std::string_view(t); }
    FieldText& operator=(std::string&& t) {
        if (t.empty()) clear();
        else if (const std::string* z = fieldtext::sharedOf(t)) share(z);
        else if (owned()) *s_ = std::move(t);
        else s_ = make(std::move(t));
        return *this;
    }
    FieldText& operator=(const char* t) { return *this = std::string_view(t); }
    void clear() {
        if (!s_) return;
        if (!fieldtext::isShared(s_)) {
            s_->~basic_string();
            fieldtext::give(s_);
        }
        s_ = nullptr;
    }
    // The text to write in place; settle() gives back the room of a text
    // left empty or shared.
    std::string& edit() {
        if (owned()) [[likely]]
            return *s_;
        return editSlowly();
    }
    void settle() {
        // (Only a text starting with a zero may be one of the shared ones.)
        if (s_ && (s_->empty() || s_->front() == '0')) settleSlowly();
    }

    const std::string& str() const { return s_ ? *s_ : none(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    bool empty() const { return !s_ || s_->empty(); }
    size_t size() const { return s_ ? s_->size() : 0; }
    size_t length() const { return size(); }
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    char operator[](size_t i) const { return str()[i]; }
    char front() const { return str().front(); }
    char back() const { return str().back(); }
    std::string substr(size_t pos, size_t n = std::string::npos) const { return str().substr(pos, n); }
    size_t find(std::string_view t, size_t pos = 0) const { return str().find(t, pos); }
    size_t find(char c, size_t pos = 0) const { return str().find(c, pos); }
    size_t find_first_of(std::string_view t, size_t pos = 0) const { return str().find_first_of(t, pos); }
    size_t find_first_not_of(std::string_view t, size_t pos = 0) const { return str().find_first_not_of(t, pos); }
    size_t rfind(std::string_view t, size_t pos = std::string::npos) const { return str().rfind(t, pos); }
    size_t rfind(char c, size_t pos = std::string::npos) const { return str().rfind(c, pos); }
    bool starts_with(std::string_view t) const { return str().starts_with(t); }
    bool starts_with(char c) const { return str().starts_with(c); }
    bool ends_with(std::string_view t) const { return str().ends_with(t); }
    bool ends_with(char c) const { return str().ends_with(c); }
    int compare(std::string_view t) const { return str().compare(t); }
    auto begin() const { return str().begin(); }
    auto end() const { return str().end(); }

    friend bool operator==(const FieldText& a, const FieldText& b) { return a.str() == b.str(); }
    friend bool operator==(const FieldText& a, std::string_view b) { return std::string_view(a.str()) == b; }
    friend bool operator==(const FieldText& a, const char* b) { return std::string_view(a.str()) == b; }
    friend bool operator==(const FieldText& a, const std::string& b) { return a.str() == b; }
    friend std::strong_ordering operator<=>(const FieldText& a, const FieldText& b) { return a.str() <=> b.str(); }
    friend std::strong_ordering operator<=>(const FieldText& a, std::string_view b) {
        return std::string_view(a.str()) <=> b;
    }
    friend std::strong_ordering operator<=>(const FieldText& a, const std::string& b) { return a.str() <=> b; }
    friend std::strong_ordering operator<=>(const FieldText& a, const char* b) {
        return std::string_view(a.str()) <=> std::string_view(b);
    }
    friend std::string operator+(const FieldText& a, std::string_view b) { return std::string(a.str()).append(b); }
    friend std::string operator+(const FieldText& a, const char* b) { return std::string(a.str()).append(b); }
    friend std::string operator+(const FieldText& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const FieldText& a, char b) { return a.str() + b; }
    friend std::string operator+(std::string_view a, const FieldText& b) { return std::string(a).append(b.str()); }
    friend std::string operator+(const char* a, const FieldText& b) { return std::string(a).append(b.str()); }
    friend std::string operator+(const std::string& a, const FieldText& b) { return a + b.str(); }
    friend std::string operator+(std::string&& a, const FieldText& b) { return std::move(a.append(b.str())); }
    friend std::string operator+(char a, const FieldText& b) { return a + b.str(); }
    friend std::ostream& operator<<(std::ostream& out, const FieldText& t);

private:
    bool owned() const { return s_ && !fieldtext::isShared(s_); }
    [[gnu::noinline]] std::string& editSlowly() {
        s_ = make(s_ ? std::string_view(*s_) : std::string_view());
        return *s_;
    }
    [[gnu::noinline]] void settleSlowly() {
        if (s_->empty()) return clear();
        if (const std::string* z = fieldtext::sharedOf(*s_); z && z != s_) share(z);
    }
    void share(const std::string* z) {
        clear();
        s_ = const_cast<std::string*>(z);   // read only, never written through
    }
    template <class T>
    static std::string* make(T&& t) {
        return new (fieldtext::take()) std::string(std::forward<T>(t));
    }
    static const std::string& none() {
        static const std::string empty;
        return empty;
    }
    std::string* s_ = nullptr;
};

} // namespace t1
