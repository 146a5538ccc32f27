/*
 * Declares two kinds of slip that share little beyond the copied SIN, and computes a sale for the
 * T5008. There the cost is settled first, from the entered cost base or box 20, and the proceeds
 * and gain are then reported in one of two periods, chosen by a single mark. The entry-only part
 * has just the SIN as its computed field.
 */
#include "forms/slips/T5008.h"
#include "forms/Formula.h"
#include "forms/Lines.h"

#include "forms/slips/T1204.h"

#include <string>

namespace t1 {

const CalcTable& FormEntryOnly::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/EntryOnlyLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormEntryOnly::box12_cal() { resultText(text("SIN", "ID")); }

std::span<const LineDecl> FormEntryOnly::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/EntryOnlyLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT5008::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T5008Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT5008::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T5008Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// An entered adjusted cost base of 0 stays an entry (shares received as a
// gift at no cost, for example) instead of handing back to box 20.
void FormT5008::init_value() {
    if (FieldData* f = field("ACB")) f->noAutoClear = true;
}

void FormT5008::box12_cal() { resultText(text("SIN", "ID")); }

// The dealer's cost (box 20) unless the person entered the adjusted cost
// base (an entered 0 counts).
void FormT5008::cost_cal() {
    // The test is for an entry, not for a nonzero amount. With box 20 at 600, an untouched ACB
    // gives a cost of 600, and an entered 0 gives 0.
    result(formula::entered("ACB") ? num("ACB") : num("box20"));
}

// Shared by the four methods below: firstPeriod names the period being asked for, and gain chooses
// between the gain and the plain proceeds.
void FormT5008::periodAmount(bool firstPeriod, bool gain) {
    // A filled P1_sale puts the sale in the first period. The comparison is true when the mark and
    // the requested period disagree, so the sale counts in exactly one of them and the other gets
    // 0.
    if (text("P1_sale").empty() == firstPeriod) return resultWhole(0);
    // Box 21 at 1000, a cost of 600 and outlays of 50 give a gain of 350. A loss comes out
    // negative and is kept.
    result(gain ? num("box21") - num("cost") - num("outlays") : num("box21"));
}

void FormT5008::P1_proceeds_cal() { periodAmount(true, false); }
void FormT5008::P1_gain_cal() { periodAmount(true, true); }
void FormT5008::proceeds_cal() { periodAmount(false, false); }
void FormT5008::gain_cal() { periodAmount(false, true); }

void FormT5008::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"year", kText}, {"box10", kText}, {"box11", kText}, {"box12", kSIN}, {"box13", kText},
                {"box14", kText}, {"box15", kText}, {"box16", kNumber}, {"box17", kText}, {"box18", kText},
                {"box19", kMoney}, {"box20", kMoney}, {"box21", kMoney, 7}, {"box22", kText}, {"box23", kNumber},
                {"box24", kText}});
    // The names built here run from recipient1 to recipient10, each with three name parts.
    for (int r = 1; r <= 10; ++r) {
        const std::string p = "recipient" + std::to_string(r);
        new_field(p + "_last_name", kText);
        new_field(p + "_first_name", kText);
        new_field(p + "_initials", kText);
    }
    for (int i = 1; i <= 9; ++i) new_field("dealer_name" + std::to_string(i), kText);
    // The sale as Schedule 3 reports it.
    new_fields({{"P1_sale", kText}, {"ACB", kMoney, 7}, {"outlays", kMoney}, {"cost", kMoney},
                {"P1_proceeds", kMoney}, {"P1_gain", kMoney}, {"proceeds", kMoney}, {"gain", kMoney}});
}

void FormT1204::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"year", kText}, {"box23", kText}, {"box82", kMoney}, {"box84", kMoney}, {"box12", kSIN},
                {"box61", kText}, {"box86", kText}, {"payerName", kText}, {"payerAcctNum", kText}});
}

} // namespace t1
