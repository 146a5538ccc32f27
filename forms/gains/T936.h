// "T936", calculation of the cumulative net investment loss (CNIL) to the
// end of 2024: investment expenses less investment income of the year and
// of every year since 1987 (carried in CARRY). The CNIL reduces the
// cumulative gains limit of the T657; chart A gives the part of the
// taxable capital gains that counts as investment income. One copy.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormT936 : public FormData {
public:
    using Self = FormT936;
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/gains/T936Lines.inc"
#include "forms/Rows.inc"
};

class FormT936s : public FormDef<FormT936> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
