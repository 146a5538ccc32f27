// The provincial schedules 2 of the year, a table per province: the amount
// lines in the order of the CRA form, the lines of the spouse's income test
// and the entry limits.
#include "forms/provincial/schedules/ProvS2.h"

#include "forms/figures/Federal.h"
#include "forms/figures/provinces/AB.h"
#include "forms/figures/provinces/BC.h"
#include "forms/figures/provinces/MB.h"
#include "forms/figures/provinces/NB.h"
#include "forms/figures/provinces/NL.h"
#include "forms/figures/provinces/NS.h"
#include "forms/figures/provinces/NT.h"
#include "forms/figures/provinces/NU.h"
#include "forms/figures/provinces/ON.h"
#include "forms/figures/provinces/PE.h"
#include "forms/figures/provinces/SK.h"
#include "forms/figures/provinces/YT.h"

namespace t1::s2 {

namespace {

// Each row gives the schedule line, the kind of amount, the line read for it, a flag, the check on
// an entry and up to two limits. Rows that read a named line carry it with the flag set; pension,
// disability and tuition rows carry null and false, so a new row should keep the pair together.
// The pension row has no limit here because the province's `pensionMax` stands in its table below.
constexpr S2Line kABLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, ab::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, ab::k428.disabilityBase, ab::k428.disabilityCap},
};
// With no tuition row, Ontario has three amounts like Alberta, and its total lines start at line4.
// Adding a row moves those names in `kON` as well.
constexpr S2Line kONLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, on::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, on::k428.disabilityBase, on::k428.disabilityCap},
};
// The tuition limit comes from the federal figures, unlike the age and disability limits, so one
// change there reaches every table that has this row.
constexpr S2Line kBCLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, bc::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, bc::k428.disabilityBase, bc::k428.disabilityCap},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};
constexpr S2Line kMBLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, mb::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, mb::k428.disabilityBase, mb::k428.disabilityCap},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};
// The figures have the same names in each province's namespace and the headers are all included
// here, so a row copied from another province still compiles with the wrong prefix. Check the age
// limit and both disability limits.
constexpr S2Line kNBLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, nb::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, nb::k428.disabilityBase, nb::k428.disabilityCap},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};
constexpr S2Line kNLLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, nl::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, nl::k428.disabilityBase, nl::k428.disabilityCap},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};
constexpr S2Line kNSLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, ns::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, ns::k428.disabilityBase, ns::k428.disabilityCap},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};
constexpr S2Line kNTLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, nt::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, nt::k428.disabilityBase, nt::k428.disabilityCap},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};
constexpr S2Line kPELines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, pe::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, pe::k428.disabilityBase, pe::k428.disabilityCap},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};
// The limit of line59000 is a number of children times the amount for one: 3 children at 1,000
// would allow 3,000. It follows either figure when that changes. This extra first row makes five
// amounts, which is why Nunavut's totals begin at line6.
constexpr S2Line kNULines[] = {
    {"line59000", S2Amount::kSpouse428, "line58230", true, S2Check::kChildrenNU, fed::kInfirmChildrenMaximum * nu::kYoungChildAmount, 0},
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, nu::kS2AgeMax, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, nu::k428.disabilityBase, nu::k428.disabilityCap},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};
// `kAge` serves two rows here, each with its own limit: line59020 takes the age maximum and
// line59030 the senior supplement. The children's limit of line59010 is again a count times an
// amount, but with Saskatchewan's own check.
constexpr S2Line kSKLines[] = {
    {"line59010", S2Amount::kSpouse428, "line58210", true, S2Check::kChildrenSK, fed::kInfirmChildrenMaximum * sk::kChildAmount, 0},
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, sk::kS2AgeMax, 0},
    {"line59030", S2Amount::kSpouse428, "line58220", true, S2Check::kAge, sk::kSeniorSupplement, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, sk::k428.disabilityBase, sk::k428.disabilityCap},
};
// line59040 reads line35300 under `kOwnS2` instead of the spouse's 428, and has no entry limit.
// The second disability limit is `yt::kS2DisabilityMaxYoung`, where the other provinces take
// `disabilityCap` from their 428 figures.
constexpr S2Line kYTLines[] = {
    {"line59020", S2Amount::kSpouse428, "line58080", true, S2Check::kAge, yt::kS2AgeMax, 0},
    {"line59040", S2Amount::kOwnS2, "line35300", true, S2Check::kNone, 0, 0},
    {"line59050", S2Amount::kPension, nullptr, false, S2Check::kNone, 0, 0},
    {"line59070", S2Amount::kDisability, nullptr, false, S2Check::kDisability, yt::k428.disabilityBase, yt::kS2DisabilityMaxYoung},
    {"line59090", S2Amount::kTuition, nullptr, false, S2Check::kTuition, fed::kTuitionTransferMaximum, 0},
};

} // namespace

// The four names after the rows depend on how many rows there are: with n amounts they are lines
// n+1, n+2, n+3 and n+5, so three amounts give line4, line5, line6 and line8. Then come the 428's
// income line, its tax on taxable income and the tax for the couple test. The
// multiple-jurisdiction twin holds this table by reference, so a change here reaches both forms.
const S2Table kAB = {"AB", "5009-S2", kABLines, "line4", "line5", "line6", "line8", "line1", "line52", "line54",
                   "line58040 line58240 line58280 line58300 line58305 line58330 line58560", ab::k428.pensionMax, false};
// Ontario's test takes two lines of the 428, line51 and line61510, where the other provinces name
// one. The names are parted by a space, which is how `on` and `sumOn` split a list; a comma would
// become part of a name.
const S2Table kON = {"ON", "5006-S2", kONLines, "line4", "line5", "line6", "line8", "line1", "line51", "line51 line61510",
                   "line58040 line58240 line58280 line58300 line58305 line58330 line58560", on::k428.pensionMax, false};
// Four amounts put the totals at line5, line6, line7 and line9.
const S2Table kBC = {"BC", "5010-S2", kBCLines, "line5", "line6", "line7", "line9", "line1", "line61", "line63",
                   "line58040 line58240 line58280 line58300 line58305 line58315 line58316 line58560", bc::k428.pensionMax, false};
// Manitoba's income is read from `income`, not line1, and its closing flag is the one set to true:
// it has the schedule built at the start instead of on first use.
const S2Table kMB = {"MB", "5007-S2", kMBLines, "line5", "line6", "line7", "line9", "income", "line58", "line60",
                   "line58040 line58240 line58280 line58300 line58305 line58315 line58316 line58330 line58325 line58326 line58560", mb::k428.pensionMax, true};
const S2Table kNB = {"NB", "5004-S2", kNBLines, "line5", "line6", "line7", "line9", "line1", "line54", "line56",
                   "line58040 line58240 line58280 line58300 line58305 line58315 line58316 line58560", nb::k428.pensionMax, false};
const S2Table kNL = {"NL", "5001-S2", kNLLines, "line5", "line6", "line7", "line9", "line1", "line63", "line65",
                   "line58040 line58240 line58280 line58300 line58305 line58315 line58316 line58320 line58330 line58560", nl::k428.pensionMax, false};
// These six credit lines stand in every province's list. The longer lists add the province's
// further credits to them, so a change to one of the six has to be made in each table.
const S2Table kNS = {"NS", "5003-S2", kNSLines, "line5", "line6", "line7", "line9", "line1", "line49", "line51",
                   "line58040 line58240 line58280 line58300 line58305 line58560", ns::k428.pensionMax, false};
const S2Table kNT = {"NT", "5012-S2", kNTLines, "line5", "line6", "line7", "line9", "line1", "line52", "line54",
                   "line58040 line58240 line58280 line58300 line58305 line58560", nt::k428.pensionMax, false};
const S2Table kPE = {"PE", "5002-S2", kPELines, "line5", "line6", "line7", "line9", "line1", "line55", "line57",
                   "line58040 line58240 line58280 line58300 line58305 line58560", pe::k428.pensionMax, false};
// Five amounts put the totals at line6, line7, line8 and line10.
const S2Table kNU = {"NU", "5014-S2", kNULines, "line6", "line7", "line8", "line10", "line1", "line53", "line55",
                   "line58040 line58240 line58280 line58300 line58305 line58560", nu::k428.pensionMax, false};
// The test line stands four lines after the tax line, not two as in most tables. The twin keeps
// the same distance on its 428MJ, with line9 and line13.
const S2Table kSK = {"SK", "5008-S2", kSKLines, "line6", "line7", "line8", "line10", "line1", "line57", "line61",
                   "line58040 line58240 line58280 line58300 line58305 line58315 line58316 line58317 line58357 line58560", sk::k428.pensionMax, false};
// Yukon's list is the one that holds line58310, so it can't be replaced by a neighbour's list.
const S2Table kYT = {"YT", "5011-S2", kYTLines, "line6", "line7", "line8", "line10", "line1", "line50", "line52",
                   "line58040 line58240 line58280 line58300 line58305 line58310 line58326 line58330 line58560", yt::k428.pensionMax, false};

} // namespace t1::s2
