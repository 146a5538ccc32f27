/*
 * Works the figures of the CPT20 form from the ID, T4, S8 and RC381 forms. The row file
 * CPT20Lines.inc is expanded for the members, the calculation table and the dependency
 * declarations, and the _cal methods here supply the formulas. Data runs from the T4 sums into row
 * totals on page 1, then page 2 caps the earnings and turns contributions back into the earnings
 * they stand for. Methods pass amounts to one another only through named fields, so a renamed
 * field must change in add_fields, in the row file and in each formula that reads it.
 */
#include "forms/cpp/CPT20.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/cpp/Shared.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Taxpayer.h"

#include <algorithm>

namespace t1 {

using formula::n;
using formula::floorZero;
using namespace fed;

void FormCPT20s::init() {
    formName = "CPT20";
    add_formData();
}

const CalcTable& FormCPT20::calcTable() const {
    // A function-local static is built on the first call and then shared by every copy of the
    // form, so nothing specific to one return may go into it.
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/cpp/CPT20Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

namespace {
constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/cpp/CPT20Lines.inc"
#include "forms/Rows.inc"
};
} // namespace

void FormCPT20s::add_cal_srcs() { declareLines(*this, kLines); }

void FormCPT20::add_fields() {
    // The base class adds its own fields first. After that pageNum acts as running state: it is
    // set before the group of fields that belongs to that page, so moving a group means moving it
    // past the assignment too.
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"last_name", kText}, {"first_name", kText}, {"SIN", kText}, {"address1", kText},
                {"address2", kText}, {"postal_code", kText}, {"employer_name3", kText},
                {"T4_employment_income1", kMoney}, {"T4_employment_income2", kMoney},
                {"T4_employment_income3", kMoney}, {"T4_employment_income_total", kMoney},
                {"employment_type1", kText}, {"employment_type2", kText}, {"employment_type3", kText},
                {"other_employment_income1", kMoney}, {"other_employment_income2", kMoney},
                {"other_employment_income3", kMoney}, {"other_employment_income_total", kMoney},
                {"cpp_deduction1", kMoney}, {"cpp_deduction2", kMoney}, {"cpp_deduction3", kMoney},
                {"cpp_deduction_total", kMoney}, {"cpp2_deduction1", kMoney}, {"cpp2_deduction2", kMoney},
                {"cpp2_deduction3", kMoney}, {"cpp2_deduction_total", kMoney}, {"qpp_deduction1", kMoney},
                {"qpp_deduction2", kMoney}, {"qpp_deduction3", kMoney}, {"qpp_deduction_total", kMoney},
                {"qpp2_deduction1", kMoney}, {"qpp2_deduction2", kMoney}, {"qpp2_deduction3", kMoney},
                {"qpp2_deduction_total", kMoney}});
    pageNum = 2;
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney}, {"line5", kMoney},
                {"line6", kMoney}, {"line7", kMoney}, {"line8_1", kMoney}, {"line8", kMoney}, {"line9_1", kMoney},
                {"line9", kMoney}, {"line10_1", kMoney}, {"line10", kMoney}, {"line11_1", kMoney},
                {"line11", kMoney}, {"line12_1", kMoney}, {"line12", kMoney}, {"line13", kMoney},
                {"line14", kMoney}, {"line15", kMoney}, {"claim16", kText}, {"line16", kMoney},
                {"name_of_reserve", kText}, {"tax_exempt_self_employment_earnings", kMoney}});
    pageNum = 3;
}

int FormCPT20::printNum() {
    auto value = [this](const char* name) { return contrib::valueOf(*this, name); };
    // The conditional binds looser than ||, so either amount being non-zero gives 0 and both being
    // zero gives -1. The values are read through valueOf with this form passed explicitly, not
    // through the n() that the formulas use.
    return value("line15") != 0 || value("line16") != 0 ? 0 : -1;
}

// ---------------------------------------------------------------- identification

void FormCPT20::last_name_cal() { resultText(text("last_name", "ID")); }
void FormCPT20::first_name_cal() { resultText(text("first_name", "ID")); }
void FormCPT20::SIN_cal() { resultText(text("SIN", "ID")); }
// The space is added whatever the two parts hold, so with an empty PO box the text passed on is
// the street followed by a space.
void FormCPT20::address1_cal() { resultText(text("street", "ID") + " " + text("PO_box", "ID")); }
void FormCPT20::address2_cal() { resultText(text("city", "ID") + " " + text("prov", "ID")); }
void FormCPT20::postal_code_cal() { resultText(text("postal_code", "ID")); }

// ---------------------------------------------------------------- employment income and contributions

void FormCPT20::T4_employment_income1_cal() { result(fieldSumValue("line5554", "T4")); }
// Adds the three rows of the table, of which the first already holds the T4 amount for line5554.
// Extra amounts belong in rows 2 and 3, as putting slip income there as well would count it twice.
void FormCPT20::T4_employment_income_total_cal() {
    result(numSum({"T4_employment_income1", "T4_employment_income2", "T4_employment_income3"}));
}
void FormCPT20::other_employment_income_total_cal() {
    result(numSum({"other_employment_income1", "other_employment_income2", "other_employment_income3"}));
}
void FormCPT20::cpp_deduction1_cal() { result(fieldSumValue("box16", "T4")); }
void FormCPT20::cpp2_deduction1_cal() { result(fieldSumValue("box16A", "T4")); }
void FormCPT20::qpp_deduction1_cal() { result(fieldSumValue("box17", "T4")); }
void FormCPT20::qpp2_deduction1_cal() { result(fieldSumValue("box17A", "T4")); }
void FormCPT20::cpp_deduction_total_cal() { result(numSum({"cpp_deduction1", "cpp_deduction2", "cpp_deduction3"})); }
void FormCPT20::cpp2_deduction_total_cal() { result(numSum({"cpp2_deduction1", "cpp2_deduction2", "cpp2_deduction3"})); }
void FormCPT20::qpp_deduction_total_cal() { result(numSum({"qpp_deduction1", "qpp_deduction2", "qpp_deduction3"})); }
void FormCPT20::qpp2_deduction_total_cal() { result(numSum({"qpp2_deduction1", "qpp2_deduction2", "qpp2_deduction3"})); }

// ---------------------------------------------------------------- the most that may be elected

void FormCPT20::line4_cal() {
    // The ceiling is scaled by Schedule 8's prorate factor before the comparison. With a ceiling
    // of 80,000 and a factor of 0.5, earnings of 55,000 are held to 40,000.
    result(std::min(n("line1") + n("line2") + n("line3"),
                    num("CPPAddMaxPensionableEarning", "S8") * num("prorate", "S8")));
}
// The basic exemption for the months of contribution, from RC381 when it
// stands in for Schedule 8.
void FormCPT20::line5_cal() {
    result(num("RC381", "S8") == 1 ? num("lineE", "RC381") : num("line_D", "S8"));
}
void FormCPT20::line8_cal() { result(n("line8_1") / kCppCombinedRate); }
void FormCPT20::line9_cal() { result(n("line9_1") / kCppSecondAdditionalRate); }
void FormCPT20::line10_cal() { result(n("line10_1") / kQppCombinedRate); }
void FormCPT20::line11_cal() { result(n("line11_1") / kCppSecondAdditionalRate); }
void FormCPT20::line12_1_cal() { result(numSum({"line8", "line9", "line10", "line11"})); }

// Earnings of several employers on which no contribution was deducted.
void FormCPT20::line16_cal() {
    const FormBase* t4 = calcReturn() ? calcReturn()->form("T4") : nullptr;
    // Without a request in claim16, a return being calculated, a T4 form and at least two slips,
    // the line is zero. The null tests come before formDatas is read, so their order matters.
    if (text("claim16").empty() || !t4 || t4->formDatas.size() < 2) return resultWhole(0);
    double e = n("T4_employment_income1");
    if (text("employment_type3") == "P") e += n("T4_employment_income3");
    // The cap applies after the third row has been added, so it limits the combined earnings and
    // not each row.
    e = std::min(e, num("CPPAddMaxPensionableEarning", "S8") * num("prorate", "S8"));
    result(floorZero(e - kCppBasicExemption * num("CPPStartRate", "S8") * num("prorate", "S8") -
                     numSum({"line8", "line9", "line10", "line11"})));
}

} // namespace t1
