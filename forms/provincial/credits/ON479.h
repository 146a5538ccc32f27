// "ON479" (5006-TC): the Ontario credits: the childcare (CARE) credit of
// ON479-A, the seniors care at home and seniors' public transit credits,
// the political contribution credit (ON479WS), the focused flow-through
// share resource expenses credit (T1221) and the co-operative education
// credit (ON-WSA). T1 line 47900 takes line 20.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormON479 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "ON479";
    static constexpr const char* kFormNumber = "5006-TC";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormON479;
    int printNum() override { return 0; }
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/ON479Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormON479s final : public credits::CreditDef<FormON479> {};

} // namespace t1
