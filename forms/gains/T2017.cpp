/*
 * Sets up a three-page form made up almost wholly of money lines: add_fields creates them page by
 * page, and the T2017Lines.inc rows supply the declared sources and the calculation table. Those
 * rows refer to fields by name, so renaming a field here means changing its row as well.
 */
#include "forms/gains/T2017.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"

namespace t1 {

using formula::n;

namespace {

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/gains/T2017Lines.inc"
#include "forms/Rows.inc"
};

} // namespace

void FormT2017s::init() {
    formName = "T2017";
    add_formData();
}

void FormT2017s::add_cal_srcs() { declareLines(*this, kLines); }

const CalcTable& FormT2017::calcTable() const {
    // Expands the same rows that kLines declares, so the sources and the methods cover the same
    // lines.
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/gains/T2017Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT2017::add_fields() {
    FormData::add_fields();
    // Lines with a CRA code are whole dollars.
    pageNum = 1;
    new_fields({{"line66815", kMoney, 0, 0}, {"line66843", kMoney, 0, 0}, {"line3", kMoney},
                {"line66831", kMoney, 0, 0}, {"line66844", kMoney, 0, 0}, {"line66844_1", kMoney, 0, 0},
                {"line6_1", kMoney}, {"line6", kMoney}, {"line7", kMoney}, {"lastYear_line66848", kText},
                {"line66848", kMoney, 0, 0}});
    pageNum = 2;
    new_fields({{"line9", kMoney}, {"line66883", kMoney, 0, 0}, {"line11", kMoney}, {"line66833", kMoney, 0, 0},
                {"line66850", kMoney, 0, 0}, {"line66850_1", kMoney, 0, 0}, {"line14_1", kMoney}, {"line14", kMoney},
                {"line15", kMoney}, {"line66905", kMoney, 0, 0}, {"line66910", kMoney, 0, 0},
                {"line66920", kMoney, 0, 0}, {"line19_1", kMoney}, {"line19", kMoney},
                {"line66935", kMoney, 7, 0},   // may be negative
                {"line66960", kMoney, 0, 0}, {"line66990", kMoney, 0, 0}, {"line23_1", kMoney}, {"line23", kMoney},
                {"line24", kMoney}});
    pageNum = 3;
    new_fields({{"line25", kMoney}, {"line67030", kMoney, 0, 0}, {"line67060", kMoney}, {"line27", kMoney},
                {"line66835", kMoney, 0, 0}, {"line67055", kMoney, 0, 0}, {"line67055_1", kMoney, 0, 0},
                {"line31", kMoney}, {"line66837", kMoney, 0, 0}, {"line67056", kMoney, 0, 0},
                {"line67056_1", kMoney, 0, 0}, {"line67057", kMoney, 0, 0}, {"line66839", kMoney, 0, 0},
                {"line67058", kMoney, 0, 0}, {"line67059", kMoney}});
}

int FormT2017::printNum() { return formula::anyNonZero(*this, {"line67060", "line67059"}) ? 0 : -1; }

} // namespace t1
