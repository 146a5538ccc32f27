#include "forms/provincial/credits/NS479.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/figures/provinces/NS.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

using credits::cell;
using formula::floorZero;

std::span<const LineDecl> FormNS479::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/NS479Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// The two per-row calculations take a row number and are listed separately from the included
// single-line ones.
const CalcTable& FormNS479::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/NS479Lines.inc"
#include "forms/Rows.inc"
                             },
                             {CHART(amount), CHART(child)}};
    return t;
}

void FormNS479::startFields() {
    pageNum = 1;
    new_fields({{"line5", kMoney}, {"line4", kMoney}});
}

void FormNS479::internalFields() {
    pageNum = 1;
    new_field("line62400", kMoney, 0, 0);
    for (int r = 1; r <= kChildren; ++r) {
        new_field(cell("name", r), kText, 0, -1, nullptr, true);
        for (const char* column : {"expenses", "assistance", "amount", "other", "child"})
            new_field(cell(column, r), kMoney, 0, -1, nullptr, true);
    }
    new_fields({{"line62410", kMoney}, {"line3", kPercent, 0, 2, ns::k479.sportsArtsRatePercent.text},
                {"line4_1", kMoney}});
}

// Each child's expenses less the assistance, at most the limit a child.
void FormNS479::amount_cal(int r) {
    // The limit is applied first and the floor last, so assistance above the expenses gives 0: 300
    // less 400 does not become -100.
    result(floorZero(std::min(num(cell("expenses", r)) - num(cell("assistance", r)), ns::k479.sportsArtsPerChild)));
}
void FormNS479::child_cal(int r) { result(floorZero(num(cell("amount", r)) - num(cell("other", r)))); }

void FormNS479::line62410_cal() {
    if (!credits::residentOf("NS")) return resultWhole(0);
    double total = 0;
    for (int r = 1; r <= kChildren; ++r) total += num(cell("child", r));
    result(total);
}
void FormNS479::line4_1_cal() { result(num("line62410") * num("line3")); }
void FormNS479::line4_cal() { result(num("line4_1")); }
void FormNS479::line5_cal() { result(num("line62400") + num("line4")); }

// The volunteers' credit is a set amount: more is refused.
bool FormNS479::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName != "line62400" || typedText.empty()) return true;
    if (numberOf(typedText) <= ns::k479.volunteerCredit) return true;
    setMsgBox("Line 62400 can't be greater than " + dollars(ns::k479.volunteerCredit) + ".");
    return false;
}

} // namespace t1
