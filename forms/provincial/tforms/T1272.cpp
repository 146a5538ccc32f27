#include "forms/provincial/tforms/T1272.h"

#include "forms/figures/provinces/NL.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"

namespace t1 {

using namespace nl;

namespace {
constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/tforms/T1272Lines.inc"
#include "forms/Rows.inc"
};
constexpr FieldDecl kStart[] = {{"line61770", kMoney}, {"line4", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line61780", kMoney}, {"line61790", kMoney}, {"line61800", kMoney}};
constexpr FieldDecl kBuilt[] = {{"line2", kMoney}, {"line3", kMoney}, {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line13_1", kMoney}, {"line13", kMoney}, {"line14", kMoney}};
constexpr const char* kCarryBack[] = {"line61780", "line61790", "line61800"};
} // namespace

const equity::Layout FormT1272::kLayout{
    .province = "NL",
    .rows = kRows,
    .atStart = kStart,
    .whenBuilt = kBuilt,
    .maximum = kT1272.annualMax,
    .limits = {},
    .carryBack = kCarryBack,
    .carryBackLimit = 0,
    .carryBackMessage = "Total can't be more than line 9.",
    .enteredLimits = {},
    .printLine = "line6",
    .printsUnbuilt = true,
};

// The credit is for a person 18 or older at the end of the year: a year of
// birth must be entered first.
bool FormT1272::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "line61770" && !typedText.empty()) {
        const int born = static_cast<int>(getFieldValue("DOB_year", "ID").num());
        if (born == 0 || born > currTaxYear - 18) {
            setMsgBox("To claim the credit, you must be 18 years or older. (form ID)");
            return false;
        }
    }
    return EquityCopy::form_validate(f, typedText);
}

} // namespace t1
