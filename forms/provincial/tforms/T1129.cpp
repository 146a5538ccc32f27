#include "forms/provincial/tforms/T1129.h"

#include "forms/FormsState.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/NL.h"

namespace t1 {

std::span<const LineDecl> FormT1129::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1129Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1129::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1129Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1129::startFields() {
    pageNum = 1;
    // NL479 reads this line, so it must exist even while the rest of the form is unbuilt.
    new_field("line6", kMoney);
}

void FormT1129::internalFields() {
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line2_1", kMoney}, {"line3", kMoney}, {"line4", kMoney},
                {"line5", kMoney}, {"line5_1", kMoney}});
}

// Printed, once built, for a resident of Newfoundland and Labrador with a credit.
int FormT1129::printNum() {
    if ((parent && parent->internalField) || currProvince != "NL") return -1;
    return formula::anyNonZero(*this, {"line6"}) ? 0 : -1;
}

// At the 15% rate, 1,000 in line2_1 gives 150.
void FormT1129::line2_cal() { result(num("line2_1") * nl::kResearchRate); }

} // namespace t1
