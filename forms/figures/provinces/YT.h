// The figures of Yukon for the 2024 tax year, each written once with the
// form and line it comes from.
#pragma once

#include "forms/figures/Federal.h"

namespace t1::yt {

// Yukon takes its disability amount from the federal one.
inline constexpr Figure kDisabilityAmount = fed::kDisabilityAmount;

} // namespace t1::yt
