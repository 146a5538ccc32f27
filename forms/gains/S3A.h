// "S3A", mutual funds and stocks transactions: a worksheet of 50 sales of
// mutual fund units and shares, rows 1 to 25 before June 25, 2024 and rows
// 26 to 50 from June 25 on. Each copy hands its totals, at the person's
// share of the copy (a copy held with the spouse is split between the two
// returns), to the shares and mutual fund units of Schedule 3.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

namespace t1 {

class FormS3A : public FormData {
public:
    using Self = FormS3A;
    static constexpr int kRows = 50;
    static constexpr int kFirstPeriodRows = 25;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    void gain_cal(int row);
    void line10689_cal();
    void line10690_cal();
    void line13199_cal();
    void line13200_cal();
    void percentage_internal_cal();

private:
    static void columnTotal(const char* column, int from, int to, const char* split);
};

class FormS3As : public FormDef<FormS3A> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
