// "T1A", request for loss carryback: the losses of 2024 (non-capital, farming
// and fishing, net capital, listed personal property, restricted farm) and
// the amounts of each applied to the three preceding years. Nothing reaches
// this year's T1; the balance of each section is carried forward to next
// year's loss form. One copy per return.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormT1A : public FormData {
public:
    using Self = FormT1A;
    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    void init_value() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/gains/T1ALines.inc"
#include "forms/Rows.inc"

private:
    static double factor();
};

class FormT1As : public FormDef<FormT1A> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
