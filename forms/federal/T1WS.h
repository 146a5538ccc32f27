// "T1WS" (5000-D1), the federal worksheet: the charts whose results the T1
// and many other forms take as their own lines (dividends, interest and
// carrying charges, the social benefits repayment, security options, the
// basic personal, age, pension and disability amounts, home accessibility
// expenses, the political contribution credit and the refundable medical
// expense supplement). One copy per return, built at start-up, never printed.
#pragma once

#include "forms/figures/Federal.h"
#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormT1WS : public FormData {
public:
    using Self = FormT1WS;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData&, const std::string&) override { return true; }
    void Form_Change(FieldData&) override {}
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/federal/T1WSLines.inc"
#include "forms/Rows.inc"

private:
    // The political contribution chart, column c (1 to 3).
    void politicalLine1(int c);
    void politicalLine3(int c);
    void politicalLine5(int c);
    void politicalLine7(int c);
};

class FormT1WSs : public FormDef<FormT1WS> {
public:
    void init() override;
    void add_cal_srcs() override;

private:
};

} // namespace t1
