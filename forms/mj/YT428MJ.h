// "YT428MJ" (9411-C): Yukon tax for multiple jurisdictions. The five
// brackets on the whole taxable income with the tax on split income, less
// the credit block (T2203), the dividend credit and the minimum tax
// carryover, plus the additional tax for minimum tax purposes, at Yukon's
// share; a resident gets back in full the credits the share cut and takes
// the foreign tax credit; then the small business investment tax credit
// with its carry-back, the First Nations income tax credit (YT432) and the
// political contribution tax credit.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormYT428MJ : public Form428MJ {
public:
    using Self = FormYT428MJ;
    static constexpr const char* kFormNumber = "9411-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/YT428MJLines.inc"
#include "forms/Rows.inc"
};

class FormYT428MJs final : public Form428Def<FormYT428MJ> {};

} // namespace t1
