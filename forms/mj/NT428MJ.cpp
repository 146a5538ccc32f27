/*
 * Declares the Northwest Territories fields and works out the lines that draw on other forms:
 * split income tax from T1206, the restored pension amount from T2203 and the dividend credit from
 * the worksheet NT(WS)MJ. The row list is expanded as layout rows and again as the calculation
 * entries that calcTable joins to the layout.
 */
#include "forms/mj/NT428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/NT428.h"
#include "model/Accessors.h"
#include "model/Context.h"

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/NT428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormNT428MJ::kLayout{"NT428MJ", nt::k428, kRows, {}};

const CalcTable& FormNT428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/NT428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNT428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line10", "line11", "lineD_1", "line13", "line13_1", "line14", "line14_1", "line15",
                    "line15_1", "line16", "line17", "line17_1", "line18"});
    new_field("line19", kPercent, 0, 4);
    declareAmounts({"line20", "line21", "line21_1", "line22", "line23"});
    new_field("line24", kPercent, 0, 0, "100");
    for (const char* n : {"line25", "line26_1", "line26"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line27_1", "line27", "line28", "line29", "line30", "line62550", "line32", "line33"});
}

void FormNT428MJ::line10_cal() {
    residentOnly(num("line55", "T1206"));
}

void FormNT428MJ::line13_cal() {
    if (!resident()) return resultWhole(0);
    result(num(num("line12010", "T1WS") != 0 ? "line13_line6" : "line13_line0", "NT(WS)MJ"));
}

void FormNT428MJ::line21_1_cal() {
    residentOnly(num("NT_line58360", "T2203"));
}

void FormNT428MJ::line29_cal() {
    residentOnly(foreignTaxCredit());
}

void FormNT428MJ::line32_cal() {
    // The worksheet and its line are passed in so that the rule kept in FormNT428 works with this
    // form's own worksheet.
    result(FormNT428::politicalCredit(num("line62550"), "NT(WS)MJ", "line32_line7"));
}

} // namespace t1
