// What a print page is filled and stamped with: the text of each control,
// the head and foot of each sheet, the watermark of a filed return. Built
// here as data (no Qt); the print view hands it to the page's script, which
// sets texts as text and the markup built here (from escaped parts) as
// markup.
#pragma once

#include <string>

namespace t1 {
class FieldData;
class Taxpayer;
} // namespace t1

namespace t1print {

// k non-breaking spaces ("&nbsp;" k times); nothing for k <= 0.
std::string blanks(int k);

// A markup-safe copy of a text.
std::string escaped(const std::string& text);

// A field of the return's identification (copy 0 of "ID"): its display
// text, or its stored value; "" when there is none.
std::string idText(const t1::Taxpayer& tp, const char* field, bool display);

// The text an input shows: a postal code as two groups of three, an amount
// of the T1 with its dollars-and-cents divider in place of the point,
// anything else as the engine displays it.
std::string inputText(const t1::FieldData& f);

// The texts a select shows: `narrow` in a box of 150 pixels or less, `wide`
// in a wider one (a province's name for a province select).
struct SelectText {
    std::string narrow;
    std::string wide;
};
SelectText selectText(const t1::FieldData& f, const std::string& controlName);

// The head or foot of a sheet: the div's id, its index among the print
// page's n divs, the form printed and its form number text F.
struct DivText {
    bool recognised = false;
    std::string html;       // the markup of the div's first child
    bool alignLeft = false; // a footer: its text starts at the left
};
DivText divText(const std::string& id, int i, int n, const std::string& printForm, const std::string& formNumber,
                const t1::Taxpayer& tp);

// The watermark of a filed, re-filed or amended return ("" for none).
std::string watermarkText(const std::string& printForm, const t1::Taxpayer& tp);

} // namespace t1print
