/*
 * Declares and calculates Nova Scotia's tax where income is spread over several jurisdictions. One
 * row list, NS428MJLines.inc, is expanded as members in the header, as layout rows here and as
 * calculation entries in calcTable, which keeps the three in step. The methods read lines by name,
 * from this form or from T1206, T1WS, T2203 and the worksheet NS(WS)MJ, and set their own line
 * through the result calls. The low-income reduction and some of the credits are handed to
 * functions of FormNS428.
 */
#include "forms/mj/NS428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/NS428.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/NS428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormNS428MJ::kLayout{"NS428MJ", ns::k428, kRows, {}};

const CalcTable& FormNS428MJ::calcTable() const {
    // Both statics are built on the first call and then shared by all forms of this type. The
    // entries must come before the table made from them, and being static they last as long as it
    // does.
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/NS428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNS428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line10", "line11", "lineD_1", "line13", "line14", "line14_1", "line15", "line15_1",
                    "line16", "line17", "line17_1", "line18"});
    new_field("line19", kPercent, 0, 4);
    declareAmounts({"line20", "line21_1", "line21", "line22", "line23"});
    new_field("line24", kPercent, 0, 0, "100");
    for (const char* n : {"line25", "line26_1", "line26"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line27_1", "line27", "line28"});
    pageNum = 2;
    declareAmounts({"line29", "line30", "line31", "line52480", "line33"});
    for (int c = 1; c <= 2; ++c)
        for (int l = 34; l <= 38; ++l) new_field("col" + std::to_string(c) + "_line" + std::to_string(l), kMoney);
    declareAmounts({"line39", "line40"});
    new_fields({{"spouse_in_prison", kText}, {"line61950", kMoney, 0, 0},
                {"line61970", kMoney, 0, 0}, {"line61990", kMoney, 0, 0}});
    FormNS428::declareSpouseClaim(*this);
    declareAmounts({"line44"});
    new_field("line60999", kNumber);
    declareAmounts({"line60999_1", "line46", "line47"});
    new_field("line48", kMoney, 0, -1, ns::kLowIncomeThreshold.text);
    declareAmounts({"line49"});
    new_field("line50", kPercent, 0, 0, ns::kLowIncomeRatePercent.text);
    declareAmounts({"line51_1", "line51", "line52_1", "line52", "line53"});
    pageNum = 3;
    declareAmounts({"line54", "line62100", "line62100_1", "line56", "line62150", "line62150_1", "line58",
                    "line62180_1", "line62180", "line60", "line61", "line62", "line63", "line64", "line65", "line66",
                    "line67", "line68"});
    FormNS428::declareChildren(*this);
}

// ---------------------------------------------------------------- before the allocation

void FormNS428MJ::line10_cal() { residentOnly(num("line55", "T1206")); }

void FormNS428MJ::line13_cal() {
    if (!resident()) return resultWhole(0);
    result(num(num("line12010", "T1WS") != 0 ? "line13_line6" : "line13_line0", "NS(WS)MJ"));
}

// ---------------------------------------------------------------- what a resident gets back

void FormNS428MJ::line21_1_cal() { residentOnly(num("NS_line58230", "T2203") + num("NS_line58360", "T2203")); }

void FormNS428MJ::line30_cal() { residentOnly(foreignTaxCredit()); }

// ---------------------------------------------------------------- the low-income tax reduction

void FormNS428MJ::col2_line37_cal() { result(spouseUccbAndRdsp()); }

// The spouse's column counts only while spouseInFamily() holds: 30,000 and 20,000 give 50,000 with
// it and 30,000 without it.
void FormNS428MJ::line39_cal() { result(num("col1_line38") + (spouseInFamily() ? num("col2_line38") : 0)); }

// This line and those below that call FormNS428 follow its rules instead of repeating them, so a
// change made there reaches this form too.
void FormNS428MJ::spouse_ns_tax_cal() { FormNS428::spouseTaxBeforeReduction(); }

void FormNS428MJ::spouse_line60999_cal() { FormNS428::spouseChildren(); }

void FormNS428MJ::line61970_cal() { FormNS428::spouseReduction(); }

void FormNS428MJ::line61990_cal() { FormNS428::dependantReduction(); }

void FormNS428MJ::line44_cal() { FormNS428::reductionsClaimed(); }

void FormNS428MJ::line60999_1_cal() { FormNS428::childrenReduction(); }

void FormNS428MJ::line52_1_cal() { residentOnly(std::max(0.0, num("line46") - num("line51"))); }

// ---------------------------------------------------------------- Nova Scotia's credits

void FormNS428MJ::line62100_1_cal() { FormNS428::politicalCredit(); }

void FormNS428MJ::line62150_1_cal() { residentOnly(num("line62150") * ns::kFoodBankRate); }

void FormNS428MJ::line62180_cal() { FormNS428::ventureCapitalCredit(); }

void FormNS428MJ::line67_cal() {
    // 65 or older (the federal age amount applies) with taxable income, to
    // the cent, under the limit.
    const bool senior = num("line30100_line1", "T1WS") != 0 && num("line1") < ns::kSeniorsIncomeBelow;
    // The credit is all or nothing. One cent under the limit gives the whole amount, and income
    // exactly at the limit gives none, because the comparison is strict.
    residentOnly(senior ? ns::kSeniorsCredit : 0);
}

// ---------------------------------------------------------------- entries

void FormNS428MJ::init_value() { FormNS428::proposeBasicReduction(*this); }

bool FormNS428MJ::form_validate(FieldData& f, const std::string&) { return FormNS428::entryAccepted(*this, f); }

void FormNS428MJ::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61950"); }

} // namespace t1
