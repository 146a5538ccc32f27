// The what-if planners of one input: the RRSP contributions of the year,
// the pension amount split with the spouse, and the division of the
// couple's medical expenses. Each sweeps its input over 21 samples, reads
// the balances between them, and (pension and medical) searches the value
// that gives the couple the lowest combined balance. Every sample, trial
// and evaluation is a trial of the planner's Trials; apply() makes a value
// the person's own and close() puts the returns back as they were when the
// planner opened or as last applied.
#pragma once

#include "planners/Curve.h"
#include "planners/Trials.h"

#include <functional>
#include <string>
#include <vector>

namespace t1::planners {

// The best-value search over [from, to]: each level tries 21 values on a
// window around the best of the level before, a tenth of it (a twentieth
// when the best lay on an edge), until the step falls below a cent; then up
// to 20 cent steps and the window's end. Among equal balances the lowest
// value wins. Values are kept within [lo, hi]. `trials` counts the values tried.
double searchBest(double from, double to, double best, double step, double lo, double hi,
                  const std::function<double(double)>& balanceAt, long* trials = nullptr);

// Why a planner cannot open on the returns as they stand ("" when it can).
std::string rrspRefusal();
std::string pensionRefusal();
std::string medicalRefusal();
std::string donationRefusal();
// The RRSP planner asks before opening without a deduction limit on Schedule 7.
bool rrspAsksAboutLimit();
// The notice (t1calc prints it) and the question the window asks with it.
extern const char* const kRrspNoLimitNotice;
extern const char* const kRrspNoLimitQuestion;
extern const char* const kRrspOverContributionMessage;
extern const char* const kPensionApplyQuestion;
extern const char* const kMedicalApplyQuestion;
extern const char* const kDonationSearchQuestion;

// The part every one-input planner shares.
class Planner {
public:
    virtual ~Planner() = default;
    int current() const { return cur_; }
    int other() const { return other_; }
    bool couple() const { return other_ >= 0; }

    // The samples: the combined balance and each return's.
    Curve combined{}, mine{}, theirs{};
    double maxValue = 0;     // the top of the range (the half total for medical expenses)
    double start = 0;        // where the slider starts
    Slider slider;
    double currValue = 0;    // the value shown: at first `start` itself, not the slider's step nearest it

    // The returns as the planner found them (or as last applied): the value
    // they hold and their balances. `exact` when that value, written, gives
    // the returns as they are: the read-outs at it are then the returns' own
    // figures rather than figures read between two samples.
    struct Opening {
        double value = 0, combined = 0, mine = 0, theirs = 0;
        bool exact = false;
    };
    Opening opening;
    bool atOpening(double v) const;

    // The value at a slider position, within the range.
    double valueAtSlider(int64_t position) const { return slider.valueAt(position, rangeLow(), maxValue); }
    // Evaluate: writes the value into the returns (a trial) and answers the
    // combined balance.
    double evaluate(double v);
    // Closes: every input back as it was when opened or last applied.
    void close() { trials_.undo(); }
    long trialWrites() const { return trials_.writes(); }
    Trials& trials() { return trials_; }

protected:
    // The planner's form is built on the current return (and the other's, `onBoth`).
    Planner(int cur, int other, const char* formToBuild, bool onBoth = true);
    virtual double rangeLow() const { return 0; }
    virtual std::vector<FieldWrite> writesFor(double v) const = 0;
    // The search over the whole range from the sweep's lowest sample (the
    // sweep's step); the value found is shown and evaluated.
    double bestFrom(double step, long* trials);
    // Fills the three curves at the inputs x(i), ending with the returns as they were.
    void sweep(const std::function<double(int)>& inputAt);
    // Notes the returns' balances as they stand, at the value they hold.
    void keepOpening(double value, bool exact);
    int cur_ = 0, other_ = -1;

private:
    bool built_;
protected:
    Trials trials_;
};

class RrspPlanner : public Planner {
public:
    RrspPlanner();
    double lineValue2 = 0, lineValue3 = 0;
    double limit = 0;         // the contribution above which there is over-contribution
    bool limitShown = false;  // a limit entered, below the top of the range

    struct Readout {
        double contribution = 0, balance = 0, taxSaved = 0, marginalRate = 0, averageRate = 0,
               overContribution = 0;
        bool overInRed = false;
    };
    Readout readAt(double v) const;

protected:
    std::vector<FieldWrite> writesFor(double v) const override;
};

class PensionPlanner : public Planner {
public:
    PensionPlanner();
    double lineValueE = 0;
    struct Readout {
        double split = 0, combined = 0, mine = 0, theirs = 0;
    };
    Readout readAt(double v) const;
    // The split that gives the lowest combined balance, from the sweep's lowest sample.
    double best(long* trials = nullptr);
    void apply(double v);

protected:
    std::vector<FieldWrite> writesFor(double v) const override;
};

class MedicalPlanner : public Planner {
public:
    MedicalPlanner();
    double medicalTotal1 = 0, medicalTotal2 = 0;
    double toAmount1 = 0, toAmount2 = 0;
    struct Readout {
        double shift = 0, myClaim = 0, theirClaim = 0, combined = 0, mine = 0, theirs = 0;
    };
    Readout readAt(double v) const;
    // The shift that gives the lowest combined balance.
    double best(long* trials = nullptr);
    void apply(double v);

protected:
    double rangeLow() const override { return -maxValue; }
    std::vector<FieldWrite> writesFor(double v) const override;
};

} // namespace t1::planners
