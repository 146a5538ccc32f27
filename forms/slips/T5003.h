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
#define LINE(name, sources) void name##_cal();
#include "forms/slips/T5003Lines.inc"
#undef LINE

private:
    static void routed(int code);
};

class FormT5003s : public FormDef<FormT5003> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
