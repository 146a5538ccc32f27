// "T1356": the British Columbia clean buildings tax credit: 5% of your own
// eligible expenditures (line 6, BC479 line 60545) and your share of 5% of
// a partnership's (line 14, BC479 line 60546).
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1356 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1356";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static constexpr int kRows = 8;
    static std::span<const LineDecl> lines();
    using Self = FormT1356;
    int printNum() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1356Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT1356s final : public credits::CreditDef<FormT1356> {};

} // namespace t1
