// The CPP, QPP, EI and OAS rules on small returns. Ages are worked from the
// 2024 tax year: 65 or older means born in 1959 or before, 60 or older in
// 1964 or before.
#include "forms/FormsState.h"
#include "model/Session.h"
#include "tests/review/ReviewFixture.h"

namespace t1::test {
namespace {

using Rows = std::vector<std::string>;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ContributionRules : public ReviewModel {};

TEST_F(ContributionRules, OldAgeSecurityAndOverpayments) {
    // Each case starts on new returns, so no value carries over. The pairs stand on both sides of
    // a limit: born in 1964 is 60 in 2024 and passes, 1965 is 59 and does not; 750 is quiet,
    // 750.01 gives a Review row for each line.
    runTable({
        {"born 1959, no OAS, not confirmed", "EPSOAS", {{"ID", "DOB_year", "1959"}}, {"E APPENDIX.noOAS"}},
        {"born 1960", "EPSOAS", {{"ID", "DOB_year", "1960"}}, {}},
        {"born 1959, confirmed", "EPSOAS", {{"ID", "DOB_year", "1959"}, {"APPENDIX", "noOAS", "X"}}, {}},
        {"no year of birth", "EPSOAS", {}, {}},
        {"supplements at 60", "EPSOAS", {{"ID", "DOB_year", "1964"}, {"T1", "line14600", "500"}}, {}},
        {"supplements at 59", "EPSOAS", {{"ID", "DOB_year", "1965"}, {"T1", "line14600", "500"}},
         {"E T4A(OAS).box21"}},
        {"overpayments of exactly $750", "EPSOverPayment", {{"T1", "line44800", "750"}, {"T1", "line45000", "750"}}, {}},
        {"overpayments a cent over", "EPSOverPayment",
         {{"T1", "line44800", "750.01"}, {"T1", "line45000", "750.01"}}, {"R T1.line44800", "R T1.line45000"}},
    });
}

TEST_F(ContributionRules, BenefitSlips) {
    // The fourth value of an entry is the copy counted from 0, so 1 means the second slip, and
    // "#1" in a row means the same. Rows are compared in order, and one field may appear twice
    // when two findings lead to it. In the case of portions above box 20, 1000 + 500 exceeds 1000.
    runTable({
        {"CPT20 line 15 above line 14", "EPSCPP", {{"CPT20", "line14", "100"}, {"CPT20", "line15", "200"}},
         {"E CPT20.line15"}},
        {"a complete retirement slip", "EPSCPP",
         {{"T4A(P)", "box20", "9000"}, {"T4A(P)", "box14", "9000"}, {"T4A(P)", "box16", "0"}, {"T4A(P)", "box23", "12"}},
         {}},
        {"retirement pension without months or portions", "EPSCPP", {{"T4A(P)", "box20", "9000"}, {"T4A(P)", "box14", "9000"}},
         {"E T4A(P).box23", "E T4A(P).box16"}},
        {"disability with 12 months of retirement", "EPSCPP",
         {{"T4A(P)", "box20", "9000"}, {"T4A(P)", "box14", "4000"}, {"T4A(P)", "box16", "5000"}, {"T4A(P)", "box23", "12"}},
         {}},
        {"portions above box 20, exempt above box 20", "EPSCPP",
         {{"T4A(P)", "box20", "1000"}, {"T4A(P)", "box14", "1000"}, {"T4A(P)", "box16", "500"}, {"T4A(P)", "box21", "2"},
          {"T4A(P)", "box23", "10"}, {"T4A(P)", "exemptIncome", "2000"}},
         {"E T4A(P).exemptIncome", "E T4A(P).box20"}},
        {"months without box 20, second slip", "EPSCPP",
         {{"T4A(P)", "box20", "9000"}, {"T4A(P)", "box14", "9000"}, {"T4A(P)", "box16", "0"}, {"T4A(P)", "box23", "6"},
          {"T4A(P)", "box23", "3", 1}, {"T4A(P)", "box14", "100", 1}},
         {"E T4A(P)#1.box20", "E T4A(P)#1.box20"}},
        // Months are counted over all slips: 7 + 7 is 14, more than a year.
        {"two slips of 7 months", "EPSCPP",
         {{"T4A(P)", "box20", "700"}, {"T4A(P)", "box14", "700"}, {"T4A(P)", "box16", "0"}, {"T4A(P)", "box23", "7"},
          {"T4A(P)", "box20", "700", 1}, {"T4A(P)", "box14", "700", 1}, {"T4A(P)", "box16", "0", 1},
          {"T4A(P)", "box23", "7", 1}},
         {"E T4A(P).box21"}},
        {"two slips of 6 months", "EPSCPP",
         {{"T4A(P)", "box20", "600"}, {"T4A(P)", "box14", "600"}, {"T4A(P)", "box16", "0"}, {"T4A(P)", "box23", "6"},
          {"T4A(P)", "box20", "600", 1}, {"T4A(P)", "box14", "600", 1}, {"T4A(P)", "box16", "0", 1},
          {"T4A(P)", "box23", "6", 1}},
         {}},
    });
    // The second slip is named by its position.
    fresh();
    // Entering copy 1 makes set() add the second slip, and the first stays blank without a
    // finding. A box 20 of 0 counts as not filled in, and 100 in box 14 is already more than 0.
    enter({{"T4A(P)", "box20", "0", 1}, {"T4A(P)", "box23", "3", 1}, {"T4A(P)", "box14", "100", 1}});
    Rows texts;
    // Only the texts matter here; the rows returned are not used.
    check("EPSCPP", &texts);
    EXPECT_EQ(texts, (Rows{"Enter the taxable CPP benefits on box 20 of slips T4A(P) (2)",
                           "The sum of box 14 and box 16 cannot exceed box 20 on slip T4A(P) (2)"}));
    // The slips are not looked at while the form is not in use.
    formlist& fl = taxpayerAt(0)->formList;
    // Only the switch changes. The values that gave two findings stay in the slips, so the empty
    // result comes from the form being off.
    fl.setFormUsed(fl.indexOf("T4A(P)"), false);
    EXPECT_EQ(check("EPSCPP"), Rows{});
}

TEST_F(ContributionRules, ResidentsOfQuebec) {
    // currProvince is a global that this fixture does not reset, so it is put back at the end for
    // the tests that follow.
    const std::string saved = currProvince;
    // Ontario is the control: the same entries must give no rows there.
    for (const char* prov : {"QC", "ON"}) {
        const bool qc = std::string(prov) == "QC";
        fresh();
        // The rules get the province from this global alone; the residence field on the ID form is
        // left blank.
        currProvince = prov;
        // One cent over the 2000 that the last check accepts.
        enter({{"S10", "line54388", "2000.01"}, {"T1", "line31000", "300"}});
        EXPECT_EQ(check("EPSS10"), qc ? Rows{"E S10.line54388"} : Rows{}) << prov;
        EXPECT_EQ(check("EPSQCCPP"), qc ? Rows{"R S8.wc445_line3"} : Rows{}) << prov;
        // Entered over the same returns without fresh(), so only this value changes and the
        // finding for Quebec goes away at exactly 2000.
        enter({{"S10", "line54388", "2000"}});
        EXPECT_EQ(check("EPSS10"), Rows{}) << prov;
    }
    currProvince = saved;
}

} // namespace
} // namespace t1::test
