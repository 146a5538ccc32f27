// "T1032", the joint election to split pension income: each return's copy
// is that person's election as pensioner. It works the pension income that
// can be split and the most that may be split (half of it, prorated by
// months), takes the amount elected on line 22, and derives what follows on
// both returns: the pensioner's eligible pension income left, the
// transferee's eligible pension income and the share of income tax deducted
// that moves with the split amount. The transferee's figures (line32,
// line40 and the spouse's name and SIN) are read from the other return.
// Built on first use: the fields other forms read exist from the start.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1032 : public FormData {
public:
    static constexpr const char* kName = "T1032";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1032;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/tax/T1032Lines.inc"
#include "forms/Rows.inc"

private:
    double underSixtyFiveSplit();
};

class FormT1032s final : public InfoDef<FormT1032> {};

} // namespace t1
