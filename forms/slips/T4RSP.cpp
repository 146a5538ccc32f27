/*
 * Divides an RRSP slip by two answers and the age line on T1WS. The box 24 answer decides whether
 * boxes 20, 22 and 26 are this person's income or the spouse-contributed amount, and the sign of
 * box 28 makes it income or a deduction. Box 16 goes to one of three pension amounts by
 * death_of_spouse and age. pension_tax reads two of those amounts back, so they have to be worked
 * out before it.
 */
#include "forms/slips/T4RSP.h"
#include "forms/Lines.h"
#include "forms/Formula.h"
#include "forms/Rows.h"

#include "model/Messages.h"

namespace t1 {

namespace {
using formula::n;
using formula::ticked;
} // namespace

void FormT4RSP::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"line12900", kMoney}, {"line12900_1", kMoney}, {"line23200", kMoney},
                {"pensionAmount", kMoney}, {"pensionAmount1", kMoney}, {"nonPensionAmount", kMoney}});
    // Holds the spouse's counterpart of the age line as a field of this slip, which
    // spouse_nonPensionAmount reads in place of T1WS.
    new_field("spouse_line30100_line1", kMoney, 0, -1, nullptr, false, true);
    new_fields({{"spouse_nonPensionAmount", kMoney}, {"pension_tax", kMoney}, {"AFRMsg", kText}});
    pageNum = 1;
    new_fields({{"year", kText}, {"box16", kMoney}, {"box18", kMoney}, {"box20", kMoney}, {"box22", kMoney},
                {"box25", kMoney}, {"box26", kMoney}, {"box28", kMoney, 7}, {"box30", kMoney}, {"box34", kMoney},
                {"box27", kMoney}, {"box37", kMoney}, {"box35", kMoney}, {"box24_yes", kText},
                {"box24_no", kText}, {"box36", kSIN}, {"recipient_last_name", kText},
                {"recipient_first_name", kText}, {"recipient_initials", kText}, {"box12", kSIN},
                {"box14", kText}, {"box60", kText}, {"box61", kText}, {"box40", kMoney},
                {"death_of_spouse", kText}});
}

const CalcTable& FormT4RSP::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4RSPLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT4RSP::Form_Change(FieldData& f) {
    // The pair is dealt with before the test below, which looks at the value box24_yes holds
    // afterwards.
    optionBox("box24_yes", "box24_no", f);
    if (f.fieldName == "box24_yes" && !f.value.empty())
        MsgBox("Your spouse or common-law partner may have to include in income part or all of the amounts in "
               "boxes 20, 22, or 26.\nUse form T2205 to calculate the income.");
    if (f.fieldName == "box34" && f.numValue != 0)
        MsgBox("The amount reported on the deceased annuitant's final return may be reduced.\nFor more "
               "information, refer to CRA Guide T4040, RRSPs and Other Registered Plans for Retirement.");
}

void FormT4RSP::box12_cal() { resultText(text("SIN", "ID")); }

// The spouse's number, passed on as a number (shown empty when there is none).
void FormT4RSP::box36_cal() { resultWhole(num("spouse_SIN", "ID")); }

void FormT4RSP::line12900_cal() {
    double v = n("box28") > 0 ? n("box28") : 0;
    // The same three boxes form line12900_1 when yes is ticked. With 100, 200 and 50, the 350 is
    // in one of the two lines and never in both.
    if (!ticked("box24_yes")) v += n("box20") + n("box22") + n("box26");
    result(v);
}

void FormT4RSP::line12900_1_cal() {
    if (ticked("box24_yes")) return result(n("box20") + n("box22") + n("box26"));
    resultWhole(0);
}

void FormT4RSP::line23200_cal() {
    if (n("box28") < 0) return result(-n("box28"));
    resultWhole(0);
}

void FormT4RSP::pensionAmount_cal() {
    // This and the next two methods share out box 16 so that exactly one of them gets it: the
    // death mark sends it to pensionAmount1, otherwise a non-zero age line sends it here and a
    // zero one to nonPensionAmount. A changed condition in one needs the matching change in the
    // others.
    if (num("line30100_line1", "T1WS") != 0 && !ticked("death_of_spouse")) return result(n("box16"));
    resultWhole(0);
}

void FormT4RSP::pensionAmount1_cal() {
    if (ticked("death_of_spouse")) return result(n("box16"));
    resultWhole(0);
}

void FormT4RSP::nonPensionAmount_cal() {
    if (num("line30100_line1", "T1WS") == 0 && !ticked("death_of_spouse")) return result(n("box16"));
    resultWhole(0);
}

void FormT4RSP::spouse_nonPensionAmount_cal() {
    // Not part of that split: it repeats the test with the spouse's age line, so the same box 16
    // can stand here and in pensionAmount at once.
    if (n("spouse_line30100_line1") == 0 && !ticked("death_of_spouse")) return result(n("box16"));
    resultWhole(0);
}

void FormT4RSP::pension_tax_cal() {
    // The whole of box 30 follows box 16 once it qualifies as pension income by age or by the
    // death; when it sits in nonPensionAmount the tax is 0.
    if (n("pensionAmount") != 0 || n("pensionAmount1") != 0) return result(n("box30"));
    resultWhole(0);
}

std::span<const LineDecl> FormT4RSP::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4RSPLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
