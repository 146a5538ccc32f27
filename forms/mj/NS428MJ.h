// "NS428MJ" (9403-C): Nova Scotia tax for multiple jurisdictions. The five
// brackets on the whole taxable income with the tax on split income, less
// the credit block (T2203), the dividend credit and the minimum tax
// carryover, plus the additional tax for minimum tax purposes, at Nova
// Scotia's share; a resident gets back in full the credits the share cut
// and takes the foreign tax credit and the low-income tax reduction (not
// allocated; claimed once per couple, as on NS428); then Nova Scotia's own
// credits, those of forms T1285, T225 and T224, and the age tax credit for
// low-income seniors.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormNS428MJ : public Form428MJ {
public:
    using Self = FormNS428MJ;
    static constexpr const char* kFormNumber = "9403-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/NS428MJLines.inc"
#include "forms/Rows.inc"
};

class FormNS428MJs final : public Form428Def<FormNS428MJ> {};

} // namespace t1
