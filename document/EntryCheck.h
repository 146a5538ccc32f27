// The check a typed entry gets, for values that come from a file: by the
// field's type, without the alert the user would see when typing.
#pragma once

#include <string>

namespace t1 {

class FieldData;

// "" when the text (in the model's form: "." decimals, "," groups) passes
// the field's entry check, else what the user would have been told. Free
// text is checked only for its length and what its form allows it to hold
// at all (a province field's codes): it is kept as a file has it and
// escaped wherever it is shown.
std::string entryCheck(FieldData& f, const std::string& text);

// What a user may type into: a field the return calculates or presets is
// read-only, and so is a spouse's field of a couple. Every road of an entry
// (the form view's page, the driver) asks this first.
bool typedByUser(const FieldData& f);

} // namespace t1
