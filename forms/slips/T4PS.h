// "T4PS": statement of employees profit sharing plan allocations and
// payments, one copy per slip. An entry form: its boxes are read summed over
// the copies; it derives only the SIN and box 41 when box 40 is answered yes.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormT4PS : public FormData {
public:
    using Self = FormT4PS;
    void add_fields() override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define LINE(name, sources) void name##_cal();
#include "forms/slips/T4PSLines.inc"
#undef LINE
};

class FormT4PSs : public FormDef<FormT4PS> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
