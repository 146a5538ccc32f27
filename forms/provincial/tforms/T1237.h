// "T1237": the Saskatchewan capital gains tax credit on qualified small
// business corporation shares and qualified farm property: the
// Saskatchewan tax less the tax that results when the eligible taxable
// gains are taxed at the lowest rate. SK428 line 61499 takes line 28.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1237 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1237";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = false;
    static std::span<const LineDecl> lines();
    using Self = FormT1237;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1237Lines.inc"
#include "forms/Rows.inc"

protected:
    void internalFields() override;

private:
    static void line14(int column);
    static void line16(int column);
    static void line18(int column);
    static void line20(int column);
};

class FormT1237s final : public credits::CreditDef<FormT1237> {};

} // namespace t1
