/*
 * Builds the Ontario tax form and works the parts that the shared frame does not cover. The rows
 * file supplies the layout and the calculation list, and add_fields declares the fields of four
 * pages. After the credits come two surtaxes, the tax reduction, the credit taken from ON428-A and
 * the food program credit. The health premium is worked in a chart of five rows, whose cells share
 * premiumCell; healthPremium then picks the one amount that applies.
 */
#include "forms/provincial/ON428.h"

#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/ON428Lines.inc"
#include "forms/Rows.inc"
};

// Ontario has no lines 58200, 58315, 58316, 58400 or 58600, and takes the
// minimum tax carryover on its line 59.
constexpr const char* kOmitted[] = {"line58200", "line58315", "line58316", "line58400", "line58600", "line61540_1"};

} // namespace

const Layout428 FormON428::kLayout{"ON428", on::k428, kRows, kOmitted};

// The tables are built once, on the first call, and the same reference is returned afterwards.
const CalcTable& FormON428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/ON428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormON428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    // Kept in files of the return, read by nothing.
    for (const char* name : {"line45Foreign", "line51Foreign", "line53Foreign", "line57Foreign", "line66Foreign",
                             "line67Foreign_1", "line67Foreign", "line68Foreign", "cost_of_attendant_care",
                             "van_adapted_for_wheelchair", "moving_expense_for_patient"})
        new_field(name, kMoney);
    pageNum = 1;
    declareChart();
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58185", "subtotal1", "line58240", "line58280",
                    "line58300", "line58305", "line58330", "subtotal_S2", "subtotal_S2_1", "subtotal2"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58360", "subtotal_WS", "line58440", "line58480", "subtotal_S11", "line58520",
                    "line58560", "line58640", "subtotal3", "line58689", "line58689_1", "line58689_2", "line58729",
                    "line58769", "line58769_1", "line58800", "line58800_1", "rate", "line58840", "donation1",
                    "donation1_1", "donation2", "donation2_1", "line58969", "line58969_1", "line61500", "line51",
                    "line61510", "line53", "line61500_1", "line55", "line56", "line61520", "line58", "line59_1",
                    "line59", "line61540", "line61"});
    pageNum = 3;
    declareAmounts({"line62", "line63", "line64", "line65", "line66_1", "line66", "line67_1", "line67", "line68_1",
                    "line68", "line69", "line61520_1", "line71", "minimum_tax", "line73"});
    new_fields({{"line74", kMoney, 0, -1, on::kTaxReductionBasic.text}, {"line60969", kNumber}});
    declareAmounts({"line60969_1"});
    new_field("line60970", kNumber);
    declareAmounts({"line60970_1", "line77", "line78_1", "line78", "line79", "line80_1", "line80", "line81", "line82",
                    "line83"});
    pageNum = 4;
    declareAmounts({"line84"});
    new_field("in_prison", kText);
    declareAmounts({"line62140", "line86", "line62150_1", "line62150", "line88", "line89", "line90", "OHP_line1"});
    // Row 1 has three columns and the others four, because row 1 has no column that adds a base
    // amount. The list of T1_PREMIUM_CELL lines below must match these fields.
    for (int row = 1; row <= 5; ++row)
        for (int c = 1; c <= (row == 1 ? 3 : 4); ++c)
            new_field("OHP_line" + std::to_string(row) + "_col" + std::to_string(c), kMoney);
}

// ---------------------------------------------------------------- credits

void FormON428::line58185_cal() {
    // The amount from S5A is scaled by bankrupt() only, without the partYear() factor that
    // line77_cal uses.
    if (resident()) result(fieldSumValue("chart58185_line5", "S5A") * bankrupt());
    else resultWhole(0);
}

void FormON428::line58689_cal() {
    result(num("line33099", "T1") + fieldSumValue("ONcost", "MEDICAL") + fieldSumValue("ONvan", "MEDICAL") +
           fieldSumValue("ONmoving", "MEDICAL"));
}

// ---------------------------------------------------------------- tax, surtax and reduction

void FormON428::line61540_cal() { result(std::min(num("line58"), num("line59"))); }

// Each surtax applies only to the part of its own input above its own threshold. An input 1,000
// over gives 1,000 times the rate; at or below the threshold the maximum with 0 keeps the result
// from going negative.
void FormON428::line66_cal() { result(on::kSurtax1Rate * std::max(0.0, num("line66_1") - on::kSurtax1Above)); }
void FormON428::line67_cal() { result(on::kSurtax2Rate * std::max(0.0, num("line67_1") - on::kSurtax2Above)); }

void FormON428::line60969_1_cal() { result(num("line60969") * on::kTaxReductionPerChild); }
void FormON428::line60970_1_cal() { result(num("line60970") * on::kTaxReductionPerChild); }
// The part-year factor is applied once, to the sum of the basic reduction and both per-child
// amounts, so those amounts must not be scaled beforehand.
void FormON428::line77_cal() { result((num("line74") + num("line60969_1") + num("line60970_1")) * partYear()); }
void FormON428::line78_cal() { result(num("line78_1") * 2); }

void FormON428::line80_cal() {
    // No reduction in a year of minimum tax.
    if (num("minimum_tax") != 0) resultWhole(0);
    else result(num("line80_1"));
}

// ---------------------------------------------------------------- credits after the tax

void FormON428::line62140_cal() {
    // Not for a person in prison, paying minimum tax, or in the year before
    // a bankruptcy; an immigrant only from 1 January.
    if (filled("in_prison") || num("minimum_tax") != 0 || filled("preBankrupt", "APPENDIX")) return resultWhole(0);
    // Both month and day must be present for the entry date to count. Month 3 and day 15 give no
    // credit, 1 and 1 keep it, and a month without a day is passed over.
    const double month = num("entry_month", "ID"), day = num("entry_day", "ID");
    if (month != 0 && day != 0 && !(month == 1 && day == 1)) return resultWhole(0);
    // Part A of ON428-A starts from 0 for a person with a partner and Part B from 0 for one
    // without, which is why the two results can be added.
    result(num("line20", "ON428-A") + num("line41", "ON428-A"));
}

void FormON428::line62150_1_cal() { result(num("line62150") * on::kFoodProgramRate); }

void FormON428::line88_cal() {
    // Never below the tax on split income.
    result(std::max(std::max(0.0, num("line86") - num("line62150_1")), num("line50", "T1206")));
}

// ---------------------------------------------------------------- the health premium

void FormON428::premiumCell() {
    const std::string& name = calcField()->fieldName;   // OHP_line<row>_col<column>
    // The prefix OHP_line has eight characters, so index 8 is the row digit: OHP_line3_col2 gives
    // row 3 and column 2. This works only while rows and columns have a single digit.
    const int row = name[8] - '0';
    const int column = name.back() - '0';
    const on::HealthBand& b = on::kHealthPremium[row - 1];
    const std::string cell = "OHP_line" + std::to_string(row) + "_col";
    switch (column) {
    // The income appears only in the row whose band holds it; the lower bound is excluded and the
    // upper included, so an income on a shared edge falls in one row.
    case 1: {
        const double p = num("OHP_line1");
        result(p > b.from && p <= b.to ? p : 0);
        break;
    }
    case 2: result(std::max(0.0, num(cell + "1") - b.from)); break;
    case 3: result(num(cell + "2") * b.rate); break;
    // The base is added only when the row holds the income. Without this test each unused row
    // would show its base as if it were a premium.
    default: result(num(cell + "1") == 0 ? 0 : num(cell + "3") + b.base); break;
    }
}

// The calculation list needs a separate function for each field, so the macro makes one per cell
// and each hands over to premiumCell.
#define T1_PREMIUM_CELL(row, column) \
    void FormON428::OHP_line##row##_col##column##_cal() { premiumCell(); }
T1_PREMIUM_CELL(1, 1)
T1_PREMIUM_CELL(1, 2)
T1_PREMIUM_CELL(1, 3)
T1_PREMIUM_CELL(2, 1)
T1_PREMIUM_CELL(2, 2)
T1_PREMIUM_CELL(2, 3)
T1_PREMIUM_CELL(2, 4)
T1_PREMIUM_CELL(3, 1)
T1_PREMIUM_CELL(3, 2)
T1_PREMIUM_CELL(3, 3)
T1_PREMIUM_CELL(3, 4)
T1_PREMIUM_CELL(4, 1)
T1_PREMIUM_CELL(4, 2)
T1_PREMIUM_CELL(4, 3)
T1_PREMIUM_CELL(4, 4)
T1_PREMIUM_CELL(5, 1)
T1_PREMIUM_CELL(5, 2)
T1_PREMIUM_CELL(5, 3)
T1_PREMIUM_CELL(5, 4)
#undef T1_PREMIUM_CELL

double FormON428::healthPremium(std::string_view form) {
    // Within a band the chart's amount; between bands the premium reached.
    const double p = num("OHP_line1", form);
    // The tests go up the chart and rely on the bands being in ascending order.
    if (p <= on::kHealthPremium[0].from) return 0;
    // Row 1 ends at column 3, so its amount is read there and not from column 4.
    if (p <= on::kHealthPremium[0].to) return num("OHP_line1_col3", form);
    for (int row = 2; row <= 5; ++row) {
        const on::HealthBand& b = on::kHealthPremium[row - 1];
        // An income past the previous band but not yet inside this one owes this band's base. One
        // between rows 1 and 2 therefore gets the base of row 2, without reading a cell.
        if (p <= b.from) return b.base;
        if (p <= b.to) return num("OHP_line" + std::to_string(row) + "_col4", form);
    }
    // Reached only when the income is above the upper bound of row 5.
    return on::kHealthPremiumMax;
}

// The empty name makes healthPremium read the chart on this form.
void FormON428::line89_cal() { result(healthPremium({})); }

} // namespace t1
