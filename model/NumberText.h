// Number texts written in place, for the store path: no temporary strings.
#pragma once

#include <string>

namespace t1 {

// "%f" of x into `out` (room for 400 characters), returning its end; sets
// `written` to the number the text reads as.
char* writeF(double x, char* out, double& written);
// fmtGroupedRounded(r, decimals) assigned to `out`, reusing its storage.
void assignGroupedRounded(std::string& out, double r, int decimals);

} // namespace t1
