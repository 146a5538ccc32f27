// "RL-1": the Quebec employment slips of a return, one copy per slip. The
// federal return takes only the Quebec tax deducted (boxE); the line map
// takes two amounts for a resident outside Quebec.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormRL_1 : public FormData {
public:
    using Self = FormRL_1;
    void add_fields() override;
    const CalcTable& calcTable() const override;
#define LINE(name, sources) void name##_cal();
#include "forms/slips/RL_1Lines.inc"
#undef LINE
};

class FormRL_1s : public FormDef<FormRL_1> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
