/*
 * Works out the additional tax in two exclusive branches chosen by the part_B tick. When it is
 * clear, line68270 takes the payments of the T4A slips and line68280 is 0; when it is ticked, the
 * two change places. line14 then brings the branches together for Quebec.
 */
#include "forms/employment/T1172.h"

#include "forms/FormsState.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"

#include <algorithm>

namespace t1 {

using formula::n;
using formula::ticked;
namespace t1172 = fed::t1172;

const CalcTable& FormT1172::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T1172Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT1172::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T1172Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT1172::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    // The percentages are given as text from the figures: line9 and line12 share one rate, so both
    // parts tax at the same percent, and line15 holds the Quebec share.
    new_fields({{"first_name", kText}, {"last_name", kText}, {"address", kText}, {"SIN", kSIN},
                {"line68270", kMoney, 0, 0}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney},
                {"line5", kMoney}, {"line6", kMoney}, {"line7", kMoney}, {"line8", kMoney},
                {"line9", kPercent, 0, 0, t1172::kRatePercent.text}, {"line10", kMoney}, {"part_B", kText},
                {"line68280", kMoney, 0, 0}, {"line12", kPercent, 0, 0, t1172::kRatePercent.text},
                {"line13", kMoney}, {"line14", kMoney},
                {"line15", kPercent, 0, 0, t1172::kQuebecSharePercent.text}, {"line16", kMoney}});
}

// The lifetime limit of the RRSP contributions out of the payments.
void FormT1172::init_value() {
    // line4 must already exist, so add_fields has to run first; without the field the limit is
    // skipped.
    if (FieldData* f = field("line4")) f->setFieldValue(t1172::kRrspLimit.text);
}

// Any one of the three results is enough to print, since the part not chosen may stay at 0.
int FormT1172::printNum() { return printWhenAny(*this, {"line10", "line13", "line16"}); }

void FormT1172::first_name_cal() { resultText(text("first_name", "ID")); }
void FormT1172::last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1172::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1172::line68270_cal() {
    const bool partB = ticked("part_B");
    const double payments = fieldSumValue("line68270", "T4A");
    if (partB) return resultWhole(0);
    result(payments);
}
// The RRSP contributions deducted on Schedule 7, when the slips hold such payments.
void FormT1172::line2_cal() {
    const double payments = fieldSumValue("box040", "T4A");
    const double contributions = fieldSumValue("line20800", "S7");
    // Contributions count only against payments: 5000 deducted on Schedule 7 with nothing in box
    // 040 gives 0 here.
    if (payments == 0) return resultWhole(0);
    result(contributions);
}
void FormT1172::line68280_cal() {
    const bool partB = ticked("part_B");
    const double payments = fieldSumValue("line68280", "T4A");
    if (!partB) return resultWhole(0);
    result(payments);
}
void FormT1172::line14_cal() {
    const double partA = n("line10");
    const double partB = n("line13");
    // Outside Quebec the line is 0 whatever the two parts hold. In Quebec, 1000 in line10 and 0 in
    // line13 give 1000.
    if (currProvince != "QC") return resultWhole(0);
    result(std::max(partA, partB));
}

} // namespace t1
