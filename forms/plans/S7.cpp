#include "forms/plans/S7.h"

#include "forms/Formula.h"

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
#define LINE(name, sources) CALC(name),
#include "forms/plans/S7Lines.inc"
#undef LINE
    }};
    return t;
}

std::span<const LineDecl> FormS7::lines() {
    static constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/plans/S7Lines.inc"
#undef LINE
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

void FormS7::line1_cal() { result(num("RRSP1", "CARRY")); }
void FormS7::line2_cal() {
    result(fieldSumValue("prior_year_amount", "RRSP(R)") + fieldSumValue("prior_year_amount", "PRPP(R)"));
}
void FormS7::line3_cal() {
    result(fieldSumValue("curr_year_amount", "RRSP(R)") + fieldSumValue("curr_year_amount", "PRPP(R)"));
}
void FormS7::line24500_cal() { result(num("line2") + num("line3")); }
void FormS7::line24500_1_cal() { result(num("line24500")); }
void FormS7::line5_cal() { result(num("line1") + num("line24500_1")); }
void FormS7::line6_cal() { result(num("line5")); }

// ---------------------------------------------------------------- repayments and deduction

void FormS7::line9_1_cal() { result(num("line24600") + num("line24620")); }
void FormS7::line9_cal() { result(num("line9_1")); }
void FormS7::line10_cal() { result(floorZero(num("line6") - num("line9"))); }
void FormS7::line11_cal() { result(num("RRSPLimit")); }
void FormS7::line12_cal() { result(fieldSumValue("employer_amount", "PRPP(R)")); }
void FormS7::line13_cal() { result(floorZero(num("line11") - num("line12"))); }
void FormS7::line14_cal() { result(num("line10")); }
void FormS7::line24640_1_cal() { result(num("line24640")); }
void FormS7::line16_cal() { result(floorZero(num("line14") - num("line24640"))); }

void FormS7::line17_cal() {
    if (!formula::entered("RRSPLimit")) return result(num("line16"));
    result(std::min(num("line16"), num("line13")));
}

void FormS7::line18_cal() {
    if (!formula::entered("line18_1")) return result(num("line17"));
    result(std::min(num("line17"), num("line18_1")));
}

// Transfers are deducted whatever the limit, never beyond the contributions.
void FormS7::line19_cal() { result(num("line24640_1") + num("line18")); }
void FormS7::line20800_cal() { result(std::min(num("line10"), num("line19"))); }
void FormS7::line21_cal() { result(num("line10") - num("line20800")); }

// HBP and LLP repayments required but not designated count as income; a
// larger repayment takes nothing away.
void FormS7::line24600_1_cal() { result(num("HBPRepay", "CARRY")); }
void FormS7::line24620_1_cal() { result(num("LLPRepay", "CARRY")); }
void FormS7::field129_cal() {
    result(floorZero(num("line24600_1") - num("line24600")) + floorZero(num("line24620_1") - num("line24620")));
}

void FormS7::line24700_cal() { result(fieldSumValue("box27", "T4RSP")); }
void FormS7::line26300_cal() { result(fieldSumValue("box25", "T4RSP")); }

} // namespace t1
