#include "forms/plans/RPP.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

namespace {

constexpr FieldDecl kPage1[] = {
    {"line1_1", kMoney},  {"line1", kMoney},   {"line2", kMoney},    {"line3", kMoney},
    {"line4", kMoney},    {"line5", kMoney},   {"line6", kMoney},    {"line7", kMoney, 0, -1, "0"},
    {"line8", kMoney},    {"line8_1", kNumber}, {"line9", kMoney},   {"line10", kMoney},
    {"line11", kMoney},   {"line12", kMoney},  {"line13", kMoney},   {"line14_1", kMoney},
    {"line14", kMoney},   {"line15", kMoney, 0, -1, "0"},            {"line16", kMoney},
    {"line17", kMoney},   {"line18_1", kMoney}, {"line18", kMoney},  {"line19_1", kMoney},
    {"line19", kMoney},   {"line20", kMoney},  {"line21", kMoney},   {"line22", kMoney},
    {"line23", kMoney},   {"line24", kMoney},
};

} // namespace

const CalcTable& FormRPP::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RPPLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormRPP::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RPPLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormRPP::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields(kPage1);
}

void FormRPP::init_value() {
    for (const char* n : {"line7", "line15"})
        if (FieldData* f = field(n)) f->setFieldValue(fed::rpp::kPastServiceLimit.text);
}

// Current service: the slips' contributions less their past-service part.
void FormRPP::line1_cal() { result(fieldSumValue("box20", "T4") + fieldSumValue("box032", "T4A")); }
void FormRPP::line2_cal() {
    result(fieldSumValue("box74", "T4") + fieldSumValue("box75", "T4") + fieldSumValue("box126", "T4A") +
           fieldSumValue("box162", "T4A"));
}
void FormRPP::line3_cal() { result(floorZero(num("line1_1") + num("line1") - num("line2"))); }

void FormRPP::line8_cal() { result(num("line8_1") * fed::rpp::kPastServiceLimit); }
// The smallest of the three wins, so a 0 in any of them makes the deduction 0.
void FormRPP::line11_cal() { result(std::min({num("line6"), num("line7"), num("line10")})); }

void FormRPP::line20_cal() { result(std::min(num("line14"), num("line19"))); }

void FormRPP::line24_cal() { result(numSum({"line21", "line22", "line23"})); }

} // namespace t1
