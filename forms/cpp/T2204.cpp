#include "forms/cpp/T2204.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/cpp/Shared.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"

#include <algorithm>

namespace t1 {

using formula::n;
using formula::floorZero;
using namespace fed;

void FormT2204s::init() {
    formName = "T2204";
    add_formData();
}

const CalcTable& FormT2204::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/cpp/T2204Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

namespace {
constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/cpp/T2204Lines.inc"
#include "forms/Rows.inc"
};
} // namespace

void FormT2204s::add_cal_srcs() { declareLines(*this, kLines); }

void FormT2204::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"part2_line1", kMoney}, {"part2_line2", kMoney}, {"part2_line3", kMoney}, {"part2_line4", kMoney},
                {"part2_line5", kMoney}, {"part2_line6_1", kMoney}, {"part2_line6", kMoney}, {"part2_line7", kMoney},
                {"part2_line8", kMoney}, {"part2_line9", kMoney}, {"part2_line10", kMoney},
                {"part2_line11", kMoney}, {"part2_line12", kMoney}});
}

int FormT2204::printNum() {
    return contrib::valueOf(*this, "part2_line12") != 0 ? 0 : -1;
}

// Insurable earnings below 2,000 give no premiums payable unless the
// self-employment election was made.
void FormT2204::part2_line1_cal() {
    const double s = fieldSumValue("line54780", "T4");
    if (s < kEiMinInsurable && text("agreement", "S13").empty()) return resultWhole(0);
    result(s);
}
void FormT2204::part2_line3_cal() { result(std::min<double>(n("part2_line1") + n("part2_line2"), kEiMaxInsurable)); }
void FormT2204::part2_line4_cal() { result(fieldSumValue("EIpremium", "T4")); }
void FormT2204::part2_line7_cal() { result(floorZero(n("part2_line3") - kEiMinInsurable)); }

// Premiums payable on the employment earnings, at the province's rate and
// up to its maximum; none when the election's earnings leave the total
// below the second threshold and the premiums paid don't reach it.
void FormT2204::part2_line10_cal() {
    const bool qc = calcProvince() == "QC";
    const double rate = qc ? kEiRateQuebecPercent / 100 : kEiRate;
    const double most = qc ? kEiMaximumQuebec : kEiMaxPremium;
    const double second = qc ? kEiSecondThresholdQuebec : kEiSecondThreshold;
    double v = std::min(n("part2_line1") * rate, most);
    if (n("part2_line2") != 0 && n("part2_line3") < second && n("part2_line1") < kEiMinInsurable &&
        n("part2_line3") - n("part2_line6") >= kEiMinInsurable)
        v = 0;
    result(v);
}
void FormT2204::part2_line12_cal() { result(std::max(n("part2_line8"), n("part2_line11"))); }

} // namespace t1
