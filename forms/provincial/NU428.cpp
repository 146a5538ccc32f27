#include "forms/provincial/NU428.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/FieldData.h"

#include <string>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/NU428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// Nunavut has no lines 58315, 58316 and 58330.
constexpr const char* kOmitted[] = {"line58315", "line58316", "line58330"};

std::string childField(int row, const char* part) { return "child" + std::to_string(row) + part; }

} // namespace

const Layout428 FormNU428::kLayout{"NU428", nu::k428, kRows, kOmitted};

const CalcTable& FormNU428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/NU428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNU428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    west428::declarePersonalAmounts(*this, nu::k428);
    new_fields({{"line58200", kMoney, 0, 0},
                {"line63710", kNumber},
                {"line58230", kMoney},
                {"subtotal1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"subtotal2", kMoney}});
    pageNum = 2;
    west428::declarePensionToTuition(*this);
    new_fields({{"line58600", kMoney, 0, 0},
                {"line58640", kMoney, 0, 0},
                {"subtotal3", kMoney}});
    west428::declareMedicalAndTotal(*this);
    west428::declareCreditAndGifts(*this, rateField());
    declareChart();
    pageNum = 3;
    new_fields({{"line53", kMoney},
                {"line61510", kMoney},
                {"line55", kMoney},
                {"line61500_1", kMoney},
                {"line61520", kMoney},
                {"line61540", kMoney},
                {"line61540_1", kMoney},
                {"line59", kMoney},
                {"line59_1", kMoney},
                {"line60", kMoney},
                {"line61", kMoney},
                {"line61_1", kMoney},
                {"line62", kMoney},
                {"line63", kMoney},
                {"line64", kMoney},
                {"line62290", kMoney},
                {"line66", kMoney}});
    for (int i = 1; i <= nu::kYoungChildRows; ++i) {
        new_field(childField(i, "_name"), kText);
        new_field(childField(i, "_relationship"), kText);
        new_field(childField(i, "_year"), kYear);
        new_field(childField(i, "_month"), kMonth);
        new_field(childField(i, "_day"), kDay);
        new_field(childField(i, "_SIN"), kSIN);
    }
}

// ---------------------------------------------------------------- credit amounts

void FormNU428::line63710_cal() {
    // A child counts with a name and a year of birth in the last six years.
    int children = 0;
    for (int i = 1; i <= nu::kYoungChildRows; ++i)
        if (filled(childField(i, "_name")) && num(childField(i, "_year")) >= fed::kTaxYear - nu::kYoungChildYears)
            ++children;
    resultWhole(children);
}

void FormNU428::line58230_cal() { result(num("line63710") * nu::kYoungChildAmount * partYear() * bankrupt()); }

void FormNU428::line58729_cal() {
    if (resident()) result(num("line33199", "T1"));
    else resultWhole(0);
}

} // namespace t1
