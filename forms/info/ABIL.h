// "ABIL", the allowable business investment loss worksheet: the business
// investment losses of the year (T1 lines 21698 and 21699), less the
// reduction for capital gains exemptions claimed before (page 2), give the
// allowable loss at 50% (T1 line 21700). The catalogue keeps one copy per
// return: the worksheet reads the T1's totals, so a second copy would
// deduct the same losses twice.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormABIL : public FormData {
public:
    static constexpr const char* kName = "ABIL";
    static std::span<const LineDecl> lines();
    using Self = FormABIL;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/info/ABILLines.inc"
#include "forms/Rows.inc"
};

class FormABILs final : public InfoDef<FormABIL> {};

} // namespace t1
