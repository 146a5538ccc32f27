// "SUM", the summary: 50 rows of the return's main lines in five columns:
// this return, the spouse's return, the couple's total, the prior year and
// the change from the prior year. Built on first use; never printed.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

#include <string>
#include <string_view>

namespace t1 {

class FormSUM : public FormData {
public:
    using Self = FormSUM;

    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override {}
    bool form_validate(FieldData&, const std::string&) override { return true; }
    void Form_Change(FieldData&) override {}
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

    // Column 3: column 1 + column 2; column 5: column 1 - column 4.
    static double fieldValue_sameLine(std::string_view row, int column);

private:
    // The chart formula of every row (forms/federal/SUMLines.inc): the cell
    // of `column` of the row. Columns 1 and 2 add up the row's T1 lines; the
    // others come from the row.
    static void rowCal(std::string_view row, int column);
    static void cellCal(FormData& copy, int column);
};

class FormSUMs : public FormDef<FormSUM> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};

} // namespace t1
