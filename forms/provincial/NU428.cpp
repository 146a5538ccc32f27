/*
 * Builds the Nunavut tax form from the rows in NU428Lines.inc and adds the amount for young
 * children. The rows file feeds both the layout's table and the list of calculations. add_fields
 * declares the pages in order and ends with the child rows, which line63710_cal counts;
 * line58230_cal turns that count into money.
 */
#include "forms/provincial/NU428.h"

#include "forms/figures/Provinces.h"
#include "model/FieldData.h"

#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/NU428Lines.inc"
#include "forms/Rows.inc"
};

// Nunavut has no lines 58315, 58316 and 58330.
constexpr const char* kOmitted[] = {"line58315", "line58316", "line58330"};

// Gives child2_year for row 2 and the part _year. The declaration and the count both build their
// names here, so a part renamed in one must be renamed in the other.
std::string childField(int row, const char* part) { return "child" + std::to_string(row) + part; }

} // namespace

const Layout428 FormNU428::kLayout{"NU428", nu::k428, kRows, kOmitted};

const CalcTable& FormNU428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/NU428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNU428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    pageNum = 1;
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58200"});
    new_fields({{"line63710", kNumber}});
    declareAmounts({"line58230", "subtotal1", "line58240", "line58280", "line58300", "line58305", "subtotal_S2",
                    "subtotal_S2_1", "subtotal2"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58360", "line58400", "subtotal_WS", "line58440", "line58480",
                    "subtotal_S11", "line58520", "line58560", "line58600", "line58640", "subtotal3", "line58689",
                    "line58689_1", "line58689_2", "line58729", "line58769", "line58769_1", "line58800", "rate",
                    "line58840", "donation1", "donation1_1", "donation2", "donation2_1", "line58969", "line58969_1",
                    "line61500"});
    declareChart();
    pageNum = 3;
    declareAmounts({"line53", "line61510", "line55", "line61500_1", "line61520", "line61540", "line61540_1",
                    "line59", "line59_1", "line60", "line61", "line61_1", "line62", "line63", "line64", "line62290",
                    "line66"});
    declareChildren(*this);
}

// Works on the form it is given, not on this one, so the caller must set pageNum before the call
// to place the rows.
void FormNU428::declareChildren(FormData& form) {
    for (int i = 1; i <= nu::kYoungChildRows; ++i) {
        form.new_field(childField(i, "_name"), kText);
        form.new_field(childField(i, "_relationship"), kText);
        form.new_field(childField(i, "_year"), kYear);
        form.new_field(childField(i, "_month"), kMonth);
        form.new_field(childField(i, "_day"), kDay);
        form.new_field(childField(i, "_SIN"), kSIN);
    }
}

// ---------------------------------------------------------------- credit amounts

void FormNU428::line63710_cal() {
    // A child counts with a name and a year of birth in the last six years.
    int children = 0;
    // Only the year is compared, not the month or day, and the earliest year itself still counts.
    // A row with a year but no name is skipped.
    for (int i = 1; i <= nu::kYoungChildRows; ++i)
        if (filled(childField(i, "_name")) && num(childField(i, "_year")) >= fed::kTaxYear - nu::kYoungChildYears)
            ++children;
    resultWhole(children);
}

// The count comes from the field, not from the child rows, so a changed line63710 carries through.
// Two children with both factors at 1 give twice the amount per child.
void FormNU428::line58230_cal() { result(num("line63710") * nu::kYoungChildAmount * partYear() * bankrupt()); }

// A person who is not resident gets a whole 0 rather than the T1's amount.
void FormNU428::line58729_cal() {
    if (resident()) result(num("line33199", "T1"));
    else resultWhole(0);
}

} // namespace t1
