// A user's entry into a field, as the form view applies it: the text comes
// in with the user's separators, is checked, stored (recalculating what
// depends on it) and the form reacts to the change.
#pragma once

#include <string>
#include <string_view>

namespace t1 {

class FieldData;

// Checks the text for the field; a refusal has already told the user.
bool validateEntry(FieldData& f, const std::string& modelText);
// The whole road of one entry. Answers false when the entry was refused.
bool applyUserEntry(FieldData& f, std::string_view userText);

} // namespace t1
