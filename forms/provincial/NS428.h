// "NS428" (5003-C): Nova Scotia tax and credits. The basic personal, age,
// spouse and eligible dependant amounts come from the worksheet; an amount
// for young children; five brackets; then the low-income tax reduction
// (claimed once per couple), Nova Scotia's own credits and the age tax
// credit for low-income seniors.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormNS428 : public Form428 {
public:
    using Self = FormNS428;
    static constexpr const char* kFormNumber = "5003-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#include "forms/provincial/Form428Members.inc"
#include "forms/provincial/NS428Lines.inc"
#include "forms/provincial/Form428RowsUndef.inc"
};

class FormNS428s final : public Form428Def<FormNS428> {};

} // namespace t1
