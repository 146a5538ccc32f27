// The shape of one province's figures for its form 428: the brackets of
// the tax on taxable income and the amounts, caps and rates of the
// non-refundable credits that every 428 form works alike. What a province
// has beside these (reductions, surtaxes, its own credits) stays in its
// own module, named once.
#pragma once

#include "forms/figures/Figure.h"

#include <span>

namespace t1 {

// One column of the bracket chart: its lower threshold, its rate (as the
// form shows it, in percent) and the tax on all income up to the threshold.
struct Bracket428 {
    Figure threshold;
    Figure ratePercent;
    Figure baseTax;
};

struct Table428 {
    const char* code;                       // "NB"
    std::span<const Bracket428> brackets;   // lowest first; the first threshold is 0
    Figure creditRatePercent;               // the lowest rate: the credits and the first 200 of gifts
    double donationHighRate;                // gifts above 200
    Figure basicPersonal;                   // line 58040
    Figure spouseBase;                      // lines 58120 and 58160: the amount less the other person's income
    Figure spouseMax;                       // lines 58120 and 58160: at most
    Figure volunteer;                       // lines 58315 and 58316 (0 where the form has none)
    Figure pensionMax;                      // line 58360
    Figure disabilityBase;                  // line 58440 without the supplement
    Figure disabilityCap;                   // line 58440 with the supplement, at most
    Figure medicalCap;                      // line 58689: 3% of net income, at most
    double minimumTaxFactor;                // the federal minimum tax carryover and additional tax, share
    const char* s2Total;                    // the provincial schedule 2 line of amounts transferred
    const char* s11Total;                   // the provincial schedule 11 line of tuition amounts
};

} // namespace t1
