#include "forms/provincial/tforms/T1256.h"

#include "forms/figures/provinces/MB.h"

namespace t1 {

using namespace mb;

namespace {
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/tforms/T1256Lines.inc"
#include "forms/Rows.inc"
};
constexpr FieldDecl kStart[] = {{"line4", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line7", kMoney}, {"line7_1", kMoney}, {"line60835", kMoney}};
constexpr FieldDecl kBuilt[] = {{"line1", kMoney}, {"line3", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney}};
constexpr const char* kEnteredLimits[] = {"line7_1"};
constexpr equity::EntryLimit kLimits[] = {
    {"line60835", kT1256.line60835Max, "Can't be more than {$.00}."},
};
} // namespace

const equity::Layout FormT1256::kLayout{
    .province = "MB",
    .rows = kRows,
    .atStart = kStart,
    .whenBuilt = kBuilt,
    .maximum = kT1256.annualMax,
    .limits = kLimits,
    .carryBack = {},
    .carryBackLimit = 0,
    .carryBackMessage = "",
    .enteredLimits = kEnteredLimits,
    .printLine = "line3",
    .printsUnbuilt = false,
};

} // namespace t1
