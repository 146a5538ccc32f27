#include "forms/provincial/credits/ON479_A.h"
#include "forms/Formula.h"

#include "forms/Rows.h"
#include "forms/figures/provinces/ON.h"

#include <cmath>

namespace t1 {

std::span<const LineDecl> FormON479_A::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/ON479_ALines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormON479_A::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/ON479_ALines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What other forms read exists from the start.
void FormON479_A::startFields() {
    pageNum = 0;
    new_field("line63045", kMoney);
    pageNum = 2;
    new_fields({{"line63047", kMoney}, {"line8", kMoney}});
}

void FormON479_A::internalFields() {
    pageNum = 0;
    new_fields({{"column2_line1", kMoney}, {"column2_line3", kMoney}});
    pageNum = 2;
    new_fields({{"column1_line1", kMoney},
                {"column1_line2", kMoney},
                {"column1_line3", kMoney},
                {"column1_line4", kMoney},
                {"spouse_line1", kMoney, 0, 0, nullptr, false, true},
                {"line63045_spouse", kMoney, 0, 0, nullptr, false, true},
                {"spouse_line3", kMoney, 0, 0, nullptr, false, true},
                {"other_line1", kMoney},
                {"line63045_other", kMoney},
                {"other_line3", kMoney},
                {"line5", kMoney},
                {"line6", kMoney},
                {"line7", kPercent}});
}

// 75% up to the first band; in a band, 2 points less for every step of its
// width (a part of a step counts whole) above its lower end; none above
// the last band.
double FormON479_A::careRatePercent(double income) {
    const auto& f = on::k479;
    if (income <= f.careFloor) return f.careTopPercent;
    for (const on::CareBand& b : f.careBands)
        if (income <= b.upTo) return b.startPercent - 2 * std::ceil((income - b.above) / b.step - 1e-9);
    return 0;
}

// The spouse's own return, bound to the couple's other return. A return of
// another province does not follow it (the form is not in use there), so
// it holds nothing rather than an amount of some earlier moment.
void FormON479_A::spouseAmount(const char* line) {
    if (!credits::residentOf("ON") && !formula::severalJurisdictions()) return resultWhole(0);
    result(num(line, "T1"));
}
void FormON479_A::spouse_line1_cal() { spouseAmount("line23600_negative"); }
void FormON479_A::line63045_spouse_cal() { spouseAmount("line21400"); }
void FormON479_A::spouse_line3_cal() { spouseAmount("line23500"); }
void FormON479_A::line7_cal() { result(careRatePercent(num("line5"))); }

} // namespace t1
