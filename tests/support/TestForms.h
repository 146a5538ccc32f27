// A small registry of test forms that exercise the engine's rules without
// the real forms.
#pragma once

#include "model/Registry.h"

#include <string>

namespace t1::test {

// Forms:
//  "A"      single copy: x, y = 2x (money), t (text), z = x + M.box1 summed, pct (percent)
//  "M"      multi copy: box1, plus1 = box1 + 1 (money) in each copy
//  "W"      multi copy: first, box1, label (text), plus1 = box1 + 1, says = "text:" + label
//  "ON428", "BC428", "BC428MJ"  provincial: tax = A.x / 10
//  "T2203"  the allocation lines line52150 (ON), line52190 (BC) and column2_ON/BC
//  "SP"     mine (money), other = spouse's mine (spouse field)
//  "LZ"     built on first use: seen (money, read by others); rest = seen + 1 (added when built)
//  "SH"     percentage_internal (percent, 4 decimals), amount (money share, sub-type 8)
//  "RD"     reads SH.amount: got = SH.amount
//  "CH"     chart cells col_line1..col_line12 = row * A.x
//  "CHAIN"  f0 (entry), a_line1..a_line99 and last: a chain of 100 dependants, each the previous + 1
//  "NOCALC" a computed field whose calculation is missing
//  "LOOP"   a and b read each other and never settle
//  "ID"     ReFile (text) for the filing marks; dec31_province_internal, the return's province
//  "D1"     catalogue type D
//  "CC"     catalogue type C: own graph per copy: in, out = in * 3
const Registry& testRegistry();
std::string testCatalogue();

} // namespace t1::test
