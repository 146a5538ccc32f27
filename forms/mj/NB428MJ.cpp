/*
 * Declares the NB428MJ fields and works the lines that depend on residence, on the worksheets or
 * on the spouse. The low-income reduction is a chain: line61570 opens the claim, line61580 and
 * line61590 give an amount only while it is not 0, line44 caps the three together, and line50_1
 * takes line49 off for a resident. The spouse's figures come in through line61560 and the second
 * column.
 */
#include "forms/mj/NB428MJ.h"
#include "forms/Formula.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/NB428.h"
#include "model/Accessors.h"
#include "model/Context.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/NB428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormNB428MJ::kLayout{"NB428MJ", nb::k428, kRows, {}};

const CalcTable& FormNB428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/NB428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNB428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line10", "line11", "lineD_1", "line13", "line14", "line14_1", "line15", "line15_1",
                    "line16", "line17", "line17_1", "line18"});
    new_field("line19", kPercent, 0, 4);
    declareAmounts({"line20", "line21_1", "line21", "line22", "line23"});
    new_field("line24", kPercent, 0, 0, "100");
    for (const char* n : {"line25", "line26_1", "line26"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line27_1", "line27", "line28", "line29", "line30"});
    pageNum = 2;
    declareAmounts({"line31"});
    new_fields({{"spouse_in_prison", kText}, {"line61560", kMoney, 0, -1, nullptr, false, true}});
    declareAmounts({"line33"});
    // The names run from col1_line34 to col2_line38. Calculations find these fields by name, as
    // line39_cal does with both line38 fields, so the pattern must not change alone.
    for (int c = 1; c <= 2; ++c)
        for (int l = 34; l <= 38; ++l) new_field("col" + std::to_string(c) + "_line" + std::to_string(l), kMoney);
    declareAmounts({"line39", "line40"});
    // Preset to the full reduction, so the claim starts open and an entry of 0 closes it, together
    // with the spouse and dependant amounts.
    new_fields({{"line61570", kMoney, 0, 0, nb::kLowIncomeReduction.text}});
    new_fields({{"line61580", kMoney, 0, 0}, {"line61590", kMoney, 0, 0}});
    declareAmounts({"line44", "line45"});
    new_field("line46", kMoney, 0, -1, nb::kLowIncomeThreshold.text);
    declareAmounts({"line47"});
    new_field("line48", kPercent, 0, 0, nb::kLowIncomeRatePercent.text);
    declareAmounts({"line49", "line49_1", "line50", "line50_1", "line51"});
    pageNum = 3;
    declareAmounts({"line52", "line53", "line54", "line55"});
    new_fields({{"line61550", kMoney, 0, 0}});
    declareAmounts({"line57", "line58", "line61670", "line60", "line61", "line62"});
}

// ---------------------------------------------------------------- before the reduction

void FormNB428MJ::line10_cal() {
    // A non-resident gets 0 here, where the Manitoba and Newfoundland forms read a provincial row
    // of T1206.
    residentOnly(num("line55", "T1206"));
}

void FormNB428MJ::line13_cal() {
    if (!resident()) return resultWhole(0);
    result(num(num("line12010", "T1WS") != 0 ? "line13_line6" : "line13_line0", "NB(WS)MJ"));
}

void FormNB428MJ::line21_1_cal() {
    residentOnly(num("NB_line58360", "T2203"));
}

void FormNB428MJ::line29_cal() {
    residentOnly(foreignTaxCredit());
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormNB428MJ::line61560_cal() {
    // A spouse field: the sources are the spouse's.
    if (formula::severalJurisdictions()) result(num("line55", "NB428MJ"));
    else result(num("line90", "NB428"));
}

void FormNB428MJ::col2_line37_cal() { result(spouseUccbAndRdsp()); }

// The spouse's column may hold an amount that does not count: it is added only while
// spouseInFamily() holds.
void FormNB428MJ::line39_cal() { result(num("col1_line38") + (spouseInFamily() ? num("col2_line38") : 0)); }

// All the conditions must hold together. Filling either the prison entry or the non-resident entry
// of APPENDIX is enough to lose the amount.
void FormNB428MJ::line61580_cal() {
    // For a spouse who lived with the person, claimed as a spouse amount.
    if (!filled("spouse_in_prison") && num("line61570") != 0 && hadSpouse() && spouseAmountClaimed() &&
        !filled("spouseNonResident", "APPENDIX") && spouseIncomeShown())
        result(nb::kLowIncomeReduction);
    else
        resultWhole(0);
}

void FormNB428MJ::line61590_cal() {
    if (num("line61570") != 0 && num("line30400", "T1") != 0) result(nb::kLowIncomeReduction);
    else resultWhole(0);
}

void FormNB428MJ::line44_cal() {
    // The cap applies to the sum, not to each amount. Naming double lets std::min take a figure of
    // another type beside the double sum.
    result(std::min<double>(num("line61570") + num("line61580") + num("line61590"), nb::kLowIncomeReductionMax));
}

void FormNB428MJ::line50_1_cal() {
    residentOnly(std::max(0.0, num("line44") - num("line49")));
}

void FormNB428MJ::line57_cal() {
    // Only a contribution above the limit takes the flat maximum; one exactly at the limit is
    // still worked from the three worksheet columns.
    if (num("line61550") > nb::kPoliticalFlatAbove) return result(nb::kPoliticalMax);
    result(num("line57_col1_line7", "NB(WS)MJ") + num("line57_col2_line7", "NB(WS)MJ") +
           num("line57_col3_line7", "NB(WS)MJ"));
}

// ---------------------------------------------------------------- entries

bool FormNB428MJ::form_validate(FieldData& f, const std::string& typedText) { return FormNB428::entryAccepted(*this, f, typedText); }

// The couple check is tied to line61570 because the other two amounts of the claim depend on it.
void FormNB428MJ::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61570"); }

} // namespace t1
