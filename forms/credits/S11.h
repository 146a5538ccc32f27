// "S11" (5000-S11), the federal tuition amount and the Canada training
// credit: the credit claimed on the year's fees, the tuition amount
// claimed (earlier years' unused amount first, each only as far as federal
// tax needs it), the most that can be transferred to a supporting person
// and the unused amount carried forward. One copy, built at start-up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormS11 : public FormData {
public:
    using Self = FormS11;
    static constexpr int kMonths = 12;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S11Lines.inc"
#include "forms/Rows.inc"
};

class FormS11s final : public credits::SingleDef<FormS11> {
public:
    FormS11s() : SingleDef("S11", "5000-S11") {}
};

} // namespace t1
