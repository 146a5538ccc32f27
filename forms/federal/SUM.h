// "SUM", the summary: 50 rows of the return's main lines in five columns:
// this return, the spouse's return, the couple's total, the prior year and
// the change from the prior year. Built on first use; never printed.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

#include <string>
#include <string_view>

namespace t1 {

// The rows, in declaration order. Each row's cells are the row name
// followed by the column digit, computed by name_cal(int column).
#define SUM_ROWS(X)                                                                                              \
    X(employment_income) X(pension_income) X(EI) X(investment_income) X(partner_income) X(rental_income)         \
    X(capital_gain) X(support_payment) X(RRSP_income) X(other_income) X(selfEmployment_income)                   \
    X(social_assistance) X(total_income) X(RPP_deduction) X(FHSA_deduction) X(union) X(child_care)              \
    X(disability_support) X(ABIL) X(moving) X(supportPayment) X(carrying_charge) X(selfEmploy_CPP) X(EDE)        \
    X(employment_expenses) X(clergy_residence) X(social_benefits) X(net_income) X(security_options)              \
    X(other_year_losses) X(capital_gains_deduction) X(other_deductions) X(northern_residents)                    \
    X(taxable_income) X(federal_credits) X(provincial_credits) X(federal_tax) X(selfEmployment_CPP)              \
    X(selfEmployment_EI) X(socialBenefits_repayment) X(provincial_tax) X(total_payable) X(tax_deducted)          \
    X(cppEI_overpayment) X(medial_supplement) X(other_credits) X(instalments) X(provincal_credits)               \
    X(total_credits) X(balance)

class FormSUM : public FormData {
public:
    using Self = FormSUM;

    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override {}
    bool form_validate(FieldData&) override { return true; }
    void Form_Change(FieldData&) override {}
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define SUM_DECLARE_CAL(row) void row##_cal(int column);
    SUM_ROWS(SUM_DECLARE_CAL)
#undef SUM_DECLARE_CAL

    // Column 3: column 1 + column 2; column 5: column 1 - column 4.
    static double fieldValue_sameLine(std::string_view row, int column);

private:
    // Columns 1 and 2 add up the row's T1 lines; the others come from the row.
    static void rowCal(std::string_view row, int column);
};

class FormSUMs : public FormDef<FormSUM> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
    // Links the row's columns 3 and 5 to the columns they combine.
    void add_cal_src_local(std::string_view row);
};

} // namespace t1
