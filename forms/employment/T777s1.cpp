#include "forms/employment/T777s1.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"
#include "model/Globals.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;

void FormT777s1s::init() {
    formName = FormT777s1::kName;
    formAlias = "Employer (Calculation of labour mobility deduction)";
    formNumber = std::string("T777 E (") + currFormYear + ")";
    supFormName = "T777";
    add_formData();
}

void FormT777s1s::add_cal_srcs() { declareLines(*this, FormT777s1::lines()); }

const CalcTable& FormT777s1::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T777s1Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT777s1::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T777s1Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT777s1::add_fields() {
    FormDataSub::add_fields();
    pageNum = 1;
    for (const char* f : {"line33", "line34", "line35", "line36", "line37_1", "line37", "line38_1", "line38",
                          "line39_1", "line39_2", "line39", "line40"})
        new_field(f, kMoney);
}

// An entered 0 claims nothing.
void FormT777s1::init_value() {
    if (FieldData* f = field("line39_2")) f->noAutoClear = true;
}

int FormT777s1::printNum() {
    const FieldData* f = field("line37");
    return f && f->numValue != 0 ? 0 : -1;
}

void FormT777s1::line37_1_cal() { result(numSum({"line33", "line34", "line35", "line36"})); }
void FormT777s1::line38_cal() { result(n("line38_1") * fed::t777::kLabourMobilityIncomeShare); }
void FormT777s1::line39_1_cal() {
    result(std::min<double>(std::min(n("line37"), n("line38")), fed::t777::kLabourMobilityCap));
}
// The amount chosen, when one is entered and it is less than the maximum.
void FormT777s1::line39_cal() {
    const double most = n("line39_1");
    if (!formula::entered("line39_2")) return result(most);
    result(std::min(most, n("line39_2")));
}

} // namespace t1
