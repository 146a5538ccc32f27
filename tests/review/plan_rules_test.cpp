// The RRSP, pension, FHSA and pension-splitting rules on small returns. Ages
// are worked from the 2024 tax year: over 71 means born in 1952 or before.
#include "model/Session.h"
#include "tests/review/ReviewFixture.h"

#include <chrono>

namespace t1::test {
namespace {

using Rows = std::vector<std::string>;

// Checks the retirement and savings plan rules at their limits: an age, a sum or a deadline is
// placed just inside and then just outside, and the rows are compared. A table case runs one rule
// on a return holding nothing but its own entries. An entry may also carry a copy number and a
// taxpayer, both counted from 0, which is how the third T2209 or the spouse's T1032 is reached.
// The late-election test replaces the clock in reviewNow(), so TearDown removes it before the base
// fixture finishes.
class PlanRules : public ReviewModel {
protected:
    // The replaced clock refers to a local variable of its test and must not be called once that
    // test has ended.
    void TearDown() override {
        review::reviewNow() = nullptr;
        ReviewModel::TearDown();
    }
};

// A 0 that was typed in is an answer and differs from an empty field: HBPRepay left blank is an
// Error, HBPRepay entered as 0 passes.
TEST_F(PlanRules, RrspRepaymentsTransfersAndContributionsPast71) {
    // Born in 1952 means 2024 - 1952 = 72, too old to contribute to one's own plan; 1953 gives 71
    // and passes. A spouse helps only if still young enough: one born in 1950 is 74 and the Error
    // stays, one born in 1960 is 64 and it goes. In the transfer cases, subtracting the loss of
    // 200 would lower the limit to 800 and reject the 1,000 that should pass.
    runTable({
        {"HBP repayment without its required amount", "EPSRRSP",
         {{"S7", "line24600", "500"}, {"S7", "line5", "1000"}}, {"E CARRY.HBPRepay"}},
        {"required amounts entered as 0", "EPSRRSP",
         {{"S7", "line24600", "500"}, {"S7", "line24620", "200"}, {"S7", "line5", "1000"}, {"CARRY", "HBPRepay", "0"},
          {"CARRY", "LLPRepay", "0"}},
         {}},
        {"eligible pension income not transferred", "EPSRRSP", {{"T3", "box22", "100"}}, {"R S7.line24640"}},
        {"treaty-exempt pension, third country not included", "EPSRRSP",
         {{"APPENDIX", "line25600_0", "100"}, {"T2209", "line43100", "500", 2}},
         {"R T2209#2.included_in_line25600"}},
        {"born 1952, contributing, no spouse", "EPSF208",
         {{"ID", "DOB_year", "1952"}, {"S7", "line2", "5000"}, {"S7", "line24500", "5000"}}, {"E S7.line2"}},
        {"born 1952, spouse born 1950", "EPSF208",
         {{"ID", "DOB_year", "1952"}, {"ID", "spouse_DOB_year", "1950"}, {"S7", "line2", "5000"}, {"S7", "line24500", "5000"}},
         {"E S7.line2"}},
        {"born 1952, younger spouse", "EPSF208",
         {{"ID", "DOB_year", "1952"}, {"ID", "spouse_DOB_year", "1960"}, {"S7", "line2", "5000"}, {"S7", "line24500", "5000"}},
         {}},
        {"born 1953", "EPSF208", {{"ID", "DOB_year", "1953"}, {"S7", "line2", "5000"}, {"S7", "line24500", "5000"}}, {}},
        // 600 + 400, the loss on line 13000 counting as 0: a transfer of 1,000 fits.
        {"transfer at the limit", "EPS240",
         {{"S7", "line24640", "1000"}, {"T1", "line11500", "600"}, {"T1", "line12900", "400"}, {"T1", "line13000", "-200"},
          {"T1", "line20800", "1000"}},
         {}},
        {"transfer over the limit", "EPS240",
         {{"S7", "line24640", "1001"}, {"T1", "line11500", "600"}, {"T1", "line12900", "400"}, {"T1", "line13000", "-200"},
          {"T1", "line20800", "2000"}},
         {"E S7.line24640"}},
        {"RRSP income without the HBP and LLP inclusions", "EPSF129", {{"T1", "line12900", "100"}},
         {"E CARRY.HBPRepay", "E CARRY.LLPRepay"}},
        {"RRSP income with both entered as 0", "EPSF129",
         {{"T1", "line12900", "100"}, {"CARRY", "HBPRepay", "0"}, {"CARRY", "LLPRepay", "0"}}, {}},
    });
    // The same form copy is numbered in two ways: the row in the table says #2, counted from 0,
    // and the text shown to the user says (3), counted from 1.
    fresh();
    enter({{"APPENDIX", "line25600_0", "100"}, {"T2209", "line43100", "500", 2}});
    Rows texts;
    check("EPSRRSP", &texts);
    // back() on an empty list is undefined, so the test must stop here if the rule found nothing.
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(texts.back().ends_with("on T2209 (3).")) << texts.back();
}

TEST_F(PlanRules, FirstHomeSavingsAccount) {
    runTable({
        {"nothing on S15", "EPSS15", {}, {"R S15.line68930_yes"}},
        {"aged 17 claiming", "EPSS15", {{"ID", "DOB_year", "2007"}, {"S15", "line43", "100"}, {"S15", "line3", "100"}},
         {"E S15.line20", "R S15.line68930_yes"}},
        {"aged 18 claiming", "EPSS15", {{"ID", "DOB_year", "2006"}, {"S15", "line43", "100"}, {"S15", "line3", "100"}},
         {"R S15.line68930_yes"}},
        {"aged 72 claiming", "EPSS15", {{"ID", "DOB_year", "1952"}, {"S15", "line43", "100"}, {"S15", "line3", "100"}},
         {"E S15.line20", "R S15.line68930_yes"}},
        {"line 68940 without 68960 and above 68935", "EPSS15",
         {{"S15", "line68930_yes", "X"}, {"S15", "line68940", "100"}, {"S15", "line68935", "50"}},
         {"E S15.line68940", "E S15.line68940"}},
        {"line 68965 ticked without 68960", "EPSS15", {{"S15", "line68930_yes", "X"}, {"S15", "line68965_yes", "X"}},
         {"E S15.line68965_yes"}},
    });
}

TEST_F(PlanRules, PensionsAndTheirSplitting) {
    // OAS turns on the age at the end of 2024: 1960 gives 64 and an Error, 1959 gives 65 and none.
    // The tax withheld is compared with the sum of three lines, 500 + 200 + 300 = 1,000; the tax
    // must stay below it, so 1,000 is an Error and 999.99 passes.
    runTable({
        {"OAS at 64", "EPSF113", {{"ID", "DOB_year", "1960"}, {"T1", "line11300", "8000"}}, {"E T4A(OAS).box18"}},
        {"OAS at 65", "EPSF113", {{"ID", "DOB_year", "1959"}, {"T1", "line11300", "8000"}}, {}},
        {"pension without annuity line", "EPSF115", {{"T1", "line11500", "100"}}, {"R APPENDIX.line9907"}},
        {"split pension without the spouse's SIN", "EPSF116", {{"T1", "line11600", "100"}}, {"E ID.spouse_SIN"}},
        {"split deduction without the spouse's SIN", "EPSF210", {{"T1", "line21000", "100"}}, {"E ID.spouse_SIN"}},
        {"pension income of a married person, nothing split", "EPST1032",
         {{"ID", "married", "X"}, {"T1WS", "line31400_lineA", "1000"}}, {"R T1032.line22"}},
        {"line 22 above line 21", "EPST1032",
         {{"ID", "married", "X"}, {"T1032", "line21", "100"}, {"T1032", "line22", "200"}},
         {"E T1032.line22"}},
        {"tax withheld equal to the pension", "EPST1032",
         {{"T1032", "line68020", "500"}, {"T1032", "line68026", "200"}, {"T1032", "line68025", "300"},
          {"T1032", "line68040", "1000"}},
         {"E T1032.line68040"}},
        {"tax withheld a cent less", "EPST1032",
         {{"T1032", "line68020", "500"}, {"T1032", "line68026", "200"}, {"T1032", "line68025", "300"},
          {"T1032", "line68040", "999.99"}},
         {}},
        {"both split lines", "EPST1032", {{"T1", "line11600", "100"}, {"T1", "line21000", "100"}}, {"E T1.line11600"}},
    });
    // A couple: nothing to remind once either return splits.
    fresh();
    enter({{"ID", "married", "X"}, {"T1WS", "line31400_lineA", "1000"}, {"T1032", "line22", "500", 0, 1}});
    // The rule has to see two returns to find the spouse's split amount; the number is put back to
    // 1 after the check.
    session().taxpayerNumber = 2;
    EXPECT_EQ(check("EPST1032"), Rows{});
    session().taxpayerNumber = 1;
}

TEST_F(PlanRules, TheElectionIsLateAfterMidnightOnApril30ThreeYearsAfterTheDueDate) {
    using namespace std::chrono;
    // 00:00 on 30 April 2028 in Toronto (daylight time) is 04:00 UTC.
    const system_clock::time_point limit = sys_days{year{2028} / April / 30} + hours(4);
    enter({{"ID", "married", "X"}, {"T1032", "line21", "500"}, {"T1032", "line22", "500"}});
    review::reviewNow() = [&] { return limit; };
    EXPECT_EQ(check("EPST1032"), Rows{});
    // The moment of the limit is still in time and one second more is late. The return is the same
    // in both checks.
    review::reviewNow() = [&] { return limit + seconds(1); };
    EXPECT_EQ(check("EPST1032"), Rows{"E T1032.line22"});
}

} // namespace
} // namespace t1::test
