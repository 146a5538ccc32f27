/*
 * Records residency as three marks and turns them into the status code on line17700. form_validate
 * refuses two of the marks as they are typed, and line17700_cal reads whichever marks are set.
 * Printing depends on that line alone.
 */
#include "forms/employment/T1248.h"

#include "forms/Formula.h"
#include "model/FieldData.h"
#include "model/Messages.h"

namespace t1 {

using formula::ticked;

const CalcTable& FormT1248::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T1248Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT1248::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T1248Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT1248::add_fields() {
    constexpr int kMark = 6;
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"non_resident", "deemed", "factual"}) new_field(f, kText, kMark);
    new_field("line17700", kNumber, 0, 0);
}

bool FormT1248::form_validate(FieldData& f, const std::string& typedText) {
    // Emptying a mark is accepted for every box, so the refusals below apply only when something
    // is typed.
    if (typedText.empty()) return true;
    if (f.fieldName == "non_resident") {
        setMsgBox("This software does not support tax returns for non-resident.");
        return false;
    }
    if (f.fieldName == "deemed") {
        setMsgBox("This software does not support tax returns for deemed non-resident.");
        return false;
    }
    return true;
}

int FormT1248::printNum() { return printWhenAny(*this, {"line17700"}); }

// The status code of the residency the boxes record.
void FormT1248::line17700_cal() {
    // The first ticked box in this order decides, whatever the later ones hold; with none ticked
    // the code is 0.
    if (ticked("non_resident")) return resultWhole(1);
    if (ticked("deemed")) return resultWhole(2);
    if (ticked("factual")) return resultWhole(5);
    resultWhole(0);
}

} // namespace t1
