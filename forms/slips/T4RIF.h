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

    void box12_cal();
    void box16_1_cal();
    void box20_1_cal();
    void box24_1_cal();
    void line13000_cal();
    void line130001_cal();
    void line130002_cal();
    void line23200_cal();
    void line53450_cal();
    void pension_tax_cal();
};

class FormT4RIFs : public FormDef<FormT4RIF> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
