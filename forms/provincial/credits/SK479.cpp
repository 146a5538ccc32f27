#include "forms/provincial/credits/SK479.h"

#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "forms/figures/provinces/SK.h"
#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

using credits::cell;
using formula::floorZero;

std::span<const LineDecl> FormSK479::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/SK479Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormSK479::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/SK479Lines.inc"
#include "forms/Rows.inc"
                             },
                             {CHART(benefit)}};
    return t;
}

void FormSK479::startFields() {
    pageNum = 1;
    new_field("line59800", kMoney);
}

void FormSK479::internalFields() {
    pageNum = 0;
    pageNum = 1;
    for (const char* column : {"col1_line", "col2_line"})
        for (int r = 1; r <= 5; ++r) new_field(cell(column, r), kMoney);
    new_fields({{"spouse_in_prison", kText}, {"line6", kMoney}});
    for (int r = 1; r <= kChildren; ++r) {
        new_field(cell("child_name", r), kText, 0, -1, nullptr, true);
        new_field(cell("child_year", r), kYear, 0, -1, nullptr, true);
        new_field(cell("child_month", r), kMonth, 0, -1, nullptr, true);
        new_field(cell("child_day", r), kDay, 0, -1, nullptr, true);
        new_field(cell("amount_paid", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("amount_received", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("benefit", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("disability", r), kText, 0, -1, nullptr, true);
    }
    new_field("total_benefit", kMoney);
}

void FormSK479::col1_line1_cal() { credits::familyNetIncomeRow(1, 1); }
void FormSK479::col1_line2_cal() { credits::familyNetIncomeRow(1, 2); }
void FormSK479::col1_line3_cal() { credits::familyNetIncomeRow(1, 3); }
void FormSK479::col1_line4_cal() { credits::familyNetIncomeRow(1, 4); }
void FormSK479::col1_line5_cal() { credits::familyNetIncomeRow(1, 5); }
void FormSK479::col2_line1_cal() { credits::familyNetIncomeRow(2, 1); }
void FormSK479::col2_line2_cal() { credits::familyNetIncomeRow(2, 2); }
void FormSK479::col2_line3_cal() { credits::familyNetIncomeRow(2, 3); }
void FormSK479::col2_line4_cal() { credits::familyNetIncomeRow(2, 4); }
void FormSK479::col2_line5_cal() { credits::familyNetIncomeRow(2, 5); }

// The spouse's income counts for a spouse not in prison, resident, alive at
// the end of the year, and the person's spouse or common-law partner then
// (or a widowed person's who married or began living common-law this year).
void FormSK479::line6_cal() {
    const auto marked = [](const char* name, const char* form) { return !text(name, form).empty(); };
    const bool spouse =
        text("spouse_in_prison").empty() && !marked("spouseNonResident", "APPENDIX") &&
        static_cast<int>(num("decease_year", "APPENDIX")) != fed::kTaxYear &&
        (marked("married", "ID") || marked("common_law", "ID") ||
         (marked("widowed", "ID") && (marked("marriedThisYear", "APPENDIX") || marked("commonLawThisYear", "APPENDIX"))));
    result(num("col1_line5") + (spouse ? num("col2_line5") : 0));
}

// The fees less what came back, at most the amount a child; a refund
// larger than the fees gives nothing rather than taking from another child.
void FormSK479::benefit_cal(int r) {
    const auto& f = sk::k479;
    const double cap = text(cell("disability", r)).empty() ? f.perChild : f.perChildDisability;
    result(std::min(floorZero(num(cell("amount_paid", r)) - num(cell("amount_received", r))), cap));
}

void FormSK479::total_benefit_cal() {
    double total = 0;
    for (int r = 1; r <= kChildren; ++r) total += num(cell("benefit", r));
    result(total);
}

void FormSK479::line59800_cal() {
    if (!credits::residentOf("SK") || num("line6") > sk::k479.familyIncomeMax) return resultWhole(0);
    result(num("total_benefit"));
}

} // namespace t1
