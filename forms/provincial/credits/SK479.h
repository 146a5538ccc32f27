// "SK479" (5008-TC): the Saskatchewan active families benefit: an amount a
// child for the cost of its activities, for a family net income of at most
// 60,000. T1 line 47900 takes line 59800.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormSK479 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "SK479";
    static constexpr const char* kFormNumber = "5008-TC";
    static constexpr bool kLazy = true;
    static constexpr int kChildren = 5;
    static std::span<const LineDecl> lines();
    using Self = FormSK479;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/SK479Lines.inc"
#include "forms/Rows.inc"
    void benefit_cal(int row);

protected:
    void startFields() override;
    void internalFields() override;
};

class FormSK479s final : public credits::CreditDef<FormSK479> {};

} // namespace t1
