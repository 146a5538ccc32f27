#include "forms/mj/PE428MJ.h"
#include "forms/Formula.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/PE428.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/Context.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/PE428MJLines.inc"
#include "forms/Rows.inc"
};

// Builds the name of one cell in the children's list: row 3 with "_months" gives "child3_months".
std::string childField(int row, const char* part) { return "child" + std::to_string(row) + part; }

} // namespace

const Layout428 FormPE428MJ::kLayout{"PE428MJ", pe::k428, kRows, {}};

const CalcTable& FormPE428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/PE428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormPE428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line10", "line11", "lineD_1", "line13", "line13_1", "line14", "line14_1", "line15",
                    "line15_1", "line16", "line17", "line17_1", "line18"});
    new_field("line19", kPercent, 0, 4);
    declareAmounts({"line20"});
    pageNum = 2;
    declareAmounts({"line21_1", "line21", "line22", "line23"});
    new_field("line24", kPercent, 0, 0, "100");
    for (const char* n : {"line25", "line26_1", "line26"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line27_1", "line27", "line28"});
    new_fields({{"line63360", kMoney, 0, -1, nullptr, false, true}});
    for (int c = 1; c <= 2; ++c)
        for (int l = 30; l <= 34; ++l) new_field("col" + std::to_string(c) + "_line" + std::to_string(l), kMoney);
    declareAmounts({"line35"});
    // Rows are numbered from 1. total_children_months_cal runs over the same constant, so its sum
    // covers exactly the rows declared here, and a new row count needs changing in one place only.
    for (int i = 1; i <= pe::kYoungChildRowsMJ; ++i) {
        new_field(childField(i, "_name"), kText);
        new_field(childField(i, "_relationship"), kText);
        new_field(childField(i, "_year"), kYear);
        new_field(childField(i, "_month"), kMonth);
        new_field(childField(i, "_day"), kDay);
        new_field(childField(i, "_months"), kMonth);
    }
    new_fields({{"total_children_months", kNumber}});
    pageNum = 3;
    declareAmounts({"line36"});
    new_fields({{"spouse_in_prison", kText}, {"line63370", kMoney, 0, 0},
                {"line63380", kMoney, 0, 0}, {"line63400", kMoney, 0, 0}, {"line63390", kMoney, 0, 0},
                {"line63410", kMoney, 0, 0}, {"line60999", kNumber}});
    declareAmounts({"line60999_1", "line43", "line44"});
    new_field("line45", kMoney, 0, -1, pe::kLowIncomeThreshold.text);
    declareAmounts({"line46"});
    new_field("line47", kPercent, 0, -1, pe::kLowIncomeRatePercent.text);
    declareAmounts({"line48_1", "line48", "line49", "line50"});
    new_field("line51", kPercent, 0, 4);
    declareAmounts({"line52_1", "line52", "line53", "line54", "line55"});
    new_fields({{"line63420", kMoney, 0, 0}});
    declareAmounts({"line57", "line58", "line63500", "line60", "line61_1", "line61", "line62", "line63510", "line64",
                    "line65", "line66"});
}

void FormPE428MJ::init_value() { FormPE428::proposeBasicReduction(*this); }

// ---------------------------------------------------------------- before the reduction

void FormPE428MJ::line10_cal() {
    // A non-resident's tax on split income is the Island's row of T1206.
    result(resident() ? num("line55", "T1206") : num("line80_prov10", "T1206"));
}

void FormPE428MJ::line13_cal() {
    if (!resident()) return resultWhole(0);
    result(num(num("line12010", "T1WS") != 0 ? "line13_line6" : "line13_line0", "PE(WS)MJ"));
}

void FormPE428MJ::line14_1_cal() {
    residentOnly(num("line40427", "T1"));
}

void FormPE428MJ::line21_1_cal() {
    if (!resident()) return resultWhole(0);
    double s = 0;
    // These are the credits that the share cut and a resident recovers; they are added here as one
    // amount.
    for (const char* l : {"PE_line58230", "PE_line58360", "line58365", "PE_line58500"}) s += num(l, "T2203");
    result(s);
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormPE428MJ::col2_line33_cal() {
    // The benefit taken is limited to the spouse's net income plus the repayment. A benefit of
    // 1,200 with income of 500 and a repayment of 200 gives 700.
    result(std::min(num("spouse_UCCB", "ID"), num("spouse_net_income", "ID") + num("spouse_UCCB_repayment", "ID")));
}

// Family income is the first column alone unless the spouse belongs to the family: 25,000 and
// 15,000 make 40,000, or 25,000 without the spouse.
void FormPE428MJ::line35_cal() { result(num("col1_line34") + (spouseInFamily() ? num("col2_line34") : 0)); }

void FormPE428MJ::total_children_months_cal() {
    double months = 0;
    for (int i = 1; i <= pe::kYoungChildRowsMJ; ++i) months += num(childField(i, "_months"));
    result(months);
}

// This and the next four methods share one rule, which is told by name which line to work out. The
// name passed must therefore match the method's own line.
void FormPE428MJ::line63380_cal() { FormPE428::reductionClaim("line63380"); }
void FormPE428MJ::line63390_cal() { FormPE428::reductionClaim("line63390"); }
void FormPE428MJ::line63400_cal() { FormPE428::reductionClaim("line63400"); }
void FormPE428MJ::line63410_cal() { FormPE428::reductionClaim("line63410"); }
void FormPE428MJ::line60999_1_cal() { FormPE428::reductionClaim("line60999_1"); }

void FormPE428MJ::line63360_cal() {
    // A spouse field: the sources are the spouse's.
    if (!resident()) return resultWhole(0);
    if (formula::severalJurisdictions()) result(num("line66", "PE428MJ"));
    else result(num("line101", "PE428"));
}

// ---------------------------------------------------------------- credits after the reduction

void FormPE428MJ::line54_cal() {
    residentOnly(foreignTaxCredit());
}

void FormPE428MJ::line57_cal() {
    // The Island's own limits are passed to the shared rule, along with its worksheet and the
    // prefix "line57_" for the names of the worksheet's lines.
    result(west428::politicalCredit(num("line63420"), pe::kPoliticalFlatAbove, pe::kPoliticalMax, "PE(WS)MJ",
                                    "line57_"));
}

void FormPE428MJ::line61_1_cal() { result(std::min(num("line63500") + num("line60"), pe::kEquityCreditMax)); }

void FormPE428MJ::line63510_cal() {
    // An amount on either T1 line earns the credit. It is a fixed sum, so having both lines filled
    // does not double it.
    if (resident() && (num("line31220", "T1") != 0 || num("line31240", "T1") != 0)) result(pe::kVolunteerCredit);
    else resultWhole(0);
}

// ---------------------------------------------------------------- entries

bool FormPE428MJ::form_validate(FieldData& f, const std::string& typedText) { return FormPE428::entryAccepted(*this, f, typedText); }

void FormPE428MJ::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line63370"); }

} // namespace t1
