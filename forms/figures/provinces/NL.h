// The figures of Newfoundland and Labrador for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"

namespace t1::nl {

// Disability amount: NL428 line 58440, the most the spouse can transfer
// on NL(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(7299);

} // namespace t1::nl
