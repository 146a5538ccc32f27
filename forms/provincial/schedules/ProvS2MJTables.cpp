// The schedule 2 twins of the year: each province's schedule 2 table with
// the lines of its 428MJ, the disability amount of its block on T2203, the
// transfer of its schedule 11 twin and the split-income row of T1206.
#include "forms/provincial/schedules/ProvS2MJ.h"

namespace t1::s2mj {

// clang-format off
//                           single    number     428MJ tax  test      disability   S11 twin transfer, mark   T1206 row
const S2MJTable kON = {s2::kON, "9406-S2", "line9",  "line9",  "line56320", nullptr,  nullptr,     0};
const S2MJTable kAB = {s2::kAB, "9409-S2", "line9",  "line11", "line56340", nullptr,  nullptr,     0};
const S2MJTable kBC = {s2::kBC, "9410-S2", "line16", "line18", "line56350", "line14", "line14_1",  2};
const S2MJTable kMB = {s2::kMB, "9407-S2", "line9",  "line11", "line56880", "line18", "line18_1",  3};
const S2MJTable kNB = {s2::kNB, "9404-S2", "line9",  "line11", "line59330", "line14", "line14_1",  0};
const S2MJTable kNL = {s2::kNL, "9401-S2", "line16", "line18", "line56290", "line17", "line17_1",  5};
const S2MJTable kNS = {s2::kNS, "9403-S2", "line9",  "line11", "line56310", "line17", "line17_1",  0};
const S2MJTable kNT = {s2::kNT, "9412-S2", "line9",  "line11", "line56800", "line17", "line17_1",  0};
const S2MJTable kPE = {s2::kPE, "9402-S2", "line9",  "line11", "line56300", nullptr,  nullptr,    10};
const S2MJTable kNU = {s2::kNU, "9414-S2", "line9",  "line11", "line56810", "line21", "line21_1",  0};
const S2MJTable kSK = {s2::kSK, "9408-S2", "line9",  "line13", "line56330", nullptr,  nullptr,    11};
const S2MJTable kYT = {s2::kYT, "9411-S2", "line9",  "line11", "line59430", "line16", "line16_1", 12};
// clang-format on

} // namespace t1::s2mj
