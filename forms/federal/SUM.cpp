#include "forms/federal/SUM.h"

#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/figures/Provinces.h"
#include "model/Context.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Session.h"

#include <algorithm>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace t1 {

namespace {

constexpr int kColumns = 5;
constexpr int kSpouseColumn = 2;
constexpr int kPriorYearColumn = 4;

// The rows of the summary and what their columns 1 and 2 read.
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/federal/SUMLines.inc"
#include "forms/Rows.inc"
};

// A row's sources, parsed once.
const std::vector<SourceRef>& sourcesOf(std::string_view row) {
    static const auto parsed = [] {
        std::map<std::string_view, std::vector<SourceRef>, std::less<>> m;
        for (const rows::Row& r : kRows) m.emplace(r.name, parseSources(r.sources));
        return m;
    }();
    static const std::vector<SourceRef> none;
    auto it = parsed.find(row);
    return it == parsed.end() ? none : it->second;
}

std::string cell(std::string_view row, int column) { return std::string(row) + std::to_string(column); }

// The line rows of every cell: columns 1 and 2 read the row's sources (each
// bound to its own return), column 3 adds columns 1 and 2, column 5 takes
// column 4 from column 1. Built once; the names and sources live as long as
// the program.
std::span<const LineDecl> cellLines() {
    static const std::vector<LineDecl> lines = [] {
        static std::deque<std::string> text;
        auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
        std::vector<LineDecl> out;
        for (const rows::Row& r : kRows) {
            for (int column = 1; column <= kSpouseColumn; ++column) out.push_back({keep(cell(r.name, column)), r.sources});
            out.push_back({keep(cell(r.name, 3)), keep(cell(r.name, 1) + " " + cell(r.name, 2))});
            out.push_back({keep(cell(r.name, 5)), keep(cell(r.name, 1) + " " + cell(r.name, kPriorYearColumn))});
        }
        return out;
    }();
    return lines;
}

} // namespace

// ---------------------------------------------------------------- definition

void FormSUMs::init() {
    formName = "SUM";
    if (!session().initAllForm) internalField = true;
    add_formData();
}

void FormSUMs::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}

void FormSUMs::add_internal_srcs() {
    declareLines(*this, cellLines());
    // Which province's form the provincial credits read follows the province
    // of residence: every 428 form's line 61500 is a source.
    for (int column = 1; column <= kSpouseColumn; ++column)
        for (const char* p : prov::kWith428)
            add_field_src(cell("provincial_credits", column), "line61500", (std::string(p) + "428").c_str());
}

// ---------------------------------------------------------------- copy

const CalcTable& FormSUM::calcTable() const {
    // Every row is a chart of its five cells, worked by the one formula.
    static const CalcTable t = [] {
        std::vector<ChartEntry> charts;
        for (const rows::Row& r : kRows) charts.push_back({r.name, &FormSUM::cellCal});
        return CalcTable(std::vector<CalcEntry>{}, std::move(charts));
    }();
    return t;
}

void FormSUM::add_fields() {
    FormData::add_fields();
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

// Every cell is an amount of the chart; column 2 holds the spouse's figures.
void FormSUM::add_internal_fields() {
    pageNum = 0;
    pageNum = 1;
    for (int column = 1; column <= kColumns; ++column)
        for (const rows::Row& r : kRows)
            new_field(cell(r.name, column), kMoney, 7, -1, nullptr, true, column == kSpouseColumn);
    pageNum = 2;
}

double FormSUM::fieldValue_sameLine(std::string_view row, int column) {
    if (column == 3) return fieldValue(cell(row, 1)).num() + fieldValue(cell(row, 2)).num();
    if (column == 5) return fieldValue(cell(row, 1)).num() - fieldValue(cell(row, kPriorYearColumn)).num();
    MsgBox("Invalid column number: " + std::to_string(column));
    return 0;
}

// Column 1 reads this return's T1 and column 2 the spouse's: each cell's
// declared sources are bound to its return. The province of residence is
// the couple's.
void FormSUM::rowCal(std::string_view row, int column) {
    if (column != 1 && column != kSpouseColumn) {
        result(fieldValue_sameLine(row, column));
        return;
    }
    if (row == "provincial_credits") {
        const std::string& province = calcProvince();
        if (prov::listed(prov::kWith428, province)) result(fieldValue("line61500", province + "428").num());
        else resultWhole(0);
        return;
    }
    double total = 0;
    for (const SourceRef& s : sourcesOf(row)) {
        if (s.form != "T1") continue;
        if (s.field == "line22300" && calcProvince() != "QC") continue;   // Quebec only
        total += fieldValue(s.field, "T1").num();
    }
    result(total);
}

// The cell being worked is the row's name and the column's number.
void FormSUM::cellCal(FormData&, int column) {
    std::string_view name = calcField()->fieldName.str();
    name.remove_suffix(std::to_string(column).size());
    rowCal(name, column);
}

} // namespace t1
