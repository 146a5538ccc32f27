// "NB428MJ" (9404-C): New Brunswick tax for multiple jurisdictions. The
// four brackets on the whole taxable income with the tax on split income,
// less the credit block (T2203), the dividend credit and the minimum tax
// carryover, plus the additional tax for minimum tax purposes, at New
// Brunswick's share; a resident gets back in full the pension amount and
// the dividend credit the share cut, the foreign tax credit and the
// low-income tax reduction, shared with the spouse as on NB428; then the
// political contribution and other credits.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormNB428MJ : public Form428MJ {
public:
    using Self = FormNB428MJ;
    static constexpr const char* kFormNumber = "9404-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/NB428MJLines.inc"
#include "forms/Rows.inc"

protected:
    int printNumber() const override { return 2; }
};

class FormNB428MJs final : public Form428Def<FormNB428MJ> {};

} // namespace t1
