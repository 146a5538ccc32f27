/*
 * Turns foreign contributions into a credit, a deduction and a pension adjustment, passing each
 * amount on through named fields. The months and annual limits read from S8 give the prorated
 * limits in lines B to D. Part 1 splits the required contributions by rate and caps the foreign
 * amounts against them. Part 2 takes the smallest of three amounts, and the PA lines run only from
 * a ticked box and end at the money purchase limit.
 */
#include "forms/plans/RC269.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
namespace rc269 = fed::rc269;

namespace {

constexpr double kMonths = 12;

constexpr FieldDecl kPage3[] = {
    {"lineB", kMoney},         {"lineC", kMoney},       {"lineD", kMoney},       {"part1_line1", kMoney},
    {"line51180", kMoney},     {"part1_line3", kMoney}, {"part1_line4_1", kMoney}, {"part1_line4", kMoney},
    {"part1_line5", kMoney},   {"part1_line6_1", kMoney}, {"part1_line6", kMoney}, {"part1_line7", kMoney},
    {"part1_line8", kMoney},   {"part1_line9", kMoney},
};

constexpr FieldDecl kPage4[] = {
    {"part1_line10_1", kMoney}, {"part1_line10", kMoney}, {"part1_line11_1", kMoney}, {"part1_line11", kMoney},
    {"part1_line12_1", kMoney}, {"part1_line12", kMoney}, {"part1_line13_1", kMoney}, {"part1_line13", kMoney},
    {"part1_line14", kMoney},   {"part1_line15", kMoney}, {"part1_line16_1", kMoney}, {"part1_line16", kMoney},
    {"part1_line17", kMoney},   {"part1_line18", kMoney}, {"part1_line19_1", kMoney}, {"part1_line19", kMoney},
    {"line51190", kMoney},      {"line51200", kMoney},    {"line51200_1", kMoney},    {"part1_line22", kMoney},
    {"line51201", kMoney},      {"part1_line24", kMoney},
};

// PA_line4 is declared with the text 0, which init_value replaces with the year's limit.
constexpr FieldDecl kPage5[] = {
    {"line51210", kMoney},      {"RPP_DPSP", kText},      {"part2_line2", kMoney},    {"part2_line3", kMoney},
    {"part2_line4_1", kMoney},  {"part2_line4", kMoney},  {"part2_line5", kMoney},    {"line51220", kMoney},
    {"part2_line7", kPercent, 0, -1, fed::rc269::kDeductionRatePercent.text},
    {"part2_line8", kMoney},    {"part2_line9", kMoney},  {"part2_line10", kMoney},   {"calculatePA", kText},
    {"PA_line1", kMoney},
    {"PA_line2", kPercent, 0, -1, fed::rc269::kPensionAdjustmentRatePercent.text},
    {"PA_line3", kMoney},       {"PA_line4", kMoney, 0, -1, "0"}, {"line51230", kMoney},
};

} // namespace

// The static table is built on the first call and shared by all copies of the form. Its rows come
// from the same .inc file as lines() and the header's members, so an edit there reaches all three.
const CalcTable& FormRC269::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RC269Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormRC269::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RC269Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormRC269::add_fields() {
    FormData::add_fields();
    // This is set before lineA is created, so the field is made while page 2 is current.
    pageNum = 2;
    new_field("lineA", kNumber);
    new_pages({kPage3, kPage4, kPage5}, 3);
}

void FormRC269::init_value() {
    if (FieldData* f = field("PA_line4")) f->setFieldValue(fed::foreignplan::kMoneyPurchaseLimit.text);
}

int FormRC269::printNum() { return printWhenAny(*this, {"line51200", "part2_line10", "line51230"}); }

// The year's CPP limits for the months that count.
void FormRC269::lineA_cal() { result(fieldSumValue("line_A", "S8")); }
// An annual limit of 60,000 with 6 months in lineA gives 30,000; 0 months gives 0.
void FormRC269::lineB_cal() { result(num("CPPAddMaxPensionableEarning", "S8") * num("lineA") / kMonths); }
void FormRC269::lineC_cal() { result(num("CPPMaxPensionableEarning", "S8") * num("lineA") / kMonths); }
void FormRC269::lineD_cal() { result(fed::kCppBasicExemption * num("lineA") / kMonths); }

// Part 1: the contributions all the earnings would have required.
void FormRC269::part1_line1_cal() { result(fieldSumValue("box26", "T4")); }
void FormRC269::part1_line4_1_cal() { result(std::min(num("part1_line3"), num("lineB"))); }
void FormRC269::part1_line10_cal() { result(num("part1_line10_1") * fed::kCppBaseRate); }
void FormRC269::part1_line11_cal() { result(num("part1_line11_1") * fed::kCppFirstAdditionalRate); }
void FormRC269::part1_line12_cal() { result(num("part1_line12_1") * fed::kCppSecondAdditionalRate); }

// The foreign contributions: first as base contributions, then as enhanced.
void FormRC269::line51200_cal() { result(std::min(num("part1_line16"), num("line51190"))); }
// The smaller amount wins, so the deduction can't exceed either line.
void FormRC269::line51201_cal() { result(std::min(num("part1_line19"), num("part1_line22"))); }

// A ticked RPP_DPSP gives 0 whatever the amounts. Otherwise 30,000 less 12,000 gives 18,000, and a
// negative difference becomes 0.
void FormRC269::part2_line4_1_cal() {
    if (formula::ticked("RPP_DPSP")) return resultWhole(0);
    result(floorZero(num("part2_line2") - num("part2_line3")));
}
// Reads the PA_line4 field, not the constant, so this cap and line51230 follow the same limit.
void FormRC269::part2_line9_cal() { result(num("PA_line4") * rc269::kMoneyPurchaseShare); }
void FormRC269::part2_line10_cal() {
    result(std::min(std::min(num("part2_line5"), num("part2_line8")), num("part2_line9")));
}

// Without the tick, line51220 is not carried into the pension adjustment.
void FormRC269::PA_line1_cal() {
    if (!formula::ticked("calculatePA")) return resultWhole(0);
    result(num("line51220"));
}
void FormRC269::line51230_cal() { result(std::min(num("PA_line3"), num("PA_line4"))); }

} // namespace t1
