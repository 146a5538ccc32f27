// The line maps' reader: what their line methods read and how they write
// numbers, and what the filing document, the 2D barcode and the condensed
// return take from the rows of "Field", "Sfield" and "Condense".
//
// Every text is made in the C form (a period, no group separator) whatever
// the user's locale, so a user with a decimal comma gets the same documents.
//
// The reader never alerts: a form the return does not hold, a copy it lacks
// or a form not built yet read as 0 and as empty. A field name that a built
// copy does not hold reads the same, and is noted (missedReads), so that a
// test calling every method on a full return finds a misspelt name.
//
// A row's source is one of:
//   "$name"                       the text the map copy's line method `name` answers;
//   "(field,form)"                the field on copy 0 of the form;
//   "(field,province,F1,...,Fn)"  the field on the province's forms among F1..Fn
//                                 (the last that qualifies gives the value);
//   anything else                 the text itself.
// White space around each name is ignored. A row is read from the return
// handed in (the taxpayer's or the spouse's) as it stands at the call. The
// line methods read the current return: the walks below (forEachFilingRow,
// filedLines, the look-ups) make the return handed in current while they
// read; a caller of sourceText on its own does so itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {
class FieldData;
class FormDataSFD;
class Taxpayer;
}

namespace t1::linemaps {

// Set while the 2D barcode is built.
inline bool in2D = false;

// The line maps the filing document walks, in its order.
inline constexpr const char* kFilingMaps[] = {"Field", "Sfield"};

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

// --- writing a value ---
// One rounding to a whole number for every document, as the CRA rounds to
// the dollar: half away from zero on the decimal value (2.5 gives 3, -2.5
// gives -3, 60000.50 gives 60001). The filing document writes a negative
// value with "-" (and a value that rounds to zero as "0")...
std::string netfileWhole(double v);
// ...the barcode as "&" and its magnitude (-2.5 gives "&3").
std::string barcodeWhole(double v, int minDigits = 1);

// The filing document's value of a row of value type `type` whose source
// read `text`; nullopt when the row is left out: an empty text, a written
// value of zero ("0.00", "-0", "0.004" as a "$" row), or an unknown type.
// "A" the text unchanged; "$" and "N" whole; "$/C" cents, whole; "M" whole
// with at least two digits; each rounded as netfileWhole rounds.
std::optional<std::string> netfileValue(std::string_view type, std::string_view text);
// The barcode's value: nullopt for a zero number (an empty text for "A").
// "A" with every "-" and blank removed; "$", "N" whole; "$/C" cents; "M"
// at least two digits; each rounded half away from zero, as the filing
// document's.
std::optional<std::string> barcodeValue(std::string_view type, std::string_view text);

// --- reading a return, copy 0 unless given ---
// The field, or nullptr (form not held, not built, no such copy or field).
FieldData* fieldAt(const Taxpayer& tp, std::string_view field, std::string_view form, int copy = 0);
// The field's rounded value as a number; 0 when it cannot be read.
double amount(const Taxpayer& tp, std::string_view field, std::string_view form, int copy = 0);
// The field's text ("" when it cannot be read).
std::string textOf(const Taxpayer& tp, std::string_view field, std::string_view form, int copy = 0);

// --- reading the current return, as the line methods do ---
// Each reads as its namesake above; without a current return, as a form
// the return does not hold.
FieldData* fieldAt(std::string_view field, std::string_view form, int copy = 0);
double amount(std::string_view field, std::string_view form, int copy = 0);
std::string textOf(std::string_view field, std::string_view form, int copy = 0);
// A tick box or an answer: its text is not empty.
inline bool ticked(std::string_view field, std::string_view form) { return !textOf(field, form).empty(); }
// The sum of the rounded value over every copy of the form (0 without copies).
double sumOf(std::string_view field, std::string_view form);
// The number of copies whose field is filled: a number other than zero, a
// text that is not empty and does not spell zero.
int countOf(std::string_view field, std::string_view form);
// The province of residence of the return being read ("" when none).
const std::string& residence();

// --- the line maps ---
// Copy 0 of a line map of the return, or nullptr when the return has none.
FormDataSFD* mapCopy(const Taxpayer& tp, std::string_view map);
// The answer of the line method `name` of copy 0 of another line map of
// the current return (the "Condense" and "X12" maps call methods of
// "Sfield" so); nullopt when that map has no such method.
std::optional<std::string> callMapMethod(std::string_view map, std::string_view name);

// --- reading a source ---
// The text of a row's source as the filing document reads it: a method's
// answer as it stands (empty when the copy has no such method); a field's
// rounded value, a number written "%.2f", "0.00" when the form does not
// hold the field; a province source by the rules of single and multiple
// jurisdictions, "" when no form qualifies.
std::string sourceText(const Taxpayer& tp, FormDataSFD& map, std::string_view source);

// Every row of "Field" then "Sfield" of the return, in table order, with the
// text its source reads, handed to `row` (code, value type, text) while the
// return is the current one. filedLines and the 2D barcode write their
// values from these (the filing document's builder walks the same rows a
// map at a time).
using FilingRowFn = std::function<void(const std::string& code, const std::string& type, const std::string& text)>;
void forEachFilingRow(const Taxpayer& tp, const FilingRowFn& row);

// One row the filing document carries: code and written value.
struct FiledLine {
    std::string code, value;
    bool operator==(const FiledLine&) const = default;
};
// The rows of "Field" then "Sfield" of the return that have a value, in
// table order, with their written values.
std::vector<FiledLine> filedLines(const Taxpayer& tp);

// --- the condensed return's row look-up ---
// The first row of the map copy whose code is `code`, scanning from row 0
// to the first empty code; -1 when there is none.
int findRow(const FormDataSFD& map, std::string_view code);

struct LookedUpLine {
    std::string code, description, description2;
    std::string value = "0";
    std::string type;
    bool filingMap = true;    // false when "Condense" had the code
    bool found = false;
};
// A code looked up in "Condense", then "Field", then "Sfield" of the
// return, and its value read by the condensed return's rules (a field's
// value as decimal text; a province source from the residence province's
// forms only; a "$/C" answer of "0.01" shown as "1.00").
LookedUpLine lookUpLine(const Taxpayer& tp, std::string_view code);
// One row of the condensed return's layout, its columns split at "|":
// column 0 the kind, column 1 the codes (split at "\"), column 2 their
// descriptions. Up to two entries, cleared first; the number of codes in
// `count`. A code that no map has tells the user "Undefined field number: ".
// For kind "5" a code may carry province codes ("50371_S8,ON,BC"): outside
// them its entry reads "0" and the look-up stops there.
std::vector<LookedUpLine> lookUpLayoutRow(const Taxpayer& tp, const std::vector<std::string>& columns, int& count);

// --- the start-up check ---
// Every row of "Field", "Sfield" and "Condense" of the return whose source
// names a method, form or field that nothing answers, or whose value type
// is unknown: "Map row CODE: source: what is missing". Forms built on first
// use are checked only once built (a full return switches them all on).
std::vector<std::string> unresolvedRows(const Taxpayer& tp);

// --- names a reader asked for that the built copy does not hold ---
struct MissedRead {
    std::string form, field;
};
const std::vector<MissedRead>& missedReads();
void clearMissedReads();

} // namespace t1::linemaps
