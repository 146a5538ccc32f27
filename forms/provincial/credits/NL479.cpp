#include "forms/provincial/credits/NL479.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/NL.h"

#include <algorithm>

namespace t1 {

using credits::cell;
using formula::floorZero;

std::span<const LineDecl> FormNL479::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/NL479Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormNL479::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/NL479Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What other forms read exists from the start.
void FormNL479::startFields() {
    pageNum = 1;
    new_fields({{"line9", kMoney}, {"line62000", kMoney}, {"line7", kMoney}, {"line8", kMoney}});
}

void FormNL479::internalFields() {
    pageNum = 0;
    pageNum = 1;
    // The number of payment rows comes from kPayments, which line1_cal also uses, so every row
    // created is counted.
    for (int d = 1; d <= kPayments; ++d) {
        new_field(cell("date", d), kText);
        new_field(cell("desc", d), kText);
        new_field(cell("family_member", d), kText);
        new_field(cell("name", d), kText);
        new_field(cell("amount", d), kMoney);
    }
    new_fields({{"line1", kMoney},
                {"line2", kMoney},
                {"line3", kMoney},
                {"line4", kMoney},
                {"line6", kPercent, 0, 1, nl::k479.activityRatePercent.text}});
}

int FormNL479::printNum() {
    const FieldData* total = field("line9");
    return total && total->numValue != 0 ? 0 : -1;
}

void FormNL479::line1_cal() {
    double fees = 0;
    for (int d = 1; d <= kPayments; ++d) fees += num(cell("amount", d));
    result(fees);
}
// The subtraction is floored before the cap: 200 less 300 gives 0, not a negative base.
void FormNL479::line3_cal() { result(std::min(floorZero(num("line1") - num("line2")), nl::k479.activityMax)); }
void FormNL479::line9_cal() {
    if (!credits::residentOf("NL")) return resultWhole(0);
    result(num("line7") + num("line8"));
}

} // namespace t1
