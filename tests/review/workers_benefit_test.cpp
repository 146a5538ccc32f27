// The Canada workers benefit rule on small returns. The hint's bounds are
// Schedule 6's for 2024: working income above $3,000 ($2,400 in Quebec) and
// adjusted net income below where the disability supplement ends ($36,748
// for a single person outside Alberta, Nunavut and Quebec).
#include "tests/review/ReviewFixture.h"

namespace t1::test {
namespace {

using Rows = std::vector<std::string>;

// Runs the rule EPSS6 over tables of small returns, from the eligibility questions through the
// hint for those who have not claimed to the checks on a claim already made. Each table passes
// unclaimed() to runTable to blank the basic claim. That has to happen before a row's own values
// go in, since rows that do claim enter an X in the same field.
class WorkersBenefit : public ReviewModel {
protected:
    // The form claims the basic amount until told otherwise.
    void unclaimed() { set("S6", "line38102_yes", ""); }
    static std::vector<Entry> claimed(std::vector<Entry> more) {
        std::vector<Entry> e = {{"S6", "q1_no", "X"},           {"S6", "q2_no", "X"}, {"S6", "q3_no", "X"},
                                {"S6", "line38102_yes", "X"}, {"S6", "line28", "1000"}};
        e.insert(e.end(), more.begin(), more.end());
        return e;
    }
};

// One row is expected in each case, however much is wrong: three unanswered questions are reported
// on q1_yes alone, and a basic and a second claim after q2_yes on line38102_yes alone.
TEST_F(WorkersBenefit, EligibilityQuestions) {
    runTable({
        {"claimed, nothing answered", "EPSS6", {{"S6", "line38102_yes", "X"}}, {"E S6.q1_yes"}},
        {"not eligible yet claimed twice", "EPSS6",
         {{"S6", "q1_no", "X"}, {"S6", "q2_yes", "X"}, {"S6", "q3_no", "X"}, {"S6", "line38102_yes", "X"},
          {"S6", "line38103_yes", "X"}},
         {"E S6.line38102_yes"}},
    }, [this] { unclaimed(); });
}

// Both bounds are exclusive. Net income of exactly 36748 gives no hint, nor does Quebec working
// income of exactly 2400, while 2401 does. A death in June silences the hint and one in July does
// not, so the two rows pin the cut-off between those months.
TEST_F(WorkersBenefit, HintWhenTheReturnLooksEligible) {
    runTable({
        {"Ontario, within the bounds", "EPSS6",
         {{"ID", "dec31_province", "ON"}, {"S6", "line6", "5000"}, {"S6", "line15", "30000"}},
         {"R S6.line38102_yes"}},
        {"Ontario, net income at the upper bound", "EPSS6",
         {{"ID", "dec31_province", "ON"}, {"S6", "line6", "5000"}, {"S6", "line15", "36748"}}, {}},
        {"Quebec, working income at the lower bound", "EPSS6",
         {{"ID", "dec31_province", "QC"}, {"S6", "line6", "2400"}, {"S6", "line15", "10000"}}, {}},
        {"Quebec, a dollar above it", "EPSS6",
         {{"ID", "dec31_province", "QC"}, {"S6", "line6", "2401"}, {"S6", "line15", "10000"}},
         {"R S6.line38102_yes"}},
        {"no working income", "EPSS6", {{"ID", "dec31_province", "ON"}, {"S6", "line15", "30000"}}, {}},
        {"a newcomer", "EPSS6",
         {{"ID", "dec31_province", "ON"}, {"ID", "entry_month", "5"}, {"ID", "entry_day", "1"}, {"S6", "line6", "5000"},
          {"S6", "line15", "30000"}},
         {}},
        {"died in June", "EPSS6",
         {{"ID", "dec31_province", "ON"}, {"ID", "deceased_year", "2024"}, {"ID", "deceased_month", "6"},
          {"S6", "line6", "5000"}, {"S6", "line15", "30000"}},
         {}},
        {"died in July", "EPSS6",
         {{"ID", "dec31_province", "ON"}, {"ID", "deceased_year", "2024"}, {"ID", "deceased_month", "7"},
          {"S6", "line6", "5000"}, {"S6", "line15", "30000"}},
         {"R S6.line38102_yes"}},
    }, [this] { unclaimed(); });
}

// Repeated rows are intended: three exempt amounts give three Errors on the same field, and the
// RC210 case gives two Reviews on line38121. The second case spells out its answers instead of
// calling claimed(), which would fill line28 and defeat it.
TEST_F(WorkersBenefit, AClaimedBenefit) {
    runTable({
        {"tax-exempt income, choice unanswered", "EPSS6",
         claimed({{"T1", "line10105", "100"}, {"T90", "line10000", "100"}, {"T90", "line10026", "100"}}),
         {"E S6.line38105_yes", "E S6.line38105_yes", "E S6.line38105_yes"}},
        {"claimed but nothing on lines 28 and 42", "EPSS6",
         {{"S6", "q1_no", "X"}, {"S6", "q2_no", "X"}, {"S6", "q3_no", "X"}, {"S6", "line38102_yes", "X"},
          {"T1", "line10105", "100"}},
         {}},
        {"widowed with a spouse in the second half, spouse column empty", "EPSS6",
         claimed({{"ID", "widowed", "X"}, {"APPENDIX", "marriageChange", "X"}, {"APPENDIX", "marriedThisYear", "X"},
                  {"APPENDIX", "decease_year", "2024"}, {"APPENDIX", "decease_month", "8"}, {"S6", "line38101_yes", "X"}}),
         {"E S6.line1_col2"}},
        {"single designating an eligible spouse", "EPSS6", claimed({{"S6", "line38101_yes", "X"}}), {"E S6.line38101_yes"}},
        {"married, RC210 box 10 not reported", "EPSS6",
         claimed({{"ID", "married", "X"}, {"S6", "line38101_no", "X"}, {"S6", "line43", "100"}, {"RC210", "box10", "100"}}),
         {"R S6.line38121", "R S6.line38121"}},
    }, [this] { unclaimed(); });
}

} // namespace
} // namespace t1::test
