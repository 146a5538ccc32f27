#include "forms/provincial/tforms/T1241.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/MB.h"
#include "forms/provincial/tforms/MiningCredit.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

std::span<const LineDecl> FormT1241::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1241Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1241::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1241Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1241::startFields() {
    pageNum = 1;
    new_fields({{"line2", kMoney}, {"line3", kPercent, 0, 0, mb::kMineralExplorationRatePercent.text},
                {"line68850", kMoney}, {"line68850_1", kMoney}, {"line1", kMoney}, {"line5", kMoney},
                {"line6", kMoney}, {"line7", kMoney}, {"line8_1", kMoney}, {"line8", kMoney}, {"line9", kMoney},
                {"line10", kMoney}, {"line11", kMoney}, {"year", kText}, {"month", kText}, {"day", kText}});
}

// An entered claim of 0 stays shown: the person claims nothing this year.
void FormT1241::init_value() {
    if (FieldData* f = field("line8_1")) f->noAutoClear = true;
}

int FormT1241::printNum() {
    const FieldData* available = field("line5");
    return mining::printWhenAvailable("MB", available ? available->numValue : 0);
}

void FormT1241::line2_cal() { result(mining::slipAmounts("box199", "box243", "box144", "box154")); }
void FormT1241::line6_cal() { result(mining::taxLimit("MB428MJ", "line42", "MB428", "line80")); }
void FormT1241::line7_cal() { result(std::min(num("line5"), num("line6"))); }
void FormT1241::line8_cal() { result(mining::claimed(num("line7"), "line8_1")); }

} // namespace t1
