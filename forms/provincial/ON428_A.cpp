#include "forms/provincial/ON428_A.h"

#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/ON428_ALines.inc"
#include "forms/Rows.inc"
};

// Either field being filled is enough; its content does not matter.
bool partnered() { return !FormData::text("married", "ID").empty() || !FormData::text("common_law", "ID").empty(); }
// Limits from above only, so a negative amount passes through unchanged.
double capped(double x) { return std::min(x, on::kLiftMax); }

} // namespace

void FormON428_As::init() {
    FormBase::init();
    formName = "ON428-A";
    formNumber = "5006-A";
    add_formData();
}

void FormON428_As::add_formData() {
    FormBase::add_formData();
    calculationInited = true;
}

void FormON428_As::add_cal_srcs() { declareLines(*this, kLines); }

const CalcTable& FormON428_A::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/ON428_ALines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormON428_A::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* n : {"line1", "line2", "line3"}) new_field(n, kMoney);
    new_field("line4", kPercent, 0, 2);
    for (const char* n : {"line5", "line6", "line7", "line8", "line9_1", "line9", "line10", "line11", "line12_1", "line12",
                          "line13", "line14", "line15"})
        new_field(n, kMoney);
    new_field("line16", kMoney, 0, -1, on::kLiftSingleThreshold.text);
    new_field("line17", kMoney);
    new_field("line18", kPercent, 0, 0, on::kLiftReductionPercent.text);
    for (const char* n : {"line19_1", "line19", "line20"}) new_field(n, kMoney);
    pageNum = 2;
    for (const char* n : {"line21", "line22", "line23", "line24_1", "line24", "line25", "line26", "line27_1", "line27",
                          "line28", "line29", "line30"})
        new_field(n, kMoney);
    new_field("line31", kMoney, 0, -1, on::kLiftSingleThreshold.text);
    for (const char* n : {"line32", "line33", "line34", "line35"}) new_field(n, kMoney);
    new_field("line36", kMoney, 0, -1, on::kLiftFamilyThreshold.text);
    for (const char* n : {"line37", "line38"}) new_field(n, kMoney);
    new_field("line39", kPercent, 0, 0, on::kLiftReductionPercent.text);
    for (const char* n : {"line40_1", "line40", "line41"}) new_field(n, kMoney);
}

// ---------------------------------------------------------------- Part A

// The first Ontario rate, as ON428 shows it (the field holds the fraction).
void FormON428_A::line4_cal() { result(num("col1_line4", "ON428") * 100); }
void FormON428_A::line5_cal() { result(capped(num("line3") * num("line4"))); }
void FormON428_A::line14_cal() { result(partnered() ? 0 : capped(num("line5"))); }

// ---------------------------------------------------------------- Part B

void FormON428_A::line29_cal() { result(partnered() ? capped(num("line5")) : 0); }
// The cast drops any fraction so that the year of death is compared as a whole number. A death in
// another year leaves the spouse's income in.
void FormON428_A::line34_cal() {
    // A spouse who died in the year leaves only the person's own income.
    if (static_cast<int>(num("decease_year", "APPENDIX")) == fed::kTaxYear) resultWhole(0);
    else result(num("line28"));
}
// The larger excess drives the reduction. With own income of 40,000 against 32,500 and family
// income of 68,000 against 65,000, the excesses are 7,500 and 3,000, and 7,500 is used.
void FormON428_A::line38_cal() { result(std::max(num("line32"), num("line37"))); }

} // namespace t1
