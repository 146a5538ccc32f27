// The figures of Ontario for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Figure.h"

namespace t1::on {

// Disability amount: ON428 line 58440, the most the spouse can transfer
// on ON(S2) line 59070.
inline constexpr Figure kDisabilityAmount = T1_FIGURE(10017);

// ON428 line 58689: the medical expenses that Ontario allows above the
// federal limits (attendant care, a van adapted for a wheelchair, the
// moving expenses of a patient), at most these amounts.
inline constexpr Figure kMedicalAttendantCareExtra = T1_FIGURE(7147);
inline constexpr Figure kMedicalAdaptedVanExtra = T1_FIGURE(3573);
inline constexpr Figure kMedicalPatientMovingExtra = T1_FIGURE(1429);

} // namespace t1::on
