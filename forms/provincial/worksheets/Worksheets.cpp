// The 428 worksheets of the provinces and territories: each is the shared
// charts with its figures, and a few charts or fields of its own.
#include "forms/provincial/worksheets/Worksheets.h"

#include "forms/figures/provinces/AB.h"
#include "forms/figures/provinces/BC.h"
#include "forms/figures/provinces/MB.h"
#include "forms/figures/provinces/NB.h"
#include "forms/figures/provinces/NL.h"
#include "forms/figures/provinces/NT.h"
#include "forms/figures/provinces/NU.h"
#include "forms/figures/provinces/ON.h"
#include "forms/figures/provinces/PE.h"
#include "forms/figures/provinces/SK.h"
#include "forms/figures/provinces/YT.h"

#include <iterator>
#include <string>

namespace t1 {

namespace {

// The age amount and disability supplement on page 1, the dividend tax
// credit and the political contribution chart on page 2.
void common(WorksheetBuilder& b, const Worksheet428& w, const char* contributions) {
    b.atOnce({"line58080_line7", "line58440_line5", "line61520_line0", "line61520_line6", "political_col1_line7",
              "political_col2_line7", "political_col3_line7"});
    b.page(1);
    b.ageChart(w);
    b.supplementChart(w);
    b.page(2);
    b.dividendChart(w);
    if (contributions) b.politicalChart(w, "political_col", contributions);
}

// British Columbia's gifts: 5.06% on the first 200, the top rate as far as
// taxable income passes the top bracket, 16.8% on the rest.
void giftsChart(WorksheetBuilder& b) {
    const Bracket428& top = bc::kBrackets[std::size(bc::kBrackets) - 1];
    auto g = [](int i) { return "line58969_line" + std::to_string(i); };
    for (int i = 1; i <= 15; ++i) b.money(g(i), i == 5 ? top.threshold.text : nullptr);
    b.line(g(1), "S9:line12", WsKind::kCopy);
    b.line(g(2), g(1), WsKind::kAtMost, bc::kGiftsAtLowRate);
    b.line(g(3), g(1) + " " + g(2), WsKind::kFloorLess);
    b.line(g(4), "T1:line26000", WsKind::kCopy);
    b.line(g(6), g(4) + " " + g(5), WsKind::kFloorLess);
    b.line(g(7), g(3) + " " + g(6), WsKind::kLesser);
    b.line(g(8), g(7), WsKind::kTimesK, top.ratePercent / 100);
    b.line(g(9), g(3), WsKind::kCopy);
    b.line(g(10), g(7), WsKind::kCopy);
    b.line(g(11), g(9) + " " + g(10), WsKind::kFloorLess);
    b.line(g(12), g(11), WsKind::kTimesK, bc::k428.donationHighRate);
    b.line(g(13), g(2), WsKind::kCopy);
    b.line(g(14), g(13), WsKind::kTimesK, bc::k428.creditRatePercent / 100);
    b.line(g(15), g(8) + " " + g(12) + " " + g(14), WsKind::kSum);
}

// Ontario's surtax worked again on `total` (Ontario tax with the
// additional tax for minimum tax purposes): its two parts, their sum, the
// surtax already charged (`charged`, read when `amount` is not 0) and what
// the additional tax adds to it. `n` names the seven lines in that order.
void surtaxAgain(WorksheetBuilder& b, const std::string& total, const std::string& amount, const char* charged,
                 const std::string (&n)[7]) {
    b.line(n[0], total, WsKind::kCopy);
    b.line(n[1], n[0], WsKind::kSurtax, on::kSurtax1Above, on::kSurtax1Rate);
    b.line(n[2], total, WsKind::kCopy);
    b.line(n[3], n[2], WsKind::kSurtax, on::kSurtax2Above, on::kSurtax2Rate);
    b.line(n[4], n[1] + " " + n[3], WsKind::kSum);
    b.line(n[5], amount + " " + charged, WsKind::kIfCopy);
    b.line(n[6], n[4] + " " + n[5], WsKind::kFloorLess);
}

} // namespace

// Ontario: no political chart; the minimum tax chart adds Ontario's share
// of the federal minimum tax, and the surtax it brings, to Ontario tax.
void WsON::build(WorksheetBuilder& b) {
    const Worksheet428& w = on::kWorksheet;
    b.atOnce({"line58080_line7", "line58440_line5", "line61520_line0", "line61520_line6", "minimum_tax_line10",
              "line3_col1_line7", "line3_col2_line7", "line3_col3_line7"});
    b.page(1).ageChart(w);
    b.page(2).supplementChart(w);
    b.page(3).dividendChart(w);
    auto m = [](const char* n) { return std::string("minimum_tax_") + n; };
    for (const char* n : {"line1_1", "line1", "line2", "line3", "line4", "line5_1", "line5", "line6_1", "line6",
                          "line7", "line8", "line9_1", "line9", "line10"})
        b.money(m(n));
    b.line(m("line1_1"), "T691:part5_line11", WsKind::kCopy);
    b.line(m("line1"), m("line1_1"), WsKind::kTimesK, on::kMinimumTaxShare);
    b.line(m("line2"), m("line1"), WsKind::kCopy);
    b.line(m("line3"), m("line1_1") + " ON428:line65", WsKind::kIfCopy);
    b.line(m("line4"), m("line2") + " " + m("line3"), WsKind::kSum);
    surtaxAgain(b, m("line4"), m("line1_1"), "ON428:line68",
                {m("line5_1"), m("line5"), m("line6_1"), m("line6"), m("line7"), m("line8"), m("line9_1")});
    b.line(m("line9"), m("line9_1"), WsKind::kCopy);
    b.line(m("line10"), m("line1") + " " + m("line9"), WsKind::kSum);
    for (const char* n : {"line3_col1_line7", "line3_col2_line7", "line3_col3_line7"}) b.money(n);
}

void WsAB::build(WorksheetBuilder& b) {
    const Worksheet428& w = ab::kWorksheet;
    b.atOnce({"line58080_line7", "line58360_line7", "line58440_line5", "line58969_line11", "line61520_line0",
              "line61520_line6", "political_chart1_col1_line7", "political_chart1_col2_line7",
              "political_chart1_col3_line7"});
    b.page(1).ageChart(w);
    b.money("line58360_line7");
    b.supplementChart(w);
    b.page(2).money("line58969_line11");
    b.page(3).dividendChart(w);
    b.politicalChart(w, "political_chart1_col", "AB428:line60030");
}

// The Northwest Territories: one political band, above the first 100
// (which NT428 credits in full) up to 900.
void WsNT::build(WorksheetBuilder& b) {
    const Worksheet428& w = nt::kWorksheet;
    b.atOnce({"line58080_line7", "line58440_line5", "line61520_line0", "line61520_line6", "political_line7"});
    b.page(1).ageChart(w);
    b.page(2).supplementChart(w);
    b.dividendChart(w);
    b.politicalChart(w, "political_", "NT428:line62550");
}

// British Columbia: gifts at 5.06% on the first 200, at the top rate as
// far as taxable income passes the top bracket, at 16.8% on the rest; and
// the tax before the overseas employment credit.
void WsBC::build(WorksheetBuilder& b) {
    const Worksheet428& w = bc::kWorksheet;
    b.atOnce({"line58080_line7", "line58440_line5", "line58969_line15", "line61520_line0", "line61520_line6",
              "political_col1_line7", "political_col2_line7", "political_col3_line7",
              "BC_overseas_employment_credit"});
    b.page(1).ageChart(w);
    b.money("line58160_line1");
    b.money("line58160_line2");
    b.supplementChart(w);
    b.page(2);
    giftsChart(b);
    b.dividendChart(w);
    b.politicalChart(w, "political_col", "BC428:line60400");
    b.money("BC_overseas_employment_credit");
    b.money("BC_tax_before_overseas_employment_credit");
    b.line("BC_tax_before_overseas_employment_credit", "BC428:line61 BC428:line61500_1 BC428:line61520",
           WsKind::kFloorLess);
    b.money("federal_tax_before_overseas_employment_credit");
    b.line("federal_tax_before_overseas_employment_credit", "T1:line44 T1:line35000 T1:line40425",
           WsKind::kFloorLess);
    b.money("federal_overseas_employment_credit");
}

void WsNU::build(WorksheetBuilder& b) { common(b, nu::kWorksheet, nullptr); }
void WsMB::build(WorksheetBuilder& b) { common(b, mb::kWorksheet, "MB428:line61794"); }
void WsPE::build(WorksheetBuilder& b) { common(b, pe::kWorksheet, "PE428:line63420"); }
void WsSK::build(WorksheetBuilder& b) { common(b, sk::kWorksheet, "SK428:line63554"); }

void WsNB::build(WorksheetBuilder& b) {
    common(b, nb::kWorksheet, "NB428:line61550");
    for (const char* n : {"line57_line1", "line57_line2", "line57_line3", "line57_line4", "line61560_line1",
                          "line61560_line2"})
        b.money(n);
}

// Newfoundland and Labrador keeps the dividend chart in two parts: the
// credit on all dividends at the eligible rate, and the split.
void WsNL::build(WorksheetBuilder& b) {
    const Worksheet428& w = nl::kWorksheet;
    b.atOnce({"line58080_line7", "line58440_line5", "line61520_1_line2", "line61520_2_line6", "political_col1_line7",
              "political_col2_line7", "political_col3_line7", "line61860_line3"});
    b.page(1).ageChart(w);
    b.supplementChart(w);
    b.page(2);
    static constexpr const char* kDividends[8] = {"line61520_1_line1", "line61520_1_line2", "line61520_2_line1",
                                                  "line61520_2_line2", "line61520_2_line3", "line61520_2_line4",
                                                  "line61520_2_line5", "line61520_2_line6"};
    b.dividendChart(w, kDividends);
    for (const char* n : {"line61520_1_line3", "line61520_1_line4", "line61520_1_line5"}) b.money(n);
    b.politicalChart(w, "political_col", "NL428:line61750");
    for (const char* n : {"line61860_line1", "line61860_line2", "line61860_line3"}) b.money(n);
}

// Yukon takes its age and disability amounts from the federal return.
void WsYT::build(WorksheetBuilder& b) {
    const Worksheet428& w = yt::kWorksheet;
    b.atOnce({"line61520_line0", "line61520_line6", "political_col1_line7", "political_col2_line7",
              "political_col3_line7", "line7_9_line3", "line17_19_line3"});
    b.page(1).dividendChart(w);
    b.politicalChart(w, "political_col", "YT428:line63850");
    for (const char* n : {"line7_9_line1", "line7_9_line2", "line7_9_line3", "line17_19_line1", "line17_19_line2",
                          "line17_19_line3"})
        b.money(n);
}

// ---------------------------------------------------------------- multiple jurisdictions

namespace {

// The age amount with the T2203 spouse and dependant lines on page 1; the
// disability supplement with the T2203 medical lines on page 2; the
// dividend chart under `dividends` and the political chart under
// `political` (reading `contributions`) on page 3. The fields other forms
// read exist from the start.
void twin(WorksheetBuilder& b, const char* code, const Worksheet428& w, const std::string& dividends,
          const std::string& political, const char* contributions) {
    b.atOnce({"line58080_line7", "line58440_line5", "line58120_line1", "line58120_line2", "line58120_line3",
              "line58160_line1", "line58160_line2", "line58160_line3", "lineME_line1", "lineME_line2",
              "lineME_line3", "line58080_line1", "line58080_line6", "line58440_line1", "line58440_line4"});
    b.atOnce({b.keep(dividends + "_line0"), b.keep(dividends + "_line6")});
    if (!political.empty())
        for (int k = 1; k <= 3; ++k) b.atOnce({b.keep(political + std::to_string(k) + "_line7")});
    b.page(1).ageChart(w);
    b.spouseLines(code);
    b.page(2).supplementChart(w);
    b.medicalLines(code);
    b.page(3);
    if (dividends != "-") b.dividendChart(w, dividends);
    if (!political.empty()) b.politicalChart(w, political, contributions);
}

} // namespace

void WsABMJ::build(WorksheetBuilder& b) {
    twin(b, "AB", ab::kWorksheet, "line13", "political_chart1_col", "AB428MJ:line60030");
}
void WsMBMJ::build(WorksheetBuilder& b) { twin(b, "MB", mb::kWorksheet, "line13", "line31_col", "MB428MJ:line61794"); }
void WsNBMJ::build(WorksheetBuilder& b) { twin(b, "NB", nb::kWorksheet, "line13", "line57_col", "NB428MJ:line61550"); }
void WsPEMJ::build(WorksheetBuilder& b) { twin(b, "PE", pe::kWorksheet, "line13", "line57_col", "PE428MJ:line63420"); }
void WsSKMJ::build(WorksheetBuilder& b) { twin(b, "SK", sk::kWorksheet, "line15", "line35_col", "SK428MJ:line63554"); }
void WsNUMJ::build(WorksheetBuilder& b) { twin(b, "NU", nu::kWorksheet, "line13", "", nullptr); }

void WsNTMJ::build(WorksheetBuilder& b) {
    b.atOnce({"line32_line7"});
    twin(b, "NT", nt::kWorksheet, "line13", "", nullptr);
    b.politicalChart(nt::kWorksheet, "line32_", "NT428MJ:line62550");
}

void WsNLMJ::build(WorksheetBuilder& b) {
    b.atOnce({"line20_1_line2", "line20_2_line6"});
    twin(b, "NL", nl::kWorksheet, "-", "line40_col", "NL428MJ:line61750");
    static constexpr const char* kDividends[8] = {"line20_1_line1", "line20_1_line2", "line20_2_line1",
                                                  "line20_2_line2", "line20_2_line3", "line20_2_line4",
                                                  "line20_2_line5", "line20_2_line6"};
    b.dividendChart(nl::kWorksheet, kDividends);
    for (const char* n : {"line20_1_line3", "line20_1_line4", "line20_1_line5"}) b.money(n);
}

void WsBCMJ::build(WorksheetBuilder& b) {
    b.atOnce({"line58969_line15"});
    // Fields BC428MJ reads exist from the start (named before they are declared).
    b.atOnce({"line20_line0", "line20_line6", "line52_col1_line7", "line52_col2_line7", "line52_col3_line7"});
    twin(b, "BC", bc::kWorksheet, "-", "", nullptr);
    giftsChart(b);
    b.dividendChart(bc::kWorksheet, "line20");
    b.politicalChart(bc::kWorksheet, "line52_col", "BC428MJ:line60400");
}

// Yukon: the medical lines, the dividend chart and the political chart.
void WsYTMJ::build(WorksheetBuilder& b) {
    const Worksheet428& w = yt::kWorksheet;
    b.atOnce({"lineME_line3", "line13_line0", "line13_line6", "line47_col1_line7", "line47_col2_line7",
              "line47_col3_line7"});
    b.page(1);
    b.medicalLines("YT");
    b.dividendChart(w, "line13");
    b.politicalChart(w, "line47_col", "YT428MJ:line63850");
    for (const char* n : {"line7_9_line1", "line7_9_line2", "line17_19_line1", "line17_19_line2"}) b.money(n);
}

// Ontario: no political chart; Ontario's share of the additional tax for
// minimum tax purposes (line 45) and the health premium bands (line 68).
void WsONMJ::build(WorksheetBuilder& b) {
    b.atOnce({"line45_line14", "OHP_line1", "OHP_line1_col3", "OHP_line2_col4", "OHP_line3_col4", "OHP_line4_col4",
              "OHP_line5_col4"});
    twin(b, "ON", on::kWorksheet, "line23", "", nullptr);
    auto m = [](const char* n) { return std::string("line45_") + n; };
    for (const char* n : {"line1_1", "line1"}) b.money(m(n));
    b.percent(m("line2"), nullptr, 4);
    for (const char* n : {"line3_1", "line3", "line4", "line5", "line6", "line7_1", "line7", "line8_1", "line8",
                          "line9", "line10", "line11"})
        b.money(m(n));
    b.percent(m("line12"), nullptr, 4);
    for (const char* n : {"line13_1", "line13", "line14"}) b.money(m(n));
    b.line(m("line1_1"), "T691:part5_line11", WsKind::kCopy);
    b.line(m("line1"), m("line1_1"), WsKind::kTimesK, on::kMinimumTaxShare);
    b.line(m("line2"), "T2203:column5_ON", WsKind::kTimesK, 100);   // the share, as percent text
    b.line(m("line3_1"), m("line1") + " " + m("line2"), WsKind::kTimes);
    b.line(m("line3"), m("line3_1"), WsKind::kCopy);
    b.line(m("line4"), m("line1"), WsKind::kCopy);
    b.line(m("line5"), m("line1_1") + " ON428MJ:line37", WsKind::kIfCopy);
    b.line(m("line6"), m("line4") + " " + m("line5"), WsKind::kSum);
    surtaxAgain(b, m("line6"), m("line1_1"), "ON428MJ:line40",
                {m("line7_1"), m("line7"), m("line8_1"), m("line8"), m("line9"), m("line10"), m("line11")});
    b.line(m("line12"), m("line2"), WsKind::kTimesK, 100);
    b.line(m("line13_1"), m("line11") + " " + m("line12"), WsKind::kTimes);
    b.line(m("line13"), m("line13_1"), WsKind::kCopy);
    b.line(m("line14"), m("line3") + " " + m("line13"), WsKind::kSum);

    // The health premium: in each band, a rate of the income above its
    // lower end, on top of the premium reached below it.
    b.page(4);
    b.money("OHP_line1");
    b.line("OHP_line1", "T1:line26000 T1206:line68360", WsKind::kSum);
    int row = 1;
    for (const on::HealthBand& band : on::kHealthPremium) {
        auto c = [&](int col) { return "OHP_line" + std::to_string(row) + "_col" + std::to_string(col); };
        for (int col = 1; col <= (row == 1 ? 3 : 4); ++col) b.money(c(col));
        b.line(c(1), "OHP_line1", WsKind::kBand, band.from, band.to);
        b.line(c(2), c(1), WsKind::kSurtax, band.from, 1);
        b.line(c(3), c(2), WsKind::kTimesK, band.rate);
        if (row > 1) b.line(c(4), c(3) + " " + c(1), WsKind::kIfPlusK, band.base);
        ++row;
    }
}

} // namespace t1
