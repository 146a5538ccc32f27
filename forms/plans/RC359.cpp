#include "forms/plans/RC359.h"

#include "forms/Formula.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <string>

namespace t1 {

using formula::floorZero;

const CalcTable& FormRC359::calcTable() const {
    static const CalcTable t{{
#define LINE(name, sources) CALC(name),
#include "forms/plans/RC359Lines.inc"
#undef LINE
    }};
    return t;
}

std::span<const LineDecl> FormRC359::lines() {
    static constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/plans/RC359Lines.inc"
#undef LINE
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
void FormRC359::line4_cal() { result(floorZero(num("line2") - num("line3"))); }
void FormRC359::line6_1_cal() { result(num("line4") * num("line5")); }
void FormRC359::line6_cal() { result(num("line6_1")); }
void FormRC359::line68210_cal() { result(floorZero(num("line1") - num("line6"))); }
void FormRC359::line8_cal() { result(num("line68210")); }

// The rate of the province or territory of residence (a percentage).
void FormRC359::line9_cal() {
    const std::string province = text("dec31_province_internal", "ID");
    for (const auto& r : fed::rc359::kTaxRates)
        if (province == r.province) return result(r.percent);
    result(fed::rc359::kOtherTaxRatePercent);
}

void FormRC359::line10_cal() { result(num("line8") * num("line9")); }

} // namespace t1
