/*
 * Builds the rows, totals and calculations shared by the tuition certificates. The certificate's
 * study rows are summed column by column into three totals, and the tuition total then goes whole
 * to either the domestic or the foreign amount, depending on the text in "foreign".
 */
#include "forms/slips/Tuition.h"
#include "forms/Lines.h"

#include <string>

namespace t1 {

namespace {
// Reads the fields by built name, such as "tuition1" to "tuition4", so the prefixes and the row
// count must match add_rows_and_totals.
double columnTotal(const char* column) {
    double s = 0;
    for (int r = 1; r <= 4; ++r) s += FormData::num(column + std::to_string(r));
    return s;
}
} // namespace

void FormTuition::add_rows_and_totals(int institutionLines) {
    for (int r = 1; r <= 4; ++r) {
        const std::string row = std::to_string(r);
        for (const char* c : {"toYear", "toMonth", "fromYear", "fromMonth"})
            new_field(c + row, kText, 0, -1, nullptr, true);
        new_field("tuition" + row, kMoney, 0, -1, nullptr, true);
        new_field("partTime" + row, kNumber, 0, 1, nullptr, true);
        new_field("fullTime" + row, kNumber, 0, 1, nullptr, true);
    }
    new_fields({{"tuitionTotal", kMoney}, {"partTimeTotal", kNumber, 0, 1}, {"fullTimeTotal", kNumber, 0, 1}});
    for (int i = 1; i <= institutionLines; ++i) new_field("institution" + std::to_string(i), kText);
}

const CalcTable& FormTuition::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/TuitionLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormTuition::tuitionTotal_cal() { result(columnTotal("tuition")); }
void FormTuition::partTimeTotal_cal() { result(columnTotal("partTime")); }
void FormTuition::fullTimeTotal_cal() { result(columnTotal("fullTime")); }

// Any text in "foreign" counts, whatever it says. With rows of 3000 and 2500 and "foreign" empty,
// this gives 5500 and the foreign amount 0.
void FormTuition::tuitionTotal_domestic_cal() {
    if (text("foreign").empty()) return result(num("tuitionTotal"));
    resultWhole(0);
}

void FormTuition::tuitionTotal_foreign_cal() {
    if (!text("foreign").empty()) return result(num("tuitionTotal"));
    resultWhole(0);
}

std::span<const LineDecl> FormTuition::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/TuitionLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
