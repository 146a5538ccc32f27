#include "forms/mj/ON428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/ON428.h"
#include "model/Accessors.h"
#include "model/Context.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/ON428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormON428MJ::kLayout{"ON428MJ", on::k428, kRows, {}};

const CalcTable& FormON428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/ON428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormON428MJ::add_fields() {
    FormData::add_fields();
    declareAmounts({"line45Foreign", "line51Foreign", "line53Foreign", "line57Foreign", "line66Foreign",
                    "line67Foreign_1", "line67Foreign", "line68Foreign"});
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "lineD_1", "line11"});
    new_field("line12", kPercent, 0, 4);
    declareAmounts({"line13", "line14_1", "line14"});
    new_field("line15", kPercent, 0, 0, "100");
    for (const char* n : {"line16", "line17_1", "line17"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line18_1", "line18", "line19", "line20", "line21", "line22", "line23", "line24", "line25_1",
                    "line25"});
    new_field("line26", kPercent, 0, 4);
    declareAmounts({"line27", "line28", "line29"});
    pageNum = 2;
    declareAmounts({"line30", "line31", "line32", "line33", "line34", "line35", "line36", "line37", "line38_1",
                    "line38", "line39_1", "line39", "line40", "line41_1"});
    new_field("line41_2", kPercent, 0, 4);
    declareAmounts({"line41_3", "line41", "line42", "line43", "line44", "line45", "line46"});
    new_field("line47_1", kMoney, 0, -1, on::kTaxReductionBasic.text);
    new_field("line47_2", kPercent, 0, 4);
    declareAmounts({"line47"});
    new_field("line60969", kNumber);
    declareAmounts({"line60969_1"});
    new_field("line60969_2", kPercent, 0, 4);
    declareAmounts({"line50_1", "line50"});
    new_field("line60970", kNumber);
    declareAmounts({"line60970_1"});
    new_field("line60970_2", kPercent, 0, 4);
    declareAmounts({"line53_1", "line53", "line54", "line55_1", "line55", "line56", "line57_1", "line57", "line58"});
    pageNum = 3;
    declareAmounts({"line59", "line60", "line61"});
    new_field("in_prison", kText);
    declareAmounts({"line62140"});
    new_field("line63", kPercent, 0, 4);
    declareAmounts({"line64_1", "line64", "line65", "line62150_1", "line62150", "line67", "line68", "line69"});
}

// ---------------------------------------------------------------- credits restored outside the share

void FormON428MJ::line14_1_cal() {
    residentOnly(num("ON_line58330", "T2203") + num("ON_line58360", "T2203"));
}
void FormON428MJ::line16_cal() { residentOnly(num("line12") * 100); }
void FormON428MJ::line17_1_cal() { residentOnly((num("line15") - num("line16")) * 100); }
void FormON428MJ::line18_1_cal() { residentOnly(num("line14") * num("line17")); }

// ---------------------------------------------------------------- split income, dividends, carryover

void FormON428MJ::line20_cal() { residentOnly(num("line55", "T1206")); }
void FormON428MJ::line22_cal() { result(resident() ? num("line19") : num("line21")); }
void FormON428MJ::line23_cal() {
    const char* line = num("line12010", "T1WS") != 0 ? "line23_line6" : "line23_line0";
    residentOnly(num(line, "ON(WS)MJ"));
}
void FormON428MJ::line28_cal() { residentOnly(std::min(num("line24"), num("line27"))); }

// ---------------------------------------------------------------- surtax

void FormON428MJ::line36_cal() { result(std::min(num("line34"), num("line35"))); }
// Only the excess over the threshold bears surtax, so an amount at or below it gives zero, and 100
// above it gives 100 times the rate. The second surtax works alike with its own threshold and
// rate.
void FormON428MJ::line38_cal() { result(on::kSurtax1Rate * std::max(0.0, num("line38_1") - on::kSurtax1Above)); }
void FormON428MJ::line39_cal() { result(on::kSurtax2Rate * std::max(0.0, num("line39_1") - on::kSurtax2Above)); }
void FormON428MJ::line43_cal() { residentOnly(num("line23")); }

// ---------------------------------------------------------------- tax reduction

void FormON428MJ::line60969_1_cal() { result(num("line60969") * on::kTaxReductionPerChild); }
void FormON428MJ::line60970_1_cal() { result(num("line60970") * on::kTaxReductionPerChild); }
// The part-year factor applies to the sum of the three amounts: 200, 400 and 0 with a factor of
// 0.5 give 300.
void FormON428MJ::line54_cal() { result((num("line47") + num("line50") + num("line53")) * partYear()); }
void FormON428MJ::line55_cal() { result(num("line55_1") * 2); }
void FormON428MJ::line57_1_cal() {
    // None in a year of minimum tax.
    if (!resident() || num("line45") != 0) return resultWhole(0);
    result(std::max(0.0, num("line55") - num("line56")));
}

// ---------------------------------------------------------------- credits after the tax

void FormON428MJ::line60_cal() {
    residentOnly(foreignTaxCredit());
}

void FormON428MJ::line61_cal() {
    // Never below the tax on split income.
    result(std::max(std::max(0.0, num("line59") - num("line60")), num("line49", "T1206")));
}

void FormON428MJ::line62140_cal() {
    // A resident's LIFT credit; not in prison, not in a year of minimum tax,
    // and for an immigrant only from 1 January.
    if (!resident() || filled("in_prison") || num("line45") != 0) return resultWhole(0);
    const double month = num("entry_month", "ID"), day = num("entry_day", "ID");
    // An entry date counts only when both month and day are filled in. 15 March gives no credit,
    // while 1 January or a blank day passes.
    if (month != 0 && day != 0 && !(month == 1 && day == 1)) return resultWhole(0);
    // ON428-AMJ takes its rate from col1_line4 of this form, so that field must not come to depend
    // on this credit.
    result(num("line20", "ON428-AMJ") + num("line41", "ON428-AMJ"));
}

void FormON428MJ::line62150_1_cal() { residentOnly(num("line62150") * on::kFoodProgramRate); }

void FormON428MJ::line67_cal() {
    const double tax = std::max(0.0, num("line65") - num("line62150_1"));
    result(resident() ? std::max(tax, num("line75", "T1206")) : tax);
}

void FormON428MJ::line68_cal() { residentOnly(FormON428::healthPremium("ON(WS)MJ")); }

} // namespace t1
