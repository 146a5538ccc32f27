// "ON479-A" (5006-TCA): the Ontario childcare access and relief from
// expenses (CARE) credit: a rate of the child care expenses deduction that
// falls in steps from 75% as the adjusted family income rises. ON479 line
// 63050 takes line 8.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormON479_A : public credits::CreditCopy {
public:
    static constexpr const char* kName = "ON479-A";
    static constexpr const char* kFormNumber = "5006-TCA";
    static constexpr bool kLazy = false;
    static std::span<const LineDecl> lines();
    using Self = FormON479_A;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

    // The CARE rate, in percent, for an adjusted family income.
    static double careRatePercent(double income);

#define T1_ROWS_MEMBERS "forms/provincial/credits/ON479_ALines.inc"
#include "forms/Rows.inc"

protected:
    static void spouseAmount(const char* line);
    void startFields() override;
    void internalFields() override;
};

class FormON479_As final : public credits::CreditDef<FormON479_A> {};

} // namespace t1
