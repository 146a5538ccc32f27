// What the last line read for the condensed printed return found, beyond
// its value: set by the line maps' methods as they read the line, cleared
// and read by the condensed return (print/Condensed.cpp) for each line.
#pragma once

namespace t1 {

extern bool condenseField;     // the line shows, as an empty box, whatever its value
extern bool condenseFieldP;    // an amount of 1 is a mark, shown without cents
extern bool condenseNoField;   // the line is left off

} // namespace t1
