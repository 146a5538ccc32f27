// "NL428MJ" (9401-C): Newfoundland and Labrador tax for multiple
// jurisdictions. The eight brackets on the whole taxable income with the tax
// on split income, less the credit block (T2203), the dividend credit and
// the minimum tax carryover, plus the additional tax for minimum tax
// purposes, at the province's share; a resident gets back in full the
// credits the share cut and the foreign tax credit; then the political,
// T1272, T1297 and entered credits, and the low-income tax reduction shared
// between spouses as on NL428.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormNL428MJ : public Form428MJ {
public:
    using Self = FormNL428MJ;
    static constexpr const char* kFormNumber = "9401-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/NL428MJLines.inc"
#include "forms/Rows.inc"
};

class FormNL428MJs final : public Form428Def<FormNL428MJ> {};

} // namespace t1
