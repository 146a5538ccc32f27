#include "forms/provincial/NL428.h"

#include "forms/Dollars.h"
#include "forms/figures/Provinces.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/NL428Lines.inc"
#include "forms/Rows.inc"
};

} // namespace

// The empty last list means that this form omits none of the frame's lines, where NB428 and NS428
// name some there.
const Layout428 FormNL428::kLayout{"NL428", nl::k428, kRows, {}};

const CalcTable& FormNL428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/NL428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNL428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    pageNum = 1;
    declareChart();
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58200", "subtotal1", "line58240", "line58280",
                    "line58300", "line58305", "line58315", "line58316", "line58320", "line58330", "subtotal_S2",
                    "subtotal_S2_1", "subtotal2"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58360", "line58400", "subtotal_WS", "line58440", "line58480", "subtotal_S11",
                    "line58520", "line58560", "line58600", "line58640", "subtotal3", "line58689", "line58689_1",
                    "line58689_2", "line58729", "line58769", "line58769_1", "line58800", "rate", "line58840",
                    "donation1", "donation1_1", "donation2", "donation2_1", "line58969", "line58969_1", "line61500"});
    pageNum = 3;
    declareAmounts({"line63", "line61510", "line65", "line61500_1", "line61520", "line61520_1", "line6153",
                    "line6153_1", "line61540", "line61540_1", "line69", "line69_1", "line70", "line71", "line71_1",
                    "line72", "line73", "line74", "line61750", "political", "line77", "line78", "line79", "line80",
                    "line81", "line61820", "line83", "line84_1", "line84", "line85"});
    new_fields({{"line61860", kMoney, 0, -1, nullptr, false, true}});
    declareAmounts({"line87"});
    pageNum = 4;
    declareAmounts({"col1_line88", "col1_line89", "col1_line90", "col1_line91", "col1_line92", "col2_line88",
                    "col2_line89", "col2_line90", "col2_line91", "col2_line92", "line93", "line94"});
    new_fields({{"line61870", kMoney, 0, 0, nl::kLowIncomeReduction.text}});
    declareAmounts({"line61880", "line61890", "line98", "line99"});
    // A starting value: line100_cal puts the family threshold in its place when a spouse or
    // dependant is claimed.
    new_fields({{"line100", kMoney, 0, -1, nl::kLowIncomeThreshold.text}});
    declareAmounts({"line101"});
    new_fields({{"line102", kPercent, 0, 0, nl::kLowIncomeRatePercent.text}});
    declareAmounts({"line103_1", "line103", "line104_1", "line104", "line105", "line106", "line107", "line108"});
}

void FormNL428::line61520_cal() {
    // A nonzero line12010 picks the worksheet's second calculation, otherwise the first; the two
    // are alternatives and aren't added.
    result(num("line12010", "T1WS") != 0 ? num("line61520_2_line6", "NL428WS") : num("line61520_1_line2", "NL428WS"));
}

void FormNL428::political_cal() {
    // An amount equal to the limit still goes through the worksheet's columns; above it the
    // maximum is given without reading them.
    if (num("line61750") > nl::kPoliticalFlatAbove) return result(nl::kPoliticalMax);
    result(num("political_col1_line7", "NL428WS") + num("political_col2_line7", "NL428WS") +
           num("political_col3_line7", "NL428WS"));
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormNL428::col2_line91_cal() { result(spouseUccbAndRdsp()); }

void FormNL428::line93_cal() {
    // The spouse's column counts when the three tests hold together. With 18,000 and 9,000 in the
    // columns the result is 27,000, or 18,000 if one test fails.
    const bool spouse = spouseInFamily() && spouseAmountClaimed() && spouseIncomeShown();
    result(num("col1_line92") + (spouse ? num("col2_line92") : 0));
}

void FormNL428::line61880_cal() {
    // A second return in the session serves in place of spouseIncomeShown(), so the spouse's claim
    // can stand without that test. The other conditions still apply.
    if (num("line61870") != 0 && hadSpouse() && spouseAmountClaimed() && (spouseIncomeShown() || session().taxpayerNumber == 2))
        result(nl::kLowIncomeSpouseReduction);
    else
        resultWhole(0);
}

void FormNL428::line61890_cal() {
    if (num("line61870") != 0 && num("line58160") != 0) result(nl::kLowIncomeSpouseReduction);
    else resultWhole(0);
}

// Both claims are calculated as 0 without line61870, so a person who doesn't claim the basic
// reduction keeps the lower threshold.
void FormNL428::line100_cal() {
    // A family (a spouse or an eligible dependant claimed) has the higher threshold.
    result(num("line61880") != 0 || num("line61890") != 0 ? nl::kLowIncomeFamilyThreshold : nl::kLowIncomeThreshold);
}

// ---------------------------------------------------------------- entries

bool FormNL428::form_validate(FieldData& f, const std::string& typedText) { return entryAccepted(*this, f, typedText); }

bool FormNL428::entryAccepted(const FormData& form, FieldData& f, const std::string& typedText) {
    const auto stored = [&](const char* name) {
        const FieldData* x = form.field(name);
        // A missing field counts as 0 and so doesn't block the entry.
        return x ? x->numValue : 0;
    };
    const std::string& n = f.fieldName;
    if ((n == "line61860" && stored("line61870") != 0) || (n == "line61870" && stored("line61860") != 0)) {
        setMsgBox("You can't claim both line 61860 and 61870.");
        return false;
    }
    // Compares the typed text rather than f's stored value; the maximum itself passes.
    if (n == "line61820" && numberOf(typedText) > nl::kLine61820Max) {
        setMsgBox("Line 61820 can't be greater than " + dollars(nl::kLine61820Max) + ".");
        return false;
    }
    return true;
}

void FormNL428::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61870"); }

} // namespace t1
