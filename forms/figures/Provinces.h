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

#include <string_view>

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


// ---------------------------------------------------------------- dependant amounts (S5A)

// A province's dependant amounts on the dependant form: the caregiver
// amount (line 58200: base and most), the amount for infirm dependants 18
// or older (line 58400: base and most), the disability amount transferred
// from a dependant with the supplement for a child under 18 (line 58480:
// amount, the child care and attendant care threshold, the supplement),
// the allowable medical expenses for other dependants (line 58729: the cap
// of 3% of net income, the most for each dependant, negative for none) and
// the most adoption expenses for each child (line 58330). A province not
// listed takes kNoDependantAmounts.
struct DependantAmounts {
    const char* province;
    Figure caregiverBase, caregiverMax;
    Figure infirmBase, infirmMax;
    Figure disabilityAmount, supplementThreshold, supplementMax;
    Figure medicalThresholdCap, medicalMax;
    Figure adoptionMax;
};
inline constexpr Figure kNoMaximum = T1_FIGURE(-1);
inline constexpr DependantAmounts kDependantAmounts[] = {
    {"AB", T1_FIGURE(21038), T1_FIGURE(12669), T1_FIGURE(32811), T1_FIGURE(12669), ab::kDisabilityAmount,
     T1_FIGURE(3455), T1_FIGURE(12669), T1_FIGURE(2828), kNoMaximum, T1_FIGURE(18975)},
    {"BC", T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), bc::kDisabilityAmount,
     T1_FIGURE(3196), T1_FIGURE(5505), T1_FIGURE(2616), kNoMaximum, T1_FIGURE(19066)},
    {"MB", T1_FIGURE(8720), T1_FIGURE(3605), T1_FIGURE(15917), T1_FIGURE(3605), mb::kDisabilityAmount,
     T1_FIGURE(2112), T1_FIGURE(3605), T1_FIGURE(1728), kNoMaximum, T1_FIGURE(10000)},
    {"NB", T1_FIGURE(13753), T1_FIGURE(5686), T1_FIGURE(25103), T1_FIGURE(5686), nb::kDisabilityAmount,
     T1_FIGURE(3330), T1_FIGURE(5686), T1_FIGURE(2724), kNoMaximum, T1_FIGURE(0)},
    {"NL", T1_FIGURE(10818), T1_FIGURE(3435), T1_FIGURE(20224), T1_FIGURE(3435), nl::kDisabilityAmount,
     T1_FIGURE(2920), T1_FIGURE(3435), T1_FIGURE(2356), kNoMaximum, T1_FIGURE(14599)},
    {"NS", T1_FIGURE(8481), T1_FIGURE(2798), T1_FIGURE(18575), T1_FIGURE(4898), ns::kDisabilityAmount,
     T1_FIGURE(2346), T1_FIGURE(3449), T1_FIGURE(1637), kNoMaximum, T1_FIGURE(0)},
    {"NT", T1_FIGURE(13929), T1_FIGURE(5758), T1_FIGURE(25424), T1_FIGURE(5758), nt::kDisabilityAmount,
     T1_FIGURE(3373), T1_FIGURE(5758), T1_FIGURE(2759), T1_FIGURE(5000), T1_FIGURE(0)},
    {"NU", T1_FIGURE(13929), T1_FIGURE(5758), T1_FIGURE(25424), T1_FIGURE(5758), nu::kDisabilityAmount,
     T1_FIGURE(3373), T1_FIGURE(5758), T1_FIGURE(2759), T1_FIGURE(0), T1_FIGURE(0)},
    {"ON", T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), on::kDisabilityAmount,
     T1_FIGURE(3422), T1_FIGURE(5843), T1_FIGURE(2806), T1_FIGURE(15127), T1_FIGURE(15127)},
    {"PE", T1_FIGURE(7412), T1_FIGURE(2446), T1_FIGURE(14399), T1_FIGURE(2446), pe::kDisabilityAmount,
     T1_FIGURE(2354), T1_FIGURE(4019), T1_FIGURE(1678), kNoMaximum, T1_FIGURE(0)},
    {"SK", T1_FIGURE(18624), T1_FIGURE(10894), T1_FIGURE(29499), T1_FIGURE(10894), sk::kDisabilityAmount,
     T1_FIGURE(3191), T1_FIGURE(10894), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0)},
    // The Yukon's dependant amounts follow the federal worksheets.
    {"YT", T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0),
     T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(19066)},
};
inline constexpr DependantAmounts kNoDependantAmounts = {"", T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0),
    T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0)};
inline const DependantAmounts& dependantAmounts(std::string_view province) {
    for (const DependantAmounts& d : kDependantAmounts)
        if (province == d.province) return d;
    return kNoDependantAmounts;
}
// Ontario's caregiver amount (ON428 line 58185) and British Columbia's
// (BC428 line 58175): base and most.
inline constexpr Figure kOntarioCaregiverBase = T1_FIGURE(25838);
inline constexpr Figure kOntarioCaregiverMax = T1_FIGURE(5844);
inline constexpr Figure kBritishColumbiaCaregiverBase = T1_FIGURE(24134);
inline constexpr Figure kBritishColumbiaCaregiverMax = T1_FIGURE(5505);
// Tuition transferred from a child: Ontario's most (line 58600).
inline constexpr Figure kOntarioTuitionTransferMax = T1_FIGURE(7033);
// The Yukon's amounts for an infirm dependant 18 or older and for an
// infirm child under 18, from the federal ones.
inline constexpr Figure kYukonCaregiverBase = fed::kCaregiverSpouseBase;
inline constexpr Figure kYukonCaregiverMax = fed::kCaregiverSpouseMaximum;
inline constexpr Figure kYukonChildAmount = fed::kInfirmChildAmount;

} // namespace t1::prov
