#include "forms/provincial/tforms/T1294.h"

#include "forms/figures/provinces/MB.h"
#include "forms/Formula.h"
#include "model/Context.h"

namespace t1 {

using mb::kT1294;

std::span<const LineDecl> FormT1294::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1294Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1294::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1294Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1294::startFields() {
    pageNum = 1;
    new_field("line4", kMoney);
}

void FormT1294::internalFields() {
    pageNum = 1;
    new_fields({{"line1_1", kMoney}, {"line1", kMoney}, {"line2_1", kMoney}, {"line2", kMoney}, {"line3_1", kMoney},
                {"line3", kMoney}});
}

// Printed for a resident of Manitoba who has a credit.
int FormT1294::printNum() {
    // A copy held by an internal field is turned away before the owner's province is looked up.
    if ((parent && parent->internalField) || provinceOf(owner()) != "MB") return -1;
    return formula::anyNonZero(*this, {"line4"}) ? 0 : -1;
}

void FormT1294::line1_cal() { result(num("line1_1") * kT1294.rate1); }
void FormT1294::line2_cal() { result(num("line2_1") * kT1294.rate2); }
void FormT1294::line3_cal() { result(num("line3_1") * kT1294.rate3); }
void FormT1294::line4_cal() { result(numSum({"line1", "line2", "line3"})); }

} // namespace t1
