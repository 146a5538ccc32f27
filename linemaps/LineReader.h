// Reading the line maps: what the filing document, the 2D barcode and the
// condensed return take from the rows of "Field", "Sfield" and "Condense".
//
// A row's source is one of:
//   "$name"                       the text the map copy's line method `name` answers;
//   "(field,form)"                the field on copy 0 of the form;
//   "(field,province,F1,...,Fn)"  the field on the province's forms among F1..Fn
//                                 (the last that qualifies gives the value);
//   anything else                 the text itself.
// White space around each name is ignored. Everything is read from the
// return `ret` (0 the taxpayer, 1 the spouse) as it stands at the call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {
class FormDataSFD;
}

namespace t1::linemaps {

// Set while the 2D barcode is built.
inline bool in2D = false;

// The line maps the filing document walks, in its order.
inline constexpr const char* kFilingMaps[] = {"Field", "Sfield"};

// Copy 0 of a line map of a return, or nullptr when the return has none.
FormDataSFD* mapCopy(std::string_view map, int ret);

// The answer of the line method `name` of copy 0 of another line map of
// the current return (the "Condense" and "X12" maps call methods of
// "Sfield" so); nullopt when that map has no such method.
std::optional<std::string> callMapMethod(std::string_view map, std::string_view name);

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

// --- reading a source ---
// The text of a row's source as the filing document reads it: a method's
// answer as it stands (empty when the copy has no such method); a field's
// rounded value, a number written "%.2f", "0.00" when the form does not
// hold the field; a province source by the rules of single and multiple
// jurisdictions, "" when no form qualifies.
std::string sourceText(FormDataSFD& map, std::string_view source, int ret);

// One row the filing document carries: code and written value.
struct FiledLine {
    std::string code, value;
    bool operator==(const FiledLine&) const = default;
};
// The rows of "Field" then "Sfield" of the return that have a value, in
// table order, with their written values.
std::vector<FiledLine> filedLines(int ret);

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
LookedUpLine lookUpLine(std::string_view code, int ret);
// One row of the condensed return's layout, its columns split at "|":
// column 0 the kind, column 1 the codes (split at "\"), column 2 their
// descriptions. Up to two entries, cleared first; the number of codes in
// `count`. A code that no map has tells the user "Undefined field number: ".
// For kind "5" a code may carry province codes ("50371_S8,ON,BC"): outside
// them its entry reads "0" and the look-up stops there.
std::vector<LookedUpLine> lookUpLayoutRow(const std::vector<std::string>& columns, int& count, int ret);

// --- the start-up check ---
// Every row of "Field", "Sfield" and "Condense" of the return whose source
// names a method, form or field that nothing answers, or whose value type
// is unknown: "Map row CODE: source: what is missing". Forms built on first
// use are checked only once built (a full return switches them all on).
std::vector<std::string> unresolvedRows(int ret);

} // namespace t1::linemaps
