// "T4A-RCA": statement of distributions from a retirement compensation
// arrangement, one copy per slip. It works out the box 16 amount included in
// income and the tax that relates to the pension-eligible amount of box 17.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT4A_RCA : public FormData {
public:
    static constexpr const char* kName = "T4A-RCA";
    static std::span<const LineDecl> lines();
    using Self = FormT4A_RCA;
    void add_fields() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/T4A_RCALines.inc"
#include "forms/Rows.inc"
};

class FormT4A_RCAs final : public slips::SlipDef<FormT4A_RCA> {};

} // namespace t1
