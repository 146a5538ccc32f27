/*
 * Works out six three-row charts, three for the first period (prefix P1_) and the same three
 * without the prefix. In each row column 5 comes from columns 2 to 4, column 7 from columns 5, 6
 * and 2, and column 8 from columns 5 and 7; columns 2, 7 and 8 are then totalled. The fields and
 * declared sources are built from the list in charts(), while macros generate the methods and the
 * calculation table for the same names. A chart renamed or added in one place must be changed in
 * the others and in the class.
 */
#include "forms/gains/T1170.h"

#include "forms/Formula.h"
#include "forms/Lines.h"

#include <deque>
#include <string>
#include <vector>

namespace t1 {

using formula::floorZero;
using formula::n;

namespace {

// Field creation, declared sources and totals all loop to this count, so they cover the same rows.
constexpr int kRows = 3;

// The charts in the order of the form: the column names before column 2,
// and the names of the totals of columns 2, 7 and 8.
struct Chart {
    const char* name;
    std::vector<FieldDecl> lead;
    // cellLines pairs these by index with its own columns array, so the order matters.
    const char* totals[3];
};

const std::vector<Chart>& charts() {
    static const std::vector<Chart> c = [] {
        std::vector<Chart> out;
        // The P1_ charts must come first: add_fields places charts 0 to 2 on page 2 and the rest
        // on page 3.
        for (const std::string p : {"P1_", ""}) {
            const bool p1 = !p.empty();
            // The static deque belongs to the lambda's body, so both passes of the loop share it,
            // and growing at the end leaves the earlier strings where the stored pointers expect
            // them.
            auto keep = [](std::string s) {
                static std::deque<std::string> text;
                return text.emplace_back(std::move(s)).c_str();
            };
            out.push_back({keep(p + "mutual_fund"),
                           {{keep(p + "mutual_fund_number"), kNumber}, {keep(p + "mutual_fund_name"), kText}},
                           {p1 ? "line68214" : "line68220", p1 ? "line68215" : "line68230", p1 ? "P1_line1" : "line1"}});
            out.push_back({keep(p + "bond"),
                           {{keep(p + "bond_face_value"), kMoney}, {keep(p + "bond_maturity_date"), kText},
                            {keep(p + "bond_name"), kText}},
                           {p1 ? "line68216" : "line68240", p1 ? "line68217" : "line68250", p1 ? "P1_line2" : "line2"}});
            out.push_back({keep(p + "land"),
                           {{keep(p + "land_address"), kText}},
                           {p1 ? "line68218" : "line68251", p1 ? "line68219" : "line68252", p1 ? "P1_line3" : "line3"}});
        }
        return out;
    }();
    return c;
}

// cell("bond", 5, 2) gives bond_col5_line2. The row comes last so that the part before it,
// bond_col5_line, can name the row method in the calculation table.
std::string cell(const std::string& chart, int column, int row) {
    return chart + "_col" + std::to_string(column) + "_line" + std::to_string(row);
}

// One row per computed cell and total, with the cells each reads.
std::span<const LineDecl> cellLines() {
    static const std::vector<LineDecl> lines = [] {
        static std::deque<std::string> text;
        auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
        std::vector<LineDecl> out;
        for (const Chart& c : charts()) {
            for (int r = 1; r <= kRows; ++r) {
                out.push_back({keep(cell(c.name, 5, r)),
                               keep(cell(c.name, 2, r) + " " + cell(c.name, 3, r) + " " + cell(c.name, 4, r))});
                // Column 2 is among the sources because col7 divides by it.
                out.push_back({keep(cell(c.name, 7, r)),
                               keep(cell(c.name, 5, r) + " " + cell(c.name, 6, r) + " " + cell(c.name, 2, r))});
                out.push_back({keep(cell(c.name, 8, r)), keep(cell(c.name, 5, r) + " " + cell(c.name, 7, r))});
            }
            const int columns[] = {2, 7, 8};
            for (int t = 0; t < 3; ++t) {
                std::string src;
                for (int r = 1; r <= kRows; ++r) src += (r > 1 ? " " : "") + cell(c.name, columns[t], r);
                out.push_back({c.totals[t], keep(src)});
            }
        }
        return out;
    }();
    return lines;
}

} // namespace

void FormT1170s::init() {
    formName = "T1170";
    add_formData();
}

void FormT1170s::add_cal_srcs() { declareLines(*this, cellLines()); }

const CalcTable& FormT1170::calcTable() const {
// The commas are inside the macros, so the entries below stand side by side without any between
// them.
#define T1170_CHART(c) CHART(c##_col5_line), CHART(c##_col7_line), CHART(c##_col8_line),
#define T1170_TOTAL(name) CALC(name),
    static const CalcTable t{{T1170_TOTAL(line68214) T1170_TOTAL(line68215) T1170_TOTAL(P1_line1)
                                  T1170_TOTAL(line68216) T1170_TOTAL(line68217) T1170_TOTAL(P1_line2)
                                      T1170_TOTAL(line68218) T1170_TOTAL(line68219) T1170_TOTAL(P1_line3)
                                          T1170_TOTAL(line68220) T1170_TOTAL(line68230) T1170_TOTAL(line1)
                                              T1170_TOTAL(line68240) T1170_TOTAL(line68250) T1170_TOTAL(line2)
                                                  T1170_TOTAL(line68251) T1170_TOTAL(line68252) T1170_TOTAL(line3)},
                             {T1170_CHART(P1_mutual_fund) T1170_CHART(P1_bond) T1170_CHART(P1_land)
                                  T1170_CHART(mutual_fund) T1170_CHART(bond) T1170_CHART(land)}};
#undef T1170_CHART
#undef T1170_TOTAL
    return t;
}

void FormT1170::add_fields() {
    FormData::add_fields();
    for (size_t i = 0; i < charts().size(); ++i) {
        const Chart& c = charts()[i];
        pageNum = i < 3 ? 2 : 3;
        for (int r = 1; r <= kRows; ++r) {
            for (const FieldDecl& d : c.lead)
                new_field(std::string(d.name) + std::to_string(r), d.type, 0, -1, nullptr, true);
            new_field(std::string(c.name) + "_year_line" + std::to_string(r), kYear, 0, -1, nullptr, true);
            for (int col = 2; col <= 8; ++col) new_field(cell(c.name, col, r), kMoney, 0, -1, nullptr, true);
        }
        for (const char* t : c.totals) new_field(t, kMoney);
    }
}

int FormT1170::printNum() {
    return formula::anyNonZero(*this, {"P1_line1", "P1_line2", "P1_line3", "line1", "line2", "line3"}) ? 0 : -1;
}

// Column 5: the gain (proceeds less the adjusted cost base and outlays).
void FormT1170::col5(const std::string& c, int r) {
    // Proceeds of 1,000 less 400 and 50 give 550. With a cost base of 1,200 the result is 0, so a
    // row never carries a loss into columns 7 and 8.
    result(floorZero(n(cell(c, 2, r)) - n(cell(c, 3, r)) - n(cell(c, 4, r))));
}
// Column 7: the part of the gain on the eligible amount of the gift.
void FormT1170::col7(const std::string& c, int r) {
    const double proceeds = n(cell(c, 2, r));
    // Without this return a row with no proceeds would divide by zero.
    if (proceeds == 0) return resultWhole(0);
    // For a gain of 550, an eligible amount of 800 on proceeds of 1,000 gives 550 * 800 / 1,000 =
    // 440.
    result(n(cell(c, 5, r)) * n(cell(c, 6, r)) / proceeds);
}
// Column 8: the gain that remains taxable.
void FormT1170::col8(const std::string& c, int r) { result(floorZero(n(cell(c, 5, r)) - n(cell(c, 7, r)))); }

void FormT1170::total(const std::string& c, int column) {
    double s = 0;
    for (int r = 1; r <= kRows; ++r) s += n(cell(c, column, r));
    result(s);
}

// One argument supplies both the method name and, through #c, the chart name: T1170_CHART(bond)
// makes bond_col5_line_cal, which calls col5 with "bond".
#define T1170_CHART(c)                                                   \
    void FormT1170::c##_col5_line_cal(int row) { col5(#c, row); }        \
    void FormT1170::c##_col7_line_cal(int row) { col7(#c, row); }        \
    void FormT1170::c##_col8_line_cal(int row) { col8(#c, row); }
T1170_CHART(P1_mutual_fund)
T1170_CHART(P1_bond)
T1170_CHART(P1_land)
T1170_CHART(mutual_fund)
T1170_CHART(bond)
T1170_CHART(land)
#undef T1170_CHART

#define T1170_TOTAL(name, chart, column) \
    void FormT1170::name##_cal() { total(chart, column); }
T1170_TOTAL(line68214, "P1_mutual_fund", 2)
T1170_TOTAL(line68215, "P1_mutual_fund", 7)
T1170_TOTAL(P1_line1, "P1_mutual_fund", 8)
T1170_TOTAL(line68216, "P1_bond", 2)
T1170_TOTAL(line68217, "P1_bond", 7)
T1170_TOTAL(P1_line2, "P1_bond", 8)
T1170_TOTAL(line68218, "P1_land", 2)
T1170_TOTAL(line68219, "P1_land", 7)
T1170_TOTAL(P1_line3, "P1_land", 8)
T1170_TOTAL(line68220, "mutual_fund", 2)
T1170_TOTAL(line68230, "mutual_fund", 7)
T1170_TOTAL(line1, "mutual_fund", 8)
T1170_TOTAL(line68240, "bond", 2)
T1170_TOTAL(line68250, "bond", 7)
T1170_TOTAL(line2, "bond", 8)
T1170_TOTAL(line68251, "land", 2)
T1170_TOTAL(line68252, "land", 7)
T1170_TOTAL(line3, "land", 8)
#undef T1170_TOTAL

} // namespace t1
