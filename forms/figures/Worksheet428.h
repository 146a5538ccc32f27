// The shape of one province's figures for its 428 worksheet: the charts
// that every worksheet works alike (the age amount with its income
// reduction, the disability supplement less care expenses, the dividend
// tax credit on eligible and other dividends, the political contribution
// bands). A province's own charts keep their figures in its module.
#pragma once

#include "forms/figures/Figure.h"

#include <span>

namespace t1 {

// One band of the political contribution chart: contributions above
// `lower` up to `upper` earn `ratePercent` of the part above `lower`, on
// top of `below`, the credit of the bands under it.
struct PoliticalBand428 {
    Figure lower;
    double upper;
    Figure ratePercent;
    Figure below;
};

struct Worksheet428 {
    Figure ageBase;            // the age amount, before the income reduction
    Figure ageThreshold;       // net income above it reduces the age amount
    Figure ageReducePercent;   // by this much of the excess
    Figure supplementBase;     // the disability supplement of a person under 18
    Figure careThreshold;      // child care and attendant care above it reduce the supplement
    double eligibleRate;       // dividend tax credit on eligible dividends (of their taxable amount)
    double otherRate;          // and on other than eligible dividends
    std::span<const PoliticalBand428> political;   // lowest band first; none where the 428 works it
};

} // namespace t1
