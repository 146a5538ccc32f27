// "T1231": the British Columbia mining flow-through share tax credit: the
// flow-through mining expenditures of the slips at the rate, with the
// unused credit of earlier years, at most the British Columbia tax left;
// the unused credit may be carried back three years or forward. BC428 line
// 68810 takes line 9.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1231 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1231";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = false;
    static std::span<const LineDecl> lines();
    using Self = FormT1231;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1231Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
};

class FormT1231s final : public credits::CreditDef<FormT1231> {};

} // namespace t1
