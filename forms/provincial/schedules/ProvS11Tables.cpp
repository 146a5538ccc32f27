// The provincial schedules 11 of the year, a table per province: the 428
// lines of the income measure and of the credits used before this one,
// the education amounts by month and the transfer cap.
#include "forms/provincial/schedules/ProvS11.h"

#include "forms/figures/Federal.h"
#include "forms/figures/provinces/MB.h"
#include "forms/figures/provinces/NL.h"
#include "forms/figures/provinces/NS.h"
#include "forms/figures/provinces/NT.h"
#include "forms/figures/provinces/NU.h"
#include "forms/figures/provinces/PE.h"

namespace t1::s11 {

namespace {
// With education amounts (Newfoundland and Labrador's numbering).
constexpr S11Lines kWithEducation = {
    .tuition = "line59140", .domestic = nullptr, .foreign = nullptr,
    .part = {"line59160_1", "line59160", nullptr, nullptr, nullptr, "line59160"},
    .full = {"line59180_1", "line59180", nullptr, nullptr, nullptr, "line59180"},
    .yearSum = "line5_1", .year = "line5", .yearCopy = nullptr,
    .available = "line6", .income = "line7", .credits = "line8", .room = "line9",
    .earlierClaim1 = "line10_1", .earlierClaim = "line10", .roomLeft = "line11", .yearClaim = "line12",
    .claimed = "line13", .availableCopy = "line14", .claimedCopy = "line15", .unused = "line16",
    .base = "line17", .yearClaimCopy = "line18", .limit = "line19", .next = "line21"};
// Tuition alone (British Columbia's numbering).
constexpr S11Lines kTuitionOnly = {
    .tuition = "line59140", .domestic = nullptr, .foreign = nullptr, .part = {}, .full = {},
    .yearSum = nullptr, .year = "line59140", .yearCopy = nullptr,
    .available = "line3", .income = "line4", .credits = "line5", .room = "line6",
    .earlierClaim1 = "line7_1", .earlierClaim = "line7", .roomLeft = "line8", .yearClaim = "line9",
    .claimed = "line10", .availableCopy = "line11", .claimedCopy = "line12", .unused = "line13",
    .base = "line14", .yearClaimCopy = "line15", .limit = "line16", .next = "line18"};
// Education and textbook amounts for each month (Nunavut).
constexpr S11Lines kWithTextbooks = {
    .tuition = "line59140", .domestic = nullptr, .foreign = nullptr,
    .part = {"line3_1", "line3", "line4_1", "line4", "line59160_1", "line59160"},
    .full = {"line6_1", "line6", "line7_1", "line7", "line59180_1", "line59180"},
    .yearSum = "line9_1", .year = "line9", .yearCopy = nullptr,
    .available = "line10", .income = "line11", .credits = "line12", .room = "line13",
    .earlierClaim1 = "line14_1", .earlierClaim = "line14", .roomLeft = "line15", .yearClaim = "line16",
    .claimed = "line17", .availableCopy = "line18", .claimedCopy = "line19", .unused = "line20",
    .base = "line21", .yearClaimCopy = "line22", .limit = "line23", .next = "line25"};
// The tuition fees paid in Canada and abroad, without education amounts
// (Yukon).
constexpr S11Lines kFees = {
    .tuition = "line59140", .domestic = "line2", .foreign = "line3", .part = {}, .full = {},
    .yearSum = nullptr, .year = "line59140", .yearCopy = "line59140_1",
    .available = "line5", .income = "line6", .credits = "line7", .room = "line8",
    .earlierClaim1 = "line9_1", .earlierClaim = "line9", .roomLeft = "line10", .yearClaim = "line11",
    .claimed = "line12", .availableCopy = "line13", .claimedCopy = "line14", .unused = "line15",
    .base = "line16", .yearClaimCopy = "line17", .limit = "line18", .next = "line20"};
// The twins number their lines from 1 without the CRA's line numbers.
constexpr S11Lines kWithEducationMJ = {
    .tuition = "line2", .domestic = nullptr, .foreign = nullptr,
    .part = {"line3_1", "line3", nullptr, nullptr, nullptr, "line3"},
    .full = {"line4_1", "line4", nullptr, nullptr, nullptr, "line4"},
    .yearSum = "line5_1", .year = "line5", .yearCopy = nullptr,
    .available = "line6", .income = "line7", .credits = "line8", .room = "line9",
    .earlierClaim1 = "line10_1", .earlierClaim = "line10", .roomLeft = "line11", .yearClaim = "line12",
    .claimed = "line13", .availableCopy = nullptr, .claimedCopy = nullptr, .unused = nullptr,
    .base = "line14", .yearClaimCopy = "line15", .limit = "line16", .next = nullptr};
// The Island's twin: the total available and the claim alone.
constexpr S11Lines kIslandMJ = {
    .tuition = "line2", .domestic = nullptr, .foreign = nullptr,
    .part = {"line3_1", "line3", nullptr, nullptr, nullptr, "line3"},
    .full = {"line4_1", "line4", nullptr, nullptr, nullptr, "line4"},
    .yearSum = "line5_1", .year = "line5", .yearCopy = nullptr,
    .available = "line6", .income = "line7", .credits = "line8", .room = "line9",
    .earlierClaim1 = nullptr, .earlierClaim = nullptr, .roomLeft = nullptr, .yearClaim = nullptr,
    .claimed = "line10", .availableCopy = nullptr, .claimedCopy = nullptr, .unused = nullptr,
    .base = nullptr, .yearClaimCopy = nullptr, .limit = nullptr, .next = nullptr};
// Used by the BC and NB twins. The empty `part` and `full` leave their names null, which suits
// tables whose four monthly amounts are 0. `tuition` and `year` are the same line2, since with
// nothing to add to the tuition it is already the year's amount. After the claim on line10 the
// numbering goes straight to the transfer base on line11, as a twin neither restates the claim nor
// carries anything forward. The transfer itself, line14, is named in the table and not here.
constexpr S11Lines kTuitionOnlyMJ = {
    .tuition = "line2", .domestic = nullptr, .foreign = nullptr, .part = {}, .full = {},
    .yearSum = nullptr, .year = "line2", .yearCopy = nullptr,
    .available = "line3", .income = "line4", .credits = "line5", .room = "line6",
    .earlierClaim1 = "line7_1", .earlierClaim = "line7", .roomLeft = "line8", .yearClaim = "line9",
    .claimed = "line10", .availableCopy = nullptr, .claimedCopy = nullptr, .unused = nullptr,
    .base = "line11", .yearClaimCopy = "line12", .limit = "line13", .next = nullptr};
constexpr S11Lines kWithTextbooksMJ = {
    .tuition = "line2", .domestic = nullptr, .foreign = nullptr,
    .part = {"line3_1", "line3", "line4_1", "line4", "line5_1", "line5"},
    .full = {"line6_1", "line6", "line7_1", "line7", "line8_1", "line8"},
    .yearSum = "line9_1", .year = "line9", .yearCopy = nullptr,
    .available = "line10", .income = "line11", .credits = "line12", .room = "line13",
    .earlierClaim1 = "line14_1", .earlierClaim = "line14", .roomLeft = "line15", .yearClaim = "line16",
    .claimed = "line17", .availableCopy = nullptr, .claimedCopy = nullptr, .unused = nullptr,
    .base = "line18", .yearClaimCopy = "line19", .limit = "line20", .next = nullptr};
// The two fee lines come first, so the tuition they add up to is line4, not line2 as in the other
// twins. `year` names that same line4, and its copy line4_1 is what the total available on line5
// adds. Renumbering the tuition means changing `tuition`, `year` and `yearCopy` together, or the
// total would read a line nothing fills.
constexpr S11Lines kFeesMJ = {
    .tuition = "line4", .domestic = "line2", .foreign = "line3", .part = {}, .full = {},
    .yearSum = nullptr, .year = "line4", .yearCopy = "line4_1",
    .available = "line5", .income = "line6", .credits = "line7", .room = "line8",
    .earlierClaim1 = "line9_1", .earlierClaim = "line9", .roomLeft = "line10", .yearClaim = "line11",
    .claimed = "line12", .availableCopy = nullptr, .claimedCopy = nullptr, .unused = nullptr,
    .base = "line13", .yearClaimCopy = "line14", .limit = "line15", .next = nullptr};
// Shared by the tables that use `kWithEducation`: NL, NS, NT, PE and MB. The number in the text
// repeats that numbering's `limit`, "line19", and nothing ties the two together, so a renumbered
// limit must be changed here by hand. The tables keep the bare pointer, which stays valid because
// a string literal lives as long as the program.
constexpr const char* kLimit19 = "Line 59200 can't be greater than line 19.";
constexpr const char* kLimit16 = "Line 59200 can't be greater than line 16.";
} // namespace

// The carry-forward shape: no amount for the current year.
const S11Table kON = {"ON", "5006-S11", false, "line1", "line51", false,
                      "line58040 line58080 line58120 line58160 line58185 line58240 line58280 line58300 line58305"
                      " line58330 line58360 line58440 line58480",
                      0, 0, 0, 0, 0, "line5", nullptr, nullptr};
const S11Table kAB = {"AB", "5009-S11", false, "line1", "line52", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58330 line58360 line58400 line58440 line58480",
                      0, 0, 0, 0, 0, "line1", nullptr, nullptr};
// The credit names form one string, split over several literals that the compiler joins with
// nothing between them. The space that opens each continued literal is therefore the separator:
// without it, line58280 and line58300 would run together into a single name that matches no line.
// Keep that space whenever the list is rewrapped or a credit is added at a break.
const S11Table kSK = {"SK", "5008-S11", false, "line1", "line57", true,
                      "line58040 line58080 line58120 line58160 line58200 line58210 line58220 line58240 line58280"
                      " line58300 line58305 line58315 line58316 line58317 line58357 line58360 line58400 line58440"
                      " line58480",
                      0, 0, 0, 0, 0, "line5", nullptr, nullptr};

// The full shape.
const S11Table kNL = {"NL", "5001-S11", true, "line1", "line63", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58315 line58316 line58320 line58330 line58360 line58400 line58440 line58480",
                      nl::kS11PartTimeMonthly, nl::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};
// Has Newfoundland and Labrador's numbering but its own tax line, credits and monthly amounts.
// Part-time comes before full-time in the initializer; both are plain doubles, so swapping them
// would compile without complaint and give every student the wrong amount. The print test is on
// line6, the total available, so the schedule is printed even when none of that amount is claimed
// this year.
const S11Table kNS = {"NS", "5003-S11", true, "line1", "line49", true,
                      "line58040 line58080 line58120 line58160 line58200 line58230 line58240 line58280 line58300"
                      " line58305 line58360 line58400 line58440 line58480",
                      ns::kS11PartTimeMonthly, ns::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};
// The credits are Nova Scotia's list without line58230. The list decides how much room is left for
// tuition: a credit missing from it makes the credits used too low and the room too large, so more
// of the carried amount would be claimed than the tax needs and less would be left for later
// years.
const S11Table kNT = {"NT", "5012-S11", true, "line1", "line52", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58360 line58400 line58440 line58480",
                      nt::kS11PartTimeMonthly, nt::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};
// The credits are Nova Scotia's list with line58500 added at the end; no other table for a single
// province names that line. This schedule has the usual split between earlier years' and current
// year's claims and a transfer with the federal cap, while the province's twin has neither, so a
// change to one can't simply be copied to the other.
const S11Table kPE = {"PE", "5002-S11", true, "line1", "line55", true,
                      "line58040 line58080 line58120 line58160 line58200 line58230 line58240 line58280 line58300"
                      " line58305 line58360 line58400 line58440 line58480 line58500",
                      pe::kS11PartTimeMonthly, pe::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};
// The one table whose income is read from a 428 field named "income" and not "line1". The
// difference is deliberate data, so don't level it with the rest: "line1" would make the room
// start from another field. Manitoba's twin does use "line1", because a twin reads its income from
// the 428MJ.
const S11Table kMB = {"MB", "5007-S11", true, "income", "line58", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58315 line58316 line58325 line58326 line58330 line58360 line58400 line58440 line58480",
                      mb::kS11PartTimeMonthly, mb::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6", &kWithEducation, kLimit19};

// The full shape without education amounts.
const S11Table kBC = {"BC", "5010-S11", true, "line1", "line61", true,
                      "line58040 line58080 line58120 line58160 line58175 line58240 line58280 line58300 line58305"
                      " line58315 line58316 line58330 line58360 line58440 line58480",
                      0, 0, 0, 0, fed::kTuitionTransferMaximum, "line3", &kTuitionOnly, kLimit16};
// The four zeros and `kTuitionOnly` belong together: that numbering has no lines for months, so
// giving the province a monthly amount would also need a numbering that has them. The transfer cap
// still applies, as tuition alone can be transferred. Compared with British Columbia, the credits
// have line58200 and line58400 but not line58175 and line58330.
const S11Table kNB = {"NB", "5004-S11", true, "line1", "line54", true,
                      "line58040 line58080 line58120 line58160 line58200 line58240 line58280 line58300 line58305"
                      " line58315 line58316 line58360 line58400 line58440 line58480",
                      0, 0, 0, 0, fed::kTuitionTransferMaximum, "line3", &kTuitionOnly, kLimit16};

// Nunavut: education and textbook amounts by month.
const S11Table kNU = {"NU", "5014-S11", true, "line1", "line53", true,
                      "line58040 line58080 line58120 line58160 line58200 line58230 line58240 line58280 line58300"
                      " line58305 line58360 line58400 line58440 line58480",
                      nu::kS11PartTimeMonthly, nu::kS11FullTimeMonthly, nu::kS11PartTimeBookMonthly,
                      nu::kS11FullTimeBookMonthly, fed::kTuitionTransferMaximum, "line10", &kWithTextbooks,
                      "Line 59200 can't be greater than line 23."};
// Yukon: the fees alone.
const S11Table kYT = {"YT", "5011-S11", true, "line1", "line50", true,
                      "line58040 line58080 line58120 line58170 line58160 line58180 line58189 line58240 line58280"
                      " line58300 line58305 line58310 line58326 line58330 line58360 line58440 line58480",
                      0, 0, 0, 0, fed::kTuitionTransferMaximum, "line5", &kFees,
                      "Line 59200 can't be greater than line 18."};

// ---------------------------------------------------------------- the twins
// The credits are the province's block on T2203, in the order of its 428.

// The carry-forward shape: the province's own amount, only while it is the
// province of residence (as Ontario's block takes ON(S11)).
const S11Table kABMJ = {"AB", "9409-S11", false, "line1", "line9", false,
                        "AB_line58040 AB_line58080 AB_line58120 AB_line58160 line56200 AB_line58240 AB_line58280"
                        " AB_line58300 AB_line58305 AB_line58330 AB_line58360 line56270 line56340 line56410",
                        0, 0, 0, 0, 0, "line1", nullptr, nullptr,
                        true, S11Carried::kResidentOnly, 0};
// The names without a prefix stand where the single-province list has line58200, line58400,
// line58440 and line58480: here they are line56190, line56260, line56330 and line56400. All are
// read from T2203, so a name copied from `kSK` without its "SK_" would not be the same line. The
// last value, 11, picks T1206 row line82C_prov11 for the split income when the province is not
// that of residence.
const S11Table kSKMJ = {"SK", "9408-S11", false, "line1", "line9", false,
                        "SK_line58040 SK_line58080 SK_line58120 SK_line58160 line56190 SK_line58210 SK_line58220"
                        " SK_line58240 SK_line58280 SK_line58300 SK_line58305 SK_line58315 SK_line58316 SK_line58317"
                        " SK_line58357 SK_line58360 line56260 line56330 line56400",
                        0, 0, 0, 0, 0, "line5", nullptr, nullptr,
                        true, S11Carried::kResidentOnly, 11};

// The full shape, on the federal amount carried forward.
const S11Table kNLMJ = {"NL", "9401-S11", true, "line1", "line16", false,
                        "NL_line58040 NL_line58080 NL_line58120 NL_line58160 line56150 NL_line58240 NL_line58280"
                        " NL_line58300 NL_line58305 NL_line58315 NL_line58316 NL_line58320 NL_line58330 NL_line58360"
                        " line56220 line56290 line56360",
                        nl::kS11PartTimeMonthly, nl::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6",
                        &kWithEducationMJ, "Line 17 can't be greater than line 16.",
                        true, S11Carried::kFederal, 5, "line17", "line17_1"};
const S11Table kNSMJ = {"NS", "9403-S11", true, "line1", "line9", false,
                        "NS_line58040 NS_line58080 NS_line58120 NS_line58160 line56170 NS_line58230 NS_line58240"
                        " NS_line58280 NS_line58300 NS_line58305 NS_line58360 line56240 line56310 line56380",
                        ns::kS11PartTimeMonthly, ns::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6",
                        &kWithEducationMJ, "Line 17 can't be greater than line 16.",
                        true, S11Carried::kFederal, 0, "line17", "line17_1"};
// `kNT` stops before the twin's members and so keeps their defaults, among them the province's own
// carried amount. This table sets them, and takes the federal amount carried forward instead. The
// monthly amounts are the same constants as in `kNT`, so a new year's figures reach both forms
// from a single change.
const S11Table kNTMJ = {"NT", "9412-S11", true, "line1", "line9", false,
                        "NT_line58040 NT_line58080 NT_line58120 NT_line58160 line56760 NT_line58240 NT_line58280"
                        " NT_line58300 NT_line58305 NT_line58360 line56780 line56800 line56820",
                        nt::kS11PartTimeMonthly, nt::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6",
                        &kWithEducationMJ, "Line 17 can't be greater than line 16.",
                        true, S11Carried::kFederal, 0, "line17", "line17_1"};
// The tax is line16 of the 428MJ, as for Newfoundland and Labrador; the other twins use line9. It
// is a line of that form and has nothing to do with this schedule's own numbers, where the limit
// is line13 and the transfer line14. The split income comes from row line82C_prov2.
const S11Table kBCMJ = {"BC", "9410-S11", true, "line1", "line16", false,
                        "BC_line58040 BC_line58080 BC_line58120 BC_line58160 BC_line58175 BC_line58240 BC_line58280"
                        " BC_line58300 BC_line58305 BC_line58315 BC_line58316 BC_line58330 BC_line58360 line56350"
                        " line56420",
                        0, 0, 0, 0, fed::kTuitionTransferMaximum, "line3", &kTuitionOnlyMJ,
                        "Line 14 can't be greater than line 13.",
                        true, S11Carried::kFederal, 2, "line14", "line14_1"};
const S11Table kNBMJ = {"NB", "9404-S11", true, "line1", "line9", false,
                        "NB_line58040 NB_line58080 NB_line58120 NB_line58160 line59310 NB_line58240 NB_line58280"
                        " NB_line58300 NB_line58305 NB_line58315 NB_line58316 NB_line58360 line59320 line59330"
                        " line59340",
                        0, 0, 0, 0, fed::kTuitionTransferMaximum, "line3", &kTuitionOnlyMJ,
                        "Line 14 can't be greater than line 13.",
                        true, S11Carried::kFederal, 0, "line14", "line14_1"};
const S11Table kNUMJ = {"NU", "9414-S11", true, "line1", "line9", false,
                        "NU_line58040 NU_line58080 NU_line58120 NU_line58160 line56770 NU_line58230 NU_line58240"
                        " NU_line58280 NU_line58300 NU_line58305 NU_line58360 line56790 line56810 line56830",
                        nu::kS11PartTimeMonthly, nu::kS11FullTimeMonthly, nu::kS11PartTimeBookMonthly,
                        nu::kS11FullTimeBookMonthly, fed::kTuitionTransferMaximum, "line10", &kWithTextbooksMJ,
                        "Line 21 can't be greater than line 20.",
                        true, S11Carried::kFederal, 0, "line21", "line21_1"};
// The monthly amounts are 0 because `kFeesMJ` builds the year's amount from the two fee lines
// alone. The unprefixed line59430 and line59440 take the places of line58440 and line58480 in
// `kYT`. The values end at the mark, so `lesser` stays false and `spouseLimit` null: the claim
// keeps its earlier and current parts, and line15 is the transfer's single bound. The split income
// comes from row line82C_prov12.
const S11Table kYTMJ = {"YT", "9411-S11", true, "line1", "line9", false,
                        "YT_line58040 YT_line58080 YT_line58120 YT_line58170 YT_line58160 YT_line58189 YT_line58180"
                        " YT_line58240 YT_line58280 YT_line58300 YT_line58305 YT_line58310 YT_line58326 YT_line58330"
                        " YT_line58360 line59430 line59440",
                        0, 0, 0, 0, fed::kTuitionTransferMaximum, "line5", &kFeesMJ,
                        "Line 16 can't be greater than line 15.",
                        true, S11Carried::kFederal, 12, "line16", "line16_1"};
// Manitoba's twin: its transfer is also bounded by the spouse's limit.
const S11Table kMBMJ = {"MB", "9407-S11", true, "line1", "line9", false,
                        "MB_line58040 MB_line58080 MB_line58120 MB_line58160 line56860 MB_line58240 MB_line58280"
                        " MB_line58300 MB_line58305 MB_line58315 MB_line58316 MB_line58325 MB_line58326 MB_line58330"
                        " MB_line58360 line56870 line56880 line56890",
                        mb::kS11PartTimeMonthly, mb::kS11FullTimeMonthly, 0, 0, fed::kTuitionTransferMaximum, "line6",
                        &kWithEducationMJ, nullptr,
                        true, S11Carried::kFederal, 3, "line18", "line18_1", false, "line17",
                        "Line 18 can't be greater than the lesser of line 16 and line 17."};
// The Island's twin claims the lesser of the total available and the room,
// with no transfer.
const S11Table kPEMJ = {"PE", "9402-S11", true, "line1", "line9", false,
                        "PE_line58040 PE_line58080 PE_line58120 PE_line58160 line56160 PE_line58230 PE_line58240"
                        " PE_line58280 PE_line58300 PE_line58305 PE_line58360 line56230 line56300 line56370 line58365"
                        " PE_line58500",
                        pe::kS11PartTimeMonthly, pe::kS11FullTimeMonthly, 0, 0, 0, "line6", &kIslandMJ, nullptr,
                        true, S11Carried::kIsland, 10, nullptr, nullptr, true};

} // namespace t1::s11
