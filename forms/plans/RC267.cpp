/*
 * Caps two amounts: the contributions that count, at the lesser of line1 and line2, and the
 * pension adjustment, at the lesser of line6 and the limit preset on line7. The form prints
 * according to these two results.
 */
#include "forms/plans/RC267.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

const CalcTable& FormRC267::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RC267Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormRC267::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RC267Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormRC267::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    // The rate and line7 start from the federal figures, so a change in either is made there and
    // not here.
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line51204", kMoney}, {"line51220", kMoney},
                {"rate", kPercent, 0, -1, fed::foreignplan::kRC267RatePercent.text}, {"line6_1", kMoney}, {"line6", kMoney},
                {"line7", kMoney, 0, -1, fed::foreignplan::kMoneyPurchaseLimit.text}, {"line51230", kMoney}});
}

void FormRC267::init_value() {}

int FormRC267::printNum() { return printWhenAny(*this, {"line51204", "line51230"}); }

void FormRC267::line51204_cal() { result(std::min(num("line1"), num("line2"))); }
// With 20,000 on line6 and a limit of 15,000 on line7, the result is 15,000.
void FormRC267::line51230_cal() { result(std::min(num("line6"), num("line7"))); }

} // namespace t1
