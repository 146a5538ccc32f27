// "T5004": claim for tax shelter loss or deduction, one copy per return. Its
// nine claim rows are rebuilt from the T5013 copies that carry a tax shelter
// number and from the T5003 copies of the same return; their total is filed.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT5004 : public FormData {
public:
    static constexpr const char* kName = "T5004";
    static std::span<const LineDecl> lines();
    using Self = FormT5004;
    static constexpr int kRows = 9;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/slips/T5004Lines.inc"
#include "forms/Rows.inc"

    // The row builders: add the rows of one slip copy, advancing the row
    // counter; candidates beyond the ninth row are only counted.
    void setValues2(const FormData& t5013, int& rows);
    void setValues1(const FormData& t5003, int& rows);

private:
    void addRow(int& rows, double amount, const std::string& number, const std::string& name,
                const std::string& line);
};

class FormT5004s final : public slips::SlipDef<FormT5004> {};

} // namespace t1
