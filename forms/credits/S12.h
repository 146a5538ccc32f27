// "S12" (5000-S12), the multigenerational home renovation tax credit: each
// copy lists up to 24 expenses of one renovation, limited to 50,000 less
// what was claimed against that limit; the credit is 15% of the eligible
// expenses of every copy. Several copies; built at start-up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormS12 : public FormData {
public:
    using Self = FormS12;
    static constexpr int kRows = 24;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S12Lines.inc"
#include "forms/Rows.inc"
};

class FormS12s final : public credits::SingleDef<FormS12> {
public:
    FormS12s() : SingleDef("S12", "5000-S12") {}
    void init() override {
        SingleDef::init();
        formAlias = "Multigenerational home renovation tax credit";
    }
};

} // namespace t1
