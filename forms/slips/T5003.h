// "T5003": statement of tax shelter information, one copy per slip. The
// amount of box 11 is routed to the one line field whose code box 12 gives.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormT5003 : public FormData {
public:
    using Self = FormT5003;
    void add_fields() override;
    const CalcTable& calcTable() const override;
    void box2_cal();
    void line12600_cal() { routed(126); }
    void line13500_cal() { routed(135); }
    void line14100_cal() { routed(141); }
    void line14300_cal() { routed(143); }
    void line21700_cal() { routed(217); }
    void line22100_cal() { routed(221); }
    void line22400_cal() { routed(224); }
    void line23200_cal() { routed(232); }

private:
    static void routed(int code);
};

class FormT5003s : public FormDef<FormT5003> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
