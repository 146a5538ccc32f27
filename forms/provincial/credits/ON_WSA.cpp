#include "forms/provincial/credits/ON_WSA.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/ON.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

std::span<const LineDecl> FormON_WSA::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/ON_WSALines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormON_WSA::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/ON_WSALines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What ON479 adds up exists on every copy from the start.
void FormON_WSA::startFields() {
    pageNum = 0;
    new_fields({{"CETC_line13_1", kMoney}, {"CETC_line13_2", kNumber, 0, 0}});
}

void FormON_WSA::internalFields() {
    const auto& f = on::kCoopEducation;
    pageNum = 1;
    new_fields({{"CETC_lineA", kMoney},
                {"CETC_line1", kMoney},
                {"CETC_line2", kPercent, 0, 0, f.extraPercent.text},
                {"CETC_line3_1", kMoney},
                {"CETC_line3", kMoney},
                {"CETC_line4", kMoney},
                {"CETC_line5", kMoney, 0, -1, f.payrollThreshold.text},
                {"CETC_line6", kMoney},
                {"CETC_line7", kMoney, 0, -1, f.payrollFadeWidth.text},
                {"CETC_line8", kNumber, 0, 6},
                {"CETC_line9", kNumber, 0, 0, "1"},
                {"CETC_line10", kNumber, 0, 6},
                {"CETC_line11_1", kNumber, 0, 6},
                {"CETC_line11", kNumber, 0, 6},
                {"CETC_line12_1", kMoney},
                {"CETC_line12", kMoney},
                {"CETC_line13", kMoney}});
}

// The lines worked from the presets alone (the payroll threshold, the
// share of the 5% part kept) are worked when a copy is built or added.
void FormON_WSA::init_value() {
    // CETC_lineA is created by internalFields, so its absence means the working lines are not
    // built yet and there is nothing to work.
    if (field("CETC_lineA")) workLinesOnce(*this, lines());
}

void FormON_WSA::CETC_line1_cal() { result(num("CETC_lineA") * on::kCoopEducation.basicRate); }
void FormON_WSA::CETC_line8_cal() {
    const double width = num("CETC_line7");
    result(width == 0 ? 0 : num("CETC_line6") / width);
}
// The maximum applies to each placement and not to their total, so two placements can together
// exceed it on ON479.
void FormON_WSA::CETC_line13_1_cal() { result(std::min(num("CETC_line13"), on::kCoopEducation.maxCredit)); }
void FormON_WSA::CETC_line13_2_cal() { resultWhole(num("CETC_line13") != 0 ? 1 : 0); }

} // namespace t1
