// "CPT20": election to pay CPP contributions. From the employment income of
// the T4 slips and the T1, tax-exempt self-employment earnings and the
// contributions already deducted it works out the most on which
// contributions may still be elected (line 14); the person enters the amount
// elected (line 15). Line 16 is worked for a person with several T4 slips
// who asks for it. One copy per return.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormCPT20 : public FormData {
public:
    using Self = FormCPT20;

    void add_fields() override;
    void init_value() override {}
    bool form_validate(FieldData&, const std::string&) override { return true; }
    void Form_Change(FieldData&) override {}
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/cpp/CPT20Lines.inc"
#include "forms/Rows.inc"
};

class FormCPT20s : public FormDef<FormCPT20> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
