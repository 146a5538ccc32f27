// "T11341s5": Part III of a T1134 supplement, filed for a controlled
// affiliate: each reporting entity's participating percentage in the
// affiliate and whether it changed. Thirty rows per copy; each row names
// its reporting entity by a key reference and shows its account number.
#pragma once

#include "forms/foreign/T11341Section.h"

namespace t1 {

class FormT11341s5 : public FormT11341Section {
public:
    static constexpr const char* kName = "T11341s5";
    static constexpr int kRows = 30;
    using Self = FormT11341s5;
    // The getters its filing calls by name.
    static const GetterTable& getters();

    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
    // The links of its computed cells.
    static std::span<const LineDecl> lines();

    void re_acct_num_cal(int r);
};

class FormT11341s5s final : public T11341SectionDef<FormT11341s5> {};

} // namespace t1
