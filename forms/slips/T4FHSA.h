// "T4FHSA": first home savings account statement, one copy per slip. Each
// copy adds its boxes into the amounts of T1 lines 12905 and 12906 and the
// income on which tax was deducted.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormT4FHSA : public FormData {
public:
    using Self = FormT4FHSA;
    void add_fields() override;
    const CalcTable& calcTable() const override;
#define LINE(name, sources) void name##_cal();
#include "forms/slips/T4FHSALines.inc"
#undef LINE
};

class FormT4FHSAs : public FormDef<FormT4FHSA> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
