// "T4A(P)": statement of CPP or QPP benefits, one copy per slip. Besides the
// benefit amounts for the T1, each copy works out the months exempt from
// contributions (disability, or a retirement pension with an election to
// stop contributing) that Schedule 8 reads, and routes the death benefit.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT4A_P_ : public FormData {
public:
    static constexpr const char* kName = "T4A(P)";
    static std::span<const LineDecl> lines();
    using Self = FormT4A_P_;
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/slips/T4A_P_Lines.inc"
#include "forms/Rows.inc"
};

class FormT4A_P_s final : public slips::SlipDef<FormT4A_P_> {};

} // namespace t1
