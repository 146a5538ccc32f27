// The figures of New Brunswick for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"

namespace t1::nb {

// Disability amount: NB428 line 58440, the most the spouse can transfer
// on NB(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(9747);

} // namespace t1::nb
