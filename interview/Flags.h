// The interview's yes/no flags of a return.
#pragma once

#include "model/Taxpayer.h"

namespace t1::interview {

// Creates the flag table under an empty root.
void init_flags(InterviewFlags& root);
// The number of flags under the root, at every level.
int flagCount(const InterviewFlags& root);

} // namespace t1::interview
