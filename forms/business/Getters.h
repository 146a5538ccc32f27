// The getters the filing templates and barcode tables of the statements
// (T2125, T2121, T2042, T776) call by name: identification, fiscal period,
// name and address, accounting method, partnership share, partners, web
// presence and the key totals, each as the text written. One fixed table
// per form, which the form class answers (FormT2125::getters() ...); the
// getters read only the copy they are called on.
#pragma once

#include "forms/slips/Getters.h"

#include <string>
#include <string_view>

namespace t1::business {

// A date of the copy's year, month and day fields (`prefix` + "year", ...)
// in the format given; empty when a part is 0.
std::string periodDate(const FormData& c, const char* prefix, const char* fmt);
// A share below 100% with `scale` implied decimals in the format given
// ("%04.0f" of 10000 x share); 100% or more keeps only its part below 100%,
// and none is the empty text.
std::string impliedShare(double x, double scale, const char* fmt);

} // namespace t1::business
