// "ON-WSA" (5006-D): the worksheet for the co-operative education tax
// credit, one copy per work placement. ON479 adds up the credits (line
// 63300) and counts the placements that give one (line 63260).
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormON_WSA : public credits::CreditCopy {
public:
    static constexpr const char* kName = "ON-WSA";
    static constexpr const char* kFormNumber = "5006-D";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormON_WSA;
    int printNum() override { return -1; }
    void init_value() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/ON_WSALines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormON_WSAs final : public credits::CreditDef<FormON_WSA> {};

} // namespace t1
