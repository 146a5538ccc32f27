// "T777": statement of employment expenses, one copy per employer. The
// expenses by their CRA code, half of the meals, the motor vehicle expenses
// with the vehicle's capital cost allowance and the interest and lease
// charts, the labour mobility deduction of the copy's own T777s1 schedules
// (capped), and the work space in the home limited by the employment
// income; the copy's total, line 9368, goes to T1 line 22900. Built on
// first use; copy 0 exists from start-up with the lines others read.
#pragma once

#include "forms/business/Statement.h"
#include "forms/slips/Getters.h"
#include "model/FormDataSFD.h"

namespace t1 {

class FormT777 : public FormDataSup {
public:
    static constexpr const char* kName = "T777";
    static constexpr const char* kAlias = "Employer";
    using Self = FormT777;
    static const business::LineSet& lineSet();
    static const GetterTable& getters();

    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    void add_netfile_fields() override;

#define T1_ROWS_MEMBERS "forms/employment/T777Lines.inc"
#include "forms/Rows.inc"

private:
    bool built() const { return parent && !parent->internalField; }
};

class FormT777s final : public business::StatementDef<FormT777> {};

} // namespace t1
