/*
 * Works out the tax-free part of a death benefit, checks the entry of what others claimed, and
 * words the note shown for the box. All three read fed::kDeathBenefitExclusion, so the
 * calculation, the refusal and the texts change together with it.
 */
#include "forms/slips/DeathBenefit.h"

#include "forms/Dollars.h"
#include "forms/figures/Federal.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1::slips {

double taxFreeDeathBenefit(double benefit, double claimedByOthers) {
    const double left = std::max(0.0, double(fed::kDeathBenefitExclusion) - claimedByOthers);
    // The min caps the answer at what is left, and the outer max turns a negative benefit into 0.
    // With a limit of 10,000, a benefit of 8,000 and 4,000 claimed by others, 6,000 is left and
    // 6,000 is tax-free.
    return std::max(0.0, std::min(benefit, left));
}

bool claimedByOthersAccepted(std::string_view entry) {
    if (numberOf(entry) <= fed::kDeathBenefitExclusion) return true;
    setMsgBox("The tax-free amount of death benefits for one death is at most " +
              dollars(fed::kDeathBenefitExclusion) + ".");
    return false;
}

std::string deathBenefitNote(DeathBenefitBox box) {
    const bool t3 = box == DeathBenefitBox::T3Box35;
    return std::string(t3 ? "Enter box 35, eligible death benefits, as shown on the slip: it is the part of box 26 "
                            "that may be tax-free."
                          : "Enter box 106 as shown on the slip.") +
           " Up to " + dollars(fed::kDeathBenefitExclusion) +
           " of the death benefits for one death is tax-free, shared by everyone who receives a benefit for that "
           "death, over all years; line 13000 takes " +
           (t3 ? "box 26 less the part of box 35 that is tax-free" : "the rest") +
           ".\nIf part of it was claimed by others, on your other slips for the same death or in earlier years, "
           "enter that part in the field for it below the boxes.";
}

} // namespace t1::slips
