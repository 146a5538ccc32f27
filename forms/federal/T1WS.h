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

// Every computed field of the worksheet, each by its method name_cal().
#define T1WS_CALCULATIONS(X)                                                                                     \
    X(line31400_line1_1) X(line31400_line6_1) X(line31400_line7_1) X(line31400_lineA_1)                          \
    X(dividend1) X(dividend2) X(line12010) X(dividend4) X(dividend5) X(line12000)                                \
    X(interest1) X(foreign_interest) X(subtotal) X(line12100) X(carrying_charge1) X(line22100)                   \
    X(line23500_line1) X(line23500_line2) X(line23500_line3) X(line23500_line4) X(line23500_line5)               \
    X(line23500_line6) X(line23500_line7) X(line23500_line8) X(line23500_line9) X(line23500_line10_1)            \
    X(line23500_line10) X(line23500_line11) X(line23500_line12) X(line23500_line13) X(line23500_line14_1)        \
    X(line23500_line14) X(line23500_line15) X(line23500_line17) X(line23500_line18) X(line23500_line19)          \
    X(line23500_line20) X(line23500_line21)                                                                      \
    X(line24901_line1) X(line24901_line2_1) X(line24901_line2) X(line24901_line3) X(line24901_line5)             \
    X(line24901_line6) X(line24901_line7) X(line24901_line9)                                                     \
    X(line25000_line1) X(line25000_line2) X(line25000_line3) X(line25000_line4_1) X(line25000_line4)             \
    X(line25000_line5) X(line25000_line6) X(line25000_line7) X(line25000_line8_1) X(line25000_line8)             \
    X(line25000_line9)                                                                                           \
    X(line30000_line3) X(line30000_line4) X(line30000_line5) X(line30000_line6) X(line30000_line7_1)             \
    X(line30000_line7) X(line30000_line8_1) X(line30000_line8) X(line30000_line9)                                \
    X(line30100_line1) X(line30100_line2) X(line30100_line3) X(line30100_line4) X(line30100_line5)               \
    X(line30100_line6)                                                                                           \
    X(line1) X(line2) X(line4)                                                                                   \
    X(line31400_line1) X(line31400_line2) X(line31400_line5_1) X(line31400_line5) X(line31400_line6)             \
    X(line31400_line7) X(line31400_lineA)                                                                        \
    X(line31600_line1) X(line31600_line3) X(line31600_line4_1) X(line31600_line4) X(line31600_line5)             \
    X(line41000_col1_line1) X(line41000_col1_line3) X(line41000_col1_line5) X(line41000_col1_line7)              \
    X(line41000_col2_line1) X(line41000_col2_line3) X(line41000_col2_line5) X(line41000_col2_line7)              \
    X(line41000_col3_line1) X(line41000_col3_line3) X(line41000_col3_line5) X(line41000_col3_line7)              \
    X(line45200_line1) X(line45200_line2) X(line45200_line3_1) X(line45200_line3) X(line45200_line4)             \
    X(line45200_line5) X(line45200_line6_1) X(line45200_line6) X(line45200_line7) X(line45200_line8)             \
    X(line45200_line9) X(line45200_line10_1) X(line45200_line10) X(line45200_line11) X(line45200_line13)         \
    X(line45200_line14) X(line45200_line15) X(line45200_line16)

class FormT1WS : public FormData {
public:
    using Self = FormT1WS;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData&) override { return true; }
    void Form_Change(FieldData&) override {}
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1WS_DECLARE_CAL(name) void name##_cal();
    T1WS_CALCULATIONS(T1WS_DECLARE_CAL)
#undef T1WS_DECLARE_CAL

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
