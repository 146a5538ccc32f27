// "YT479" (5011-TC): the Yukon credits: the children's fitness credit, the
// research and development tax credit of T1232 and the two business carbon
// price rebates of YT(S14), each rebate kept only for a return with the
// business, partnership or rental income it requires. T1 line 47900 takes
// line 5.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormYT479 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "YT479";
    static constexpr const char* kFormNumber = "5011-TC";
    static constexpr bool kLazy = false;
    static std::span<const LineDecl> lines();
    using Self = FormYT479;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/YT479Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
};

class FormYT479s final : public credits::CreditDef<FormYT479> {};

} // namespace t1
