// "T5007": statement of benefits (workers' compensation, social
// assistance), one copy per slip. It separates exempt benefits and gives the
// Manitoba credit form the percentage for Manitoba social assistance.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT5007 : public FormData {
public:
    static constexpr const char* kName = "T5007";
    static std::span<const LineDecl> lines();
    using Self = FormT5007;
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/T5007Lines.inc"
#include "forms/Rows.inc"
};

class FormT5007s final : public slips::SlipDef<FormT5007> {};

} // namespace t1
