#include "forms/provincial/tforms/Mining.h"

#include "forms/FormsState.h"
#include "forms/Formula.h"
#include "forms/figures/provinces/BC.h"

#include <string>

namespace t1 {

using credits::cell;
using formula::floorZero;

namespace {

std::string col(int c, int line) { return "col" + std::to_string(c) + "_line" + std::to_string(line); }

} // namespace

// ---------------------------------------------------------------- shared

void MiningCopy::projectRows() {
    for (const char* name : {"resource", "project_name", "mineral_title", "mining_division"})
        for (int r = 1; r <= 4; ++r) new_field(cell(name, r), kText);
}

void MiningCopy::expenseLines(int page) {
    pageNum = page;
    for (int c = 1; c <= 2; ++c)
        for (int l = 1; l <= 4; ++l) new_field(col(c, l), kMoney);
}

void MiningCopy::creditLines() {
    for (int c = 1; c <= 2; ++c)
        for (int l = 7; l <= 9; ++l) new_field(col(c, l), kMoney);
    new_fields({{"line10", kMoney}, {"line11", kMoney}, {"line12", kMoney},
                {"line13", kPercent, 0, 0, bc::kMiningRatePercent.text}, {"line14", kMoney}, {"line15", kMoney},
                {"line16", kMoney}, {"line17", kMoney},
                {"line18", kPercent, 0, 0, bc::kMiningAreaRatePercent.text}, {"line19", kMoney}});
}

// Printed, once built, for a resident of British Columbia with a credit.
int MiningCopy::printNum() {
    if ((parent && parent->internalField) || currProvince != "BC") return -1;
    return formula::anyNonZero(*this, {resultLine()}) ? 0 : -1;
}

void MiningCopy::col1_line6_cal() {
    result(num("col1_line1") + num("col1_line2") + num("col1_line3") + num("col1_line4") + num("col1_line5"));
}
void MiningCopy::col2_line6_cal() {
    result(num("col2_line1") + num("col2_line2") + num("col2_line3") + num("col2_line4") + num("col2_line5"));
}
void MiningCopy::col1_line9_cal() { result(floorZero(num("col1_line7") - num("col1_line8"))); }
void MiningCopy::col2_line9_cal() { result(floorZero(num("col2_line7") - num("col2_line8"))); }
void MiningCopy::line10_cal() { result(num("col1_line6")); }
void MiningCopy::line11_cal() { result(num("col1_line9")); }
void MiningCopy::line12_cal() { result(floorZero(num("line10") - num("line11"))); }
void MiningCopy::line14_cal() { result(num("line12") * num("line13")); }
void MiningCopy::line15_cal() { result(num("col2_line6")); }
void MiningCopy::line16_cal() { result(num("col2_line9")); }
void MiningCopy::line17_cal() { result(floorZero(num("line15") - num("line16"))); }
void MiningCopy::line19_cal() { result(num("line17") * num("line18")); }
void MiningCopy::name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void MiningCopy::SIN_cal() { resultText(text("SIN", "ID")); }

// ---------------------------------------------------------------- T88

std::span<const LineDecl> FormT88::lines() {
    static constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/provincial/tforms/T88Lines.inc"
#include "forms/provincial/tforms/MiningLines.inc"
#undef LINE
    };
    return kLines;
}

const CalcTable& FormT88::calcTable() const {
    static const CalcTable t{{
#define LINE(name, sources) CALC(name),
#include "forms/provincial/tforms/T88Lines.inc"
#include "forms/provincial/tforms/MiningLines.inc"
#undef LINE
    }};
    return t;
}

// What BC479 reads exists from the start.
void FormT88::startFields() {
    pageNum = 2;
    new_fields({{"line20", kMoney}, {"line21", kMoney}, {"line22", kMoney}, {"line23", kMoney}});
}

void FormT88::internalFields() {
    pageNum = 1;
    new_fields({{"name", kText}, {"address", kText}, {"certificate_number", kText}, {"SIN", kSIN}});
    projectRows();
    expenseLines(2);
    new_field("other_expenses", kText);
    new_fields({{"col1_line5", kMoney}, {"col1_line6", kMoney}, {"col2_line5", kMoney}, {"col2_line6", kMoney}});
    creditLines();
    new_fields({{"year", kYear}, {"month", kMonth}, {"day", kDay}});
}

void FormT88::line20_cal() { result(num("line14")); }
void FormT88::line21_cal() { result(num("line19")); }
void FormT88::line22_cal() { result(num("line22", "T1249")); }
void FormT88::line23_cal() { result(num("line20") + num("line21") + num("line22")); }

// ---------------------------------------------------------------- T1249

std::span<const LineDecl> FormT1249::lines() {
    static constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/provincial/tforms/MiningLines.inc"
#include "forms/provincial/tforms/T1249Lines.inc"
#undef LINE
    };
    return kLines;
}

const CalcTable& FormT1249::calcTable() const {
    static const CalcTable t{{
#define LINE(name, sources) CALC(name),
#include "forms/provincial/tforms/MiningLines.inc"
#include "forms/provincial/tforms/T1249Lines.inc"
#undef LINE
    }};
    return t;
}

void FormT1249::startFields() {
    pageNum = 2;
    new_field("line22", kMoney);
}

void FormT1249::internalFields() {
    pageNum = 1;
    for (const char* end : {"", "1"})
        for (const char* part : {"from_year", "from_month", "from_day", "to_year", "to_month", "to_day"}) {
            const std::string name = std::string("fiscal_") + part + end;
            const std::string_view p = part;
            new_field(name, p.ends_with("year") ? kYear : p.ends_with("month") ? kMonth : kDay);
        }
    new_fields({{"name", kText}, {"name1", kText}, {"HA_number", kText}, {"certificate_number", kText}, {"SIN", kSIN}});
    projectRows();
    expenseLines(1);
    for (int r = 1; r <= 4; ++r) {
        new_field(cell("description", r), kText);
        new_field(cell("amount", r), kMoney);
    }
    new_fields({{"col1_line5", kMoney}, {"col1_line6", kMoney}, {"col2_line5", kMoney}, {"col2_line6", kMoney}});
    pageNum = 2;
    creditLines();
    new_fields({{"line20", kMoney}, {"line21", kPercent, 0, 3}});
}

void FormT1249::line20_cal() { result(num("line14") + num("line19")); }
void FormT1249::line22_cal() { result(num("line20") * num("line21")); }

} // namespace t1
