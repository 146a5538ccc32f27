// "T2017", summary of reserves on dispositions of capital property: the
// reserves of last year brought into income (line 67060, added on Schedule
// 3) and the reserves claimed this year (line 67059, subtracted), with the
// sub-totals the capital gains deduction and the cumulative net investment
// loss read (farm or fishing property, small business shares). One copy per
// reserve summary; Schedule 3 adds every copy.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormT2017 : public FormData {
public:
    using Self = FormT2017;
    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/gains/T2017Lines.inc"
#include "forms/Rows.inc"
};

class FormT2017s : public FormDef<FormT2017> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
