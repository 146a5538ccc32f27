// The what-if planners on whole returns. Every expected figure is worked by
// hand from the CRA's 2024 rules in the comment beside it:
//   federal: 15% up to 55,867, 20.5% to 111,733; basic personal amount
//   15,705; age amount 8,790 less 15% of net income above 44,325; pension
//   income amount up to 2,000; medical expenses above the lesser of 3% of
//   net income and 2,759; gifts 15% on the first 200, 29% above;
//   Ontario: 5.05% up to 51,446, 9.15% to 102,894; medical expenses above
//   the lesser of 3% of net income and 2,885; gifts 5.05% on the first 200,
//   11.16% above;
//   British Columbia: 5.06% up to 47,937, 7.7% to 95,875; age amount less
//   15% of net income above its threshold.
#include "tests/forms/FormCases.h"

#include "document/Resources.h"
#include "model/Clearing.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "planners/Donation.h"
#include "planners/Planners.h"

#include <cmath>
#include <string>

namespace t1::test {
namespace {

using namespace t1::planners;

class PlannerTest : public FormCases {
protected:
    // Both returns of a married couple resident in `province`, prepared
    // together, born in the years given.
    void couple(const char* province, int born0, int born1) {
        for (int ret = 0; ret < 2; ++ret) EXPECT_TRUE(enter("ID.dec31_province", province, ret));
        session().taxpayerNumber = 2;
        const int born[2] = {born0, born1};
        for (int ret = 0; ret < 2; ++ret) {
            EXPECT_TRUE(enter("ID.married", "X", ret));
            EXPECT_TRUE(enter("ID.DOB_year", std::to_string(born[ret]), ret));
            EXPECT_TRUE(enter("ID.spouse_DOB_year", std::to_string(born[1 - ret]), ret));
        }
        recal_spouse();
    }
    void single(const char* province, int born) {
        EXPECT_TRUE(enter("ID.dec31_province", province));
        EXPECT_TRUE(enter("ID.DOB_year", std::to_string(born)));
        session().taxpayerNumber = 1;
    }
    // Both returns count as filed and are marked reviewed.
    void filedAndReviewed() {
        for (int ret = 0; ret < 2; ++ret) {
            at("ID.returnNetfiled", ret)->setFieldValue("2025-04-01");
            at("ID.ReFile", ret)->setFieldValue("X");
        }
        for (int ret = 0; ret < 2; ++ret) taxpayerAt(ret)->returnReviewed = true;
    }
};

// ---------------------------------------------------------------- the search

// A balance with one lowest point inside the range: 96 trials for a range
// of 10,000 (levels of steps 50, 5, 0.5 and 0.05, 21 trials each, then 12
// at the cent level), ending on the lowest cent.
TEST_F(PlannerTest, SearchFindsTheLowestCentInTheTrialsOfItsLevels) {
    const double target = 4321.37;
    auto f = [&](double x) { return std::round(std::fabs(x - target) * 100) / 100; };
    long trials = 0;
    // The sweep's lowest sample is 4,500 (samples every 500).
    const double b = searchBest(0, 10000, 4500, 500, 0, 10000, f, &trials);
    EXPECT_NEAR(b, target, 0.005);
    EXPECT_EQ(trials, 96);

    struct Case {
        const char* what;
        double to, best;
        std::function<double(double)> f;
        double expected;
    };
    const Case cases[] = {
        // Flat: every level keeps its window start.
        {"flat", 10000, 0, [](double) { return 5.0; }, 0},
        // Falling to the top: high-edge windows, the last level tries the top.
        {"falling", 10000, 10000, [](double x) { return -x; }, 10000},
        // A range of 0.10: straight to cent steps.
        {"narrow", 0.10, 0.10, [](double x) { return -x; }, 0.10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(searchBest(0, c.to, c.best, c.to / 20, 0, c.to, c.f), c.expected, 1e-9);
    }
}

// The cent level of a high-edge window may step past the end of the range;
// the value tried and returned stays within it.
TEST_F(PlannerTest, SearchNeverLeavesTheRange) {
    double highest = 0;
    auto f = [&](double x) {
        highest = std::max(highest, x);
        return -x;
    };
    EXPECT_LE(searchBest(0, 1234.567, 1234.567, 1234.567 / 20, 0, 1234.567, f), 1234.567);
    EXPECT_LE(highest, 1234.567);
}

// ---------------------------------------------------------------- the shared curve

TEST_F(PlannerTest, ReadOutsBetweenTwoSamplesLieOnTheirSegment) {
    Curve c{};
    for (int i = 0; i < kSamples; ++i) c[static_cast<size_t>(i)] = {i * 1000.0, i < 10 ? -100.0 * i : -1000.0 + 50 * (i - 10)};
    // 4,250 lies between samples 4 and 5: -400 + (-500 + 400) x 0.25.
    EXPECT_DOUBLE_EQ(valueAt(c, 4250), -425);
    // 9,600 between 9 and 10 (-900, -1,000); 10,400 between 10 and 11 (-1,000, -950).
    EXPECT_DOUBLE_EQ(valueAt(c, 9600), -960);
    EXPECT_DOUBLE_EQ(valueAt(c, 10400), -980);
    EXPECT_DOUBLE_EQ(slopeAt(c, 9600), -0.1);
    EXPECT_DOUBLE_EQ(slopeAt(c, 10400), 0.05);
    // On the last segment: between 19 and 20 (-550, -500); past the end, the last sample.
    EXPECT_DOUBLE_EQ(valueAt(c, 19500), -525);
    EXPECT_DOUBLE_EQ(valueAt(c, 25000), -500);
    EXPECT_EQ(lowestSample(c), 10);
    // Dollars per slider step.
    EXPECT_EQ(scrollRateRounded(25500), 26);
    EXPECT_EQ(scrollRateTruncated(25500), 25);
    EXPECT_EQ(scrollRateRounded(1000), 1);
    Slider s{0, 981, 0, 26};
    EXPECT_DOUBLE_EQ(s.valueAt(981, 0, 25500), 25500);   // 25,506 read as the top
    // The last step reaches the top: rounding 1,019.2 down would leave the
    // last 5 dollars of 25,480 out of reach.
    struct {
        double top;
        int64_t rate, steps;
    } reach[] = {{25500, 26, 981}, {25480, 25, 1020}, {20000, 20, 1000}, {60010, 60, 1001}, {0.3, 1, 1}, {0, 1, 0}};
    for (const auto& r : reach) EXPECT_EQ(stepsToReach(r.top, r.rate), r.steps) << r.top;
}

// ---------------------------------------------------------------- RRSP

// An Ontario employee earning 70,000 (taxable income 70,000): a contribution
// of 70,000 - 55,867 = 14,133 brings the taxable income to the federal
// bracket edge. Each dollar above the edge saves 20.5% + 9.15% = 29.65%,
// each dollar below it 15% + 9.15% = 24.15% (down to Ontario's edge at
// 51,446, a contribution of 18,554).
TEST_F(PlannerTest, RrspContributionToTheBracketEdge) {
    single("ON", 1980);
    EXPECT_TRUE(enter("T4.box14", "70000"));
    EXPECT_TRUE(enter("S7.RRSPLimit", "20000"));
    const double before = balance(0);
    EXPECT_EQ(rrspRefusal(), "");
    EXPECT_FALSE(rrspAsksAboutLimit());
    {
        RrspPlanner p;
        EXPECT_DOUBLE_EQ(p.maxValue, 70000);
        EXPECT_EQ(p.slider.rate, 70);
        EXPECT_EQ(p.slider.max, 1000);
        EXPECT_DOUBLE_EQ(p.combined[4].x, 14000);
        // The sweep leaves the return as it was.
        EXPECT_DOUBLE_EQ(balance(0), before);
        EXPECT_DOUBLE_EQ(p.combined[0].y, before);

        // 7,000 (sample 2) saves 7,000 x 29.65% = 2,075.50.
        const RrspPlanner::Readout r = p.readAt(7000);
        EXPECT_NEAR(r.taxSaved, 2075.50, 0.011);
        EXPECT_NEAR(r.marginalRate, 0.2965, 1e-6);
        EXPECT_NEAR(r.averageRate, 0.2965, 1e-6);
        // 15,750 lies halfway between samples 4 (14,000) and 5 (17,500):
        // 14,000 saves 4,151.00; the segment falls 133 x 29.65% + 3,367 x
        // 24.15% = 852.565, half of it 426.28.
        EXPECT_NEAR(p.readAt(15750).taxSaved, 4151.00 + 426.28, 0.011);
        // The limit is 20,000: 1,500 over in black, 3,000 over in red.
        EXPECT_DOUBLE_EQ(p.readAt(21500).overContribution, 1500);
        EXPECT_FALSE(p.readAt(21500).overInRed);
        EXPECT_DOUBLE_EQ(p.readAt(23000).overContribution, 3000);
        EXPECT_TRUE(p.readAt(23000).overInRed);
        EXPECT_TRUE(p.limitShown);

        // Evaluated on each side of the edge.
        const double below = p.evaluate(14133 - 1000), edge = p.evaluate(14133), above = p.evaluate(14133 + 1000);
        EXPECT_NEAR(below - edge, 296.50, 0.011);   // 1,000 x 29.65%
        EXPECT_NEAR(edge - above, 241.50, 0.011);   // 1,000 x 24.15%
        EXPECT_DOUBLE_EQ(value("S7.line3"), 15133);
        p.close();
    }
    // Closed: Schedule 7 as before.
    EXPECT_EQ(shown("S7.line3"), "");
    EXPECT_DOUBLE_EQ(balance(0), before);
}

// The planner opens at the return's own contributions and balance, not at
// the slider's step nearest them (70 dollars a step: 214 steps are 14,980)
// nor at a balance read between two samples. An Ontario employee of 70,000
// who contributed 15,000 (deducted: the limit is 20,000) has a taxable
// income of 55,000: the first 70,000 - 55,867 = 14,133 saved 20.5% + 9.15%
// = 29.65%, the other 867 saved 15% + 9.15% = 24.15% (the health premium
// is 750 at 55,000 and at 70,000): 4,190.43 + 209.38 = 4,399.81. Read
// between the samples at 14,000 and 17,500, the same contribution would
// show 4,151.00 + 1,000 / 3,500 x 852.565 = 4,394.59.
TEST_F(PlannerTest, RrspPlannerOpensAtTheReturnsOwnFigures) {
    single("ON", 1980);
    EXPECT_TRUE(enter("T4.box14", "70000"));
    EXPECT_TRUE(enter("S7.RRSPLimit", "20000"));
    EXPECT_TRUE(enter("RRSP(R).curr_year_amount", "15000"));
    const double own = balance(0);
    RrspPlanner p;
    EXPECT_DOUBLE_EQ(p.maxValue, 70000);
    EXPECT_EQ(p.slider.rate, 70);
    EXPECT_EQ(p.slider.pos, 214);
    EXPECT_DOUBLE_EQ(p.currValue, 15000);
    const RrspPlanner::Readout r = p.readAt(p.currValue);
    EXPECT_DOUBLE_EQ(r.contribution, 15000);
    EXPECT_DOUBLE_EQ(r.balance, own);
    EXPECT_NEAR(r.taxSaved, 4399.81, 0.02);
    // A step away, the read-outs are read between the samples, as the chart is.
    EXPECT_NEAR(p.readAt(15000.01).taxSaved, 4394.59, 0.02);
    p.close();
    EXPECT_DOUBLE_EQ(balance(0), own);
}

TEST_F(PlannerTest, RrspRefusesNoIncomeAndAsksWithoutALimit) {
    single("ON", 1980);
    EXPECT_EQ(rrspRefusal(), "Total income (line 15000 on form T1) is zero.\nPlease first enter your income before "
                             "running RRSP planner.");
    EXPECT_TRUE(enter("T4.box14", "30000"));
    EXPECT_EQ(rrspRefusal(), "");
    EXPECT_TRUE(rrspAsksAboutLimit());
    RrspPlanner p;
    EXPECT_FALSE(p.limitShown);
    EXPECT_DOUBLE_EQ(p.readAt(30000).overContribution, 0);
}

// ---------------------------------------------------------------- pension splitting

// A British Columbia couple: the pensioner (69) has an RPP pension of
// 60,000, of which half (line 21 = 30,000) may be split; the spouse (54)
// has interest of 60,000. While the pensioner's net income is above 55,867
// each dollar split saves 20.5% + 2.25% (the age amount's 15% at 15%) +
// 7.7% + 0.759% (the BC age amount's 15% at 5.06%) = 31.21% and costs the
// spouse 20.5% + 7.7% = 28.2% (less the pension amounts on the first 2,000);
// below it, it saves 15% + 2.25% + 7.7% + 0.759% = 25.71% and still costs
// 28.2%. The couple's balance has one lowest point, a split of
// 60,000 - 55,867 = 4,133.
TEST_F(PlannerTest, PensionSplitOfABritishColumbiaCoupleAgreesWithABruteForceSearch) {
    couple("BC", 1955, 1970);
    EXPECT_TRUE(enter("T4A.box016", "60000"));
    EXPECT_TRUE(enterOn(1, "T5.box13", "60000"));
    EXPECT_DOUBLE_EQ(value("T1032.line21"), 30000);
    EXPECT_EQ(pensionRefusal(), "");
    const double before = balance(0) + balance(1);
    PensionPlanner p;
    EXPECT_DOUBLE_EQ(balance(0) + balance(1), before);
    EXPECT_EQ(p.slider.rate, 30);
    long trials = 0;
    const double best = p.best(&trials);
    EXPECT_NEAR(best, 4133, 1.0);
    // Five levels of 21 trials (steps 150, 15, 1.5, 0.15, 0.015), then the
    // cent level: at most 20 cent steps and the window's end.
    EXPECT_GE(trials, 5 * 21 + 2);
    EXPECT_LE(trials, 5 * 21 + 21);
    const double found = p.evaluate(best);

    // Brute force: every 10 dollars over the range, then every cent within
    // a dollar of the lowest of them.
    double low = 1e18, at = 0;
    for (int d = 0; d <= 30000; d += 10) {
        const double b = p.evaluate(d);
        if (b < low) low = b, at = d;
    }
    EXPECT_NEAR(at, 4130, 10.0);
    for (int c = -1000; c <= 1000; ++c) {
        const double x = at + c / 100.0;
        if (x < 0) continue;
        low = std::min(low, p.evaluate(x));
    }
    EXPECT_NEAR(found, low, 0.005);
    // The balance rises on each side of the lowest point.
    EXPECT_GT(p.evaluate(best - 100), found);
    EXPECT_GT(p.evaluate(best + 100), found);

    p.close();
    EXPECT_EQ(shown("T1032.line22"), "");
    EXPECT_DOUBLE_EQ(balance(0) + balance(1), before);
}

TEST_F(PlannerTest, PensionAndMedicalNeedACouple) {
    single("BC", 1955);
    EXPECT_EQ(pensionRefusal(), "To use Pension Splitter, you must use joint spousal returns.\nPlease first add your "
                                "spouse's tax return before running Pension Splitter.");
    EXPECT_EQ(medicalRefusal(), "To use Medical Expenses Planner, you must use joint spousal returns.\nPlease first add "
                                "your spouse's tax return before running Medical Expenses Planner.");
    EXPECT_NE(donationRefusal(), "");
}

// On a filed return, trying values records nothing for ReFILE and clears no
// reviewed mark; closing puts every input back. Apply is an edit: recorded,
// the return stamped amended; closing afterwards keeps the applied value.
TEST_F(PlannerTest, OnlyApplyReachesAFiledReturn) {
    couple("BC", 1955, 1970);
    // Past start-up, where a change clears the reviewed marks.
    FlagScope started(initDone, true);
    EXPECT_TRUE(enter("T4A.box016", "60000"));
    EXPECT_TRUE(enterOn(1, "T5.box13", "60000"));
    EXPECT_TRUE(enter("T1032.line22", "1000"));
    filedAndReviewed();
    const int recorded = ui->refile;
    {
        PensionPlanner p;
        EXPECT_DOUBLE_EQ(p.lineValueE, 1000);
        p.evaluate(20000);
        EXPECT_DOUBLE_EQ(value("T1032.line22"), 20000);
        p.best();
        p.close();
    }
    EXPECT_DOUBLE_EQ(value("T1032.line22"), 1000);
    EXPECT_EQ(ui->refile, recorded);
    EXPECT_TRUE(taxpayerAt(0)->returnReviewed);
    EXPECT_TRUE(taxpayerAt(1)->returnReviewed);
    EXPECT_EQ(shown("ID.returnAmended"), "");

    PensionPlanner p;
    p.evaluate(3000);
    p.apply(5000);
    EXPECT_GT(ui->refile, recorded);
    EXPECT_EQ(at("ID.returnAmended")->value, todayText());
    // The spouse's own entries did not change: no amended date there.
    EXPECT_EQ(at("ID.returnAmended", 1)->value, "");
    EXPECT_FALSE(taxpayerAt(0)->returnReviewed);
    p.evaluate(12000);
    p.close();
    EXPECT_DOUBLE_EQ(value("T1032.line22"), 5000);
}

// ---------------------------------------------------------------- medical expenses

// An Ontario couple: the taxpayer has interest of 80,000 and 5,000 of
// medical expenses, the spouse interest of 30,000. On the taxpayer's return
// the expenses above 3% x 80,000 = 2,400 count (2,600); on the spouse's,
// those above 3% x 30,000 = 900 (4,100). The credits are 15% + 5.05% on
// either return, so the spouse claiming everything is best: shift +2,500,
// and the couple's balance is 1,500 x 20.05% = 300.75 lower than with the
// taxpayer claiming everything.
TEST_F(PlannerTest, MedicalExpensesAreBestClaimedByTheLowerIncome) {
    couple("ON", 1970, 1972);
    EXPECT_TRUE(enter("T5.box13", "80000"));
    EXPECT_TRUE(enterOn(1, "T5.box13", "30000"));
    EXPECT_TRUE(enter("MEDICAL.amount1", "5000"));
    EXPECT_EQ(medicalRefusal(), "");
    MedicalPlanner p;
    EXPECT_DOUBLE_EQ(p.maxValue, 2500);
    EXPECT_DOUBLE_EQ(p.start, -2500);   // the taxpayer claims everything
    EXPECT_DOUBLE_EQ(p.combined[0].x, -2500);
    EXPECT_DOUBLE_EQ(p.combined[20].x, 2500);
    EXPECT_DOUBLE_EQ(p.readAt(2500).theirClaim, 5000);
    const double allMine = p.combined[0].y;
    const double best = p.best();
    // The balance falls all the way to +2,500; a shift a few cents short
    // of it gives the same balance to the cent, and the search keeps the
    // lowest of equal values.
    EXPECT_NEAR(best, 2500, 0.05);
    const double atBest = p.evaluate(best);
    EXPECT_NEAR(atBest, p.evaluate(2500), 0.001);
    EXPECT_NEAR(allMine - atBest, 300.75, 0.011);
    // Shift 0: each claims 2,500; the taxpayer passes 2,500 of its 5,000 on.
    p.evaluate(0);
    EXPECT_DOUBLE_EQ(value("APPENDIX.medicalToSpouse"), 2500);
    p.apply(2500);
    p.close();
    EXPECT_DOUBLE_EQ(value("APPENDIX.medicalToSpouse"), 5000);
    EXPECT_DOUBLE_EQ(value("APPENDIX.medicalToSpouse", 1), 0);
}

// ---------------------------------------------------------------- donations

// One Ontario return with interest of 60,000 and 1,000 of gifts this year:
// the top claim level claims them all (m = 500, twice that claimed), the
// lowest carries them all forward. Claiming saves 200 x 15% + 800 x 29% =
// 262 federal and 200 x 5.05% + 800 x 11.16% = 99.38 Ontario: 361.38.
TEST_F(PlannerTest, DonationsAreBestClaimedThisYear) {
    single("ON", 1970);
    EXPECT_TRUE(enter("T5.box13", "60000"));
    EXPECT_TRUE(enter("DONATION.chart01_amount2", "1000"));
    EXPECT_EQ(donationRefusal(), "");
    const double before = balance(0);
    DonationPlanner p;
    EXPECT_DOUBLE_EQ(balance(0), before);
    EXPECT_DOUBLE_EQ(p.level[0], 0);
    EXPECT_DOUBLE_EQ(p.level[20], 500);
    // A single return: every column of a stage at the split -m.
    EXPECT_DOUBLE_EQ(p.grid[20][7].x, -500);
    EXPECT_NEAR(p.grid[0][0].combined - p.grid[20][0].combined, 361.38, 0.011);
    // The whole 1,000 claimed (or within a cent of it, where the balance
    // is the same to the cent and the lower claim level wins).
    const auto [x, m] = p.best();
    EXPECT_NEAR(m, 500, 0.01);
    EXPECT_DOUBLE_EQ(x, -m);
    EXPECT_NEAR(p.evaluate(x, m), p.grid[20][0].combined, 0.001);
    p.close();
    EXPECT_DOUBLE_EQ(balance(0), before);
    EXPECT_DOUBLE_EQ(value("DONATION.chart04_carry"), 0);
}

// An Ontario couple, each with interest of 60,000; the taxpayer gave 1,000.
// The first 200 of a claim earns the low rate, so one return claiming the
// whole 1,000 is best: 361.38 less than claiming nothing (as above). Split
// evenly, each claims 500: 2 x (200 x 15% + 300 x 29%) = 234 federal and
// 2 x (200 x 5.05% + 300 x 11.16%) = 87.16 Ontario, 28 + 12.22 = 40.22 less
// saved than one claim of 1,000.
TEST_F(PlannerTest, DonationsOfACoupleAreBestClaimedOnOneReturn) {
    couple("ON", 1970, 1972);
    for (int ret = 0; ret < 2; ++ret) EXPECT_TRUE(enterOn(ret, "T5.box13", "60000"));
    EXPECT_TRUE(enter("DONATION.chart01_amount2", "1000"));
    const double before = balance(0) + balance(1);
    DonationPlanner p;
    EXPECT_DOUBLE_EQ(balance(0) + balance(1), before);
    EXPECT_DOUBLE_EQ(p.level[20], 500);
    EXPECT_DOUBLE_EQ(p.grid[20][10].x, 0);
    EXPECT_NEAR(p.grid[20][10].combined - p.grid[20][0].combined, 40.22, 0.011);
    EXPECT_NEAR(p.grid[0][10].combined - p.grid[20][0].combined, 361.38, 0.011);
    // Between columns (50 apart at the top level): a split of -370 lies
    // between columns 2 (-400) and 3 (-350), 0.6 of the way.
    const DonationPlanner::Readout r = p.readAt(-370, 500);
    EXPECT_DOUBLE_EQ(r.myClaim, 870);
    EXPECT_DOUBLE_EQ(r.combined, p.grid[20][2].combined + (p.grid[20][3].combined - p.grid[20][2].combined) * 0.6);
    const auto [x, m] = p.best();
    EXPECT_NEAR(m, 500, 0.01);
    // The taxpayer claims it all (the spouse claiming it all is as good;
    // the first found is kept).
    EXPECT_NEAR(x, -m, 0.01);
    EXPECT_NEAR(p.evaluate(x, m), p.grid[20][0].combined, 0.001);
    p.apply(x, m);
    EXPECT_NEAR(value("DONATION.chart04_carry"), 0, 0.011);
    p.close();
    EXPECT_NEAR(balance(0) + balance(1), p.grid[20][0].combined, 0.011);
}

// The allocation of one point: US gifts over the couple's limits are shared
// in proportion to each return's US gifts. US gifts 6,000 and 2,000 with
// limits 3,000 and 2,000: 3,000 over, 2,250 and 750.
TEST_F(PlannerTest, DonationUsGiftsOverTheLimitsAreShared) {
    couple("ON", 1970, 1972);
    for (int ret = 0; ret < 2; ++ret) EXPECT_TRUE(enterOn(ret, "T5.box13", "50000"));
    EXPECT_TRUE(enter("DONATION.chart01_number2", "3"));
    EXPECT_TRUE(enter("DONATION.chart01_amount2_1", "6000"));
    EXPECT_TRUE(enter("DONATION.US_net_income", "4000"));       // 75% = 3,000
    EXPECT_TRUE(enterOn(1, "DONATION.chart01_number2", "3"));
    EXPECT_TRUE(enterOn(1, "DONATION.chart01_amount2_1", "2000"));
    EXPECT_TRUE(enterOn(1, "DONATION.US_net_income", "2666.67")); // 75% = 2,000
    DonationPlanner p;
    EXPECT_NEAR(p.USLimit1, 3000, 0.01);
    EXPECT_NEAR(p.USLimit2, 2000, 0.01);
    EXPECT_NEAR(p.maxValueUS, 5000, 0.01);
    EXPECT_NEAR(p.USOverLimit1, 2250, 0.01);
    EXPECT_NEAR(p.USOverLimit2, 750, 0.01);
    p.close();
}

} // namespace
} // namespace t1::test
