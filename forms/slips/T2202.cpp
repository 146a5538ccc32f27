/*
 * Creates the fields of two tuition slips, T2202 and TL11ABCD. Both make their totals before page
 * 1 begins, then their own page-1 fields, and leave the rest to add_rows_and_totals, called with a
 * different number for each.
 */
#include "forms/slips/T2202.h"

#include "forms/slips/TL11ABCD.h"

namespace t1 {

void FormT2202::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"tuitionTotal_domestic", kMoney}, {"tuitionTotal_foreign", kMoney}});
    pageNum = 1;
    new_fields({{"year", kText}, {"foreign", kText}, {"name", kText}, {"schoolType", kText},
                {"flyingSchool", kText}, {"studentNumber", kText}, {"acctNumber", kText}});
    add_rows_and_totals(3);
}

void FormTL11ABCD::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"tuitionTotal_domestic", kMoney}, {"tuitionTotal_foreign", kMoney}});
    pageNum = 1;
    new_fields({{"foreign", kText}, {"name", kText}, {"studentNumber", kText}});
    add_rows_and_totals(2);
}

} // namespace t1
