// The tests and steps that the dependant form (S5A) and its twin for a
// return of several jurisdictions (S5AMJ) share.
#pragma once

#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "forms/figures/Provinces.h"
#include "model/Globals.h"

#include <algorithm>
#include <string>

namespace t1::credits {

inline bool isParent(const std::string& r) { return r == "parent" || r == "grandparent"; }
inline bool isPartner(const std::string& r) { return r == "spouse" || r == "common-law partner"; }

// Line 30400: a parent or grandparent, or a child, grandchild, brother or
// sister under 18 or infirm.
inline bool eligibleDependant(const std::string& relationship, bool infirm, int born) {
    const bool young = relationship == "child" || relationship == "grandchild" || relationship == "brother" ||
                       relationship == "sister";
    return isParent(relationship) || (young && (infirm || born >= currTaxYear - fed::kAdultAge));
}

// An adult dependant who is a parent or grandparent 65 or older, or infirm
// (lines 58175 and 58400).
inline bool infirmOrSeniorAdult(const std::string& relationship, bool infirm, int born) {
    if (born == 0 || born > currTaxYear - fed::kAdultAge || relationship.empty()) return false;
    return (born <= currTaxYear - fed::kSeniorAge && isParent(relationship)) || infirm;
}

// Line 58480 line 2: the province's supplement for a child under 18, less
// the part of the care expenses above the province's threshold.
inline double provincialSupplement(const prov::DependantAmounts& p, bool underAdult, double careExpenses) {
    const double supplement = underAdult ? static_cast<double>(p.supplementMax) : 0;
    return formula::floorZero(supplement - formula::floorZero(careExpenses - p.supplementThreshold));
}

// Line 58729 line 3: the allowable expenses, no more than the province's
// most (none where the province has no maximum).
inline double provincialMedical(const prov::DependantAmounts& p, double allowable) {
    const double most = p.medicalMax;
    return most < 0 ? allowable : std::min(allowable, most);
}

} // namespace t1::credits
