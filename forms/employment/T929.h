// "T929": disability supports deduction. The supports paid and not
// reimbursed (line 3), up to the earned income and, for a student, an
// allowance per week of study limited to 15,000 and to the net income above
// the earned income. T1 line 21500 takes line 12. Built on first use.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT929 : public FormData {
public:
    static constexpr const char* kName = "T929";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT929;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T929Lines.inc"
#include "forms/Rows.inc"
};

class FormT929s final : public InfoDef<FormT929> {};

} // namespace t1
