/*
 * Declares the fields of a contribution receipt, keeping current-year, prior-year, exempt and
 * employer amounts apart so that each can be read separately.
 */
#include "forms/plans/PRPP_R_.h"

namespace t1 {

void FormPRPP_R_::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"issuer_name", kText}, {"year", kText}, {"prior_year_amount", kMoney}, {"curr_year_amount", kMoney},
                {"curr_year_exempt_amount", kMoney}, {"prior_year_exempt_amount", kMoney},
                {"employer_amount", kMoney}, {"plan_number", kText}});
}

} // namespace t1
