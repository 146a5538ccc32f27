// "T2204": employee overpayment of employment insurance premiums. One copy
// per return, nothing entered: the insurable earnings and premiums of the T4
// slips and of the self-employment election (Schedule 13) against the
// premiums payable, up to the year's maximum.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormT2204 : public FormData {
public:
    using Self = FormT2204;

    void add_fields() override;
    void init_value() override {}
    bool form_validate(FieldData&, const std::string&) override { return true; }
    void Form_Change(FieldData&) override {}
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/cpp/T2204Lines.inc"
#include "forms/Rows.inc"
};

class FormT2204s : public FormDef<FormT2204> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
