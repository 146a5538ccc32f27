// The CPP stop-contribution election and its revocation on small returns.
// The pension test of 2024: born 1954 to 1959 (65 to 70), CPP benefits on
// line 11400 and a CPP retirement pension slip.
#include "tests/review/ReviewFixture.h"

#include <chrono>

namespace t1::test {
namespace {

using Rows = std::vector<std::string>;

// Runs the rules EPSCPPElection, EPSCPPRevocation and EPSS8 on small made-up returns and compares
// the findings they leave. A table case gives a name, a rule, the entries to make and the expected
// rows, where "E S8.line50372" is an Error whose jump target is that field. The helpers build the
// entries: pensioner() gives a return that meets the pension test, and with() adds what sets one
// case apart. The deadline test swaps the clock in reviewNow(), which outlives a single test, so
// TearDown clears it before the base fixture cleans up.
class CppElection : public ReviewModel {
protected:
    // The clock set by the deadline test is a lambda holding a reference to that test's local
    // variable. Left in place, it would be called by a later test after the variable is gone.
    void TearDown() override {
        review::reviewNow() = nullptr;
        ReviewModel::TearDown();
    }
    // 65 to 70 with a CPP retirement pension.
    std::vector<Entry> pensioner(const char* born = "1959") {
        return {{"ID", "DOB_year", born}, {"T1", "line11400", "9000"}, {"T4A(P)", "box14", "9000"},
                {"T4A(P)", "box20", "9000"}, {"T4A(P)", "box23", "12"}};
    }
    // The first list is taken by value, so the caller's list stays as it was and calls can be
    // nested to stack several sets of entries.
    std::vector<Entry> with(std::vector<Entry> a, const std::vector<Entry>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(CppElection, Election) {
    // The prior election is answered here with no. A bare pensioner() gets an Error for leaving
    // that question open, which would otherwise mix with the finding each of these cases is after.
    const std::vector<Entry> employedAndSelfEmployed = {
        {"T4", "province", "ON"}, {"T4", "box14", "30000"}, {"T1", "line13500", "1000"},
        {"APPENDIX", "priorElection_no", "X"}};
    // The two prior-election cases sit on either side of the age limit: at 71 (born 1953) the tick
    // itself is an Error as well as the missing year, at 70 (born 1954) just the year is asked
    // for. In the last case the S8 month 3 comes before the CPT30 month 5, and the rule accepts
    // that order.
    runTable({
        {"no year of birth, CPT30 ticked", "EPSCPPElection", {{"APPENDIX", "CPT30_yes", "X"}},
         {"E APPENDIX.CPT30_yes", "E S8.CPT30_year"}},
        {"not eligible, S8 on an earlier date ticked", "EPSCPPElection", {{"APPENDIX", "S8_1_yes", "X"}},
         {"E APPENDIX.S8_1_yes", "E S8.line50372"}},
        {"not eligible, both S8 answers ticked", "EPSCPPElection",
         {{"APPENDIX", "S8_yes", "X"}, {"APPENDIX", "S8_1_yes", "X"}}, {"E APPENDIX.S8_yes", "E S8.line50372"}},
        {"born 1953 with a prior election", "EPSCPPElection",
         with(pensioner("1953"), {{"APPENDIX", "priorElection_yes", "X"}}),
         {"E APPENDIX.priorElection_yes", "E S8.CPT30_year"}},
        {"born 1954 with a prior election, undated", "EPSCPPElection",
         with(pensioner("1954"), {{"APPENDIX", "priorElection_yes", "X"}}), {"E S8.CPT30_year"}},
        {"eligible, prior election unanswered", "EPSCPPElection", pensioner(), {"E APPENDIX.priorElection_yes"}},
        {"eligible, employed outside Quebec, CPT30 unanswered, revocation ticked", "EPSCPPElection",
         with(with(pensioner(), employedAndSelfEmployed),
              {{"APPENDIX", "CPT30_revoke_yes", "X"}, {"APPENDIX", "S8_revoke_1_no", "X"}, {"S8", "line50374", "4"}}),
         {"E APPENDIX.CPT30_yes"}},
        {"eligible, CPT30 and an earlier S8 election, CPT30 year empty", "EPSCPPElection",
         with(with(pensioner(), employedAndSelfEmployed),
              {{"APPENDIX", "CPT30_yes", "X"}, {"APPENDIX", "S8_1_yes", "X"}, {"S8", "line50372", "3"}}),
         {"E S8.CPT30_month", "E S8.CPT30_year"}},
        {"eligible, CPT30 and an S8 month before it", "EPSCPPElection",
         with(with(pensioner(), employedAndSelfEmployed),
              {{"APPENDIX", "CPT30_yes", "X"}, {"APPENDIX", "S8_1_yes", "X"}, {"S8", "line50372", "3"},
               {"S8", "CPT30_year", "2024"}, {"S8", "CPT30_month", "5"}}),
         {}},
    });
}

TEST_F(CppElection, Revocation) {
    // A row can appear twice: the S8 revocation without a prior election breaks two conditions,
    // and both name the same field. The self-employed pensioner has no T4, so the question asked
    // is the one on S8, not the one on CPT30.
    runTable({
        {"both S8 lines", "EPSCPPRevocation", {{"S8", "line50372", "3"}, {"S8", "line50374", "4"}}, {"E S8.line50372"}},
        {"not eligible, CPT30 revocation ticked", "EPSCPPRevocation", {{"APPENDIX", "CPT30_revoke_yes", "X"}},
         {"E APPENDIX.CPT30_revoke_yes", "E S8.CPT30_revoke_month"}},
        {"no prior election but an S8 revocation", "EPSCPPRevocation",
         {{"APPENDIX", "priorElection_no", "X"}, {"APPENDIX", "S8_revoke_yes", "X"}, {"S8", "line50374", "2"}},
         {"E APPENDIX.S8_revoke_yes", "E APPENDIX.S8_revoke_yes"}},
        {"eligible, self-employed only, revocation unanswered", "EPSCPPRevocation",
         with(pensioner(), {{"T1", "line13500", "1000"}}), {"E APPENDIX.S8_revoke_yes"}},
    });
    // Declined on S8, yet line 50374 entered: both rows name line 50374.
    fresh();
    enter(with(pensioner(), {{"T1", "line13500", "1000"}, {"APPENDIX", "S8_revoke_no", "X"}, {"S8", "line50374", "5"}}));
    Rows texts;
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    EXPECT_EQ(check("EPSCPPRevocation", &texts), (Rows{"E S8.line50374", "E S8.line50374"}));
    // Stops the test here if a text is missing, as the next line reads the first element.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].ends_with("You can't enter line 50374 on S8.")) << texts[0];
}

TEST_F(CppElection, ScheduleEightLinesAreLateAfterMidnightOnApril30TwoYearsOn) {
    using namespace std::chrono;
    // 00:00 on 30 April 2026 in Toronto (daylight time) is 04:00 UTC.
    const system_clock::time_point limit = sys_days{year{2026} / April / 30} + hours(4);
    // One month on S8 is enough to make the filing date matter. The same return is checked twice
    // below, with nothing but the clock changed.
    enter({{"S8", "line50372", "3"}});
    review::reviewNow() = [&] { return limit; };
    EXPECT_EQ(check("EPSS8"), Rows{});
    // One second past the limit turns the result, so the comparison is strict: the limit itself
    // still counts as in time.
    review::reviewNow() = [&] { return limit + seconds(1); };
    EXPECT_EQ(check("EPSS8"), Rows{"E S8.line50372"});
}

} // namespace
} // namespace t1::test
