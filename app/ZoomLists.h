// The zoom list ("zoom.lst": form, screen rate, print rate) and the on-hold
// list ("onhold.lst": one form per line) of the working configuration folder.
#pragma once

#include <string>
#include <vector>

namespace t1app {

struct ZoomEntry {
    std::string form;
    int screen = 0;
    int print = 0;
};

class ZoomTable {
public:
    static constexpr int kMax = 400;
    std::vector<ZoomEntry> entries;
    int currZoomRate = 0;   // the screen rate applied to the form view now

    // Reads the list; a missing file gives an empty table.
    void readZoomRate(const std::string& file);
    void parse(const std::string& text);
    // The entry of a name (the part before its first blank), or -1.
    int zoomIndex(const std::string& name) const;
};

// The forms on hold: every line up to the first empty one.
std::vector<std::string> readOnholdList(const std::string& file);

} // namespace t1app
