#include "forms/provincial/BC428.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/FieldData.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/BC428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// British Columbia has no lines 58200 and 58400; its gift credit comes
// whole from the worksheet.
constexpr const char* kOmitted[] = {"line58200", "line58400", "donation1_1", "donation1",
                                    "donation2_1", "donation2", "line58969_1"};

} // namespace

const Layout428 FormBC428::kLayout{"BC428", bc::k428, kRows, kOmitted};

const CalcTable& FormBC428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/BC428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormBC428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    declareChart();
    west428::declarePersonalAmounts(*this, bc::k428);
    new_fields({{"line58175", kMoney},
                {"subtotal1", kMoney}});
    pageNum = 2;
    new_fields({{"subtotal2_1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"line58315", kMoney},
                {"line58316", kMoney},
                {"line58330", kMoney},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"subtotal2", kMoney},
                {"line58360", kMoney, 0, 0},
                {"subtotal_WS", kMoney},
                {"line58440", kMoney, 0, 0},
                {"line58480", kMoney, 0, 0},
                {"subtotal_S11", kMoney},
                {"line58520", kMoney, 0, 0},
                {"line58560", kMoney, 0, 0},
                {"line58600", kMoney, 0, 0},
                {"line58640", kMoney, 0, 0},
                {"subtotal3", kMoney}});
    west428::declareMedicalAndTotal(*this);
    new_field("line58800_1", kMoney);
    declare(rateField());
    new_fields({{"line58840", kMoney, 0, 0},
                {"line58969", kMoney, 0, 0},
                {"subtotal4", kMoney},
                {"line58980_1", kMoney},
                {"line58980", kMoney, 0, 0},
                {"line61500", kMoney}});
    pageNum = 3;
    new_fields({{"line61", kMoney},
                {"line61510", kMoney},
                {"line63", kMoney},
                {"line61500_1", kMoney},
                {"line61520", kMoney},
                {"line61540", kMoney},
                {"line61540_1", kMoney},
                {"line67", kMoney},
                {"line67_1", kMoney},
                {"line68", kMoney},
                {"line69", kMoney},
                {"line69_1", kMoney},
                {"line70", kMoney},
                {"line71", kMoney},
                {"line72", kMoney},
                {"line73", kMoney},
                {"line74", kMoney},
                {"line75", kMoney, 0, -1, bc::kReductionThreshold.text},
                {"line76", kMoney},
                {"line77", kPercent, 0, 2, bc::kReductionRatePercent.text},
                {"line78_1", kMoney},
                {"line78", kMoney},
                {"line79_1", kMoney},
                {"line79", kMoney},
                {"line80", kMoney},
                {"line81", kMoney},
                {"line82", kMoney},
                {"line60400", kMoney, 0, 0},
                {"political", kMoney},
                {"line85", kMoney},
                {"ESOP20_cert", kText},
                {"line60450", kMoney},
                {"EVCC30_cert", kText},
                {"line60470", kMoney},
                {"line88", kMoney},
                {"line88_1", kMoney},
                {"line89", kMoney},
                {"line68810", kMoney},
                {"line91", kMoney}});
}

// ---------------------------------------------------------------- credit amounts

// British Columbia applies no bankruptcy share to these amounts.
void FormBC428::line58040_cal() { result(bc::k428.basicPersonal * partYear()); }

void FormBC428::line58160_2_cal() { result(west428::claimedDependantIncome()); }

void FormBC428::line58175_cal() {
    if (resident()) result(fieldSumValue("chart58175_line5", "S5A"));
    else resultWhole(0);
}

void FormBC428::line58440_cal() {
    if (num("line31600", "T1") == 0) return resultWhole(0);
    const double r = partYear();
    result(std::min(bc::k428.disabilityBase * r + num("line58440_line5", "BC428WS"), bc::k428.disabilityCap * r));
}

void FormBC428::line58480_cal() {
    if (resident()) result(fieldSumValue("chart58480_line7_2", "S5A"));
    else resultWhole(0);
}

void FormBC428::line58600_cal() { result(fieldSumValue("chart2_amount58600", "S5A") * partYear()); }

void FormBC428::line58640_cal() {
    if (!partnered() && num("line57730", "APPENDIX") != 1) return resultWhole(0);
    result(fieldSumValue("line9", "BC(S2)"));
}

void FormBC428::line58980_cal() { result(num("line58980_1") * bc::kFarmerFoodRate); }

// ---------------------------------------------------------------- British Columbia tax

// The reduction's base amount and the net income it starts from, up to
// the income where the reduction is gone.
void FormBC428::line73_cal() {
    if (num("line23600_TOSI_negative", "T1") < bc::kReductionCutOff) result(bc::kReductionBase);
    else resultWhole(0);
}

void FormBC428::line74_cal() {
    const double net = num("line23600_TOSI_negative", "T1");
    if (net < bc::kReductionCutOff) result(net);
    else resultWhole(0);
}

void FormBC428::line81_cal() {
    result(std::min(num("BCLoggingTax", "APPENDIX") * bc::kLoggingTaxShare,
                    num("federal_logging_tax_credit", "T1") * bc::kFederalLoggingShare));
}

void FormBC428::political_cal() {
    result(west428::politicalCredit(num("line60400"), bc::kPoliticalFlatAbove, bc::kPoliticalMax, "BC428WS",
                                    "political_"));
}

void FormBC428::line88_1_cal() {
    result(std::min<double>(num("line60450") + num("line60470"), bc::kEmployeeInvestmentMax));
}

} // namespace t1
