// One declaration per computed line: its name, the sources its formula
// reads, and (by the name) the formula itself, the member <name>_cal().
//
// A form lists its lines once, in a file of rows beside its formulas
// (forms/federal/T1Lines.inc; the kinds of rows: forms/Rows.h):
//
//   LINE(line10120, "T4:box42")
//   COPY(line23500, "T1WS:line23500_line21")
//
// and expands that list through forms/Rows.inc, once for each use: into the
// member declarations of its copy class, into its calculation table and
// into the table its definition declares the links from:
//
//   class FormT1 : public FormData {
//   #define T1_ROWS_MEMBERS "forms/federal/T1Lines.inc"
//   #include "forms/Rows.inc"
//   };
//
// A source is a field of the same copy ("line10100"), a field of another
// form ("T4:box42", copy 0 of that form in the same return; a formula that
// walks every copy declares copy 0's field), or of the parent copy of a
// child form ("parent:first_name"). Two marks say what a plain source does not:
//   "~T1:line23600"  a link kept only so that a change of the source
//                    recalculates the line: the formula does not read it.
//   "?T1:line23600"  a read the formula makes on purpose without a link: a
//                    change of the source must not recalculate the line.
// The tracing test (tests/forms/line_sources_test.cpp) runs every formula
// and fails on a read its row does not name.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace t1 {

class FormData;

class FormBase;

struct LineDecl {
    const char* name;
    const char* sources;
};

struct SourceRef {
    enum Kind { kRead, kTrigger, kUntracked };
    std::string_view form;   // empty: the same copy
    std::string_view field;
    Kind kind = kRead;
};

// The sources of a row, in the order written.
std::vector<SourceRef> parseSources(std::string_view sources);

// Declares the links of every line on the definition (inside add_cal_srcs)
// and records the rows under the form's name for the tracing test. The rows
// must stay for the run of the program (a static list): they are parsed
// once, and later declarations of the same list reuse that.
void declareLines(FormBase& def, std::span<const LineDecl> lines);
// The same for a form built on first use, whose links come in two groups
// (the start-up fields', then the rest): declares the links of `lines` and
// records `all` under the form's name.
void declareLines(FormBase& def, std::span<const LineDecl> lines, std::span<const LineDecl> all);

// A form's rows parsed once, by line name, for formulas shared by kind of
// row (the 428 frame, the equity credit frame): the sources of the line
// being calculated (none outside a calculation or for a name without a
// row), and the values of its plain sources, in the order written.
using ParsedRows = std::unordered_map<std::string_view, std::vector<SourceRef>>;
const std::vector<SourceRef>& sourcesOfCalc(const ParsedRows& rows);
std::vector<double> plainValues(const std::vector<SourceRef>& sources);

// The row of a computed line, nullptr when the form declared none by name.
const LineDecl* findLine(std::string_view form, std::string_view name);
// The names of the forms that declared lines.
std::vector<std::string_view> formsWithLines();

// Runs `fn` once the outermost store has settled (whenSettled), outside the
// calculation that asked for it: a formula's write-back to other fields is
// not one of its reads, even when nothing was being stored and it runs at once.
void afterSettling(std::function<void()> fn);

// Works each line of a copy once, in order. For a form built on first use
// whose lines start from its presets alone: no entry sets them off. Not
// while forms are being cleared, when the sources still hold the last
// return's values; they are worked from the next one's.
void workLinesOnce(FormData& copy, std::span<const LineDecl> lines);

} // namespace t1

// Rows of a definition's line table: LINE(name, sources) -> {"name", sources}.
#define T1_LINE_ROW(name, sources) ::t1::LineDecl{#name, sources},

// Every file that declares a line table also gets the shared row kinds
// (COPY, SUM, FLOOR and the rest), so a form written in rows needs no
// include of its own for them.
#include "forms/Rows.h"
