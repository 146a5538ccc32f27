#include "forms/gains/T657.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace t1 {

using formula::floorZero;
using formula::n;
using formula::ticked;

namespace {

constexpr int kChartRows = 10;

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/gains/T657Lines.inc"
#include "forms/Rows.inc"
};

std::string cell(const char* column, int row) { return std::string(column) + std::to_string(row); }

// ---------------------------------------------------------------- the columns of 2015 to 2023

// The earlier years' columns, oldest first. Each has two parts, each on a
// page of its own and in use while its yes box is set. Part 1 applies the
// year's limit to this year's reserves of that year's dispositions (from
// 2020 on, with further gains entered for the column) and carries the
// deduction of the earlier columns; part 2 adds the farm or fishing
// property limit once part 1's is used up.
const char* const kYearColumns[] = {"yr15", "yr16", "yr17", "yr18", "yr19", "yr20", "yr21", "yr22", "yr23"};
constexpr int kFirstYearPage = 6;

int yearOf(std::string_view column) { return std::stoi(std::string(column.substr(2, 2))); }

// What a column part passes on to the later columns: from part 1, the
// deduction through it (2015: its result line), from part 2, the deduction
// through part 2.
const char* carriedLine(int year, int part) {
    if (part == 2) return year < 20 ? "line2J" : "line2L";
    return year == 15 ? "line1H" : year < 20 ? "line1K" : "line1M";
}

// How a line is worked from its sources (in the order its row names them).
enum class Formula {
    kEntered,          // typed in
    kLimit,            // the year's limit while the part-1 yes box (first source) is set
    kCarried,          // the own yes box, then pairs of an earlier part's yes box and line: the last set one
    kPrevious,         // the column's own entry when not 0, else the deductions of previous years
    kSame,             // the first source
    kLess,             // the first source less the second
    kLessFloor,        // the same, not below 0
    kSum,              // the sources together
    kSumFloor,         // the same, not below 0
    kHalf,             // the taxable part of the first source
    kHalfFloor,        // the same, not below 0
    kLeast,            // the smallest source
    kIfYesWhole,       // the second source while the yes box (first) is set, else a whole 0
    kIfYesSum,         // the other sources together while the yes box is set, else 0
    kIfYesLeast,       // the smallest other source while the yes box is set, else 0
    kAdditional,       // the farm or fishing limit once part 1's limit left is used up (not strict)
    kAdditionalStrict, // the same, every comparison strict
    kClaimed,          // the amount, within an entered claim and the annual and cumulative limits
};

// A row of a column part: its line, its sources ("@" the column's prefix,
// "{E}" part 1's limit left, "{K}" the deduction through part 1, "{R}" the
// T2017 line of the farm or fishing property reserve) and its formula. A
// line 1A or 2A starts at 0; an entered claim keeps an entered 0.
struct ColumnRow {
    const char* line;
    const char* sources;
    Formula formula;
    int enteredFrom = 0;   // from this year on the line is typed in
};

constexpr ColumnRow kPart1Of2015[] = {
    {"line1A", "@part1_yes", Formula::kLimit},
    {"line1B_1", "", Formula::kEntered},
    {"line1B", "@line1B_1 step5_line19", Formula::kPrevious},
    {"line1C_1", "@line1A @line1B", Formula::kLessFloor},
    {"line1C", "@line1C_1", Formula::kSame},
    {"line1D", "T2017:line7 @line1D_1", Formula::kLess},
    {"line1D_1", "", Formula::kEntered},
    {"line1E", "T2017:line14 @line1E_1", Formula::kLess},
    {"line1E_1", "", Formula::kEntered},
    {"line1F", "@line1F_1", Formula::kHalf},
    {"line1F_1", "@line1D @line1E", Formula::kSumFloor},
    {"line1G", "@line1C @line1F", Formula::kLeast},
    {"line1H", "@line1G @line1H_1 step1_line18 step2_line17", Formula::kClaimed},
    {"line1H_1", "", Formula::kEntered},
};
// 2016 to 2019; the columns from 2020 on insert their further gains.
constexpr ColumnRow kPart1Head[] = {
    {"line1A", "@part1_yes", Formula::kLimit},
    {"line1B", "", Formula::kCarried},
    {"line1C", "@line1A @line1B", Formula::kLess},
    {"line1D_1", "", Formula::kEntered},
    {"line1D", "@line1D_1 step5_line19", Formula::kPrevious},
    {"line1E_1", "@line1C @line1D", Formula::kLessFloor},
    {"line1E", "@line1E_1", Formula::kSame},
    {"line1F", "T2017:line6 @line1F_1", Formula::kLess},
    {"line1F_1", "", Formula::kEntered},
    {"line1G", "T2017:line14 @line1G_1", Formula::kLess},
    {"line1G_1", "", Formula::kEntered},
};
constexpr ColumnRow kPart1Tail2016[] = {
    {"line1H", "@line1H_1", Formula::kHalf},
    {"line1H_1", "@line1F @line1G", Formula::kSumFloor},
    {"line1I", "@line1E @line1H", Formula::kLeast},
    {"line1J", "@line1B", Formula::kSame},
    {"line1K", "@part1_yes @line1I @line1J", Formula::kIfYesSum},
    {"line1L", "@line1K @line1L_1 step1_line18 step2_line17", Formula::kClaimed},
    {"line1L_1", "", Formula::kEntered},
};
constexpr ColumnRow kPart1Tail2020[] = {
    {"line1H_1", "@line1F @line1G", Formula::kSumFloor},
    {"line1H", "@line1H_1", Formula::kHalf},
    {"line1I_1", "", Formula::kEntered},
    {"line1I", "@line1I_1", Formula::kHalf},
    {"line1J", "@line1H @line1I", Formula::kSum},
    {"line1K", "@line1E @line1J", Formula::kLeast},
    {"line1L", "@line1B", Formula::kSame},
    {"line1M", "@part1_yes @line1K @line1L", Formula::kIfYesSum},
    {"line1N", "@line1M @line1N_1 step1_line18 step2_line17", Formula::kClaimed},
    {"line1N_1", "", Formula::kEntered},
};
// Part 2 opens the same way in every column.
constexpr ColumnRow kPart2Head2015[] = {
    {"line2A", "@part2_yes step1_line18 step2_line17 {E} {K}", Formula::kAdditionalStrict},
};
constexpr ColumnRow kPart2Head2020[] = {
    {"line2A", "@part2_yes step1_line18 step2_line17 {E} {K}", Formula::kAdditional},
};
constexpr ColumnRow kPart2Common[] = {
    {"line2B", "@part2_yes {K}", Formula::kIfYesWhole},
    {"line2C", "@line2A @line2B", Formula::kLess},
    {"line2D_1", "", Formula::kEntered},
    {"line2D", "@line2D_1 step5_line19", Formula::kPrevious},
    {"line2E_1", "@line2C @line2D", Formula::kLessFloor},
    {"line2E", "@line2E_1", Formula::kSame},
};
constexpr ColumnRow kPart2Tail2015[] = {
    {"line2F", "@line2F_1", Formula::kHalfFloor},
    {"line2F_1", "T2017:{R} @line2F_2", Formula::kLess},
    {"line2F_2", "", Formula::kEntered},
    {"line2G", "@line2E @line2F", Formula::kLeast},
    {"line2H", "@line2B", Formula::kSame},
    {"line2I", "@line2G @line2H", Formula::kSum},
    {"line2J", "@part2_yes @line2F @line2I", Formula::kIfYesLeast},
    {"line2K", "@line2J @line2K_1 step1_line18 step2_line17", Formula::kClaimed},
    {"line2K_1", "", Formula::kEntered},
};
constexpr ColumnRow kPart2Tail2020[] = {
    {"line2F_1", "T2017:{R} @line2F_2", Formula::kLess},
    {"line2F_2", "", Formula::kEntered},
    {"line2F", "@line2F_1", Formula::kHalf},
    {"line2G_1", "", Formula::kEntered},
    {"line2G", "@line2G_1", Formula::kHalf, 22},
    {"line2H", "@line2F @line2G", Formula::kSum},
    {"line2I", "@line2E @line2H", Formula::kLeast},
    {"line2J", "@line2B", Formula::kSame},
    {"line2K", "@line2I @line2J", Formula::kSum},
    {"line2L", "@part2_yes @line2H @line2K", Formula::kIfYesLeast},
    {"line2M", "@line2L @line2M_1 step1_line18 step2_line17", Formula::kClaimed},
    {"line2M_1", "", Formula::kEntered},
};

// The rows of one column part, in the order of its page.
std::vector<ColumnRow> partRows(int year, int part) {
    std::vector<ColumnRow> out;
    auto add = [&out](std::span<const ColumnRow> rows) { out.insert(out.end(), rows.begin(), rows.end()); };
    if (part == 1) {
        if (year == 15) add(kPart1Of2015);
        else {
            add(kPart1Head);
            if (year < 20) add(kPart1Tail2016);
            else add(kPart1Tail2020);
        }
    } else {
        add(year < 20 ? std::span<const ColumnRow>(kPart2Head2015) : kPart2Head2020);
        add(kPart2Common);
        if (year < 20) add(kPart2Tail2015);
        else add(kPart2Tail2020);
    }
    return out;
}

// The sources of a row for one column: its prefix and part-1 lines filled in.
std::string sourcesOf(const ColumnRow& r, int year) {
    const std::string prefix = "yr" + std::to_string(year) + "_";
    const std::string with[][2] = {{"@", prefix},
                                   {"{E}", prefix + (year == 15 ? "line1C" : "line1E")},
                                   {"{K}", prefix + (year == 15 ? "line1G" : year < 20 ? "line1K" : "line1M")},
                                   {"{R}", year == 15 ? "line7" : "line6"}};
    std::string s = r.sources;
    for (const auto& [from, to] : with)
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    return s;
}

// The yes boxes and carried lines of the column parts before `column`
// (oldest first), after the part-1 yes box of the line that walks them.
std::string carriedSources(std::string_view column) {
    std::string s = std::string(column) + "_part1_yes";
    for (const char* y : kYearColumns) {
        if (column == y) break;
        for (int part : {1, 2})
            s += " " + std::string(y) + "_part" + std::to_string(part) + "_yes " + y + "_" +
                 carriedLine(yearOf(y), part);
    }
    if (column == "yr24") s += " yr24P1_part1_yes yr24P1_line1N";
    return s;
}

// A computed line of the columns (2024's carried deduction among them).
struct ColumnLine {
    const char* name;
    const char* sources;
    Formula formula;
};

// The columns' computed lines, made once; their names and sources stay for
// the run of the program.
const std::vector<ColumnLine>& columnLines() {
    static const std::vector<ColumnLine> lines = [] {
        static std::deque<std::string> text;
        auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
        std::vector<ColumnLine> out;
        for (const char* y : kYearColumns) {
            const int year = yearOf(y);
            for (int part : {1, 2})
                for (const ColumnRow& r : partRows(year, part)) {
                    if (r.formula == Formula::kEntered || (r.enteredFrom && year >= r.enteredFrom)) continue;
                    const std::string name = std::string(y) + "_" + r.line;
                    out.push_back({keep(name),
                                   keep(r.formula == Formula::kCarried ? carriedSources(y) : sourcesOf(r, year)),
                                   r.formula});
                }
        }
        out.push_back({"yr24_line1B", keep(carriedSources("yr24")), Formula::kCarried});
        return out;
    }();
    return lines;
}

const ParsedRows& columnSources() {
    static const ParsedRows rows = [] {
        ParsedRows out;
        for (const ColumnLine& l : columnLines()) out[l.name] = parseSources(l.sources);
        return out;
    }();
    return rows;
}

// A result line: the amount, within an entered claim (an entered 0 counts)
// and the annual and cumulative gains limits.
void claimed(double amount, std::string_view claim) {
    if (formula::entered(claim)) amount = std::min(amount, n(claim));
    FormData::result(std::min({amount, n("step1_line18"), n("step2_line17")}));
}

// The formulas of the columns, each worked from the sources of its row.
template <Formula F>
void columnFormula(FormData&) {
    const std::vector<SourceRef>& src = sourcesOfCalc(columnSources());
    auto val = [&src](size_t i) { return FormData::num(src[i].field, src[i].form); };
    auto yes = [&src](size_t i) { return ticked(src[i].field); };
    auto sumFrom = [&](size_t first) {
        double s = 0;
        for (size_t i = first; i < src.size(); ++i) s += val(i);
        return s;
    };
    auto leastFrom = [&](size_t first) {
        double m = val(first);
        for (size_t i = first + 1; i < src.size(); ++i) m = std::min(m, val(i));
        return m;
    };
    using R = FormData;
    if constexpr (F == Formula::kLimit) {
        if (!yes(0)) return R::resultWhole(0);
        const std::string_view column = src[0].field.substr(0, src[0].field.find('_'));
        R::result(fed::taxableLifetimeLimit(column));
    } else if constexpr (F == Formula::kCarried) {
        if (!yes(0)) return R::resultWhole(0);
        double a = 0;
        for (size_t i = 1; i + 1 < src.size(); i += 2)
            if (yes(i)) a = val(i + 1);
        R::result(a);
    } else if constexpr (F == Formula::kPrevious) {
        R::result(val(0) != 0 ? val(0) : val(1));
    } else if constexpr (F == Formula::kSame) {
        R::result(val(0));
    } else if constexpr (F == Formula::kLess) {
        R::result(val(0) - val(1));
    } else if constexpr (F == Formula::kLessFloor) {
        R::result(floorZero(val(0) - val(1)));
    } else if constexpr (F == Formula::kSum) {
        R::result(sumFrom(0));
    } else if constexpr (F == Formula::kSumFloor) {
        R::result(floorZero(sumFrom(0)));
    } else if constexpr (F == Formula::kHalf) {
        R::result(val(0) * fed::kCapitalGainsInclusionRate);
    } else if constexpr (F == Formula::kHalfFloor) {
        R::result(floorZero(val(0) * fed::kCapitalGainsInclusionRate));
    } else if constexpr (F == Formula::kLeast) {
        R::result(leastFrom(0));
    } else if constexpr (F == Formula::kIfYesWhole) {
        if (!yes(0)) return R::resultWhole(0);
        R::result(val(1));
    } else if constexpr (F == Formula::kIfYesSum) {
        R::result(yes(0) ? sumFrom(1) : 0);
    } else if constexpr (F == Formula::kIfYesLeast) {
        R::result(yes(0) ? leastFrom(1) : 0);
    } else if constexpr (F == Formula::kAdditional || F == Formula::kAdditionalStrict) {
        // Sources: the yes box, the annual and cumulative limits, part 1's
        // limit left and the deduction through part 1.
        const double left = val(3);
        auto covers = [left](double x) { return F == Formula::kAdditionalStrict ? x > left : x >= left; };
        if (!yes(0) || !covers(val(1)) || !covers(val(2)) || !covers(val(4))) return R::resultWhole(0);
        R::result(fed::kFarmFishingLifetimeExemption * fed::kCapitalGainsInclusionRate);
    } else if constexpr (F == Formula::kClaimed) {
        claimed(val(0), src[1].field);
    }
}

CalcFn formulaOf(Formula f) {
    switch (f) {
    case Formula::kEntered: return nullptr;
    case Formula::kLimit: return columnFormula<Formula::kLimit>;
    case Formula::kCarried: return columnFormula<Formula::kCarried>;
    case Formula::kPrevious: return columnFormula<Formula::kPrevious>;
    case Formula::kSame: return columnFormula<Formula::kSame>;
    case Formula::kLess: return columnFormula<Formula::kLess>;
    case Formula::kLessFloor: return columnFormula<Formula::kLessFloor>;
    case Formula::kSum: return columnFormula<Formula::kSum>;
    case Formula::kSumFloor: return columnFormula<Formula::kSumFloor>;
    case Formula::kHalf: return columnFormula<Formula::kHalf>;
    case Formula::kHalfFloor: return columnFormula<Formula::kHalfFloor>;
    case Formula::kLeast: return columnFormula<Formula::kLeast>;
    case Formula::kIfYesWhole: return columnFormula<Formula::kIfYesWhole>;
    case Formula::kIfYesSum: return columnFormula<Formula::kIfYesSum>;
    case Formula::kIfYesLeast: return columnFormula<Formula::kIfYesLeast>;
    case Formula::kAdditional: return columnFormula<Formula::kAdditional>;
    case Formula::kAdditionalStrict: return columnFormula<Formula::kAdditionalStrict>;
    case Formula::kClaimed: return columnFormula<Formula::kClaimed>;
    }
    return nullptr;
}

// The form's lines, then the chart's computed cells, each with the cells of
// its row it reads, then the columns' lines.
std::span<const LineDecl> allLines() {
    static const std::vector<LineDecl> lines = [] {
        static std::deque<std::string> text;
        auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
        std::vector<LineDecl> out(std::begin(kLines), std::end(kLines));
        for (int r = 4; r <= kChartRows; ++r)
            out.push_back({keep(cell("colE_line", r)),
                           keep(r <= 5 ? cell("colC_line", r) + " " + cell("colD_line", r) : cell("colC_line", r))});
        for (int r = 1; r <= kChartRows; ++r)
            out.push_back({keep(cell("colF_line", r)), keep(r <= 3 ? cell("colB_line", r) : cell("colE_line", r))});
        for (int r = 1; r <= kChartRows; ++r)
            out.push_back({keep(cell("colG_line", r)), keep(cell("colA_line", r) + " " + cell("colF_line", r))});
        for (const ColumnLine& l : columnLines()) out.push_back({l.name, l.sources});
        return out;
    }();
    return lines;
}

// The amounts a person may enter to claim less than a column part allows:
// an entered 0 claims nothing.
const std::vector<std::string>& claimLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (const ColumnLine& l : columnLines())
            if (l.formula == Formula::kClaimed) out.push_back(std::string(l.name) + "_1");
        out.push_back("yr24P1_line1O_1");
        out.push_back("yr24_line1Q_1");
        return out;
    }();
    return lines;
}
bool isClaim(std::string_view name) {
    const auto& c = claimLines();
    return std::find(c.begin(), c.end(), name) != c.end();
}

// The carried line of every column part, for the print decision.
const std::vector<std::string>& carriedLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (const char* y : kYearColumns)
            for (int part : {1, 2}) out.push_back(std::string(y) + "_" + carriedLine(yearOf(y), part));
        out.push_back("yr24P1_line1N");
        out.push_back("yr24_line1P");
        return out;
    }();
    return lines;
}

} // namespace

void FormT657s::init() {
    formName = "T657";
    add_formData();
}

void FormT657s::add_cal_srcs() { declareLines(*this, allLines()); }

const CalcTable& FormT657::calcTable() const {
    static const CalcTable t = [] {
        std::vector<CalcEntry> calcs{
#define T1_ROWS_CALCS "forms/gains/T657Lines.inc"
#include "forms/Rows.inc"
        };
        for (const ColumnLine& l : columnLines()) calcs.push_back({l.name, formulaOf(l.formula)});
        return CalcTable(std::move(calcs), {CHART(colE_line), CHART(colF_line), CHART(colG_line)});
    }();
    return t;
}

void FormT657::add_fields() {
    FormData::add_fields();
    new_field("AFRMsg", kText);

    pageNum = 3;
    for (int i = 1; i <= 18; ++i) {
        const std::string l = "step1_line" + std::to_string(i);
        if (i == 10 || i == 17) new_field(l + "_1", kMoney);
        new_field(l, kMoney);
    }
    new_field("step1_line18_1", kMoney, 7);
    pageNum = 4;
    for (int i = 1; i <= 17; ++i) {
        const std::string l = "step2_line" + std::to_string(i);
        if (i == 16) new_field(l + "_1", kMoney);
        new_field(l, kMoney);
        if (i == 8 || i == 9) new_field(l + "_1", kMoney);
    }
    pageNum = 5;
    for (const char* y : kYearColumns)
        for (const char* part : {"_part1_yes", "_part1_no", "_part2_yes", "_part2_no"})
            new_field(std::string(y) + part, kText);
    new_fields({{"yr24P1_part1_yes", kText}, {"yr24P1_part1_no", kText}, {"yr24_part1_yes", kText},
                {"yr24_part1_no", kText}});
    pageNum = kFirstYearPage;
    for (const char* y : kYearColumns)
        for (int part : {1, 2}) {
            for (const ColumnRow& r : partRows(yearOf(y), part)) {
                const std::string name = std::string(y) + "_" + r.line;
                if (r.formula == Formula::kLimit || r.formula == Formula::kAdditional ||
                    r.formula == Formula::kAdditionalStrict)
                    new_field(name, kMoney, 0, -1, "0");
                else new_field(name, kMoney, isClaim(name) ? 7 : 0);
            }
            ++pageNum;
        }
    pageNum = 24;
    new_fields({{"yr24P1_line1A", kMoney, 0, -1, "0"}, {"yr24P1_line1B", kMoney}, {"yr24P1_line1C", kMoney},
                {"yr24P1_line1D", kMoney}, {"yr24P1_line1E_1", kMoney}, {"yr24P1_line1E", kMoney},
                {"yr24P1_line1F_1", kMoney}, {"yr24P1_line1F", kMoney}, {"yr24P1_line1G_1", kMoney},
                {"yr24P1_line1G", kMoney}, {"yr24P1_line1H", kMoney}, {"yr24P1_line1I_1", kMoney},
                {"yr24P1_line1I", kMoney}, {"yr24P1_line1J_1", kMoney}, {"yr24P1_line1J", kMoney},
                {"yr24P1_line1K_1", kMoney}, {"yr24P1_line1K", kMoney}, {"yr24P1_line1L", kMoney},
                {"yr24P1_line1M", kMoney}, {"yr24P1_line1N", kMoney}, {"yr24P1_line1O", kMoney},
                {"yr24P1_line1O_1", kMoney, 7}});
    pageNum = 25;
    new_fields({{"yr24_line1A", kMoney, 0, -1, "0"}, {"yr24_line1B", kMoney}, {"yr24_line1C", kMoney},
                {"yr24_line1D", kMoney}, {"yr24_line1E_1", kMoney}, {"yr24_line1E", kMoney}, {"yr24_line1F", kMoney},
                {"yr24_line1G", kMoney}, {"yr24_line1H", kMoney}, {"yr24_line1I", kMoney}, {"yr24_line1J", kMoney},
                {"yr24_line1K", kMoney}, {"yr24_line1L", kMoney}, {"yr24_line1M_1", kMoney}, {"yr24_line1M", kMoney},
                {"yr24_line1N", kMoney}, {"yr24_line1O", kMoney}, {"yr24_line1P", kMoney}, {"yr24_line1Q", kMoney},
                {"yr24_line1Q_1", kMoney, 7}});
    pageNum = 26;
    for (int r = 1; r <= kChartRows; ++r) {
        new_field(cell("colA_line", r), kMoney, 0, -1, nullptr, true);
        if (r <= 3) new_field(cell("colB_line", r), kMoney, 0, -1, nullptr, true);
        if (r >= 4) new_field(cell("colC_line", r), kMoney, 7, -1, nullptr, true);
        if (r == 4 || r == 5) new_field(cell("colD_line", r), kMoney, 0, -1, nullptr, true);
        if (r >= 4) new_field(cell("colE_line", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("colF_line", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("colG_line", r), kMoney, 0, -1, nullptr, true);
    }
    pageNum = 27;
    for (int i = 1; i <= 19; ++i) new_field("step5_line" + std::to_string(i), kMoney);
    new_field("IR", kPercent, 0, 4);
}

void FormT657::init_value() {
    // Every column part is in use until the person answers no.
    for (const char* y : kYearColumns)
        for (const char* part : {"_part1_yes", "_part2_yes"})
            if (FieldData* f = field(std::string(y) + part)) f->setFieldValue("X");
    for (const char* yes : {"yr24P1_part1_yes", "yr24_part1_yes"})
        if (FieldData* f = field(yes)) f->setFieldValue("X");
    // An entered claim of 0 stays a claim of 0.
    for (const std::string& claim : claimLines())
        if (FieldData* f = field(claim)) f->noAutoClear = true;
}

bool FormT657::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "step2_line10" && numberOf(typedText) > fed::kT657Step2Line10Maximum) {
        setMsgBox("Line 10 of Step 2 can't be more than " + dollars(fed::kT657Step2Line10Maximum) + ".");
        return false;
    }
    return true;
}

void FormT657::Form_Change(FieldData& f) {
    for (const char* y : kYearColumns)
        for (const char* part : {"_part1", "_part2"}) {
            const std::string p = std::string(y) + part;
            optionBox(p + "_yes", p + "_no", f);
        }
    optionBox("yr24P1_part1_yes", "yr24P1_part1_no", f);
    optionBox("yr24_part1_yes", "yr24_part1_no", f);
}

// Printed once a column carries a deduction (a negative one too).
int FormT657::printNum() {
    for (const std::string& line : carriedLines())
        if (const FieldData* f = field(line); f && f->numValue != 0) return 0;
    return -1;
}

// ---------------------------------------------------------------- step 1

void FormT657::step1_line8_cal() { result(n("step1_line6") * fed::kCapitalGainsInclusionRate); }
void FormT657::step1_line10_1_cal() { result(floorZero(num("line17599", "S3") + num("line17600", "S3"))); }
void FormT657::step1_line10_cal() { result(n("step1_line10_1") * fed::kCapitalGainsInclusionRate); }
void FormT657::step1_line18_cal() {
    double a = floorZero(n("step1_line12") - n("step1_line17"));
    // An entered 0 is no entry (the field shows it blank).
    if (n("step1_line18_1") != 0) a = std::min(a, n("step1_line18_1"));
    result(a);
}

// ---------------------------------------------------------------- step 2

void FormT657::step2_line9_1_cal() {
    result(numSum({"step2_line1", "step2_line2", "step2_line3", "step2_line4", "step2_line5", "step2_line6",
                   "step2_line7", "step2_line8_1", "step2_line8"}));
}
void FormT657::step2_line12_cal() {
    double s = 0;
    for (int r = 1; r <= kChartRows; ++r) s += n(cell("colG_line", r));
    result(s);
}
void FormT657::step2_line16_1_cal() {
    result(numSum({"step2_line10", "step2_line11", "step2_line12", "step2_line13", "step2_line14", "step2_line15"}));
}

// ---------------------------------------------------------------- step 5 and the chart

// Deductions claimed when more of a gain was taxable count in proportion:
// line 2 at three quarters, lines 6 and 10 at two thirds, line 14 at one
// half over the rate of the person's 2000 claim.
void FormT657::step5_line4_cal() { result(n("step5_line2") / 4); }
void FormT657::step5_line8_cal() { result(n("step5_line6") / 3); }
void FormT657::step5_line12_cal() { result(n("step5_line10") / 3); }
void FormT657::step5_line16_cal() {
    const double ir = num("IR", "CARRY");
    if (ir == 0) return resultWhole(0);
    result(n("step5_line14") * (1 - fed::kCapitalGainsInclusionRate / ir));
}

void FormT657::colE_line_cal(int r) {
    const double d = r <= 5 ? n(cell("colD_line", r)) : 0;
    result(floorZero(n(cell("colC_line", r)) - d));
}
void FormT657::colF_line_cal(int r) { result(n(cell(r <= 3 ? "colB_line" : "colE_line", r))); }
void FormT657::colG_line_cal(int r) { result(floorZero(n(cell("colA_line", r)) - n(cell("colF_line", r)))); }

// ---------------------------------------------------------------- the 2024 columns

void FormT657::capped(const char* amount, const char* claim) { claimed(n(amount), claim); }

void FormT657::yr24P1_line1A_cal() {
    if (!ticked("yr24P1_part1_yes")) return resultWhole(0);
    result(fed::taxableLifetimeLimit("yr24P1"));
}
// The first period starts the year: nothing is carried into it.
void FormT657::yr24P1_line1B_cal() { resultWhole(0); }
void FormT657::yr24P1_line1K_1_cal() {
    result(floorZero(numSum({"yr24P1_line1F", "yr24P1_line1G", "yr24P1_line1H", "yr24P1_line1I", "yr24P1_line1J"})));
}
void FormT657::yr24P1_line1K_cal() { result(n("yr24P1_line1K_1") * fed::kCapitalGainsInclusionRate); }
void FormT657::yr24P1_line1N_cal() {
    result(ticked("yr24P1_part1_yes") ? n("yr24P1_line1L") + n("yr24P1_line1M") : 0);
}
void FormT657::yr24P1_line1O_cal() { capped("yr24P1_line1N", "yr24P1_line1O_1"); }

void FormT657::yr24_line1A_cal() {
    if (!ticked("yr24_part1_yes")) return resultWhole(0);
    result(fed::taxableLifetimeLimit("yr24"));
}
void FormT657::yr24_line1I_cal() { result(floorZero(n("yr24_line1F") + n("yr24_line1G") + n("yr24_line1H"))); }
void FormT657::yr24_line1M_cal() { result(n("yr24_line1M_1") * fed::kCapitalGainsInclusionRate); }
void FormT657::yr24_line1P_cal() { result(ticked("yr24_part1_yes") ? n("yr24_line1N") + n("yr24_line1O") : 0); }
void FormT657::yr24_line1Q_cal() { capped("yr24_line1P", "yr24_line1Q_1"); }

} // namespace t1
