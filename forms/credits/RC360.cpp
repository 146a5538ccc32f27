#include "forms/credits/RC360.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/SK.h"
#include "model/FieldData.h"

#include <algorithm>

namespace t1 {

using formula::n;

std::span<const LineDecl> FormRC360::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/RC360Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormRC360::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/RC360Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormRC360::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({
        {"line59700", kNumber}, {"line59710", kMoney, 0, 0}, {"line59720", kMoney, 0, 0},
        {"line59730", kNumber}, {"line59740", kMoney, 0, 0}, {"line59750", kMoney, 0, 0},
        {"line59760", kNumber}, {"line59770", kMoney, 0, 0}, {"line59780", kMoney, 0, 0},
        {"line10", kMoney}, {"line13", kMoney},
        {"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney},
        {"line5", kPercent, 0, -1, sk::kGraduateRetentionRatePercent.text}, {"line6", kMoney}, {"line7", kMoney},
        {"line8", kMoney}, {"line9", kMoney}, {"line11", kMoney}, {"line12", kMoney},
    });
}

// Printed when a credit is claimed or one is left for later.
int FormRC360::printNum() {
    for (const char* name : {"line10", "line13"})
        if (FieldData* f = field(name); f && f->numValue != 0) return 0;
    return -1;
}

// A return of several jurisdictions takes the tax left on its own form.
void FormRC360::line9_cal() {
    if (formula::severalJurisdictions()) return result(num("line42", "SK428MJ"));
    result(num("line79", "SK428"));
}

} // namespace t1
