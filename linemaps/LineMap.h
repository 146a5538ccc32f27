// The line maps: copies whose filing rows say, for each CRA line code, how
// the value is written and where it comes from. A row whose source is
// "$name" is answered by the copy's line method `name` (no argument; the
// text to file: "%.2f" for an amount, a whole number (a half rounded away
// from zero) for a count or a code, always with a period). Each copy class lists its line methods once, in a
// static table, so a name is found without building anything at each read.
#pragma once

#include "model/FormDataSFD.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

// One row of a line map as its class writes it down: CRA line code, value
// type ("$", "$/C", "N", "M", "A") and source ("$method", "(field,form)" or
// "(field,province,form,...)").
struct LineRowSpec {
    std::string_view code, type, source;
};

// One copy of a line map ("Field", "Sfield", "Condense", "X12").
class LineMapCopy : public FormDataSFD {
public:
    // Starts the filing line table afresh with the rows given, in order (the
    // table is sorted by code afterwards, when the copy's fields are added).
    void addRows(std::span<const LineRowSpec> rows) {
        fieldCount = 0;
        for (const LineRowSpec& r : rows) add_netfile_field(r.code, r.type, r.source);
    }

    // The text of the line method `name`; nullopt when the class has none.
    virtual std::optional<std::string> callLineMethod(std::string_view name) = 0;
    virtual bool hasLineMethod(std::string_view name) const = 0;
    // The names of every line method of the class (a start-up check calls
    // them all on a full return).
    virtual std::vector<std::string_view> lineMethodNames() const { return {}; }
};

// A copy class's line methods by name, sorted once (methods answering R:
// a text, or yes/no for the conditions of "X12").
template <class C, class R = std::string>
class LineMethodTable {
public:
    using Method = R (C::*)();
    struct Entry {
        std::string_view name;
        Method method;
    };
    LineMethodTable(std::initializer_list<Entry> entries) : entries_(entries) {
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    }
    const Method* find(std::string_view name) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                                   [](const Entry& e, std::string_view n) { return e.name < n; });
        return it != entries_.end() && it->name == name ? &it->method : nullptr;
    }
    std::span<const Entry> entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// A table row: LINE_METHOD(line10026) inside a class that defines `Self`.
#define LINE_METHOD(name) {#name, &Self::name}

// Implements the look-up from the class's `static const LineMethodTable<C>& lineMethods()`.
template <class C, class Base = LineMapCopy>
class LineMapWithTable : public Base {
public:
    std::optional<std::string> callLineMethod(std::string_view name) override {
        if (auto* m = C::lineMethods().find(name)) return (static_cast<C*>(this)->**m)();
        return std::nullopt;
    }
    bool hasLineMethod(std::string_view name) const override { return C::lineMethods().find(name) != nullptr; }
    std::vector<std::string_view> lineMethodNames() const override {
        std::vector<std::string_view> names;
        for (const auto& e : C::lineMethods().entries()) names.push_back(e.name);
        return names;
    }
};

} // namespace t1
