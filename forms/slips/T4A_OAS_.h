// "T4A(OAS)": statement of Old Age Security, one copy per slip. It stores
// the slip's boxes for the T1 and copies the SIN.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT4A_OAS_ : public FormData {
public:
    static constexpr const char* kName = "T4A(OAS)";
    static std::span<const LineDecl> lines();
    using Self = FormT4A_OAS_;
    void add_fields() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/T4A_OAS_Lines.inc"
#include "forms/Rows.inc"
};

class FormT4A_OAS_s final : public slips::SlipDef<FormT4A_OAS_> {};

} // namespace t1
