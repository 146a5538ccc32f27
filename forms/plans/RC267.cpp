#include "forms/plans/RC267.h"

#include "forms/Formula.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <algorithm>

namespace t1 {



const CalcTable& FormRC267::calcTable() const {
    static const CalcTable t{{
#define LINE(name, sources) CALC(name),
#include "forms/plans/RC267Lines.inc"
#undef LINE
    }};
    return t;
}

std::span<const LineDecl> FormRC267::lines() {
    static constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/plans/RC267Lines.inc"
#undef LINE
    };
    return kLines;
}

void FormRC267::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line51204", kMoney}, {"line51220", kMoney},
                {"rate", kPercent, 0, -1, fed::foreignplan::kRC267RatePercent.text}, {"line6_1", kMoney}, {"line6", kMoney},
                {"line7", kMoney, 0, -1, fed::foreignplan::kMoneyPurchaseLimit.text}, {"line51230", kMoney}});
}

void FormRC267::init_value() {}

int FormRC267::printNum() { return printWhenAny(*this, {"line51204", "line51230"}); }

void FormRC267::line51204_cal() { result(std::min(num("line1"), num("line2"))); }
void FormRC267::line6_1_cal() { result(num("line51220") * num("rate")); }
void FormRC267::line6_cal() { result(num("line6_1")); }
void FormRC267::line51230_cal() { result(std::min(num("line6"), num("line7"))); }

} // namespace t1
