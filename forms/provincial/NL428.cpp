#include "forms/provincial/NL428.h"

#include "forms/figures/Provinces.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <string>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/NL428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

} // namespace

const Layout428 FormNL428::kLayout{"NL428", nl::k428, kRows, {}};

const CalcTable& FormNL428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/NL428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNL428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    declareChart();
    new_fields({{"line58040", kMoney, 0, 0},
                {"line58080", kMoney, 0, 0},
                {"line58120", kMoney, 0, 0},
                {"line58120_1", kMoney},
                {"line58120_2", kMoney},
                {"line58120_3", kMoney},
                {"line58160", kMoney, 0, 0},
                {"line58160_1", kMoney},
                {"line58160_2", kMoney},
                {"line58160_3", kMoney},
                {"line58200", kMoney, 0, 0},
                {"subtotal1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"line58315", kMoney, 0, 0},
                {"line58316", kMoney, 0, 0},
                {"line58320", kMoney, 0, 0},
                {"line58330", kMoney, 0, 0},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"subtotal2", kMoney}});
    pageNum = 2;
    new_fields({{"subtotal2_1", kMoney},
                {"line58360", kMoney, 0, 0},
                {"line58400", kMoney, 0, 0},
                {"subtotal_WS", kMoney},
                {"line58440", kMoney, 0, 0},
                {"line58480", kMoney, 0, 0},
                {"subtotal_S11", kMoney},
                {"line58520", kMoney, 0, 0},
                {"line58560", kMoney, 0, 0},
                {"line58600", kMoney, 0, 0},
                {"line58640", kMoney, 0, 0},
                {"subtotal3", kMoney},
                {"line58689", kMoney, 0, 0},
                {"line58689_1", kMoney},
                {"line58689_2", kMoney},
                {"line58729", kMoney, 0, 0},
                {"line58769", kMoney, 0, 0},
                {"line58769_1", kMoney},
                {"line58800", kMoney, 0, 0}});
    declare(rateField());
    new_fields({{"line58840", kMoney, 0, 0},
                {"donation1", kMoney},
                {"donation1_1", kMoney},
                {"donation2", kMoney},
                {"donation2_1", kMoney},
                {"line58969", kMoney, 0, 0},
                {"line58969_1", kMoney},
                {"line61500", kMoney}});
    pageNum = 3;
    new_fields({{"line63", kMoney},        {"line61510", kMoney},   {"line65", kMoney},
                {"line61500_1", kMoney},   {"line61520", kMoney},   {"line61520_1", kMoney},
                {"line6153", kMoney},      {"line6153_1", kMoney},  {"line61540", kMoney},
                {"line61540_1", kMoney},   {"line69", kMoney},      {"line69_1", kMoney},
                {"line70", kMoney},        {"line71", kMoney},      {"line71_1", kMoney},
                {"line72", kMoney},        {"line73", kMoney},      {"line74", kMoney},
                {"line61750", kMoney, 0, 0}, {"political", kMoney}, {"line77", kMoney},
                {"line78", kMoney},        {"line79", kMoney},      {"line80", kMoney},
                {"line81", kMoney},        {"line61820", kMoney},   {"line83", kMoney},
                {"line84_1", kMoney},      {"line84", kMoney},      {"line85", kMoney},
                {"line61860", kMoney, 0, -1, nullptr, false, true}, {"line87", kMoney}});
    pageNum = 4;
    for (const char* c : {"col1", "col2"})
        for (int line = 88; line <= 92; ++line) new_field(std::string(c) + "_line" + std::to_string(line), kMoney);
    new_fields({{"line93", kMoney},
                {"line94", kMoney},
                {"line61870", kMoney, 0, 0, nl::kLowIncomeReduction.text},
                {"line61880", kMoney, 0, 0},
                {"line61890", kMoney, 0, 0},
                {"line98", kMoney},
                {"line99", kMoney},
                {"line100", kMoney, 0, -1, nl::kLowIncomeThreshold.text},
                {"line101", kMoney},
                {"line102", kPercent, 0, 0, nl::kLowIncomeRatePercent.text},
                {"line103_1", kMoney},
                {"line103", kMoney},
                {"line104_1", kMoney},
                {"line104", kMoney},
                {"line105", kMoney},
                {"line106", kMoney},
                {"line107", kMoney},
                {"line108", kMoney}});
}

void FormNL428::line61520_cal() {
    result(num("line12010", "T1WS") != 0 ? num("line61520_2_line6", "NL428WS") : num("line61520_1_line2", "NL428WS"));
}

void FormNL428::political_cal() {
    if (num("line61750") > nl::kPoliticalFlatAbove) return result(nl::kPoliticalMax);
    result(num("political_col1_line7", "NL428WS") + num("political_col2_line7", "NL428WS") +
           num("political_col3_line7", "NL428WS"));
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormNL428::col2_line91_cal() { result(spouseUccbAndRdsp()); }

void FormNL428::line93_cal() {
    const bool spouse = spouseInFamily() && spouseAmountClaimed() && spouseIncomeShown();
    result(num("col1_line92") + (spouse ? num("col2_line92") : 0));
}

void FormNL428::line61880_cal() {
    if (num("line61870") != 0 && hadSpouse() && spouseAmountClaimed() && (spouseIncomeShown() || taxpayerNumber == 2))
        result(nl::kLowIncomeSpouseReduction);
    else
        resultWhole(0);
}

void FormNL428::line61890_cal() {
    if (num("line61870") != 0 && num("line58160") != 0) result(nl::kLowIncomeSpouseReduction);
    else resultWhole(0);
}

void FormNL428::line100_cal() {
    // A family (a spouse or an eligible dependant claimed) has the higher threshold.
    result(num("line61880") != 0 || num("line61890") != 0 ? nl::kLowIncomeFamilyThreshold : nl::kLowIncomeThreshold);
}

// ---------------------------------------------------------------- entries

bool FormNL428::form_validate(FieldData& f) {
    const std::string& n = f.fieldName;
    if ((n == "line61860" && stored("line61870") != 0) || (n == "line61870" && stored("line61860") != 0)) {
        setMsgBox("You can't claim both line 61860 and 61870.");
        return false;
    }
    if (n == "line61820" && numberOf(validValue) > nl::kLine61820Max) {
        setMsgBox("Line 61820 can't be greater than $75,000.");
        return false;
    }
    return true;
}

void FormNL428::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61870"); }

} // namespace t1
