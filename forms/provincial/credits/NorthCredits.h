// Small readings the territorial credit forms share (NT479, NU479, YT479,
// YT432) and the mining credits: each reads only declared sources of the
// line being calculated.
#pragma once

#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "model/FormData.h"

namespace t1::north {

// The return is a trustee's pre-bankruptcy return (APPENDIX preBankrupt).
inline bool preBankrupt() { return !FormData::text("preBankrupt", "APPENDIX").empty(); }

using formula::severalJurisdictions;

// The parts of the two foreign pensions that the return deducts on line
// 25600 (APPENDIX line11500_1 and line11500_1_1), which the adjusted net
// income of the cost of living credits leaves out.
inline double foreignPensionDeducted() {
    return fed::kUSSocialSecurityDeductionRate * FormData::num("line11500_1", "APPENDIX") +
           fed::kUSSocialSecurityBefore1996DeductionRate * FormData::num("line11500_1_1", "APPENDIX");
}

} // namespace t1::north
