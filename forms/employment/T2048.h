// "T2048": capital gains deduction for a qualifying business transfer, one
// copy per transfer. The elected share of the transfer, the part of it
// available for the deduction, the transfer's taxable capital gain, and the
// claim (line 15), held to the return's taxable capital gains that earlier
// copies have not used; T1 line 25395 adds line 15 of every copy.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT2048 : public FormData {
public:
    static constexpr const char* kName = "T2048";
    static std::span<const LineDecl> lines();
    using Self = FormT2048;

    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T2048Lines.inc"
#include "forms/Rows.inc"
};

class FormT2048s final : public InfoDef<FormT2048> {};

} // namespace t1
