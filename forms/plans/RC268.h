// "RC268", contributions to a United States retirement plan by a commuter
// from Canada: the deduction, within the RRSP room left on Schedule 7
// (T1 line 20700), and the pension adjustment (line 20600). One copy per
// return.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRC268 : public FormData {
public:
    static constexpr const char* kName = "RC268";
    static std::span<const LineDecl> lines();
    using Self = FormRC268;

    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RC268Lines.inc"
#include "forms/Rows.inc"
};

class FormRC268s final : public InfoDef<FormRC268> {};

} // namespace t1
