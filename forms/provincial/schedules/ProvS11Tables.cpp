// The provincial schedules 11 of the year, a table per province: the 428
// lines of the income measure and of the credits used before this one,
// the education amounts by month and the transfer cap.
#include "forms/provincial/schedules/ProvS11.h"

#include "forms/figures/Federal.h"
#include "forms/figures/provinces/MB.h"
#include "forms/figures/provinces/NL.h"
#include "forms/figures/provinces/NS.h"
#include "forms/figures/provinces/NT.h"
#include "forms/figures/provinces/PE.h"

namespace t1::s11 {

namespace {
// With education amounts (Newfoundland and Labrador's numbering).
constexpr S11Lines kWithEducation = {"line6",  "line7",  "line8",  "line9",  "line10_1", "line10",
                                     "line11", "line12", "line13", "line14", "line15",   "line16",
                                     "line17", "line18", "line19", "line21"};
// Tuition alone (British Columbia's numbering).
constexpr S11Lines kTuitionOnly = {"line3",  "line4",  "line5",  "line6",  "line7_1", "line7",
                                   "line8",  "line9",  "line10", "line11", "line12",  "line13",
                                   "line14", "line15", "line16", "line18"};
constexpr const char* kLimit19 = "Line 59200 can't be greater than line 19.";
constexpr const char* kLimit16 = "Line 59200 can't be greater than line 16.";
} // namespace

// The carry-forward shape: no amount for the current year.
const S11Table kON = {"ON", "5006-S11", false, false, "line1", "line51", false,
                      "line58040 line58080 line58120 line58160 line58185 line58240 line58280 line58300 line58305"
                      " line58330 line58360 line58440 line58480",
                      0, 0, 0, "line5", nullptr, nullptr};
const S11Table kAB = {"AB", "5009-S11", false, false, "line1", "line52", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58330 line58360 line58400 line58440 line58480",
                      0, 0, 0, "line1", nullptr, nullptr};
const S11Table kSK = {"SK", "5008-S11", false, false, "line1", "line57", true,
                      "line58040 line58080 line58120 line58160 line58200 line58210 line58220 line58240 line58280"
                      " line58300 line58305 line58315 line58316 line58317 line58357 line58360 line58400 line58440"
                      " line58480",
                      0, 0, 0, "line5", nullptr, nullptr};

// The full shape.
const S11Table kNL = {"NL", "5001-S11", true, true, "line1", "line63", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58315 line58316 line58320 line58330 line58360 line58400 line58440 line58480",
                      nl::kS11PartTimeMonthly, nl::kS11FullTimeMonthly, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};
const S11Table kNS = {"NS", "5003-S11", true, true, "line1", "line49", true,
                      "line58040 line58080 line58120 line58160 line58200 line58230 line58240 line58280 line58300"
                      " line58305 line58360 line58400 line58440 line58480",
                      ns::kS11PartTimeMonthly, ns::kS11FullTimeMonthly, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};
const S11Table kNT = {"NT", "5012-S11", true, true, "line1", "line52", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58360 line58400 line58440 line58480",
                      nt::kS11PartTimeMonthly, nt::kS11FullTimeMonthly, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};
const S11Table kPE = {"PE", "5002-S11", true, true, "line1", "line55", true,
                      "line58040 line58080 line58120 line58160 line58200 line58230 line58240 line58280 line58300"
                      " line58305 line58360 line58400 line58440 line58480 line58500",
                      pe::kS11PartTimeMonthly, pe::kS11FullTimeMonthly, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};
const S11Table kMB = {"MB", "5007-S11", true, true, "income", "line58", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58315 line58316 line58325 line58326 line58330 line58360 line58400 line58440 line58480",
                      mb::kS11PartTimeMonthly, mb::kS11FullTimeMonthly, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};

// The full shape without education amounts.
const S11Table kBC = {"BC", "5010-S11", true, false, "line1", "line61", true,
                      "line58040 line58080 line58120 line58160 line58175 line58240 line58280 line58300 line58305"
                      " line58315 line58316 line58330 line58360 line58440 line58480",
                      0, 0, fed::kTuitionTransferMaximum, "line3", &kTuitionOnly, kLimit16};
const S11Table kNB = {"NB", "5004-S11", true, false, "line1", "line54", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58315 line58316 line58360 line58400 line58440 line58480",
                      0, 0, fed::kTuitionTransferMaximum, "line3", &kTuitionOnly, kLimit16};

} // namespace t1::s11
