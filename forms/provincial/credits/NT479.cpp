#include "forms/provincial/credits/NT479.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/credits/Credits.h"
#include "forms/figures/provinces/NT.h"
#include "forms/provincial/credits/NorthCredits.h"
#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using namespace nt;
using north::preBankrupt;

namespace {
constexpr int kBands = 3;
std::string chartCell(int column, int row) {
    return "line62460_col" + std::to_string(column) + "_line" + std::to_string(row);
}
} // namespace

std::span<const LineDecl> FormNT479::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/NT479Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormNT479::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/NT479Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What other forms and the filing lines read exists from the start. The constant forceSave
// keeps the form in the return file while it is in use, so that a line 7
// the user emptied is read back empty.
void FormNT479::startFields() {
    new_fields({{"forceSave", t1::kNumber, 0, -1, "1"}, {"loop_line7", kMoney, 0, -1, nullptr, false, true}});
    pageNum = 1;
    new_fields({{"line5", kMoney}, {"line7", kMoney}, {"line62460", kMoney, 0, 0}, {"line62510", kMoney, 0, 0},
                {"line62450", kMoney, 0, 0}, {"line62450_1", kMoney}, {"line62470", kMoney, 0, 0},
                {"line62490", kMoney, 0, 0}});
}

void FormNT479::internalFields() {
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line9_1", kMoney}, {"line9", kMoney},
                {"line62460_1", kMoney}, {"line62480", kMoney, 0, 0, nullptr, false, true},
                {"line12_1", kMoney}, {"line12", kMoney}, {"line62490_1", kMoney}});
    static constexpr int kRateDecimals[kBands] = {1, 2, 0};
    for (int row = 1; row <= 6; ++row)
        for (int c = 1; c <= kBands; ++c) {
            const Nt479Band& b = kCostOfLivingBands[c - 1];
            const std::string name = chartCell(c, row);
            if (row == 2) new_field(name, kMoney, 0, -1, b.lower.text);
            else if (row == 4) new_field(name, kPercent, 0, kRateDecimals[c - 1], b.ratePercent.text);
            else if (row == 6) new_field(name, kMoney, 0, -1, b.base.text);
            else new_field(name, kMoney);
        }
    for (int c = 1; c <= kBands; ++c) new_field(chartCell(c, 7), kMoney);
}

// The supplement starts claimed; a spouse's return added later, or a
// person under 18, gives it up.
void FormNT479::init_value() {
    if (FieldData* claim = field("line7"); claim && field("line1")) claim->setFieldValue(k479.supplementAmount.text);
}

bool FormNT479::form_validate(FieldData& f, const std::string& typedText) {
    if (typedText.empty()) return true;
    const std::string& n = f.fieldName;
    auto refuse = [](const char* message) {
        setMsgBox(message);
        return false;
    };
    if (n == "line62480" && getFieldValue("married", "ID").str().empty() &&
        getFieldValue("common_law", "ID").str().empty())
        return refuse("You must be married or living common-law. (form ID)");
    if (n == "line7") {
        if (!credits::withinCap(typedText, k479.supplementAmount, "7")) return false;
        if (session().taxpayerNumber == 2 && getFieldValue("line7", "NT479", 0, 1 - ownerIndex()).num() != 0)
            return refuse("You can't claim the credit since your spouse has claimed.");
        if (getFieldValue("DOB_year", "ID").num() > currTaxYear - k479.adultAge)
            return refuse("You must be 18 or older to claim line 7.");
    }
    return true;
}

// The parts of the foreign pensions the return deducts on line 25600.
void FormNT479::line62450_1_cal() { result(north::foreignPensionDeducted()); }

// ---------------------------------------------------------------- the basic credit

namespace {
// Row 1 of column c: line 5 when it falls in the column's band.
void bandRow(int c) {
    const double income = FormData::num("line5", "NT479");
    const double lower = kCostOfLivingBands[c - 1].lower.value;
    const bool above = c == 1 ? income >= 0 : income > lower;
    const bool below = c == kBands || income <= kCostOfLivingBands[c].lower.value;
    FormData::result(above && below ? income : 0);
}
// Rows 3 and 7: worked only when the row above holds an amount.
void ifAny(double base, double x) { FormData::result(base != 0 ? x : 0); }
void rowOver(int c) {
    const double amount = FormData::num(chartCell(c, 1));
    ifAny(amount, amount - FormData::num(chartCell(c, 2)));
}
void rowTimes(int c) { FormData::result(FormData::num(chartCell(c, 3)) * FormData::num(chartCell(c, 4))); }
void rowPlus(int c) {
    const double credit = FormData::num(chartCell(c, 5));
    ifAny(credit, credit + FormData::num(chartCell(c, 6)));
}
} // namespace

void FormNT479::line62460_col1_line1_cal() { bandRow(1); }
void FormNT479::line62460_col2_line1_cal() { bandRow(2); }
void FormNT479::line62460_col3_line1_cal() { bandRow(3); }
void FormNT479::line62460_col1_line3_cal() { rowOver(1); }
void FormNT479::line62460_col2_line3_cal() { rowOver(2); }
void FormNT479::line62460_col3_line3_cal() { rowOver(3); }
void FormNT479::line62460_col1_line5_cal() { rowTimes(1); }
void FormNT479::line62460_col2_line5_cal() { rowTimes(2); }
void FormNT479::line62460_col3_line5_cal() { rowTimes(3); }
void FormNT479::line62460_col1_line7_cal() { rowPlus(1); }
void FormNT479::line62460_col2_line7_cal() { rowPlus(2); }
void FormNT479::line62460_col3_line7_cal() { rowPlus(3); }

void FormNT479::line62460_cal() {
    if (preBankrupt()) return resultWhole(0);
    double credit = 0;
    for (int c = 1; c <= kBands; ++c) credit += num(chartCell(c, 7));
    result(std::min(credit, k479.costOfLivingMax));
}

// ---------------------------------------------------------------- the supplement

void FormNT479::line62470_cal() {
    if (preBankrupt()) return resultWhole(0);
    const bool coupled = !text("married", "ID").empty() || !text("common_law", "ID").empty();
    if (num("line7") != 0 && coupled) return result(k479.supplementAmount.value);
    resultWhole(0);
}
// On the spouse's copy's fields: the spouse's basic credit, when this
// return claims line 7 (the spouse's loop_line7 is this return's line 7).
void FormNT479::line62480_cal() {
    if (num("loop_line7") != 0) return result(num("line62460"));
    resultWhole(0);
}
// An empty year of birth reads 0 and passes.
void FormNT479::line62490_1_cal() {
    if (num("DOB_year", "ID") <= currTaxYear - k479.adultAge) return result(num("line62490"));
    resultWhole(0);
}
void FormNT479::line62510_cal() { result(std::min(num("line62460") + num("line62490_1"), k479.costOfLivingMax)); }

} // namespace t1
