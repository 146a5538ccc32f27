// "YT432" (5011-C1): the Yukon First Nations tax: for a person who lived on
// the Settlement Land of a Self-Governing Yukon First Nation (its number
// entered on the identification form), the shares of the basic federal tax
// and of the Yukon tax that are that First Nation's tax. T1 lines 43200 and
// 44100 and YT428 line 63860 take them; T2209 reads the federal share
// (line 2). Built on first use.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormYT432 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "YT432";
    static constexpr const char* kFormNumber = "5011-C1";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormYT432;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/YT432Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormYT432s final : public credits::CreditDef<FormYT432> {};

} // namespace t1
