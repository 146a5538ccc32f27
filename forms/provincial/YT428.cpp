#include "forms/provincial/YT428.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/YT428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// Yukon works no personal amounts of its own: the steps of the spouse and
// eligible dependant amounts, the caregiver lines and the page totals
// around them are not on its form.
constexpr const char* kOmitted[] = {"line58120_1", "line58120_2", "line58120_3", "line58160_1", "line58160_2",
                                    "line58160_3", "line58200",   "line58400",   "line58315",   "line58316",
                                    "subtotal2",   "subtotal2_1", "subtotal_WS"};

constexpr const char* kCarryBack[] = {"line63811", "line63812", "line63813"};

} // namespace

const Layout428 FormYT428::kLayout{"YT428", yt::k428, kRows, kOmitted};

const CalcTable& FormYT428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/YT428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormYT428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    declareChart();
    new_fields({{"line58040", kMoney, 0, 0, "0"},
                {"line58080", kMoney, 0, 0},
                {"line58120", kMoney, 0, 0},
                {"line58170", kMoney, 0, 0},
                {"line58160", kMoney, 0, 0},
                {"line58180", kMoney, 0, 0},
                {"line58189", kMoney, 0, 0},
                {"subtotal1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"line58310", kMoney},
                {"line58326", kMoney, 0, 0},
                {"line58330", kMoney},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"line58360", kMoney, 0, 0},
                {"line58440", kMoney, 0, 0},
                {"line58480", kMoney, 0, 0},
                {"subtotal_S11", kMoney}});
    pageNum = 2;
    new_fields({{"subtotal_S11_1", kMoney},
                {"line58520", kMoney, 0, 0},
                {"line58560", kMoney, 0, 0},
                {"line58600", kMoney, 0, 0},
                {"line58640", kMoney, 0, 0},
                {"subtotal3", kMoney}});
    west428::declareMedicalAndTotal(*this);
    new_field("line58800_1", kMoney);
    west428::declareCreditAndGifts(*this, rateField());
    new_fields({                {"line50", kMoney},
                {"line61510", kMoney},
                {"line52", kMoney},
                {"line61500_1", kMoney},
                {"line61520", kMoney},
                {"line61540", kMoney},
                {"line61540_1", kMoney},
                {"line56", kMoney},
                {"line56_1", kMoney},
                {"line57", kMoney},
                {"line58", kMoney},
                {"line58_1", kMoney},
                {"line59", kMoney}});
    pageNum = 3;
    new_fields({{"line60", kMoney},
                {"line61", kMoney},
                {"line62", kMoney},
                {"line63810", kMoney},
                {"line64", kMoney},
                {"line65", kMoney},
                {"line66", kMoney},
                {"line67", kMoney},
                {"line68", kMoney},
                {"line69", kMoney},
                {"line70", kMoney},
                {"line63811", kMoney},
                {"line63812", kMoney},
                {"line63813", kMoney},
                {"line74", kMoney},
                {"line63860", kMoney},
                {"line76", kMoney},
                {"line63850", kMoney},
                {"political", kMoney},
                {"line79", kMoney}});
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

bool FormYT428::form_validate(FieldData& f) {
    const std::string& n = f.fieldName;
    if (n == "line63810") {
        const int born = static_cast<int>(getFieldValue("DOB_year", "ID", 0, ownerIndex()).num());
        if (born == 0 || born > fed::kTaxYear - yt::kSmallBusinessMinAge) {
            setMsgBox("You must be 19 years or older to claim the credit. (form ID)");
            return false;
        }
        return true;
    }
    if (std::find(std::begin(kCarryBack), std::end(kCarryBack), n) != std::end(kCarryBack)) {
        // The three years' carry-back together, the entry in its own place,
        // stay within what is available (line 70).
        double total = numberOf(validValue);
        for (const char* other : kCarryBack)
            if (n != other) total += stored(other);
        if (std::round(total * 100) > std::round(stored("line70") * 100)) {
            setMsgBox("Check line 70 for the amount available to carry back.");
            return false;
        }
    }
    return true;
}

} // namespace t1
