#include "forms/employment/T90.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "model/Accessors.h"

namespace t1 {

using formula::n;

const CalcTable& FormT90::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T90Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT90::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T90Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT90::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"line1", "line2", "line3", "line10000", "line5", "line6", "line7", "line8", "line9",
                          "line10019", "line10", "line11", "line12", "line13_1", "line13", "line14", "line15",
                          "line16", "line17", "line18", "line19_1", "line19"})
        new_field(f, kMoney);
    new_field("line10026", kMoney, 7);
}

int FormT90::printNum() { return printWhenAny(*this, {"line10000"}); }

void FormT90::line1_cal() { result(fieldSumValue("box71", "T4")); }
void FormT90::line10000_cal() { result(numSum({"line1", "line2", "line3"})); }
void FormT90::line5_cal() { result(fieldSumValue("exemptIncome", "T4A(P)")); }
void FormT90::line9_cal() { result(fieldSumValue("box18", "T4E")); }
void FormT90::line13_cal() { result(n("line13_1") + fieldSumValue("exemptIncome", "T5007")); }
// Line 10019 is reported on its own and is not part of the total.
void FormT90::line14_cal() {
    result(numSum({"line10000", "line5", "line6", "line7", "line8", "line9", "line10", "line11", "line12", "line13"}));
}
void FormT90::line19_cal() {
    result(fieldSumValue("box94", "T4") + fieldSumValue("box95", "T4") + n("line19_1"));
}

} // namespace t1
