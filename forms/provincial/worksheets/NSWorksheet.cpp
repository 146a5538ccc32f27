// The Nova Scotia worksheet: the basic, age, spouse and eligible dependant
// amounts with Nova Scotia's supplements, which shrink as taxable income
// passes 25,000; then the shared disability supplement and dividend charts.
#include "forms/provincial/worksheets/Worksheets.h"

#include "forms/figures/provinces/NS.h"
#include "model/Accessors.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

using W = Worksheet;

double rate() { return FormData::num("rate", "ID"); }
bool filled(const char* name, const char* form) { return !FormData::text(name, form).empty(); }

// The spouse's net income: from the identification form for a full year,
// from the appendix (the whole year's) for part of the year.
double spouseIncome(const char* full) {
    return rate() == 1 ? FormData::num(full, "ID") : FormData::num("line52630", "APPENDIX");
}

// The spouse amount is claimed and the spouse's net income was given (an
// entered 0 counts).
bool spouseClaimed() { return filled("claim30300", "T1") && filled("spouse_net_income", "ID"); }

// The amount for an eligible dependant: not with a spouse amount, and only
// by a person without a spouse for the year (or whose situation changed,
// or who separated, or who supports the spouse's dependant); never when no
// dependant's line is filled in on Schedule 5.
bool dependantAllowed() {
    if (FormData::num("line58120", "NS428") != 0) return false;
    if (fieldSumValue("line30400_line1", "S5A") == 0) return false;
    if (!filled("married", "ID") && !filled("common_law", "ID")) return true;
    if (filled("marriageChange", "APPENDIX") &&
        !(filled("marriedLastYear", "APPENDIX") && filled("commonLawLastYear", "APPENDIX")))
        return true;
    if (filled("currYearSeparation", "APPENDIX")) return true;
    return fieldCountValue("line55290", "S5A") > 0;
}

void basicIncome(FormData&) {
    FormData::result(W::bankruptcyIncome("postBankruptcyNetIncome") + FormData::num("line26000", "T1"));
}
void basicTotal(FormData&) {
    const auto s = W::reads();   // line 1, line 8, rate, bankruptcy factor
    FormData::result(std::min(s[0] + s[1], ns::kBasicWithSupplementMax) * s[2] * s[3]);
}
void ageTotal(FormData&) {
    const auto s = W::reads();   // line 7, line 14, bankruptcy factor
    FormData::result(std::min(s[0] + s[1], ns::kAgeWithSupplementMax) * s[2]);
}
void spouseLine2(FormData&) {
    FormData::result(std::max(spouseIncome("spouse_net_income_TOSI_negative"), ns::kSpouseIncomeFloor * rate()));
}
void spouseLine11(FormData&) { FormData::result(spouseIncome("spouse_net_income")); }
// Line 3_1: line 1 less line 2, at most the basic amount (prorated for the
// spouse, not for the dependant).
void spouseLine3_1(FormData&) {
    const auto s = W::reads();   // line 1, line 2, rate
    FormData::result(std::min(std::max(s[0] - s[1], 0.0), ns::k428.basicPersonal * s[2]));
}
void dependantLine3_1(FormData&) {
    const auto s = W::reads();   // line 1, line 2
    FormData::result(std::min(std::max(s[0] - s[1], 0.0), ns::k428.basicPersonal.value));
}
void spouseClaim(FormData&) {
    if (spouseClaimed()) FormData::result(W::reads()[0]);
    else FormData::resultWhole(0);
}
// Lines 13: the amount and its supplement, at most 11,481 prorated.
void withSupplementTotal(FormData&) {
    const auto s = W::reads();   // line 3, line 12, rate, bankruptcy factor
    FormData::result(std::min(std::max(s[0] + s[1], 0.0), ns::kBasicWithSupplementMax * s[2]) * s[3]);
}
void dependantLine1(FormData&) {
    if (fieldCountValue("chart2_claim30400", "S5A") > 0) FormData::result(ns::kSpouseAmount * rate());
    else FormData::resultWhole(0);
}
void dependantLine2(FormData&) {
    FormData::result(std::max(FormData::num("line30400_1", "T1"), ns::kSpouseIncomeFloor * rate()));
}
void dependantLine3(FormData&) {
    FormData::result(dependantAllowed() ? std::min(FormData::num("line58160_line3_1"), ns::k428.basicPersonal * rate())
                                        : 0);
}
void dependantLine12(FormData&) { FormData::result(dependantAllowed() ? FormData::num("line58160_line12_1") : 0); }

// The test of the eligible dependant amount reads these.
constexpr const char* kDependantTest =
    " NS428:line58120 S5A:line30400_line1 ID:married ID:common_law APPENDIX:marriageChange"
    " APPENDIX:marriedLastYear APPENDIX:commonLawLastYear APPENDIX:currYearSeparation S5A:line55290";

// Lines 4 to 12 of the spouse and dependant charts: the supplement less 6%
// of taxable income above 25,000, less the other person's net income.
void supplement(WorksheetBuilder& b, const std::string& p, const char* otherIncome, CalcFn line11) {
    auto n = [&](const char* s) { return p + s; };
    b.line(n("line4"), "ID:rate", WsKind::kScaled, ns::kSupplement);
    b.incomeLine(n("line5"), "postBankruptcyTaxableIncome", "line26000");
    b.line(n("line6"), "ID:rate", WsKind::kScaled, ns::kSupplementIncomeFrom);
    b.line(n("line7"), n("line5") + " " + n("line6"), WsKind::kFloorLess);
    b.line(n("line9_1"), n("line7") + " " + n("line8"), WsKind::kTimes);
    b.line(n("line9"), n("line9_1"), WsKind::kCopy);
    b.line(n("line10"), n("line4") + " " + n("line9"), WsKind::kFloorLess);
    if (line11) b.own(n("line11"), otherIncome, line11);
    else b.line(n("line11"), otherIncome, WsKind::kCopy);
    b.line(n("line12_1"), n("line10") + " " + n("line11"), WsKind::kFloorLess);
}

void declare(WorksheetBuilder& b, const std::string& p) {
    for (const char* s : {"line1", "line2", "line3_1", "line3", "line4", "line5"}) b.money(p + s);
    b.money(p + "line6", ns::kSupplementIncomeFrom.text);
    b.money(p + "line7");
    b.percent(p + "line8", ns::kSupplementReducePercent.text);
    for (const char* s : {"line9_1", "line9", "line10", "line11_1", "line11", "line12_1", "line12", "line13"})
        b.money(p + s);
}

} // namespace

void buildNovaScotia(WorksheetBuilder& b, bool mj) {
    const Worksheet428& w = ns::kWorksheet;
    b.atOnce({"line58040_line9", "line58080_line15", "line58120_line13", "line58160_line13", "line58440_line5"});
    if (mj)
        b.atOnce({"line58440_line1", "line58440_line4", "lineME_line1", "lineME_line2", "lineME_line3", "line13_line0",
                  "line13_line6"});
    else b.atOnce({"line61520_line0", "line61520_line6"});

    // The basic personal amount and its supplement.
    b.page(1);
    b.money("line58040_line1", ns::k428.basicPersonal.text);
    b.money("line58040_line2", ns::kSupplement.text);
    b.money("line58040_line3");
    b.own("line58040_line3",
          "APPENDIX:preBankrupt APPENDIX:bankrupt_year APPENDIX:bankrupt_month APPENDIX:bankrupt_day"
          " APPENDIX:inBankruptcyNetIncome APPENDIX:postBankruptcyNetIncome T1:line26000",
          basicIncome);
    b.money("line58040_line4", ns::kSupplementIncomeFrom.text);
    b.money("line58040_line5");
    b.line("line58040_line5", "line58040_line3 line58040_line4", WsKind::kFloorLess);
    b.percent("line58040_line6", ns::kSupplementReducePercent.text);
    for (const char* n : {"line58040_line7_1", "line58040_line7", "line58040_line8_1", "line58040_line8",
                          "line58040_line9"})
        b.money(n);
    b.line("line58040_line7_1", "line58040_line5 line58040_line6", WsKind::kTimes);
    b.line("line58040_line7", "line58040_line7_1", WsKind::kCopy);
    b.line("line58040_line8_1", "line58040_line2 line58040_line7", WsKind::kFloorLess);
    b.line("line58040_line8", "line58040_line8_1", WsKind::kCopy);
    b.own("line58040_line9", "line58040_line1 line58040_line8 ID:rate APPENDIX:bankruptRate", basicTotal);

    // The age amount (the shared chart on taxable-income bankruptcy
    // figures) and the age supplement.
    b.ageChart(w, "line58080", false, "postBankruptcyTaxableIncome");
    for (const char* n : {"line58080_line8", "line58080_line9"}) b.money(n);
    b.money("line58080_line10", ns::kSupplementIncomeFrom.text);
    b.money("line58080_line11");
    b.percent("line58080_line12", ns::kAgeSupplementReducePercent.text, 2);
    for (const char* n : {"line58080_line13_1", "line58080_line13", "line58080_line14", "line58080_line14_1",
                          "line58080_line15"})
        b.money(n);
    b.line("line58080_line8", "T1WS:line30100_line1 ID:rate", WsKind::kIfScaled, ns::kAgeSupplement);
    b.incomeLine("line58080_line9", "postBankruptcyTaxableIncome", "line26000");
    b.line("line58080_line10", "ID:rate", WsKind::kScaled, ns::kSupplementIncomeFrom);
    b.line("line58080_line11", "line58080_line9 line58080_line10", WsKind::kFloorLess);
    b.line("line58080_line13_1", "line58080_line11 line58080_line12", WsKind::kTimes);
    b.line("line58080_line13", "line58080_line13_1", WsKind::kCopy);
    b.line("line58080_line14_1", "line58080_line8 line58080_line13", WsKind::kFloorLess);
    b.line("line58080_line14", "line58080_line14_1", WsKind::kCopy);
    b.own("line58080_line15", "line58080_line7 line58080_line14 APPENDIX:bankruptRate", ageTotal);

    // The spouse amount and its supplement.
    b.page(2);
    declare(b, "line58120_");
    b.line("line58120_line1", "ID:rate", WsKind::kScaled, ns::kSpouseAmount);
    b.own("line58120_line2", "ID:rate ID:spouse_net_income_TOSI_negative APPENDIX:line52630", spouseLine2);
    b.own("line58120_line3_1", "line58120_line1 line58120_line2 ID:rate", spouseLine3_1);
    b.own("line58120_line3", "line58120_line3_1 T1:claim30300 ID:spouse_net_income", spouseClaim);
    supplement(b, "line58120_", "ID:rate ID:spouse_net_income APPENDIX:line52630", spouseLine11);
    b.own("line58120_line12", "line58120_line12_1 T1:claim30300 ID:spouse_net_income", spouseClaim);
    b.own("line58120_line13", "line58120_line3 line58120_line12 ID:rate APPENDIX:bankruptRate", withSupplementTotal);

    // The amount for an eligible dependant and its supplement.
    declare(b, "line58160_");
    b.own("line58160_line1", "S5A:chart2_claim30400 ~S5A:chart2_amount30400 ID:rate", dependantLine1);
    b.own("line58160_line2", "T1:line30400_1 ID:rate", dependantLine2);
    b.own("line58160_line3_1", "line58160_line1 line58160_line2 ~ID:rate", dependantLine3_1);
    b.own("line58160_line3", std::string("line58160_line3_1 ID:rate") + kDependantTest, dependantLine3);
    supplement(b, "line58160_", "T1:line30400_1", nullptr);
    b.own("line58160_line12", std::string("line58160_line12_1") + kDependantTest, dependantLine12);
    b.own("line58160_line13", "line58160_line3 line58160_line12 ID:rate APPENDIX:bankruptRate", withSupplementTotal);

    b.page(3).supplementChart(w);
    if (mj) {
        b.medicalLines("NS");
        b.page(4).dividendChart(w, "line13");
    } else {
        b.page(4).dividendChart(w);
    }
}

void WsNS::build(WorksheetBuilder& b) { buildNovaScotia(b, false); }
void WsNSMJ::build(WorksheetBuilder& b) { buildNovaScotia(b, true); }

} // namespace t1
