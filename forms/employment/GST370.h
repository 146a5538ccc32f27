// "GST370": the employee's application for the rebate of the GST and HST
// included in the employment expenses deducted. Chart 1 (eligible expenses
// less the non-eligible part, by rate), chart 2 (capital cost allowance)
// and chart 3 (amounts at the rates of earlier years) feed the main page,
// which takes from each rate's total the tax it includes; line 16, the
// rebate, goes to T1 line 45700.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormGST370 : public FormData {
public:
    static constexpr const char* kName = "GST370";
    static std::span<const LineDecl> lines();
    using Self = FormGST370;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/GST370Lines.inc"
#include "forms/Rows.inc"
    void chart1_col3A_line_cal(int row);
    void chart1_col3B_line_cal(int row);
    void chart1_col3C_line_cal(int row);
    void chart1_col3D_line_cal(int row);
    void chart1_col3E_line_cal(int row);
};

class FormGST370s final : public InfoDef<FormGST370> {};

} // namespace t1
