// Inside the engine: storing a calculation's result without reading back
// the text just written for it.
#pragma once

#include <string>

namespace t1 {

class FieldData;

// "%f" of x, and in `written` the number that text reads as (numberOf).
std::string fmtF(double x, double& written);

// Stores "%f" of x in the field, as setFieldValue(fmtF(x)) does.
void storeNumber(FieldData& f, double x);

// To be called when a link between fields changes other than through
// SrcFields (which tells it itself): a batch works out its order again.
void linksChanged();

} // namespace t1
