/*
 * Works out the donation credit lines, most formulas reading the donation worksheet by field name
 * and handing their value back through result. S9Lines.inc is expanded twice, once for the line
 * declarations and once for the calculation table, so both follow one list. The carry-forward in
 * chart04_carry is split over two lines: line1_3 bears it up to the recent gifts, and line34200
 * bears what is left, through carryBeyondGifts. Both sides rest on recentAndYear, so a change to
 * it moves them together.
 */
#include "forms/credits/S9.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "forms/credits/DONATION.h"
#include "model/Accessors.h"
#include "model/FieldData.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;

// The array is static because the span returned points into it and must outlive the call.
std::span<const LineDecl> FormS9::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S9Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormS9::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S9Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormS9::add_fields() {
    FormData::add_fields();
    // Working sums that line34200 and line5 read. They are created before pageNum is set to 1,
    // apart from the lines of the page.
    new_fields({{"line34200_1", kMoney}, {"line1_3", kMoney}});
    pageNum = 1;
    new_fields({
        {"line1", kMoney}, {"line32900", kMoney}, {"line33300", kMoney}, {"line33400", kMoney}, {"line5", kMoney},
        {"line_A", kMoney}, {"line6", kMoney}, {"line33700", kMoney}, {"line33900", kMoney, 0, 0}, {"line_D", kMoney},
        {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line34000", kMoney, 0, 0},
        {"line34200", kMoney, 0, 0}, {"line12", kMoney}, {"line13", kMoney}, {"line14", kMoney},
        {"line34210", kMoney, 0, 0}, {"line16", kMoney}, {"line17", kMoney},
        {"line18", kMoney, 0, -1, fed::kBrackets[4].threshold.text}, {"line19", kMoney}, {"line_E", kMoney},
        {"line_F", kMoney}, {"line20", kMoney}, {"line_G", kMoney}, {"line21", kMoney}, {"line_H", kMoney},
        {"line22", kMoney}, {"line23", kMoney},
    });
}

int FormS9::printNum() {
    // A missing line_H counts as zero and gives -1, the same answer as no gift taxed at the lowest
    // rate.
    FieldData* f = field("line_H");
    return f && f->numValue != 0 ? 0 : -1;
}

// ---------------------------------------------------------------- amount to claim

// The year's gifts and those of the four most recent earlier years: what
// the carry-forward is taken out of first.
double FormS9::recentAndYear() {
    double total = num("chart01_total", "DONATION");
    for (int i = 2; i <= 5; ++i) total += num("chart03_amount" + std::to_string(i), "DONATION");
    return total;
}

// With gifts of 500 and a carry-forward of 700 this gives -200; with a carry-forward of 300 the
// difference is positive and min turns it into 0.
double FormS9::carryBeyondGifts() { return std::min(0.0, recentAndYear() - num("chart04_carry", "DONATION")); }

void FormS9::line1_3_cal() {
    // The deduction is capped at the recent gifts. With gifts of 500 and a carry-forward of 700 it
    // takes 500 here, and the other 200 comes off line34200; without the cap those 200 would be
    // taken off twice.
    result(num("chart01_total", "DONATION") + num("chart03_total", "DONATION") + num("allow_US_donation", "DONATION") -
           std::min(num("chart04_carry", "DONATION"), recentAndYear()));
}
void FormS9::line5_cal() {
    result(floorZero(n("line1_3") - num("transferTo1", "DONATION") + num("transferFrom1", "DONATION")));
}

// ---------------------------------------------------------------- receipts by code

double FormS9::receipts(bool (*pick)(const std::string&), bool withUS) {
    double canadian = 0, us = 0;
    auto rowOf = [&](const char* chart, int i) {
        const std::string base = std::string(chart) + "_";
        if (!pick(text(base + "number" + std::to_string(i), "DONATION"))) return;
        canadian += num(base + "amount" + std::to_string(i), "DONATION");
        if (withUS) us += num(base + "amount" + std::to_string(i) + "_1", "DONATION");
    };
    for (int i = 1; i <= FormDONATION::kChart01Rows; ++i) rowOf("chart01", i);
    for (int i = 1; i <= FormDONATION::kChart31Rows; ++i) rowOf("chart31", i);
    // U.S. gifts count in proportion to the part allowed: 300 of receipts picked, out of a total
    // of 1000 with 400 allowed, add 300 * 400 / 1000 = 120. A total of 0 adds nothing, which also
    // avoids dividing by zero.
    if (withUS) {
        const double total = num("total_US_donation", "DONATION");
        canadian += total == 0 ? 0 : us * num("allow_US_donation", "DONATION") / total;
    }
    return canadian;
}

void FormS9::line1_cal() {
    // The test is by exclusion, so a row with a blank or unknown code lands here and is not lost.
    result(receipts([](const std::string& c) { return c != "2" && c != "3" && c != "4"; }, false));
}
void FormS9::line32900_cal() { result(receipts([](const std::string& c) { return c == "2"; }, false)); }
void FormS9::line33300_cal() { result(receipts([](const std::string& c) { return c == "3"; }, true)); }
void FormS9::line33400_cal() { result(receipts([](const std::string& c) { return c == "4"; }, true)); }

// ---------------------------------------------------------------- income limit

void FormS9::line6_cal() {
    const double rate =
        formula::fullDateOfDeath() ? fed::kDonationIncomeLimitRateYearOfDeath : fed::kDonationIncomeLimitRate;
    result(n("line_A") * rate);
}
void FormS9::line33700_cal() { result(fieldSumValue("chart2_line3", "S3")); }
void FormS9::line33900_cal() { result(fieldSumValue("chart1_line3", "S3")); }
void FormS9::line7_cal() { result(n("line_D") * fed::kDonationCapitalLimitRate); }

// ---------------------------------------------------------------- gifts not limited by income

void FormS9::line34200_1_cal() { result(fieldSumValue("box183", "T5013") + num("chart02_total", "DONATION")); }
void FormS9::line34200_cal() {
    // carryBeyondGifts is added, not subtracted, because it is already 0 or negative.
    result(n("line34200_1") + carryBeyondGifts() - num("transferTo2", "DONATION") + num("transferFrom2", "DONATION"));
}

// ---------------------------------------------------------------- rates

void FormS9::line13_cal() { result(std::min<double>(n("line12"), fed::kDonationFirstTier)); }
void FormS9::line20_cal() { result(n("line_F") * fed::kDonationTopRate); }
void FormS9::line21_cal() { result(n("line_G") * fed::kDonationMiddleRate); }
void FormS9::line22_cal() { result(n("line_H") * fed::kLowestRate); }

} // namespace t1
