/*
 * Works out a form whose two benefit amounts depend on another form: form_validate holds them back
 * until Schedule 3 shows a disposition. The declarations and the calculations both expand the same
 * row list, while add_fields makes the cells that those rows name.
 */
#include "forms/employment/T1212.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "model/FieldData.h"
#include "model/FormDataSFD.h"
#include "model/Messages.h"

namespace t1 {

using formula::floorZero;
using formula::n;

const CalcTable& FormT1212::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T1212Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT1212::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T1212Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT1212::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"tax_year", kText}, {"line1", kMoney}, {"line65200", kMoney, 0, 0}, {"line65210", kMoney, 0, 0},
                {"line4_1", kMoney}, {"line4", kMoney}, {"line65220", kMoney, 0, 0}});
}

// The benefit included in income is the gain of a disposition: Schedule 3
// reports the disposition first.
bool FormT1212::form_validate(FieldData& f, const std::string&) {
    if (f.fieldName != "line65200" && f.fieldName != "line65210") return true;
    // One non-zero line is enough, and a negative amount passes too, because the test is against 0
    // and not for a gain.
    if (FormDataSFD::getRoundValue("line13199", "S3") != 0 || FormDataSFD::getRoundValue("line13200", "S3") != 0)
        return true;
    setMsgBox("First enter lines 13199 and 13200 in Schedule 3.");
    return false;
}

int FormT1212::printNum() { return printWhenAny(*this, {"line1"}); }

} // namespace t1
