/*
 * Holds the entries of a profit sharing slip and derives two values from them. The only link
 * between fields is the box 40 answer: Form_Change handles its yes and no boxes as a pair, and
 * box41_1 then reads the yes box to decide whether box 41 counts.
 */
#include "forms/slips/T4PS.h"
#include "forms/Lines.h"

namespace t1 {

void FormT4PS::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"box41_1", kMoney}});
    pageNum = 1;
    new_fields({{"year", kText}, {"employer_name1", kText}, {"employer_name2", kText}, {"employer_name3", kText},
                {"employer_name4", kText}, {"box54", kText}, {"box30", kMoney}, {"box31", kMoney},
                {"box32", kMoney}, {"P1_box34", kMoney}, {"box34", kMoney, 7}, {"box35", kMoney},
                {"box36", kMoney}, {"box24", kMoney}, {"box25", kMoney}, {"box26", kMoney}, {"box37", kMoney},
                {"box38", kMoney, 7}, {"box39", kMoney}, {"box40_yes", kText}, {"box40_no", kText},
                {"box41", kMoney}, {"box12", kSIN}, {"employee_first_name", kText},
                {"employee_last_name", kText}, {"employee_initials", kText}, {"plan_name", kText}});
}

const CalcTable& FormT4PS::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4PSLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// Runs for a change in any field; the changed field is passed on along with the names of the pair.
void FormT4PS::Form_Change(FieldData& f) { optionBox("box40_yes", "box40_no", f); }

void FormT4PS::box12_cal() { resultText(text("SIN", "ID")); }

// Only a yes lets the amount through: 800 in box 41 gives 800 with yes ticked, and 0 with no
// ticked or the question unanswered.
void FormT4PS::box41_1_cal() { result(text("box40_yes").empty() ? 0 : num("box41")); }

std::span<const LineDecl> FormT4PS::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4PSLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
