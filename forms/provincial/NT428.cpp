#include "forms/provincial/NT428.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/FieldData.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/NT428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// The Northwest Territories have no lines 58315, 58316 and 58330.
constexpr const char* kOmitted[] = {"line58315", "line58316", "line58330"};

} // namespace

const Layout428 FormNT428::kLayout{"NT428", nt::k428, kRows, kOmitted};

const CalcTable& FormNT428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/NT428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNT428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    declareChart();
    west428::declarePersonalAmounts(*this, nt::k428);
    new_fields({{"line58200", kMoney, 0, 0},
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
    pageNum = 3;
    new_fields({{"line52", kMoney},
                {"line61510", kMoney},
                {"line54", kMoney},
                {"line61500_1", kMoney},
                {"line61520", kMoney},
                {"line61520_1", kMoney},
                {"line61540", kMoney},
                {"line61540_1", kMoney},
                {"line58", kMoney},
                {"line58_1", kMoney},
                {"line59", kMoney},
                {"line60", kMoney},
                {"line60_1", kMoney},
                {"line61", kMoney},
                {"line62", kMoney},
                {"line63", kMoney},
                {"line62550", kMoney},
                {"political", kMoney},
                {"line66", kMoney}});
}

void FormNT428::political_cal() {
    // The first 100 in full, the worksheet's share of the next 800, and
    // the most the credit can be above that.
    const double contribution = num("line62550");
    if (contribution <= nt::kPoliticalFullUpTo) return result(std::max(0.0, contribution));
    if (contribution > nt::kPoliticalFlatAbove) return result(nt::kPoliticalMax);
    result(num("political_line7", "NT428WS"));
}

} // namespace t1
