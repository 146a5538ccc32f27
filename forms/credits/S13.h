// "S13" (5000-S13), EI premiums on self-employment and other eligible
// earnings of a person who entered an agreement to receive EI special
// benefits. One copy, built at start-up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormS13 : public FormData {
public:
    using Self = FormS13;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S13Lines.inc"
#include "forms/Rows.inc"
};

class FormS13s final : public credits::SingleDef<FormS13> {
public:
    FormS13s() : SingleDef("S13", "5000-S13") {}
};

} // namespace t1
