// The sampled curve every planner's chart holds: 21 samples of an input and
// the balance it gives, read between the samples along straight lines, and
// the slider that picks an input.
#pragma once

#include <array>
#include <cstdint>

namespace t1::planners {

inline constexpr int kSamples = 21;

struct Sample {
    double x = 0;   // the input
    double y = 0;   // a balance
};
using Curve = std::array<Sample, kSamples>;

// Rounded to a whole number, halves away from zero.
int64_t roundWhole(double v);
// Rounded to four decimals, halves away from zero.
double round4(double v);

// The balance at an input: on the straight line between the two samples
// that hold it; before the first sample the first's, after the last the last's.
double valueAt(const Curve& c, double v);
// The slope of the segment that holds the input (the last segment past the
// last sample, the first before the first); 0 on a curve with no width.
double slopeAt(const Curve& c, double v);
// The index of the sample whose balance is smallest (the earliest of equals).
int lowestSample(const Curve& c);

// Dollars per slider step: the range ÷ 1000 above 1,000 (rounded or
// truncated, as each planner does), else 1.
int64_t scrollRateRounded(double range);
int64_t scrollRateTruncated(double range);

// The slider steps that reach the top of a range: the range ÷ rate rounded
// up, so the last step is read as the top itself and no amount is out of reach.
int64_t stepsToReach(double top, int64_t rate);

// A horizontal slider's integer range and position.
struct Slider {
    int64_t min = 0, max = 0, pos = 0;
    int64_t rate = 1;
    // The input at a position: position × rate, kept within [lo, hi].
    double valueAt(int64_t position, double lo, double hi) const;
};

} // namespace t1::planners
