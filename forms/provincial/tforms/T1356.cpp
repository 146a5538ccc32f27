#include "forms/provincial/tforms/T1356.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/BC.h"
#include "model/Messages.h"
#include "model/Numbers.h"

namespace t1 {

using credits::cell;
using formula::floorZero;

std::span<const LineDecl> FormT1356::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1356Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1356::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1356Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What BC479 reads exists from the start.
void FormT1356::startFields() {
    pageNum = 1;
    new_field("line6", kMoney);
    pageNum = 2;
    new_field("line14", kMoney);
}

void FormT1356::internalFields() {
    const char* rate = bc::kCleanBuildingsRatePercent.text;
    pageNum = 1;
    for (int r = 1; r <= kRows; ++r) {
        new_field(cell("date", r), kText);
        new_field(cell("description", r), kText);
        new_field(cell("amount_paid", r), kMoney);
    }
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney},
                {"line5", kPercent, 0, 0, rate}});
    pageNum = 2;
    new_fields({{"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney},
                {"line11", kPercent, 0, 0, rate}, {"line12", kMoney}, {"line13", kPercent, 0, 6},
                {"year", kYear}, {"month", kMonth}, {"day", kDay}});
}

// Either credit alone is enough to print the form.
int FormT1356::printNum() { return formula::anyNonZero(*this, {"line6", "line14"}) ? 0 : -1; }

bool FormT1356::form_validate(FieldData& f, const std::string& typedText) {
    // The percent sign is removed so that the rest can be read as a number: 100% passes, 100.5% is
    // refused with a message.
    if (f.fieldName == "line13" && numberOf(removeChars(typedText, "%")) > 100) {
        setMsgBox("Line 13 can't be greater than 100%.");
        return false;
    }
    return true;
}

void FormT1356::line1_cal() {
    double total = 0;
    // Runs over the same kRows as the loop that creates the cells, so the total follows if the row
    // count changes.
    for (int r = 1; r <= kRows; ++r) total += num(cell("amount_paid", r));
    result(total);
}

} // namespace t1
