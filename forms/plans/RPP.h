// "RPP", the registered pension plan contributions worksheet: the current
// service contributions of the T4 and T4A slips are deducted in full, the
// two kinds of past-service contributions up to the yearly limit; the
// total goes to T1 line 20700. One copy per return, never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRPP : public FormData {
public:
    static constexpr const char* kName = "RPP";
    static std::span<const LineDecl> lines();
    using Self = FormRPP;

    void add_fields() override;
    void init_value() override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RPPLines.inc"
#include "forms/Rows.inc"
};

class FormRPPs final : public InfoDef<FormRPP> {};

} // namespace t1
