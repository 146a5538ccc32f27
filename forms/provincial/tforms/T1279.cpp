#include "forms/provincial/tforms/T1279.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/SK.h"
#include "forms/provincial/tforms/MiningCredit.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

std::span<const LineDecl> FormT1279::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1279Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1279::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1279Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1279::startFields() {
    pageNum = 1;
    new_fields({{"line2", kMoney}, {"line3", kPercent, 0, 0, sk::kMineralExplorationRatePercent.text},
                {"line63600", kMoney}, {"line63600_1", kMoney}, {"line1", kMoney}, {"line5", kMoney},
                {"line6", kMoney}, {"line7_1", kMoney}, {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney},
                {"line10", kMoney}, {"line63601", kMoney}, {"line63602", kMoney}, {"line63603", kMoney},
                {"year", kText}, {"month", kText}, {"day", kText}});
}

// An entered claim of 0 stays shown: the person claims nothing this year.
void FormT1279::init_value() {
    if (FieldData* f = field("line7_1")) f->noAutoClear = true;
}

// The carry-back may not exceed the unused credit (line 10).
bool FormT1279::form_validate(FieldData& f, const std::string& typedText) {
    if (typedText.empty()) return true;
    return mining::carryBackFits(typedText, f.fieldName, {"line63601", "line63602", "line63603"}, "line10", kName,
                                 "Total can't be more than line 11.");
}

int FormT1279::printNum() {
    const FieldData* available = field("line5");
    return mining::printWhenAvailable("SK", available ? available->numValue : 0);
}

void FormT1279::line2_cal() { result(mining::slipAmounts("box198", "box242", "box143", "box153")); }
void FormT1279::line6_cal() { result(mining::taxLimit("SK428MJ", "line40", "SK428", "line77")); }
void FormT1279::line7_cal() { result(mining::claimed(std::min(num("line5"), num("line6")), "line7_1")); }

} // namespace t1
