// "T1229", statement of resource expenses and depletion allowance (one copy
// per return): the slips' renounced expenses and assistance, the three
// cumulative pools (CCEE, CCDE, CCOGPE) from the opening balance to the
// claim and the closing balance, the additional deductions of the CDE and
// COGPE areas, the deduction of T1 line 22400 (part III), the expenses
// qualifying for the mineral exploration credits, and the depletion
// allowance entered (part V, to T1 line 23200). A claim left empty takes the
// most allowed; an entered 0 claims nothing.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1229 : public FormData {
public:
    static constexpr const char* kName = "T1229";
    static std::span<const LineDecl> lines();
    using Self = FormT1229;

    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/tax/T1229Lines.inc"
#include "forms/Rows.inc"
};

class FormT1229s final : public InfoDef<FormT1229> {};

} // namespace t1
