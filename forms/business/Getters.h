// The getters the filing templates and barcode tables of the statements
// (T2125, T2121, T2042, T776) call by name: identification, fiscal period,
// name and address, accounting method, partnership share, partners, web
// presence and the key totals, each as the text written. One fixed table
// per form; the getters read only the copy they are called on.
#pragma once

#include "forms/slips/Getters.h"

#include <string_view>

namespace t1::business {

// The getter table of a statement form, nullptr for another form.
const GetterTable* statementGetters(std::string_view formName);

} // namespace t1::business
