// "T1294": the Manitoba green energy equipment tax credit: three amounts,
// each at its own rate, added up on line 4 (MB479 line 61380). Built on
// first use.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1294 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1294";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1294;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1294Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT1294s final : public credits::CreditDef<FormT1294> {};

} // namespace t1
