#include "forms/plans/S15.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

namespace {

// Contributions, transfers and the room of the year.
constexpr FieldDecl kPage2[] = {
    {"line68930_yes", kText}, {"line68935", kMoney}, {"line68940", kMoney}, {"line3", kMoney},
    {"line4", kMoney},        {"line5", kMoney},     {"line68945", kMoney}, {"line7", kMoney},
    {"line8", kMoney, 0, -1, "0"},                   {"line9", kMoney},     {"line10", kMoney},
    {"line11", kMoney},       {"line68950", kMoney}, {"line13_1", kMoney},  {"line13", kMoney},
    {"line14", kMoney},       {"line68955", kMoney}, {"line16_1", kMoney},  {"line16", kMoney},
    {"line17", kMoney},       {"line18", kMoney},    {"line19", kMoney},    {"line20", kMoney},
    {"line21", kMoney},       {"line22", kMoney},    {"line23", kMoney},    {"line24", kMoney},
    {"line25", kMoney},       {"line26", kMoney},
};

// The lifetime limit, the deduction and the carry-forward.
constexpr FieldDecl kPage3[] = {
    {"line27", kMoney},   {"line28", kMoney},   {"line29", kMoney},  {"line30", kMoney},
    {"line31", kMoney},   {"line32", kMoney, 0, -1, "0"},            {"line33", kMoney},
    {"line34", kMoney},   {"line35", kMoney},   {"line36", kMoney},  {"line37", kMoney},
    {"line38", kMoney},   {"line39", kMoney},   {"line40", kMoney},  {"line41", kMoney},
    {"line42", kMoney},   {"line43_1", kMoney}, {"line43", kMoney},  {"line44", kMoney},
    {"line68960", kMoney}, {"line68965_yes", kText},
};

} // namespace

const CalcTable& FormS15::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/S15Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormS15::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/S15Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormS15::add_fields() {
    FormData::add_fields();
    new_pages({kPage2, kPage3}, 2);
}

void FormS15::init_value() {
    if (FieldData* f = field("line8")) f->setFieldValue(fed::s15::kAnnualLimit.text);
    if (FieldData* f = field("line32")) f->setFieldValue(fed::s15::kLifetimeLimit.text);
    // An entered 0 caps the deduction at 0; an empty field caps nothing.
    if (FieldData* f = field("line43_1")) f->noAutoClear = true;
}

int FormS15::printNum() { return printWhenAny(*this, {"line26", "line68935"}); }

// ---------------------------------------------------------------- contributions

void FormS15::line68935_cal() { result(fieldSumValue("box18", "T4FHSA")); }
void FormS15::line68945_cal() { result(fieldSumValue("box38", "T4FHSA")); }

// ---------------------------------------------------------------- room of the year
// Differences below are kept negative where the form keeps them so.

// The room carried forward from 2023 is at most one year's limit.
bool FormS15::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "line9" && numberOf(typedText) > fed::s15::kAnnualLimit) {
        setMsgBox("Line 9 can't be greater than " + dollars(fed::s15::kAnnualLimit) + ".");
        return false;
    }
    return true;
}

void FormS15::line68950_cal() { result(fieldSumValue("box32", "T4FHSA") + fieldSumValue("box34", "T4FHSA")); }
void FormS15::line68955_cal() { result(fieldSumValue("box36", "T4FHSA")); }
void FormS15::line21_cal() { result(std::min<double>(num("line20"), fed::s15::kAnnualLimit)); }
void FormS15::line26_cal() { result(std::min(num("line7"), num("line25"))); }

// ---------------------------------------------------------------- lifetime limit and deduction

void FormS15::line37_cal() { result(std::min(num("line31"), num("line36"))); }

// The deduction is never more than the contributions not yet deducted
// (line 42): undeducted contributions asked for on line 28 beyond those
// carried forward and this year's are not there to deduct.
void FormS15::line43_cal() {
    const double most = std::min(num("line37"), floorZero(num("line42")));
    if (!formula::entered("line43_1")) return result(most);
    result(std::min(most, num("line43_1")));
}

void FormS15::line68960_cal() { result(fieldSumValue("box20", "T4FHSA")); }

} // namespace t1
