#include "forms/provincial/tforms/T1299.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/MB.h"
#include "model/Context.h"

namespace t1 {

using mb::kT1299;

std::span<const LineDecl> FormT1299::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1299Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1299::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1299Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1299::startFields() {
    pageNum = 1;
    new_field("line17", kMoney);
}

void FormT1299::internalFields() {
    pageNum = 1;
    // The three percentages are preset from the text of the same figures table the calculations
    // draw on.
    new_fields({{"name", kText}, {"address", kText}, {"SIN", kSIN}, {"business_name", kText}, {"line1", kMoney},
                {"line2", kMoney}, {"line3", kPercent, 0, -1, kT1299.line2Share.text}, {"line4_1", kMoney},
                {"line4", kMoney}, {"line5", kMoney}, {"line6", kNumber, 0, 0}, {"line7", kNumber, 0, 0},
                {"line8_1", kMoney}, {"line8_2", kNumber, 0, 0}, {"line8_3", kNumber, 0, 0}, {"line8", kMoney},
                {"line9", kMoney}, {"line10", kMoney}, {"line11", kMoney},
                {"line12", kPercent, 0, -1, kT1299.baseRate.text}, {"line13", kMoney}, {"line14", kMoney},
                {"line15", kPercent, 0, -1, kT1299.line14Rate.text}, {"line16_1", kMoney}, {"line16", kMoney}});
}

// Printed for a resident of Manitoba who has a credit.
int FormT1299::printNum() {
    if ((parent && parent->internalField) || provinceOf(owner()) != "MB") return -1;
    return formula::anyNonZero(*this, {"line17"}) ? 0 : -1;
}

// The space is added even when one of the names is empty.
void FormT1299::name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void FormT1299::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1299::line8_2_cal() { resultWhole(num("line6")); }
void FormT1299::line8_3_cal() { resultWhole(num("line7")); }
// The base prorated by line 6 over line 7 (a ratio above 1 raises it); no
// ratio without line 7.
void FormT1299::line8_cal() {
    // With a base of 1,000, 3 over 4 gives 750 and 6 over 4 gives 1,500. The zero test must
    // precede the division.
    const double over = num("line8_3");
    if (over == 0) return resultWhole(0);
    result(num("line8_1") * num("line8_2") / over);
}

} // namespace t1
