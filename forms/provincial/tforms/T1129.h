// "T1129": the Newfoundland and Labrador research and development tax
// credit: 15% of the eligible expenditures plus the credits allocated and
// carried in. NL479 line 8 takes line 6 (and T1 line 47900 on a return with
// income allocated to Newfoundland and Labrador).
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1129 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1129";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1129;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1129Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT1129s final : public credits::CreditDef<FormT1129> {};

} // namespace t1
