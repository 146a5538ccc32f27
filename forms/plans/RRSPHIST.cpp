/*
 * Lays out kRows rows of a year and six amounts; the row number ends each field name, as in
 * deducted1.
 */
#include "forms/plans/RRSPHIST.h"

#include <string>

namespace t1 {

void FormRRSPHIST::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (int i = 1; i <= kRows; ++i) {
        const std::string row = std::to_string(i);
        new_field("taxYear" + row, kYear);
        for (const char* stem : {"undeducted", "currYear", "totalAvailable", "repayment", "deducted", "totalUnclaimed"})
            new_field(stem + row, kMoney);
    }
}

} // namespace t1
