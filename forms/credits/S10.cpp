#include "forms/credits/S10.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
using formula::n;

std::span<const LineDecl> FormS10::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S10Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormS10::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S10Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormS10::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({
        {"line54375", kMoney}, {"line2", kMoney, 0, -1, "0"}, {"line3", kMoney}, {"line4", kMoney}, {"line5", kMoney},
        {"line6", kPercent, 0, 3, fed::kQpipSelfEmployedRatePercent.text}, {"line7_1", kMoney}, {"line7", kMoney},
        {"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney}, {"line11", kMoney}, {"line12_1", kMoney},
        {"line12", kMoney}, {"line54377", kMoney, 0, 0}, {"line14", kMoney, 0, -1, "0"}, {"line54388", kMoney, 0, 0},
        {"line16_1", kMoney}, {"line16", kMoney}, {"line17", kMoney},
        {"line18", kPercent, 0, 3, fed::kQpipEmployeeRatePercent.text}, {"line19_1", kMoney}, {"line19", kMoney},
        {"line20", kMoney}, {"line21", kPercent, 0, 2, fed::kEiRateQuebecPercent.text}, {"line22", kMoney},
        {"line23", kMoney}, {"line24", kMoney}, {"line25_1", kMoney}, {"line25", kMoney},
    });
}

void FormS10::init_value() {
    for (const char* name : {"line2", "line14"})
        if (FieldData* f = field(name)) f->setFieldValue(fed::kQpipMaxInsurable.text);
}

// Printed for Quebec only, when a premium or an overpayment shows.
int FormS10::printNum() {
    if (provinceOf(owner()) != "QC") return -1;
    auto value = [this](const char* name) {
        FieldData* f = field(name);
        return f ? f->numValue : 0.0;
    };
    if (value("line9") != 0 || value("line12") != 0 || value("line19") != 0 || value("line25") != 0) return 0;
    return value("line22") != 0 && value("line23") != 0 ? 0 : -1;
}

// ---------------------------------------------------------------- QPIP on self-employment income

void FormS10::line3_cal() { result(fieldSumValue("PPIP_insurable_earning", "T4") + num("line10400", "T1")); }
void FormS10::line5_cal() {
    if (n("line54375") + n("line3") < fed::kQpipMinimumEarnings) return resultWhole(0);
    result(floorZero(std::min(n("line54375"), n("line4"))));
}
// The employer's share of the self-employed premium is deducted.
void FormS10::line9_cal() { result(n("line8") * fed::kQpipDeductibleShare); }
void FormS10::line12_cal() { result(std::min<double>(n("line12_1"), fed::kQpipMaximum)); }

// ---------------------------------------------------------------- QPIP on employment income outside Quebec

void FormS10::line54377_cal() {
    result(fieldSumValue("box14noQC", "T4") + num("foreign_employment_income_not_from_slips", "T2209"));
}
void FormS10::line54388_cal() {
    result(std::min<double>(fieldSumValue("PPIP_insurable_earning_QC", "T4"), fed::kQpipMaxInsurable));
}
void FormS10::line19_cal() { result(std::min<double>(n("line19_1"), fed::kQpipMaximum)); }

// ---------------------------------------------------------------- EI premiums

void FormS10::line20_cal() {
    const double insurable = fieldSumValue("line54780", "T4");
    if (insurable <= fed::kEiMinInsurable) return result(0);
    result(std::min<double>(insurable, fed::kEiMaxInsurable));
}
void FormS10::line22_cal() { result(std::min<double>(n("line20") * n("line21"), fed::kEiMaximumQuebec)); }
void FormS10::line23_cal() { result(fieldSumValue("box18", "T4")); }
// Premiums on earnings just above 2,000 are no more than the earnings above
// it: the rest comes back, as on Form T2204 (lines 7 and 8).
void FormS10::line24_cal() { result(std::min(n("line22"), floorZero(n("line20") - fed::kEiMinInsurable))); }

} // namespace t1
