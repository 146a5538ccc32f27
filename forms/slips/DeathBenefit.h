// The tax-free amount of death benefits (T4A box 106, T3 box 35): up to
// 10,000 for one death, shared by everyone who receives a benefit for that
// death, over all years. Each slip holds the benefit as the slip shows it,
// and in `death_benefit_claimed_by_others` the part of the tax-free amount
// already used elsewhere (by other recipients, on the person's other slips
// for the same death, a T4A's box 106 beside a T3's box 35 included, or in
// earlier years); blank is 0. Each slip counts as one death.
#pragma once

#include <string>
#include <string_view>

namespace t1::slips {

inline constexpr const char* kDeathBenefitClaimedByOthers = "death_benefit_claimed_by_others";

// The part of `benefit` that is tax-free: what is left of the tax-free
// amount after `claimedByOthers`, at most the benefit, never below 0.
double taxFreeDeathBenefit(double benefit, double claimedByOthers);

// Entry check of `death_benefit_claimed_by_others`: more than the whole
// tax-free amount is refused with a message.
bool claimedByOthersAccepted(std::string_view entry);

// The note of a death benefit's box code, on the slip and in the notes of
// an imported slip: the box is entered as on the slip, and what line 13000
// takes.
enum class DeathBenefitBox { T4ABox106, T3Box35 };
std::string deathBenefitNote(DeathBenefitBox box);

} // namespace t1::slips
