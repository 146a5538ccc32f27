/*
 * Builds the fields, calculations and print test of two forms that share a two-column layout of
 * expenses and credits. MiningCopy makes the common groups of fields, and each form calls these
 * helpers in turn and adds its own lines around them. The current page is kept in pageNum, so the
 * order of the calls decides which page a field is made under. The line and calculation tables
 * join the shared rows to those of the form.
 */
#include "forms/provincial/tforms/Mining.h"

#include "forms/FormsState.h"
#include "forms/Formula.h"
#include "forms/figures/provinces/BC.h"

#include <string>

namespace t1 {

using credits::cell;

namespace {

std::string col(int c, int line) { return "col" + std::to_string(c) + "_line" + std::to_string(line); }

} // namespace

// ---------------------------------------------------------------- shared

void MiningCopy::projectRows() {
    for (const char* name : {"resource", "project_name", "mineral_title", "mining_division"})
        for (int r = 1; r <= 4; ++r) new_field(cell(name, r), kText);
}

void MiningCopy::expenseLines(int page) {
    // The page stays set after the return, so it also holds for the fields the caller makes next.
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

void MiningCopy::name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void MiningCopy::SIN_cal() { resultText(text("SIN", "ID")); }

// ---------------------------------------------------------------- T88

std::span<const LineDecl> FormT88::lines() {
    // The form's own rows come first because FormT88s links the first kStartLines rows from the
    // start and the others once the form is built. Rows put ahead of them would shift that split.
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T88Lines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_DECLS "forms/provincial/tforms/MiningLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT88::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T88Lines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_CALCS "forms/provincial/tforms/MiningLines.inc"
#include "forms/Rows.inc"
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


// ---------------------------------------------------------------- T1249

std::span<const LineDecl> FormT1249::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/MiningLines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_DECLS "forms/provincial/tforms/T1249Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1249::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/MiningLines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_CALCS "forms/provincial/tforms/T1249Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1249::startFields() {
    // T88 takes the partnership share from this form, so the line exists before the rest is built.
    pageNum = 2;
    new_field("line22", kMoney);
}

void FormT1249::internalFields() {
    pageNum = 1;
    // Makes two sets of period dates: fiscal_from_year and so on, then the same names ending in 1.
    for (const char* end : {"", "1"})
        for (const char* part : {"from_year", "from_month", "from_day", "to_year", "to_month", "to_day"}) {
            const std::string name = std::string("fiscal_") + part + end;
            // The kind is read from the part without its suffix, so fiscal_to_month1 is still a
            // month. A part that ends in neither year nor month is a day.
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
    // expenseLines left page 1 set and creditLines sets none, so the page has to change here.
    pageNum = 2;
    creditLines();
    new_fields({{"line20", kMoney}, {"line21", kPercent, 0, 3}});
}


} // namespace t1
