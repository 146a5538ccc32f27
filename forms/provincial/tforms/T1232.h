// "T1232": the Yukon research and development tax credit: a rate of the
// eligible expenses, a further rate of those paid to Yukon University, and
// the credits allocated by partnerships and trusts. YT479 line 63840 takes
// line 8. Built on first use.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1232 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1232";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1232;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1232Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT1232s final : public credits::CreditDef<FormT1232> {};

} // namespace t1
