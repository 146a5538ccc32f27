// A planner run headless (t1calc --plan): its 21 samples, its best value,
// and the returns left as closing the planner leaves them.
#pragma once

#include <string>

namespace t1::planners {

// `name`: rrsp, pension, medical or donation. Appends to `out` one line a
// sample, "sampleN=INPUT BALANCE BALANCE@2 COMBINED", then "best=VALUE"
// (the donation planner's "best=SPLIT CLAIMLEVEL"; none for the RRSP
// planner, which has no search). False with the planner's refusal in
// `message` when it cannot open; a question it would ask goes into
// `message` too, answered Yes.
bool runPlan(const std::string& name, std::string& out, std::string& message);

} // namespace t1::planners
