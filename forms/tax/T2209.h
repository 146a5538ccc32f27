// "T2209", federal foreign tax credits: one copy per foreign country, the
// country numbered 0 to 4 (foreign_country; 0 when there is only one). A
// copy collects its country's slot of the slips' foreign income and tax and
// the amounts entered for income no slip reports, and works the credit for
// non-business and business income tax (line 12), the same under the basic
// federal tax less the Quebec and Yukon First Nation abatements (the M
// lines), and the special foreign tax credit of the minimum tax (line 91).
// Its results stand in five numbered slots: the T1 and T2036 take, per
// slot, the largest value over the copies.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>
#include <string>

namespace t1 {

class FormT2209 : public FormData {
public:
    static constexpr const char* kName = "T2209";
    static constexpr int kCountries = 5;
    static std::span<const LineDecl> lines();
    using Self = FormT2209;

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/tax/T2209Lines.inc"
#include "forms/Rows.inc"

private:
    int country();
    double slot(const char* form, const char* prefix);
    void inSlot(int k, const char* from);
    void ontarioShare(int k);
};

class FormT2209s final : public InfoDef<FormT2209> {
public:
    void init() override {
        InfoDef<FormT2209>::init();
        formAlias = "Foreign Country - federal";
    }
};

} // namespace t1
