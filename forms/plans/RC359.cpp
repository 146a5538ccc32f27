/*
 * Starts from the excess amounts added up over the T4PS slips and finds the tax rate for the
 * province held in ID. The name and SIN are copied from ID as well, so nothing here keeps its own
 * version of them. Both rates are percentages, not fractions.
 */
#include "forms/plans/RC359.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <string>

namespace t1 {

using formula::floorZero;

const CalcTable& FormRC359::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RC359Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormRC359::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RC359Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormRC359::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"line68210", kMoney}, {"line10", kMoney}, {"last_name", kText}, {"first_name", kText},
                {"SIN", kSIN}, {"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney},
                {"line5", kPercent, 0, -1, fed::rc359::kReductionRatePercent.text}, {"line6_1", kMoney},
                {"line6", kMoney}, {"line8", kMoney},
                {"line9", kPercent, 0, 2, fed::rc359::kOtherTaxRatePercent.text}});
}

int FormRC359::printNum() { return printWhenAny(*this, {"line68210", "line10"}); }

void FormRC359::last_name_cal() { resultText(text("last_name", "ID")); }
void FormRC359::first_name_cal() { resultText(text("first_name", "ID")); }
void FormRC359::SIN_cal() { resultText(text("SIN", "ID")); }
void FormRC359::line1_cal() { result(fieldSumValue("box41_1", "T4PS")); }

// The rate of the province or territory of residence (a percentage).
void FormRC359::line9_cal() {
    // The text must equal a table entry exactly; the first match sets the rate and ends the
    // method.
    const std::string province = text("dec31_province_internal", "ID");
    for (const auto& r : fed::rc359::kTaxRates)
        if (province == r.province) return result(r.percent);
    // Reached when no entry matches, which includes an empty province.
    result(fed::rc359::kOtherTaxRatePercent);
}

} // namespace t1
