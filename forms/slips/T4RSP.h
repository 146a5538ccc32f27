// "T4RSP": statement of RRSP income, one copy per slip. Each copy splits its
// boxes into the amounts for T1 line 12900, the spouse-contributed plan
// (T2205), the pension income worksheet and the pension splitting form.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormT4RSP : public FormData {
public:
    using Self = FormT4RSP;
    void add_fields() override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define LINE(name, sources) void name##_cal();
#include "forms/slips/T4RSPLines.inc"
#undef LINE
};

class FormT4RSPs : public FormDef<FormT4RSP> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
