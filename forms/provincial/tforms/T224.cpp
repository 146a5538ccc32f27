#include "forms/provincial/tforms/T224.h"

#include "forms/figures/provinces/NS.h"

namespace t1 {

using namespace ns;

namespace {
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/tforms/T224Lines.inc"
#include "forms/Rows.inc"
};
constexpr FieldDecl kStart[] = {{"line62300", kMoney}, {"line3", kMoney}, {"line4", kMoney}, {"line5", kMoney}};
constexpr FieldDecl kBuilt[] = {{"line2", kMoney}, {"line6", kMoney}, {"line7", kMoney}, {"line8", kMoney}};
constexpr equity::EntryLimit kLimits[] = {
    {"line62300", kT224.creditMax, "Line 62300 cannot be more than {$}."},
};
} // namespace

const equity::Layout FormT224::kLayout{
    .province = "NS",
    .rows = kRows,
    .atStart = kStart,
    .whenBuilt = kBuilt,
    .maximum = 0,
    .limits = kLimits,
    .carryBack = {},
    .carryBackLimit = 0,
    .carryBackMessage = "",
    .enteredLimits = {},
    .printLine = "line3",
    .printsUnbuilt = false,
};

} // namespace t1
