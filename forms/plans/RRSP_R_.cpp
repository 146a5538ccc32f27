#include "forms/plans/RRSP_R_.h"

namespace t1 {

const CalcTable& FormRRSP_R_::calcTable() const {
    static const CalcTable t{{
#define LINE(name, sources) CALC(name),
#include "forms/plans/RRSP_R_Lines.inc"
#undef LINE
    }};
    return t;
}

std::span<const LineDecl> FormRRSP_R_::lines() {
    static constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/plans/RRSP_R_Lines.inc"
#undef LINE
    };
    return kLines;
}

void FormRRSP_R_::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"year", kText}, {"curr_year_amount", kMoney}, {"prior_year_amount", kMoney}, {"SIN", kSIN},
                {"spouse_RRSP", kText}, {"contract_number", kText}, {"issuer_name", kText}, {"plan_number", kText}});
}

// The receipt is the return's own: its SIN follows the identification form.
void FormRRSP_R_::SIN_cal() { resultText(text("SIN", "ID")); }

} // namespace t1
