// "RC360", the Saskatchewan graduate retention credit: up to three
// programs, each counting the lesser of its two amounts, at 10%, plus an
// amount carried in; limited by the Saskatchewan tax left. One copy, built
// at start-up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormRC360 : public FormData {
public:
    using Self = FormRC360;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/RC360Lines.inc"
#include "forms/Rows.inc"
};

class FormRC360s final : public credits::SingleDef<FormRC360> {
public:
    FormRC360s() : SingleDef("RC360", nullptr) {}
};

} // namespace t1
