#include "forms/employment/T929.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/business/Kit.h"
#include "forms/employment/Earned.h"
#include "forms/employment/Rows.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

using business::cell;
using formula::floorZero;
using formula::n;

namespace {
constexpr int kRows = 10;
double column(const char* name) {
    double s = 0;
    for (int r = 1; r <= kRows; ++r) s += n(cell(name, r));
    return s;
}
} // namespace

std::span<const LineDecl> FormT929::lines() {
    static const business::LineList list = [] {
        static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T929Lines.inc"
#include "forms/Rows.inc"
        };
        business::LineList l;
        employment::addChartRows(l, kLines, kRows);
        return l;
    }();
    return list.rows();
}

const CalcTable& FormT929::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T929Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// The line T1 reads exists from start-up; the rest when the form is first used.
void FormT929::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line12", kMoney);
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT929::add_internal_fields() {
    pageNum = 1;
    for (int r = 1; r <= kRows; ++r) {
        new_field(cell("service", r), kText, 0, -1, nullptr, true);
        new_field(cell("amount", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("reimburse", r), kMoney, 0, -1, nullptr, true);
    }
    for (const char* f : {"line1", "line2", "line3", "line4", "line5", "line6", "line7"}) new_field(f, kMoney);
    new_fields({{"line8_1", kNumber}, {"line8", kMoney, 0, -1, fed::t929::kWeekly.text}});
    for (const char* f : {"line9", "line10", "line11"}) new_field(f, kMoney);
}

bool FormT929::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "line8_1" && numberOf(typedText) > fed::t929::kMaxWeeks) {
        setMsgBox("Can't be greater than 52.");
        return false;
    }
    return true;
}

int FormT929::printNum() { return printWhenAny(*this, {"line12"}); }

void FormT929::line1_cal() { result(column("amount")); }
void FormT929::line2_cal() { result(column("reimburse")); }
void FormT929::line4_cal() { result(employment::earnedIncome()); }
// Net income before this deduction (not bounded below).
void FormT929::line5_cal() {
    // Net income (line 23600) as it is without this deduction.
    result(num("line15000", "T1") - formula::t1DeductionsBut("line21500") - num("line23500", "T1"));
}
void FormT929::line10_cal() { result(std::min<double>({n("line7"), n("line9"), fed::t929::kLimit})); }

} // namespace t1
