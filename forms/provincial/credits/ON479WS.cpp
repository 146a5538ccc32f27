#include "forms/provincial/credits/ON479WS.h"

#include "forms/figures/provinces/ON.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

// Field names are built from column and line, so at(2, 7) is political_col2_line7; they must match
// the named calculations below.
std::string at(int column, int line) {
    return "political_col" + std::to_string(column) + "_line" + std::to_string(line);
}

// Columns count from 1 and the array from 0, so only 1 to 3 are valid.
const on::PoliticalBand& band(int column) { return on::k479.political[column - 1]; }

// The contributions fall in the column's band.
bool inBand(double c, int column) {
    if (c <= 0) return false;
    // A band ends where the next begins. If the second began above 400, exactly 400 would belong
    // to column 1 and 401 to column 2, with no gap or overlap.
    const double upTo = column < 3 ? band(column + 1).above.value : on::k479.politicalCeiling;
    return c > band(column).above && c <= upTo;
}

} // namespace

std::span<const LineDecl> FormON479WS::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/ON479WSLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormON479WS::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/ON479WSLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormON479WS::startFields() {
    pageNum = 1;
    for (int c = 1; c <= 3; ++c) new_field(at(c, 7), kMoney);
}

void FormON479WS::internalFields() {
    pageNum = 0;
    pageNum = 1;
    for (int c = 1; c <= 3; ++c) {
        new_field(at(c, 1), kMoney);
        new_field(at(c, 2), kMoney, 0, -1, band(c).above.text);
        new_field(at(c, 3), kMoney);
        new_field(at(c, 4), kPercent, 0, c == 3 ? 2 : 0, band(c).ratePercent.text);
        new_field(at(c, 5), kMoney);
        new_field(at(c, 6), kMoney, 0, -1, band(c).base.text);
    }
}

void FormON479WS::bandLine1(int column) {
    const double c = num("line63110", "ON479");
    if (inBand(c, column)) result(c);
    else resultWhole(0);
}
void FormON479WS::line3(int column) {
    // In an unused column the subtraction would give the lower end as a negative amount.
    if (num(at(column, 1)) == 0) return resultWhole(0);
    result(num(at(column, 1)) - num(at(column, 2)));
}
void FormON479WS::line5(int column) { result(num(at(column, 3)) * num(at(column, 4))); }
// The rate of the last band, rounded on the form, would take the credit
// past the Ontario maximum near the top of the band: it stops there.
void FormON479WS::line7(int column) {
    // Without this test an unused column would still give its base amount, and ON479 would add it
    // to the credit.
    if (num(at(column, 1)) == 0) return resultWhole(0);
    result(std::min(num(at(column, 5)) + num(at(column, 6)), on::k479.politicalMax));
}

void FormON479WS::political_col1_line1_cal() { bandLine1(1); }
void FormON479WS::political_col2_line1_cal() { bandLine1(2); }
void FormON479WS::political_col3_line1_cal() { bandLine1(3); }
void FormON479WS::political_col1_line3_cal() { line3(1); }
void FormON479WS::political_col2_line3_cal() { line3(2); }
void FormON479WS::political_col3_line3_cal() { line3(3); }
void FormON479WS::political_col1_line5_cal() { line5(1); }
void FormON479WS::political_col2_line5_cal() { line5(2); }
void FormON479WS::political_col3_line5_cal() { line5(3); }
void FormON479WS::political_col1_line7_cal() { line7(1); }
void FormON479WS::political_col2_line7_cal() { line7(2); }
void FormON479WS::political_col3_line7_cal() { line7(3); }

} // namespace t1
