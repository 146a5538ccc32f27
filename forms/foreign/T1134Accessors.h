// What the T1134 document reads of each form of the family, by the names
// its templates use: one getter table per form (forms/slips/Getters.h). A
// template gives the row after the name ("IsFA,3"); the summary's and the
// supplement's own getters take none.
#pragma once

#include "forms/slips/Getters.h"

#include <string_view>

namespace t1::t1134 {

// The getter table of a form of the family; nullptr for another form.
const GetterTable* getters(std::string_view form);

// The supplements' counter while their part of the document is written.
int& supplementSeqNum();

} // namespace t1::t1134
