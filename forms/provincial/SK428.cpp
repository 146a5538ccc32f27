/*
 * Declares the Saskatchewan form's fields page by page, works the credit and tax lines that have
 * their own formulas here, and screens typed entries. SK428Lines.inc fills both the row table that
 * goes into kLayout and the list of calculations in calcTable, where tableOf joins that list to
 * the layout. The _cal methods read their inputs by field name, from this form or from T1 and
 * T1WS, and hand the answer to result or resultWhole. Limits are checked on entry in
 * form_validate, and the labour-sponsored limit is applied again to the sum when the credit is
 * worked.
 */
#include "forms/provincial/SK428.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/credits/Credits.h"
#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/SK428Lines.inc"
#include "forms/Rows.inc"
};

// Saskatchewan has no lines 58330 and 58600.
constexpr const char* kOmitted[] = {"line58330", "line58600"};

} // namespace

const Layout428 FormSK428::kLayout{"SK428", sk::k428, kRows, kOmitted};

const CalcTable& FormSK428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/SK428Lines.inc"
#include "forms/Rows.inc"
    };
    // Both tables are function-local statics, built once on the first call; own must come first
    // because tableOf reads it.
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormSK428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    // Kept in files of the return, read by nothing.
    for (const char* name : {"line61520_1", "line6153", "line6153_1"}) new_field(name, kMoney);
    // The page number holds for the fields declared after it, so moving a name across one of these
    // assignments moves the field to another page.
    pageNum = 1;
    declareChart();
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58200", "line58210", "line58220"});
    new_fields({{"line58209", kNumber}});
    declareAmounts({"subtotal1"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58240", "line58280", "line58300", "line58305", "line58315", "line58316",
                    "line58317", "line58357", "subtotal_S2", "subtotal_S2_1", "subtotal2", "line58360", "line58400",
                    "subtotal_WS", "line58440", "line58480", "subtotal_S11", "line58520", "line58560", "line58640",
                    "subtotal3", "line58689", "line58689_1", "line58689_2", "line58729", "line58769", "line58769_1",
                    "line58800", "line58800_1", "rate", "line58840", "donation1", "donation1_1", "donation2",
                    "donation2_1", "line58969", "line58969_1", "line61500"});
    pageNum = 3;
    declareAmounts({"line57", "line61499", "line59", "line61510", "line61", "line61500_1", "line61520", "line61540",
                    "line61540_1", "line65", "line65_1", "line66", "line67", "line67_1", "line68", "line69",
                    "line70", "line63554", "political", "line73", "line74", "line75", "line63557", "line63557_1",
                    "line77", "line78", "line79", "line63640", "line81"});
    // Called while pageNum is still 3, which puts the children's chart on the third page.
    declareChildren(*this);
}

// Field names are built from the row number, from child1_name to child5_SIN, so code that looks up
// a row has to build them the same way.
void FormSK428::declareChildren(FormData& form) {
    for (int i = 1; i <= 5; ++i) {
        const std::string row = "child" + std::to_string(i);
        form.new_field(row + "_name", kText);
        form.new_field(row + "_relationship", kText);
        form.new_field(row + "_DOB_year", kYear);
        form.new_field(row + "_DOB_month", kMonth);
        form.new_field(row + "_DOB_day", kDay);
        form.new_field(row + "_SIN", kSIN);
    }
}

// ---------------------------------------------------------------- credit amounts

void FormSK428::line58210_cal() {
    // Not on the return of a person who died in the year (a full date of
    // death).
    if (formula::fullDateOfDeath()) return resultWhole(0);
    // The factors multiply the full amount: with 2 children, a partYear() of 0.5 and a bankrupt()
    // of 1, the result is one child's full amount.
    result(num("line58209") * sk::kChildAmount * partYear() * bankrupt());
}

void FormSK428::line58220_cal() {
    // The T1WS line only switches the supplement on: any amount other than 0 gives the same
    // supplement, before the two factors reduce it.
    if (num("line30100_line1", "T1WS") == 0) return resultWhole(0);
    result(sk::kSeniorSupplement * partYear() * bankrupt());
}

void FormSK428::line58729_cal() {
    // The federal amount is carried over only when resident() holds; otherwise the line is 0
    // whatever T1 shows.
    if (resident()) result(num("line33199", "T1"));
    else resultWhole(0);
}

// ---------------------------------------------------------------- Saskatchewan tax

void FormSK428::political_cal() {
    result(west428::politicalCredit(num("line63554"), sk::kPoliticalFlatAbove, sk::kPoliticalMax, "SK428WS",
                                    "political_"));
}

void FormSK428::line63557_cal() {
    result(std::min<double>(num("line74") + num("line75"), sk::kLabourSponsoredMax));
}

// ---------------------------------------------------------------- entries

bool FormSK428::form_validate(FieldData& f, const std::string& typedText) {
    const std::string& n = f.fieldName;
    const double entered = numberOf(typedText);
    if (n == "line58357" && !credits::withinSharedCap(f, typedText, sk::kHomeBuyersMax, "58357")) return false;
    if (n == "line58317" && !credits::withinCap(typedText, sk::k428.volunteer, "58317")) return false;
    if ((n == "line74" || n == "line75") && entered > sk::kLabourSponsoredMax) {
        setMsgBox(std::string(n == "line74" ? "Line 71" : "Line 72") + " can't be greater than " +
                  dollars(sk::kLabourSponsoredMax) + ".");
        return false;
    }
    return true;
}

} // namespace t1
