// A figure of the tax year: its value for the formulas and, written once
// with it, the same figure as text for a field's preset.
//
//   inline constexpr Figure kSomeAmount = T1_FIGURE(1234.56);
//
// A figure converts to double where a formula needs it; `.text` is the
// preset of a field that shows it.
#pragma once

namespace t1 {

struct Figure {
    double value;
    const char* text;
    constexpr operator double() const { return value; }
};

} // namespace t1

#define T1_FIGURE(x) ::t1::Figure{x, #x}
