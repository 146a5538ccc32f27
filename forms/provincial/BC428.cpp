/*
 * Fills the 428 frame for British Columbia: its own rows, the frame rows it drops, and formulas
 * for the amounts worked differently here. kLayout feeds tableOf(), which merges these formulas
 * with the frame's, those given here winning. add_fields() sets pageNum before each page's run of
 * declarations, since fields are created on the page in progress. Each formula reads other lines
 * or forms by name and writes its amount with result(), or resultWhole(0) when the line does not
 * apply.
 */
#include "forms/provincial/BC428.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/FieldData.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/BC428Lines.inc"
#include "forms/Rows.inc"
};

// British Columbia has no lines 58200 and 58400; its gift credit comes
// whole from the worksheet.
constexpr const char* kOmitted[] = {"line58200", "line58400", "donation1_1", "donation1",
                                    "donation2_1", "donation2", "line58969_1"};

} // namespace

// The frame keeps the lines it makes under the address of this object, so calcTable() and the form
// definition must both use this one.
const Layout428 FormBC428::kLayout{"BC428", bc::k428, kRows, kOmitted};

const CalcTable& FormBC428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/BC428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormBC428::add_fields() {
    FormData::add_fields();
    // These names are longer than nine characters, so declareAmounts() does not take them for
    // whole-dollar credit lines.
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    pageNum = 1;
    declareChart();
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58175", "subtotal1"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58240", "line58280", "line58300", "line58305", "line58315", "line58316",
                    "line58330", "subtotal_S2", "subtotal_S2_1", "subtotal2", "line58360", "subtotal_WS",
                    "line58440", "line58480", "subtotal_S11", "line58520", "line58560", "line58600", "line58640",
                    "subtotal3", "line58689", "line58689_1", "line58689_2", "line58729", "line58769", "line58769_1",
                    "line58800", "line58800_1", "rate", "line58840", "line58969", "subtotal4", "line58980_1",
                    "line58980", "line61500"});
    pageNum = 3;
    declareAmounts({"line61", "line61510", "line63", "line61500_1", "line61520", "line61540", "line61540_1",
                    "line67", "line67_1", "line68", "line69", "line69_1", "line70", "line71", "line72", "line73",
                    "line74"});
    // The threshold and the reduction rate carry a preset text from the figures, which
    // declareAmounts() cannot give; they are declared one by one between its calls to keep the
    // order of the page.
    new_fields({{"line75", kMoney, 0, -1, bc::kReductionThreshold.text}});
    declareAmounts({"line76"});
    new_fields({{"line77", kPercent, 0, 2, bc::kReductionRatePercent.text}});
    declareAmounts({"line78_1", "line78", "line79_1", "line79", "line80", "line81", "line82", "line60400",
                    "political", "line85"});
    new_fields({{"ESOP20_cert", kText}});
    declareAmounts({"line60450"});
    new_fields({{"EVCC30_cert", kText}});
    declareAmounts({"line60470", "line88", "line88_1", "line89", "line68810", "line91"});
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
    // Without the federal amount there is no provincial one, whatever the worksheet holds.
    if (num("line31600", "T1") == 0) return resultWhole(0);
    const double r = partYear();
    // The base and the cap are scaled to the part of the year, but the worksheet's supplement is
    // not. With a base of 8,000, a cap of 13,000, a supplement of 3,000 and half a year, 4,000 +
    // 3,000 = 7,000 is held to 6,500.
    result(std::min(bc::k428.disabilityBase * r + num("line58440_line5", "BC428WS"), bc::k428.disabilityCap * r));
}

void FormBC428::line58480_cal() {
    if (resident()) result(fieldSumValue("chart58480_line7_2", "S5A"));
    else resultWhole(0);
}

void FormBC428::line58600_cal() { result(fieldSumValue("chart2_amount58600", "S5A") * partYear()); }

void FormBC428::line58640_cal() {
    // A transfer needs a spouse or common-law partner; a line57730 of exactly 1 on APPENDIX lets
    // it through without one.
    if (!partnered() && num("line57730", "APPENDIX") != 1) return resultWhole(0);
    result(fieldSumValue("line9", "BC(S2)"));
}

void FormBC428::line58980_cal() { result(num("line58980_1") * bc::kFarmerFoodRate); }

// ---------------------------------------------------------------- British Columbia tax

// The reduction's base amount and the net income it starts from, up to
// the income where the reduction is gone.
void FormBC428::line73_cal() {
    // The test is strict: an income equal to the cut-off already gets no base amount. line74_cal()
    // uses the same test on the same source, so the two lines go to 0 together; change them as a
    // pair.
    if (num("line23600_TOSI_negative", "T1") < bc::kReductionCutOff) result(bc::kReductionBase);
    else resultWhole(0);
}

void FormBC428::line74_cal() {
    const double net = num("line23600_TOSI_negative", "T1");
    if (net < bc::kReductionCutOff) result(net);
    else resultWhole(0);
}

void FormBC428::line81_cal() {
    // The credit is the lesser of a share of the provincial logging tax and a share of the federal
    // credit, so it is 0 when either source is 0.
    result(std::min(num("BCLoggingTax", "APPENDIX") * bc::kLoggingTaxShare,
                    num("federal_logging_tax_credit", "T1") * bc::kFederalLoggingShare));
}

void FormBC428::political_cal() {
    result(west428::politicalCredit(num("line60400"), bc::kPoliticalFlatAbove, bc::kPoliticalMax, "BC428WS",
                                    "political_"));
}

void FormBC428::line88_1_cal() {
    // The limit applies to the two certificate amounts together, not to each: with a limit of
    // 2,000, entries of 1,500 and 1,000 give 2,000.
    result(std::min<double>(num("line60450") + num("line60470"), bc::kEmployeeInvestmentMax));
}

} // namespace t1
