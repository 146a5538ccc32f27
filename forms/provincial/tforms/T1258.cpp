#include "forms/provincial/tforms/T1258.h"

#include "forms/figures/provinces/NB.h"

namespace t1 {

using namespace nb;

namespace {
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/tforms/T1258Lines.inc"
#include "forms/Rows.inc"
};
constexpr FieldDecl kStart[] = {{"line61690", kMoney}, {"line3", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line61700", kMoney}, {"line61710", kMoney}, {"line61720", kMoney}};
constexpr FieldDecl kBuilt[] = {{"line2", kMoney}, {"line4", kMoney}, {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line13", kMoney}, {"line13_1", kMoney}, {"line14", kMoney}};
constexpr const char* kCarryBack[] = {"line61700", "line61710", "line61720"};
} // namespace

const equity::Layout FormT1258::kLayout{
    .province = "NB",
    .rows = kRows,
    .atStart = kStart,
    .whenBuilt = kBuilt,
    .maximum = kT1258.annualMax,
    .limits = {},
    .carryBack = kCarryBack,
    .carryBackLimit = kT1258.carryBackMax,
    .carryBackMessage = "Total cannot be more than line 9. Line {line} cannot be more than {$.00}.",
    .enteredLimits = {},
    .printLine = "line3",
    .printsUnbuilt = false,
};

} // namespace t1
