/*
 * Gives the shared 428 frame what is particular to Alberta: its rows, the frame rows it leaves
 * out, and formulas that take the place of the frame's. kLayout ties rows, omissions and figures
 * together, and calcTable() turns it into the calculation table on the first call. add_fields()
 * creates the fields page by page, leaving the bracket chart to the frame and the shared blocks to
 * west428. The formulas hand back their amount through result().
 */
#include "forms/provincial/AB428.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/FieldData.h"

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/AB428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// Alberta has no lines 58315, 58316 or 58600.
constexpr const char* kOmitted[] = {"line58315", "line58316", "line58600"};

} // namespace

const Layout428 FormAB428::kLayout{"AB428", ab::k428, kRows, kOmitted};

const CalcTable& FormAB428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/AB428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    // An entry of own wins over a frame formula of the same name. The table is static, so later
    // calls reuse it.
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormAB428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    declareChart();
    west428::declarePersonalAmounts(*this, ab::k428);
    // The 0 decimals are given by hand because new_fields() does not apply the whole-dollar rule
    // of declareAmounts().
    new_fields({{"line58200", kMoney, 0, 0},
                {"subtotal1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"line58330", kMoney},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"subtotal2", kMoney}});
    pageNum = 2;
    west428::declarePensionToTuition(*this);
    new_fields({{"line58640", kMoney, 0, 0},
                {"subtotal3", kMoney}});
    west428::declareMedicalAndTotal(*this);
    west428::declareCreditAndGifts(*this, rateField());
    pageNum = 3;
    new_fields({{"line52", kMoney},
                {"line61510", kMoney},
                {"line54", kMoney},
                {"line61500_1", kMoney},
                {"line61520", kMoney},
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
                {"line60030", kMoney, 0, 0},
                {"political", kMoney},
                {"line66", kMoney}});
}

void FormAB428::line58160_2_cal() { result(west428::claimedDependantIncome()); }

// The rate is a fraction, not a percentage: 200 of gifts at 60% gives 120. The frame's formula
// would use creditRatePercent instead.
void FormAB428::donation1_cal() { result(num("donation1_1") * ab::kDonationLowRate); }

void FormAB428::political_cal() {
    result(west428::politicalCredit(num("line60030"), ab::kPoliticalFlatAbove, ab::kPoliticalMax, "AB428WS",
                                    "political_chart1_"));
}

} // namespace t1
