// The filing accessors of the statement T1135 (its entry rows) and of the
// worksheet T1135A (its rows, given by number): one table of names for both.
#include "forms/foreign/T1135.h"
#include "forms/foreign/T1135A.h"
#include "forms/foreign/T1135Chart.h"

#include "model/FieldData.h"
#include "model/Numbers.h"

#include <deque>
#include <utility>
#include <vector>

namespace t1 {

namespace foreign {

std::string filedAmount(std::string_view display, double stored) {
    if (display.empty()) return {};
    return fmtWhole(stored);
}

namespace {

// The field of a column: on the statement the entry row, on the worksheet row `row`.
template <bool Rowed>
const FieldData* cellOf(const FormData& c, const char* column, int row) {
    if constexpr (Rowed) return c.field(std::string(column) + std::to_string(row));
    else return c.field(column);
}

bool filled(const FieldData* f) { return f && !f->value.empty(); }

// Whether the row holds a record to file: an amount other than zero (a
// negative gain counts); other property also by its description and
// country code together.
template <bool Rowed, int K>
GetterAnswer recordTest(const FormData& c, int row) {
    const PropertyCategory& cat = kPropertyCategories[K];
    if (K == 5 && filled(cellOf<Rowed>(c, cat.nameColumn, row)) && filled(cellOf<Rowed>(c, cat.country, row)))
        return GetterAnswer::flag(true);
    for (const char* column : cat.amounts)
        if (column)
            if (const FieldData* f = cellOf<Rowed>(c, column, row); f && f->numValue != 0) return GetterAnswer::flag(true);
    return GetterAnswer::flag(false);
}

template <bool Rowed, int K, int C>
GetterAnswer enteredAmount(const FormData& c, int row) {
    const FieldData* f = cellOf<Rowed>(c, kPropertyCategories[K].amounts[C], row);
    return GetterAnswer::of(f ? filedAmount(f->dispValue, f->numValue) : std::string());
}

// A total is always filed, "0" when nothing is behind it.
template <int K, int C>
GetterAnswer totalAmount(const FormData& c, int) {
    const FieldData* f = c.field(std::string(kPropertyCategories[K].totals[C]) + "_total");
    return GetterAnswer::of(filedAmount("0", f ? f->numValue : 0));
}

template <bool Rowed, int K, int... C>
void addCategory(std::vector<GetterEntry>& out, std::deque<std::string>& names, std::integer_sequence<int, C...>) {
    const PropertyCategory& cat = kPropertyCategories[K];
    out.push_back({cat.recordTest, &recordTest<Rowed, K>});
    ((cat.amounts[C] ? out.push_back({cat.amounts[C], &enteredAmount<Rowed, K, C>}) : void()), ...);
    if constexpr (!Rowed)
        ((C < 4 && cat.totals[C < 4 ? C : 0] && C < 4
              ? (names.push_back(std::string(cat.totals[C < 4 ? C : 0]) + "_total"),
                 out.push_back({names.back(), &totalAmount<K, (C < 4 ? C : 0)>}))
              : void()),
         ...);
}

template <bool Rowed, int... K>
std::vector<GetterEntry> categories(std::deque<std::string>& names, std::integer_sequence<int, K...>) {
    std::vector<GetterEntry> out;
    (addCategory<Rowed, K>(out, names, std::make_integer_sequence<int, 5>{}), ...);
    return out;
}

template <bool Rowed>
const GetterTable& propertyGetters() {
    static std::deque<std::string> names;   // the totals' names, kept for the table
    static const GetterTable table(categories<Rowed>(names, std::make_integer_sequence<int, kCategories>{}));
    return table;
}

} // namespace
} // namespace foreign

const GetterTable& FormT1135::getters() { return foreign::propertyGetters<false>(); }
const GetterTable& FormT1135A::getters() { return foreign::propertyGetters<true>(); }

} // namespace t1
