#include "forms/provincial/tforms/T1014.h"

#include "forms/FormsState.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/BC.h"

namespace t1 {

std::span<const LineDecl> FormT1014::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1014Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1014::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1014Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What BC479 and the filing read exists from the start.
void FormT1014::startFields() {
    pageNum = 1;
    new_fields({{"line63430", kMoney, 0, 0}, {"line63440", kMoney, 0, 0}, {"line63450", kMoney, 0, 0},
                {"line63460", kMoney, 0, 0}});
    pageNum = 2;
    new_field("line16", kMoney);
}

void FormT1014::internalFields() {
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line6", kMoney}, {"indian", kText}, {"line7", kMoney},
                {"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney},
                {"line11", kPercent, 0, 0, bc::kTraining.enhancedRatePercent.text}});
    pageNum = 2;
    new_fields({{"line13", kMoney}, {"line14", kMoney}, {"line15", kMoney}, {"year", kText}, {"month", kText},
                {"day", kText}});
}

// Printed for a resident of British Columbia with a credit.
int FormT1014::printNum() {
    if ((parent && parent->internalField) || currProvince != "BC") return -1;
    return formula::anyNonZero(*this, {"line16"}) ? 0 : -1;
}

// The disability amount for self claimed on this return, or a First
// Nations individual.
bool FormT1014::enhanced() { return !text("claim31600", "T1").empty() || !text("indian").empty(); }

void FormT1014::line7_cal() {
    if (!enhanced()) return resultWhole(0);
    result(num("line63430"));
}
void FormT1014::line8_cal() {
    if (!enhanced()) return resultWhole(0);
    result(num("line6"));
}
// Lines 7 and 9 count up to 2,000 together; line 8 counts in full.
void FormT1014::line10_cal() {
    if (!enhanced()) return resultWhole(0);
    const double base = num("line7") + num("line8") + num("line9");
    const double most = num("line8") + bc::kTraining.enhancedLimit;
    result(base > most ? most : base);
}

} // namespace t1
