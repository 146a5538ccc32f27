#include "forms/info/ABIL.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

const CalcTable& FormABIL::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/info/ABILLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormABIL::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/info/ABILLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormABIL::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"lineA", kMoney}, {"lineB", kMoney}, {"lineC", kMoney}, {"lineD", kMoney}, {"lineE", kMoney},
                {"lineF", kMoney}, {"lineG", kMoney}, {"lineH", kPercent, 0, -1, fed::abil::kAllowablePercent.text},
                {"lineI", kMoney}});
    pageNum = 2;
    for (const char* n : {"line1", "line1_1", "line2", "line2_1", "line3", "line3_1", "line4", "line4_1", "line5",
                          "line5_1", "line6", "line6_1", "line7", "line8", "line9", "line10", "line11", "line12",
                          "line13_1", "line13", "line14", "line15", "line16", "line17"})
        new_field(n, kMoney);
}

// Printed only when a reduction applies; a plain 50% is seen on the T1.
int FormABIL::printNum() { return printWhenAny(*this, {"lineD", "line15", "line17"}); }

// The capital gains deductions of earlier years, each grossed up from the
// inclusion rate of its period to the full gain.
void FormABIL::line1_cal() { result(num("line1_1") * 2); }
void FormABIL::line2_cal() { result(num("line2_1") * 3 / 2); }
void FormABIL::line3_cal() { result(num("line3_1") * 4 / 3); }
void FormABIL::line4_cal() { result(num("line4_1") * 4 / 3); }
void FormABIL::line5_cal() {
    const double rate = num("IR", "CARRY");
    // A zero rate gives 0 instead of a division by zero. With a rate of 0.6 in CARRY, 300 would
    // become 500.
    if (rate == 0) return resultWhole(0);
    result(num("line5_1") / rate);
}
void FormABIL::line6_cal() { result(num("line6_1") * 2); }
void FormABIL::line7_cal() { result(numSum({"line1", "line2", "line3", "line4", "line5", "line6"})); }
void FormABIL::line13_1_cal() { result(numSum({"line8", "line9", "line10", "line11", "line12"})); }
void FormABIL::line15_cal() { result(std::min(num("lineA"), num("line14"))); }
void FormABIL::line17_cal() { result(std::min(num("lineB"), num("line16"))); }

} // namespace t1
