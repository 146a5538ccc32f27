// The forms' process-wide state beside the returns. Everything runs on the
// main thread; the document puts it back to its start value (resetModel).
#pragma once

#include <string>

namespace t1 {

// The province of residence on December 31 the identification form last
// set: the province the screen shows, and the one a provincial credit form
// applies to.
extern std::string currProvince;
// The marital code of the spouse's return read from a file: 10 x status
// (1 married ... 6 single) plus 1 married or 2 common-law this year.
extern int fileMaritalStatus;

// Puts the state above back to its start value.
void resetFormsState();

} // namespace t1
