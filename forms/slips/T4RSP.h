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

    void box12_cal();
    void box36_cal();
    void line12900_cal();
    void line12900_1_cal();
    void line23200_cal();
    void pensionAmount_cal();
    void pensionAmount1_cal();
    void nonPensionAmount_cal();
    void spouse_line30100_line1_cal();
    void spouse_nonPensionAmount_cal();
    void pension_tax_cal();
};

class FormT4RSPs : public FormDef<FormT4RSP> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
