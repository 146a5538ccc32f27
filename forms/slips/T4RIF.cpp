#include "forms/slips/T4RIF.h"
#include "forms/Lines.h"
#include "forms/Formula.h"

#include "model/Messages.h"

namespace t1 {

namespace {
using formula::n;
using formula::ticked;
// The positive part of box 22.
double positive22() { return n("box22") > 0 ? n("box22") : 0; }
// Shared by the three copies of boxes 16, 20 and 24, which stay 0 unless box 26 is ticked.
void whenSpouseContributed(const char* box) {
    if (ticked("box26")) return FormData::result(n(box));
    FormData::resultWhole(0);
}
} // namespace

void FormT4RIF::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"box16_1", kMoney}, {"box20_1", kMoney}, {"box24_1", kMoney},
                {"line13000", kMoney}, {"line130001", kMoney}, {"line130002", kMoney}, {"line23200", kMoney},
                {"line53450", kMoney}, {"pension_tax", kMoney}, {"AFRMsg", kText}});
    pageNum = 1;
    new_fields({{"year", kText}, {"box16", kMoney}, {"box18", kMoney}, {"box20", kMoney}, {"box22", kMoney, 7},
                {"box24", kMoney}, {"box26", kText}, {"box28", kMoney}, {"box30_year", kText},
                {"box30_month", kText}, {"box30_day", kText}, {"box35", kMoney}, {"box37", kMoney},
                {"box32", kSIN}, {"box12", kSIN}, {"box14", kText}, {"box60", kText}, {"box61", kText},
                {"box36", kMoney}, {"recipient_first_name", kText}, {"recipient_last_name", kText},
                {"recipient_initials", kText}, {"death_of_spouse", kText}, {"deceased_RRIF", kText}});
}

const CalcTable& FormT4RIF::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4RIFLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT4RIF::Form_Change(FieldData& f) {
    // Tests the value after the change, so clearing box 18 brings up no message.
    if (f.fieldName == "box18" && f.numValue != 0)
        MsgBox("This is the fair market value of all the property held by the RRIF at the time of the annuitant's "
               "death.\nFor more information on how to report this amount, see Guide T4040, RRSPs and Other "
               "Registered Plans for Retirement.");
    if (f.fieldName == "box26" && !f.value.empty())
        MsgBox("Your spouse or common-law partner may have to include in income part or all of the amounts in "
               "boxes 20 or 24.\nUse form T2205 to calculate the income.");
}

void FormT4RIF::box12_cal() { resultText(text("SIN", "ID")); }
void FormT4RIF::box16_1_cal() { whenSpouseContributed("box16"); }
void FormT4RIF::box20_1_cal() { whenSpouseContributed("box20"); }
void FormT4RIF::box24_1_cal() { whenSpouseContributed("box24"); }

void FormT4RIF::line13000_cal() {
    if (ticked("deceased_RRIF")) return resultWhole(0);
    double v = positive22();
    if (!ticked("death_of_spouse")) v += n("box18");
    result(v);
}

// Amounts received because of the spouse's death are pension income at any
// age.
void FormT4RIF::line130001_cal() {
    if (!ticked("death_of_spouse")) return resultWhole(0);
    // Boxes 16 and 20 are left out when the spouse contributed, since their copies box16_1 and
    // box20_1 carry them then; box 22 is not subject to that test.
    double v = ticked("box26") ? 0 : n("box16") + n("box20");
    if (ticked("deceased_RRIF")) v += positive22();
    result(v);
}

void FormT4RIF::line130002_cal() {
    double v = 0;
    if (!ticked("box26") && !ticked("death_of_spouse")) v += n("box16") + n("box20");
    if (ticked("deceased_RRIF") && !ticked("death_of_spouse")) v += positive22();
    result(v);
}

void FormT4RIF::line23200_cal() {
    // A negative box 22 becomes a positive deduction, -300 giving 300, while positive22 keeps it
    // out of the income lines.
    if (n("box22") < 0) return result(-n("box22"));
    resultWhole(0);
}

void FormT4RIF::line53450_cal() {
    if (n("box28") != 0 && !(ticked("deceased_RRIF") && ticked("death_of_spouse"))) return result(n("box22"));
    resultWhole(0);
}

void FormT4RIF::pension_tax_cal() {
    const double age65 = num("line30100_line1", "T1WS");
    if (n("line130001") != 0 || (age65 != 0 && n("line130002") != 0)) {
        const double e = n("line130001") + (age65 != 0 ? n("line130002") : 0);
        if (e > num("line31400_line4", "T1WS")) return result(n("box28"));
    }
    resultWhole(0);
}

std::span<const LineDecl> FormT4RIF::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4RIFLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
