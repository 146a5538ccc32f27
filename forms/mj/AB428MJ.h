// "AB428MJ" (9409-C): Alberta tax for multiple jurisdictions. The five
// brackets on the whole taxable income with the tax on split income, less
// the credit block (T2203), the dividend credit and the minimum tax
// carryover, plus the additional tax for minimum tax purposes, at Alberta's
// share; a resident gets back in full the credits the share cut, pays the
// split-income tax of the rest and takes the foreign tax credit; then the
// political contribution credit.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormAB428MJ : public Form428MJ {
public:
    using Self = FormAB428MJ;
    static constexpr const char* kFormNumber = "9409-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/AB428MJLines.inc"
#include "forms/Rows.inc"
};

class FormAB428MJs final : public Form428Def<FormAB428MJ> {};

} // namespace t1
