/*
 * Declares the NL428MJ fields and works the lines that depend on residence, on the worksheets or
 * on the spouse. Its line numbers differ from those of the other 428MJ forms, so the dividend
 * ratio lines are worked here again under their own numbers. In the low-income reduction,
 * line61870 opens the claim, the spouse and dependant amounts follow from it, and either of them
 * also raises the threshold on line64. What is left after line67 goes to residents only.
 */
#include "forms/mj/NL428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/NL428.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/Session.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/NL428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormNL428MJ::kLayout{"NL428MJ", nl::k428, kRows, {}};

const CalcTable& FormNL428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/NL428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNL428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line16", "line17", "line18", "lineD_1", "line20", "line20_1", "line21", "line21_1", "line22",
                    "line22_1", "line23", "line24", "line24_1", "line25"});
    new_field("line26", kPercent, 0, 4);
    declareAmounts({"line27"});
    pageNum = 2;
    declareAmounts({"line28", "line29_1", "line29", "line30", "line31"});
    new_field("line32", kPercent, 0, 0, "100");
    for (const char* n : {"line33", "line34_1", "line34"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line35_1", "line35", "line36", "line37", "line38"});
    new_field("line61750", kMoney, 0, 0);
    declareAmounts({"line40", "line41", "line42", "line43", "line44", "line45", "line61820", "line47", "line48_1",
                    "line48", "line49"});
    pageNum = 3;
    new_fields({{"line61860", kMoney, 0, -1, nullptr, false, true}});
    declareAmounts({"line51"});
    // Five lines for each column, col1_line52 to col2_line56; line57_cal reads the two line56
    // fields by these names.
    for (int c = 1; c <= 2; ++c)
        for (int l = 52; l <= 56; ++l) new_field("col" + std::to_string(c) + "_line" + std::to_string(l), kMoney);
    declareAmounts({"line57", "line58"});
    new_fields({{"line61870", kMoney, 0, 0, nl::kLowIncomeReduction.text}, {"line61880", kMoney, 0, 0},
                {"line61890", kMoney, 0, 0}});
    declareAmounts({"line62", "line63"});
    // This preset is only a starting value: line64_cal overwrites it with one of the two
    // thresholds.
    new_field("line64", kMoney, 0, -1, nl::kLowIncomeThreshold.text);
    declareAmounts({"line65"});
    new_field("line66", kPercent, 0, 0, nl::kLowIncomeRatePercent.text);
    declareAmounts({"line67_1", "line67", "line68_1", "line68", "line69", "line70", "line71", "line72"});
}

// ---------------------------------------------------------------- before the reduction

void FormNL428MJ::line17_cal() {
    // A non-resident's tax on split income is the province's row of T1206.
    result(resident() ? num("line55", "T1206") : num("line80_prov5", "T1206"));
}

void FormNL428MJ::line20_cal() {
    if (!resident()) return resultWhole(0);
    // The choice is between two worksheet tables, line20_2 when line12010 of T1WS has an amount
    // and line20_1 when it is 0.
    result(num(num("line12010", "T1WS") != 0 ? "line20_2_line6" : "line20_1_line2", "NL(WS)MJ"));
}

void FormNL428MJ::line29_1_cal() {
    if (!resident()) return resultWhole(0);
    double s = 0;
    // These are line names of Newfoundland's credit block on T2203. The list differs from
    // Manitoba's, so it cannot be shared between the two forms.
    for (const char* l : {"NL_line58315", "NL_line58316", "NL_line58320", "NL_line58330", "NL_line58360"})
        s += num(l, "T2203");
    result(s);
}

void FormNL428MJ::line33_cal() {
    residentOnly(num("line26") * 100);
}

void FormNL428MJ::line34_1_cal() {
    residentOnly((num("line32") - num("line33")) * 100);
}

void FormNL428MJ::line35_1_cal() {
    residentOnly(num("line31") * num("line34"));
}

void FormNL428MJ::line37_cal() {
    residentOnly(foreignTaxCredit());
}

void FormNL428MJ::line40_cal() {
    // The early return leaves the worksheet columns unread once the contribution is above the
    // limit.
    if (num("line61750") > nl::kPoliticalFlatAbove) return result(nl::kPoliticalMax);
    result(num("line40_col1_line7", "NL(WS)MJ") + num("line40_col2_line7", "NL(WS)MJ") +
           num("line40_col3_line7", "NL(WS)MJ"));
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormNL428MJ::col2_line55_cal() { result(spouseUccbAndRdsp()); }

void FormNL428MJ::line57_cal() {
    const bool spouse = spouseInFamily() && spouseAmountClaimed() && spouseIncomeShown();
    result(num("col1_line56") + (spouse ? num("col2_line56") : 0));
}

void FormNL428MJ::line61880_cal() {
    // The second taxpayer of the session gets the amount even when the spouse's income is not
    // shown; the other conditions still apply to both.
    if (num("line61870") != 0 && hadSpouse() && spouseAmountClaimed() && (spouseIncomeShown() || session().taxpayerNumber == 2))
        result(nl::kLowIncomeSpouseReduction);
    else
        resultWhole(0);
}

void FormNL428MJ::line61890_cal() {
    // The dependant's claim is recognised by the amount in Newfoundland's credit block, so that
    // line of T2203 must be worked first.
    if (num("line61870") != 0 && num("NL_line58160", "T2203") != 0) result(nl::kLowIncomeSpouseReduction);
    else resultWhole(0);
}

void FormNL428MJ::line64_cal() {
    // A family (a spouse or an eligible dependant claimed) has the higher threshold.
    result(num("line61880") != 0 || num("line61890") != 0 ? nl::kLowIncomeFamilyThreshold : nl::kLowIncomeThreshold);
}

void FormNL428MJ::line68_1_cal() {
    residentOnly(std::max(0.0, num("line62") - num("line67")));
}

// ---------------------------------------------------------------- entries

bool FormNL428MJ::form_validate(FieldData& f, const std::string& typedText) { return FormNL428::entryAccepted(*this, f, typedText); }

// Every field change is passed on with the name of the claim line, so the helper can tell whether
// the claim is concerned.
void FormNL428MJ::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61870"); }

} // namespace t1
