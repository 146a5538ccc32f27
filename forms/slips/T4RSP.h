// "T4RSP": statement of RRSP income, one copy per slip. Each copy splits its
// boxes into the amounts for T1 line 12900, the spouse-contributed plan
// (T2205), the pension income worksheet and the pension splitting form.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT4RSP : public FormData {
public:
    static constexpr const char* kName = "T4RSP";
    static std::span<const LineDecl> lines();
    using Self = FormT4RSP;
    void add_fields() override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/slips/T4RSPLines.inc"
#include "forms/Rows.inc"
};

class FormT4RSPs final : public slips::SlipDef<FormT4RSP> {};

} // namespace t1
