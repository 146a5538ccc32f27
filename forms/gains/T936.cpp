/*
 * Works out the two sides of the cumulative net investment loss, expenses in lineA_1 and income in
 * lineB_1, from figures on the T1, T3, T4A(P), S3, T2017 and APPENDIX. The rows of T936Lines.inc
 * supply both the line declarations and the calculation table. Chart A feeds the expense side
 * through line7. Two typed fields steer the income side: line68100_1 can replace the computed
 * property income, and line68110 is checked against the T1 when entered.
 */
#include "forms/gains/T936.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
using formula::n;

namespace {

// The same row list is expanded here as declarations, in calcTable as calculations and in the
// header as members, so a row added there reaches all three.
constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/gains/T936Lines.inc"
#include "forms/Rows.inc"
};

double t1(const char* name) { return FormData::num(name, "T1"); }

} // namespace

void FormT936s::init() {
    formName = "T936";
    add_formData();
}

void FormT936s::add_cal_srcs() { declareLines(*this, kLines); }

const CalcTable& FormT936::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/gains/T936Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT936::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney}, {"line5", kMoney},
                {"line68080", kMoney, 0, 0}, {"line7", kMoney}, {"lineA_1", kMoney}, {"lineA", kMoney},
                {"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney}, {"line68100_1", kMoney},
                {"line68100", kMoney, 0, 0}, {"line68110", kMoney, 0, 0}, {"line13", kMoney}, {"lineB_1", kMoney},
                {"lineB", kMoney}});
    pageNum = 3;
    new_fields({{"line14", kMoney}, {"line15", kMoney}, {"line16_1", kMoney}, {"line16", kMoney}, {"line17", kMoney},
                {"line18", kMoney}, {"line19_1", kMoney}, {"line19", kMoney}, {"lineC", kMoney}});
    for (int i = 1; i <= 11; ++i) new_field("chartA_line" + std::to_string(i), kMoney);
    new_fields({{"chartA_line12", kPercent, 0, -1, fed::kCapitalGainsInclusionPercent.text},
                {"chartA_line13_1", kMoney}, {"chartA_line13", kMoney},
                {"chartA_line14", kMoney}, {"line68140", kMoney, 0, 0}, {"chartA_line16", kMoney},
                {"line68150", kMoney, 0, 0},
                {"chartA_line18", kPercent, 0, -1, fed::kCapitalGainsInclusionPercent.text}, {"chartA_line19_1", kMoney},
                {"chartA_line19", kMoney}, {"chartA_line20", kMoney}});
}

// An entered 0 of other property income is the person's own figure.
void FormT936::init_value() {
    if (FieldData* f = field("line68100_1")) f->noAutoClear = true;
}

bool FormT936::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "line68110" &&
        numberOf(typedText) > getFieldValue("line13000", "T1", 0, ownerIndex()).num()) {
        setMsgBox("Line 68110 can't be greater than line 13000 on form T1.");
        return false;
    }
    return true;
}

int FormT936::printNum() {
    return formula::anyNonZero(*this, {"lineC", "line68080", "line68100", "line68110"}) ? 0 : -1;
}

// ---------------------------------------------------------------- investment expenses

void FormT936::line1_cal() { result(t1("line22100")); }
void FormT936::line2_cal() { result(t1("line12600") < 0 ? -t1("line12600") : 0); }
void FormT936::line5_cal() { result(t1("line22400") * fed::kT936ExplorationShare); }
void FormT936::line7_cal() { result(std::min(n("chartA_line20"), t1("line25300"))); }
// Other investment expenses count where there is farming or resource income
// they were spent to earn.
void FormT936::lineA_1_cal() {
    // Tested against zero, not for a profit, so a farming loss also lets line68080 count.
    const bool other = t1("line14100") != 0 || t1("line23200") != 0;
    result(numSum({"line1", "line2", "line3", "line4", "line5", "line7"}) + (other ? n("line68080") : 0));
}

// ---------------------------------------------------------------- investment income

void FormT936::line8_cal() { result(t1("line12000") + t1("line12100")); }
void FormT936::line9_cal() { result(floorZero(t1("line12600"))); }
void FormT936::line68100_cal() {
    // Without an entry, the property income is gathered from the slips, the T1 and the APPENDIX.
    // init_value keeps a typed 0 in place, so that 0 passes this test and replaces the sum.
    if (!formula::entered("line68100_1"))
        return result(fieldSumValue("box26", "T3") + t1("line25100") + fieldSumValue("box18", "T4A(P)") +
                      num("line9907", "APPENDIX"));
    // The person's own figure stands where the return has property income.
    for (const char* line : {"line11400", "line11500", "line13000", "line14100", "line25100"})
        if (t1(line) != 0) return result(n("line68100_1"));
    // With all five T1 lines at zero the typed figure is dropped, so 400 typed gives 0.
    resultWhole(0);
}
void FormT936::lineB_1_cal() {
    const double recovery = t1("line13000") != 0 ? n("line68110") : 0;
    result(numSum({"line8", "line9", "line10", "line68100", "line13"}) + recovery);
}

// ---------------------------------------------------------------- cumulative

// ---------------------------------------------------------------- chart A

void FormT936::chartA_line5_cal() { result(num("line19199", "S3") != 0 ? num("line15", "T2017") : 0); }
void FormT936::chartA_line9_cal() {
    result(numSum({"chartA_line2", "chartA_line3", "chartA_line4", "chartA_line5", "chartA_line6", "chartA_line7",
                   "chartA_line8"}));
}
void FormT936::chartA_line10_cal() {
    result(num("line19200", "S3") != 0 ? num("line67055", "T2017") + num("line67056", "T2017") : 0);
}
void FormT936::chartA_line13_1_cal() { result(floorZero(n("chartA_line11") * n("chartA_line12"))); }
void FormT936::line68140_cal() { result(fieldSumValue("box21", "T3")); }
void FormT936::chartA_line16_cal() { result(fieldSumValue("box30", "T3")); }
void FormT936::chartA_line20_cal() {
    if (n("chartA_line1") == 0 || n("chartA_line14") == 0) return resultWhole(0);
    result(floorZero(n("chartA_line14") - n("chartA_line19")));
}

} // namespace t1
