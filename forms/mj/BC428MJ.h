// "BC428MJ" (9410-C): British Columbia tax for multiple jurisdictions. The
// seven brackets on the whole taxable income with the tax on split income,
// less the credit block (T2203), the dividend credit and the minimum tax
// carryover, plus the additional tax for minimum tax purposes, at British
// Columbia's share; a resident gets back in full the credits the share cut
// and the foreign tax credit; then the tax reduction at the share and the
// logging, political, employee investment and T1231 credits.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormBC428MJ : public Form428MJ {
public:
    using Self = FormBC428MJ;
    static constexpr const char* kFormNumber = "9410-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/BC428MJLines.inc"
#include "forms/Rows.inc"
};

class FormBC428MJs final : public Form428Def<FormBC428MJ> {};

} // namespace t1
