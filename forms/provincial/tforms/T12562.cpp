#include "forms/provincial/tforms/T12562.h"

#include "forms/figures/provinces/MB.h"

namespace t1 {

using namespace mb;

namespace {
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/tforms/T12562Lines.inc"
#include "forms/Rows.inc"
};
constexpr FieldDecl kStart[] = {{"line6", kMoney}, {"line7", kMoney}, {"line10", kMoney}, {"line13", kMoney}, {"line14", kMoney}, {"line60940", kMoney}};
constexpr FieldDecl kBuilt[] = {{"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line60940_1", kMoney}, {"line5", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line10_1", kMoney}, {"line11", kMoney, 0, -1, kT12562.yearlyMax.text}, {"line12", kMoney}, {"line13_1", kMoney}, {"line14_1", kMoney}, {"line15", kMoney}, {"line16", kMoney}, {"line17", kMoney}};
constexpr const char* kEnteredLimits[] = {"line14_1"};
constexpr equity::EntryLimit kLimits[] = {
    {"line2", kT12562.line2Max, "Can't be more than {$.00}."},
    {"line3", kT12562.line3Max, "Can't be more than {$}."},
};
} // namespace

const equity::Layout FormT1256_2::kLayout{
    .province = "MB",
    .rows = kRows,
    .atStart = kStart,
    .whenBuilt = kBuilt,
    .maximum = kT12562.refundableMax,
    .limits = kLimits,
    .carryBack = {},
    .carryBackLimit = 0,
    .carryBackMessage = "",
    .enteredLimits = kEnteredLimits,
    .printLine = "line5",
    .printsUnbuilt = false,
};

} // namespace t1
