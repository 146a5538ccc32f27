// "ON428-A" (5006-A): the Ontario low-income individuals and families tax
// (LIFT) credit, which ON428 line 62140 takes: 5.05% of employment income,
// at most 875, less 5% of adjusted net income above 32,500 (with a spouse,
// of the greater of that and the family's above 65,000).
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormON428_A : public FormData {
public:
    using Self = FormON428_A;
    void add_fields() override;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/ON428_ALines.inc"
#include "forms/Rows.inc"
};

class FormON428_As : public FormDef<FormON428_A> {
public:
    void init() override;
    void add_formData() override;
    void add_cal_srcs() override;
};

} // namespace t1
