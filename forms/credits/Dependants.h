// The tests and steps that the dependant form (S5A) and its twin for a
// return of several jurisdictions (S5AMJ) share.
#pragma once

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "forms/figures/Provinces.h"
#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Globals.h"

#include <algorithm>
#include <string>

namespace t1::credits {

// The claims made for the dependant, the date of birth, the net income and
// the amounts, in the order the page shows them.
inline constexpr FieldDecl kDependantClaimFields[] = {
    {"chart2_claim30400", kText}, {"chart2_claim30450", kText}, {"chart2_claim58175", kText},
    {"chart2_claim58400", kText}, {"chart2_claim31800", kText}, {"chart2_claim33199", kText},
    {"chart2_claim32400", kText}, {"chart2_claim58600", kText}, {"chart2_claim31300", kText},
    {"chart2_claim58330", kText}, {"chart2_claim58365", kText}, {"chart2_claim63800", kText},
    {"chart2_claim30500", kText}, {"chart2_claim58326", kText},
    {"chart2_year", kYear}, {"chart2_month", kMonth}, {"chart2_day", kDay},
    {"chart2_net_income", kMoney, 7}, {"chart2_net_income_1", kMoney}, {"chart2_net_income_2", kMoney},
    {"chart2_amount30400", kMoney}, {"chart2_amount30450", kMoney}, {"chart2_amount58175", kMoney},
    {"chart2_amount58400", kMoney}, {"chart2_amount31800", kMoney}, {"chart2_amount33199", kMoney},
    {"chart2_amount32400", kMoney}, {"chart2_amount58600", kMoney}, {"chart2_amount31300", kMoney},
    {"chart2_amount58330", kMoney}, {"chart2_amount58365", kMoney}, {"chart2_amount63800", kMoney},
    {"chart2_amount58326", kMoney}, {"chart2_amount30500", kMoney},
};

// The children's activity lines 63800 and 58326: the refusal of an amount
// above the most for one child (more for a child under 18 with line 31800
// claimed), empty when the amount is accepted.
inline std::string childActivityRefusal(const std::string& line, double entered, bool disabledChild) {
    const bool arts = line == "63800";
    const double most = arts ? prov::kChildActivity63800Max : prov::kChildActivity58326Max;
    const double disabledMost = arts ? prov::kChildActivity63800DisabledMax : prov::kChildActivity58326DisabledMax;
    if (disabledChild)
        return entered > disabledMost ? "The maximum claim for each child with disabilities and under 18 is " +
                                            dollars(disabledMost, 0, false) + "."
                                      : std::string();
    return entered > most ? "The maximum claim for each child is " + dollars(most, 0, false) +
                                ".\nFor child with disabilities and under 18, first claim line 31800."
                          : std::string();
}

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
