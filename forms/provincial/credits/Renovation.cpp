#include "forms/provincial/credits/Renovation.h"

#include "forms/Formula.h"
#include "forms/figures/provinces/BC.h"
#include "forms/figures/provinces/NB.h"

#include <algorithm>

namespace t1 {

using credits::cell;
using formula::floorZero;

// ---------------------------------------------------------------- shared

void RenovationCopy::expenseRows() {
    pageNum = 1;
    for (int r = 1; r <= kRows; ++r) {
        new_field(cell("date", r), kText);
        new_field(cell("name", r), kText);
        new_field(cell("GST", r), kText);
        new_field(cell("desc", r), kText);
        new_field(cell("amount", r), kMoney);
    }
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney}});
}

void RenovationCopy::addressFields() {
    new_fields({{"same_address", kText}, {"address1", kText}, {"address2", kText}, {"address3", kText}});
}

void RenovationCopy::line3_cal() { result(std::min(floorZero(num("line1") - num("line2")), expenseMax_)); }

// ---------------------------------------------------------------- BC(S12)

FormBC_S12_::FormBC_S12_() : RenovationCopy(bc::kS12ExpenseMax) {}

std::span<const LineDecl> FormBC_S12_::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/RenovationLines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_DECLS "forms/provincial/credits/BC_S12Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormBC_S12_::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/RenovationLines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_CALCS "forms/provincial/credits/BC_S12Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormBC_S12_::startFields() {
    pageNum = 1;
    new_field("line5", kMoney);
}

void FormBC_S12_::internalFields() {
    expenseRows();
    addressFields();
}

int FormBC_S12_::printNum() { return formula::anyNonZero(*this, {"line5"}) ? 0 : -1; }

// ---------------------------------------------------------------- NB(S12)

FormNB_S12_::FormNB_S12_() : RenovationCopy(nb::kS12ExpenseMax) {}

std::span<const LineDecl> FormNB_S12_::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/RenovationLines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_DECLS "forms/provincial/credits/NB_S12Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormNB_S12_::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/RenovationLines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_CALCS "forms/provincial/credits/NB_S12Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What the filing and the review read exists from the start.
void FormNB_S12_::startFields() {
    pageNum = 1;
    new_fields({{"line7", kMoney},
                {"line60360", kMoney},
                {"line60890", kText},
                {"line60890_1", kText},
                {"line60890_2", kText}});
}

void FormNB_S12_::internalFields() {
    expenseRows();
    new_field("line6", kPercent, 0, 0, nb::kS12RatePercent.text);
    addressFields();
}

int FormNB_S12_::printNum() { return formula::anyNonZero(*this, {"line7"}) ? 0 : -1; }

} // namespace t1
