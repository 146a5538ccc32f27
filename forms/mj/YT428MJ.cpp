/*
 * Supplies Yukon's rows, figures and fields to the shared Form428MJ calculation and adds the lines
 * that need sources of their own. calcTable joins the layout's entries with the methods here,
 * which draw on T1206, T2203, YT(WS)MJ and YT432. Several of them depend on residence: a
 * non-resident gets 0 or a different source.
 */
#include "forms/mj/YT428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "forms/provincial/YT428.h"
#include "model/Accessors.h"
#include "model/Context.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/YT428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormYT428MJ::kLayout{"YT428MJ", yt::k428, kRows, {}};

const CalcTable& FormYT428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/YT428MJLines.inc"
#include "forms/Rows.inc"
    };
    // Both tables are function statics, so they are built once, on the first call, and shared by
    // all copies.
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormYT428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line10", "line11", "lineD_1", "line13", "line14", "line14_1", "line15", "line15_1",
                    "line16", "line17", "line17_1", "line18"});
    new_field("line19", kPercent, 0, 4);
    declareAmounts({"line20", "line21_1", "line21", "line22", "line23"});
    // Starts at 100 percent, unlike the percentages beside it, which start without a value.
    new_field("line24", kPercent, 0, 0, "100");
    for (const char* n : {"line25", "line26_1", "line26"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line27_1", "line27", "line28", "line29", "line30"});
    pageNum = 2;
    declareAmounts({"line31", "line63810", "line33", "line34", "line35", "line36", "line37", "line38", "line39",
                    "line63811", "line63812", "line63813", "line43", "line63860", "line45", "line63850", "line47",
                    "line48"});
}

// ---------------------------------------------------------------- before the credits of page 2

void FormYT428MJ::line10_cal() {
    // A non-resident's tax on split income is Yukon's row of T1206.
    result(resident() ? num("line55", "T1206") : num("line80_prov12", "T1206"));
}

void FormYT428MJ::line13_cal() {
    if (!resident()) return resultWhole(0);
    // The worksheet holds two results for this line; a nonzero line12010 on T1WS selects
    // line13_line6, and otherwise line13_line0 is taken.
    result(num(num("line12010", "T1WS") != 0 ? "line13_line6" : "line13_line0", "YT(WS)MJ"));
}

void FormYT428MJ::line21_1_cal() {
    if (!resident()) return resultWhole(0);
    // Adds five of the Yukon amounts in T2203's credit block, so a change there reaches this line.
    double s = 0;
    for (const char* l : {"YT_line58189", "YT_line58310", "YT_line58326", "YT_line58330", "YT_line58360"})
        s += num(l, "T2203");
    result(s);
}

void FormYT428MJ::line29_cal() {
    residentOnly(foreignTaxCredit());
}

// ---------------------------------------------------------------- page 2

void FormYT428MJ::line36_cal() {
    result(std::min({num("line34"), num("line35"), static_cast<double>(yt::kSmallBusinessClaimMax)}));
}

void FormYT428MJ::line63860_cal() {
    residentOnly(num("line6", "YT432"));
}

void FormYT428MJ::line47_cal() {
    result(west428::politicalCredit(num("line63850"), yt::kPoliticalFlatAbove, yt::kPoliticalMax, "YT(WS)MJ",
                                    "line47_"));
}

// Shares the entry checks of the single-province form, telling them that the line concerned is
// line39 here.
bool FormYT428MJ::form_validate(FieldData& f, const std::string& typedText) { return FormYT428::entryAccepted(*this, f, typedText, "line39", "39"); }

} // namespace t1
