// The calculation's context: the field being calculated, the return that
// owns it and that return's province of residence. Formulas read these,
// never the return or the province the screen happens to show.
#pragma once

#include <string>

namespace t1 {

class FieldData;
class Taxpayer;

// The field being calculated; nullptr outside a calculation.
FieldData* calcField();
// The index of the return that owns the field being calculated (0 the
// taxpayer, 1 the spouse); outside a calculation, the current return.
int calcReturnIndex();
Taxpayer* calcReturn();
// The other return of the couple, seen from calcReturnIndex().
int calcSpouseIndex();
// The province of residence of the calculation's return ("" when not set).
const std::string& calcProvince();
// The province of residence of a return: the code its identification form
// holds on 31 December ("" when not set or no return).
const std::string& provinceOf(const Taxpayer* tp);

} // namespace t1
