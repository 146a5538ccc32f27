#include "forms/mj/AB428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/Context.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/AB428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormAB428MJ::kLayout{"AB428MJ", ab::k428, kRows, {}};

const CalcTable& FormAB428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/AB428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormAB428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line10", "line11", "lineD_1", "line13", "line14", "line14_1", "line15", "line15_1",
                    "line16", "line17", "line17_1", "line18"});
    new_field("line19", kPercent, 0, 4);
    declareAmounts({"line20", "line21_1", "line21", "line22", "line23"});
    new_field("line24", kPercent, 0, 0, "100");
    for (const char* n : {"line25", "line26_1", "line26"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line27_1", "line27", "line28", "line29"});
    new_field("line30", kPercent, 0, 4);
    declareAmounts({"line31_1", "line31", "line32", "line33", "line34"});
    pageNum = 2;
    declareAmounts({"line35"});
    new_field("line60030", kMoney, 0, 0);
    declareAmounts({"political", "line38"});
}

void FormAB428MJ::line10_cal() {
    residentOnly(num("line55", "T1206"));
}

void FormAB428MJ::line13_cal() {
    if (!resident()) return resultWhole(0);
    result(num(num("line12010", "T1WS") != 0 ? "line13_line6" : "line13_line0", "AB(WS)MJ"));
}

void FormAB428MJ::line33_cal() {
    residentOnly(foreignTaxCredit());
}

void FormAB428MJ::political_cal() {
    result(west428::politicalCredit(num("line60030"), ab::kPoliticalFlatAbove, ab::kPoliticalMax, "AB(WS)MJ",
                                    "political_chart1_"));
}

} // namespace t1
