// The product: its name and its release.
#pragma once

#include <cstdio>
#include <string>

namespace t1 {

// The application's name, as its title bar, help window and dialogs show it.
inline constexpr const char* kApplicationName = "Vantorelle";

inline constexpr int version = 1, subVersion = 1, miniVersion = 4, packageCode = 1;

// The release's folder name "%02d.%02d.%02d.%04d".
inline std::string versionFolderName() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%02d.%04d", version, subVersion, miniVersion, packageCode);
    return buf;
}

} // namespace t1
