// "T1241": the Manitoba mineral exploration tax credit: the flow-through
// mining expenditures of the slips at the rate, with the unused credit of
// earlier years, at most the Manitoba tax left. MB428 line 60920 takes
// line 8.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1241 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1241";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = false;
    static std::span<const LineDecl> lines();
    using Self = FormT1241;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1241Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
};

class FormT1241s final : public credits::CreditDef<FormT1241> {};

} // namespace t1
