// "T11341s1": section 1.B of a T1134 supplement, the reporting entities
// holding shares of the supplement's affiliate: its direct shareholders
// (1.B.I) with their election under subsection 93.1, the holders of common
// (1.B.II) and preferred (1.B.III) shares with their equity percentage and
// adjusted cost base, and the lowest-tier Canadian shareholders (1.B.IV).
// Three rows per group and copy; each row names its reporting entity by a
// key reference and shows its name or account number.
#pragma once

#include "forms/foreign/T11341Section.h"

namespace t1 {

class FormT11341s1 : public FormT11341Section {
public:
    static constexpr const char* kName = "T11341s1";
    using Self = FormT11341s1;
    // The getters its filing calls by name.
    static const GetterTable& getters();

    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
    // The links of its computed cells.
    static std::span<const LineDecl> lines();

    void re_name_cal(int r);
    void re_BN_cal(int r);
    void re_SIN_cal(int r);
    void re_trust_number_cal(int r);
    void re_partnership_number_cal(int r);
    void re_common_share_acct_num_cal(int r);
    void re_prefer_share_acct_num_cal(int r);
    void low_tier_re_name_cal(int r);
    void low_tier_re_BN_cal(int r);
    void low_tier_re_SIN_cal(int r);
    void low_tier_re_trust_number_cal(int r);
    void low_tier_re_partnership_number_cal(int r);
};

class FormT11341s1s final : public T11341SectionDef<FormT11341s1> {};

} // namespace t1
