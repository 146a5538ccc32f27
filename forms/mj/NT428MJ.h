// "NT428MJ" (9412-C): Northwest Territories tax for multiple jurisdictions.
// The four brackets on the whole taxable income with the tax on split
// income, less the credit block (T2203), the dividend credit and the
// minimum tax carryover, plus the additional tax for minimum tax purposes,
// at the territory's share; a resident gets back in full the pension
// amount and the dividend credit the share cut and takes the foreign tax
// credit; then the political contribution tax credit.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormNT428MJ : public Form428MJ {
public:
    using Self = FormNT428MJ;
    static constexpr const char* kFormNumber = "9412-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/NT428MJLines.inc"
#include "forms/Rows.inc"
};

class FormNT428MJs final : public Form428Def<FormNT428MJ> {};

} // namespace t1
