#include "forms/provincial/tforms/T1231.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/BC.h"
#include "forms/provincial/tforms/MiningCredit.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

std::span<const LineDecl> FormT1231::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1231Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1231::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1231Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1231::startFields() {
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line2", kPercent, 0, 0, bc::kMiningFlowThroughRatePercent.text},
                {"line68800", kMoney}, {"line4", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line7", kMoney},
                {"line8", kMoney}, {"line9_1", kMoney}, {"line9", kMoney}});
    pageNum = 2;
    new_fields({{"line10", kMoney}, {"line11", kMoney}, {"line12", kMoney}, {"line68820", kMoney},
                {"line68830", kMoney}, {"line68840", kMoney}, {"line16_1", kMoney}, {"line16", kMoney},
                {"line17", kMoney}, {"year", kText}, {"month", kText}, {"day", kText}});
}

// An entered claim of 0 stays shown: the person claims nothing this year.
void FormT1231::init_value() {
    if (FieldData* f = field("line9_1")) f->noAutoClear = true;
}

bool FormT1231::form_validate(FieldData& f, const std::string& typedText) {
    if (typedText.empty()) return true;
    return mining::carryBackFits(typedText, f.fieldName, {"line68820", "line68830", "line68840"}, "line12", kName,
                                 "Total can't be more than line 12.");
}

int FormT1231::printNum() {
    const FieldData* available = field("line6");
    return mining::printWhenAvailable("BC", available ? available->numValue : 0);
}

void FormT1231::line1_cal() { result(mining::slipAmounts("box197", "box241", "box141", "box151")); }
void FormT1231::line7_cal() { result(mining::taxLimit("BC428MJ", "line57", "BC428", "line89")); }
void FormT1231::line8_cal() { result(std::min(num("line6"), num("line7"))); }
void FormT1231::line9_cal() { result(mining::claimed(num("line8"), "line9_1")); }

} // namespace t1
