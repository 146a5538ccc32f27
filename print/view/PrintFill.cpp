/*
 * Builds the texts and markup that a print page is filled with, from the engine's fields and the
 * taxpayer's "ID" form. inputText() and selectText() return plain text, while divText() and
 * watermarkText() return markup and pass field values through escaped() before joining them in.
 * Both of these read the identification through idText(), where a missing form, copy or field
 * counts as empty. Nothing here keeps state between calls.
 */
#include "print/view/PrintFill.h"

#include "document/ChangeLog.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Taxpayer.h"
#include "print/view/PrintNames.h"

#include <algorithm>
#include <cctype>

namespace t1print {

namespace {

std::string lower(std::string s) {
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The line that closes most footers: the code's place and the margin.
constexpr const char* kPrivacy1 = "See the privacy notice on your return.";
constexpr const char* kPrivacy2 = "<i>Privacy Act</i>, personal information bank number CRA PPU 005";
// The place of a code in the footer line.
const std::string kCode(10, ' ');

// The groups of forms that number their sheets differently. The family also decides which div ids
// divText() recognises.
enum class Family { EdgeT1273, T1273, T2091, T2091WS, F9407C, F9407A, Other };

} // namespace

std::string blanks(int k) {
    std::string out;
    for (int i = 0; i < k; ++i) out += "&nbsp;";
    return out;
}

std::string escaped(const std::string& text) { return t1::htmlEscape(text); }

std::string idText(const t1::Taxpayer& tp, const char* field, bool display) {
    const t1::FormBase* id = tp.form("ID");
    const t1::FormData* c = id ? id->copy(0) : nullptr;
    const t1::FieldData* f = c ? c->field(field) : nullptr;
    return !f ? std::string() : display ? f->dispValue : f->value;
}

std::string inputText(const t1::FieldData& f) {
    const std::string& v = f.dispValue;
    // "K1A0B1" becomes "K1A 0B1"; a value that is not six characters long prints as nothing.
    if (f.fieldSubType == 5) return v.size() == 6 ? v.substr(0, 3) + " " + v.substr(3) : std::string();
    const bool ofT1 = f.parent && f.parent->parent && f.parent->parent->formName == "T1";
    if (!ofT1) return v;
    // The divider printed between dollars and cents (U+2502).
    std::string out;
    // 1234.50 comes out as 1234│50.
    for (char c : v) out += c == '.' ? std::string("\u2502") : std::string(1, c);
    return out;
}

SelectText selectText(const t1::FieldData& f, const std::string& controlName) {
    std::string shown = f.dispValue;
    if (shown == "true") shown = "Y";
    else if (shown == "false") shown = "N";
    auto mark = [](std::string s) { return s == "X" ? std::string("\u2713") : s; };
    // Both texts start out the same, with an "X" shown as a check mark; `wide` changes only for a
    // control with "province" in its name, in any case.
    SelectText t{mark(shown), mark(shown)};
    if (lower(controlName).find("province") != std::string::npos) t.wide = mark(provinceName(f.dispValue));
    return t;
}

// Works in three steps: pick the family from the form, work out the page mark, then match the id
// together with the family. An id that the family does not use falls through the chain and leaves
// `recognised` false and `html` empty.
DivText divText(const std::string& idRaw, int i, int n, const std::string& printForm, const std::string& F,
                const t1::Taxpayer& tp) {
    const std::string id = lower(idRaw);
    // Without a space, find() gives npos and the whole text is the first word.
    const std::string firstWord = F.substr(0, F.find(' '));
    Family fam = Family::Other;
    if (printForm == "T1273" || printForm == "T1274")
        fam = i == 0 || i == 1 || i == n - 2 || i == n - 1 ? Family::EdgeT1273 : Family::T1273;
    else if (firstWord == "T2091(IND)") fam = Family::T2091;
    else if (firstWord == "T2091(IND)WS") fam = Family::T2091WS;
    else if (firstWord == "9407-C") fam = Family::F9407C;
    else if (firstWord == "9407-A") fam = Family::F9407A;

    // Divs are counted two to a sheet, so the one at odd index i is on sheet (i + 1) / 2. The
    // families then leave out sheets that carry no number. For T1273 with 12 divs, the first two
    // and last two are edges; i = 3 gives page 2 - 1 = 1 of 6 - 2 = 4, and i = 9 gives 4 of 4.
    int p = 0, t = 0;
    switch (fam) {
    case Family::EdgeT1273: break;
    case Family::T1273: p = (i + 1) / 2 - 1; t = n / 2 - 2; break;
    case Family::T2091: p = (i + 1) / 2; t = n / 2 - 3; break;
    case Family::T2091WS: p = (i + 1) / 2 - 4; t = n / 2 - 4; break;
    case Family::F9407C: p = (i + 1) / 2; t = n / 2 - 1; break;
    case Family::F9407A: p = (i + 1) / 2 - 2; t = n / 2 - 2; break;
    case Family::Other: p = (i + 1) / 2; t = n / 2; break;
    }
    const std::string mark = "Page " + std::to_string(p) + "/" + std::to_string(t);
    // Fills the form number up to 25 places. The length is taken before escaping, so an entity
    // counts as one character; a longer number gets no filler.
    const std::string filler = blanks(25 - static_cast<int>(F.size()));
    const std::string lead = blanks(30) + escaped(F) + filler;
    const std::string code = escaped(kCode);

    DivText d;
    auto set = [&d](std::string html) {
        d.recognised = true;
        d.html = std::move(html);
    };
    const bool other = fam == Family::Other;
    if (id == "header") {
        if (fam == Family::EdgeT1273) set(blanks(200));
        else
            set("<br>" + escaped(idText(tp, "first_name", true)) + " " + escaped(idText(tp, "last_name", true)) + blanks(40) +
                escaped(idText(tp, "SIN", true)));
    } else if (id == "footer") {
        // The edge sheets get blanks in place of text, but still count as recognised.
        if (fam == Family::EdgeT1273) set(blanks(200));
        else if (fam == Family::T1273) set(lead + blanks(199) + code + blanks(5));
        else set(lead + blanks(96) + mark + blanks(103) + code + blanks(5));
    } else if (id == "footer0" && other) {
        set(lead + blanks(198) +
            (printForm == "T1" ? "Page " + std::to_string((i + 1) / 2) + " of 8" : blanks(10)));
    } else if (id == "footer1" && fam != Family::EdgeT1273) {
        set(lead + blanks(96) + mark + blanks(32) + kPrivacy1 + blanks(10) + code + blanks(5));
    } else if (id == "footer01" && other) {
        set(lead + blanks(198) + "Page 8 of 8" + "<br>" + blanks(30) + "RC-24-157");
    } else if (id == "footer001" && other) {
        set(lead + blanks(138) + kPrivacy1 + blanks(20));
    } else if (id == "footer02" && other) {
        set(blanks(187) + kPrivacy1 + blanks(20));
    } else if (id == "footer2" && (other || fam == Family::T1273)) {
        set(lead + blanks(81) + mark + blanks(28) + kPrivacy1 + blanks(10) + code + blanks(1));
    } else if (id == "footer3" && fam == Family::T1273) {
        set(lead + blanks(96) + mark + blanks(32) + kPrivacy2 + blanks(10) + code + blanks(5));
    } else if (id == "footer3" && other) {
        set(lead + blanks(81) + mark + blanks(28) + kPrivacy2 + blanks(10) + code + blanks(1));
    } else if (id == "footer03" && other) {
        set(lead + blanks(128) + kPrivacy2 + blanks(10) + code);
    }
    // Tests the prefix, so that every recognised footer variant is covered; the blank edge sheets
    // are left out.
    d.alignLeft = d.recognised && id.rfind("footer", 0) == 0 && fam != Family::EdgeT1273;
    return d;
}

// The dates come from "ID" fields named by group, such as "T1135Amended"; T1135A shares the group
// of T1135, and a name beginning with T1134 uses T1134. The order of the tests is the precedence:
// re-filed wins over amended, and amended over filed.
std::string watermarkText(const std::string& printForm, const t1::Taxpayer& tp) {
    const char* group = "return";
    if (printForm == "T1135" || printForm == "T1135A") group = "T1135";
    else if (printForm.size() >= 5 && printForm.compare(0, 5, "T1134") == 0) group = "T1134";
    const std::string g = group;
    const std::string refiled = idText(tp, (g + "ReNetfiled").c_str(), true);
    const std::string amended = idText(tp, (g + "Amended").c_str(), true);
    const std::string filed = idText(tp, (g + "Netfiled").c_str(), true);
    if (!refiled.empty())
        return "DUPLICATE OF AMENDED RETURN<br>SENT on " + escaped(refiled) + " - DO NOT<br>SEND BY MAIL";
    if (!amended.empty()) return blanks(6) + "AMENDED on " + escaped(amended);
    if (!filed.empty()) return "DUPLICATE - DO NOT SEND BY MAIL";
    return {};
}

} // namespace t1print
