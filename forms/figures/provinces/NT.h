// The figures of the Northwest Territories for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"

namespace t1::nt {

// Disability amount: NT428 line 58440, the most the spouse can transfer
// on NT(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(14088);

} // namespace t1::nt
