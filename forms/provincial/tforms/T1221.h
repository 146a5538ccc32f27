// "T1221": the statement of Ontario focused flow-through share resource
// expenses. Its rows take the amounts of the T101 and T5013 slips (T101
// first, at most ten rows); ON479 line 63220 takes their total, line 11.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1221 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1221";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = false;
    static constexpr int kRows = 10;
    static std::span<const LineDecl> lines();
    using Self = FormT1221;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1221Lines.inc"
#include "forms/Rows.inc"

protected:
    void internalFields() override;

private:
    static void row(int n, bool id);
};

class FormT1221s final : public credits::CreditDef<FormT1221> {};

} // namespace t1
