#include "forms/gains/T657.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/figures/Federal.h"

#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace t1 {

using formula::floorZero;
using formula::n;
using formula::ticked;

namespace {

constexpr int kChartRows = 10;

constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/gains/T657Lines.inc"
#undef LINE
};

std::string cell(const char* column, int row) { return std::string(column) + std::to_string(row); }

// The form's lines, then the chart's computed cells, each with the cells of
// its row it reads.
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
        return out;
    }();
    return lines;
}

// The yes and no boxes of every column part, in the form's order. Only the
// two 2024 columns are worked; the boxes of the earlier years' columns are
// kept so that a return file naming them reads as before.
const char* const kOlderBoxes[] = {"yr15", "yr16", "yr17", "yr18", "yr19", "yr20", "yr21", "yr22", "yr23"};

} // namespace

void FormT657s::init() {
    formName = "T657";
    add_formData();
}

void FormT657s::add_cal_srcs() { declareLines(*this, allLines()); }

const CalcTable& FormT657::calcTable() const {
    static const CalcTable t{{
#define LINE(name, sources) CALC(name),
#include "forms/gains/T657Lines.inc"
#undef LINE
                             },
                             {CHART(colE_line), CHART(colF_line), CHART(colG_line)}};
    return t;
}

void FormT657::add_fields() {
    FormData::add_fields();
    new_field("AFRMsg", kText);
    for (const char* y : kOlderBoxes)
        for (const char* part : {"_part1_yes", "_part1_no", "_part2_yes", "_part2_no"})
            new_field(std::string(y) + part, kText);
    new_field("deduction", kMoney);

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
    new_fields({{"yr24P1_part1_yes", kText}, {"yr24P1_part1_no", kText}, {"yr24_part1_yes", kText},
                {"yr24_part1_no", kText}});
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
    // Both 2024 columns are in use until the person answers no.
    for (const char* yes : {"yr24P1_part1_yes", "yr24_part1_yes"})
        if (FieldData* f = field(yes)) f->setFieldValue("X");
    // An entered claim of 0 stays a claim of 0.
    for (const char* claim : {"yr24P1_line1O_1", "yr24_line1Q_1"})
        if (FieldData* f = field(claim)) f->noAutoClear = true;
}

bool FormT657::form_validate(FieldData& f) {
    if (f.fieldName == "step2_line10" && numberOf(validValue) > fed::kT657Step2Line10Maximum) {
        setMsgBox("Line 10 of Step 2 can't be more than " + dollars(fed::kT657Step2Line10Maximum) + ".");
        return false;
    }
    return true;
}

void FormT657::Form_Change(FieldData& f) {
    optionBox("yr24P1_part1_yes", "yr24P1_part1_no", f);
    optionBox("yr24_part1_yes", "yr24_part1_no", f);
    for (const char* y : kOlderBoxes)
        for (const char* part : {"_part1", "_part2"}) {
            const std::string p = std::string(y) + part;
            optionBox(p + "_yes", p + "_no", f);
        }
}

int FormT657::printNum() { return formula::anyNonZero(*this, {"yr24P1_line1N", "yr24_line1P"}) ? 0 : -1; }

// ---------------------------------------------------------------- step 1

void FormT657::step1_line1_cal() { result(num("P1_line3b", "S3")); }
void FormT657::step1_line2_cal() { result(num("line15", "T2017")); }
void FormT657::step1_line3_cal() { result(num("line3b", "S3")); }
void FormT657::step1_line4_cal() { result(n("step1_line1") + n("step1_line2") + n("step1_line3")); }
void FormT657::step1_line5_cal() { result(num("line67055", "T2017") + num("line67056", "T2017")); }
void FormT657::step1_line6_cal() { result(n("step1_line4") - n("step1_line5")); }
void FormT657::step1_line8_cal() { result(n("step1_line6") * fed::kCapitalGainsInclusionRate); }
void FormT657::step1_line9_cal() { result(num("line19900", "S3")); }
void FormT657::step1_line10_1_cal() { result(floorZero(num("line17599", "S3") + num("line17600", "S3"))); }
void FormT657::step1_line10_cal() { result(n("step1_line10_1") * fed::kCapitalGainsInclusionRate); }
void FormT657::step1_line11_cal() { result(n("step1_line9") - n("step1_line10")); }
void FormT657::step1_line12_cal() { result(std::min(n("step1_line8"), n("step1_line11"))); }
void FormT657::step1_line13_cal() { result(num("line25300", "T1")); }
void FormT657::step1_line14_cal() { result(num("chartA_line14", "T936")); }
void FormT657::step1_line15_cal() { result(floorZero(n("step1_line13") - n("step1_line14"))); }
void FormT657::step1_line16_cal() { result(num("line21700", "T1")); }
void FormT657::step1_line17_1_cal() { result(n("step1_line15") + n("step1_line16")); }
void FormT657::step1_line17_cal() { result(n("step1_line17_1")); }
void FormT657::step1_line18_cal() {
    double a = floorZero(n("step1_line12") - n("step1_line17"));
    // An entered 0 is no entry (the field shows it blank).
    if (n("step1_line18_1") != 0) a = std::min(a, n("step1_line18_1"));
    result(a);
}

// ---------------------------------------------------------------- step 2

void FormT657::step2_line8_cal() { result(n("step1_line12")); }
void FormT657::step2_line9_1_cal() {
    result(numSum({"step2_line1", "step2_line2", "step2_line3", "step2_line4", "step2_line5", "step2_line6",
                   "step2_line7", "step2_line8_1", "step2_line8"}));
}
void FormT657::step2_line9_cal() { result(n("step2_line9_1")); }
void FormT657::step2_line12_cal() {
    double s = 0;
    for (int r = 1; r <= kChartRows; ++r) s += n(cell("colG_line", r));
    result(s);
}
void FormT657::step2_line13_cal() { result(n("step1_line17")); }
void FormT657::step2_line14_cal() { result(num("lineC", "T936")); }
void FormT657::step2_line16_1_cal() {
    result(numSum({"step2_line10", "step2_line11", "step2_line12", "step2_line13", "step2_line14", "step2_line15"}));
}
void FormT657::step2_line16_cal() { result(n("step2_line16_1")); }
void FormT657::step2_line17_cal() { result(floorZero(n("step2_line9") - n("step2_line16"))); }

// ---------------------------------------------------------------- step 5 and the chart

// Deductions claimed when more of a gain was taxable count in proportion:
// line 2 at three quarters, lines 6 and 10 at two thirds, line 14 at one
// half over the rate of the person's 2000 claim.
void FormT657::step5_line3_cal() { result(n("step5_line1") + n("step5_line2")); }
void FormT657::step5_line4_cal() { result(n("step5_line2") / 4); }
void FormT657::step5_line5_cal() { result(floorZero(n("step5_line3") - n("step5_line4"))); }
void FormT657::step5_line7_cal() { result(n("step5_line5") + n("step5_line6")); }
void FormT657::step5_line8_cal() { result(n("step5_line6") / 3); }
void FormT657::step5_line9_cal() { result(floorZero(n("step5_line7") - n("step5_line8"))); }
void FormT657::step5_line11_cal() { result(n("step5_line9") + n("step5_line10")); }
void FormT657::step5_line12_cal() { result(n("step5_line10") / 3); }
void FormT657::step5_line13_cal() { result(floorZero(n("step5_line11") - n("step5_line12"))); }
void FormT657::step5_line15_cal() { result(n("step5_line13") + n("step5_line14")); }
void FormT657::step5_line16_cal() {
    const double ir = num("IR", "CARRY");
    if (ir == 0) return resultWhole(0);
    result(n("step5_line14") * (1 - fed::kCapitalGainsInclusionRate / ir));
}
void FormT657::step5_line17_cal() { result(floorZero(n("step5_line15") - n("step5_line16"))); }
void FormT657::step5_line19_cal() { result(n("step5_line17") + n("step5_line18")); }

void FormT657::colE_line_cal(int r) {
    const double d = r <= 5 ? n(cell("colD_line", r)) : 0;
    result(floorZero(n(cell("colC_line", r)) - d));
}
void FormT657::colF_line_cal(int r) { result(n(cell(r <= 3 ? "colB_line" : "colE_line", r))); }
void FormT657::colG_line_cal(int r) { result(floorZero(n(cell("colA_line", r)) - n(cell("colF_line", r)))); }

// ---------------------------------------------------------------- the 2024 columns

void FormT657::capped(const char* amount, const char* claim) {
    double a = n(amount);
    if (formula::entered(claim)) a = std::min(a, n(claim));
    result(std::min({a, n("step1_line18"), n("step2_line17")}));
}

void FormT657::yr24P1_line1A_cal() {
    if (!ticked("yr24P1_part1_yes")) return resultWhole(0);
    result(fed::taxableLifetimeLimit("yr24P1"));
}
// The first period starts the year: nothing is carried into it.
void FormT657::yr24P1_line1B_cal() { resultWhole(0); }
void FormT657::yr24P1_line1C_cal() { result(n("yr24P1_line1A") - n("yr24P1_line1B")); }
void FormT657::yr24P1_line1D_cal() { result(n("step5_line19")); }
void FormT657::yr24P1_line1E_1_cal() { result(floorZero(n("yr24P1_line1C") - n("yr24P1_line1D"))); }
void FormT657::yr24P1_line1E_cal() { result(n("yr24P1_line1E_1")); }
void FormT657::yr24P1_line1F_cal() { result(num("line10684", "S3") - n("yr24P1_line1F_1")); }
void FormT657::yr24P1_line1G_cal() { result(num("line10686", "S3") - n("yr24P1_line1G_1")); }
void FormT657::yr24P1_line1H_cal() { result(num("line10688", "S3")); }
void FormT657::yr24P1_line1I_cal() { result(num("line6", "T2017") - n("yr24P1_line1I_1")); }
void FormT657::yr24P1_line1J_cal() { result(num("line14", "T2017") - n("yr24P1_line1J_1")); }
void FormT657::yr24P1_line1K_1_cal() {
    result(floorZero(numSum({"yr24P1_line1F", "yr24P1_line1G", "yr24P1_line1H", "yr24P1_line1I", "yr24P1_line1J"})));
}
void FormT657::yr24P1_line1K_cal() { result(n("yr24P1_line1K_1") * fed::kCapitalGainsInclusionRate); }
void FormT657::yr24P1_line1L_cal() { result(std::min(n("yr24P1_line1E"), n("yr24P1_line1K"))); }
void FormT657::yr24P1_line1M_cal() { result(n("yr24P1_line1B")); }
void FormT657::yr24P1_line1N_cal() {
    result(ticked("yr24P1_part1_yes") ? n("yr24P1_line1L") + n("yr24P1_line1M") : 0);
}
void FormT657::yr24P1_line1O_cal() { capped("yr24P1_line1N", "yr24P1_line1O_1"); }

void FormT657::yr24_line1A_cal() {
    if (!ticked("yr24_part1_yes")) return resultWhole(0);
    result(fed::taxableLifetimeLimit("yr24"));
}
// What the first period already used of the one limit.
void FormT657::yr24_line1B_cal() {
    if (!ticked("yr24_part1_yes") || !ticked("yr24P1_part1_yes")) return resultWhole(0);
    result(n("yr24P1_line1N"));
}
void FormT657::yr24_line1C_cal() { result(n("yr24_line1A") - n("yr24_line1B")); }
void FormT657::yr24_line1D_cal() { result(n("step5_line19")); }
void FormT657::yr24_line1E_1_cal() { result(floorZero(n("yr24_line1C") - n("yr24_line1D"))); }
void FormT657::yr24_line1E_cal() { result(n("yr24_line1E_1")); }
void FormT657::yr24_line1F_cal() { result(num("line10700", "S3")); }
void FormT657::yr24_line1G_cal() { result(num("line11000", "S3")); }
void FormT657::yr24_line1H_cal() { result(num("line12400", "S3")); }
void FormT657::yr24_line1I_cal() { result(floorZero(n("yr24_line1F") + n("yr24_line1G") + n("yr24_line1H"))); }
void FormT657::yr24_line1J_cal() { result(num("line67055", "T2017")); }
void FormT657::yr24_line1K_cal() { result(floorZero(n("yr24_line1I") - n("yr24_line1J"))); }
void FormT657::yr24_line1L_cal() { result(num("line67056", "T2017")); }
void FormT657::yr24_line1M_1_cal() { result(floorZero(n("yr24_line1K") - n("yr24_line1L"))); }
void FormT657::yr24_line1M_cal() { result(n("yr24_line1M_1") * fed::kCapitalGainsInclusionRate); }
void FormT657::yr24_line1N_cal() { result(std::min(n("yr24_line1E"), n("yr24_line1M"))); }
void FormT657::yr24_line1O_cal() { result(n("yr24_line1B")); }
void FormT657::yr24_line1P_cal() { result(ticked("yr24_part1_yes") ? n("yr24_line1N") + n("yr24_line1O") : 0); }
void FormT657::yr24_line1Q_cal() { capped("yr24_line1P", "yr24_line1Q_1"); }

// The result of the latest column in use (the second period's includes the
// first's), within the cumulative gains limit and never below 0.
void FormT657::deduction_cal() {
    double a = 0;
    if (ticked("yr24_part1_yes")) a = n("yr24_line1Q");
    else if (ticked("yr24P1_part1_yes")) a = n("yr24P1_line1O");
    result(floorZero(std::min(a, n("step2_line17"))));
}

} // namespace t1
