// The figures of Saskatchewan for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"

namespace t1::sk {

// Disability amount: SK428 line 58440, the most the spouse can transfer
// on SK(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(10894);

// Form RC360, Saskatchewan graduate retention credit: 10% of the tuition
// counted for each program (line 5).
inline constexpr Figure kGraduateRetentionRatePercent = T1_FIGURE(10);

} // namespace t1::sk
