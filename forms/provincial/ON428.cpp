#include "forms/provincial/ON428.h"

#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr LineRow428 kRows[] = {
#include "forms/provincial/Form428Rows.inc"
#include "forms/provincial/ON428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

// Ontario has no lines 58200, 58315, 58316, 58400 or 58600, and takes the
// minimum tax carryover on its line 59.
constexpr const char* kOmitted[] = {"line58200", "line58315", "line58316", "line58400", "line58600", "line61540_1"};

} // namespace

const Layout428 FormON428::kLayout{"ON428", on::k428, kRows, kOmitted};

const CalcTable& FormON428::calcTable() const {
    static const CalcEntry own[] = {
#include "forms/provincial/Form428Calcs.inc"
#include "forms/provincial/ON428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormON428::add_fields() {
    FormData::add_fields();
    new_fields({{"line58800_noSpouse", kMoney}, {"line58480_dependent", kMoney}});
    pageNum = 1;
    declareChart();
    new_fields({{"line58040", kMoney, 0, 0},
                {"line58080", kMoney, 0, 0},
                {"line58120", kMoney, 0, 0},
                {"line58120_1", kMoney},
                {"line58120_2", kMoney},
                {"line58120_3", kMoney},
                {"line58160", kMoney, 0, 0},
                {"line58160_1", kMoney},
                {"line58160_2", kMoney},
                {"line58160_3", kMoney},
                {"line58185", kMoney, 0, 0},
                {"subtotal1", kMoney},
                {"line58240", kMoney},
                {"line58280", kMoney},
                {"line58300", kMoney},
                {"line58305", kMoney},
                {"line58330", kMoney, 0, 0},
                {"subtotal_S2", kMoney},
                {"subtotal_S2_1", kMoney},
                {"subtotal2", kMoney}});
    pageNum = 2;
    new_fields({{"subtotal2_1", kMoney},
                {"line58360", kMoney, 0, 0},
                {"subtotal_WS", kMoney},
                {"line58440", kMoney, 0, 0},
                {"line58480", kMoney, 0, 0},
                {"subtotal_S11", kMoney},
                {"line58520", kMoney, 0, 0},
                {"line58560", kMoney, 0, 0},
                {"line58640", kMoney, 0, 0},
                {"subtotal3", kMoney},
                {"line58689", kMoney, 0, 0},
                {"line58689_1", kMoney},
                {"line58689_2", kMoney},
                {"line58729", kMoney, 0, 0},
                {"line58769", kMoney, 0, 0},
                {"line58769_1", kMoney},
                {"line58800", kMoney, 0, 0},
                {"line58800_1", kMoney}});
    declare(rateField());
    new_fields({{"line58840", kMoney, 0, 0},
                {"donation1", kMoney},
                {"donation1_1", kMoney},
                {"donation2", kMoney},
                {"donation2_1", kMoney},
                {"line58969", kMoney, 0, 0},
                {"line58969_1", kMoney},
                {"line61500", kMoney},
                {"line51", kMoney},
                {"line61510", kMoney},
                {"line53", kMoney},
                {"line61500_1", kMoney},
                {"line55", kMoney},
                {"line56", kMoney},
                {"line61520", kMoney},
                {"line58", kMoney},
                {"line59_1", kMoney},
                {"line59", kMoney},
                {"line61540", kMoney},
                {"line61", kMoney}});
    pageNum = 3;
    new_fields({{"line62", kMoney},
                {"line63", kMoney},
                {"line64", kMoney},
                {"line65", kMoney},
                {"line66_1", kMoney},
                {"line66", kMoney},
                {"line67_1", kMoney},
                {"line67", kMoney},
                {"line68_1", kMoney},
                {"line68", kMoney},
                {"line69", kMoney},
                {"line61520_1", kMoney},
                {"line71", kMoney},
                {"minimum_tax", kMoney},
                {"line73", kMoney},
                {"line74", kMoney, 0, -1, on::kTaxReductionBasic.text},
                {"line60969", kNumber},
                {"line60969_1", kMoney},
                {"line60970", kNumber},
                {"line60970_1", kMoney},
                {"line77", kMoney},
                {"line78_1", kMoney},
                {"line78", kMoney},
                {"line79", kMoney},
                {"line80_1", kMoney},
                {"line80", kMoney},
                {"line81", kMoney},
                {"line82", kMoney},
                {"line83", kMoney}});
    pageNum = 4;
    new_fields({{"line84", kMoney},
                {"in_prison", kText},
                {"line62140", kMoney},
                {"line86", kMoney},
                {"line62150_1", kMoney},
                {"line62150", kMoney},
                {"line88", kMoney},
                {"line89", kMoney},
                {"line90", kMoney},
                {"OHP_line1", kMoney}});
    for (int row = 1; row <= 5; ++row)
        for (int c = 1; c <= (row == 1 ? 3 : 4); ++c)
            new_field("OHP_line" + std::to_string(row) + "_col" + std::to_string(c), kMoney);
}

// ---------------------------------------------------------------- credits

void FormON428::line58185_cal() {
    if (resident()) result(fieldSumValue("chart58185_line5", "S5A") * bankrupt());
    else resultWhole(0);
}

void FormON428::line58689_cal() {
    result(num("line33099", "T1") + fieldSumValue("ONcost", "MEDICAL") + fieldSumValue("ONvan", "MEDICAL") +
           fieldSumValue("ONmoving", "MEDICAL"));
}

// ---------------------------------------------------------------- tax, surtax and reduction

void FormON428::line61540_cal() { result(std::min(num("line58"), num("line59"))); }

void FormON428::line66_cal() { result(on::kSurtax1Rate * std::max(0.0, num("line66_1") - on::kSurtax1Above)); }
void FormON428::line67_cal() { result(on::kSurtax2Rate * std::max(0.0, num("line67_1") - on::kSurtax2Above)); }

void FormON428::line60969_1_cal() { result(num("line60969") * on::kTaxReductionPerChild); }
void FormON428::line60970_1_cal() { result(num("line60970") * on::kTaxReductionPerChild); }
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
    const double month = num("entry_month", "ID"), day = num("entry_day", "ID");
    if (month != 0 && day != 0 && !(month == 1 && day == 1)) return resultWhole(0);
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
    const int row = name[8] - '0';
    const int column = name.back() - '0';
    const on::HealthBand& b = on::kHealthPremium[row - 1];
    const std::string cell = "OHP_line" + std::to_string(row) + "_col";
    switch (column) {
    case 1: {
        const double p = num("OHP_line1");
        result(p > b.from && p <= b.to ? p : 0);
        break;
    }
    case 2: result(std::max(0.0, num(cell + "1") - b.from)); break;
    case 3: result(num(cell + "2") * b.rate); break;
    default: result(num(cell + "1") == 0 ? 0 : num(cell + "3") + b.base); break;
    }
}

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

void FormON428::line89_cal() {
    // Within a band the chart's amount; between bands the premium reached.
    const double p = num("OHP_line1");
    if (p <= on::kHealthPremium[0].from) return result(0);
    if (p <= on::kHealthPremium[0].to) return result(num("OHP_line1_col3"));
    for (int row = 2; row <= 5; ++row) {
        const on::HealthBand& b = on::kHealthPremium[row - 1];
        if (p <= b.from) return result(b.base);
        if (p <= b.to) return result(num("OHP_line" + std::to_string(row) + "_col4"));
    }
    result(on::kHealthPremiumMax);
}

} // namespace t1
