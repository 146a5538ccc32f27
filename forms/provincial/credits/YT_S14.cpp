#include "forms/provincial/credits/YT_S14.h"

#include "forms/Formula.h"
#include "forms/figures/provinces/YT.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <string>

namespace t1 {

using credits::cell;

std::span<const LineDecl> FormYT_S14_::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/YT_S14Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormYT_S14_::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/YT_S14Lines.inc"
#include "forms/Rows.inc"
                             },
                             {CHART(miningUCC_ucc_cca), CHART(miningUCC_eligible), CHART(UCC_ucc_cca),
                              CHART(UCC_eligible)}};
    return t;
}

namespace {
// The seven cells of a chart's row, in the order of its columns.
void chartRow(FormData& f, const std::string& prefix, int r) {
    f.new_field(cell(prefix + "class_number", r), kText, 0, -1, nullptr, true);
    f.new_field(cell(prefix + "inclusion_rate", r), kPercent, 0, 2, nullptr, true);
    f.new_field(cell(prefix + "fraction", r), t1::kNumber, 0, 2, nullptr, true);
    for (const char* column : {"year_end", "cca", "ucc_cca", "eligible"})
        f.new_field(cell(prefix + column, r), kMoney, 0, -1, nullptr, true);
}

// Column 6: the capital cost before this year's allowance.
void uccBeforeAllowance(const std::string& prefix, int r) {
    FormData::result(FormData::num(cell(prefix + "year_end", r)) + FormData::num(cell(prefix + "cca", r)));
}
// Column 7: column 6 at the inclusion rate, and at the fraction when one
// is given (none, or 0, counts as all of it).
void eligible(const std::string& prefix, int r) {
    const double fraction = FormData::num(cell(prefix + "fraction", r));
    const double x = FormData::num(cell(prefix + "inclusion_rate", r)) * FormData::num(cell(prefix + "ucc_cca", r));
    FormData::result(fraction != 0 ? x * fraction : x);
}
double chartTotal(const std::string& prefix) {
    double total = 0;
    for (int r = 1; r <= FormYT_S14_::kClasses; ++r) total += FormData::num(cell(prefix + "eligible", r));
    return total;
}
// A rebate for a short fiscal period: its days out of the year's, when
// days are entered (an entered 0 gives nothing).
void prorated(double rebate, const char* days) {
    if (!formula::entered(days)) return FormData::result(rebate);
    FormData::result(rebate * FormData::num(days) / yt::kRebateYearDays);
}
} // namespace

void FormYT_S14_::startFields() {
    pageNum = 1;
    new_fields({{"line63790_yes", kText}, {"line63790_no", kText}});
    pageNum = 2;
    for (int r = 1; r <= kClasses; ++r) chartRow(*this, "miningUCC_", r);
    new_fields({{"line1", kMoney}, {"line2", t1::kNumber, 0, 0}, {"line3", kMoney}, {"line4", kMoney},
                {"line5", kMoney}, {"line6", t1::kNumber, 0, 5}, {"line7", kMoney}, {"days_miningUCC", t1::kNumber, 0, 0}});
    pageNum = 3;
    for (int r = 1; r <= kClasses; ++r) chartRow(*this, "UCC_", r);
    new_fields({{"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney}, {"line11", t1::kNumber, 0, 5},
                {"line12", kMoney}, {"days_UCC", t1::kNumber, 0, 0}});
}

// An entered 0 days stays shown and counts as entered.
void FormYT_S14_::init_value() {
    for (const char* days : {"days_miningUCC", "days_UCC"})
        if (FieldData* f = field(days)) f->noAutoClear = true;
}

bool FormYT_S14_::form_validate(FieldData& f, const std::string& typedText) {
    if (typedText.empty()) return true;
    const std::string& n = f.fieldName;
    const std::string column = n.substr(0, n.size() - 1);
    if ((column == "miningUCC_fraction" || column == "UCC_fraction") && numberOf(typedText) > 1) {
        setMsgBox("Enter a decimal number less than or equal to 1 in column 3.");
        return false;
    }
    if ((n == "days_miningUCC" || n == "days_UCC") && static_cast<long>(numberOf(typedText)) > yt::kRebateYearDays) {
        setMsgBox("The number of days can't be greater than " + std::to_string(yt::kRebateYearDays) + ".");
        return false;
    }
    return true;
}

// One answer to the question of residence outside Whitehorse.
void FormYT_S14_::Form_Change(FieldData& f) { optionBox("line63790_yes", "line63790_no", f); }

void FormYT_S14_::miningUCC_ucc_cca_cal(int r) { uccBeforeAllowance("miningUCC_", r); }
void FormYT_S14_::miningUCC_eligible_cal(int r) { eligible("miningUCC_", r); }
void FormYT_S14_::UCC_ucc_cca_cal(int r) { uccBeforeAllowance("UCC_", r); }
void FormYT_S14_::UCC_eligible_cal(int r) { eligible("UCC_", r); }

void FormYT_S14_::line1_cal() { result(chartTotal("miningUCC_")); }
void FormYT_S14_::line3_cal() { result(num("line1") * num("line2")); }
void FormYT_S14_::line5_cal() { result(num("line3") + num("line4")); }
void FormYT_S14_::line7_cal() { prorated(num("line5") * num("line6"), "days_miningUCC"); }
void FormYT_S14_::line8_cal() { result(chartTotal("UCC_")); }
void FormYT_S14_::line10_cal() { result(num("line8") + num("line9")); }
void FormYT_S14_::line12_cal() { prorated(num("line10") * num("line11"), "days_UCC"); }

} // namespace t1
