#include "forms/provincial/tforms/T12561.h"

#include "forms/figures/provinces/MB.h"

namespace t1 {

using namespace mb;

namespace {
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/tforms/T12561Lines.inc"
#include "forms/Rows.inc"
};
constexpr FieldDecl kStart[] = {{"line4", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line6_1", kMoney}, {"line60855", kMoney}, {"line60856", kMoney}};
constexpr FieldDecl kBuilt[] = {{"line1", kMoney}, {"line3", kMoney}, {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}};
constexpr const char* kEnteredLimits[] = {"line6_1"};
constexpr equity::EntryLimit kLimits[] = {
    {"line60855", kT12561.line60855Max, "Line 60855 can't be more than {$}."},
    {"line60856", kT12561.line60856Max, "Line 60856 can't be more than {$}."},
};
} // namespace

const equity::Layout FormT1256_1::kLayout{
    .province = "MB",
    .rows = kRows,
    .atStart = kStart,
    .whenBuilt = kBuilt,
    .maximum = kT12561.annualMax,
    .limits = kLimits,
    .carryBack = {},
    .carryBackLimit = 0,
    .carryBackMessage = "",
    .enteredLimits = kEnteredLimits,
    .printLine = "line3",
    .printsUnbuilt = false,
};

} // namespace t1
