#include "forms/provincial/tforms/T89.h"

#include "forms/FormsState.h"
#include "forms/Rows.h"

#include <algorithm>

namespace t1 {

std::span<const LineDecl> FormT89::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T89Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT89::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T89Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT89::startFields() {
    pageNum = 1;
    new_field("line3", kMoney);
}

void FormT89::internalFields() {
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line4", kMoney}});
}

// Printed for a resident of Alberta who has a credit available.
int FormT89::printNum() {
    if ((parent && parent->internalField) || currProvince != "AB") return -1;
    const FieldData* available = field("line1");
    return available && available->numValue != 0 ? 0 : -1;
}

void FormT89::line3_cal() { result(std::min(num("line1"), num("line2"))); }

} // namespace t1
