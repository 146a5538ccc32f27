#include "forms/provincial/credits/NU479.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/NU.h"
#include "forms/provincial/credits/NorthCredits.h"
#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
using nu::k479;

using north::preBankrupt;
using north::severalJurisdictions;

// The array is static because the span only points at it; a plain local array would be gone once
// the method returns.
std::span<const LineDecl> FormNU479::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/NU479Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormNU479::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/NU479Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What other forms and the filing lines read exists from the start.
void FormNU479::startFields() {
    pageNum = 1;
    new_fields({{"line5", kMoney}, {"line63991", kMoney, 0, 0}, {"line21", kMoney}, {"line63990", kMoney},
                {"line20", kMoney}, {"line62450", kMoney}, {"line62450_1", kMoney}});
}

void FormNU479::internalFields() {
    pageNum = 1;
    new_fields({{"line1", kMoney},
                {"line2", kMoney},
                {"line3", kMoney},
                {"line6", kMoney},
                {"line7", kPercent, 0, -1, k479.costOfLivingRatePercent.text},
                {"line8_1", kMoney},
                {"line8", kMoney},
                {"line9", kMoney},
                {"claim_single_parent", kText},
                {"line10", kMoney, 0, -1, k479.supplementThreshold.text},
                {"line11", kMoney},
                {"line12", kPercent, 0, -1, k479.supplementRatePercent.text},
                {"line63940", kMoney},
                {"line63940_1", kMoney},
                {"line16", kMoney},
                {"line17", kMoney},
                {"line18", kMoney},
                {"line19", kMoney},
                {"line16_line1", kMoney},
                {"line16_line2", kMoney, 0, -1, k479.politicalFirstBand.text},
                {"line16_line3", kMoney},
                {"line16_line4", kPercent, 0, -1, k479.politicalRatePercent.text},
                {"line16_line5", kMoney},
                {"line16_line6", kMoney, 0, -1, k479.politicalFirstBand.text},
                {"line16_line7", kMoney}});
}

// ---------------------------------------------------------------- adjusted net income

void FormNU479::line1_cal() {
    if (severalJurisdictions()) return result(num("line52230", "T2203"));
    result(num("line23600", "T1"));
}
// The parts of the foreign pensions the return deducts on line 25600.
void FormNU479::line62450_1_cal() { result(north::foreignPensionDeducted()); }

// ---------------------------------------------------------------- cost of living

void FormNU479::line6_cal() {
    if (preBankrupt()) return resultWhole(0);
    result(num("line5"));
}
void FormNU479::line8_1_cal() { result(std::min(num("line6") * num("line7"), k479.costOfLivingMax)); }
// A single parent ticks the claim, or has a child among the dependants
// and claims the amount for an eligible dependant.
void FormNU479::line9_cal() {
    const bool singleParent = !text("claim_single_parent").empty() ||
                              (fieldSumValue("dependent_child", "S5A") != 0 && num("line30400", "T1") != 0);
    if (!singleParent || preBankrupt()) return resultWhole(0);
    result(num("line5"));
}
void FormNU479::line63940_cal() { result(std::min(num("line11") * num("line12"), k479.supplementMax)); }
void FormNU479::line63990_cal() {
    if (!credits::residentOf("NU")) return resultWhole(0);
    result(num("line8") + num("line63940_1"));
}

// ---------------------------------------------------------------- political contributions

namespace {
bool middleBand(double x) { return x > k479.politicalFirstBand.value && x <= k479.politicalUpper; }
// Keeps a chart line at zero when its base line is zero, so that a preset figure does not show up
// as a result by itself.
void ifAny(double base, double x) { FormData::result(base != 0 ? x : 0); }
} // namespace

void FormNU479::line16_line1_cal() {
    const double x = num("line63991", "NU479");
    result(middleBand(x) ? x : 0);
}
void FormNU479::line16_line3_cal() {
    ifAny(num("line16_line1"), num("line16_line1") - num("line16_line2"));
}
void FormNU479::line16_line7_cal() {
    ifAny(num("line16_line5"), num("line16_line5") + num("line16_line6"));
}
void FormNU479::line16_cal() {
    const double x = num("line63991");
    if (x <= k479.politicalFirstBand.value) return result(x);
    result(middleBand(x) ? num("line16_line7") : k479.politicalMax);
}
// The Nunavut tax: the territory's share on a return of several jurisdictions.
void FormNU479::line17_cal() {
    if (severalJurisdictions()) return result(num("part5_line12", "T2203"));
    result(num("line66", "NU428"));
}
void FormNU479::line18_cal() {
    if (!credits::residentOf("NU")) return resultWhole(0);
    result(num("line63990"));
}
void FormNU479::line20_cal() { result(std::min(num("line16"), num("line19"))); }
void FormNU479::line21_cal() {
    if (!credits::residentOf("NU")) return result(num("line20"));
    result(num("line63990") + num("line20"));
}

} // namespace t1
