#include "forms/provincial/ON428_A.h"

#include "forms/Lines.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/provincial/ON428_ALines.inc"
#undef LINE
};

bool partnered() { return !FormData::text("married", "ID").empty() || !FormData::text("common_law", "ID").empty(); }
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
#define LINE(name, sources) CALC(name),
#include "forms/provincial/ON428_ALines.inc"
#undef LINE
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

void FormON428_A::line1_cal() { result(num("line10100", "T1")); }
void FormON428_A::line2_cal() { result(num("line10400", "T1")); }
void FormON428_A::line3_cal() { result(num("line1") + num("line2")); }
// The first Ontario rate, as ON428 shows it (the field holds the fraction).
void FormON428_A::line4_cal() { result(num("col1_line4", "ON428") * 100); }
void FormON428_A::line5_cal() { result(capped(num("line3") * num("line4"))); }
void FormON428_A::line6_cal() { result(num("line23600_TOSI_negative", "T1") - num("line52300", "S3")); }
void FormON428_A::line7_cal() { result(num("line21300", "T1")); }
void FormON428_A::line8_cal() { result(num("line23200_23", "APPENDIX")); }
void FormON428_A::line9_1_cal() { result(num("line6") + num("line7") + num("line8")); }
void FormON428_A::line9_cal() { result(num("line9_1")); }
void FormON428_A::line10_cal() { result(num("adjusted_line11700", "T1")); }
void FormON428_A::line11_cal() { result(num("line12500", "T1")); }
void FormON428_A::line12_1_cal() { result(num("line10") + num("line11")); }
void FormON428_A::line12_cal() { result(num("line12_1")); }
void FormON428_A::line13_cal() { result(std::max(0.0, num("line9") - num("line12"))); }
void FormON428_A::line14_cal() { result(partnered() ? 0 : capped(num("line5"))); }
void FormON428_A::line15_cal() { result(num("line13")); }
void FormON428_A::line17_cal() { result(std::max(0.0, num("line15") - num("line16"))); }
void FormON428_A::line19_1_cal() { result(num("line17") * num("line18")); }
void FormON428_A::line19_cal() { result(num("line19_1")); }
void FormON428_A::line20_cal() { result(std::max(0.0, num("line14") - num("line19"))); }

// ---------------------------------------------------------------- Part B

void FormON428_A::line21_cal() { result(num("spouse_net_income_TOSI_negative", "ID") - num("line52300", "APPENDIX")); }
void FormON428_A::line22_cal() { result(num("spouse_UCCB_repayment", "ID")); }
void FormON428_A::line23_cal() { result(num("line55380", "APPENDIX")); }
void FormON428_A::line24_1_cal() { result(num("line21") + num("line22") + num("line23")); }
void FormON428_A::line24_cal() { result(num("line24_1")); }
void FormON428_A::line25_cal() { result(num("adjusted_spouse_UCCB", "ID")); }
void FormON428_A::line26_cal() { result(num("line55370", "APPENDIX")); }
void FormON428_A::line27_1_cal() { result(num("line25") + num("line26")); }
void FormON428_A::line27_cal() { result(num("line27_1")); }
void FormON428_A::line28_cal() { result(std::max(0.0, num("line24") - num("line27"))); }
void FormON428_A::line29_cal() { result(partnered() ? capped(num("line5")) : 0); }
void FormON428_A::line30_cal() { result(num("line13")); }
void FormON428_A::line32_cal() { result(std::max(0.0, num("line30") - num("line31"))); }
void FormON428_A::line33_cal() { result(num("line30")); }
void FormON428_A::line34_cal() {
    // A spouse who died in the year leaves only the person's own income.
    if (static_cast<int>(num("decease_year", "APPENDIX")) == fed::kTaxYear) resultWhole(0);
    else result(num("line28"));
}
void FormON428_A::line35_cal() { result(num("line33") + num("line34")); }
void FormON428_A::line37_cal() { result(std::max(0.0, num("line35") - num("line36"))); }
void FormON428_A::line38_cal() { result(std::max(num("line32"), num("line37"))); }
void FormON428_A::line40_1_cal() { result(num("line38") * num("line39")); }
void FormON428_A::line40_cal() { result(num("line40_1")); }
void FormON428_A::line41_cal() { result(std::max(0.0, num("line29") - num("line40"))); }

} // namespace t1
