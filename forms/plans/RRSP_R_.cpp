/*
 * Declares the fields of a contribution receipt and fills in its SIN; the amounts are not
 * calculated by a method here.
 */
#include "forms/plans/RRSP_R_.h"

namespace t1 {

const CalcTable& FormRRSP_R_::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RRSP_R_Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormRRSP_R_::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RRSP_R_Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormRRSP_R_::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    // Schedule 7 finds curr_year_amount and prior_year_amount by these names when it totals the
    // receipts, so a rename here must be made there too.
    new_fields({{"year", kText}, {"curr_year_amount", kMoney}, {"prior_year_amount", kMoney}, {"SIN", kSIN},
                {"spouse_RRSP", kText}, {"contract_number", kText}, {"issuer_name", kText}, {"plan_number", kText}});
}

// The receipt is the return's own: its SIN follows the identification form.
void FormRRSP_R_::SIN_cal() { resultText(text("SIN", "ID")); }

} // namespace t1
