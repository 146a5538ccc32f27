// The texts of the 2D barcodes printed on a return mailed to the CRA: the
// return's own (a header laid out by the table "2D" of the help folder,
// then every line of the "Field" and "Sfield" maps that has a value) and
// those of up to two statements marked for it (a table "<form>.2D" each,
// then the statement's own filing lines).
//
// A text is "LLLL" (its own length, four digits), the header, the line
// entries (code and value, "-" between entries) and "-EOD", in 7-bit ASCII.
// Up to 840 characters make one symbol; up to 1337 two linked halves (a
// Macro PDF417 pair); a longer text gets no barcode.
#pragma once

#include "print/PDF417.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {
class FormData;
class FormDataSFD;
}

namespace t1::print {

inline constexpr size_t kMaxBarcodeLength = 840;     // the longest text in one symbol
inline constexpr size_t kBarcodeLengthLimit = 1337;  // the longest text printed at all

// Two parts of barcode text: part 0 a whole text or its first half; part 1
// empty, the second half, or (statements) a second statement's text.
// `split` is true for each part that holds a half.
struct BarcodeSlot {
    std::array<std::string, 2> part;
    std::array<bool, 2> split{false, false};
    bool empty() const { return part[0].empty() && part[1].empty(); }
    bool operator==(const BarcodeSlot&) const = default;
};

// Slot 0 the return, slot 1 the statements; slot 2 is never filled.
struct Barcodes {
    std::array<BarcodeSlot, 3> slot;
};

// --- the text of a barcode ---

// One line of a barcode table: width | source kind | field type | reference.
struct BarcodeField {
    int width = 0;
    std::string kind, type, reference;
};
// The table's lines, "#" lines and empty lines left out; a line of fewer
// than four columns is logged and left out.
std::vector<BarcodeField> parseBarcodeTable(std::string_view text);
// The table file of the help folder ("2D", "T2125.2D"); none when missing.
std::vector<BarcodeField> readBarcodeTable(const std::string& name);

// A header value laid out in its field by the field type ("@", "A", "N",
// "$+"; a statement's "A ", "A+", "N ", "N+"). A number longer than its
// field is kept whole after the user is told "Field over size:
// <reference>"; the text's length digits count it as it stands.
std::string layOutField(const BarcodeField& f, std::string value, std::string_view formName = {});

// Text as 7-bit ASCII: accented Latin letters lose their accents, any
// other character outside ASCII becomes "?".
std::string toAscii(std::string_view utf8);

// The whole text from a header and the line entries: the four length
// digits, the header, the entries joined by "-", and "-EOD".
std::string assembleBarcodeText(std::string_view header, const std::vector<std::string>& entries);

// A text cut by its length: whole up to 840, two halves up to 1337 (the
// first floor(L / 2) + 1 characters, then the rest), else nothing.
BarcodeSlot splitBarcodeText(const std::string& text);

// --- the return's barcode ---

// The return's text before any cut (`ret` 0 the taxpayer, 1 the spouse),
// from the table "2D" of the help folder; nothing when there is no such
// return.
std::optional<std::string> returnBarcodeText(int ret);
// The line entries alone ("15000" "52000" gives "1500052000"), in the
// order of "Field" then "Sfield".
std::vector<std::string> returnLineEntries(int ret);
// Slot 0: the return's text, whole or halved; empty when too long.
BarcodeSlot returnBarcode(int ret);

// --- the statements' barcodes ---

// Whether a copy is marked to have its statement barcode printed: a
// T776, T2125, T2121, T2042 or T5013 with `netfile` "1", or a T777 (not
// its sub-forms), TL2, T2091(IND) or T1255 with `netfile` "2".
bool statementSelected(const FormData& copy);
// One statement's text before any cut; `number` is 1 or 2 (the table's
// literal "SFD_number").
std::optional<std::string> statementBarcodeText(const FormDataSFD& copy, int number);
// Slot 1: the selected statements in the return's form order. One
// statement of up to 840 characters takes one part, a longer one the two
// halves; when the statements need more than the two parts, none is
// printed. A statement too long for a barcode empties the slot: the ones
// before it print none, and a later one starts again as the first.
BarcodeSlot statementBarcodes(int ret);

// Both, as the print jobs take them (slot 2 empty).
Barcodes generateBarcodes(int ret);

// --- drawing a part ---

// The file ID of a split barcode's Macro block: the number the CRA's
// three-digit software identifier spells.
int macroFileId();
// The Macro settings of a part: none for a whole text, segment 0 or 1
// (the last) for a half.
MacroSegment macroFor(const BarcodeSlot& slot, int part);
// The symbol of a part; nothing for an empty part.
std::optional<Pdf417Symbol> symbolFor(const BarcodeSlot& slot, int part);

} // namespace t1::print
