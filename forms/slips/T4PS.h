// "T4PS": statement of employees profit sharing plan allocations and
// payments, one copy per slip. An entry form: its boxes are read summed over
// the copies; it derives only the SIN and box 41 when box 40 is answered yes.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT4PS : public FormData {
public:
    static constexpr const char* kName = "T4PS";
    static std::span<const LineDecl> lines();
    using Self = FormT4PS;
    void add_fields() override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/slips/T4PSLines.inc"
#include "forms/Rows.inc"
};

class FormT4PSs final : public slips::SlipDef<FormT4PS> {};

} // namespace t1
