/*
 * Works out two deductions: one by days lived in a zone, the other by trip. The residency lines
 * multiply days by a daily rate, and benefits() takes the slips' amounts off zone A and then zone
 * B. Each trip is worked twice, once for each zone, and lands in col6_trip or col7_trip, whose
 * totals feed the travel part. Row cells get numbered names, so lines(), calcTable() and
 * add_fields() must agree on the names and the row counts.
 */
#include "forms/employment/T2222.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/business/Kit.h"
#include "forms/employment/Rows.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Messages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace t1 {

using business::cell;
using formula::floorZero;
using formula::n;
namespace t2222 = fed::t2222;

namespace {

// Sets how many name and amount pairs each individual has; the fields, the recalculation sources
// and the total all loop to it.
constexpr int kEntries = 5;

std::string individualAmount(int entry, int individual) {
    return "amount" + std::to_string(entry) + "_individual" + std::to_string(individual);
}

// The non-taxable board and lodging benefits of the slips, taken off a
// zone's residency amount when it has one (none when the taxpayer says the
// benefits were not received for a special work site, `30k`). The slips
// don't say the zone: the benefits come off zone A's amount first and
// only what that leaves off zone B's, so that they come off once.
void benefits(const char* zoneAmount, double takenBefore) {
    const double slips = fieldSumValue("box31", "T4") + fieldSumValue("box124", "T4A");
    const bool kept = formula::ticked("30k");
    const double amount = n(zoneAmount);
    // An amount of 0 has nothing to reduce, so the zone takes no benefits and leaves them for the
    // other one.
    if (kept || amount == 0) return FormData::resultWhole(0);
    FormData::result(std::min(floorZero(slips - takenBefore), amount));
}

// The least of the trip's benefit, costs and lowest return airfare, in the
// trip's zone.
void trip(int r, const char* zone) {
    // A benefit of 1,500, costs of 1,200 and an airfare of 900 give 900. A 0 in one of the three,
    // with the others positive, makes the trip worth 0.
    const double least =
        std::min(std::min(n(cell("col3_trip", r)), n(cell("col4_trip", r))), n(cell("col5_trip", r)));
    const std::string entered = FormData::text(cell("zone", r));
    // An empty or longer zone gives 0 in both columns, and a valid letter gives the amount in one
    // column and 0 in the other. The cast is needed because toupper is undefined for a negative
    // char.
    if (entered.size() != 1 || std::toupper(static_cast<unsigned char>(entered[0])) != zone[0])
        return FormData::resultWhole(0);
    FormData::result(least);
}

} // namespace

std::span<const LineDecl> FormT2222::lines() {
    // Built once, on the first call, and kept for the life of the program, so the rows returned
    // stay valid.
    static const business::LineList list = [] {
        static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T2222Lines.inc"
#include "forms/Rows.inc"
        };
        business::LineList l;
        employment::addChartRows(l, kLines, t2222::kTrips);
        // For individual 1 the sources read "amount1_individual1 amount2_individual1" and so on up
        // to entry 5, so a change in one of these amounts works total_individual1 again.
        for (int b = 1; b <= t2222::kIndividuals; ++b) {
            std::string src;
            for (int e = 1; e <= kEntries; ++e) src += (src.empty() ? "" : " ") + individualAmount(e, b);
            l.add(cell("total_individual", b), src);
        }
        // Both columns list the trip's zone among their sources: changing it from A to B has to
        // clear col6_trip as well as fill col7_trip.
        for (const char* col : {"col6_trip", "col7_trip"})
            for (int r = 1; r <= t2222::kTrips; ++r) {
                // A change of the trip's description works the trip again.
                l.add(cell(col, r), cell("zone", r) + " " + cell("col3_trip", r) + " " + cell("col4_trip", r) + " " +
                                        cell("col5_trip", r) + " ~" + cell("col1_trip", r));
            }
        return l;
    }();
    return list.rows();
}

const CalcTable& FormT2222::calcTable() const {
    // The second list holds the formulas that take a row number. Its three names are those of the
    // numbered rows added in lines(); a row declared there needs its formula here.
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T2222Lines.inc"
#include "forms/Rows.inc"
                             },
                             {CHART(total_individual), CHART(col6_trip), CHART(col7_trip)}};
    return t;
}

void FormT2222::add_fields() {
    FormData::add_fields();
    pageNum = 2;
    new_field("line19", kMoney);
    pageNum = 0;
    new_field("zoneA_number_of_days", kNumber, 0, -1, nullptr, true);
    new_field("zoneB_number_of_days", kNumber, 0, -1, nullptr, true);
    pageNum = 1;
    new_fields({{"zone_1", kText}, {"zone_2", kText}, {"tax_year", kText}, {"from_year1", kYear},
                {"from_year2", kYear}, {"from_month1", kMonth}, {"from_month2", kMonth}, {"from_day1", kDay},
                {"from_day2", kDay}, {"to_year1", kYear}, {"to_year2", kYear}, {"to_month1", kMonth},
                {"to_month2", kMonth}, {"to_day1", kDay}, {"to_day2", kDay}, {"place1", kText},
                {"province1", kText}, {"place2", kText}, {"province2", kText}, {"line1_1", kNumber},
                {"line1", kMoney}, {"line2_1", kNumber}, {"line2", kMoney}, {"line67490", kMoney, 0, 0},
                {"line67507", kMoney, 0, 0}, {"line5_1", kMoney}, {"line5", kMoney}, {"line6_1", kNumber},
                {"line6", kMoney}, {"line7_1", kNumber}, {"line7", kMoney}, {"line67520", kMoney, 0, 0},
                {"line67529", kMoney, 0, 0}, {"line10_1", kMoney}, {"line10", kMoney}, {"line11", kMoney},
                {"line12_1", kMoney}, {"line12", kMoney}, {"line13", kMoney}, {"30k", kText}});
    pageNum = 2;
    for (int b = 1; b <= t2222::kIndividuals; ++b) {
        new_field(cell("first_name_individual", b), kText);
        new_field(cell("last_name_individual", b), kText);
        for (int e = 1; e <= kEntries; ++e) {
            new_field("name" + std::to_string(e) + "_individual" + std::to_string(b), kText);
            // Named through individualAmount, as in lines() and total_individual_cal, so that the
            // three keep the same spelling.
            new_field(individualAmount(e, b), kMoney);
        }
        new_field(cell("total_individual", b), kMoney, 0, -1, nullptr, true);
    }
    for (int i = 1; i <= 3; ++i) {
        new_field(cell("name", i), kText);
        new_field(cell("address", i), kText);
    }
    for (int r = 1; r <= t2222::kTrips; ++r) {
        new_field(cell("col1_trip", r), kText);
        new_field(cell("zone", r), kText);
        new_field(cell("col2_trip", r), kText);
        for (const char* col : {"col3_trip", "col4_trip", "col5_trip", "col6_trip", "col7_trip"})
            new_field(cell(col, r), kMoney, 0, -1, nullptr, true);
    }
    new_fields({{"zoneA_trip_total", kMoney}, {"zoneB_trip_total", kMoney}, {"line67540", kMoney, 0, 0},
                {"line67560", kMoney, 0, 0}, {"line15", kMoney}, {"line16", kMoney}, {"line17", kMoney},
                {"line18", kMoney}});
}

int FormT2222::printNum() { return printWhenAny(*this, {"line19"}); }

// ---------------------------------------------------------------- residency deduction

void FormT2222::line1_cal() { result(n("line1_1") * t2222::kDailyZoneA); }
void FormT2222::line2_cal() { result(n("line2_1") * t2222::kDailyZoneA); }
// Zone A goes first, so nothing has been taken before it.
void FormT2222::line67507_cal() { benefits("line67490", 0); }
void FormT2222::line6_cal() { result(n("line6_1") * t2222::kDailyZoneB); }
void FormT2222::line7_cal() { result(n("line7_1") * t2222::kDailyZoneB); }
// Reads line67507, so it has to be worked after that line. With 5,000 on the slips, 3,000 for zone
// A and 4,000 for zone B, zone A takes 3,000 and zone B the remaining 2,000.
void FormT2222::line67529_cal() { benefits("line67520", n("line67507")); }
void FormT2222::line12_cal() { result(n("line12_1") * t2222::kNetIncomeShare); }

// ---------------------------------------------------------------- travel deduction

void FormT2222::col6_trip_cal(int row) { trip(row, "A"); }
void FormT2222::col7_trip_cal(int row) { trip(row, "B"); }
void FormT2222::total_individual_cal(int row) {
    double s = 0;
    for (int e = 1; e <= kEntries; ++e) s += n(individualAmount(e, row));
    result(s);
}
// Adds every trip without testing its zone, because trip() has already put 0 in col6_trip for the
// others.
void FormT2222::zoneA_trip_total_cal() {
    double s = 0;
    for (int r = 1; r <= t2222::kTrips; ++r) s += n(cell("col6_trip", r));
    result(s);
}
void FormT2222::zoneB_trip_total_cal() {
    double s = 0;
    for (int r = 1; r <= t2222::kTrips; ++r) s += n(cell("col7_trip", r));
    result(s);
}
// At the header's half share, 2,000 on line67560 gives 1,000.
void FormT2222::line15_cal() { result(n("line67560") * t2222::kZoneBTravelShare); }

// A trip's zone is A or B, in either case.
bool FormT2222::form_validate(FieldData& f, const std::string& typedText) {
    const std::string& name = f.fieldName;
    // Only "zone" followed by digits alone matches, such as zone1. The residence fields zone_1 and
    // zone_2 and names such as zoneA_trip_total fall through and are accepted.
    const bool tripZone = name.size() > 4 && name.compare(0, 4, "zone") == 0 &&
                          name.find_first_not_of("0123456789", 4) == std::string::npos;
    if (!tripZone || typedText.empty()) return true;
    // The length is tested as well as the letter, so "AB" is refused although it starts with a
    // valid one.
    if (typedText.size() == 1 && std::string("AaBb").find(typedText[0]) != std::string::npos) return true;
    setMsgBox("Enter A or B for the zone of the trip.");
    return false;
}

} // namespace t1
