// "MB428MJ" (9407-C): Manitoba tax for multiple jurisdictions. The three
// brackets on the whole taxable income with the tax on split income, less
// the credit block (T2203), the dividend credit and the minimum tax
// carryover, plus the additional tax for minimum tax purposes, at
// Manitoba's share; a resident gets back in full the credits the share cut
// and takes the foreign tax credit; then the political, labour-sponsored
// funds and four investment and exploration credits. Its family tax benefit
// (part A) is not taken off here: it joins Manitoba's credit block on
// T2203 and comes back in the block's total.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormMB428MJ : public Form428MJ {
public:
    using Self = FormMB428MJ;
    static constexpr const char* kFormNumber = "9407-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/MB428MJLines.inc"
#include "forms/Rows.inc"
};

class FormMB428MJs final : public Form428Def<FormMB428MJ> {};

} // namespace t1
