// "T2036", the provincial or territorial foreign tax credit: one copy per
// foreign country, numbered as on T2209 (foreign_country empty for the
// first country, 1 to 4 for the others). The credit is the non-business
// income tax the federal credit left, at most the share of the provincial
// tax that the country's net non-business income bears; each 428 form
// takes, per country slot, the largest credit over the copies.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>
#include <string>

namespace t1 {

class FormT2036 : public FormData {
public:
    static constexpr const char* kName = "T2036";
    static constexpr int kCountries = 5;
    static std::span<const LineDecl> lines();
    using Self = FormT2036;

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/tax/T2036Lines.inc"
#include "forms/Rows.inc"

private:
    int country();
    double largestSlot(const char* prefix);
    void inSlot(int k);
};

class FormT2036s final : public InfoDef<FormT2036> {
public:
    void init() override {
        InfoDef<FormT2036>::init();
        formAlias = "Foreign Country - provincial";
    }
};

} // namespace t1
