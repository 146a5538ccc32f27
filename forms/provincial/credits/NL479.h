// "NL479" (5001-TC): the Newfoundland and Labrador credits: the physical
// activity tax credit and the research and development tax credit of
// T1129. T1 line 47900 takes line 9.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormNL479 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "NL479";
    static constexpr const char* kFormNumber = "5001-TC";
    static constexpr bool kLazy = true;
    static constexpr int kPayments = 24;
    static std::span<const LineDecl> lines();
    using Self = FormNL479;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/NL479Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormNL479s final : public credits::CreditDef<FormNL479> {};

} // namespace t1
