/*
 * Declares Nunavut's fields and calculates the lines that depend on residence or on other forms,
 * taking amounts from T1206, T1WS, T2203 and the worksheet NU(WS)MJ. The firefighters' credit is
 * guarded twice: Form_Change refuses a new entry by a non-resident, and line32_cal leaves out one
 * that was already there.
 */
#include "forms/mj/NU428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/NU428.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Messages.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/NU428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormNU428MJ::kLayout{"NU428MJ", nu::k428, kRows, {}};

const CalcTable& FormNU428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/NU428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNU428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line10", "line11", "lineD_1", "line13", "line14", "line14_1", "line15", "line15_1",
                    "line16", "line17", "line17_1", "line18"});
    new_field("line19", kPercent, 0, 4);
    declareAmounts({"line20", "line21", "line21_1", "line22", "line23"});
    new_field("line24", kPercent, 0, 0, "100");
    for (const char* n : {"line25", "line26_1", "line26"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line27_1", "line27", "line28", "line29", "line30", "line62290", "line32"});
    FormNU428::declareChildren(*this);
}

void FormNU428MJ::line10_cal() {
    residentOnly(num("line55", "T1206"));
}

void FormNU428MJ::line13_cal() {
    if (!resident()) return resultWhole(0);
    result(num(num("line12010", "T1WS") != 0 ? "line13_line6" : "line13_line0", "NU(WS)MJ"));
}

void FormNU428MJ::line21_1_cal() {
    residentOnly(num("NU_line58230", "T2203") + num("NU_line58360", "T2203"));
}

void FormNU428MJ::line29_cal() {
    residentOnly(foreignTaxCredit());
}

void FormNU428MJ::line32_cal() {
    // An entry kept from a time of residence is not a credit of a non-resident.
    result(std::max(0.0, num("line30") - (resident() ? num("line62290") : 0)));
}

void FormNU428MJ::Form_Change(FieldData& f) {
    // Other fields, a zero and a Nunavut resident's entry pass untouched. Letting zero through
    // also means that the reset below, if it brings the form back here, does not show the message
    // a second time.
    if (f.fieldName != "line62290" || f.numValue == 0 || provinceOf(owner()) == "NU") return;
    MsgBox("You can only claim the credit if you are resident of NU.");
    f.setFieldValue("0");
}

} // namespace t1
