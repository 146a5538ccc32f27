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
    void box12_cal();
    void line12905_cal();
    void line12906_cal();
    void line53450_cal();
};

class FormT4FHSAs : public FormDef<FormT4FHSA> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
