// "ON428-AMJ" (5406-A): the Ontario LIFT credit for multiple jurisdictions,
// which ON428MJ line 62140 takes. The lines of ON428-A; the credit rate is
// ON428MJ's first rate, and it is printed only while Ontario has income
// allocated to it and a credit.
#pragma once

#include "forms/provincial/ON428_A.h"

namespace t1 {

class FormON428_AMJ : public FormON428_A {
public:
    using Self = FormON428_AMJ;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    void line4_cal();
};

class FormON428_AMJs : public FormDef<FormON428_AMJ> {
public:
    void init() override;
    void add_formData() override;
    void add_cal_srcs() override;
};

} // namespace t1
