// Small readings the territorial credit forms share (NT479, NU479, YT479,
// YT432) and the mining credits: each reads only declared sources of the
// line being calculated.
#pragma once

#include "forms/Formula.h"
#include "model/FormData.h"

namespace t1::north {

// The return is a trustee's pre-bankruptcy return (APPENDIX preBankrupt).
inline bool preBankrupt() { return !FormData::text("preBankrupt", "APPENDIX").empty(); }

using formula::severalJurisdictions;

// The parts of the two foreign pensions that the return deducts on line
// 25600 (APPENDIX line11500_1 at 15%, line11500_1_1 at 50%), which the
// adjusted net income of the cost of living credits leaves out.
inline double foreignPensionDeducted() {
    return 0.15 * FormData::num("line11500_1", "APPENDIX") + 0.5 * FormData::num("line11500_1_1", "APPENDIX");
}

} // namespace t1::north
