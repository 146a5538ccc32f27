// The T1's definition: its names, its single copy, and the links of every
// computed line, declared from the rows of T1Lines.inc. A link makes the
// engine recalculate the reader when the source changes, and is the only
// way a calculation reads a single source value.
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/federal/T1.h"

namespace t1 {

namespace {

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/federal/T1Lines.inc"
#include "forms/Rows.inc"
};

} // namespace

void FormT1s::init() {
    FormBase::init();
    formName = "T1";
    formNumber = "5000-R";
    add_formData();
}

void FormT1s::add_formData() {
    FormBase::add_formData();
    calculationInited = true;
}

void FormT1s::add_cal_srcs() { declareLines(*this, kLines); }

} // namespace t1
