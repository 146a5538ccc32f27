/*
 * Works out the moving expenses deductible this year and the part left for next year. line19 adds
 * up the expense lines, then line23 and carryForward split line21 according to the income in
 * line22, both subject to the same distance test. CARRY takes carryForward into its own moving3,
 * so these two results exist even before the rest of the form is built.
 */
#include "forms/info/T1_M.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;

namespace {
// These bounds drive both the creation of the expense fields and the sum in line19_cal, so a line
// added within them is also totalled.
constexpr int kFirstExpenseLine = 4;
constexpr int kLastExpenseLine = 18;
} // namespace

const CalcTable& FormT1_M::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/info/T1_MLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT1_M::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/info/T1_MLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// The two amounts other forms read exist in every copy; the rest of the
// form is added when it is first opened.
void FormT1_M::add_fields() {
    FormData::add_fields();
    pageNum = 2;
    // These come before the internal check below because CARRY reads carryForward and printNum
    // reads line23 even when the form has not been opened.
    new_fields({{"line23", kMoney}, {"carryForward", kMoney}});
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT1_M::add_internal_fields() {
    pageNum = 1;
    new_fields({{"tax_year", kText}, {"last_name", kText}, {"first_name", kText}, {"SIN", kText},
                {"old_address", kText}, {"old_city", kText}, {"old_province", kText}, {"old_postal_code", kText},
                {"old_country", kText}, {"new_address", kText}, {"new_city", kText}, {"new_province", kText},
                {"new_postal_code", kText}, {"new_country", kText}, {"move_year", kText}, {"move_month", kText},
                {"move_day", kText}, {"start_year", kText}, {"start_month", kText}, {"start_day", kText},
                {"employed", kText}, {"study", kText}, {"employer_name", kText}, {"employer_address", kText},
                {"employer_city", kText}, {"employer_province", kText}, {"employer_postal_code", kText},
                {"employer_country", kText}, {"distance_line1", kNumber}, {"distance_line2", kNumber},
                {"distance_line3", kNumber}});
    pageNum = 2;
    for (int i = kFirstExpenseLine; i <= kLastExpenseLine; ++i) new_field("line" + std::to_string(i), kMoney);
    // line23 is absent from this list because add_fields has already created it.
    new_fields({{"line19", kMoney}, {"line20", kMoney}, {"line21", kMoney}, {"line22", kMoney},
                {"name_of_mover", kText}, {"number_of_household_members", kNumber}, {"method_of_travel", kText},
                {"number_of_kilometres", kNumber}, {"number_of_nights_travelling", kNumber},
                {"number_of_days_travelling", kNumber}, {"number_of_nights_living", kNumber},
                {"number_of_days_living", kNumber}, {"incidental_cost", kText}, {"selling_price", kMoney},
                {"other_selling_cost", kText}, {"purchase_price", kMoney}});
}

// Only line23 decides: a copy where it is 0 gives -1 and is left out, even if it has a
// carryForward.
int FormT1_M::printNum() { return printWhenAny(*this, {"line23"}); }

void FormT1_M::first_name_cal() { resultText(text("first_name", "ID")); }
void FormT1_M::last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1_M::SIN_cal() { resultText(text("SIN", "ID")); }

void FormT1_M::line19_cal() {
    double total = 0;
    for (int i = kFirstExpenseLine; i <= kLastExpenseLine; ++i) total += num("line" + std::to_string(i));
    result(total);
}

// A copy not built yet holds no move: nothing passes.
bool FormT1_M::passesDistanceTest() {
    // The field is looked up first because distance_line3 is added only with the internal fields.
    // A distance exactly equal to the minimum passes.
    return field("distance_line3") && num("distance_line3") >= fed::t1m::kMinimumDistanceKm;
}

// Deducted this year: the expenses, at most the income at the new location.
void FormT1_M::line23_cal() {
    if (!passesDistanceTest()) return resultWhole(0);
    // With 5,000 in line21 and 3,000 in line22, 3,000 is deducted and carryForward_cal keeps
    // 2,000. With 8,000 in line22, the whole 5,000 is deducted and nothing is carried.
    result(std::min(num("line21"), num("line22")));
}

// What that income could not absorb waits for next year.
void FormT1_M::carryForward_cal() {
    // Uses the same test as line23_cal, so a move that is too short is neither deducted now nor
    // carried to next year.
    if (!passesDistanceTest()) return resultWhole(0);
    // The floor covers income above the expenses, where the difference would be negative and would
    // reduce the amount CARRY passes on.
    result(floorZero(num("line21") - num("line22")));
}

bool FormT1_M::form_validate(FieldData& f, const std::string& typedText) {
    // An entry equal to the limit is accepted, and an empty one is not checked. The message takes
    // its figure from the same constant, so the two cannot disagree.
    if (f.fieldName == "line12" && !typedText.empty() && numberOf(typedText) > fed::t1m::kLine12Limit) {
        setMsgBox("Line 12 can't be more than " + dollars(fed::t1m::kLine12Limit) + ".");
        return false;
    }
    return true;
}

void FormT1_M::Form_Change(FieldData& f) { optionBox("employed", "study", f); }

} // namespace t1
