/*
 * Adds a slip's boxes into two income lines and the income behind the tax deducted. The mark in
 * death_of_spouse moves box 26 from one line to the other, and the helper that reads it is shared
 * by both formulas so that they cannot disagree.
 */
#include "forms/slips/T4FHSA.h"
#include "forms/Lines.h"
#include "forms/Formula.h"

namespace t1 {

namespace {
using formula::n;
// Any text in the field counts as the mark.
bool afterSpouseDeath() { return !FormData::text("death_of_spouse").empty(); }
} // namespace

void FormT4FHSA::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"AFRMsg", kText}, {"line53450", kMoney}, {"line12905", kMoney},
                {"line12906", kMoney}});
    pageNum = 1;
    new_fields({{"year", kText}, {"box18", kMoney}, {"box20", kMoney}, {"box22", kMoney}, {"box24", kMoney},
                {"box26", kMoney}, {"box28", kMoney, 7}, {"box30", kMoney}, {"box32", kMoney}, {"box34", kMoney},
                {"box36", kMoney}, {"box38", kMoney}, {"recipient_last_name", kText},
                {"recipient_first_name", kText}, {"recipient_initials", kText}, {"recipient_address", kText},
                {"box12", kSIN}, {"box14", kText}, {"box16", kText}, {"box60", kText}, {"box61", kText},
                {"death_of_spouse", kText}});
}

const CalcTable& FormT4FHSA::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4FHSALines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT4FHSA::box12_cal() { resultText(text("SIN", "ID")); }

void FormT4FHSA::line12905_cal() { result(n("box22") + (afterSpouseDeath() ? 0 : n("box26"))); }

void FormT4FHSA::line12906_cal() { result(n("box24") + n("box28") + (afterSpouseDeath() ? n("box26") : 0)); }

void FormT4FHSA::line53450_cal() {
    // Takes all four income boxes wherever box 26 was sent, but only when tax was deducted in box
    // 30.
    result(n("box30") != 0 ? n("box22") + n("box24") + n("box26") + n("box28") : 0);
}

std::span<const LineDecl> FormT4FHSA::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4FHSALines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
