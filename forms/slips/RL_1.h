// "RL-1": the Quebec employment slips of a return, one copy per slip. The
// federal return takes only the Quebec tax deducted (boxE); the line map
// takes two amounts for a resident outside Quebec.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormRL_1 : public FormData {
public:
    static constexpr const char* kName = "RL-1";
    static std::span<const LineDecl> lines();
    using Self = FormRL_1;
    void add_fields() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/RL_1Lines.inc"
#include "forms/Rows.inc"
};

class FormRL_1s final : public slips::SlipDef<FormRL_1> {};

} // namespace t1
