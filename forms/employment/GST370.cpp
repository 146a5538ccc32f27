#include "forms/employment/GST370.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"
#include "model/Messages.h"

#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace t1 {

using formula::floorZero;
using formula::n;
namespace g = fed::gst370;

namespace {

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/GST370Lines.inc"
#include "forms/Rows.inc"
};

// The array also holds the terminating zero, so loops over the letters stop at 5 and not at its
// size.
constexpr const char kLetters[] = "ABCDE";

// A chart 1 cell: "chart1_col<column><letter>_line<row>".
std::string chart1(int column, char letter, int row) {
    // chart1(3, 'B', 7) gives "chart1_col3B_line7". The first literal is joined to a std::string,
    // so the letter is appended as a character and not added as a number.
    return "chart1_col" + std::to_string(column) + letter + "_line" + std::to_string(row);
}

// The tax an amount includes at k percent.
double taxIn(double amount, int k) { return amount * k / (100 + k); }

// A row's eligible expenses in one column: column 1 less column 2, never below 0.
void eligible(char letter, int row) { FormData::result(floorZero(n(chart1(1, letter, row)) - n(chart1(2, letter, row)))); }

} // namespace

std::span<const LineDecl> FormGST370::lines() {
    // Built once, on the first call, and static so that the returned span stays valid.
    static const std::vector<LineDecl> lines = [] {
        // The declarations hold bare char pointers, so the generated names need a lasting owner. A
        // deque does not move its elements when it grows at the end; in a growing vector, short
        // strings would move and leave the pointers dangling.
        static std::deque<std::string> text;
        auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
        std::vector<LineDecl> out(std::begin(kLines), std::end(kLines));
        // Each column 3 cell is declared with its two sources: "chart1_col3A_line1" depends on
        // "chart1_col1A_line1 chart1_col2A_line1", the cells that eligible reads.
        for (int r = 1; r <= g::kChart1Rows; ++r)
            for (int i = 0; i < 5; ++i)
                out.push_back({keep(chart1(3, kLetters[i], r)),
                               keep(chart1(1, kLetters[i], r) + " " + chart1(2, kLetters[i], r))});
        return out;
    }();
    return lines;
}

const CalcTable& FormGST370::calcTable() const {
    // The first list holds the single lines and the second the chart columns, where one method
    // serves all rows of its column and is told the row.
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/GST370Lines.inc"
#include "forms/Rows.inc"
                             },
                             {CHART(chart1_col3A_line), CHART(chart1_col3B_line), CHART(chart1_col3C_line),
                              CHART(chart1_col3D_line), CHART(chart1_col3E_line)}};
    return t;
}

void FormGST370::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"last_name", kText}, {"first_name", kText}, {"tax_year", kText}, {"SIN", kSIN},
                {"name_of_employer", kText}, {"business_number", kText}, {"line1", kMoney}, {"line1_1", kMoney},
                {"line2", kMoney}});
    new_field("line64850", kMoney, 0, 0);
    new_field("line4", kMoney);
    // Column A has no fields here: its amounts stand in line64850 and line4, which is why the main
    // page loops start at B.
    for (const char* c : {"B", "C", "D", "E"}) {
        new_field(std::string("col3") + c + "_line5", kMoney);
        new_field(std::string("col3") + c + "_line5_1", kMoney);
    }
    for (const char* line : {"_line6", "_line7"})
        for (const char* c : {"B", "C", "D", "E"}) new_field(std::string("col3") + c + line, kMoney);
    new_field("line64857", kMoney, 0, 0);
    for (const char* f : {"line9", "line10", "line11", "line12", "line13"}) new_field(f, kMoney);
    new_field("line64860", kMoney, 0, 0);
    new_fields({{"line15", kMoney}, {"line16", kMoney}, {"areaC_amount_received", kMoney}});
    for (const char* f : {"areaC_reason1", "areaC_reason2", "areaC_name_of_employer", "areaC_position"})
        new_field(f, kText);
    new_fields({{"areaC_year", kYear}, {"areaC_month", kMonth}, {"areaC_day", kDay}, {"areaD_year", kYear},
                {"areaD_month", kMonth}, {"areaD_day", kDay}});
    // Chart 1: twenty rows of expenses, fifteen cells a row.
    pageNum = 2;
    // The cells are created across each row: columns 1A to 1E, then 2A to 2E, then 3A to 3E,
    // before the next row begins.
    for (int r = 1; r <= g::kChart1Rows; ++r)
        for (int column = 1; column <= 3; ++column)
            for (int i = 0; i < 5; ++i) new_field(chart1(column, kLetters[i], r), kMoney, 0, -1, nullptr, true);
    for (const char* f : {"chart1_other_expenses1", "chart1_other_expenses2", "chart1_other_expenses3"})
        new_field(f, kText);
    for (int i = 0; i < 5; ++i)
        new_field(std::string("chart1_col3") + kLetters[i] + "_total_eligible_expenses", kMoney);
    // Chart 2 (capital cost allowance) and chart 3.
    pageNum = 3;
    for (int column = 1; column <= 3; ++column)
        for (int i = 0; i < 5; ++i)
            new_field("chart2_CCA_col" + std::to_string(column) + kLetters[i], kMoney);
    for (int line = 1; line <= 3; ++line)
        for (char c = 'A'; c <= 'G'; ++c)
            new_field(std::string("chart3_col") + c + "_line" + std::to_string(line), kMoney);
    new_field("chart3_line64860", kMoney);
    for (int line = 5; line <= 12; ++line) new_field("chart3_line" + std::to_string(line), kMoney);
}

// A rebate prints; its chart pages are printed on their own, in landscape.
int FormGST370::printNum() {
    const FieldData* f = field("line16");
    // A missing field is treated like a zero rebate, and both return before the message is shown.
    if (!f || f->numValue == 0) return -1;
    // The message appears on each call that finds a rebate, so this method is more than a silent
    // query.
    MsgBox("Please also use menu File->Page Setup to change orientation to landscape. Then use menu File->Print "
           "(instead of File->Print All) to print second and third pages of GST370.");
    return 0;
}

void FormGST370::first_name_cal() { resultText(text("first_name", "ID")); }
void FormGST370::last_name_cal() { resultText(text("last_name", "ID")); }
void FormGST370::SIN_cal() { resultText(text("SIN", "ID")); }

// The table needs one method per column, so the letter is fixed here and the shared work is left
// to eligible.
void FormGST370::chart1_col3A_line_cal(int row) { eligible('A', row); }
void FormGST370::chart1_col3B_line_cal(int row) { eligible('B', row); }
void FormGST370::chart1_col3C_line_cal(int row) { eligible('C', row); }
void FormGST370::chart1_col3D_line_cal(int row) { eligible('D', row); }
void FormGST370::chart1_col3E_line_cal(int row) { eligible('E', row); }

namespace {
// Adds the column 3 cells, which are already floored row by row, so a row with more non-eligible
// than eligible expense cannot reduce the others.
void chart1Total(char letter) {
    double s = 0;
    for (int r = 1; r <= g::kChart1Rows; ++r) s += n(chart1(3, letter, r));
    FormData::result(s);
}
void chart2(char letter) {
    const std::string c(1, letter);
    // Column 1 of 500 with column 2 of 600 gives 0, not -100.
    FormData::result(floorZero(n("chart2_CCA_col1" + c) - n("chart2_CCA_col2" + c)));
}
void chart3Column(char letter) {
    const std::string c(1, letter);
    FormData::result(n("chart3_col" + c + "_line1") + n("chart3_col" + c + "_line2"));
}
void chart3Rate(int i) {
    // One index picks both the column and its rate: 2 reads chart3_colC_line3 and kChart3Rates[2].
    // The rates must therefore stay in the order of columns A to G.
    FormData::result(taxIn(n(std::string("chart3_col") + char('A' + i) + "_line3"), g::kChart3Rates[i]));
}
// Column B to E of the main page: the direct entry, chart 1's total and chart 2's.
void mainColumn(char letter) {
    const std::string c = std::string("col3") + letter;
    FormData::result(n(c + "_line5") + n(c + "_line5_1") + n(c + "_line6"));
}
} // namespace

void FormGST370::chart1_col3A_total_eligible_expenses_cal() { chart1Total('A'); }
void FormGST370::chart1_col3B_total_eligible_expenses_cal() { chart1Total('B'); }
void FormGST370::chart1_col3C_total_eligible_expenses_cal() { chart1Total('C'); }
void FormGST370::chart1_col3D_total_eligible_expenses_cal() { chart1Total('D'); }
void FormGST370::chart1_col3E_total_eligible_expenses_cal() { chart1Total('E'); }
void FormGST370::chart2_CCA_col3A_cal() { chart2('A'); }
void FormGST370::chart2_CCA_col3B_cal() { chart2('B'); }
void FormGST370::chart2_CCA_col3C_cal() { chart2('C'); }
void FormGST370::chart2_CCA_col3D_cal() { chart2('D'); }
void FormGST370::chart2_CCA_col3E_cal() { chart2('E'); }
void FormGST370::chart3_colA_line3_cal() { chart3Column('A'); }
void FormGST370::chart3_colB_line3_cal() { chart3Column('B'); }
void FormGST370::chart3_colC_line3_cal() { chart3Column('C'); }
void FormGST370::chart3_colD_line3_cal() { chart3Column('D'); }
void FormGST370::chart3_colE_line3_cal() { chart3Column('E'); }
void FormGST370::chart3_colF_line3_cal() { chart3Column('F'); }
void FormGST370::chart3_colG_line3_cal() { chart3Column('G'); }
void FormGST370::chart3_line64860_cal() {
    // Totals the expenses themselves, tax included; chart3_line12 totals the tax taken out of
    // them.
    result(numSum({"chart3_colA_line3", "chart3_colB_line3", "chart3_colC_line3", "chart3_colD_line3",
                   "chart3_colE_line3", "chart3_colF_line3", "chart3_colG_line3"}));
}
void FormGST370::chart3_line5_cal() { chart3Rate(0); }
void FormGST370::chart3_line6_cal() { chart3Rate(1); }
void FormGST370::chart3_line7_cal() { chart3Rate(2); }
void FormGST370::chart3_line8_cal() { chart3Rate(3); }
void FormGST370::chart3_line9_cal() { chart3Rate(4); }
void FormGST370::chart3_line10_cal() { chart3Rate(5); }
void FormGST370::chart3_line11_cal() { chart3Rate(6); }
void FormGST370::chart3_line12_cal() {
    result(numSum({"chart3_line5", "chart3_line6", "chart3_line7", "chart3_line8", "chart3_line9", "chart3_line10",
                   "chart3_line11"}));
}

// The tax is a share of the amount with tax, not a percentage on top: at 13 percent, 113 contains
// 113 * 13 / 113 = 13. Entry 0 of kMainRates belongs to this line, entries 1 to 4 to columns B to
// E.
void FormGST370::line4_cal() { result(taxIn(n("line64850"), g::kMainRates[0])); }
void FormGST370::col3B_line7_cal() { mainColumn('B'); }
void FormGST370::col3C_line7_cal() { mainColumn('C'); }
void FormGST370::col3D_line7_cal() { mainColumn('D'); }
void FormGST370::col3E_line7_cal() { mainColumn('E'); }
void FormGST370::line9_cal() { result(taxIn(n("col3B_line7"), g::kMainRates[1])); }
void FormGST370::line10_cal() { result(taxIn(n("col3C_line7"), g::kMainRates[2])); }
void FormGST370::line11_cal() { result(taxIn(n("col3D_line7"), g::kMainRates[3])); }
void FormGST370::line12_cal() { result(taxIn(n("col3E_line7"), g::kMainRates[4])); }
void FormGST370::line64857_cal() {
    // Expenses of columns B to E with their tax, whereas line13 adds only the tax extracted from
    // them. The amount of line64850 is in neither sum.
    result(numSum({"col3B_line7", "col3C_line7", "col3D_line7", "col3E_line7"}));
}
void FormGST370::line13_cal() { result(numSum({"line9", "line10", "line11", "line12"})); }

} // namespace t1
