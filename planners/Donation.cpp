/*
 * Finds how to divide donations between claiming and carrying forward by trial: an allocation is
 * written into the DONATION form of the returns and the resulting balances are read. The
 * constructor reads the available amounts, fills the grid and takes its trial writes back; curves
 * and read-outs then work from the stored grid without touching the returns. allocate turns a
 * split and a claim level into amounts, and writesFor turns these into the field writes that both
 * evaluate and apply use. Since evaluate leaves its values in the returns through the shared
 * trials_, best and applyQuestion are to be followed by apply or close.
 */
#include "planners/Donation.h"

#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace t1::planners {

namespace {

const char* const kTransfer[3] = {"transferTo1", "transferTo1_1", "transferTo2"};
const char* const kFrom[3] = {"transferFrom1", "transferFrom1_1", "transferFrom2"};
const char* const kAvailable[3] = {"transfer1_available", "transfer1_available_1", "transfer2_available"};
const char* const kCarry[2] = {"chart04_carry", "chart04_carry_1"};
const char* const kCarryAvailable[2] = {"chart04_available", "chart04_available_1"};

// Returns true so that it can run inside the initialiser of built_. That member is declared before
// trials_, so the forms are built before trials_ is constructed.
bool buildDonation(int ret) {
    buildForm(ret, "DONATION");
    return true;
}

// A negative return number means there is no second return and reads as 0, so sums over both
// returns need no couple() test.
double don(int ret, const char* field) { return ret < 0 ? 0 : amount(ret, "DONATION", field); }

} // namespace

DonationPlanner::DonationPlanner(const std::function<void(int, int)>& progress)
    : cur_(session().currTaxpayer), other_(session().taxpayerNumber == 2 && taxpayerAt(1) ? getSpouse() : -1),
      built_(buildDonation(cur_) && buildDonation(other_)) {
    const int me = cur_, you = other_;
    // Taken before the first trial write, so the totals are those of the returns as opened.
    keepTotals();
    // Read before the loop below sets these same fields to 0.
    for (int k = 0; k < 3; ++k) toAmount1[static_cast<size_t>(k)] = don(me, kTransfer[k]);
    // With nothing carried or transferred, the amounts available.
    for (int ret : {me, you}) {
        if (ret < 0) continue;
        for (const char* f : kTransfer) trials_.write(ret, "DONATION", f, 0);
    }
    // Read between the two rounds of zeroing: the transferTo fields are already 0, the carry
    // fields are not yet.
    for (int k = 0; k < 3; ++k) fromAmount1[static_cast<size_t>(k)] = don(me, kFrom[k]);
    for (int ret : {me, you}) {
        if (ret < 0) continue;
        for (const char* f : kCarry) trials_.write(ret, "DONATION", f, 0);
    }
    for (size_t k = 0; k < 3; ++k) {
        transferAmount1[k] = don(me, kAvailable[k]);
        transferAmount2[k] = don(you, kAvailable[k]);
    }
    for (size_t k = 0; k < 2; ++k) {
        carryAmount1[k] = don(me, kCarryAvailable[k]);
        carryAmount2[k] = don(you, kCarryAvailable[k]);
    }
    USLimit1 = don(me, "US_donation_limit");
    USLimit2 = don(you, "US_donation_limit");

    const double S = don(me, "chart01_total_1") + don(me, "chart03_total_1") + don(you, "chart01_total_1") +
                     don(you, "chart03_total_1");
    const double L = USLimit1 + USLimit2;
    maxValueUS = L > S ? S : L;
    const double usShares = transferAmount1[1] + transferAmount2[1];
    // The excess over the joint limit is shared in proportion to each return's US amount. With S =
    // 1000, L = 600 and amounts of 750 and 250, maxValueUS is 600 and the excess of 400 divides
    // into 300 and 100. When there is no US amount both shares stay 0, which avoids a division by
    // zero.
    if (S > L && usShares != 0) {
        USOverLimit1 = (S - L) * transferAmount1[1] / usShares;
        USOverLimit2 = (S - L) * transferAmount2[1] / usShares;
    }
    nonCarryAmount1 = don(me, "chart03_amount1");
    nonCarryAmount2 = don(you, "chart03_amount1");
    nonCarryAmount = nonCarryAmount1 + don(me, "chart03_amount1_1") + nonCarryAmount2 + don(you, "chart03_amount1_1");
    // Halved because a claim level is half of the joint claim. US gifts count only up to
    // maxValueUS.
    const double top = std::max(0.0, (transferAmount1[0] + transferAmount1[2] + transferAmount2[0] +
                                      transferAmount2[2] + maxValueUS) /
                                         2);
    const double n2 = nonCarryAmount / 2;
    // Stage 0 is the level at which just the non-carry amounts are claimed, stage 20 the one at
    // which everything is. With nonCarryAmount = 200 and top = 1100 the stages are 50 apart, so
    // level[4] is 300.
    for (int i = 0; i < kSamples; ++i) level[static_cast<size_t>(i)] = n2 + ((top - n2) / 20) * i;

    int done = 0;
    for (size_t i = 0; i < kSamples; ++i) {
        const double m = level[i];
        for (size_t j = 0; j < kSamples; ++j) {
            // A couple's splits run from -m (the current return claims all) to m (the other does),
            // with 0 at column 10. A single return has just the split -m, which makes its claim m
            // - x equal to 2m; its 21 columns hold the same point, so readers of the grid use
            // column 0.
            const double x = couple() ? static_cast<double>(j) * m / 10 - m : -m;
            // Must come before the balances are read: it puts this point's amounts into the
            // returns.
            evaluate(x, m);
            Point& p = grid[i][j];
            p.x = x;
            p.mine = balance(me);
            p.theirs = couple() ? balance(you) : 0;
            p.combined = p.mine + p.theirs;
            maxAbs = std::max({maxAbs, std::fabs(p.mine), std::fabs(p.theirs), std::fabs(p.combined)});
            if (progress) progress(++done, kSamples * kSamples);
        }
    }
    // Takes back the zeros written above along with the last grid point. The amounts and balances
    // needed later are already in members.
    trials_.undo();

    const double M = level[20];
    // Whole dollars per slider position, at least 1 so that the divisions below hold. M = 25690
    // gives a rate of 25.
    levelSlider.rate = M > 1000 ? static_cast<int64_t>(M / 1000) : 1;
    const double r = static_cast<double>(levelSlider.rate);
    // Both ends reach a position further than the truncated quotient, and levelAtSlider clamps the
    // result. With M = 25690 and a rate of 25, position 1027 is only 25675; the extra position
    // 1028 gives 25700, which clamps to the exact top.
    levelSlider.min = std::max<int64_t>(0, static_cast<int64_t>(n2 / r - 1));
    levelSlider.max = static_cast<int64_t>(M / r + 1);
    levelSlider.pos = levelSlider.max;
    currMaxValue = levelAtSlider(levelSlider.pos);
    // The planner opens on the top level with the current return claiming all of it.
    currValue = -currMaxValue;
}

// Works in three steps: the US claim and the US carry-forward, then the other gifts' carry-forward
// out of what this level leaves unclaimed, then each return's transfers as whatever its own claim
// does not use. The order matters, because the transfers are worked out from the carries. It reads
// members only and writes nothing to the returns.
DonationPlanner::Allocation DonationPlanner::allocate(double x, double m) const {
    Allocation out;
    const double U = maxValueUS, mTop = level[20];
    const double A10 = transferAmount1[0], A11 = transferAmount1[1], A12 = transferAmount1[2];
    const double A20 = transferAmount2[0], A21 = transferAmount2[1], A22 = transferAmount2[2];
    const double C10 = carryAmount1[0], C11 = carryAmount1[1], C20 = carryAmount2[0], C21 = carryAmount2[1];
    const double L1 = USLimit1, L2 = USLimit2, O1 = USOverLimit1, O2 = USOverLimit2;
    double T11 = 0, T21 = 0, K10 = 0, K11 = 0, K20 = 0, K21 = 0;
    // The US claim, shared in proportion to the US limits.
    const double u = U > 2 * m ? 2 * m : U;
    // With U = 600 and m = 200 the US claim u is 400; limits of 300 and 100 divide it into u1 =
    // 300 and u2 = 100. Two zero limits leave both shares at 0 instead of dividing by zero.
    double u1 = 0, u2 = 0;
    if (L1 + L2 != 0) {
        u1 = u * L1 / (L1 + L2);
        u2 = u * L2 / (L1 + L2);
    }
    // Compares the US gifts within the limits, A11 - O1 and A21 - O2, with the US claim at this
    // level. If they exceed it, some must be carried forward, and a return with less than its
    // share of the claim is treated apart.
    if ((A11 - O1) + (A21 - O2) > u) {
        if (u1 > A11 - O1) {
            T11 = 0;
            K11 = O1;
            T21 = u1 - A11;
            K21 = O2 + u2 - T21 - A21;
        } else if (u2 > A21 - O2) {
            T11 = u2 - A21;
            K11 = O1 + u1 - T11 - A11;
            T21 = 0;
            K21 = O2;
        } else {
            T11 = 0;
            K11 = C11 - u1;
            T21 = 0;
            K21 = C21 - u2;
        }
    } else {
        // The claim takes up all US gifts within the limits, so only the part over the limits is
        // carried.
        K11 = O1;
        K21 = O2;
        if (A11 - O1 > u1) {
            T11 = (A11 - O1) - u1;
            T21 = 0;
        } else {
            T11 = 0;
            T21 = (A21 - O2) - u2;
        }
    }
    // What the returns do not claim at this level is carried forward.
    const double room = (mTop - m) * 2;
    // Twice the distance to the top level, because the level is half of the joint claim, is what
    // both returns together leave unclaimed.
    const double D = C10 + C20;
    if (D != 0) {
        // The other gifts are carried first, in proportion to what each return can carry. With
        // room = 600, C10 = 300 and C20 = 100, D is 400 and fits, so K10 = 300 and K20 = 100.
        K10 = std::max(0.0, std::min(D, room) * C10 / D);
        if (couple()) K20 = std::max(0.0, std::min(D, room) * C20 / D);
    }
    // With no US amount that can be carried, the carries set above are dropped, and the division
    // below is avoided.
    if (C11 + C21 == 0) {
        K11 = K21 = 0;
    } else {
        // Only the room that the other gifts did not fill goes to US gifts. Room of 600 with D =
        // 400 leaves e = 200; with D above the room, e is 0.
        const double e = D > room ? 0 : room - D;
        K11 += e * C11 / (C11 + C21);
        if (couple()) K21 += e * C21 / (C11 + C21);
    }
    // Each return's own claim is met from its US gifts first, then from the
    // other gifts; what it does not claim it transfers.
    auto transfers = [](double c, double A0, double A1, double A2, double K0, double K1, double N, double& T0,
                        double& T1, double& T2) {
        // Divides the other gifts left after the carry into g1 and g2, which always add up to A0 +
        // A2 - K0. The non-carry amount N is kept in g1 when A2 is large enough: A0 = 500, A2 =
        // 300, K0 = 400 and N = 200 give g2 = 200 and g1 = 200.
        double g2 = A0 + A2 - K0 - N;
        double g1;
        if (A2 > g2) {
            g1 = N;
        } else {
            g2 = A2;
            g1 = A0 - K0;
        }
        // The US gifts alone exceed the claim, so their surplus and all the other gifts are
        // transferred. A claim of 100 against US gifts of 250 gives T1 = 150.
        if (A1 - K1 > c) {
            T1 = (A1 - K1) - c;
            T0 = g1;
            T2 = g2;
            return;
        }
        T1 = 0;
        const double rest = c - (A1 - K1);
        // The remaining claim uses up g2 before g1. With g1 = g2 = 200 and rest = 300, T2 is 0 and
        // T0 is 200 - 100 = 100. A claim larger than all the gifts leaves nothing to transfer.
        if (rest > A0 + A2 - K0) {
            T0 = 0;
            T2 = 0;
        } else if (rest > g2) {
            T0 = g1 - (rest - g2);
            T2 = 0;
        } else {
            T0 = g1;
            T2 = g2 - rest;
        }
    };
    double T10 = 0, T12 = 0, T20 = 0, T22 = 0;
    (void)T11;
    // The two claims, m - x and m + x, add up to 2m at any split. The call sets T11 afresh from
    // the final K11, and for a couple the next one does the same for T21.
    transfers(m - x, A10, A11, A12, K10, K11, nonCarryAmount1, T10, T11, T12);
    if (couple()) transfers(m + x, A20, A21, A22, K20, K21, nonCarryAmount2, T20, T21, T22);
    if (!couple()) {
        const double F = toAmount1[1], G = fromAmount1[1];
        if (A11 - C11 - F + G > L1) K11 = A11 - F + G - L1;
    }
    out.to1 = {T10, T11, T12};
    out.to2 = {T20, T21, T22};
    out.carry1 = {K10, K11};
    out.carry2 = {K20, K21};
    return out;
}

// Lists the writes without making them, so that a trial and the final apply put the same amounts
// into the same fields.
std::vector<FieldWrite> DonationPlanner::writesFor(double x, double m) const {
    const Allocation a = allocate(x, m);
    std::vector<FieldWrite> w;
    auto one = [&w](int ret, const std::array<double, 2>& carry, const std::array<double, 3>& to) {
        w.push_back({ret, "DONATION", kCarry[0], carry[0]});
        w.push_back({ret, "DONATION", kCarry[1], carry[1]});
        for (size_t k = 0; k < 3; ++k) w.push_back({ret, "DONATION", kTransfer[k], to[k]});
    };
    one(cur_, a.carry1, a.to1);
    // A single return also gets its transferFrom amounts written back as the constructor read
    // them; a couple's transferFrom fields are not written here.
    if (couple()) one(other_, a.carry2, a.to2);
    else
        for (size_t k = 0; k < 3; ++k) w.push_back({cur_, "DONATION", kFrom[k], fromAmount1[k]});
    return w;
}

// The point stays written in the returns afterwards, which lets the caller read each balance
// separately. Callers have to end with an undo or an apply.
double DonationPlanner::evaluate(double x, double m) {
    for (const FieldWrite& w : writesFor(x, m)) trials_.write(w);
    return trials_.combined();
}

// ---------------------------------------------------------------- the grid read between its points

void DonationPlanner::stageOf(double m, int& stage, double& weight) const {
    const double n2 = lowLevel();
    const double step = (level[20] - n2) / 20;
    // With a low level of 100 and stages 50 apart, m = 330 gives stage 4 and weight 0.4: four
    // tenths of stage 4 and six tenths of stage 5. When all levels coincide, step is 0 and stage 0
    // is taken whole.
    stage = step == 0 ? 0 : std::clamp(static_cast<int>((m - n2) / step), 0, 20);
    weight = (m == n2 || step == 0) ? 1 : 1 - ((m - n2) - stage * step) / step;
    // For m below the low level the formula exceeds 1; the clamp then yields stage 0 unmixed.
    weight = std::clamp(weight, 0.0, 1.0);
}

double DonationPlanner::interpolated(int column, int which, int stage, double weight) const {
    auto at = [&](int s) {
        const Point& p = grid[static_cast<size_t>(s)][static_cast<size_t>(column)];
        return which == 0 ? p.combined : which == 1 ? p.mine : which == 2 ? p.theirs : p.x;
    };
    // The last stage has no successor, so the weight is ignored there; reading stage + 1 would run
    // past the grid.
    if (stage >= 20) return at(20);
    return at(stage) * weight + at(stage + 1) * (1 - weight);
}

Curve DonationPlanner::curveAt(double m, int which) const {
    Curve c{};
    if (!couple()) {
        // The balance over the claim levels, at the splits -m.
        for (size_t i = 0; i < kSamples; ++i) {
            // Each point's x is minus its claim level, so x falls as the level rises.
            const Point& p = grid[i][0];
            c[i] = {p.x, which == 0 ? p.combined : which == 1 ? p.mine : p.theirs};
        }
        return c;
    }
    int stage;
    double weight;
    stageOf(m, stage, weight);
    // The splits are interpolated as well as the balances, because each stage has its own range
    // from -m to m.
    for (int j = 0; j < kSamples; ++j)
        c[static_cast<size_t>(j)] = {interpolated(j, 3, stage, weight), interpolated(j, which, stage, weight)};
    return c;
}

DonationPlanner::Readout DonationPlanner::readAt(double x, double m) const {
    Readout r;
    r.myClaim = m - x;
    r.theirClaim = x + m;
    if (!couple()) {
        // A single return: the balance at the claim level, between the stages.
        int stage;
        double weight;
        stageOf(m, stage, weight);
        // Column 0 serves for the single return, and theirs keeps its 0.
        r.combined = interpolated(0, 0, stage, weight);
        r.mine = interpolated(0, 1, stage, weight);
        return r;
    }
    r.combined = valueAt(curveAt(m, 0), x);
    r.mine = valueAt(curveAt(m, 1), x);
    r.theirs = valueAt(curveAt(m, 2), x);
    return r;
}

double DonationPlanner::levelAtSlider(int64_t position) const {
    double m = static_cast<double>(position * levelSlider.rate);
    // The slider's ends lie beyond the range, so the clamps are what make the exact lowest and top
    // levels reachable.
    if (m < lowLevel()) m = lowLevel();
    if (m > level[20]) m = level[20];
    return m;
}

Slider DonationPlanner::splitSliderAt(double m) const {
    Slider s;
    s.rate = levelSlider.rate;
    const double r = static_cast<double>(s.rate);
    if (!couple()) {
        // One position only: the split of a single return follows from its claim level.
        s.min = s.max = s.pos = static_cast<int64_t>(-m / r);
        return s;
    }
    // One position is added on either side of the truncated quotient; splitAtSlider clamps back to
    // -m and m.
    s.min = static_cast<int64_t>(-m / r) - 1;
    s.max = static_cast<int64_t>(m / r) + 1;
    s.pos = s.min;
    return s;
}

double DonationPlanner::splitAtSlider(int64_t position, double m) const {
    if (!couple()) return -m;
    return std::clamp(static_cast<double>(position * levelSlider.rate), -m, m);
}

// ---------------------------------------------------------------- the search

long DonationPlanner::estimatedEvaluations() const {
    // Counts how often a hundred times the top level must be divided by 20 to reach 1 or less, and
    // allows one full grid for each division plus one. A top level of 1000 goes 100000, 5000, 250,
    // 12.5, 0.625: four divisions, so 5 * 441 = 2205.
    double v = 100 * level[20];
    int counter = 0;
    while (v > 1) {
        v /= 20;
        ++counter;
    }
    return (counter + 1) * static_cast<long>(kSamples * kSamples);
}

std::pair<double, double> DonationPlanner::best(const std::function<void(long, long)>& progress, long* evaluations) {
    // The grid's lowest point; among equal balances the lowest claim level,
    // then the first.
    size_t bi = 0, bj = 0;
    for (size_t i = 0; i < kSamples; ++i)
        for (size_t j = 0; j < kSamples; ++j) {
            const double b = grid[i][j].combined, bb = grid[bi][bj].combined;
            if (b < bb || (b == bb && level[i] < level[bi])) {
                bi = i;
                bj = j;
            }
        }
    const double xs = grid[bi][bj].x, ms = level[bi];
    long count = 0;
    // The first split step is the column spacing at this level, ms / 10. The first level step is a
    // fifth of the whole range, four stages wide.
    auto found = refine(-ms, ms, xs, ms / 10, level[0], level[20], ms, (level[20] - level[0]) / 5, progress, count);
    if (evaluations) *evaluations = count;
    currValue = found.first;
    currMaxValue = found.second;
    // The last point the search tried need not be the best one, so the best is written again and
    // is what the returns hold on leaving.
    evaluate(found.first, found.second);
    return found;
}

// Each pass sweeps a window of levels and splits around the best point, then repeats with the
// finer steps. The split window is a to b with best c and step d; the level window is e to f with
// best g and step h. It ends when the splits are less than a cent apart.
std::pair<double, double> DonationPlanner::refine(double a, double b, double c, double d, double e, double f,
                                                  double g, double h, const std::function<void(long, long)>& progress,
                                                  long& count) {
    const long total = estimatedEvaluations();
    for (;;) {
        enum { Low, High, Inside } mode;
        double step, start;
        // At an end of the level range only the inner side is searched, one h wide; elsewhere both
        // sides are. With h = 200 and g = 600 inside, the levels run from 400 to 800 in steps of
        // 20. Comparing rounded values keeps floating-point residue from hiding an end.
        if (round4(g) == round4(e)) {
            mode = Low;
            step = h / 20;
            start = e;
        } else if (round4(g) == round4(f)) {
            mode = High;
            step = h / 20;
            start = f - h;
        } else {
            mode = Inside;
            step = h / 10;
            start = g - h;
        }
        double s, p;
        if (c == a) {
            s = d / 20;
            p = a;
        } else if (c == b) {
            s = d / 20;
            p = b - d;
        } else {
            s = d / 10;
            p = c - d;
        }
        // The starting point is tried first, so a pass cannot end on a higher balance than it
        // began with. Equal balances go to the lower claim level.
        double bestB = evaluate(c, g), bestX = c, bestM = g;
        auto consider = [&](double x, double m) {
            const double B = evaluate(x, m);
            if (B < bestB || (B == bestB && m < bestM)) {
                bestB = B;
                bestX = x;
                bestM = m;
            }
        };
        int levels = 20;
        if (step < 0.01) {
            levels = static_cast<int>(20 * step + 1);
            step = 0.01;
        }
        double lowK = p, sK = s;
        for (int k = 0; k <= levels; ++k) {
            double m = start + step * k;
            // The top claim level holds; levels below the lowest are tried as they are.
            if (m > f) m = f;
            const double cnt = levels;
            // In the three modes the window's lower end falls by one step with each level, while
            // its upper end stays put, since the spacing grows to match. In Low mode with p =
            // -100, s = 10 and step = 20, level 5 has lowK = -200 and sK = 15, and ends at 100,
            // just as level 0 does.
            if (mode == Low) {
                lowK = p - step * k;
                sK = s + step * k / 20;
            } else if (mode == High) {
                lowK = p + step * (cnt - k);
                sK = s + step - step * (cnt - k) / 20;
            } else {
                lowK = p + step * (cnt / 2 - k);
                sK = (s + step / 2) - step * (cnt / 2 - k) / 20;
            }
            // Shifts the window up if it starts below -m, then down if it ends above m, keeping
            // its spacing. A split outside that range would make one of the two claims negative.
            if (-m > lowK) lowK = -m;
            if (lowK + 20 * sK > m) lowK = m - 20 * sK;
            // The final pass goes in whole cents instead of sK. The window is then under 0.20
            // wide, so the loop gets to its end, which is tried exactly before returning.
            if (sK < 0.01) {
                for (int j = 0; j <= 20; ++j) {
                    // Counts the sweep's steps; the trial of each pass's starting point and the
                    // extra one at the window's end are left out.
                    if (progress) progress(++count, total);
                    else ++count;
                    const double x = lowK + 0.01 * j;
                    consider(x, m);
                    if (x >= lowK + 20 * sK) {
                        consider(lowK + 20 * sK, m);
                        return {bestX, bestM};
                    }
                }
                return {bestX, bestM};
            }
            for (int j = 0; j <= 20; ++j) {
                if (progress) progress(++count, total);
                else ++count;
                consider(lowK + sK * j, m);
            }
        }
        // The next pass takes the split window and spacing of the last level swept, centred on the
        // best point found.
        a = lowK;
        b = lowK + 20 * sK;
        c = bestX;
        d = sK;
        e = start;
        f = start + 20 * step;
        g = bestM;
        h = step;
    }
}

// ---------------------------------------------------------------- apply

std::string DonationPlanner::applyQuestion() {
    // Writes the shown point into the returns, so the figures below are its real balances and
    // carries, not values interpolated from the grid.
    evaluate(currValue, currMaxValue);
    const double a1 = balance(cur_), a2 = couple() ? balance(other_) : 0;
    const double c1 = don(cur_, kCarry[0]), u1 = don(cur_, kCarry[1]);
    const double c2 = don(other_, kCarry[0]), u2 = don(other_, kCarry[1]);
    char buf[512];
    std::snprintf(buf, sizeof buf, "%s%s%0.2f%s%0.2f%s%0.2f%s",
                  "Do you want to apply current Donations and Gifts (shown in the planner) to the tax returns?\n\n",
                  "(It will reduce your tax owing / increase your tax refund by: ", returnTotal1 + returnTotal2 - a1 - a2,
                  "\n It will also increase your donation and gift carry forward by: CAD ",
                  c1 + c2 - carryCTotal1 - carryCTotal2, "  USD ", u1 + u2 - carryUTotal1 - carryUTotal2, ")");
    return buf;
}

void DonationPlanner::apply(double x, double m) {
    trials_.apply(writesFor(x, m));
    // The applied values become the new base, so the next question compares with them and not with
    // the returns as first opened.
    keepTotals();
}

void DonationPlanner::keepTotals() {
    // Reads the returns as they stand, so a trial still written in them would be recorded as the
    // base.
    returnTotal1 = balance(cur_);
    returnTotal2 = couple() ? balance(other_) : 0;
    carryCTotal1 = don(cur_, kCarry[0]);
    carryUTotal1 = don(cur_, kCarry[1]);
    carryCTotal2 = don(other_, kCarry[0]);
    carryUTotal2 = don(other_, kCarry[1]);
}

} // namespace t1::planners
