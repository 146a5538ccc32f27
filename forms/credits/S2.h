// "S2" (5000-S2), federal amounts transferred from the spouse or
// common-law partner: the spouse's age, infirm children's caregiver,
// pension, disability and tuition amounts that the spouse does not need to
// bring their own federal tax to nil. One copy, built at start-up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormS2 : public FormData {
public:
    using Self = FormS2;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S2Lines.inc"
#include "forms/Rows.inc"
};

class FormS2s final : public credits::SingleDef<FormS2> {
public:
    FormS2s() : SingleDef("S2", "5000-S2") {}
};

} // namespace t1
