// Small helpers the formulas of every form share. The readers read in the
// calculation in progress, like FormData::num and FormData::text.
#pragma once

#include "model/FormData.h"

#include <string_view>

namespace t1::formula {

// A number of the copy being calculated (a declared source).
inline double n(std::string_view name) { return FormData::num(name); }
// A tick box (or any text source) of the copy is filled.
inline bool ticked(std::string_view name) { return !FormData::text(name).empty(); }
// The amount, or 0 when it is negative.
inline double floorZero(double x) { return x < 0 ? 0 : x; }

} // namespace t1::formula
