// "T89": the Alberta stock savings plan tax credit: the credit available,
// at most the Alberta tax left after the political contribution credit.
// T1 line 47900 takes line 3.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT89 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T89";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT89;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T89Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT89s final : public credits::CreditDef<FormT89> {};

} // namespace t1
