/*
 * Computes and declares the two principal residence forms, T2091(IND) and T1255, from one shared
 * set of formulas. Row lists pulled in through Rows.inc feed two kinds of table: the LineDecl
 * arrays, which the definition classes pass to declareLines, and the calc tables, which bind lines
 * to the _cal methods. Each formula reads other lines by name and hands its answer to result,
 * resultWhole or resultText, so amounts pass from line to line through the fields. Where the forms
 * part ways, either byRepresentative() decides or T1255's own row list replaces the formula.
 */
#include "forms/gains/T2091.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Globals.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;
using formula::ticked;

namespace {

// Serves both add_cal_srcs() and lines(). Its pair of row lists has to match the pair in
// FormPrincipalResidence::calcTable(): a list added to just one of them would leave lines declared
// without formulas, or formulas without declarations.
constexpr LineDecl kT2091Lines[] = {
#define T1_ROWS_DECLS "forms/gains/T2091Lines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_DECLS "forms/gains/T2091OnlyLines.inc"
#include "forms/Rows.inc"
};

// The same shared rows with T1255's own list after them; FormT1255::calcTable() includes the same
// pair.
constexpr LineDecl kT1255Lines[] = {
#define T1_ROWS_DECLS "forms/gains/T2091Lines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_DECLS "forms/gains/T1255OnlyLines.inc"
#include "forms/Rows.inc"
};

// A quotient whose divisor is 0 is 0.
void quotient(const char* a, const char* b) {
    const double d = n(b);
    // The test is for exactly 0, so a negative divisor still divides. An unselected section leaves
    // its years line at 0, and this is what turns its quotient into 0 as well.
    if (d == 0) return FormData::resultWhole(0);
    FormData::result(n(a) / d);
}
// A line of a section of Part 2: the amount when the section is selected.
void section(const char* selector, double amount) {
    // The caller has already worked out the amount when this test runs, so the lines it names are
    // read even for an unselected section.
    if (!ticked(selector)) return FormData::resultWhole(0);
    FormData::result(amount);
}

// An unknown field name gives an empty string, so the getters below need no null test of their
// own.
std::string fieldText(const FormData& c, const char* name) {
    FieldData* f = c.field(name);
    return f ? f->value : std::string();
}

// The match is exact and case-sensitive; an empty or absent country answers false. The unnamed int
// is there to fit the signature the getter table expects.
GetterAnswer gIsCanUsa(const FormData& c, int) {
    const std::string country = fieldText(c, "country1");
    return GetterAnswer::flag(country == "CAN" || country == "USA");
}
// Cutting from position 0 is valid for a string of any length, so a short or empty street comes
// back whole.
GetterAnswer gStreet1(const FormData& c, int) { return GetterAnswer::of(fieldText(c, "street1").substr(0, 60)); }
GetterAnswer gStreetAddress(const FormData& c, int) {
    return GetterAnswer::of(fieldText(c, "street1").substr(0, 30));
}
GetterAnswer gLine9956(const FormData& c, int) {
    FieldData* f = c.field("line9956");
    const double years = f ? f->numValue : 0;
    // No years means an empty answer, not "00".
    if (years == 0) return GetterAnswer::of({});
    std::string s = fmtWhole(years);
    // Pads a single digit to two characters: "7" becomes "07", while "12" stays as it is.
    if (s.size() < 2) s.insert(0, "0");
    return GetterAnswer::of(s);
}

} // namespace

// ---------------------------------------------------------------- definitions

void FormT2091_IND_s::init() {
    formName = "T2091(IND)";
    formNumber = "T2091(IND)";
    add_formData();
}
void FormT2091_IND_s::add_cal_srcs() { declareLines(*this, kT2091Lines); }
std::span<const LineDecl> FormT2091_IND_::lines() { return kT2091Lines; }

void FormT1255s::init() {
    formName = "T1255";
    add_formData();
}
void FormT1255s::add_cal_srcs() { declareLines(*this, kT1255Lines); }
std::span<const LineDecl> FormT1255::lines() { return kT1255Lines; }

// The table is built on the first call and then shared by every copy of the form. T2091(IND)
// inherits this version; FormT1255 overrides it.
const CalcTable& FormPrincipalResidence::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/gains/T2091Lines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_CALCS "forms/gains/T2091OnlyLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

const CalcTable& FormT1255::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/gains/T2091Lines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_CALCS "forms/gains/T1255OnlyLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

const GetterTable& FormPrincipalResidence::getters() {
    // Both street names read the field street1 and differ only in the cut: 60 characters for one,
    // 30 for the other.
    static const GetterTable t{{"IsCanUsa", &gIsCanUsa},
                               {"street1", &gStreet1},
                               {"street_address", &gStreetAddress},
                               {"line9956", &gLine9956}};
    return t;
}

void FormPrincipalResidence::add_netfile_fields() {
    fieldCount = 0;
    add_netfile_field("9954", "$", "(line9954)");
    add_netfile_field("9955", "$", "(line9955)");
    add_netfile_field("9956", "A", "$line9956");
}

// ---------------------------------------------------------------- fields

void FormPrincipalResidence::add_fields() {
    FormDataSFD::add_fields();   // the filing line table, built and sorted once
    new_field("netfile", kText);
    // pageNum is running state for the new_field calls that follow, so each assignment must stay
    // ahead of the fields of its page.
    pageNum = 2;
    new_fields({{"tax_year", kText}, {"street1", kText, 3}, {"city1", kText}, {"province1", kText},
                {"postal_code1", kText}, {"country1", kText}, {"line9955", kYear}, {"line9954", kMoney},
                {"rep_name", kText}, {"name", kText}, {"SIN", kSIN}, {"line1", kNumber}, {"line2", kNumber},
                {"line9956", kNumber}});
    pageNum = 3;
    new_fields({{"line4", kNumber}, {"line5", kNumber}, {"line6", kNumber}, {"line7", kNumber}});
    for (int i = 8; i <= 19; ++i) {
        const std::string l = "line" + std::to_string(i);
        // Slips line17_1 in just before line17; line53_1 gets the same treatment further down.
        if (i == 17) new_field("line17_1", kMoney);
        new_field(l, kMoney);
    }
    new_fields({{"line20", kNumber}, {"line21", kMoney}, {"line22", kNumber}, {"line23", kMoney},
                {"line23_1", kMoney}, {"line24", kMoney}, {"part2_A", kText}, {"line25", kMoney}, {"line26", kMoney},
                {"line27", kMoney}, {"line28", kMoney}, {"line29", kNumber}, {"line30", kMoney}, {"line31", kNumber},
                {"line32_1", kMoney}, {"line32", kMoney}, {"line33", kMoney}});
    pageNum = 4;
    new_fields({{"part2_B", kText}, {"line34", kMoney}, {"line35", kMoney}, {"line36", kMoney}, {"line37", kMoney},
                {"line38_1", kMoney}, {"line38", kMoney}, {"line39", kMoney}, {"line40", kMoney}, {"line41", kNumber},
                {"line42", kMoney}, {"line43", kNumber}, {"line44_1", kMoney}, {"line44", kMoney}});
    for (int i = 45; i <= 56; ++i) {
        const std::string l = "line" + std::to_string(i);
        if (i == 53) new_field("line53_1", kMoney);
        new_field(l, kMoney);
    }
    new_fields({{"P1_line57", kMoney}, {"line57", kMoney}});

    // The worksheet: counts of years are numbers, amounts money.
    auto ws = [this](int i, int type) { new_field("ws_line" + std::to_string(i), type); };
    pageNum = 5;
    if (!byRepresentative()) new_field("ws_line1_1", kNumber);
    for (int i = 1; i <= 6; ++i) ws(i, kNumber);
    for (int i : {7, 8, 10, 12, 13, 9, 11, 14, 15, 16}) ws(i, kMoney);
    new_field("ws_line17_1", kMoney);
    ws(17, kMoney);
    ws(18, kMoney);
    pageNum = 6;
    for (int i = 19; i <= 58; ++i) {
        const bool count = i == 19 || i == 23 || i == 25 || i == 32 || i == 34 || i == 43 || i == 45;
        if (i == 26 || i == 35 || i == 40 || i == 46 || i == 55) {
            ws(i, kMoney);
            new_field("ws_line" + std::to_string(i) + "_1", kMoney);
            // These lines are followed by their _1 field, and the continue keeps the plain call
            // below from adding the line a second time.
            continue;
        }
        ws(i, count ? kNumber : kMoney);
    }
    pageNum = 7;
    ws(59, kMoney);
    ws(60, kNumber);
    ws(61, kMoney);
    ws(62, kNumber);
    new_field("ws_line63_1", kMoney);
    for (int i = 63; i <= 66; ++i) ws(i, kMoney);
}

// Uses the same nonzero test on line9956 as netfile_cal(), so the two answers change together.
int FormPrincipalResidence::printNum() { return formula::anyNonZero(*this, {"line9956"}) ? 0 : -1; }

// ---------------------------------------------------------------- designation and gain

void FormPrincipalResidence::SIN_cal() { resultText(text("SIN", "ID")); }
void FormPrincipalResidence::line20_cal() { result(n("line4") + 1); }
void FormPrincipalResidence::line23_1_cal() { quotient("line21", "line22"); }

// ---------------------------------------------------------------- Part 2, sections A and B

void FormPrincipalResidence::line25_cal() { section("part2_A", n("line12")); }
void FormPrincipalResidence::line26_cal() { section("part2_A", n("line11")); }
// The added 1 sits inside the section test, so an unselected section gives 0 here and not 1.
void FormPrincipalResidence::line29_cal() { section("part2_A", n("line2") + 1); }
void FormPrincipalResidence::line31_cal() { section("part2_A", n("line6")); }
void FormPrincipalResidence::line32_1_cal() { quotient("line30", "line31"); }
void FormPrincipalResidence::line34_cal() { section("part2_B", n("line8")); }
void FormPrincipalResidence::line35_cal() { section("part2_B", n("line12")); }
void FormPrincipalResidence::line36_cal() { section("part2_B", n("line13")); }
void FormPrincipalResidence::line37_cal() { section("part2_B", n("line9")); }
void FormPrincipalResidence::line41_cal() { section("part2_B", n("line1")); }
void FormPrincipalResidence::line43_cal() { section("part2_B", n("line5")); }
void FormPrincipalResidence::line44_1_cal() { quotient("line42", "line43"); }

// ---------------------------------------------------------------- result

// The Part 2 result caps the gain when its section applies (section B on
// T2091(IND), section A on T1255).
void FormPrincipalResidence::line54_cal() {
    const bool capped = ticked(byRepresentative() ? "part2_A" : "part2_B");
    result(capped ? std::min(n("line24"), n("line53")) : n("line24"));
}
void FormPrincipalResidence::netfile_cal() {
    if (n("line9956") != 0) return resultText("2");
    resultText("");
}

// ---------------------------------------------------------------- worksheet: years

// T1255's worksheet copies lines 1 and 5 to its lines 1 and 4, and its own
// lines 10 and 7 to lines 14 and 15 (rows of T1255OnlyLines.inc): these
// four formulas are T2091(IND)'s alone.
void FormPrincipalResidence::ws_line1_cal() { result(floorZero(n("line1") - n("ws_line1_1"))); }
// The years owned before 1995: the years owned less the tax years from 1995
// to this one.
void FormPrincipalResidence::ws_line4_cal() {
    // The + 1 counts both end years. With a base year of 1995 and a current year of 2024 the span
    // is 30 years: 35 years owned leave 5, and 20 owned would give -10, floored to 0.
    result(floorZero(n("line5") - (currTaxYear - fed::kElectionBaseYear + 1)));
}

// ---------------------------------------------------------------- worksheet: amounts

void FormPrincipalResidence::ws_line14_cal() {
    if (n("ws_line7") > n("ws_line10")) return result(n("ws_line10"));
    resultWhole(0);
}
void FormPrincipalResidence::ws_line15_cal() {
    if (n("ws_line7") > n("ws_line10")) return result(n("ws_line7"));
    resultWhole(0);
}
void FormPrincipalResidence::ws_line16_cal() { result(n("ws_line14") * fed::kElectionFairMarketValueFactor); }
void FormPrincipalResidence::ws_line19_cal() {
    result(n("ws_line7") > n("ws_line10") ? n("ws_line18") : n("ws_line10"));
}
void FormPrincipalResidence::ws_line23_cal() { result(n("ws_line3") + 1); }
void FormPrincipalResidence::ws_line26_1_cal() { quotient("ws_line24", "ws_line25"); }
void FormPrincipalResidence::ws_line28_cal() { section("part2_A", n("ws_line11")); }
void FormPrincipalResidence::ws_line29_cal() { section("part2_A", n("ws_line9")); }
void FormPrincipalResidence::ws_line32_cal() { section("part2_A", n("ws_line2") + 1); }
void FormPrincipalResidence::ws_line34_cal() { section("part2_A", n("ws_line5")); }
void FormPrincipalResidence::ws_line35_1_cal() { quotient("ws_line33", "ws_line34"); }
void FormPrincipalResidence::ws_line37_cal() { section("part2_B", n("ws_line19")); }
void FormPrincipalResidence::ws_line38_cal() { section("part2_B", n("ws_line11")); }
void FormPrincipalResidence::ws_line39_cal() { section("part2_B", n("ws_line12")); }
void FormPrincipalResidence::ws_line43_cal() { section("part2_B", n("ws_line1")); }
void FormPrincipalResidence::ws_line45_cal() { section("part2_B", n("ws_line4")); }
void FormPrincipalResidence::ws_line46_1_cal() { quotient("ws_line44", "ws_line45"); }
void FormPrincipalResidence::ws_line59_cal() {
    const bool sections = byRepresentative() ? ticked("part2_A") : ticked("part2_A") || ticked("part2_B");
    result(sections ? n("ws_line58") : n("ws_line27"));
}
void FormPrincipalResidence::ws_line63_1_cal() { quotient("ws_line61", "ws_line62"); }

} // namespace t1
