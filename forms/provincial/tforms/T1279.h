// "T1279": the Saskatchewan mineral exploration tax credit: the
// flow-through mining expenditures of the slips at the rate, with the
// unused credit of earlier years, at most the Saskatchewan tax left; the
// unused credit may be carried back three years. SK428 line 78 takes the
// credit claimed (line 7).
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1279 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1279";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = false;
    static std::span<const LineDecl> lines();
    using Self = FormT1279;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1279Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
};

class FormT1279s final : public credits::CreditDef<FormT1279> {};

} // namespace t1
