// "T4RIF": statement of income from a RRIF, one copy per slip. Each copy
// routes box 22 and box 18 by the deceased-annuitant and death-of-spouse
// marks, and sets apart the amounts of a fund the spouse contributed to.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormT4RIF : public FormData {
public:
    using Self = FormT4RIF;
    void add_fields() override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define LINE(name, sources) void name##_cal();
#include "forms/slips/T4RIFLines.inc"
#undef LINE
};

class FormT4RIFs : public FormDef<FormT4RIF> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
