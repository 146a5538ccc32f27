#include "forms/slips/T4E.h"
#include "forms/Lines.h"
#include "forms/Formula.h"
#include "forms/figures/Federal.h"

#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

// T4E_CODES is expanded here, in the calculation table and in the line declarations, so a code
// added to that one list gets its field, its calculation row and its declaration together.
#define T4E_CODE_TEXT(c) c,
constexpr const char* kCodes[] = {T4E_CODES(T4E_CODE_TEXT)};
#undef T4E_CODE_TEXT

// The code of a slot as the T4E's recount reads it: a non-zero number on
// the code list; empty otherwise.
std::string listedCode(double code) {
    if (code == 0) return {};
    // The number is turned back into text because the list holds strings; the match is exact, so
    // 18.5 is not taken for 18.
    const std::string text = numberText(code);
    for (const char* c : kCodes)
        if (text == c) return text;
    return {};
}

using formula::n;

// The repayment base and the rate applied above it (the federal figures).
constexpr double kRepaymentBase = fed::kEiRepaymentBase;
constexpr double kRepaymentRate = fed::kEiRepaymentRate;

// The return's net income as the repayment chart counts it, never negative.
double repaymentIncome() {
    // The floor applies to the whole sum, not to its parts: additions of 5,000 and deductions of
    // 7,000 give 0.
    return std::max(FormData::num("line21300", "T1") + FormData::num("line23400", "T1") +
                        FormData::num("line23200_23", "APPENDIX") - FormData::num("line11700", "T1") -
                        FormData::num("line12500", "T1"),
                    0.0);
}

} // namespace

double FormT4E::returnRepayment(double benefits) {
    // The lesser amount is chosen before the rate is applied. With benefits of 10,000 and income
    // 4,000 above the base, a rate of 30 % gives 1,200; with income at or below the base the
    // result is 0.
    return std::min(benefits, std::max(repaymentIncome() - kRepaymentBase, 0.0)) * kRepaymentRate;
}

std::span<const char* const> FormT4E::codes() { return kCodes; }

void FormT4E::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"trigger", kMoney}});
    for (const char* c : kCodes) new_field(std::string("box") + c, kMoney);
    new_fields({{"line11900", kMoney}, {"line53450", kMoney}, {"earnedIncome", kMoney}});
    pageNum = 1;
    new_fields({{"year", kText}, {"box7", kPercent}, {"box14", kMoney}, {"box15", kMoney}, {"box17", kMoney},
                {"box20", kMoney}, {"box21", kMoney}, {"box22", kMoney}, {"box23", kMoney}, {"box12", kSIN},
                {"preCERBRepay", kMoney}, {"payer_name1", kText}, {"payer_name2", kText}});
    for (int i = 1; i <= kSlots; ++i) {
        new_field(slips::slotNum(i), kNumber);
        new_field(slips::slotAmount(i), kMoney);
    }
    for (const char* lang : {"eng", "fre"})
        for (int i = 0; i <= 4; ++i) new_field("repay_" + std::string(lang) + "_line" + std::to_string(i), kMoney);
}

const CalcTable& FormT4E::calcTable() const {
#define T4E_BOX_CALC(c) RECOUNTED("box" c),
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4ELines.inc"
#include "forms/Rows.inc"
        T4E_CODES(T4E_BOX_CALC)}};
#undef T4E_BOX_CALC
    return t;
}

// No accumulators: the box fields themselves are reset and gathered; a code
// off the list is skipped, so an entered box of page 1 is never touched.
void FormT4E::trigger_cal() {
    if (slips::countsOnEdit(*this)) recount();
}

void FormT4E::recount() {
    // Clearing must come before the slots are added, or a second recount would double every box.
    for (const char* c : kCodes) {
        FieldData* box = field(std::string("box") + c);
        if (box && box->numValue != 0) box->setFieldValue("0");
    }
    for (int i = 1; i <= kSlots; ++i) {
        std::string code = listedCode(slips::ownNum(*this, slips::slotNum(i)));
        if (code.empty()) continue;
        // Used without a null check: listedCode returns only codes from kCodes, and add_fields
        // makes a box for each of those.
        FieldData* box = field("box" + code);
        // Adds to what the box already holds, so slots that repeat a code sum up: 100 and 50 under
        // code 18 give 150.
        box->setFieldValue(fmtF(box->numValue + slips::ownNum(*this, slips::slotAmount(i))));
    }
}

bool FormT4E::form_validate(FieldData& f, const std::string& typedText) {
    // Imported codes are let through unchecked; recount ignores those off the list.
    if (!slips::isSlotCode(f.fieldName) || importing) return true;
    const double code = numberOf(typedText);
    // An empty or zero code is accepted, which lets a slot be cleared.
    if (code == 0 || !listedCode(code).empty()) return true;
    return slips::refuseCode(*this, numberText(code), "box" + numberText(code));
}

void FormT4E::box12_cal() { resultText(text("SIN", "ID")); }

void FormT4E::line11900_cal() { result(std::max(n("box14") - n("box18"), 0.0)); }

void FormT4E::earnedIncome_cal() { line11900_cal(); }

void FormT4E::line53450_cal() { result(n("box22") != 0 ? n("box14") : 0); }

void FormT4E::repay_eng_line0_cal() {
    if (n("box7") == kRepaymentRate) return result(std::max(n("box15") - n("box30"), 0.0));
    result(0);
}

void FormT4E::repay_eng_line1_cal() { result(repaymentIncome()); }

void FormT4E::repay_eng_line2_cal() { result(std::max(n("repay_eng_line1") - kRepaymentBase, 0.0)); }

void FormT4E::repay_eng_line3_cal() {
    const double a = n("repay_eng_line0"), b = n("repay_eng_line2");
    // The lesser of this slip's benefits and the income above the base: 3,000 against 4,000 takes
    // 3,000.
    result(a > b ? b : a);
}

void FormT4E::repay_eng_line4_cal() { result(n("repay_eng_line3") * kRepaymentRate); }

void FormT4E::repay_fre_line0_cal() { same("repay_eng_line0"); }
void FormT4E::repay_fre_line1_cal() { same("repay_eng_line1"); }
void FormT4E::repay_fre_line2_cal() { same("repay_eng_line2"); }
void FormT4E::repay_fre_line3_cal() { same("repay_eng_line3"); }
void FormT4E::repay_fre_line4_cal() { same("repay_eng_line4"); }

void FormT4E::same(const char* line) { result(n(line)); }

std::span<const LineDecl> FormT4E::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4ELines.inc"
#include "forms/Rows.inc"
        T4E_CODES(T1_RECOUNTED_ROW)
    };
    return kLines;
}

} // namespace t1
