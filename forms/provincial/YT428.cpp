/*
 * Declares the Yukon form's fields on three pages, works the lines that have their own formulas
 * here, and checks entries for the small business investment credit. YT428Lines.inc supplies both
 * the row table for kLayout and the calculations that calcTable joins to it, while kOmitted names
 * the frame's lines this form leaves out. Most inputs come from other forms: S5A, T1 and the
 * YT428WS worksheet. The entry checks sit in a static function that takes the form and the name of
 * its available-amount field, so the same rules can serve a form that numbers that line
 * differently.
 */
#include "forms/provincial/YT428.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/YT428Lines.inc"
#include "forms/Rows.inc"
};

// Yukon works no personal amounts of its own: the steps of the spouse and
// eligible dependant amounts, the caregiver lines and the page totals
// around them are not on its form.
constexpr const char* kOmitted[] = {"line58120_1", "line58120_2", "line58120_3", "line58160_1", "line58160_2",
                                    "line58160_3", "line58200",   "line58400",   "line58315",   "line58316",
                                    "subtotal2",   "subtotal2_1", "subtotal_WS"};

// These entries draw on one available amount. entryAccepted uses the list both to recognise a
// carry-back entry and to add up the other two.
constexpr const char* kCarryBack[] = {"line63811", "line63812", "line63813"};

} // namespace

const Layout428 FormYT428::kLayout{"YT428", yt::k428, kRows, kOmitted};

const CalcTable& FormYT428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/YT428Lines.inc"
#include "forms/Rows.inc"
    };
    // Made once, on the first call, from the finished own list; later calls return the same table.
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormYT428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    // Set before the declarations it governs: each field belongs to the page in progress when it
    // is declared.
    pageNum = 1;
    declareChart();
    declareAmounts({"line58040", "line58080", "line58120", "line58170", "line58160", "line58180", "line58189",
                    "subtotal1", "line58240", "line58280", "line58300", "line58305", "line58310", "line58326",
                    "line58330", "subtotal_S2", "subtotal_S2_1", "line58360", "line58440", "line58480",
                    "subtotal_S11"});
    pageNum = 2;
    declareAmounts({"subtotal_S11_1", "line58520", "line58560", "line58600", "line58640", "subtotal3", "line58689",
                    "line58689_1", "line58689_2", "line58729", "line58769", "line58769_1", "line58800",
                    "line58800_1", "rate", "line58840", "donation1", "donation1_1", "donation2", "donation2_1",
                    "line58969", "line58969_1", "line61500", "line50", "line61510", "line52", "line61500_1",
                    "line61520", "line61540", "line61540_1", "line56", "line56_1", "line57", "line58", "line58_1",
                    "line59"});
    pageNum = 3;
    declareAmounts({"line60", "line61", "line62", "line63810", "line64", "line65", "line66", "line67", "line68",
                    "line69", "line70", "line63811", "line63812", "line63813", "line74", "line63860", "line76",
                    "line63850", "political", "line79"});
}

// ---------------------------------------------------------------- credit amounts

void FormYT428::line58326_cal() { result(fieldSumValue("chart2_amount58326", "S5A")); }

void FormYT428::line58729_cal() {
    if (resident()) result(num("line33199", "T1"));
    else resultWhole(0);
}

// ---------------------------------------------------------------- Yukon tax

void FormYT428::line67_cal() {
    result(std::min({num("line65"), num("line66"), static_cast<double>(yt::kSmallBusinessClaimMax)}));
}

void FormYT428::political_cal() {
    result(west428::politicalCredit(num("line63850"), yt::kPoliticalFlatAbove, yt::kPoliticalMax, "YT428WS",
                                    "political_"));
}

// ---------------------------------------------------------------- entries

bool FormYT428::form_validate(FieldData& f, const std::string& typedText) { return entryAccepted(*this, f, typedText, "line70", "70"); }

// Returns true for fields it has no rule for, so a caller can pass it every entry. A refusal shows
// its message before returning false.
bool FormYT428::entryAccepted(const FormData& form, FieldData& f, const std::string& typedText, const char* available, const char* availableLine) {
    // Reads the figure already held on the given form, taking a field the form does not have as 0.
    const auto stored = [&](const char* name) {
        const FieldData* x = form.field(name);
        return x ? x->numValue : 0;
    };
    const std::string& n = f.fieldName;
    if (n == "line63810") {
        const int born = static_cast<int>(getFieldValue("DOB_year", "ID", 0, form.ownerIndex()).num());
        // Only the year counts, so a person who reaches the minimum age on the last day of the
        // year passes. A missing year of birth, read as 0, is refused.
        if (born == 0 || born > fed::kTaxYear - yt::kSmallBusinessMinAge) {
            setMsgBox("You must be 19 years or older to claim the credit. (form ID)");
            return false;
        }
        return true;
    }
    if (std::find(std::begin(kCarryBack), std::end(kCarryBack), n) != std::end(kCarryBack)) {
        // The three years' carry-back together, the entry in its own place,
        // stay within what is available.
        double total = numberOf(typedText);
        // The field being edited is left out because it still holds its old figure. With 200 and
        // 100 stored in the other two, typing 150 gives a total of 450, whatever this field held
        // before.
        for (const char* other : kCarryBack)
            if (n != other) total += stored(other);
        // Both sides are compared in whole cents, so that a sum such as 0.1 + 0.2, slightly above
        // 0.3 in floating point, is not refused against 0.30. A total equal to the amount
        // available is accepted.
        if (std::round(total * 100) > std::round(stored(available) * 100)) {
            setMsgBox(std::string("Check line ") + availableLine + " for the amount available to carry back.");
            return false;
        }
    }
    return true;
}

} // namespace t1
