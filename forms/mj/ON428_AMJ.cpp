#include "forms/mj/ON428_AMJ.h"

#include "forms/Lines.h"
#include "forms/Rows.h"
#include "model/Accessors.h"
#include "model/Helpers.h"

namespace t1 {

namespace {

constexpr LineDecl kLines[] = {
#define T1_ON428_AMJ_ROWS
#define T1_ROWS_DECLS "forms/provincial/ON428_ALines.inc"
#include "forms/Rows.inc"
#undef T1_ON428_AMJ_ROWS
};

} // namespace

void FormON428_AMJs::init() {
    FormBase::init();
    formName = "ON428-AMJ";
    formNumber = "5406-A";
    add_formData();
}

void FormON428_AMJs::add_formData() {
    FormBase::add_formData();
    calculationInited = true;
}

void FormON428_AMJs::add_cal_srcs() { declareLines(*this, kLines); }

const CalcTable& FormON428_AMJ::calcTable() const {
    static const CalcTable t{{
#define T1_ON428_AMJ_ROWS
#define T1_ROWS_CALCS "forms/provincial/ON428_ALines.inc"
#include "forms/Rows.inc"
#undef T1_ON428_AMJ_ROWS
    }};
    return t;
}

// The credit rate is worked from ON428MJ's preset alone: no entry sets it off.
void FormON428_AMJ::init_value() {
    FormON428_A::init_value();
    workLinesOnce(*this, kLines);
}

int FormON428_AMJ::printNum() {
    if (getFieldValue(lineFromProvMJ("ON"), "T2203", 0, ownerIndex()).num() == 0) return -1;
    const FieldData* a = field("line20");
    const FieldData* b = field("line41");
    return (a && a->numValue != 0) || (b && b->numValue != 0) ? 2 : -1;
}

// The first Ontario rate, as ON428MJ shows it (the field holds the fraction).
void FormON428_AMJ::line4_cal() { result(num("col1_line4", "ON428MJ") * 100); }

} // namespace t1
