/*
 * Creates the fields of a T101 copy, which are entries without calculations. Each box field is
 * named "box" plus its number, such as "box120", and forms that read the slip depend on these
 * names.
 */
#include "forms/slips/T101.h"

#include <string>

namespace t1 {

void FormT101::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    // Set before the fields that belong to page 1; CRATDDHTML above stays off that page.
    pageNum = 1;
    new_fields({{"recipient_id", kText}, {"effective_year", kText}, {"effective_month", kText},
                {"effective_day", kText}, {"id_number", kText}});
    for (const char* b : {"120", "121", "122", "123", "124", "125", "130", "128", "129", "141", "143", "144", "145",
                          "151", "153", "154", "155"})
        new_field(std::string("box") + b, kMoney);
    new_field("recipient_name", kText);
    for (int i = 1; i <= 5; ++i) new_field("corporation_name" + std::to_string(i), kText);
    for (const char* m : {"original", "reduction", "reclassification", "reduction_reclassification", "other_reason",
                          "duplicate"})
        new_field(m, kText);
}

} // namespace t1
