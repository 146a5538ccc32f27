#include "forms/provincial/NB428.h"

#include "forms/Dollars.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

namespace {

// NB428Lines.inc is expanded here as table rows, in calcTable() as calculation entries and in the
// class as members, so a row changed there changes in the three places together.
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/NB428Lines.inc"
#include "forms/Rows.inc"
};

// The layout drops this line and add_fields() doesn't declare it; the two lists have to agree.
constexpr const char* kOmitted[] = {"line58330"};

} // namespace

const Layout428 FormNB428::kLayout{"NB428", nb::k428, kRows, kOmitted};

const CalcTable& FormNB428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/NB428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNB428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    // Kept in files of the return, read by nothing.
    for (const char* name : {"line6153", "line6153_1"}) new_field(name, kMoney);
    pageNum = 1;
    declareChart();
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58200", "subtotal1", "line58240", "line58280",
                    "line58300", "line58305", "line58315", "line58316", "subtotal_S2", "subtotal_S2_1", "subtotal2"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58360", "line58400", "subtotal_WS", "line58440", "line58480", "subtotal_S11",
                    "line58520", "line58560", "line58600", "line58640", "subtotal3", "line58689", "line58689_1",
                    "line58689_2", "line58729", "line58769", "line58769_1", "line58800", "rate", "line58840",
                    "donation1", "donation1_1", "donation2", "donation2_1", "line58969", "line58969_1", "line61500",
                    "line54", "line61510", "line56", "line61500_1", "line58"});
    pageNum = 3;
    declareAmounts({"line59", "line61520", "line61540", "line61540_1", "line62", "line62_1", "line63", "line64",
                    "line64_1", "line65", "line66", "line67"});
    new_fields({{"spouse_in_prison", kText}, {"line61560", kMoney, 0, -1, nullptr, false, true}});
    declareAmounts({"line69", "col1_line70", "col1_line71", "col1_line72", "col1_line73", "col1_line74", "col2_line70",
                    "col2_line71", "col2_line72", "col2_line73", "col2_line74", "line75"});
    pageNum = 4;
    declareAmounts({"line76"});
    // line61570, line82 and line84 are declared with their figures' texts, so a changed figure
    // needs no change here.
    new_fields({{"line61570", kMoney, 0, 0, nb::kLowIncomeReduction.text}});
    declareAmounts({"line61580", "line61590", "line80", "line81"});
    new_fields({{"line82", kMoney, 0, -1, nb::kLowIncomeThreshold.text}});
    declareAmounts({"line83"});
    new_fields({{"line84", kPercent, 0, 0, nb::kLowIncomeRatePercent.text}});
    declareAmounts({"line85", "line85_1", "line86", "line86_1", "line87", "line88", "line89", "line90", "line61550",
                    "political", "line93", "line61670", "line95", "line96", "line97"});
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormNB428::col2_line73_cal() { result(spouseUccbAndRdsp()); }

void FormNB428::line75_cal() {
    result(num("col1_line74") + (spouseInFamily() ? num("col2_line74") : 0));
}

// The claim hangs on line61570, so it falls to 0 when the basic claim is removed. T1 line30400
// must be 0 here and nonzero for line61590_cal, so at most one of the two gives an amount.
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
    // With claims of 700 and 700 and a cap of 1,200, for example, the result is 1,200. std::min
    // needs both arguments of one type, hence the explicit double.
    result(std::min<double>(num("line61570") + num("line61580") + num("line61590"), nb::kLowIncomeReductionMax));
}

void FormNB428::political_cal() {
    // The flat maximum applies above the limit, not at it; up to and including the limit the
    // worksheet's three columns are added.
    if (num("line61550") > nb::kPoliticalFlatAbove) return result(nb::kPoliticalMax);
    result(num("political_col1_line7", "NB428WS") + num("political_col2_line7", "NB428WS") +
           num("political_col3_line7", "NB428WS"));
}

// ---------------------------------------------------------------- entries

bool FormNB428::form_validate(FieldData& f, const std::string& typedText) { return entryAccepted(*this, f, typedText); }

bool FormNB428::entryAccepted(const FormData& form, FieldData& f, const std::string& typedText) {
    const auto stored = [&](const char* name) {
        const FieldData* x = form.field(name);
        return x ? x->numValue : 0;
    };
    const std::string& n = f.fieldName;
    // Looks at what the other line already holds: with an amount on line61570, line61560 is
    // refused until line61570 is back to 0, and the reverse.
    if ((n == "line61560" && stored("line61570") != 0) || (n == "line61570" && stored("line61560") != 0)) {
        setMsgBox("You can't claim both line 61560 and 61570.");
        return false;
    }
    if (n == "line61670" && numberOf(typedText) > nb::kLine61670Max) {
        setMsgBox("Line 61670 can't be greater than " + dollars(nb::kLine61670Max, 0, false) + ".");
        return false;
    }
    return true;
}

void FormNB428::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61570"); }

} // namespace t1
