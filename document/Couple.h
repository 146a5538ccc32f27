// Adding the spouse's return to a single return: the same checks and steps
// wherever it is asked for (the navigator's "Add spouse return", t1calc's
// --couple).
#pragma once

#include <functional>
#include <string>

namespace t1 {

struct SpouseReturnCheck {
    std::string refusal;   // the message that refuses it now; empty when it may be added
    int maritalCode = 0;   // the couple's marital code: 10 x status (1 married .. 6 single) + 1 married / 2 common-law this year
};

// The checks on the taxpayer's return: a marital status on the ID; married
// or common-law on December 31, or a change this year to either (APPENDIX);
// a province of residence on December 31.
SpouseReturnCheck checkSpouseReturn();

// Couples the returns and fills the spouse's return from the taxpayer's
// (province, address, names and birth date given for the spouse, marital
// status, provincial forms, claims only one spouse may make), then works
// again everything that reads the other return. The spouse's return is
// current afterwards. `coupled` runs once the returns are a couple (the
// shell's spouse menu); `listChanged` when the form list should be drawn
// again.
void addSpouseReturn(int maritalCode, const std::function<void()>& coupled = {},
                     const std::function<void()>& listChanged = {});

} // namespace t1
