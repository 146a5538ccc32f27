// "RC381": inter-provincial calculation of CPP and QPP contributions and
// overpayments, for a person who contributed to both plans through
// employment. It stands in for Schedule 8's employment parts while Schedule
// 8's `RC381` is 1: part 3 works the employment contributions under both
// plans, part 4 the self-employment contributions outside Quebec and part 5
// those of a resident of Quebec. One copy per return.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormRC381 : public FormData {
public:
    using Self = FormRC381;

    void add_fields() override;
    void init_value() override {}
    bool form_validate(FieldData&, const std::string&) override { return true; }
    void Form_Change(FieldData&) override {}
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/cpp/RC381Lines.inc"
#include "forms/Rows.inc"
};

class FormRC381s : public FormDef<FormRC381> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
