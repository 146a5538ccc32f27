/*
 * Reads a sampled curve along straight lines and turns slider positions into inputs. valueAt and
 * slopeAt share one segment search, which needs the samples in ascending x. A scroll rate feeds
 * stepsToReach, and Slider::valueAt undoes the overshoot of its rounding up.
 */
#include "planners/Curve.h"

#include <cmath>

namespace t1::planners {

int64_t roundWhole(double v) { return static_cast<int64_t>(std::llround(v)); }

double round4(double v) { return std::round(v * 10000) / 10000; }

namespace {
// The first sample of the segment holding v: x(k) <= v < x(k+1), clamped to 0..19.
int segment(const Curve& c, double v) {
    // Stopping at 19 keeps k + 1, which both callers read, inside the array.
    int k = 0;
    while (k < kSamples - 2 && c[static_cast<size_t>(k + 1)].x <= v) ++k;
    return k;
}
} // namespace

double valueAt(const Curve& c, double v) {
    if (v <= c.front().x) return c.front().y;
    if (v >= c.back().x) return c.back().y;
    const int k = segment(c, v);
    const Sample& a = c[static_cast<size_t>(k)];
    const Sample& b = c[static_cast<size_t>(k + 1)];
    if (b.x == a.x) return a.y;
    // Between (100, 10) and (200, 30), the input 150 gives 20.
    return a.y + (b.y - a.y) * (v - a.x) / (b.x - a.x);
}

double slopeAt(const Curve& c, double v) {
    const int k = segment(c, v);
    const Sample& a = c[static_cast<size_t>(k)];
    const Sample& b = c[static_cast<size_t>(k + 1)];
    return b.x == a.x ? 0 : (b.y - a.y) / (b.x - a.x);
}

int lowestSample(const Curve& c) {
    int best = 0;
    for (int i = 1; i < kSamples; ++i)
        if (c[static_cast<size_t>(i)].y < c[static_cast<size_t>(best)].y) best = i;
    return best;
}

int64_t scrollRateRounded(double range) { return range > 1000 ? roundWhole(range / 1000) : 1; }

int64_t scrollRateTruncated(double range) { return range > 1000 ? static_cast<int64_t>(range / 1000) : 1; }

int64_t stepsToReach(double top, int64_t rate) {
    // The rate must not be zero. A top of 2501 at rate 2 gives 1250.5, so 1251 steps; the last
    // reads as 2502 and is cut to 2501.
    const double q = top / static_cast<double>(rate);
    // A quotient a hair over a whole number (binary fractions) stays that number.
    return static_cast<int64_t>(std::ceil(q - 1e-9));
}

double Slider::valueAt(int64_t position, double lo, double hi) const {
    double v = static_cast<double>(position * rate);
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return v;
}

} // namespace t1::planners
