// "T11341s2": sections 1.C and 1.D of a T1134 supplement, for each
// reporting entity: its equity percentage in the affiliate at the start and
// end of the year, the debts between the two and whether they were reported
// on form T106, the debt election and the interest tracking answers (1.C);
// and the foreign affiliate dumping answers under section 212.3 (1.D).
// Three rows per group and copy; each row names its reporting entity by a
// key reference and shows its account number.
#pragma once

#include "forms/foreign/T11341Section.h"

namespace t1 {

class FormT11341s2 : public FormT11341Section {
public:
    static constexpr const char* kName = "T11341s2";
    using Self = FormT11341s2;
    // The getters its filing calls by name.
    static const GetterTable& getters();

    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
    // The links of its computed cells.
    static std::span<const LineDecl> lines();

    void re_acct_num_cal(int r);
    void fa_dump_re_acct_num_cal(int r);
};

class FormT11341s2s final : public T11341SectionDef<FormT11341s2> {};

} // namespace t1
