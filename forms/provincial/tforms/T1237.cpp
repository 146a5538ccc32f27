#include "forms/provincial/tforms/T1237.h"

#include "forms/FormsState.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/SK.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;

namespace {

std::string at(int column, int line) { return "col" + std::to_string(column) + "_line" + std::to_string(line); }

const Bracket428& bracket(int column) { return sk::kBrackets[column - 1]; }
constexpr int kColumns = static_cast<int>(std::size(sk::kBrackets));

} // namespace

std::span<const LineDecl> FormT1237::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1237Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1237::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1237Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1237::internalFields() {
    pageNum = 1;
    for (const char* n : {"line1", "line2", "line3", "line4"}) new_field(n, kMoney);
    new_field("line5", kPercent, 0, 0, sk::kT1237.inclusionPercent.text);
    for (const char* n : {"line6", "line7", "line8", "line9", "line10", "line11", "line12_1", "line12", "line13"})
        new_field(n, kMoney);
    for (int c = 1; c <= kColumns; ++c) {
        new_field(at(c, 14), kMoney);
        new_field(at(c, 15), kMoney, 0, -1, bracket(c).threshold.text);
        new_field(at(c, 16), kMoney);
        new_field(at(c, 17), kPercent, 0, 2, bracket(c).ratePercent.text);
        new_field(at(c, 18), kMoney);
        new_field(at(c, 19), kMoney, 0, -1, bracket(c).baseTax.text);
        new_field(at(c, 20), kMoney);
    }
    new_fields({{"line21", kMoney}, {"line22", kMoney}});
    new_field("line23", kPercent, 0, 2, sk::kT1237.lowestRatePercent.text);
    for (const char* n : {"line24_1", "line24", "line25", "line26", "line27", "line28"}) new_field(n, kMoney);
}

// Printed for a resident of Saskatchewan with eligible gains.
int FormT1237::printNum() {
    if (currProvince != "SK") return -1;
    const FieldData* f = field("line13");
    return f && f->numValue != 0 ? 0 : -1;
}

void FormT1237::line2_cal() {
    double gains = 0;
    for (const char* n : {"line10684", "line10696", "line10688", "line10700", "line11000", "line12400"})
        gains += num(n, "S3");
    result(gains);
}
void FormT1237::line3_cal() {
    if (num("line19199", "S3") == 0) return resultWhole(0);
    result(num("line15", "T2017"));
}
void FormT1237::line10_cal() { result(std::min(num("line6"), num("line9"))); }
void FormT1237::line13_cal() {
    const double rest = num("line1") - num("line12");
    if (rest < 0 || num("line12") <= 0) return resultWhole(0);
    result(rest);
}

// The column whose bracket holds line 13.
void FormT1237::line14(int c) {
    const double income = num("line13");
    const bool above = c == 1 ? income > 0 : income > bracket(c).threshold;
    const bool within = c == kColumns || income <= bracket(c + 1).threshold;
    if (above && within) result(income);
    else resultWhole(0);
}
void FormT1237::line16(int c) {
    if (num(at(c, 14)) == 0) return resultWhole(0);
    result(num(at(c, 14)) - num(at(c, 15)));
}
void FormT1237::line18(int c) { result(num(at(c, 16)) * num(at(c, 17))); }
void FormT1237::line20(int c) {
    if (num(at(c, 18)) == 0) return resultWhole(0);
    result(num(at(c, 18)) + num(at(c, 19)));
}
void FormT1237::col1_line14_cal() { line14(1); }
void FormT1237::col2_line14_cal() { line14(2); }
void FormT1237::col3_line14_cal() { line14(3); }
void FormT1237::col1_line16_cal() { line16(1); }
void FormT1237::col2_line16_cal() { line16(2); }
void FormT1237::col3_line16_cal() { line16(3); }
void FormT1237::col1_line18_cal() { line18(1); }
void FormT1237::col2_line18_cal() { line18(2); }
void FormT1237::col3_line18_cal() { line18(3); }
void FormT1237::col1_line20_cal() { line20(1); }
void FormT1237::col2_line20_cal() { line20(2); }
void FormT1237::col3_line20_cal() { line20(3); }

void FormT1237::line26_cal() {
    if (num("line12") <= 0) return resultWhole(0);
    if (formula::severalJurisdictions()) return result(num("line9", "SK428MJ"));
    result(num("line57", "SK428"));
}

} // namespace t1
