// "T11341s4": section 3.B of Part II of a T1134 supplement: the reporting
// entities in a transaction under 88(3), 88(3.1), 88(3.3), 88(3.5) or 51
// (3.B.1) with the provisions marked for each, those of the supplement's
// question on shares of the affiliate (3.B.2), the changes of surplus
// entitlement and equity percentages (3.B.3) and those of the question on
// other transactions (3.B.5). Three rows per group and copy; each row names
// its reporting entity by a key reference.
#pragma once

#include "forms/foreign/T11341Section.h"

namespace t1 {

class FormT11341s4 : public FormT11341Section {
public:
    static constexpr const char* kName = "T11341s4";
    using Self = FormT11341s4;
    // The getters its filing calls by name.
    static const GetterTable& getters();

    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
    // The links of its computed cells.
    static std::span<const LineDecl> lines();

    void trans_re_acct_num_cal(int r);
    void trans_re_name_cal(int r);
    void acquisition_re_acct_num_cal(int r);
    void acquisition_re_name_cal(int r);
    void percent_re_acct_num_cal(int r);
    void fa_other_type_re_acct_num_cal(int r);
    void fa_other_type_re_name_cal(int r);

    // --- what the T1134 document reads, by row ---
    bool IsTransactionInvolvedEntity(int r) const;
    bool IsForeignAffiliateTransactionInvolvedEntity(int r) const;
    bool IsEquityAndSurplusEntitlementChange(int r) const;
    bool IsOtherTransactionInvolvedEntityList(int r) const;
    // A provision mark: "1" when ticked, else "".
    std::string mark(const char* column, int r) const;
    // Whether row r reports provision `mark` ("provision883" ...): only while
    // its question is answered yes; then the row's own mark, or, when no
    // row of the supplement is marked under an answered question, every row.
    bool provisionIndicator(const char* mark, int r) const;

private:
    // The name of the key row the pair names; the filer's full name for key
    // row 1 of the first key copy.
    void nameWithFiler(const char* pairBase, int r);
};

class FormT11341s4s final : public T11341SectionDef<FormT11341s4> {};

} // namespace t1
