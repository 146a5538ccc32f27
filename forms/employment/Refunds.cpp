/*
 * Computes two deductions for refunds out of registered plans, each ending in one total: line9 of
 * T1043 and line13 of T746. Both forms create their fields in two stages: add_fields makes the
 * total, and add_internal_fields makes the lines behind it. The second stage follows at once
 * unless the parent's internalField flag is set, in which case it is left to a separate call.
 */
#include "forms/employment/Refunds.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "model/Accessors.h"
#include "model/Globals.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
using formula::n;

// ---------------------------------------------------------------- T1043

const CalcTable& FormT1043::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T1043Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT1043::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T1043Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT1043::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line9", kMoney);
    // With the flag set, line9 is the only field this method has added to those of the base class,
    // so nothing here may count on line1 to line8 being present.
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT1043::add_internal_fields() {
    pageNum = 1;
    new_fields({{"last_name", kText, 1}, {"first_name", kText, 1}, {"SIN", kSIN}, {"year", kText}});
    for (const char* f : {"line1", "line2", "line3", "line4_1", "line4", "line5", "line6", "line7", "line8"})
        new_field(f, kMoney);
}

// The test uses line9 alone, which exists whether or not the internal fields have been added.
int FormT1043::printNum() { return printWhenAny(*this, {"line9"}); }

void FormT1043::last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1043::first_name_cal() { resultText(text("first_name", "ID")); }
void FormT1043::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1043::line4_cal() { result(n("line4_1")); }
void FormT1043::line8_cal() { result(n("line6") - n("line7")); }

// ---------------------------------------------------------------- T746

const CalcTable& FormT746::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T746Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT746::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T746Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT746::add_fields() {
    FormData::add_fields();
    // The total belongs to page 2 although it is created first; add_internal_fields sets pageNum
    // back to 1 for its own opening lines.
    pageNum = 2;
    new_field("line13", kMoney);
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT746::add_internal_fields() {
    pageNum = 1;
    new_fields({{"line1", kText}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney}, {"line5", kText},
                {"line6", kMoney}, {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney}});
    pageNum = 2;
    new_fields({{"line11", kMoney}, {"line12", kMoney}});
}

int FormT746::printNum() { return printWhenAny(*this, {"line13"}); }

// The unused contributions refunded (line 2 less the part deducted, line 3).
void FormT746::line4_cal() { result(floorZero(n("line2") - n("line3"))); }
void FormT746::line6_cal() { result(fieldSumValue("box20", "T4RSP")); }
void FormT746::line7_cal() { result(fieldSumValue("box22", "T4RSP")); }
void FormT746::line8_cal() { result(fieldSumValue("box24", "T4RIF")); }
void FormT746::line12_cal() { result(numSum({"line6", "line7", "line8", "line9", "line10", "line11"})); }

} // namespace t1
