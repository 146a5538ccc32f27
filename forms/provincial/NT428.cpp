/*
 * Builds the Northwest Territories tax form from one list of rows, NT428Lines.inc, included here
 * once for the row table and once for the calculations. The layout joins that table to the
 * territory's figures and to the lines it lacks, and calcTable merges the layout with the form's
 * own calculations. add_fields declares the fields page by page. The one calculation written out
 * here is the political contribution credit.
 */
#include "forms/provincial/NT428.h"

#include "forms/figures/Provinces.h"
#include "model/FieldData.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/NT428Lines.inc"
#include "forms/Rows.inc"
};

// The Northwest Territories have no lines 58315, 58316 and 58330.
constexpr const char* kOmitted[] = {"line58315", "line58316", "line58330"};

} // namespace

const Layout428 FormNT428::kLayout{"NT428", nt::k428, kRows, kOmitted};

// Both tables are function statics, built on the first call and shared by later ones, so nothing
// in them may depend on one particular form.
const CalcTable& FormNT428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/NT428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNT428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    pageNum = 1;
    declareChart();
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58200", "subtotal1", "line58240", "line58280",
                    "line58300", "line58305", "subtotal_S2", "subtotal_S2_1", "subtotal2"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58360", "line58400", "subtotal_WS", "line58440", "line58480",
                    "subtotal_S11", "line58520", "line58560", "line58600", "line58640", "subtotal3", "line58689",
                    "line58689_1", "line58689_2", "line58729", "line58769", "line58769_1", "line58800", "rate",
                    "line58840", "donation1", "donation1_1", "donation2", "donation2_1", "line58969", "line58969_1",
                    "line61500"});
    pageNum = 3;
    declareAmounts({"line52", "line61510", "line54", "line61500_1", "line61520", "line61520_1", "line61540",
                    "line61540_1", "line58", "line58_1", "line59", "line60", "line60_1", "line61", "line62",
                    "line63", "line62550", "political", "line66"});
}

// A contribution of 60 gives 60 and a negative one gives 0. Above the upper limit the maximum is
// returned without reading the worksheet; a contribution exactly at that limit still takes the
// worksheet's line.
double FormNT428::politicalCredit(double contribution, std::string_view worksheet, std::string_view line) {
    if (contribution <= nt::kPoliticalFullUpTo) return std::max(0.0, contribution);
    if (contribution > nt::kPoliticalFlatAbove) return nt::kPoliticalMax;
    return num(line, worksheet);
}

void FormNT428::political_cal() { result(politicalCredit(num("line62550"), "NT428WS", "political_line7")); }

} // namespace t1
