// "T657", calculation of the capital gains deduction on qualified small
// business corporation shares, farm or fishing property and the reserves of
// such dispositions. Step 1 gives the annual gains limit, step 2 the
// cumulative gains limit (less the cumulative net investment loss of the
// T936), step 5 the deductions of previous years at the one-half rate. A
// column per year from 2015 to 2023 applies that year's limit to this year's
// reserves of its dispositions and carries the deduction on; the two 2024
// columns apply the year's limit (half of 1,016,836 before June 25, half of
// 1,250,000 from June 25 on, one limit shared by both periods). The T1's
// line 25400 takes the result of the latest column part in use. One copy
// per return.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormT657 : public FormData {
public:
    using Self = FormT657;
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/gains/T657Lines.inc"
#include "forms/Rows.inc"
    // The chart of the cumulative gains limit, by row.
    void colE_line_cal(int row);
    void colF_line_cal(int row);
    void colG_line_cal(int row);

private:
    // A result line: the deduction so far, bounded by the entered claim (an
    // entered 0 counts) and the annual and cumulative gains limits.
    void capped(const char* amount, const char* claim);
};

class FormT657s : public FormDef<FormT657> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
