// The donation planner: how the donations and gifts of one return, or of a
// couple's two, are best divided between claiming them this year on either
// return and carrying them forward. Two inputs, the claim level m (half of
// what the returns claim together) and the split x (the return shown claims
// m - x, the other m + x), are tried over a grid of 21 claim levels by 21
// splits; a two-dimensional search looks for the pair with the lowest
// combined balance.
#pragma once

#include "planners/Curve.h"
#include "planners/Trials.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace t1::planners {

class DonationPlanner {
public:
    // Sweeps the grid (441 evaluations); `progress` is told each one.
    explicit DonationPlanner(const std::function<void(int done, int total)>& progress = {});

    bool couple() const { return other_ >= 0; }
    int current() const { return cur_; }
    int other() const { return other_; }

    struct Point {
        double x = 0, combined = 0, mine = 0, theirs = 0;
    };
    std::array<std::array<Point, kSamples>, kSamples> grid{};   // [stage][column]
    std::array<double, kSamples> level{};                        // the claim level of each stage
    double maxAbs = 0;                                           // the largest absolute balance

    // What the returns held when the planner opened (or at the last apply).
    double returnTotal1 = 0, returnTotal2 = 0, carryCTotal1 = 0, carryCTotal2 = 0, carryUTotal1 = 0,
           carryUTotal2 = 0;
    // The amounts available with nothing carried or transferred.
    std::array<double, 3> transferAmount1{}, transferAmount2{};
    std::array<double, 2> carryAmount1{}, carryAmount2{};
    std::array<double, 3> fromAmount1{}, toAmount1{};
    double maxValueUS = 0, USLimit1 = 0, USLimit2 = 0, USOverLimit1 = 0, USOverLimit2 = 0;
    double nonCarryAmount = 0, nonCarryAmount1 = 0, nonCarryAmount2 = 0;

    // One point's allocation.
    struct Allocation {
        std::array<double, 3> to1{}, to2{};      // transferTo1, transferTo1_1, transferTo2
        std::array<double, 2> carry1{}, carry2{}; // chart04_carry, chart04_carry_1
    };
    Allocation allocate(double x, double m) const;
    std::vector<FieldWrite> writesFor(double x, double m) const;

    // The point shown.
    double currValue = 0, currMaxValue = 0;
    // Evaluate: the point's allocation written into the returns (trials).
    double evaluate(double x, double m);

    // Read-outs at a split and claim level, from the grid.
    struct Readout {
        double myClaim = 0, theirClaim = 0, combined = 0, mine = 0, theirs = 0;
    };
    Readout readAt(double x, double m) const;
    // The curve at a claim level: the balances over the splits (a couple),
    // or over the claim levels (a single return).
    Curve curveAt(double m, int which) const;   // which: 0 combined, 1 mine, 2 theirs

    // Sliders: dollars per step, the claim level's range, and the split's at a claim level.
    Slider levelSlider;
    Slider splitSliderAt(double m) const;
    double levelAtSlider(int64_t position) const;
    double splitAtSlider(int64_t position, double m) const;

    // The best pair (split, claim level): the grid's lowest point, then the
    // refinement around it. `progress` is told each evaluation.
    std::pair<double, double> best(const std::function<void(long done, long total)>& progress = {},
                                   long* evaluations = nullptr);
    // Levels the refinement is estimated to take (for a progress bar).
    long estimatedEvaluations() const;

    // The Apply question's text for the point shown, evaluated.
    std::string applyQuestion();
    void apply(double x, double m);
    void close() { trials_.undo(); }
    Trials& trials() { return trials_; }

private:
    int cur_ = 0, other_ = -1;
    bool built_;
    Trials trials_;
    double lowLevel() const { return nonCarryAmount / 2; }
    // The balances and carry-forwards the Apply question compares with.
    void keepTotals();
    double interpolated(int column, int which, int stage, double weight) const;
    void stageOf(double m, int& stage, double& weight) const;
    std::pair<double, double> refine(double a, double b, double c, double d, double e, double f, double g, double h,
                                     const std::function<void(long, long)>& progress, long& count);
};

} // namespace t1::planners
