#include "forms/provincial/tforms/T1285.h"

#include "forms/figures/provinces/NS.h"

namespace t1 {

using namespace ns;

namespace {
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/tforms/T1285Lines.inc"
#include "forms/Rows.inc"
};
constexpr FieldDecl kStart[] = {{"line62200", kMoney}, {"line3", kMoney}, {"line4", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line62201", kMoney}, {"line62202", kMoney}, {"line62203", kMoney}};
constexpr FieldDecl kBuilt[] = {{"line2", kMoney}, {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line13", kMoney}, {"line13_1", kMoney}, {"line14", kMoney}};
constexpr const char* kCarryBack[] = {"line62201", "line62202", "line62203"};
} // namespace

const equity::Layout FormT1285::kLayout{
    .province = "NS",
    .rows = kRows,
    .atStart = kStart,
    .whenBuilt = kBuilt,
    .maximum = kT1285.annualMax,
    .limits = {},
    .carryBack = kCarryBack,
    .carryBackLimit = kT1285.carryBackMax,
    .carryBackMessage = "Total cannot be more than line 9. Line {line} cannot be more than {$.00}.",
    .enteredLimits = {},
    .printLine = "line3",
    .printsUnbuilt = false,
};

} // namespace t1
