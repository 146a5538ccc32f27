// The kinds of rows of a form's line table (<F>Lines.inc). A row names the
// field it computes, the sources it reads (forms/Lines.h) and how it is
// worked: LINE is a formula of the form's own, the member name_cal(); every
// other kind is worked by one shared formula from the row's plain sources,
// in the order written, so a line that is only such a row has no formula
// of its own.
//
//   LINE(name, sources)     a formula of its own, the member name_cal()
//   START(name, sources)    the same, linked from start-up on a statement
//                           built on first use (forms/business/Statement.h)
//   COPY(name, sources)     the value of its one source
//   SUM(name, sources)      the sum of the sources
//   LESS(name, sources)     the first source less the others (may be negative)
//   FLOOR(name, sources)    the first source less the others, not below 0
//   LEAST(name, sources)    the smallest of the sources (the lesser of)
//   TIMES(name, sources)    the product of the sources (an amount times a rate)
//   CELL(name, sources)     a cell of a chart, worked row by row by the
//                           form's chart formula (its column's CHART entry)
//
// Some families add kinds that read a figure of their own table; their
// frames give the formula (forms/provincial/Form428.h and
// forms/provincial/tforms/EquityCredit.h say what each does):
//   the 428 forms:       MINTAX, FOREIGN, GUARD, SHARE, MJLINE (and the
//                        bracket chart's own two kinds)
//   the equity credits:  CAP, LEASTCAP, LIMITED, TAX
//
// A table is expanded by forms/Rows.inc, which opens the row macros for one
// use, includes the table and closes them again. Name the table in the
// macro of the use, then include Rows.inc:
//
//   #define T1_ROWS_MEMBERS "forms/credits/XMPLLines.inc"   // in the copy class:
//   #include "forms/Rows.inc"                                // void name_cal(); of each LINE
//
//   T1_ROWS_DECLS   LineDecl rows for declareLines (every row)
//   T1_ROWS_CALCS   calculation entries (CALC(name) of each LINE, the shared
//                   formula of each other row)
//   T1_ROWS_TABLE   rows::Row rows: name, sources and kind (a family's layout)
//   T1_ROWS_START_DECLS / T1_ROWS_LATER_DECLS
//                   the START rows / the other rows, as LineDecl rows
//
// A computed line that is a row of a shared kind needs no field of its own
// in add_fields: declareRowFields gives each row without a field a money
// field on the page in progress.
#pragma once

#include "forms/Lines.h"
#include "model/Calc.h"

#include <span>
#include <string_view>
#include <vector>

namespace t1 {

class FormData;

// The sources of a form's line as its declared row names them, parsed once
// (none for a line without a row); kept by forms/Lines.cpp beside the rows.
const std::vector<SourceRef>& sourcesOfLine(std::string_view form, std::string_view name);

namespace rows {

enum class Kind : unsigned char {
    kOwn,
    // Shared by every form.
    kCopy,
    kSum,
    kLess,
    kFloor,
    kLeast,
    kTimes,
    // The 428 forms' (Form428.cpp).
    kMinTax,
    kForeign,
    kGuard,
    kShare,
    kBand,
    kColumnTax,
    // The equity credits' (EquityCredit.cpp).
    kCap,
    kLeastCap,
    kLimited,
    kTax,
};

struct Row {
    const char* name;
    const char* sources;
    Kind kind;
};

// The formulas of the kinds every form shares; nullptr for kOwn and for a
// family's kind.
void copyOf(FormData&);
void sum(FormData&);
void less(FormData&);
void floorLess(FormData&);
void least(FormData&);
void times(FormData&);
constexpr CalcFn formulaOf(Kind kind) {
    switch (kind) {
    case Kind::kCopy: return copyOf;
    case Kind::kSum: return sum;
    case Kind::kLess: return less;
    case Kind::kFloor: return floorLess;
    case Kind::kLeast: return least;
    case Kind::kTimes: return times;
    default: return nullptr;
    }
}

// The sources of the line being calculated, as the row its form declared
// names them (none outside a calculation or for a line without a row).
const std::vector<SourceRef>& sourcesOfCalc();
// The values of the plain sources of the line being calculated, in the
// order written.
std::vector<double> valuesOfCalc();

// The rows as the engine declares them (name and sources).
std::vector<LineDecl> declsOf(std::span<const Row> rows);

// Gives each row that names no field of the copy yet a money field on the
// page in progress. The line table's declaration calls it for each row the
// copy's own fields left without one (forms/Lines.cpp).
void declareRowFields(FormData& copy, std::span<const LineDecl> lines);

} // namespace rows
} // namespace t1

// The pieces Rows.inc puts together.
#define T1_ROWS_KIND_(name, sources, kind) ::t1::rows::Row{#name, sources, ::t1::rows::Kind::kind},
#define T1_ROWS_CALC_(name, kind) ::t1::CalcEntry{#name, ::t1::rows::formulaOf(::t1::rows::Kind::kind)},
