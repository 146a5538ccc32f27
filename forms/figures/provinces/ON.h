// The figures of Ontario for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"

namespace t1::on {

// Disability amount: ON428 line 58440, the most the spouse can transfer
// on ON(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(10017);

} // namespace t1::on
