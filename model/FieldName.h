// A field's name. A model holds tens of thousands of fields and a few
// thousand names, so each name is kept once for the run of the program and a
// field holds a pointer to it: equal names are the same text at the same
// address. It reads as the std::string it points to.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace t1 {

class FieldName;
// The name kept for `name` (made on first use).
FieldName internName(std::string_view name);
// The same when the caller has hashName(name) already.
FieldName internName(std::string_view name, uint32_t hash);

class FieldName {
public:
    FieldName() : s_(&none()) {}
    explicit FieldName(std::string_view name) { *this = internName(name); }
    FieldName& operator=(std::string_view name) { return *this = internName(name); }
    FieldName& operator=(const std::string& name) { return *this = internName(name); }
    FieldName& operator=(const char* name) { return *this = internName(name); }

    const std::string& str() const { return *s_; }
    operator const std::string&() const { return *s_; }
    operator std::string_view() const { return *s_; }

    const char* c_str() const { return s_->c_str(); }
    const char* data() const { return s_->data(); }
    size_t size() const { return s_->size(); }
    size_t length() const { return s_->size(); }
    bool empty() const { return s_->empty(); }
    char front() const { return s_->front(); }
    char back() const { return s_->back(); }
    char operator[](size_t i) const { return (*s_)[i]; }
    std::string substr(size_t pos, size_t n = std::string::npos) const { return s_->substr(pos, n); }
    size_t find(std::string_view t, size_t pos = 0) const { return s_->find(t, pos); }
    size_t find(char c, size_t pos = 0) const { return s_->find(c, pos); }
    size_t rfind(std::string_view t, size_t pos = std::string::npos) const { return s_->rfind(t, pos); }
    size_t rfind(char c, size_t pos = std::string::npos) const { return s_->rfind(c, pos); }
    bool starts_with(std::string_view t) const { return s_->starts_with(t); }
    bool starts_with(char c) const { return s_->starts_with(c); }
    bool ends_with(std::string_view t) const { return s_->ends_with(t); }
    bool ends_with(char c) const { return s_->ends_with(c); }
    auto begin() const { return s_->begin(); }
    auto end() const { return s_->end(); }

    // Equal names are one kept text.
    friend bool operator==(const FieldName& a, const FieldName& b) { return a.s_ == b.s_; }
    friend bool operator==(const FieldName& a, std::string_view b) { return std::string_view(*a.s_) == b; }
    friend bool operator==(const FieldName& a, const char* b) { return std::string_view(*a.s_) == b; }
    friend bool operator==(const FieldName& a, const std::string& b) { return *a.s_ == b; }
    friend bool operator<(const FieldName& a, const FieldName& b) { return *a.s_ < *b.s_; }
    friend std::string operator+(const FieldName& a, std::string_view b) { return std::string(*a.s_).append(b); }
    friend std::string operator+(const FieldName& a, const char* b) { return std::string(*a.s_).append(b); }
    friend std::string operator+(const FieldName& a, char b) { return std::string(*a.s_) + b; }
    friend std::string operator+(std::string_view a, const FieldName& b) { return std::string(a).append(*b.s_); }
    friend std::string operator+(const char* a, const FieldName& b) { return std::string(a).append(*b.s_); }
    friend std::string operator+(std::string a, const FieldName& b) { return std::move(a.append(*b.s_)); }
    friend std::ostream& operator<<(std::ostream& out, const FieldName& n);

private:
    friend FieldName internName(std::string_view name, uint32_t hash);
    explicit FieldName(const std::string* kept) : s_(kept) {}
    static const std::string& none() {
        static const std::string empty;
        return empty;
    }
    const std::string* s_;
};

} // namespace t1
