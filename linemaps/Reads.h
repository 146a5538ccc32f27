// What the line maps' methods read and how they write numbers. Every text is
// made in the C form (a period, no group separator) whatever the user's
// locale, so a user with a decimal comma gets the same documents.
//
// The readers here never alert: a form the return does not hold, a copy it
// lacks or a form not built yet read as 0 and as empty. A field name that a
// built copy does not hold reads the same, and is noted (missedReads), so
// that a test calling every method on a full return finds a misspelt name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace t1 {
class FieldData;
}

namespace t1::linemaps {

// --- numbers as text ---
// printf's "%.<decimals>f", in the C form: the binary value rounded to the
// nearest, halves to even (2.5 gives "2", 0.125 gives "0.12").
std::string fixedText(double v, int decimals);
// "%.2f" of a value, and the value as a whole number: the two answers of a
// line method. A whole number is rounded half away from zero, as the CRA
// rounds to the dollar and as the barcode does (2.5 gives "3", -2.5 "-3";
// a value that rounds to zero gives "0").
inline std::string money(double v) { return fixedText(v, 2); }
std::string whole(double v);
// The whole number zero-filled to at least `digits` characters, a minus
// sign counted among them (7 gives "007", 6.5 gives "007").
std::string zeroFilled(double v, int digits);
// (The number a text spells is t1::numberOf; half away from zero is
// t1::roundWhole, both of model/Numbers.h.)

// --- reading the current return (or return `ret`), copy 0 unless given ---
// The field, or nullptr (form not held, not built, no such copy or field).
FieldData* fieldAt(std::string_view field, std::string_view form, int copy = 0, int ret = -1);
// The field's rounded value as a number; 0 when it cannot be read.
double amount(std::string_view field, std::string_view form, int copy = 0, int ret = -1);
// The field's text ("" when it cannot be read).
std::string textOf(std::string_view field, std::string_view form, int copy = 0, int ret = -1);
// A tick box or an answer: its text is not empty.
inline bool ticked(std::string_view field, std::string_view form) { return !textOf(field, form).empty(); }
// The sum of the rounded value over every copy of the form (0 without copies).
double sumOf(std::string_view field, std::string_view form, int ret = -1);
// The number of copies whose field is filled: a number other than zero, a
// text that is not empty and does not spell zero.
int countOf(std::string_view field, std::string_view form, int ret = -1);
// The province of residence of the return being read ("" when none).
const std::string& residence();

// --- names a reader asked for that the built copy does not hold ---
struct MissedRead {
    std::string form, field;
};
const std::vector<MissedRead>& missedReads();
void clearMissedReads();

} // namespace t1::linemaps
