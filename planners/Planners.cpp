/*
 * Holds the checks made before a planner opens, the one-dimensional search, and the RRSP, pension
 * and medical planners built on a shared base. Each constructor reads its limits from the returns,
 * then sweeps 21 inputs through its own writesFor and stores the balances as curves, which the
 * read-outs interpolate. A search starts from the lowest sample and tries real values in the
 * returns. Sweeps take their writes back, while evaluate leaves them in place until they are
 * undone or applied.
 */
#include "planners/Planners.h"

#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <cmath>

namespace t1::planners {

// A macro, so that the literal can be joined with the question's ending below and both texts stay
// alike.
#define T1_RRSP_NO_LIMIT                                                                                     \
    "RRSP planner will not check your RRSP over contribution since you have not entered RRSP deduction limit on " \
    "form S7."
const char* const kRrspNoLimitNotice = T1_RRSP_NO_LIMIT;
const char* const kRrspNoLimitQuestion = T1_RRSP_NO_LIMIT "\nDo you want to continue?";
#undef T1_RRSP_NO_LIMIT
const char* const kRrspOverContributionMessage =
    "You will have RRSP over contribution if current RRSP contribution is claimed.";
const char* const kPensionApplyQuestion =
    "Do you want to apply current split-pension amount (shown in the planner) to the tax return?";
const char* const kMedicalApplyQuestion =
    "Do you want to apply current Medical Expenses (shown in the planner) to the tax returns?";
const char* const kDonationSearchQuestion =
    "Searching for best value could take a few minutes.\nDo you want to continue?";

namespace {

// Gives -1 when there is no second return; callers test for a negative number.
int otherReturn() { return session().taxpayerNumber == 2 && taxpayerAt(1) ? getSpouse() : -1; }

// A form built on first use is built before the planner notes the inputs.
bool build(int ret, const char* form) {
    // A null form name means there is nothing to build. The constant true lets the call stand in a
    // member initialiser.
    if (form) buildForm(ret, form);
    return true;
}

double medicalTotal(int ret) { return ret < 0 ? 0 : getFieldSumValue("total", "MEDICAL", ret); }

} // namespace

// ---------------------------------------------------------------- refusals

std::string rrspRefusal() {
    // An empty string means the planner may open; the other refusals follow the same convention.
    if (amount(session().currTaxpayer, "T1", "line15000") == 0)
        return "Total income (line 15000 on form T1) is zero.\nPlease first enter your income before running RRSP "
               "planner.";
    return {};
}

bool rrspAsksAboutLimit() { return !shows(session().currTaxpayer, "S7", "RRSPLimit"); }

std::string pensionRefusal() {
    if (otherReturn() < 0)
        return "To use Pension Splitter, you must use joint spousal returns.\nPlease first add your spouse's tax "
               "return before running Pension Splitter.";
    // The form is shown (and so built) before its line 21 is read.
    build(session().currTaxpayer, "T1032");
    if (amount(session().currTaxpayer, "T1032", "line21") == 0)
        return "You have no eligible pension income to split.\nPlease check line 21 on form T1032.";
    return {};
}

std::string medicalRefusal() {
    const int other = otherReturn();
    if (other < 0)
        return "To use Medical Expenses Planner, you must use joint spousal returns.\nPlease first add your "
               "spouse's tax return before running Medical Expenses Planner.";
    // Looks at the sum, so expenses on just one of the two returns are enough.
    if (medicalTotal(session().currTaxpayer) + medicalTotal(other) == 0)
        return "Total medical expenses on both tax returns are zero.\nPlease first enter your medical expenses "
               "before running Medical Expenses Planner.";
    return {};
}

std::string donationRefusal() {
    double total = 0;
    // A missing second return comes through as -1 and is skipped. Each form is built before its
    // amounts are read.
    for (int ret : {session().currTaxpayer, otherReturn()}) {
        if (ret < 0) continue;
        build(ret, "DONATION");
        for (const char* f : {"chart04_available", "chart03_amount1", "chart04_available_1", "chart03_amount1_1"})
            total += amount(ret, "DONATION", f);
    }
    if (total == 0)
        return "Total donation and gift on tax return(s) are zero.\nPlease first enter your donation and gift "
               "before running Donation and Gift Planner.";
    return {};
}

// ---------------------------------------------------------------- search

double searchBest(double from, double to, double best, double step, double lo, double hi,
                  const std::function<double(double)>& balanceAt, long* trials) {
    long tried = 0;
    // The window may reach past the allowed range, so each trial is clamped here and the result
    // once more at the end.
    auto tryAt = [&](double x) {
        ++tried;
        return balanceAt(std::clamp(x, lo, hi));
    };
    double result = best;
    for (;;) {
        double s, a;
        // At an end of the window only the inner side is searched, with steps of step / 20;
        // elsewhere both sides are, with step / 10. With best = 4000 and step = 1000 inside, the
        // pass runs from 3000 to 5000 in steps of 100.
        if (round4(best) == round4(from)) {
            s = step / 20;
            a = from;
        } else if (round4(best) == round4(to)) {
            s = step / 20;
            a = to - step;
        } else {
            s = step / 10;
            a = best - step;
        }
        double low = tryAt(a);
        double bestHere = a;
        auto consider = [&](double x) {
            const double b = tryAt(x);
            // Strictly lower, so of equal balances the first one tried, the smallest input, is
            // kept.
            if (b < low) {
                low = b;
                bestHere = x;
            }
        };
        // While the spacing is at least a cent, the pass just finished becomes the window for the
        // next, finer one.
        if (s >= 0.01) {
            for (int i = 1; i <= 20; ++i) consider(a + s * i);
            from = a;
            to = a + 20 * s;
            best = bestHere;
            step = s;
            continue;
        }
        // The last pass goes in whole cents over a window less than 0.20 wide, and tries its end
        // exactly. The 20 steps are enough to get there.
        const double end = a + 20 * s;
        for (int i = 1; i <= 20; ++i) {
            const double p = a + 0.01 * i;
            consider(p);
            if (p >= end) {
                consider(end);
                break;
            }
        }
        result = bestHere;
        break;
    }
    if (trials) *trials = tried;
    return std::clamp(result, lo, hi);
}

// ---------------------------------------------------------------- the shared part

Planner::Planner(int cur, int other, const char* formToBuild, bool onBoth)
    : cur_(cur), other_(other), built_(build(cur, formToBuild) && (!onBoth || build(other, formToBuild))) {}

// Leaves the input written in the returns, as the caller may want to read them; an undo or an
// apply has to follow.
double Planner::evaluate(double v) {
    for (const FieldWrite& w : writesFor(v)) trials_.write(w);
    return trials_.combined();
}

double Planner::bestFrom(double step, long* trials) {
    const double x = combined[static_cast<size_t>(lowestSample(combined))].x;
    const double lo = rangeLow();
    // The search is bounded by the planner's own range, which is also its first window.
    const double b = searchBest(lo, maxValue, x, step, lo, maxValue, [this](double v) { return evaluate(v); }, trials);
    currValue = b;
    // The search's last trial need not be its best, so the best value is written again.
    evaluate(b);
    return b;
}

// Half a cent of tolerance lets a rounded input still count as the opening one. If the opening is
// not exact, its balances belong to another input and are not used.
bool Planner::atOpening(double v) const { return opening.exact && std::fabs(v - opening.value) < 0.005; }

// Reads the balances as the returns stand, so it must run while no trial is written, or just after
// an apply.
void Planner::keepOpening(double value, bool exact) {
    opening.value = value;
    opening.mine = balance(cur_);
    opening.theirs = couple() ? balance(other_) : 0;
    opening.combined = opening.mine + opening.theirs;
    opening.exact = exact;
}

// writesFor belongs to the derived planners and depends on their limits, so their constructors set
// those before calling this. Each balance is read right after its input is written, and the undo
// at the end removes the trials.
void Planner::sweep(const std::function<double(int)>& inputAt) {
    for (int i = 0; i < kSamples; ++i) {
        const double x = inputAt(i);
        for (const FieldWrite& w : writesFor(x)) trials_.write(w);
        const double a = balance(cur_);
        const double b = couple() ? balance(other_) : 0;
        const size_t k = static_cast<size_t>(i);
        mine[k] = {x, a};
        theirs[k] = {x, b};
        combined[k] = {x, a + b};
    }
    trials_.undo();
}

// ---------------------------------------------------------------- RRSP

RrspPlanner::RrspPlanner() : Planner(session().currTaxpayer, -1, "S7") {
    const int r = cur_;
    maxValue = std::max(0.0, amount(r, "T1", "line26000") + amount(r, "T1", "line20800") +
                                 amount(r, "S7", "line24600") + amount(r, "S7", "line24620"));
    maxValue = std::max(maxValue, amount(r, "S7", "line5"));
    lineValue2 = amount(r, "S7", "line2");
    lineValue3 = amount(r, "S7", "line3");
    limit = maxValue;
    if (shows(r, "S7", "RRSPLimit")) {
        limit = amount(r, "S7", "line13") - amount(r, "S7", "line1") + amount(r, "S7", "line24600") +
                amount(r, "S7", "line24620") + amount(r, "S7", "line24640");
        // Kept within the sweep's range. Without a limit on the form, limit stays equal to
        // maxValue and limitShown is false.
        limit = std::clamp(limit, 0.0, maxValue);
    }
    limitShown = limit != maxValue;
    start = lineValue2 + lineValue3;
    // The contributions entered, written back, give the return as it is.
    keepOpening(start, start >= 0 && start <= maxValue);
    const double top = maxValue;
    sweep([top](int i) { return i * top / 20; });
    slider.rate = scrollRateRounded(maxValue);
    slider.min = 0;
    slider.max = stepsToReach(maxValue, slider.rate);
    slider.pos = roundWhole(start / static_cast<double>(slider.rate));
    // start keeps the entered sum as it is, while the shown value has to lie on the swept range.
    currValue = std::clamp(start, 0.0, maxValue);
}

std::vector<FieldWrite> RrspPlanner::writesFor(double v) const {
    // While sweeping, line 2 stays at 0; an evaluation puts the contribution
    // first on line 2 up to its amount before the planner opened.
    if (v > lineValue2) return {{cur_, "S7", "line2", lineValue2}, {cur_, "S7", "line3", v - lineValue2}};
    return {{cur_, "S7", "line2", v}, {cur_, "S7", "line3", 0}};
}

RrspPlanner::Readout RrspPlanner::readAt(double v) const {
    Readout r;
    r.contribution = v;
    // At the opening input the balance read from the return itself is used, since interpolation
    // between samples may differ from it.
    r.balance = atOpening(v) ? opening.combined : valueAt(combined, v);
    // Compared with the sample at a contribution of 0. Balances of 4000 at 0 and 2500 at v = 5000
    // give 1500 saved and an average rate of 0.3.
    r.taxSaved = combined[0].y - r.balance;
    r.marginalRate = std::max(0.0, -slopeAt(combined, v));
    // At 0 there is nothing to divide by, so the marginal rate stands in.
    r.averageRate = v > 0 ? r.taxSaved / v : r.marginalRate;
    r.overContribution = std::max(0.0, v - limit);
    r.overInRed = r.overContribution > 2000;
    return r;
}

// ---------------------------------------------------------------- pension splitting

PensionPlanner::PensionPlanner() : Planner(session().currTaxpayer, otherReturn(), "T1032", false) {
    maxValue = std::max(0.0, amount(cur_, "T1032", "line21"));
    lineValueE = amount(cur_, "T1032", "line22");
    start = std::min(lineValueE, maxValue);
    keepOpening(start, start == lineValueE);
    const double top = maxValue;
    sweep([top](int i) { return i * top / 20; });
    slider.rate = scrollRateTruncated(maxValue);
    slider.min = 0;
    slider.max = stepsToReach(maxValue, slider.rate);
    slider.pos = roundWhole(start / static_cast<double>(slider.rate));
    currValue = std::clamp(start, 0.0, maxValue);
}

std::vector<FieldWrite> PensionPlanner::writesFor(double v) const { return {{cur_, "T1032", "line22", v}}; }

PensionPlanner::Readout PensionPlanner::readAt(double v) const {
    if (atOpening(v)) return {v, opening.combined, opening.mine, opening.theirs};
    return {v, valueAt(combined, v), valueAt(mine, v), valueAt(theirs, v)};
}

// The first search step is the spacing of the samples, so the window covers the neighbours of the
// lowest one.
double PensionPlanner::best(long* trials) { return bestFrom(maxValue / 20, trials); }

void PensionPlanner::apply(double v) {
    trials_.apply(writesFor(v));
    // Read back from the form, so the new opening rests on what the return now holds.
    lineValueE = amount(cur_, "T1032", "line22");
    keepOpening(lineValueE, lineValueE <= maxValue);
}

// ---------------------------------------------------------------- medical expenses

MedicalPlanner::MedicalPlanner() : Planner(session().currTaxpayer, otherReturn(), "APPENDIX") {
    medicalTotal1 = medicalTotal(cur_);
    medicalTotal2 = medicalTotal(other_);
    // Half of the joint expenses: an input v gives the current return maxValue - v and the other
    // one maxValue + v, so v runs from -maxValue to maxValue.
    maxValue = std::max(0.0, (medicalTotal1 + medicalTotal2) / 2);
    toAmount1 = amount(cur_, "APPENDIX", "medicalToSpouse");
    toAmount2 = couple() ? amount(other_, "APPENDIX", "medicalToSpouse") : 0;
    // Half the difference between the two claims is the split that reproduces them. Claims of 1000
    // and 3000 give 1000, and with maxValue = 2000 that input yields 1000 and 3000 again.
    const double shift =
        ((couple() ? amount(other_, "T1", "line33099") : 0) - amount(cur_, "T1", "line33099")) / 2;
    start = std::clamp(shift, -maxValue, maxValue);
    const double m = maxValue;
    sweep([m](int j) { return j * m / 10 - m; });
    slider.rate = scrollRateTruncated(maxValue);
    const double r = static_cast<double>(slider.rate);
    // One position is added beyond the truncated quotient at both ends, so that rounding does not
    // cut off the range.
    slider.min = static_cast<int64_t>(combined[0].x / r) - 1;
    slider.max = static_cast<int64_t>(combined[20].x / r) + 1;
    slider.pos = roundWhole(start / r);
    currValue = start;
}

std::vector<FieldWrite> MedicalPlanner::writesFor(double v) const {
    // Without a second return there is nobody to transfer to, so nothing is written.
    if (!couple()) return {};
    const double claim = maxValue - v;   // the current return's claim
    // Expenses move in one direction only, and the opposite field is set to 0 to clear an earlier
    // trial. With totals of 3000 and 1000, v = -1500 makes the claim 3500, so the other return
    // transfers 500; v = 500 makes it 1500, so the current return transfers 1500.
    if (claim > medicalTotal1)
        return {{other_, "APPENDIX", "medicalToSpouse", claim - medicalTotal1},
                {cur_, "APPENDIX", "medicalToSpouse", 0}};
    return {{cur_, "APPENDIX", "medicalToSpouse", medicalTotal1 - claim},
            {other_, "APPENDIX", "medicalToSpouse", 0}};
}

MedicalPlanner::Readout MedicalPlanner::readAt(double v) const {
    return {v, maxValue - v, v + maxValue, valueAt(combined, v), valueAt(mine, v), valueAt(theirs, v)};
}

// The samples are maxValue / 10 apart here, because the range is twice maxValue.
double MedicalPlanner::best(long* trials) { return bestFrom(maxValue / 10, trials); }

void MedicalPlanner::apply(double v) {
    trials_.apply(writesFor(v));
    // Both fields are read again, since applying may change either of them.
    toAmount1 = amount(cur_, "APPENDIX", "medicalToSpouse");
    toAmount2 = couple() ? amount(other_, "APPENDIX", "medicalToSpouse") : 0;
}

} // namespace t1::planners
