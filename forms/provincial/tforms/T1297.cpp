/*
 * Describes a Newfoundland and Labrador credit as constant data and leaves the working to the
 * shared equity frame. The row table comes from the line list, two field tables separate what
 * exists at the start from what is built later, and the layout ties them to the yearly and
 * carry-back maximums.
 */
#include "forms/provincial/tforms/T1297.h"

#include "forms/figures/provinces/NL.h"

namespace t1 {

using namespace nl;

namespace {
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/tforms/T1297Lines.inc"
#include "forms/Rows.inc"
};
constexpr FieldDecl kStart[] = {{"line6", kMoney}, {"line4", kMoney}, {"line5", kMoney}, {"line6_1", kMoney}, {"line61740", kMoney}, {"line61830", kMoney}, {"line61840", kMoney}, {"line61850", kMoney}};
constexpr FieldDecl kBuilt[] = {{"line2", kMoney}, {"line3", kMoney}, {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line13_1", kMoney}, {"line13", kMoney}, {"line14", kMoney}};
// These names, like line6_1 below, must match fields declared in kStart.
constexpr const char* kCarryBack[] = {"line61830", "line61840", "line61850"};
constexpr const char* kEnteredLimits[] = {"line6_1"};
} // namespace

const equity::Layout FormT1297::kLayout{
    .province = "NL",
    .rows = kRows,
    .atStart = kStart,
    .whenBuilt = kBuilt,
    .maximum = kT1297.annualMax,
    .limits = {},
    .carryBack = kCarryBack,
    .carryBackLimit = kT1297.carryBackMax,
    .carryBackMessage = "Total can't be more than line 9. Line {line} can't be more than {$.00}",
    .enteredLimits = kEnteredLimits,
    .printLine = "line3",
    .printsUnbuilt = false,
};

} // namespace t1
