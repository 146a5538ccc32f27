#include "forms/provincial/PE428.h"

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
#include "forms/provincial/PE428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// Prince Edward Island has no volunteer amounts (its volunteer credit is
// refundable, line 63510) and no child care amount.
constexpr const char* kOmitted[] = {"line58315", "line58316", "line58330"};

} // namespace

const Layout428 FormPE428::kLayout{"PE428", pe::k428, kRows, kOmitted};

const CalcTable& FormPE428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/PE428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormPE428::add_fields() {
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
                {"line58229", kNumber},
                {"line58230", kMoney, 0, 0},
                {"subtotal1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"subtotal2", kMoney}});
    pageNum = 2;
    new_fields({{"subtotal2_1", kMoney},
                {"line58360", kMoney, 0, 0},
                {"line58365", kMoney, 0, 0},
                {"line58400", kMoney, 0, 0},
                {"subtotal_WS", kMoney},
                {"line58440", kMoney, 0, 0},
                {"line58480", kMoney, 0, 0},
                {"subtotal_S11", kMoney},
                {"line58500", kMoney, 0, 0},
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
    for (int i = 1; i <= 5; ++i) {
        const std::string c = "child" + std::to_string(i);
        new_field(c + "_name", kText);
        new_field(c + "_relationship", kText);
        new_field(c + "_year", kYear);
        new_field(c + "_month", kMonth);
        new_field(c + "_day", kDay);
        new_field(c + "_months", kMonth);
    }
    new_field("total_children_months", kNumber);
    pageNum = 3;
    for (const char* n : {"line55", "line61510", "line57", "line61500_1", "line59", "line61520", "line61520_1",
                          "line61540", "line61540_1", "line62", "line62_1", "line63", "line64", "line64_1", "line65"})
        new_field(n, kMoney);
    new_fields({{"line63360", kMoney, 0, -1, nullptr, false, true}, {"line67", kMoney}});
    for (const char* c : {"col1", "col2"})
        for (int line = 68; line <= 72; ++line) new_field(std::string(c) + "_line" + std::to_string(line), kMoney);
    new_field("line73", kMoney);
    pageNum = 4;
    new_fields({{"line74", kMoney},
                {"spouse_in_prison", kText},
                {"line63370", kMoney, 0, 0, pe::kLowIncomeReduction.text},
                {"line63380", kMoney, 0, 0},
                {"line63400", kMoney, 0, 0},
                {"line63390", kMoney, 0, 0},
                {"line63410", kMoney, 0, 0},
                {"line60999", kNumber},
                {"line60999_1", kMoney},
                {"line81", kMoney},
                {"line82", kMoney},
                {"line83", kMoney, 0, -1, pe::kLowIncomeThreshold.text},
                {"line84", kMoney},
                {"line85", kPercent, 0, 0, pe::kLowIncomeRatePercent.text}});
    for (const char* n : {"line86", "line86_1", "line87", "line87_1", "line88", "line89", "line90"}) new_field(n, kMoney);
    new_fields({{"line63420", kMoney, 0, 0}, {"political", kMoney}, {"line93", kMoney}, {"line63500", kMoney},
                {"line95", kMoney}, {"line96_1", kMoney}, {"line96", kMoney}, {"line97", kMoney},
                {"line63510", kMoney}, {"line99", kMoney}, {"line100", kMoney}, {"line101", kMoney}});
}

// ---------------------------------------------------------------- credits

void FormPE428::line58160_3_cal() {
    const double x = std::min(num("line58160_1") - num("line58160_2"), pe::k428.spouseMax * partYear());
    result(std::max(0.0, x));
}

void FormPE428::line58230_cal() { result(num("line58229") * pe::kYoungChildMonthly * partYear()); }

void FormPE428::line58365_cal() {
    if (resident()) result(fieldSumValue("chart2_amount58365", "S5A") * bankrupt());
    else resultWhole(0);
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormPE428::col2_line71_cal() {
    result(std::min(num("spouse_UCCB", "ID"), num("spouse_net_income", "ID") + num("spouse_UCCB_repayment", "ID")));
}

void FormPE428::line73_cal() { result(num("col1_line72") + (spouseInFamily() ? num("col2_line72") : 0)); }

void FormPE428::line63380_cal() {
    if (num("line63370") != 0 && num("line30100_line1", "T1WS") != 0) result(pe::kLowIncomeAgeReduction);
    else resultWhole(0);
}

void FormPE428::line63390_cal() {
    if (!filled("spouse_in_prison") && num("line63370") != 0 && partnered() && !filled("spouseNonResident", "APPENDIX") &&
        spouseIncomeShown())
        result(pe::kLowIncomeReduction);
    else
        resultWhole(0);
}

void FormPE428::line63400_cal() {
    const double born = num("spouse_DOB_year", "ID");
    if (num("line63390") != 0 && born != 0 && born <= currTaxYear - pe::kAgeReductionAge)
        result(pe::kLowIncomeAgeReduction);
    else
        resultWhole(0);
}

void FormPE428::line63410_cal() {
    if (num("line63370") != 0 && num("line63390") == 0 && num("line30400", "T1") != 0) result(pe::kLowIncomeReduction);
    else resultWhole(0);
}

void FormPE428::line60999_1_cal() {
    if (num("line63370") != 0) result(num("line60999") * pe::kLowIncomePerChild);
    else resultWhole(0);
}

// ---------------------------------------------------------------- credits after the tax

void FormPE428::political_cal() {
    if (num("line63420") > pe::kPoliticalFlatAbove) return result(pe::kPoliticalMax);
    result(num("political_col1_line7", "PE428WS") + num("political_col2_line7", "PE428WS") +
           num("political_col3_line7", "PE428WS"));
}

void FormPE428::line96_1_cal() { result(std::min(num("line63500") + num("line95"), pe::kEquityCreditMax)); }

void FormPE428::line63510_cal() {
    if (num("line31220", "T1") != 0 || num("line31240", "T1") != 0) result(pe::kVolunteerCredit);
    else resultWhole(0);
}

// ---------------------------------------------------------------- entries

bool FormPE428::form_validate(FieldData& f) {
    const std::string& n = f.fieldName;
    if (n == "line58500" && numberOf(validValue) > pe::kSchoolSupplyMax) {
        setMsgBox("Line 58500 can't be greater than $500.");
        return false;
    }
    if (n == "line63360") {
        if (stored("line63370") != 0) {
            setMsgBox("You can't claim both line 63370 and 63360.");
            return false;
        }
        const int ret = ownerIndex();
        if (getFieldValue("married", "ID", 0, ret).str().empty() && getFieldValue("common_law", "ID", 0, ret).str().empty()) {
            setMsgBox("You must be married or living common law to claim the credit. (form ID)");
            return false;
        }
    }
    if (n == "line63370" && stored("line63360") != 0) {
        setMsgBox("You can't claim both line 63370 and 63360.");
        return false;
    }
    return true;
}

void FormPE428::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line63370"); }

} // namespace t1
