// "T4RIF": statement of income from a RRIF, one copy per slip. Each copy
// routes box 22 and box 18 by the deceased-annuitant and death-of-spouse
// marks, and sets apart the amounts of a fund the spouse contributed to.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT4RIF : public FormData {
public:
    static constexpr const char* kName = "T4RIF";
    static std::span<const LineDecl> lines();
    using Self = FormT4RIF;
    void add_fields() override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/slips/T4RIFLines.inc"
#include "forms/Rows.inc"
};

class FormT4RIFs final : public slips::SlipDef<FormT4RIF> {};

} // namespace t1
