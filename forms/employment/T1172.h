// "T1172": additional tax on accumulated income payments from RESPs. The
// payments of the T4A slips (box 040), less the RRSP contributions made
// out of them, are taxed at 20% (line 10, on T1 line 41800); a resident of
// Quebec works the tax of Part B instead (lines 13 to 16).
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1172 : public FormData {
public:
    static constexpr const char* kName = "T1172";
    static std::span<const LineDecl> lines();
    using Self = FormT1172;

    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T1172Lines.inc"
#include "forms/Rows.inc"
};

class FormT1172s final : public InfoDef<FormT1172> {};

} // namespace t1
