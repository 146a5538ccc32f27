/*
 * Declares the MB428MJ fields page by page and works the lines that draw on T1206, T1WS, T2203,
 * T2036 and the Manitoba worksheets. Several lines write 0 for a non-resident before any source is
 * read. Part A gathers family amounts, each given only when its condition holds, and then takes a
 * rate of the family net income off their total. The rules for those amounts are static functions
 * of FormMB428, which is not a base class here, so a change there reaches both forms.
 */
#include "forms/mj/MB428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/MB428.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

// The same .inc file is read three ways: as table rows here, as calculation entries in calcTable
// and as member declarations in the class. A line is therefore changed in one place and the three
// stay in step.
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/MB428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormMB428MJ::kLayout{"MB428MJ", mb::k428, kRows, {}};

const CalcTable& FormMB428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/MB428MJLines.inc"
#include "forms/Rows.inc"
    };
    // Built on the first call and then kept, so all copies of the form share one table.
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

// Calls FormData's version directly, not that of the 428 classes between, so the chart has to be
// declared here. Each pageNum assignment governs the declarations after it; moving a line across
// one moves its field to another page.
void FormMB428MJ::add_fields() {
    FormData::add_fields();
    // The amounts of lines 5 to 9 of part A, added on line 10; the other
    // dividend credit line, which no calculation works.
    declareAmounts({"A_line5", "A_line6", "A_line7", "A_line8", "A_line9", "line13_1"});
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line10", "line11", "lineD_1", "line13", "line14", "line14_1", "line15",
                    "line15_1", "line16", "line17", "line17_1", "line18"});
    new_field("line19", kPercent, 0, 4);
    declareAmounts({"line20", "line21", "line21_1", "line22", "line23"});
    new_field("line24", kPercent, 0, 0, "100");
    for (const char* n : {"line25", "line26_1", "line26"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line27_1", "line27", "line28"});
    pageNum = 2;
    declareAmounts({"line29"});
    new_field("line61794", kMoney, 0, 0);
    declareAmounts({"line31", "line32", "line60800", "line34", "line35", "line36", "line60830", "line38",
                    "line60850", "line40", "line60860", "line42", "line60920", "line44"});
    pageNum = 3;
    declareAmounts({"A_line1", "A_line2", "A_line3", "A_line4"});
    for (const char* n : {"line60700", "line60710"}) new_field(n, kMoney, 0, 0);
    // Each of these lines is a pair: a count under the plain name and, under the name with _1, the
    // money worked from that count.
    for (const char* n : {"line60720", "line60740", "line60760"}) {
        new_field(n, kNumber);
        new_field(std::string(n) + "_1", kMoney);
    }
    declareAmounts({"A_line10", "A_line11", "A_line11_1", "A_line12"});
    FormMB428::declareChildren(*this);
}

// The basic amount of the family tax benefit: written, not preset, so that
// part A is worked from it.
void FormMB428MJ::init_value() {
    Form428MJ::init_value();
    field("A_line1")->setFieldValue(mb::kFamilyAmount.text);
}

// ---------------------------------------------------------------- before the allocation

void FormMB428MJ::line10_cal() {
    // Unlike most lines that test residence, this one does not fall to 0 for a non-resident: the
    // tax comes from Manitoba's own row of T1206 instead.
    result(resident() ? num("line55", "T1206") : num("line80_prov3", "T1206"));
}

void FormMB428MJ::line13_cal() {
    if (!resident()) return resultWhole(0);
    // The inner test only picks the name of a worksheet line; the outer num then reads that line
    // from MB(WS)MJ.
    result(num(num("line12010", "T1WS") != 0 ? "line13_line6" : "line13_line0", "MB(WS)MJ"));
}

// ---------------------------------------------------------------- what a resident gets back

void FormMB428MJ::line21_1_cal() {
    if (!resident()) return resultWhole(0);
    double s = 0;
    for (const char* l : {"MB_line58315", "MB_line58316", "MB_line58325", "MB_line58326", "MB_line58330",
                          "MB_line58360"})
        s += num(l, "T2203");
    result(s);
}

// ---------------------------------------------------------------- Manitoba credits

void FormMB428MJ::line31_cal() {
    result(west428::politicalCredit(num("line61794"), mb::kPoliticalFlatAbove, mb::kPoliticalMax, "MB(WS)MJ",
                                    "line31_"));
}

void FormMB428MJ::line35_cal() {
    if (!resident() || num("line17") != 0) return resultWhole(0);
    result(foreignTaxCredit());
}

// ---------------------------------------------------------------- part A: the family tax benefit

void FormMB428MJ::A_line2_cal() {
    // The comparison is strict, so a spouse amount exactly at the floor gives nothing.
    FormMB428::familyAmountWhen(partnered() && num("MB_line58120", "T2203") > mb::kFamilySpouseFloor);
}
void FormMB428MJ::A_line3_cal() { FormMB428::familyAmountWhen(num("MB_line58160", "T2203") != 0); }
void FormMB428MJ::A_line4_cal() { FormMB428::familyAmountWhen(num("line30100_line1", "T1WS") != 0); }

void FormMB428MJ::line60700_cal() {
    FormMB428::familyAmountWhen(FormMB428::spouseAgeTransferred(
        num("line1", "MB(S2)MJ"), num("line11_1", "MB(S2)MJ"), num("line12", "MB(S2)MJ")));
}

void FormMB428MJ::line60710_cal() {
    // The arguments are not in line order (3, 12, 4), so keep their places. The last one replaces
    // the usual family amount with the disability amount.
    FormMB428::familyAmountWhen(FormMB428::spouseDisabilityTransferred(
                                    num("line3", "MB(S2)MJ"), num("line12", "MB(S2)MJ"), num("line4", "MB(S2)MJ")),
                                mb::kFamilyDisabilityAmount);
}

void FormMB428MJ::line60720_1_cal() { result(num("line60720") * mb::kFamilyDisabilityAmount); }
void FormMB428MJ::line60740_1_cal() { result(num("line60740") * mb::kFamilyDisabilityAmount); }
void FormMB428MJ::line60760_1_cal() { result(num("line60760") * mb::kFamilyDisabilityAmount); }

void FormMB428MJ::A_line11_1_cal() { result(FormMB428::familyNetIncome()); }

void FormMB428MJ::A_line11_cal() { result(num("A_line11_1") * mb::kFamilyIncomeRate); }

void FormMB428MJ::A_line12_cal() { result(std::max(0.0, num("A_line10") - num("A_line11")) * bankrupt()); }

// ---------------------------------------------------------------- entries

bool FormMB428MJ::form_validate(FieldData& f, const std::string& typedText) { return FormMB428::entryAccepted(f, typedText); }

} // namespace t1
