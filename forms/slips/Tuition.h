// The tuition certificates "T2202" and "TL11ABCD": one copy per
// certificate, four study periods each, totalled and split into a domestic
// and a foreign tuition amount. The TL11ABCD has fewer header fields.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormTuition : public FormData {
public:
    static std::span<const LineDecl> lines();   // both certificates' line rows
    using Self = FormTuition;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/TuitionLines.inc"
#include "forms/Rows.inc"

protected:
    // The four rows, the totals of page 1 and the institution lines.
    void add_rows_and_totals(int institutionLines);
};

} // namespace t1
