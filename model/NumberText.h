// Number texts written in place, for the store path: no temporary strings.
#pragma once

#include <string>

namespace t1 {

// out = [b, b + n): a text of the same length (a number stored again) is
// written over in place.
inline void assignText(std::string& out, const char* b, size_t n) {
    if (out.size() != n) {
        out.assign(b, n);
        return;
    }
    char* d = out.data();
    for (size_t i = 0; i < n; ++i) d[i] = b[i];
}

// "%f" of x into `out` (room for 400 characters), returning its end; sets
// `written` to the number the text reads as.
char* writeF(double x, char* out, double& written);
// fmtGroupedRounded(r, decimals) assigned to `out`, reusing its storage.
void assignGroupedRounded(std::string& out, double r, int decimals);

} // namespace t1
