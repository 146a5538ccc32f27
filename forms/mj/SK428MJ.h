// "SK428MJ" (9408-C): Saskatchewan tax for multiple jurisdictions. The
// three brackets on the whole taxable income, less the T1237 credit, with
// the tax on split income; less the credit block (T2203), the dividend
// credit and the minimum tax carryover, plus the additional tax for minimum
// tax purposes, at Saskatchewan's share; a resident gets back in full the
// pension amount and the dividend credit the share cut and takes the
// foreign tax credit; then the political, labour-sponsored, mineral
// exploration (T1279) and graduate tuition (RC360) credits.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormSK428MJ : public Form428MJ {
public:
    using Self = FormSK428MJ;
    static constexpr const char* kFormNumber = "9408-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/SK428MJLines.inc"
#include "forms/Rows.inc"
};

class FormSK428MJs final : public Form428Def<FormSK428MJ> {};

} // namespace t1
