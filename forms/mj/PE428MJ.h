// "PE428MJ" (9402-C): Prince Edward Island tax for multiple jurisdictions.
// The five brackets on the whole taxable income with the tax on split
// income, less the credit block (T2203), the dividend credit and the
// minimum tax carryover, plus the additional tax for minimum tax purposes,
// at the Island's share; a resident gets back in full the credits the
// share cut. Then the low-income tax reduction, at the Island's share,
// whose unused part passes to the spouse; the foreign tax credit, the
// political contribution and equity tax credits, and the volunteer
// firefighter credit T1 line 47900 takes. The list of children is the one
// the Island's credit block on T2203 counts.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormPE428MJ : public Form428MJ {
public:
    using Self = FormPE428MJ;
    static constexpr const char* kFormNumber = "9402-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/PE428MJLines.inc"
#include "forms/Rows.inc"
};

class FormPE428MJs final : public Form428Def<FormPE428MJ> {};

} // namespace t1
