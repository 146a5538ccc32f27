// Calculation by name, resolved once. Each copy class keeps a static table
// from a field name (or a chart column's base name) to the function that
// computes it; a field takes its function pointer when it is declared.
//
//   const CalcTable& FormT1::calcTable() const {
//       static const CalcTable t{{CALC(line15000), CALC(line23600)},
//                                {CHART(chart1_col3A_line)}};
//       return t;
//   }
//
// CALC(x) names "x" and calls the member x_cal(); CHART(x) names "x" and
// calls x_cal(int row). The class must declare `using Self = ThisClass;`.
#pragma once

#include "model/FieldName.h"
#include "model/FlatIndex.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

class FormData;
using CalcFn = void (*)(FormData&);
using ChartFn = void (*)(FormData&, int row);

struct CalcEntry {
    std::string_view name;
    CalcFn fn;
};

// The calculation of a field that another calculation writes (a slip's box
// totals, which its recount writes): it does nothing itself. A copy after a
// form's first may leave such a field unmade; made later, it holds what the
// writer's zero leaves there once the writer has written the copy's totals
// (FormData::wroteTotals), and nothing before.
void writtenElsewhere(FormData&);
struct ChartEntry {
    std::string_view name;
    ChartFn fn;
};

// What the field declared at each place of a copy resolved to: a later copy
// declaring the same name at the same place takes it from here instead of
// resolving it again. The names by place are also the copies' lookup by name
// while a copy declares its fields as the places hold them (see FieldTable).
class ResolvedPlaces {
public:
    struct Resolved {
        std::string name;            // beside the entry: checking a place reads nothing else
        uint32_t hash = 0;           // hashName(name)
        FieldName kept;              // name as internName kept it
        CalcFn calc = nullptr;
        ChartFn chart = nullptr;
        int chartRow = 0;
        bool inChart = false;
        mutable bool repeated = false;   // the name is held by an earlier place as well
        // The declaration a copy declaring the field unmade keeps (see
        // FieldTable::putUnmade); nullptr until one does.
        mutable const struct FieldDeclared* declared = nullptr;
    };
    ResolvedPlaces() = default;
    // What was kept is only a help: a table copied or moved starts empty,
    // as a new one.
    ResolvedPlaces(const ResolvedPlaces&) {}
    ResolvedPlaces& operator=(const ResolvedPlaces&) {
        clear();
        return *this;
    }

    // The entry kept for place `i`, when it is for `name` declared the same
    // way (in a chart or not); nullptr otherwise.
    const Resolved* at(size_t i, std::string_view name, bool inChart) const {
        if (i >= places_.size()) return nullptr;
        const Resolved& r = places_[i];
        return r.inChart == inChart && sameText(r.name, name) ? &r : nullptr;
    }
    // `r.kept` must be internName(r.name).
    void keep(size_t i, Resolved r);

    // Moves on whenever a place takes another name: a lookup by place made
    // before no longer holds.
    uint64_t generation() const { return generation_; }
    // The first place holding `name` (hash: hashName(name)); -1 for none.
    int32_t placeOf(std::string_view name, uint32_t hash) const {
        if (indexed_ < places_.size()) catchUp();
        const uint32_t* p = byName_.find(name, hash);
        return p ? static_cast<int32_t>(*p) : -1;
    }
    // Whether the name at place `i` is held by an earlier place as well.
    bool repeatedAt(size_t i) const {
        if (i >= places_.size()) return false;
        if (indexed_ <= i) catchUp();
        return places_[i].repeated;
    }

private:
    // Names are short: compared a word at a time (the last word overlapping
    // the one before), without a call.
    static bool sameText(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n != b.size()) return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n >= 8) {
            for (size_t i = 0; i + 8 < n; i += 8)
                if (word<uint64_t>(p + i) != word<uint64_t>(q + i)) return false;
            return word<uint64_t>(p + n - 8) == word<uint64_t>(q + n - 8);
        }
        if (n >= 4) return word<uint32_t>(p) == word<uint32_t>(q) && word<uint32_t>(p + n - 4) == word<uint32_t>(q + n - 4);
        for (size_t i = 0; i < n; ++i)
            if (p[i] != q[i]) return false;
        return true;
    }
    template <class W>
    static W word(const char* p) {
        W w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    void clear();
    void catchUp() const;   // the lookup by name covers every place
    std::vector<Resolved> places_;
    uint64_t generation_ = 0;
    mutable FlatIndex<uint32_t> byName_;   // keys view the interned names
    mutable size_t indexed_ = 0;           // the places it covers
};

class CalcTable {
public:
    CalcTable() = default;
    CalcTable(std::initializer_list<CalcEntry> calcs, std::initializer_list<ChartEntry> charts = {},
              const CalcTable* base = nullptr);
    // A table made at run time (its names must outlive it).
    static CalcTable of(std::vector<CalcEntry> calcs);
    // A table put together at run time (forms that share blocks of formulas).
    CalcTable(std::vector<CalcEntry> calcs, std::vector<ChartEntry> charts, const CalcTable* base = nullptr);
    CalcFn find(std::string_view name) const { return find(name, hashName(name)); }
    CalcFn find(std::string_view name, uint32_t hash) const;   // hash: hashName(name)
    ChartFn findChart(std::string_view base) const;
    // Every name this table (and its base) resolves, for the vocabulary check.
    std::vector<std::string_view> names() const;
    std::vector<std::string_view> chartNames() const;
    // Whether the table resolves no name at all.
    bool empty() const { return calcs_.empty() && charts_.empty() && !base_; }

    // What the fields declared in copies of a class with this table
    // resolved to, by place (see ResolvedPlaces).
    ResolvedPlaces& resolved() const { return resolved_; }

private:
    void buildIndex() const;
    mutable ResolvedPlaces resolved_;
    std::vector<CalcEntry> calcs_;   // sorted by name
    // Every name this table and its bases resolve, built on the first find.
    mutable FlatIndex<CalcFn> index_;
    mutable bool indexed_ = false;
    std::vector<ChartEntry> charts_; // sorted by name
    const CalcTable* base_ = nullptr;
};

} // namespace t1

#define CALC(method) \
    ::t1::CalcEntry { #method, [](::t1::FormData& f_) { static_cast<Self&>(f_).method##_cal(); } }
#define CHART(method) \
    ::t1::ChartEntry { #method, [](::t1::FormData& f_, int row_) { static_cast<Self&>(f_).method##_cal(row_); } }
