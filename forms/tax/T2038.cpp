/*
 * Works out an individual's investment tax credit as a set of small line methods, each reading its
 * inputs by field name and storing one amount with result(). Amounts flow from the Part B rates,
 * through the recapture in Part C and the two competing limits in Part D, to the other-year and
 * refund amounts in Part E and the remainder in Part F. Slip amounts come from the T5013 and T3,
 * and the T691 decides which Part D limit counts. The fields are created in two stages, so
 * printing checks the stage before it looks at any amount.
 */
#include "forms/tax/T2038.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <initializer_list>

namespace t1 {

using formula::excess;
using formula::floorZero;
namespace itc = fed::t2038;

// The same row list is included here, in lines() and in the class body, each time under a
// different macro, so one entry there feeds the members, the declarations and this table. The
// static local is built on the first call and outlives it, which keeps the returned reference
// valid.
const CalcTable& FormT2038_IND_::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/tax/T2038Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT2038_IND_::lines() {
    // The array must be static because the returned span only points at it; an ordinary local
    // would be gone once the function returned.
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/tax/T2038Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

namespace {
// The amounts a ceiling entered beside a line may lower (0: no ceiling).
double capped(double x, const char* ceiling) {
    // The ceiling is a field name, not an amount. For example, 500 with a ceiling of 300 gives
    // 300, while a ceiling of 0 leaves 500, so entering 0 cannot be used to claim nothing.
    const double c = FormData::num(ceiling);
    return c == 0 ? x : std::min(x, c);
}
// form_validate walks these names to total the other entries. lineM_cal lists the same three for
// its sum, so a change to one list must be made in the other.
constexpr const char* kOtherYears[] = {"line67200", "line67210", "line67220"};
} // namespace

// The fields the T1 and the T691 read exist in every copy. The form's
// parts A and B are its first page, part F its fifth.
void FormT2038_IND_::add_fields() {
    FormData::add_fields();
    // pageNum is set ahead of each group of fields, so a field moved to another group also changes
    // page.
    pageNum = 2;
    new_field("partC_line8", kMoney);
    pageNum = 3;
    new_fields({{"lineI", kMoney}, {"partD_line15", kMoney}});
    pageNum = 4;
    new_field("lineO", kMoney);
    // Under a parent still marked internalField only the four fields above are made, and the rest
    // waits for add_internal_fields. Those four must therefore stay above this return and are not
    // created again there.
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT2038_IND_::add_internal_fields() {
    pageNum = 1;
    new_fields({{"tax_year", kText}, {"code3A", kText}, {"code3B", kText}, {"code3B_1", kText}, {"code4B", kText},
                {"code4C", kText}, {"code12", kText}, {"code12_1", kText}, {"code5", kText}, {"code6", kText},
                {"code6_yes", kText}, {"code6_no", kText}, {"code7", kText}});
    // Four rows, giving contract1 to contract4 and likewise trade and payable. line67180_cal names
    // the four payable fields itself, so another row needs a change in both places.
    for (const char* row : {"1", "2", "3", "4"}) {
        new_field(std::string("contract") + row, kText);
        new_field(std::string("trade") + row, kText);
        new_field(std::string("payable") + row, kMoney);
    }
    new_fields({{"line67120", kMoney, 0, 0}, {"line67120_1", kMoney}, {"line67130", kMoney, 0, 0},
                {"line67130_1", kMoney}, {"line67135", kMoney, 0, 0}, {"line67140", kMoney, 0, 0},
                {"line67140_1", kMoney}, {"lineA", kMoney}, {"line67170", kMoney, 0, 0}, {"lineB", kMoney},
                {"line67175", kMoney, 0, 0}, {"lineC", kMoney}, {"line67180", kMoney, 0, 0}, {"lineD", kMoney},
                {"line67184", kMoney, 0, 0}, {"line67184_1", kMoney, 0, 0}, {"line67185", kMoney, 0, 0},
                {"line67185_1", kMoney, 0, 0}, {"lineE_1", kMoney}, {"lineE", kMoney}, {"lineF", kMoney}});
    pageNum = 2;
    new_fields({{"line67193", kMoney, 0, 0}, {"partC_line1", kMoney}, {"line67195", kMoney, 0, 0},
                {"partC_line2", kMoney}, {"partC_line3", kMoney}, {"partC_line4", kMoney}, {"partC_line5", kMoney},
                {"partC_line6", kMoney}, {"partC_line7", kMoney}, {"line67197", kMoney}});
    pageNum = 3;
    new_fields({{"partD_line1", kMoney}, {"partD_line2", kMoney}, {"partD_line3", kMoney}, {"partD_line4_1", kMoney},
                {"partD_line4", kMoney}, {"partD_line5", kMoney}, {"partD_line6", kMoney}, {"lineG", kMoney},
                {"partD_line7", kMoney}, {"partD_line8", kMoney}, {"partD_line9", kMoney}, {"partD_line10", kMoney},
                {"lineH_1", kMoney}, {"lineH", kMoney}, {"partD_line11", kMoney}, {"partD_line12", kMoney},
                {"partD_line13", kMoney}, {"partD_line14", kMoney}, {"lineJ_1", kMoney}, {"lineJ", kMoney},
                {"lineK", kMoney}, {"partD_line15_1", kMoney}});
    pageNum = 4;
    new_fields({{"partE_line1", kMoney}, {"partE_line2", kMoney}, {"partE_line3_1", kMoney}, {"partE_line3", kMoney},
                {"partE_line4", kMoney}, {"partE_line5", kMoney}, {"partE_line6_1", kMoney}, {"partE_line6", kMoney},
                {"lineL", kMoney}, {"line67200_year", kText}, {"line67210_year", kText}, {"line67220_year", kText},
                {"line67200", kMoney}, {"line67210", kMoney}, {"line67220", kMoney}, {"lineM", kMoney},
                {"line67240_year", kYear}, {"line67240_month", kMonth}, {"line67240_day", kDay},
                {"partE_line7", kMoney}, {"partE_line8", kMoney}, {"partE_line9_1", kMoney}, {"partE_line9", kMoney},
                {"partE_line10", kMoney}, {"partE_line11", kMoney}, {"partE_line12", kMoney},
                {"partE_line13", kMoney}, {"partE_line14", kMoney}, {"partE_line15", kMoney},
                {"partE_line16_1", kMoney}, {"partE_line16", kMoney}, {"lineN", kMoney}, {"partE_line17_1", kMoney},
                {"partE_line17", kMoney}, {"partE_line18", kNumber, 0, 2, itc::kRefundRate.text}});
    pageNum = 5;
    new_fields({{"partF_line1", kMoney}, {"partF_line2", kMoney}, {"partF_line3", kMoney}, {"partF_line4", kMoney},
                {"partF_line5_1", kMoney}, {"partF_line5", kMoney}, {"partF_line6", kMoney}});
}

// The three amounts applied to other years are together at most line L.
bool FormT2038_IND_::form_validate(FieldData& f, const std::string& typedText) {
    // Only the two fields not being edited are added up, since the edited one is represented by
    // the typed text instead of its stored value. With line L at 1,000 and the others at 300 and
    // 200, typing 500 is accepted and 501 is refused.
    double others = 0;
    bool ours = false;
    for (const char* n : kOtherYears) {
        if (f.fieldName == n) ours = true;
        else if (FieldData* o = field(n)) others += o->numValue;
    }
    // Other fields, and clearing one of the three, pass without a check.
    if (!ours || typedText.empty()) return true;
    const FieldData* limit = field("lineL");
    // Commas and dollar signs are removed before the text is read as a number. The extra half cent
    // keeps floating-point rounding from refusing a total equal to the limit; if lineL does not
    // exist the limit is 0.
    if (numberOf(removeChars(typedText, ",$")) + others <= (limit ? limit->numValue : 0) + 0.005) return true;
    setMsgBox("Total can't be more than line H.");
    return false;
}

void FormT2038_IND_::Form_Change(FieldData& f) { optionBox("code6_yes", "code6_no", f); }

int FormT2038_IND_::printNum() {
    // This test comes first because lineG, lineH and lineJ do not exist until the internal fields
    // are made.
    if (parent && parent->internalField) return -1;
    auto nz = [this](const char* n) { return amountOf(*this, n) != 0; };
    if (nz("partC_line8") || nz("lineO")) return 0;
    // An available credit in lineG is not enough alone: there must also be an amount in lineH or
    // lineJ for it to be set against.
    if (nz("lineG") && (nz("lineH") || nz("lineJ"))) return 0;
    return -1;
}

// ---------------------------------------------------------------- Part B

void FormT2038_IND_::line67120_1_cal() { result(num("line67120") * itc::kRate67120); }
void FormT2038_IND_::line67130_1_cal() { result(num("line67130") * itc::kRate67130); }
// Totals twelve T5013 boxes over the slips. No rate is applied, and lineA_cal adds the sum as it
// stands beside three amounts that have already been multiplied by theirs.
void FormT2038_IND_::line67135_cal() {
    double s = 0;
    for (const char* box : {"box186_0", "box186_4B", "box186_5", "box186_6", "box186_7", "box186_12", "box187_0",
                            "box187_4B", "box187_5", "box187_6", "box187_7", "box187_12"})
        s += fieldSumValue(box, "T5013");
    result(s);
}
void FormT2038_IND_::line67140_1_cal() { result(num("line67140") * itc::kRate67140); }
void FormT2038_IND_::lineA_cal() { result(numSum({"line67120_1", "line67130_1", "line67135", "line67140_1"})); }
void FormT2038_IND_::lineB_cal() { result(num("line67170") * itc::kRate67170); }
void FormT2038_IND_::lineC_cal() { result(num("line67175") * itc::kRate67175); }
void FormT2038_IND_::line67180_cal() { result(numSum({"payable1", "payable2", "payable3", "payable4"})); }
void FormT2038_IND_::lineD_cal() { result(num("line67180") * itc::kApprenticeshipRate); }
void FormT2038_IND_::line67184_1_cal() { result(num("line67184") * itc::kRate67184); }
void FormT2038_IND_::line67185_1_cal() { result(num("line67185") * itc::kRate67185); }
void FormT2038_IND_::lineE_1_cal() { result(numSum({"line67184_1", "line67185_1"})); }
void FormT2038_IND_::lineF_cal() { result(numSum({"lineB", "lineC", "lineD", "lineE"})); }

// ---------------------------------------------------------------- Part C

void FormT2038_IND_::partC_line1_cal() { result(num("line67193") * itc::kRecaptureRate67193); }
void FormT2038_IND_::partC_line2_cal() { result(num("line67195") * itc::kRecaptureRate67195); }
void FormT2038_IND_::partC_line3_cal() { result(numSum({"partC_line1", "partC_line2"})); }
void FormT2038_IND_::partC_line7_cal() { result(std::min(num("partC_line5"), num("partC_line6"))); }
void FormT2038_IND_::line67197_cal() { result(numSum({"partC_line4", "partC_line7"})); }
void FormT2038_IND_::partC_line8_cal() { result(numSum({"partC_line3", "line67197"})); }

// ---------------------------------------------------------------- Part D

void FormT2038_IND_::partD_line4_1_cal() { result(numSum({"partD_line2", "partD_line3"})); }
void FormT2038_IND_::partD_line5_cal() { result(numSum({"partD_line1", "partD_line4"})); }
void FormT2038_IND_::partD_line6_cal() { result(fieldSumValue("box40", "T3")); }
void FormT2038_IND_::lineG_cal() { result(excess("partD_line5", "partD_line6")); }
void FormT2038_IND_::partD_line9_cal() { result(excess("partD_line7", "partD_line8")); }
void FormT2038_IND_::lineH_1_cal() { result(excess("partD_line9", "partD_line10")); }
// The ordinary limit: the credit in lineG, held to lineH. lineK_cal holds the same lineG to lineJ,
// and partD_line15_cal chooses between the two results.
void FormT2038_IND_::lineI_cal() { result(std::min(num("lineG"), num("lineH"))); }
// Under the minimum tax the credit may only take the tax down to the
// minimum amount (lines 11 to K).
void FormT2038_IND_::partD_line11_cal() {
    if (num("part5_line7", "T691") == 0) return resultWhole(0);
    result(num("lineH"));
}
void FormT2038_IND_::partD_line12_cal() {
    if (num("part5_line7", "T691") == 0) return resultWhole(0);
    result(num("line40500", "T1"));
}
void FormT2038_IND_::partD_line13_cal() { result(numSum({"partD_line11", "partD_line12"})); }
void FormT2038_IND_::lineJ_1_cal() { result(excess("partD_line13", "partD_line14")); }
void FormT2038_IND_::lineK_cal() { result(std::min(num("lineG"), num("lineJ"))); }
void FormT2038_IND_::partD_line15_cal() {
    const double m = num("part5_line7", "T691"), i = num("lineI"), k = num("lineK");
    double x = i;
    if (m != 0 && m - floorZero(i - k) > 0) x = k;
    result(capped(x, "partD_line15_1"));
}

// ---------------------------------------------------------------- Part E

void FormT2038_IND_::partE_line3_1_cal() { result(excess("partE_line1", "partE_line2")); }
void FormT2038_IND_::partE_line4_cal() { result(num("part5_line11", "T691") != 0 ? num("lineK") : num("lineI")); }
void FormT2038_IND_::partE_line6_1_cal() { result(excess("partE_line4", "partE_line5")); }
// This is the limit form_validate applies to the three other-year amounts that lineM_cal adds up.
void FormT2038_IND_::lineL_cal() { result(excess("partE_line3", "partE_line6")); }
void FormT2038_IND_::lineM_cal() { result(numSum({"line67200", "line67210", "line67220"})); }
void FormT2038_IND_::partE_line9_1_cal() { result(excess("partE_line7", "partE_line8")); }
void FormT2038_IND_::partE_line12_cal() { result(excess("partE_line10", "partE_line11")); }
void FormT2038_IND_::partE_line14_cal() { result(numSum({"partE_line12", "partE_line13"})); }
void FormT2038_IND_::partE_line16_1_cal() { result(excess("partE_line14", "partE_line15")); }
void FormT2038_IND_::lineN_cal() { result(excess("partE_line9", "partE_line16")); }
// An amount in partE_line17_1 can lower the result but not raise it: with lineN at 400, entering
// 250 gives 250 and entering 600 still gives 400.
void FormT2038_IND_::partE_line17_cal() { result(capped(num("lineN"), "partE_line17_1")); }

// ---------------------------------------------------------------- Part F

void FormT2038_IND_::partF_line5_1_cal() { result(numSum({"partF_line2", "partF_line3", "partF_line4"})); }
void FormT2038_IND_::partF_line6_cal() { result(excess("partF_line1", "partF_line5")); }

} // namespace t1
