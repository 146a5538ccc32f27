/*
 * Follows a year's donations from slips and receipts to what is claimed, carried forward or passed
 * to a spouse. Canadian and U.S. gifts run in parallel columns, the U.S. fields of the charts and
 * transfers ending in _1. Slip amounts enter row 1 of chart 01, the chart totals join the earlier
 * years' gifts, and these set the most that can be carried forward; the carry-forward entered then
 * limits the transfers. Those limits are kept twice: form_validate refuses a typed entry above
 * them, and the methods that work them out lower an entry that has come to exceed them.
 */
#include "forms/credits/DONATION.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;

namespace {

// Builds a field name from its parts: "chart01_amount", 3 and "_1" give "chart01_amount3_1". The
// names must match those made in add_fields.
std::string row(const char* name, int i, const char* suffix = "") { return name + std::to_string(i) + suffix; }

// The slip boxes and T1170 amounts of gifts for line 1, and the T1170
// ecologically sensitive land for chart 02; three lines of each part.
constexpr const char* kSlipGifts[][2] = {
    {"box48", "T3"}, {"box46", "T4"}, {"box046", "T4A"}, {"box182", "T5013"}, {"box13", "T5003"},
    {"capital_property_donation", "S3"},
};
// These names are unfinished: the reading loops add a line number from 1 to 3, as in
// "bond_col6_line2".
constexpr const char* kT1170Gifts[] = {"P1_mutual_fund_col6_line", "P1_bond_col6_line", "mutual_fund_col6_line",
                                       "bond_col6_line"};
constexpr const char* kT1170Land[] = {"P1_land_col6_line", "land_col6_line"};
constexpr int kT1170Lines = 3;

// Chart 01's row codes that send a receipt to a line of Schedule 9 other
// than line 1; "3" and "4" are gifts to U.S. charities.
bool usCode(const std::string& code) { return code == "3" || code == "4"; }

} // namespace

// The same DONATIONLines.inc is included for the class members, for these declarations and for the
// calculation table, so a change there touches all three. The array is static because the returned
// span only points into it.
std::span<const LineDecl> FormDONATION::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/DONATIONLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormDONATION::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/DONATIONLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormDONATION::add_fields() {
    FormData::add_fields();
    new_field("line1_1", kMoney);
    pageNum = 1;
    new_field("toSpouse", kText);
    for (int i = 1; i <= kChart01Rows; ++i) new_field(row("chart01_number", i), kText);
    // Organizations start at row 2 because row 1 isn't a receipt: its amount is worked out from
    // line1_1.
    for (int i = 2; i <= kChart01Rows; ++i) new_field(row("chart01_organization", i), kText);
    for (int i = 1; i <= kChart01Rows; ++i) new_field(row("chart01_amount", i), kMoney);
    for (int i = 1; i <= kChart01Rows; ++i) new_field(row("chart01_amount", i, "_1"), kMoney);
    new_fields({{"chart01_total", kMoney}, {"chart01_total_1", kMoney}, {"US_net_income", kMoney},
                {"rate", kPercent, 0, -1, fed::kUSDonationRatePercent.text}, {"US_donation_limit", kMoney},
                {"total_US_donation", kMoney}, {"unrestricted_US_donation", kMoney}, {"allow_US_donation", kMoney},
                {"US_donation_carry", kMoney}});
    // Row 1 has no organization here either; its amount is the land total taken from T1170.
    for (int i = 2; i <= kChart02Rows; ++i) new_field(row("chart02_organization", i), kText);
    for (int i = 1; i <= kChart02Rows; ++i) new_field(row("chart02_amount", i), kMoney);
    new_field("chart02_total", kMoney);
    for (int i = 1; i <= 5; ++i) new_field(row("chart03_amount", i), kMoney);
    for (int i = 1; i <= 5; ++i) new_field(row("chart03_amount", i, "_1"), kMoney);
    new_fields({{"chart03_total", kMoney}, {"chart03_total_1", kMoney},
                {"chart04_available", kMoney}, {"chart04_available_1", kMoney},
                {"chart04_carry", kMoney}, {"chart04_carry_1", kMoney},
                {"transfer1_available", kMoney}, {"transfer1_available_1", kMoney},
                {"transferTo1", kMoney}, {"transferTo1_1", kMoney},
                {"transferFrom1", kMoney, 0, -1, nullptr, false, true},
                {"transferFrom1_1", kMoney, 0, -1, nullptr, false, true},
                {"transfer2_available", kMoney}, {"transfer2_available_1", kMoney, 0, -1, "0"},
                {"transferTo2", kMoney}, {"transferTo2_1", kMoney, 0, -1, "0"},
                {"transferFrom2", kMoney, 0, -1, nullptr, false, true},
                {"transferFrom2_1", kMoney, 0, -1, "0"}});
    pageNum = 2;
    // These rows extend chart 01: their amounts go into the same two totals, so a change to the
    // row count must reach those loops too.
    for (int i = 1; i <= kChart31Rows; ++i) {
        new_field(row("chart31_number", i), kText);
        new_field(row("chart31_organization", i), kText);
        new_field(row("chart31_amount", i), kMoney);
        new_field(row("chart31_amount", i, "_1"), kMoney);
    }
}

// ---------------------------------------------------------------- receipts of the year

void FormDONATION::line1_1_cal() {
    double total = 0;
    for (const auto& [box, form] : kSlipGifts) total += fieldSumValue(box, form);
    for (int i = 1; i <= kT1170Lines; ++i)
        for (const char* name : kT1170Gifts) total += num(name + std::to_string(i), "T1170");
    result(total);
}
void FormDONATION::chart01_amount1_cal() {
    // The code in row 1 sends the whole slip total to one column. With 800 in line1_1 and code
    // "3", this field is 0 and chart01_amount1_1 is 800; with a blank code it is the reverse. Both
    // methods must use the same test, or the gifts would count twice or not at all.
    if (usCode(text("chart01_number1"))) return resultWhole(0);
    result(n("line1_1"));
}
void FormDONATION::chart01_amount1_1_cal() {
    if (!usCode(text("chart01_number1"))) return resultWhole(0);
    result(n("line1_1"));
}
void FormDONATION::chart01_total_cal() {
    double total = 0;
    for (int i = 1; i <= kChart01Rows; ++i) total += n(row("chart01_amount", i));
    for (int i = 1; i <= kChart31Rows; ++i) total += n(row("chart31_amount", i));
    result(total);
}
void FormDONATION::chart01_total_1_cal() {
    double total = 0;
    for (int i = 1; i <= kChart01Rows; ++i) total += n(row("chart01_amount", i, "_1"));
    for (int i = 1; i <= kChart31Rows; ++i) total += n(row("chart31_amount", i, "_1"));
    result(total);
}

// ---------------------------------------------------------------- gifts to U.S. charities

void FormDONATION::total_US_donation_cal() {
    // Gifts carried forward or transferred out leave this year's claim, and gifts received from
    // the spouse join it.
    result(n("chart01_total_1") + n("chart03_total_1") - n("chart04_carry_1") - n("transferTo1_1") + n("transferFrom1_1"));
}
void FormDONATION::allow_US_donation_cal() {
    const double total = n("total_US_donation");
    const double unrestricted = n("unrestricted_US_donation");
    // Only gifts beyond the unrestricted part are held to the limit. A total of 1,000 with 200
    // unrestricted and a limit of 500 allows 500 plus 200, or 700. If the unrestricted entry is
    // larger than the total, the restricted part is 0 and the last step stops at the total.
    const double restricted = std::min(floorZero(total - unrestricted), n("US_donation_limit"));
    result(std::min(restricted + unrestricted, total));
}
void FormDONATION::US_donation_carry_cal() {
    // What isn't allowed this year carries forward only as far as the recent years and this year's
    // gifts reach. With 300 left over, 100 from recent years and 150 from this year, 250 is
    // carried; the other 50 can only come from the fifth year back or from the spouse.
    result(std::min(n("total_US_donation") - n("allow_US_donation"), recentYears("_1") + n("chart01_total_1")));
}

// ---------------------------------------------------------------- gifts of line 34200

void FormDONATION::chart02_amount1_cal() {
    double total = 0;
    for (int i = 1; i <= kT1170Lines; ++i)
        for (const char* name : kT1170Land) total += num(name + std::to_string(i), "T1170");
    result(total);
}
void FormDONATION::chart02_total_cal() {
    double total = 0;
    for (int i = 1; i <= kChart02Rows; ++i) total += n(row("chart02_amount", i));
    result(total);
}

// ---------------------------------------------------------------- earlier years, carry-forward, transfers

// The four most recent earlier years (rows 2 to 5): the fifth year back,
// row 1, can be claimed this year but not carried further.
double FormDONATION::recentYears(const char* suffix) {
    double total = 0;
    for (int i = 2; i <= 5; ++i) total += n(row("chart03_amount", i, suffix));
    return total;
}

// All five years count here, since the oldest can still be claimed or transferred this year;
// recentYears leaves it out where carrying forward is concerned.
void FormDONATION::chart03_total_cal() {
    double total = 0;
    for (int i = 1; i <= 5; ++i) total += n(row("chart03_amount", i));
    result(total);
}
void FormDONATION::chart03_total_1_cal() {
    double total = 0;
    for (int i = 1; i <= 5; ++i) total += n(row("chart03_amount", i, "_1"));
    result(total);
}
void FormDONATION::chart04_available_cal() {
    result(recentYears("") + num("line34200_1", "S9") + n("chart01_total"));
    // Cutting a receipt can shrink the amount available below a carry-forward entered earlier.
    // form_validate only sees text being typed, so the recalculation has to ask for the lowering.
    credits::lowerToBound(*this, "chart04_carry", "chart04_available");
}
void FormDONATION::chart04_available_1_cal() {
    result(recentYears("_1") + n("chart01_total_1"));
    credits::lowerToBound(*this, "chart04_carry_1", "chart04_available_1");
}
// What is carried forward comes first out of the recent years and the
// year's gifts; only the rest of it out of the line 34200 gifts.
void FormDONATION::transfer1_available_cal() {
    // Say the earlier years hold 500, of which 100 is from row 1, the year's gifts are 600 and
    // 1,200 is carried forward. The recent years and the year's gifts supply 1,000 of that, so 100
    // is left to transfer. Without the min, the other 200 would be taken off here as well as in
    // transfer2_available.
    result(n("chart03_total") + n("chart01_total") - std::min(recentYears("") + n("chart01_total"), n("chart04_carry")));
    credits::lowerToBound(*this, "transferTo1", "transfer1_available");
}
void FormDONATION::transfer1_available_1_cal() {
    result(n("chart01_total_1") + n("chart03_total_1") - n("chart04_carry_1"));
    credits::lowerToBound(*this, "transferTo1_1", "transfer1_available_1");
}
void FormDONATION::transfer2_available_cal() {
    const double excess = std::min(0.0, recentYears("") + n("chart01_total") - n("chart04_carry"));
    result(num("line34200_1", "S9") + excess);
    credits::lowerToBound(*this, "transferTo2", "transfer2_available");
}

// ---------------------------------------------------------------- entry checks

bool FormDONATION::form_validate(FieldData& f, const std::string& typedText) {
    struct Bound {
        const char* entry;
        const char* available;
        const char* message;
    };
    // Each pair here matches a lowerToBound call above; a new bounded entry needs both, or it is
    // checked only when typed or only when recalculated. Fields not in the table are accepted as
    // typed.
    static constexpr Bound kBounds[] = {
        {"chart04_carry", "chart04_available", "You can't carry forward more donations than the amount available."},
        {"chart04_carry_1", "chart04_available_1", "You can't carry forward more donations than the amount available."},
        {"transferTo1", "transfer1_available", "You can't transfer more Canadian donations than the amount available."},
        {"transferTo1_1", "transfer1_available_1", "You can't transfer more U.S. donations than the amount available."},
        {"transferTo2", "transfer2_available", "You can't transfer more Canadian donations than the amount available."},
    };
    for (const Bound& b : kBounds)
        if (f.fieldName == b.entry) return credits::withinBound(*this, typedText, b.available, b.message);
    return true;
}

} // namespace t1
