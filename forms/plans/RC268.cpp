/*
 * Works out the deduction in part 1 and the pension adjustment in part 2. Part 1 takes the lesser
 * of two amounts and then caps it by part1_line6. Part 2 has several ways to reach its figure, and
 * line51230 takes the first one that has an entry, capped by part2_line1.
 */
#include "forms/plans/RC268.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

const CalcTable& FormRC268::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RC268Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormRC268::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RC268Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormRC268::add_fields() {
    FormData::add_fields();
    new_field("part1_line7", kMoney);
    pageNum = 1;
    new_fields({{"part1_line1", kMoney}, {"part1_line2", kMoney}, {"line51205", kMoney}, {"part1_line4", kMoney},
                {"part1_line5", kMoney}, {"part1_line6", kMoney},
                {"part2_line1", kMoney, 0, -1, fed::foreignplan::kMoneyPurchaseLimit.text}, {"part2_line2", kMoney},
                {"part2_line3_1", kMoney}, {"part2_line3", kMoney}, {"part2_line4", kMoney}, {"part2_line5_1", kMoney},
                {"part2_line5", kMoney}, {"part2_line6", kMoney}, {"line51230", kMoney}});
}

// An entered 0 is an answer the review looks for.
void FormRC268::init_value() {
    for (const char* n : {"part2_line2", "part2_line3_1", "part2_line4", "part2_line5_1"})
        if (FieldData* f = field(n)) f->noAutoClear = true;
}

int FormRC268::printNum() { return printWhenAny(*this, {"part1_line7", "line51230"}); }

void FormRC268::line51205_cal() { result(std::min(num("part1_line1"), num("part1_line2"))); }
// The deduction: within the RRSP room Schedule 7 leaves.
void FormRC268::part1_line7_cal() { result(std::min(num("line51205"), num("part1_line6"))); }

// Only the product is capped later, so the entry on part2_line3_1 stays as typed.
void FormRC268::part2_line3_cal() { result(num("part2_line3_1") * fed::foreignplan::kRC268Rate); }
void FormRC268::part2_line5_cal() { result(num("part2_line5_1") * fed::foreignplan::kRC268Rate); }
void FormRC268::part2_line6_cal() { result(std::max(num("part2_line4"), num("part2_line5"))); }

// The order of the tests sets the priority: part2_line2 wins even if the later lines are filled.
// With a ceiling of 30,000, 35,000 on part2_line2 gives 30,000. An entered 0 doesn't count as an
// amount, so the next test decides.
void FormRC268::line51230_cal() {
    const double ceiling = num("part2_line1");
    if (num("part2_line2") != 0) return result(std::min(ceiling, num("part2_line2")));
    if (num("part2_line3_1") != 0) return result(std::min(ceiling, num("part2_line3")));
    // Either entry is enough, since part2_line6 already holds the larger of part2_line4 and
    // part2_line5.
    if (num("part2_line4") != 0 || num("part2_line5_1") != 0) return result(std::min(ceiling, num("part2_line6")));
    resultWhole(0);
}

} // namespace t1
