// "S8" (5000-S8), Schedule 8: CPP contributions on employment income and on
// self-employment and other earnings, the overpayment of contributions
// deducted by employers, and the QPP parts for a resident of Quebec. One copy
// per return, built at start-up. When the slips carry contributions to the
// other plan the whole calculation goes to "RC381" (field `RC381` is 1).
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormS8 : public FormData {
public:
    using Self = FormS8;

    void add_fields() override;
    void init_value() override {}
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData&) override {}
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/cpp/S8Lines.inc"
#include "forms/Rows.inc"
};

class FormS8s : public FormDef<FormS8> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
