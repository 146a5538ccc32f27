// "T4A-RCA": statement of distributions from a retirement compensation
// arrangement, one copy per slip. It works out the box 16 amount included in
// income and the tax that relates to the pension-eligible amount of box 17.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormT4A_RCA : public FormData {
public:
    using Self = FormT4A_RCA;
    void add_fields() override;
    const CalcTable& calcTable() const override;
#define LINE(name, sources) void name##_cal();
#include "forms/slips/T4A_RCALines.inc"
#undef LINE
};

class FormT4A_RCAs : public FormDef<FormT4A_RCA> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
