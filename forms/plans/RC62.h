// "RC62", the Universal Child Care Benefit statement, one copy per
// statement: box 10 goes to T1 line 11700, or to line 11701 when a single
// parent designates it to a dependant; box 12 (repaid) reaches line 21300.
// Never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRC62 : public FormData {
public:
    static constexpr const char* kName = "RC62";
    static std::span<const LineDecl> lines();
    using Self = FormRC62;

    void add_fields() override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RC62Lines.inc"
#include "forms/Rows.inc"
};

class FormRC62s final : public InfoDef<FormRC62> {};

} // namespace t1
