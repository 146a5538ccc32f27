#include "forms/employment/T2205.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "model/Accessors.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;

const CalcTable& FormT2205::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T2205Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT2205::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T2205Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT2205::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"year", kText}, {"your_name", kText}, {"spouse_name", kText, 1}, {"your_SIN", kSIN},
                {"spouse_SIN", kSIN}});
    for (const char* f : {"line1", "line2", "line3_1", "line3", "line4", "line5_1", "line5", "line6", "line7",
                          "line8_1", "line8", "line9", "line10", "line11", "line12", "line13", "line14", "line15_1",
                          "line15", "line16_1", "line16", "line17", "line18", "line19_1", "line19", "line20",
                          "line21", "line22"})
        new_field(f, kMoney);
}

int FormT2205::printNum() { return printWhenAny(*this, {"line11", "line21", "line22"}); }

void FormT2205::your_name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void FormT2205::your_SIN_cal() { resultText(text("SIN", "ID")); }

// Part 1, the spousal RRSP: the withdrawals, less what the annuitant keeps
// (line 4), up to the contributor's spousal contributions of the year and
// the two years before (line 8), go to the contributor (line 10).
void FormT2205::line1_cal() { result(fieldSumValue("line12900_1", "T4RSP")); }

// Part 2, the spousal RRIF: the payments above the minimum amount go to the
// contributor up to the contributions (line 21); the rest stays with the
// annuitant (line 22).
void FormT2205::line12_cal() { result(fieldSumValue("box20_1", "T4RIF")); }
void FormT2205::line13_cal() { result(fieldSumValue("box24_1", "T4RIF")); }
void FormT2205::line20_cal() { result(fieldSumValue("box16_1", "T4RIF") + fieldSumValue("box20_1", "T4RIF")); }

} // namespace t1
