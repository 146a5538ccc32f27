#include "forms/provincial/SK428.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/SK428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// Saskatchewan has no lines 58330 and 58600.
constexpr const char* kOmitted[] = {"line58330", "line58600"};

} // namespace

const Layout428 FormSK428::kLayout{"SK428", sk::k428, kRows, kOmitted};

const CalcTable& FormSK428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/SK428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormSK428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    declareChart();
    west428::declarePersonalAmounts(*this, sk::k428);
    new_fields({{"line58200", kMoney, 0, 0},
                {"line58210", kMoney, 0, 0},
                {"line58220", kMoney, 0, 0},
                {"line58209", kNumber},
                {"subtotal1", kMoney}});
    pageNum = 2;
    new_fields({{"subtotal2_1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"line58315", kMoney},
                {"line58316", kMoney},
                {"line58317", kMoney},
                {"line58357", kMoney},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"subtotal2", kMoney},
                {"line58360", kMoney, 0, 0},
                {"line58400", kMoney, 0, 0},
                {"subtotal_WS", kMoney},
                {"line58440", kMoney, 0, 0},
                {"line58480", kMoney, 0, 0},
                {"subtotal_S11", kMoney},
                {"line58520", kMoney, 0, 0},
                {"line58560", kMoney, 0, 0},
                {"line58640", kMoney, 0, 0},
                {"subtotal3", kMoney}});
    west428::declareMedicalAndTotal(*this);
    new_field("line58800_1", kMoney);
    west428::declareCreditAndGifts(*this, rateField());
    pageNum = 3;
    new_fields({{"line57", kMoney},
                {"line61499", kMoney},
                {"line59", kMoney},
                {"line61510", kMoney},
                {"line61", kMoney},
                {"line61500_1", kMoney},
                {"line61520", kMoney},
                {"line61540", kMoney},
                {"line61540_1", kMoney},
                {"line65", kMoney},
                {"line65_1", kMoney},
                {"line66", kMoney},
                {"line67", kMoney},
                {"line67_1", kMoney},
                {"line68", kMoney},
                {"line69", kMoney},
                {"line70", kMoney},
                {"line63554", kMoney, 0, 0},
                {"political", kMoney},
                {"line73", kMoney},
                {"line74", kMoney},
                {"line75", kMoney},
                {"line63557", kMoney},
                {"line63557_1", kMoney},
                {"line77", kMoney},
                {"line78", kMoney},
                {"line79", kMoney},
                {"line63640", kMoney},
                {"line81", kMoney}});
    for (int i = 1; i <= 5; ++i) {
        const std::string row = "child" + std::to_string(i);
        new_field(row + "_name", kText);
        new_field(row + "_relationship", kText);
        new_field(row + "_DOB_year", kYear);
        new_field(row + "_DOB_month", kMonth);
        new_field(row + "_DOB_day", kDay);
        new_field(row + "_SIN", kSIN);
    }
}

// ---------------------------------------------------------------- credit amounts

void FormSK428::line58210_cal() {
    // Not on the return of a person who died in the year (a full date of
    // death).
    const bool died = num("deceased_year", "ID") != 0 && num("deceased_month", "ID") != 0 &&
                      num("deceased_day", "ID") != 0;
    if (died) return resultWhole(0);
    result(num("line58209") * sk::kChildAmount * partYear() * bankrupt());
}

void FormSK428::line58220_cal() {
    if (num("line30100_line1", "T1WS") == 0) return resultWhole(0);
    result(sk::kSeniorSupplement * partYear() * bankrupt());
}

void FormSK428::line58729_cal() {
    if (resident()) result(num("line33199", "T1"));
    else resultWhole(0);
}

// ---------------------------------------------------------------- Saskatchewan tax

void FormSK428::political_cal() {
    result(west428::politicalCredit(num("line63554"), sk::kPoliticalFlatAbove, sk::kPoliticalMax, "SK428WS",
                                    "political_"));
}

void FormSK428::line63557_cal() {
    result(std::min<double>(num("line74") + num("line75"), sk::kLabourSponsoredMax));
}

// ---------------------------------------------------------------- entries

bool FormSK428::form_validate(FieldData& f) {
    const std::string& n = f.fieldName;
    const double entered = numberOf(validValue);
    if (n == "line58357" && entered > sk::kHomeBuyersMax) {
        setMsgBox("Line 58357 can't be greater than $10,000.");
        return false;
    }
    if ((n == "line74" || n == "line75") && entered > sk::kLabourSponsoredMax) {
        setMsgBox(n == "line74" ? "Line 71 can't be greater than $875." : "Line 72 can't be greater than $875.");
        return false;
    }
    return true;
}

} // namespace t1
