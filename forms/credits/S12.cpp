#include "forms/credits/S12.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;

std::span<const LineDecl> FormS12::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S12Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormS12::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S12Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormS12::add_fields() {
    FormData::add_fields();
    pageNum = 3;
    new_fields({{"line45354", kMoney}, {"line10", kMoney}});
    for (int i = 1; i <= kRows; ++i) {
        const std::string row = std::to_string(i);
        new_field("date" + row, kText);
        new_field("name" + row, kText);
        new_field("GST" + row, kText);
        new_field("desc" + row, kText);
        new_field("amount" + row, kMoney);
    }
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney, 0, 0, "0"},
                {"line5", kMoney}, {"line6", kMoney}, {"line7", kMoney},
                {"line9", kPercent, 0, -1, fed::kRenovationRatePercent.text}});
}

void FormS12::init_value() {
    if (FieldData* f = field("line4")) f->setFieldValue(fed::kRenovationLimit.text);
}

int FormS12::printNum() {
    FieldData* f = field("line10");
    return f && f->numValue != 0 ? 0 : -1;
}

void FormS12::line1_cal() {
    double total = 0;
    for (int i = 1; i <= kRows; ++i) total += n("amount" + std::to_string(i));
    result(total);
}
// The expenses of one renovation count up to the limit, whatever line 4 holds.
void FormS12::line3_cal() { result(std::min<double>(floorZero(n("line1") - n("line2")), fed::kRenovationLimit)); }
void FormS12::line45354_cal() { result(fieldSumValue("line7", "S12")); }

} // namespace t1
