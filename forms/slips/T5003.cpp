/*
 * Routes the amount of one slip's box 11 to a single line field picked by the code in box 12. The
 * field setup declares the inputs and the line fields, the calculation table ties the computed
 * ones to their methods, and each line method hands its own code to a shared helper that answers
 * with the amount or 0.
 */
#include "forms/slips/T5003.h"
#include "forms/Lines.h"

#include <string>

namespace t1 {

namespace {
// Each name here needs a method below that passes the matching code to routed.
const char* const kRouted[] = {"line12600", "line13500", "line14100", "line14300",
                               "line21700", "line22100", "line22400", "line23200"};
} // namespace

void FormT5003::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    for (const char* l : kRouted) new_field(l, kMoney);
    pageNum = 1;
    new_fields({{"year", kYear}, {"box1", kText}, {"box2", kSIN}, {"box3", kNumber}});
    for (int b = 4; b <= 11; ++b) new_field("box" + std::to_string(b), kMoney);
    new_fields({{"box12", kText}, {"box13", kMoney}, {"box14", kMoney}});
    for (int i = 1; i <= 4; ++i) new_field("investor_name" + std::to_string(i), kText);
    for (int i = 1; i <= 4; ++i) new_field("tax_shelter_name" + std::to_string(i), kText);
}

const CalcTable& FormT5003::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T5003Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT5003::box2_cal() { resultText(text("SIN", "ID")); }
void FormT5003::line12600_cal() { routed(126); }
void FormT5003::line13500_cal() { routed(135); }
void FormT5003::line14100_cal() { routed(141); }
void FormT5003::line14300_cal() { routed(143); }
void FormT5003::line21700_cal() { routed(217); }
void FormT5003::line22100_cal() { routed(221); }
void FormT5003::line22400_cal() { routed(224); }
void FormT5003::line23200_cal() { routed(232); }

// The code is compared as a number: "126" and "126.0" both name line 12600.
void FormT5003::routed(int code) {
    if (num("box12") == code) return result(num("box11"));
    resultWhole(0);
}

std::span<const LineDecl> FormT5003::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T5003Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
