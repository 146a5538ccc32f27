/*
 * Builds the fields of a meals and lodging claim, its calculation and filing tables, and the
 * formulas that start the claim. Chart cells are named by side, column and trip number, and the
 * field builder and the column sums both form names that way, so the two must change together. The
 * sums feed line_i to line_iv, the shares give line3 and line6, and line12 then decides whether
 * the copy is marked for filing. The remaining rows of the calculation come from TL2Lines.inc.
 */
#include "forms/employment/TL2.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"

#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;
namespace tl2 = fed::tl2;

namespace {

// A trip chart cell: the column's name and the trip number.
std::string trip(const char* column, int k) { return column + std::to_string(k); }

// Adds one chart column over trips 1 to kTrips. The caller gives the side prefix as part of the
// column, so "2A_meal_cost" reads 2A_meal_cost1, 2A_meal_cost2 and so on.
double tripSum(const char* column) {
    double s = 0;
    for (int k = 1; k <= tl2::kTrips; ++k) s += n(trip(column, k));
    return s;
}

// The marks of page 2 that answer one question each (yes or no).
constexpr const char* kPairs[][2] = {
    {"goods_yes", "goods_no"},
    {"passengers_yes", "passengers_no"},
    {"duty_equired_yes", "duty_equired_no"},
    {"driver_yes", "driver_no"},
    {"job_equired_yes", "job_equired_no"},
    {"subsidized_meal_yes", "subsidized_meal_no"},
    {"meal_allowance_yes", "meal_allowance_no"},
    {"lodging_allowance_yes", "lodging_allowance_no"},
};

} // namespace

const CalcTable& FormTL2::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/TL2Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// The rows have static storage, so the returned span stays valid after the call.
std::span<const LineDecl> FormTL2::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/TL2Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const GetterTable& FormTL2::getters() {
    static const GetterTable t{{"SIN", &returnSIN}};
    return t;
}

// Meals (code 8523), long-haul meals (8528) and lodging (9200).
void FormTL2::add_netfile_fields() {
    // Restarting the count lets a repeated call rebuild the list instead of adding to it.
    fieldCount = 0;
    for (const char* code : {"8523", "8528", "9200"})
        add_netfile_field(code, "$", std::string("(line") + code + ")");
}

void FormTL2::add_fields() {
    FormDataSFD::add_fields();
    pageNum = 0;
    new_field("netfile", kText);
    pageNum = 1;
    new_field("line12", kMoney);
    add_internal_fields();
}

void FormTL2::add_internal_fields() {
    constexpr int kMark = 6;
    pageNum = 1;
    for (const char* f : {"last_name", "first_name", "SIN", "employment_year"}) new_field(f, kText);
    new_fields({{"from_year", kYear}, {"to_year", kYear}, {"from_month", kMonth}, {"to_month", kMonth}});
    for (const char* f : {"method_detailed", "method_simplified", "method_batching"}) new_field(f, kText, kMark);
    // The trip chart, trip by trip, column 2A before 2B.
    auto chart = [&](std::initializer_list<const char*> columns, FieldType type) {
        // For "day" the order is 2A_day1, 2B_day1, 2A_day2, 2B_day2: both sides of a trip are
        // created before the next trip.
        for (const char* c : columns)
            for (int k = 1; k <= tl2::kTrips; ++k)
                for (const char* side : {"2A_", "2B_"}) {
                    // The service column exists on side 2A only, so no 2B_service field is
                    // created.
                    if (std::string(c) == "service" && std::string(side) == "2B_") continue;
                    new_field(trip((std::string(side) + c).c_str(), k), type);
                }
    };
    chart({"day", "trip", "hour"}, kNumber);
    chart({"home_terminal", "away", "service"}, kText);
    chart({"meal_no"}, kNumber);
    chart({"meal_cost"}, kMoney);
    chart({"lodging_no"}, kNumber);
    chart({"lodging_cost"}, kMoney);
    for (const char* f : {"line_i", "line_ii", "line_iii", "line_iv"}) new_field(f, kMoney);
    new_field("line8523", kMoney, 0, 0);
    for (const char* f : {"line2", "line3_1", "line3"}) new_field(f, kMoney);
    new_field("line8528", kMoney, 0, 0);
    for (const char* f : {"line5", "line6_1", "line6", "line7", "line8", "line9", "line10"}) new_field(f, kMoney);
    new_field("line9200", kMoney, 0, 0);
    new_field("line11", kMoney);
    // The employer's part.
    pageNum = 2;
    new_field("year", kText);
    // The loops split kPairs by position: the first five questions come before name_of_agreement
    // and the last three after it. A pair inserted in the table shifts this split unless both
    // bounds are changed.
    for (int i = 0; i < 5; ++i)
        for (const char* f : kPairs[i]) new_field(f, kText, kMark);
    new_field("name_of_agreement", kText);
    for (int i = 5; i < 8; ++i)
        for (const char* f : kPairs[i]) new_field(f, kText, kMark);
    for (const char* f : {"cost_of_meal", "meal_allowance_amount", "lodging_allowance_amount", "report_on_T4"})
        new_field(f, kMoney);
}

// Each question of the employer's part holds one answer, and one method of
// counting the meals is used.
void FormTL2::Form_Change(FieldData& f) {
    for (const auto& p : kPairs) optionBox(p[0], p[1], f);
    multiOptionBox1(f, "method_detailed", "method_simplified", "method_batching");
}

int FormTL2::printNum() { return printWhenAny(*this, {"line12"}); }

void FormTL2::first_name_cal() { resultText(text("first_name", "ID")); }
void FormTL2::last_name_cal() { resultText(text("last_name", "ID")); }
void FormTL2::SIN_cal() { resultText(text("SIN", "ID")); }
void FormTL2::line_i_cal() { result(tripSum("2A_meal_cost")); }
void FormTL2::line_ii_cal() { result(tripSum("2A_lodging_cost")); }
void FormTL2::line_iii_cal() { result(tripSum("2B_meal_cost")); }
void FormTL2::line_iv_cal() { result(tripSum("2B_lodging_cost")); }
// At the 50% share, a line3_1 of 200 gives 100; line6 works the same way at 80%, giving 160.
void FormTL2::line3_cal() { result(n("line3_1") * tl2::kMealsShare); }
void FormTL2::line6_cal() { result(n("line6_1") * tl2::kLongHaulMealsShare); }
// The mark is "2" for a non-zero total and blank for zero, which leaves an empty claim unmarked.
void FormTL2::netfile_cal() { resultText(n("line12") != 0 ? "2" : ""); }

} // namespace t1
