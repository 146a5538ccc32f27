// Importing a downloaded tax data page into the current return. The page
// (made from a "TD4" file by the help folder's stylesheet) lists what the
// CRA sent in groups the person ticks; the `title` of an element says where
// a value goes ("FORM.field=value", "FORM.field+value", and inside a slip
// entry "field=value"), and each slip entry becomes a new copy of its slip.
//
// The whole page is read and checked before anything is stored: every
// value gets the check of a typed entry (a field the program fills takes
// none), and a page that names a form or field the download does not fill,
// a value that check refuses, or more slips than kMaxImportSlips, is
// refused as a whole with a message naming it, and the return is left as
// it was. The stores then run as one batch, are recorded for ReFILE like
// typed entries, and mark the return unsaved.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace t1::cra {

inline constexpr int kMaxImportSlips = 1000;
inline constexpr size_t kMaxImportItems = 20000;

// The ticks and rates the person set on the page, in page order: one entry
// per selection list and per currency-rate box. A missing entry takes what
// the page itself says (its "checked" and "value" attributes).
struct PageInputs {
    std::vector<bool> ticked;
    std::vector<std::string> rates;
};

struct ImportOutcome {
    bool ticked = false;      // a ticked group was met (else nothing was stored)
    bool refused = false;     // the page was refused as a whole
    int slips = 0;            // slip copies created
    std::vector<std::string> messages;   // what the person is told, in order
};

// Asked for each existing copy that holds the same CRA slip (form, copy
// number from 1): true to create another copy. By default the alert
// "Slip ... has already been created by importing CRA data."
using DuplicateQuestion = std::function<bool(const std::string& form, int copyNumber)>;

ImportOutcome importDownloadPage(std::string_view html, const PageInputs& inputs = {},
                                 const DuplicateQuestion& ask = {});

// The forms an import may fill besides the slips.
bool isImportForm(std::string_view form);
// The slip forms an import may create: any information slip of the
// current return, each copy keeping its slip key ("CRATDDHTML").
bool isImportSlip(std::string_view form);

// The notes some imported values add to their copy's "AFRMsg". A note
// that finds no room there (appendAFRMsg) is not added, and what the person
// is told of it is answered, the note with it; "" otherwise.
std::string applyAutoFillNotes(const std::string& form, const std::string& field, const std::string& value,
                               int copy);

} // namespace t1::cra
