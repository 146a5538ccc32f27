#include "forms/provincial/NB428.h"

#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/NB428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

constexpr const char* kOmitted[] = {"line58330"};

} // namespace

const Layout428 FormNB428::kLayout{"NB428", nb::k428, kRows, kOmitted};

const CalcTable& FormNB428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/NB428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNB428::add_fields() {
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
                {"line58315", kMoney},
                {"line58316", kMoney},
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
                {"line61500", kMoney, 0, 0},
                {"line54", kMoney},
                {"line61510", kMoney},
                {"line56", kMoney},
                {"line61500_1", kMoney},
                {"line58", kMoney}});
    pageNum = 3;
    new_fields({{"line59", kMoney},
                {"line61520", kMoney},
                {"line61540", kMoney},
                {"line61540_1", kMoney},
                {"line62", kMoney},
                {"line62_1", kMoney},
                {"line63", kMoney},
                {"line64", kMoney},
                {"line64_1", kMoney},
                {"line65", kMoney},
                {"line66", kMoney},
                {"line67", kMoney},
                {"spouse_in_prison", kText},
                {"line61560", kMoney, 0, -1, nullptr, false, true},
                {"line69", kMoney}});
    for (const char* c : {"col1", "col2"})
        for (int line = 70; line <= 74; ++line) new_field(std::string(c) + "_line" + std::to_string(line), kMoney);
    new_fields({{"line75", kMoney}});
    pageNum = 4;
    new_fields({{"line76", kMoney},
                {"line61570", kMoney, 0, 0, nb::kLowIncomeReduction.text},
                {"line61580", kMoney, 0, 0},
                {"line61590", kMoney, 0, 0},
                {"line80", kMoney},
                {"line81", kMoney},
                {"line82", kMoney, 0, -1, nb::kLowIncomeThreshold.text},
                {"line83", kMoney},
                {"line84", kPercent, 0, 0, nb::kLowIncomeRatePercent.text},
                {"line85", kMoney},
                {"line85_1", kMoney},
                {"line86", kMoney},
                {"line86_1", kMoney},
                {"line87", kMoney},
                {"line88", kMoney},
                {"line89", kMoney},
                {"line90", kMoney},
                {"line61550", kMoney, 0, 0},
                {"political", kMoney},
                {"line93", kMoney},
                {"line61670", kMoney},
                {"line95", kMoney},
                {"line96", kMoney},
                {"line97", kMoney}});
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormNB428::col2_line73_cal() { result(spouseUccbAndRdsp()); }

void FormNB428::line75_cal() {
    result(num("col1_line74") + (spouseInFamily() ? num("col2_line74") : 0));
}

void FormNB428::line61580_cal() {
    // For a spouse who lived with the person, claimed as a spouse amount,
    // unless the person claims an eligible dependant instead.
    if (!filled("spouse_in_prison") && num("line61570") != 0 && hadSpouse() && spouseAmountClaimed() &&
        num("line30400", "T1") == 0 &&
        !filled("spouseNonResident", "APPENDIX") && spouseIncomeShown())
        result(nb::kLowIncomeReduction);
    else
        resultWhole(0);
}

void FormNB428::line61590_cal() {
    if (num("line61570") != 0 && num("line30400", "T1") != 0) result(nb::kLowIncomeReduction);
    else resultWhole(0);
}

void FormNB428::line80_cal() {
    result(std::min<double>(num("line61570") + num("line61580") + num("line61590"), nb::kLowIncomeReductionMax));
}

void FormNB428::political_cal() {
    if (num("line61550") > nb::kPoliticalFlatAbove) return result(nb::kPoliticalMax);
    result(num("political_col1_line7", "NB428WS") + num("political_col2_line7", "NB428WS") +
           num("political_col3_line7", "NB428WS"));
}

// ---------------------------------------------------------------- entries

bool FormNB428::form_validate(FieldData& f) {
    const std::string& n = f.fieldName;
    if ((n == "line61560" && stored("line61570") != 0) || (n == "line61570" && stored("line61560") != 0)) {
        setMsgBox("You can't claim both line 61560 and 61570.");
        return false;
    }
    if (n == "line61670" && numberOf(validValue) > nb::kLine61670Max) {
        setMsgBox("Line 61670 can't be greater than $2000.");
        return false;
    }
    return true;
}

void FormNB428::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61570"); }

} // namespace t1
