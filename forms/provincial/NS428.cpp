#include "forms/provincial/NS428.h"

#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/NS428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// The worksheet gives the spouse and eligible dependant amounts whole;
// Nova Scotia has no volunteer or child care amounts.
constexpr const char* kOmitted[] = {"line58120_1", "line58120_2", "line58120_3", "line58160_1", "line58160_2",
                                    "line58160_3", "line58315",   "line58316",   "line58330",   "subtotal2_1"};

} // namespace

const Layout428 FormNS428::kLayout{"NS428", ns::k428, kRows, kOmitted};

const CalcTable& FormNS428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/NS428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNS428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    new_fields({{"line58040", kMoney, 0, 0},
                {"line58080", kMoney, 0, 0},
                {"line58120", kMoney, 0, 0},
                {"line58160", kMoney, 0, 0},
                {"line58200", kMoney, 0, 0},
                {"line58229", kNumber},
                {"line58230", kMoney, 0, 0},
                {"subtotal1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"subtotal2", kMoney},
                {"line58360", kMoney, 0, 0},
                {"line58400", kMoney, 0, 0},
                {"subtotal_WS", kMoney},
                {"line58440", kMoney, 0, 0},
                {"line58480", kMoney, 0, 0},
                {"subtotal_S11", kMoney}});
    pageNum = 2;
    new_fields({{"subtotal_S11_1", kMoney},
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
    declareChart();
    for (const char* n : {"line49", "line61510", "line51", "line61500_1", "line61520", "line6153", "line6153_1",
                          "line61540_1", "line61540", "line55_1", "line55", "line56", "line57_1", "line57", "line58",
                          "line59", "line60"})
        new_field(n, kMoney);
    pageNum = 3;
    for (int line = 61; line <= 65; ++line)
        for (const char* c : {"col1", "col2"}) new_field(std::string(c) + "_line" + std::to_string(line), kMoney);
    new_fields({{"line66", kMoney},
                {"line67", kMoney},
                {"spouse_in_prison", kText},
                {"line61950", kMoney, 0, 0, ns::kLowIncomeReduction.text},
                {"line61970", kMoney, 0, 0},
                {"line61990", kMoney, 0, 0},
                {"line71", kMoney},
                {"line60999", kNumber},
                {"line60999_1", kMoney},
                {"line73", kMoney},
                {"line74", kMoney},
                {"line75", kMoney, 0, -1, ns::kLowIncomeThreshold.text},
                {"line76", kMoney},
                {"line77", kPercent, 0, 0, ns::kLowIncomeRatePercent.text},
                {"line78_1", kMoney},
                {"line78", kMoney},
                {"line79_1", kMoney},
                {"line79", kMoney},
                {"line80", kMoney},
                {"line62100", kMoney},
                {"line62100_1", kMoney},
                {"line82", kMoney},
                {"line62150", kMoney},
                {"line62150_1", kMoney},
                {"line84", kMoney}});
    pageNum = 4;
    for (const char* n : {"line85", "line62180_1", "line62180", "line87", "line88", "line89", "line90", "line91",
                          "line92", "line93", "line94", "line95"})
        new_field(n, kMoney);
    for (int i = 1; i <= 5; ++i) {
        const std::string c = "child" + std::to_string(i);
        for (const char* part : {"_name", "_relationship", "_year", "_month", "_day"}) new_field(c + part, kText);
        new_field(c + "_month1", kMonth);
    }
    new_field("total_month", kNumber);
}

void FormNS428::line58230_cal() { result(num("line58229") * ns::kYoungChildMonthly * partYear()); }

// ---------------------------------------------------------------- the low-income tax reduction

void FormNS428::col2_line64_cal() { result(spouseUccbAndRdsp()); }

void FormNS428::line66_cal() { result(num("col1_line65") + (spouseInFamily() ? num("col2_line65") : 0)); }

void FormNS428::line61970_cal() {
    if (!filled("spouse_in_prison") && num("line61950") != 0 && hadSpouse() && spouseAmountClaimed() &&
        !filled("spouseNonResident", "APPENDIX") && spouseIncomeShown())
        result(ns::kLowIncomeReduction);
    else
        resultWhole(0);
}

void FormNS428::line61990_cal() {
    if (num("line61950") != 0 && num("line30400", "T1") != 0) result(ns::kLowIncomeReduction);
    else resultWhole(0);
}

void FormNS428::line60999_1_cal() { result(num("line60999") * ns::kLowIncomePerDependant); }

// ---------------------------------------------------------------- Nova Scotia's credits

void FormNS428::line62100_1_cal() {
    const double c = std::max(0.0, num("line62100"));
    double credit = 0.75 * std::min(c, ns::kPoliticalTier1);
    credit += 0.50 * std::clamp(c - ns::kPoliticalTier1, 0.0, ns::kPoliticalTier2 - ns::kPoliticalTier1);
    credit += std::max(0.0, c - ns::kPoliticalTier2) / 3;
    result(std::min(credit, ns::kPoliticalMax));
}

void FormNS428::line62150_1_cal() { result(num("line62150") * ns::kFoodBankRate); }

void FormNS428::line62180_cal() {
    result(std::min(num("line62180_1") * ns::kVentureCapitalRate, ns::kVentureCapitalMax));
}

void FormNS428::line94_cal() {
    // 65 or older (the federal age amount applies) with taxable income, in
    // whole dollars, under the limit.
    if (num("line30100_line1", "T1WS") != 0 && roundWhole(num("line1")) < ns::kSeniorsIncomeBelow)
        result(ns::kSeniorsCredit);
    else
        resultWhole(0);
}

// ---------------------------------------------------------------- entries

bool FormNS428::form_validate(FieldData& f) {
    if (f.fieldName != "line61950") return true;
    const double born = getFieldValue("DOB_year", "ID", 0, ownerIndex()).num();
    if (born > currTaxYear - ns::kLowIncomeMinimumAge) {
        setMsgBox("You must be 14 or older to claim line 61950.");
        return false;
    }
    return true;
}

void FormNS428::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61950"); }

} // namespace t1
