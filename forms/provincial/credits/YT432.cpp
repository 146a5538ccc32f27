#include "forms/provincial/credits/YT432.h"

#include "forms/FormsState.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/YT.h"
#include "forms/provincial/credits/NorthCredits.h"

namespace t1 {

using north::severalJurisdictions;

namespace {
bool firstNation() { return !FormData::text("YT_first_nation_ID", "ID").empty(); }
} // namespace

std::span<const LineDecl> FormYT432::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/YT432Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormYT432::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/YT432Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What other forms read exists from the start, the federal share with its
// rate (T2209 reads it whether or not the form is built).
void FormYT432::startFields() {
    pageNum = 1;
    new_fields({{"line2", kPercent, 0, 0, yt::kFirstNationFederalSharePercent.text},
                {"line3", kMoney},
                {"line6", kMoney},
                {"line7", kMoney},
                {"line4", kMoney},
                {"line5", kPercent, 0, 0, yt::kFirstNationYukonSharePercent.text}});
}

void FormYT432::internalFields() {
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line3_1", kMoney}, {"line6_1", kMoney}});
}

// Printed for a resident of Yukon who has First Nations tax.
int FormYT432::printNum() {
    if (currProvince != "YT") return -1;
    const FieldData* total = field("line7");
    return total && total->numValue != 0 ? 0 : -1;
}

void FormYT432::line1_cal() {
    if (!firstNation()) return resultWhole(0);
    if (num("part5_line11", "T691") != 0) return result(num("part6_line7", "T691"));
    result(num("line42900", "T1"));
}
// On a return of several jurisdictions, the share of income allocated to Yukon.
void FormYT432::line3_1_cal() {
    const double share = num("line1") * num("line2");
    result(severalJurisdictions() ? share * num("column5_YT", "T2203") : share);
}
void FormYT432::line4_cal() {
    if (!firstNation()) return resultWhole(0);
    result(severalJurisdictions() ? num("line43", "YT428MJ") : num("line74", "YT428"));
}

} // namespace t1
