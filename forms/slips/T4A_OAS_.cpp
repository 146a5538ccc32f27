/*
 * Stores the Old Age Security boxes as entered and derives only box12, which takes the SIN from
 * the ID form. Unlike the T4 and T4A, it has no slots to recount.
 */
#include "forms/slips/T4A_OAS_.h"
#include "forms/Lines.h"

#include <string>

namespace t1 {

void FormT4A_OAS_::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"year", kText}, {"box18", kMoney}, {"box19", kMoney}, {"box20", kMoney}, {"box21", kMoney},
                {"box22", kMoney}, {"box23", kMoney}, {"box12", kSIN}, {"box13", kText}});
    // Creates recipient1 to recipient10; the numbering starts at 1, with no leading zero.
    for (int i = 1; i <= 10; ++i) new_field("recipient" + std::to_string(i), kText);
}

const CalcTable& FormT4A_OAS_::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4A_OAS_Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT4A_OAS_::box12_cal() { resultText(text("SIN", "ID")); }

std::span<const LineDecl> FormT4A_OAS_::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4A_OAS_Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
