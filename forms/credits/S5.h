// "S5" (5000-S5), the spouse or common-law partner amount (line 30300) and
// the Canada caregiver amount for an infirm spouse (the spouse's part of
// line 30425). The eligible dependant and the caregiver amount for other
// dependants are worked per dependant on S5A. One copy, built at start-up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormS5 : public FormData {
public:
    using Self = FormS5;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S5Lines.inc"
#include "forms/Rows.inc"

private:
    static bool claimRefused();
    static double spouseIncome();
};

class FormS5s final : public credits::SingleDef<FormS5> {
public:
    FormS5s() : SingleDef("S5", "5000-S5") {}
};

} // namespace t1
