// "T4A(P)": statement of CPP or QPP benefits, one copy per slip. Besides the
// benefit amounts for the T1, each copy works out the months exempt from
// contributions (disability, or a retirement pension with an election to
// stop contributing) that Schedule 8 reads, and routes the death benefit.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormT4A_P_ : public FormData {
public:
    using Self = FormT4A_P_;
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f) override;
    const CalcTable& calcTable() const override;

    void box12_cal();
    void box21_CPP_cal();
    void box21_QPP_cal();
    void box23_CPP_cal();
    void box23_QPP_cal();
    void line11400_cal();
    void line13000_cal();
    void line53450_cal();
    void exemptMonth_cal();
    void exemptMonthQPP_cal();
    void exemptMonth_selfEmploy_cal();
    void exemptMonth_selfEmployQPP_cal();
};

class FormT4A_P_s : public FormDef<FormT4A_P_> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
