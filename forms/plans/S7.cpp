/*
 * Adds up contributions from the RRSP(R) and PRPP(R) receipts, then narrows the deduction through
 * successive minimums. Two optional entries, RRSPLimit and line18_1, take part only when entered,
 * so the code tells an empty field from a 0. Withdrawals are totalled separately from the T4RSP
 * slips.
 */
#include "forms/plans/S7.h"

#include "forms/Formula.h"
#include "forms/Rows.h"

#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

namespace {

constexpr FieldDecl kPage0[] = {
    {"field129", kMoney}, {"line24600_1", kMoney, 0, 0}, {"line24620_1", kMoney, 0, 0},
};

// Contributions.
constexpr FieldDecl kPage1[] = {
    {"RRSPLimit", kMoney}, {"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney},
    {"line24500", kMoney, 0, 0}, {"line24500_1", kMoney}, {"line5", kMoney},
};

// Repayments, transfers and the deduction.
constexpr FieldDecl kPage2[] = {
    {"line6", kMoney},       {"line24600", kMoney, 0, 0}, {"line24620", kMoney, 0, 0},   {"line9", kMoney},
    {"line9_1", kMoney},     {"line10", kMoney},          {"line11", kMoney},            {"line12", kMoney},
    {"line13", kMoney},      {"line14", kMoney},          {"line24640", kMoney, 0, 0},   {"line24640_1", kMoney, 0, 0},
    {"line16", kMoney},      {"line17", kMoney},          {"line18", kMoney},            {"line18_1", kMoney},
    {"line20800", kMoney},   {"line19", kMoney},          {"line20", kMoney},            {"line21", kMoney},
};

// Withdrawals.
constexpr FieldDecl kPage3[] = {
    {"line24700", kMoney, 0, 0}, {"line25900", kText}, {"line26300", kMoney, 0, 0}, {"line26400", kText},
    {"line26700", kMoney, 0, 0},
};

} // namespace

const CalcTable& FormS7::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/S7Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormS7::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/S7Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormS7::add_fields() {
    FormData::add_fields();
    new_pages({kPage0, kPage1, kPage2, kPage3});
}

void FormS7::init_value() {
    // An entered 0 caps the deduction at 0; an empty field caps nothing.
    for (const char* n : {"RRSPLimit", "line18_1"})
        if (FieldData* f = field(n)) f->noAutoClear = true;
}

int FormS7::printNum() {
    auto filled = [this](const char* n) {
        FieldData* f = field(n);
        return f && !f->value.empty();
    };
    if (printWhenAny(*this, {"line9_1", "line19", "line21"}) == 0) return 0;
    return filled("line25900") || filled("line26400") ? 0 : -1;
}

// ---------------------------------------------------------------- contributions

void FormS7::line2_cal() {
    result(fieldSumValue("prior_year_amount", "RRSP(R)") + fieldSumValue("prior_year_amount", "PRPP(R)"));
}
void FormS7::line3_cal() {
    result(fieldSumValue("curr_year_amount", "RRSP(R)") + fieldSumValue("curr_year_amount", "PRPP(R)"));
}

// ---------------------------------------------------------------- repayments and deduction

void FormS7::line12_cal() { result(fieldSumValue("employer_amount", "PRPP(R)")); }

void FormS7::line17_cal() {
    if (!formula::entered("RRSPLimit")) return result(num("line16"));
    result(std::min(num("line16"), num("line13")));
}

void FormS7::line18_cal() {
    if (!formula::entered("line18_1")) return result(num("line17"));
    result(std::min(num("line17"), num("line18_1")));
}

void FormS7::line20800_cal() { result(std::min(num("line10"), num("line19"))); }

// Each difference is floored on its own, so an excess on one repayment can't hide a shortfall on
// the other. Shortfalls of 400 and -300 give 400, not 100.
void FormS7::field129_cal() {
    result(floorZero(num("line24600_1") - num("line24600")) + floorZero(num("line24620_1") - num("line24620")));
}

void FormS7::line24700_cal() { result(fieldSumValue("box27", "T4RSP")); }
void FormS7::line26300_cal() { result(fieldSumValue("box25", "T4RSP")); }

} // namespace t1
