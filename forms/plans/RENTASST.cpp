/*
 * Adds the statement's fields to those of the base class; nothing is calculated.
 */
#include "forms/plans/RENTASST.h"

namespace t1 {

void FormRENTASST::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"year", kText}, {"shelter_benefit", kMoney}, {"payer_name", kText}});
}

} // namespace t1
