// "T2205": the part of the withdrawals from a spousal RRSP (T4RSP box 24)
// and of the payments from a spousal RRIF (T4RIF box 26) that the
// contributing spouse includes in income (lines 10 and 21, read by the
// contributor's T1 lines 12900 and 11500/13000), and the part that stays
// with the annuitant (lines 11 and 22). The tax withheld stays with the
// annuitant, on the slips.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT2205 : public FormData {
public:
    static constexpr const char* kName = "T2205";
    static std::span<const LineDecl> lines();
    using Self = FormT2205;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T2205Lines.inc"
#include "forms/Rows.inc"
};

class FormT2205s final : public InfoDef<FormT2205> {};

} // namespace t1
