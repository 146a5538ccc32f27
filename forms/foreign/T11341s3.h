// "T11341s3": section 3.A of Part II of a T1134 supplement: the exempt,
// hybrid, taxable and pre-acquisition surplus of the supplement's
// affiliate, each for the reporting entity it relates to, the elections on
// taxable and pre-acquisition surplus, and the upstream loan answers
// (3.A.4). Three rows per group and copy; more rows, more copies. A row
// names its reporting entity by a key reference; its account number is
// looked up from the key table.
#pragma once

#include "forms/foreign/T11341Section.h"

namespace t1 {

class FormT11341s3 : public FormT11341Section {
public:
    static constexpr const char* kName = "T11341s3";
    using Self = FormT11341s3;
    // The getters its filing calls by name.
    static const GetterTable& getters();

    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
    // The links of its computed cells.
    static std::span<const LineDecl> lines();

    void exempt_surplus_re_acct_num_cal(int r);
    void hybrid_surplus_re_acct_num_cal(int r);
    void taxable_surplus_re_acct_num_cal(int r);
    void acquisition_surplus_re_acct_num_cal(int r);
    void loan_rule_re_acct_num_cal(int r);

    // --- what the T1134 document reads, by row ---
    bool filled(const char* column, int r) const { return !rowText(column, r).empty(); }
    bool IsSubsection90_6_ApplyIndicator(int r) const;
    bool IsSubsection90_8_ApplyIndicator(int r) const;
    bool IsLoanToReportingEntityIndicator(int r) const;
};

class FormT11341s3s final : public T11341SectionDef<FormT11341s3> {};

} // namespace t1
