// What the T1134 document reads of each form of the family, by the names
// its templates use: one getter table per form, which the form class
// answers (FormT1134::getters() ..., forms/slips/Getters.h). A
// template gives the row after the name ("IsFA,3"); the summary's and the
// supplement's own getters take none.
#pragma once

#include "forms/slips/Getters.h"

#include <string_view>

namespace t1::t1134 {

// The supplements' counter while their part of the document is written.
int& supplementSeqNum();

} // namespace t1::t1134
