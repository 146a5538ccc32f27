// The province or territory of a Canadian postal code.
#pragma once

#include <string>
#include <string_view>

namespace t1 {

// By the code's first letter (X0A, X0B and X0C are Nunavut, any other X
// the Northwest Territories); "" for a letter no province has.
std::string provinceFromPostalCode(std::string_view code);

} // namespace t1
