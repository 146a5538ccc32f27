// "NU428MJ" (9414-C): Nunavut tax for multiple jurisdictions. The four
// brackets on the whole taxable income with the tax on split income, less
// the credit block (T2203), the dividend credit and the minimum tax
// carryover, plus the additional tax for minimum tax purposes, at Nunavut's
// share; a resident gets back in full the young children and pension
// amounts and the dividend credit the share cut, takes the foreign tax
// credit and may claim the volunteer firefighters' credit. The list of
// young children is the one the Nunavut credit block on T2203 counts.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormNU428MJ : public Form428MJ {
public:
    using Self = FormNU428MJ;
    static constexpr const char* kFormNumber = "9414-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/NU428MJLines.inc"
#include "forms/Rows.inc"
};

class FormNU428MJs final : public Form428Def<FormNU428MJ> {};

} // namespace t1
