// The provinces and territories: the lists and the per-province tables the
// forms read, built from each jurisdiction's own module.
#pragma once

#include "forms/figures/Federal.h"
#include "forms/figures/provinces/AB.h"
#include "forms/figures/provinces/BC.h"
#include "forms/figures/provinces/MB.h"
#include "forms/figures/provinces/NB.h"
#include "forms/figures/provinces/NL.h"
#include "forms/figures/provinces/NS.h"
#include "forms/figures/provinces/NT.h"
#include "forms/figures/provinces/NU.h"
#include "forms/figures/provinces/ON.h"
#include "forms/figures/provinces/PE.h"
#include "forms/figures/provinces/SK.h"
#include "forms/figures/provinces/YT.h"

namespace t1::prov {

// The provinces and territories with a 428 form (Quebec files its own return).
inline constexpr const char* kWith428[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"};

// The most a spouse can transfer of the disability amount: Schedule 2 line
// 35700 federally, the provincial S2 line 59070 elsewhere.
struct SpouseTransferCap {
    const char* form;
    const char* line;
    Figure max;
};
inline constexpr SpouseTransferCap kDisabilityTransferCaps[] = {
    {"S2", "line35700", fed::kDisabilityAmount},     {"AB(S2)", "line59070", ab::kDisabilityAmount},
    {"BC(S2)", "line59070", bc::kDisabilityAmount},  {"MB(S2)", "line59070", mb::kDisabilityAmount},
    {"NB(S2)", "line59070", nb::kDisabilityAmount},  {"NL(S2)", "line59070", nl::kDisabilityAmount},
    {"NT(S2)", "line59070", nt::kDisabilityAmount},  {"NS(S2)", "line59070", ns::kDisabilityAmount},
    {"ON(S2)", "line59070", on::kDisabilityAmount},  {"PE(S2)", "line59070", pe::kDisabilityAmount},
    {"SK(S2)", "line59070", sk::kDisabilityAmount},  {"YT(S2)", "line59070", yt::kDisabilityAmount},
    {"NU(S2)", "line59070", nu::kDisabilityAmount},
};

} // namespace t1::prov
