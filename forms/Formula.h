// Small helpers the formulas of every form share. The readers read in the
// calculation in progress, like FormData::num and FormData::text.
#pragma once

#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Globals.h"

#include <initializer_list>

#include <string_view>

namespace t1::formula {

// A number of the copy being calculated (a declared source).
inline double n(std::string_view name) { return FormData::num(name); }
// A tick box (or any text source) of the copy is filled.
inline bool ticked(std::string_view name) { return !FormData::text(name).empty(); }
// The amount, or 0 when it is negative.
inline double floorZero(double x) { return x < 0 ? 0 : x; }
// A field of the copy being calculated holds an entry: its display text is
// not empty (an entered 0 of a field marked noAutoClear counts). Read the
// amount with n(), which the line declares.
inline bool entered(std::string_view name) {
    const FieldData* self = currCalculationField;
    const FieldData* f = self && self->parent ? self->parent->field(name) : nullptr;
    return f && !f->dispValue.empty();
}
// Any of the copy's fields holds an amount other than 0 (a print decision).
inline bool anyNonZero(const FormData& c, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const FieldData* f = c.field(name); f && f->numValue != 0) return true;
    return false;
}

} // namespace t1::formula
