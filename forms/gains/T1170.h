// "T1170", capital gains on gifts of certain capital property: mutual fund
// units or shares, bonds and ecologically sensitive land given to a
// qualified donee. Each row splits the gain into the part on the eligible
// amount of the gift and the part that remains; Schedule 3 takes the
// proceeds and the remaining gains of each chart, per period of 2024.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

#include <string>

namespace t1 {

class FormT1170 : public FormData {
public:
    using Self = FormT1170;
    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    // The chart columns worked by row: 5 (the gain), 7 (the gain on the
    // eligible amount) and 8 (the remaining gain), of the six charts.
#define T1170_CHART(c)                 \
    void c##_col5_line_cal(int row);   \
    void c##_col7_line_cal(int row);   \
    void c##_col8_line_cal(int row);
    T1170_CHART(P1_mutual_fund)
    T1170_CHART(P1_bond)
    T1170_CHART(P1_land)
    T1170_CHART(mutual_fund)
    T1170_CHART(bond)
    T1170_CHART(land)
#undef T1170_CHART
    // The three totals of every chart (columns 2, 7 and 8).
#define T1170_TOTAL(name) void name##_cal();
    T1170_TOTAL(line68214) T1170_TOTAL(line68215) T1170_TOTAL(P1_line1)
    T1170_TOTAL(line68216) T1170_TOTAL(line68217) T1170_TOTAL(P1_line2)
    T1170_TOTAL(line68218) T1170_TOTAL(line68219) T1170_TOTAL(P1_line3)
    T1170_TOTAL(line68220) T1170_TOTAL(line68230) T1170_TOTAL(line1)
    T1170_TOTAL(line68240) T1170_TOTAL(line68250) T1170_TOTAL(line2)
    T1170_TOTAL(line68251) T1170_TOTAL(line68252) T1170_TOTAL(line3)
#undef T1170_TOTAL

private:
    static void col5(const std::string& chart, int row);
    static void col7(const std::string& chart, int row);
    static void col8(const std::string& chart, int row);
    static void total(const std::string& chart, int column);
};

class FormT1170s : public FormDef<FormT1170> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
