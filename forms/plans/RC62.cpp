/*
 * Sends the box 10 benefit to one of two lines, chosen by the qualify field. That field is worked
 * out from the designation tick and the marital status in ID, and both line methods read it, so it
 * has to be current before they run.
 */
#include "forms/plans/RC62.h"

#include "forms/Formula.h"

#include <string>

namespace t1 {

const CalcTable& FormRC62::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RC62Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormRC62::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RC62Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

namespace {
constexpr int kDetailRows = 10;
constexpr int kRecipientLines = 9;
} // namespace

void FormRC62::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"line11700", kMoney}, {"line11701", kMoney}, {"qualify", kNumber}});
    pageNum = 1;
    new_fields({{"designation", kText}, {"year", kYear}, {"SIN", kSIN}, {"box10", kMoney}, {"box12", kMoney}});
    // The row number comes first and the column last: year11 and year12 are row 1, amount102 is
    // row 10, column 2.
    for (int i = 1; i <= kDetailRows; ++i)
        for (const char* column : {"1", "2"}) {
            new_field("year" + std::to_string(i) + column, kYear);
            new_field("amount" + std::to_string(i) + column, kMoney);
        }
    for (int i = 1; i <= kRecipientLines; ++i) new_field("recipient" + std::to_string(i), kText);
}

void FormRC62::SIN_cal() { resultText(text("SIN", "ID")); }

// A single parent may designate the benefit to a dependant; a spouse or
// common-law partner on December 31 rules that out.
void FormRC62::qualify_cal() {
    // Any text in either field counts as partnered; both must be empty for a designation to hold.
    const bool partnered = !text("married", "ID").empty() || !text("common_law", "ID").empty();
    resultWhole(!partnered && formula::ticked("designation") ? 1 : 0);
}

void FormRC62::line11700_cal() {
    if (num("qualify") == 0) return result(num("box10"));
    resultWhole(0);
}

void FormRC62::line11701_cal() {
    if (num("qualify") == 1) return result(num("box10"));
    resultWhole(0);
}

} // namespace t1
