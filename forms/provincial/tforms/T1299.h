// "T1299": the Manitoba book publishing tax credit: a base (line 1 and a
// share of line 2) prorated by the ratio of line 6 to line 7, with line 10,
// at one rate, and line 14 at another; the credit on line 17 (MB479 line
// 61430). Built on first use.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1299 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1299";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1299;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1299Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT1299s final : public credits::CreditDef<FormT1299> {};

} // namespace t1
