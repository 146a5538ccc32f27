/*
 * Sets up the fields of an RL-1 copy and calculates its SIN and two amounts from boxes A and E.
 * RL_1Lines.inc is included once for the calc table and once for the line declarations, so both
 * come from one list of rows.
 */
#include "forms/slips/RL_1.h"
#include "forms/Lines.h"

#include <string>

namespace t1 {

void FormRL_1::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"line53490", kMoney}, {"line53500", kMoney}});
    pageNum = 1;
    for (const char* b : {"A", "BA", "BB", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
                          "Q", "R", "S", "T", "V", "W"})
        new_field(std::string("box") + b, kMoney);
    new_fields({{"code", kText}, {"SIN", kSIN}, {"ref_num", kText}});
}

const CalcTable& FormRL_1::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/RL_1Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormRL_1::SIN_cal() { resultText(text("SIN", "ID")); }

void FormRL_1::line53490_cal() {
    // The smaller box wins: 50,000 in boxA and 6,000 in boxE give 6,000.
    const double a = num("boxA"), e = num("boxE");
    result(a > e ? e : a);
}

void FormRL_1::line53500_cal() {
    // boxE only decides whether boxA counts: 50,000 and 6,000 give 50,000, and a boxE of 0 gives
    // 0.
    if (num("boxE") != 0) return result(num("boxA"));
    resultWhole(0);
}

std::span<const LineDecl> FormRL_1::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/RL_1Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
