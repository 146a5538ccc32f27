/*
 * Declares the statement's year, SIN and two boxes, and fills in the SIN from the ID form.
 */
#include "forms/plans/RC210.h"

namespace t1 {

const CalcTable& FormRC210::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RC210Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormRC210::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RC210Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormRC210::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"year", kYear}, {"SIN", kSIN}, {"box10", kMoney}, {"box11", kMoney}});
}

// Stored with resultText because a SIN is an identifier, not an amount.
void FormRC210::SIN_cal() { resultText(text("SIN", "ID")); }

} // namespace t1
