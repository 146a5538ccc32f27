// The formulas of the row kinds every form shares.
#include "forms/Rows.h"

#include "model/Context.h"
#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Globals.h"

#include <algorithm>

namespace t1::rows {

// The row is looked up by the form and name of the field being calculated. The static empty list
// gives a reference to return outside a calculation.
const std::vector<SourceRef>& sourcesOfCalc() {
    static const std::vector<SourceRef> none;
    const FieldData* c = calcField();
    return c ? sourcesOfLine(c->formName(), c->fieldName) : none;
}

std::vector<double> valuesOfCalc() { return plainValues(sourcesOfCalc()); }

namespace {

// Order counts here: 100, 30 and 20 give 50, while 20 and 50 give -30, which less() stores and
// floorLess() raises to 0.
double firstLessOthers(const std::vector<double>& v) {
    if (v.empty()) return 0;
    double d = v[0];
    for (size_t i = 1; i < v.size(); ++i) d -= v[i];
    return d;
}

} // namespace

void copyOf(FormData&) {
    const std::vector<double> v = valuesOfCalc();
    FormData::result(v.empty() ? 0 : v[0]);
}

void sum(FormData&) {
    double s = 0;
    for (double x : valuesOfCalc()) s += x;
    FormData::result(s);
}

void less(FormData&) { FormData::result(firstLessOthers(valuesOfCalc())); }

void floorLess(FormData&) { FormData::result(std::max(0.0, firstLessOthers(valuesOfCalc()))); }

void least(FormData&) {
    const std::vector<double> v = valuesOfCalc();
    // On an empty list min_element() returns the end, which must not be dereferenced.
    FormData::result(v.empty() ? 0 : *std::min_element(v.begin(), v.end()));
}

void times(FormData&) {
    // Starting from 1 means that a row without values gives 1, not the 0 of the other kinds.
    double p = 1;
    for (double x : valuesOfCalc()) p *= x;
    FormData::result(p);
}

std::vector<LineDecl> declsOf(std::span<const Row> rows) {
    std::vector<LineDecl> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out.push_back({r.name, r.sources});
    return out;
}

void declareRowFields(FormData& copy, std::span<const LineDecl> lines) {
    // Made on the copy itself, outside its form's add_fields as well (from
    // declareLines, once the copy's own fields are declared).
    FormData* const declaring = currInitForm;
    // The form in progress is put back after the loop, so a caller that is itself declaring a form
    // goes on with its own.
    currInitForm = &copy;
    for (const LineDecl& l : lines)
        if (!copy.field(l.name)) copy.new_field_made(l.name, kMoney);
    currInitForm = declaring;
}

} // namespace t1::rows
