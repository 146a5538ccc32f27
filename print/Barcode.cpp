/*
 * Turns a return and its selected statements into texts for PDF417 barcodes and encodes them as
 * symbols. A text is a header of fixed-width fields, laid out from a table file, followed by line
 * entries, an end mark and a length in front. One longer than a single symbol holds is cut into
 * two linked parts. Slot 0 carries the return and slot 1 the statements, which share its two
 * parts. Bad table rows are logged and skipped; a text past the length limit leaves its slot
 * empty. generateBarcodes fills the slots, and symbolFor then draws on them one part at a time.
 */
#include "print/Barcode.h"

#include "document/Resources.h"
#include "forms/slips/Getters.h"
#include "linemaps/LineReader.h"
#include "linemaps/X12.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"

#include <cstdio>

namespace t1::print {

namespace {

// Empty parts are kept, so columns hold their positions: "a||b" gives "a", "" and "b", and an
// empty text gives one empty part. The parts are views into s, whose text must outlive them.
std::vector<std::string_view> splitAt(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    while (true) {
        size_t at = s.find(sep);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) break;
        s.remove_prefix(at + 1);
    }
    return parts;
}

// A number as its decimal text without trailing zeros ("1234.50" gives
// "1234.5", "12.00" gives "12").
std::string shortNumber(double v) {
    std::string t = linemaps::fixedText(v, 6);
    // Only zeros after a point may go: without this test "100" would shrink to "1".
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    // A tiny negative number can come out as "-0.000000", which the stripping leaves as "-0".
    if (t == "-0") t = "0";
    return t;
}

// The result is exactly w bytes: with a width of 4, "AB" gains two fills and "ABCDE" is cut to
// "ABCD". The cut comes first, as w - v.size() would wrap round for a longer text.
std::string padRight(std::string v, size_t w, char fill = ' ') {
    if (v.size() > w) v.resize(w);
    v.append(w - v.size(), fill);
    return v;
}

// "N": a number right-aligned in zeros. One longer than its field is told
// and kept whole: the length digits count the text as it stands.
std::string zeroPadded(std::string v, size_t w, const BarcodeField& f) {
    if (v.size() > w) {
        MsgBox("Field over size: " + f.reference);
        return v;
    }
    return std::string(w - v.size(), '0') + v;
}

std::string answerText(const GetterAnswer& a) { return a.isFlag ? (a.yes ? "1" : "0") : a.text; }

} // namespace

// ---------------------------------------------------------------- tables and fields

std::vector<BarcodeField> parseBarcodeTable(std::string_view text) {
    std::vector<BarcodeField> fields;
    for (std::string_view line : splitAt(text, '\n')) {
        // Lines are split at the newline alone, so a file with CRLF endings leaves a carriage
        // return that would end up in the last column.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string_view> cols = splitAt(line, '|');
        // The columns are width, kind, type and reference, as in "6|0|N|1234". Further columns are
        // ignored.
        if (cols.size() < 4) {
            logLine("A barcode table line without its four columns was left out: " + std::string(line));
            continue;
        }
        const std::string_view w = trimView(cols[0]);
        const double width = numberOf(w);
        // Whole widths from 0 to 10000 pass, so the cast to int below loses nothing; "2.5" and
        // "-1" are left out.
        if (w.empty() || width < 0 || width > 10000 || width != roundWhole(width)) {
            logLine("A barcode table line with a width that is no whole number was left out: " + std::string(line));
            continue;
        }
        // The type keeps its blank: a statement's "A " and "N " are types of their own.
        fields.push_back({static_cast<int>(width), std::string(trimView(cols[1])), std::string(cols[2]),
                          std::string(cols[3])});
    }
    return fields;
}

std::vector<BarcodeField> readBarcodeTable(const std::string& name) {
    std::optional<std::string> text = readWholeFile(helpDirectory() + name);
    // A file that cannot be read gives an empty table, and the text is then built with no header
    // rather than refused.
    return text ? parseBarcodeTable(*text) : std::vector<BarcodeField>{};
}

// An empty formName chooses the return's rules, any other the statement's. Widths count bytes, so
// the value should have been through toAscii first: an accented letter in UTF-8 would take two
// places.
std::string layOutField(const BarcodeField& f, std::string value, std::string_view formName) {
    const size_t w = static_cast<size_t>(f.width);
    if (formName.empty()) {
        // The return's table.
        if (f.type == "@") return padRight(value, w);
        if (f.type == "A") {
            std::erase(value, '.');
            return padRight(value, w);
        }
        // This must come before the zero padding: a negative amount in a "$+" field is sent as
        // zeros, so "-12" in a width of 5 gives "00000".
        if (f.type == "$+" && !value.empty() && value.front() == '-') return std::string(w, '0');
        if (f.type == "N" || f.type == "$+") return zeroPadded(value, w, f);
        MsgBox("Undefined third parameter: " + f.type);
        // Blanks of the full width keep the fields that follow in their places.
        return std::string(w, ' ');
    }
    // A statement's table.
    const std::string trimmed(trimView(value));
    if (f.type == "A " || f.type == "A") return padRight(trimmed, w);
    // "A+" differs from "A" only when there is nothing to show: zeros then stand in place of
    // blanks.
    if (f.type == "A+") return trimmed.empty() ? std::string(w, '0') : padRight(trimmed, w);
    if (f.type == "N " || f.type == "N") {
        // Nothing and a plain "0" both leave the field blank; "N+" below writes the zeros out.
        if (trimmed.empty() || value == "0") return std::string(w, ' ');
        return zeroPadded(value, w, f);
    }
    if (f.type == "$+" && !value.empty() && value.front() == '-') return std::string(w, '0');
    if (f.type == "N+" || f.type == "$+") return zeroPadded(value, w, f);
    MsgBox("Undefined third parameter: " + std::string(formName) + " " + f.type);
    return std::string(w, ' ');
}

// Gives one ASCII character for each UTF-8 character: a letter of the Latin-1 range loses its
// accent, and whatever else is not ASCII becomes a question mark. "é" is the bytes C3 A9, which
// make code point E9; that is entry 41 of the table, "e".
std::string toAscii(std::string_view s) {
    // U+00C0 to U+00FF without their accents.
    static constexpr char kLatin1[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        int len = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
        // The size test keeps a character cut off at the end of the text from being read past it;
        // it becomes a question mark.
        if (len == 2 && i + 1 < s.size()) {
            const unsigned cp = ((c & 0x1fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3fu);
            out += cp >= 0xc0 && cp <= 0xff ? kLatin1[cp - 0xc0] : '?';
        } else {
            out += '?';
        }
        i += static_cast<size_t>(len);
        // Continuation bytes that do not belong to the character are skipped with it.
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) ++i;
    }
    return out;
}

// The header runs straight into the first entry; dashes stand only between entries and before the
// end mark. Header "AB" with entries "101" and "102" gives "AB101-102-EOD", 13 bytes.
std::string assembleBarcodeText(std::string_view header, const std::vector<std::string>& entries) {
    std::string body(header);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) body += '-';
        body += entries[i];
    }
    body += "-EOD";
    char digits[16];
    // The length counts its own four digits: a body of 13 bytes is headed "0017".
    std::snprintf(digits, sizeof digits, "%04zu", body.size() + 4);
    return digits + body;
}

BarcodeSlot splitBarcodeText(const std::string& text) {
    BarcodeSlot s;
    const size_t n = text.size();
    // An empty slot is the only sign of a text too long to print, so the callers write the log
    // line themselves.
    if (n == 0 || n > kBarcodeLengthLimit) return s;
    if (n <= kMaxBarcodeLength) {
        s.part[0] = text;
        return s;
    }
    // The first part is the longer one: 2001 bytes are cut into 1001 and 1000, and 2000 into 1001
    // and 999.
    const size_t half = n / 2 + 1;
    s.part[0] = text.substr(0, half);
    s.part[1] = text.substr(half);
    // The flags tell two halves of one text from two separate texts; macroFor links parts only
    // where they are set.
    s.split = {true, true};
    return s;
}

// ---------------------------------------------------------------- the return

namespace {

// A header value of the return's table by its source kind.
std::string returnHeaderValue(const BarcodeField& f, const Taxpayer& tp) {
    if (f.kind == "0") return f.reference;
    if (f.kind == "1") {
        std::vector<std::string_view> names = splitAt(f.reference, ',');
        if (names.size() < 2) return {};
        FieldData* fd = linemaps::fieldAt(tp, trimView(names[0]), trimView(names[1]));
        if (!fd) return {};
        Value v = fd->fieldValue();
        if (!v.isNumber()) return v.str();
        // Cents are dropped ("1234.56" gives "1234"); a single decimal stays.
        std::string t = shortNumber(v.num());
        size_t dot = t.find('.');
        // The cents are cut off, not rounded: "1234.99" gives "1234".
        if (dot != std::string::npos && t.size() - dot - 1 >= 2) t.resize(dot);
        return t;
    }
    if (f.kind == "2") {
        std::optional<std::string> a = linemaps::callMapMethod("X12", trimView(f.reference));
        if (!a) logLine("The barcode table names an X12 value that does not exist: " + f.reference);
        // A name that is not found still gives an empty value, so layOutField fills the field's
        // width and the later ones do not shift.
        return a.value_or(std::string());
    }
    MsgBox("Undefined second parameter: " + f.kind);
    return {};
}

// One line entry from a row's type and source text; nothing when the row
// carries no value.
std::optional<std::string> lineEntry(const std::string& code, const std::string& type, const std::string& text,
                                     const std::string& formName) {
    // "M" is known only in the return's rows; a statement row of that type takes the path below.
    const bool known = type == "$" || type == "$/C" || type == "N" || type == "A" || (type == "M" && formName.empty());
    if (!known) {
        // A row of an unknown type is passed over quietly when its text counts as zero. Otherwise
        // the person is told, and the code goes out without a value.
        if (numberOf(text) == 0 && (text.empty() || type != "A")) return std::nullopt;
        MsgBox("Undefined field type on form Field: " + (formName.empty() ? type : formName + " " + type));
        return toAscii(code);
    }
    std::optional<std::string> v = linemaps::barcodeValue(type, text);
    if (!v) return std::nullopt;
    return toAscii(code + *v);
}

} // namespace

std::vector<std::string> returnLineEntries(int ret) {
    std::vector<std::string> entries;
    const Taxpayer* tp = taxpayerAt(ret);
    if (!tp) return entries;
    // returnBarcodeText sets the flag too, for its header; it is set here because this function
    // can also be called by itself.
    FlagScope in2D(linemaps::in2D, true);
    linemaps::forEachFilingRow(*tp, [&](const std::string& code, const std::string& type, const std::string& text) {
        if (auto e = lineEntry(code, type, text, {})) entries.push_back(std::move(*e));
    });
    return entries;
}

std::optional<std::string> returnBarcodeText(int ret) {
    const Taxpayer* tp = taxpayerAt(ret);
    if (!tp) return std::nullopt;
    TaxpayerScope scope(ret);
    FlagScope in2D(linemaps::in2D, true);
    std::string header;
    // toAscii runs before the layout so that a character fills one place of the field's width.
    for (const BarcodeField& f : readBarcodeTable("2D")) header += layOutField(f, toAscii(returnHeaderValue(f, *tp)));
    return assembleBarcodeText(header, returnLineEntries(ret));
}

BarcodeSlot returnBarcode(int ret) {
    std::optional<std::string> text = returnBarcodeText(ret);
    if (!text) return {};
    if (text->size() > kBarcodeLengthLimit) logLine("The return's barcode text is too long to print");
    return splitBarcodeText(*text);
}

// ---------------------------------------------------------------- the statements

bool statementSelected(const FormData& copy) {
    struct Group {
        std::string_view prefix, netfile;
    };
    // The second column is what the copy's "netfile" field must hold. No prefix here begins
    // another, so the order of the groups does not matter.
    static constexpr Group groups[] = {{"T776", "1"}, {"T2125", "1"},      {"T2121", "1"}, {"T2042", "1"},
                                       {"T5013", "1"}, {"T777", "2"},      {"TL2", "2"},   {"T2091(IND)", "2"},
                                       {"T1255", "2"}};
    const std::string& name = copy.formName();
    for (const Group& g : groups) {
        // Only the start of the name is compared, so a form with something after the prefix
        // belongs to the group as well.
        if (name.compare(0, g.prefix.size(), g.prefix) != 0) continue;
        if (g.prefix == "T777" && copy.parent && copy.parent->isSubForm) return false;
        const FieldData* f = copy.field("netfile");
        // A copy without the field is not selected.
        return f && f->fieldValue().str() == g.netfile;
    }
    return false;
}

namespace {

std::string statementHeaderValue(const BarcodeField& f, const FormDataSFD& copy, int number) {
    if (f.kind == "0") {
        std::string t = f.reference;
        // This one literal is a placeholder for the statement's number on the page, 1 or 2 as
        // statementBarcodes counts them.
        if (t == "SFD_number") t = std::to_string(number);
        return t;
    }
    if (f.kind == "1") {
        const FieldData* fd = nullptr;
        // A lone name is a field of this copy; "form,field" looks the field up by both names.
        // Unlike in the return's header, a number keeps its cents.
        if (size_t comma = f.reference.find(','); comma == std::string::npos)
            fd = copy.field(trimView(f.reference));
        else
            fd = linemaps::fieldAt(trimView(std::string_view(f.reference).substr(0, comma)),
                                   trimView(std::string_view(f.reference).substr(comma + 1)));
        if (!fd) return {};
        Value v = fd->fieldValue();
        return v.isNumber() ? shortNumber(v.num()) : v.str();
    }
    if (f.kind == "2") {
        std::optional<GetterAnswer> a = callGetter(copy, trimView(f.reference));
        return a ? answerText(*a) : std::string();
    }
    MsgBox("Undefined second parameter: " + copy.formName() + " " + f.kind);
    return {};
}

// A statement row's source: its own field's number, its own getter's
// answer, or the literal.
std::string statementSourceText(const FormDataSFD& copy, std::string_view source) {
    source = trimView(source);
    // The first character decides: "$name" asks the copy's getter, "(name,more)" reads the field
    // called name and ignores what follows the comma, and other text is taken as it stands.
    if (!source.empty() && source.front() == '$') {
        std::optional<GetterAnswer> a = callGetter(copy, trimView(source.substr(1)));
        return a ? answerText(*a) : std::string();
    }
    if (source.size() >= 2 && source.front() == '(' && source.back() == ')') {
        std::string_view name = source.substr(1, source.size() - 2);
        name = trimView(name.substr(0, name.find(',')));
        const FieldData* fd = copy.field(name);
        // A field that is not there counts as 0 rather than leaving the source empty.
        return linemaps::money(fd ? fd->fieldRoundValue().num() : 0);
    }
    return std::string(source);
}

} // namespace

std::optional<std::string> statementBarcodeText(const FormDataSFD& copy, int number) {
    const std::string& form = copy.formName();
    std::string header;
    for (const BarcodeField& f : readBarcodeTable(form + ".2D"))
        header += layOutField(f, toAscii(statementHeaderValue(f, copy, number)), form);
    std::vector<std::string> entries;
    // The name, type and source of a row are read by the same index, so the three lists must stay
    // in step.
    for (int i = 0; i < copy.fieldCount; ++i) {
        const std::string text = statementSourceText(copy, copy.getNetfileFieldValueType(i));
        if (auto e = lineEntry(copy.getNetfileFieldName(i), copy.getNetfileFieldType(i), text, form))
            entries.push_back(std::move(*e));
    }
    return assembleBarcodeText(header, entries);
}

// Fits the selected statements into the two parts of one slot. Two short ones take a part each and
// a long one takes both; a short one followed by a long one needs 1 + 2 = 3 parts, and then none
// is printed.
BarcodeSlot statementBarcodes(int ret) {
    BarcodeSlot slot;
    Taxpayer* tp = taxpayerAt(ret);
    if (!tp) return slot;
    TaxpayerScope scope(ret);
    int used = 0;   // parts taken; above 2, no statement barcode is printed
    for (size_t i = 0; i < tp->allForms.count(); ++i) {
        FormBase* def = tp->allForms.objectAtIndex(i);
        for (FormData* copy : def->formDatas) {
            if (!copy || !statementSelected(*copy)) continue;
            auto* sfd = dynamic_cast<FormDataSFD*>(copy);
            if (!sfd) continue;
            // With both parts taken, one more statement is enough to rule out printing, so its
            // text is not built.
            if (used >= 2) {
                ++used;
                continue;
            }
            // The number is the part the statement would start in, counted from 1.
            std::optional<std::string> text = statementBarcodeText(*sfd, used + 1);
            BarcodeSlot cut = text ? splitBarcodeText(*text) : BarcodeSlot{};
            const int needed = cut.empty() ? 0 : cut.split[0] ? 2 : 1;
            if (needed == 0) {
                // Too long: no statement barcode is printed for the ones
                // placed so far either; a later statement starts afresh as
                // the first.
                logLine("No statement barcode: the text of " + copy->formName() + " is too long");
                slot = {};
                used = 0;
                continue;
            }
            // The count is raised although nothing is placed: it is what makes the test after the
            // loops drop the whole slot.
            if (used + needed > 2) {
                used += needed;
                continue;
            }
            // The whole slot is taken over so that its split flags come along; two separate
            // statements leave them false and are not linked.
            if (needed == 2) slot = cut;
            else slot.part[static_cast<size_t>(used)] = cut.part[0];
            used += needed;
        }
    }
    // Too many statements print none at all, not the first ones that fitted.
    if (used > 2) return {};
    return slot;
}

Barcodes generateBarcodes(int ret) {
    Barcodes b;
    b.slot[0] = returnBarcode(ret);
    b.slot[1] = statementBarcodes(ret);
    return b;
}

// ---------------------------------------------------------------- drawing

int macroFileId() { return static_cast<int>(numberOf(kCraSoftwareId)); }

// Parts of an unsplit slot get an empty segment and so stand alone. The two halves of a split text
// carry the same file id, by which a reader joins them, and part 1 is marked as the last.
MacroSegment macroFor(const BarcodeSlot& slot, int part) {
    if (part < 0 || part > 1 || !slot.split[static_cast<size_t>(part)]) return {};
    return {part, {macroFileId()}, part == 1};
}

std::optional<Pdf417Symbol> symbolFor(const BarcodeSlot& slot, int part) {
    // The range is tested before the index is used. An empty part gives no symbol, so a caller may
    // ask for both parts of any slot.
    if (part < 0 || part > 1 || slot.part[static_cast<size_t>(part)].empty()) return std::nullopt;
    return PDF417().encode(slot.part[static_cast<size_t>(part)], macroFor(slot, part));
}

} // namespace t1::print
