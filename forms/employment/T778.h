// "T778": child care expenses deduction. The children chart gives the
// limits by age (8,000 under 7, 11,000 with the disability tax credit, 5,000
// aged 7 to 16 or older and infirm); the claim of the lower-income spouse
// (or of a single parent) is the least of the limits, the expenses and
// two-thirds of earned income (line 9). The higher-income spouse claims
// by the weeks or months of the other spouse's situation (lines 10 to 25).
// T1 line 21400 takes line 9 or line 25. Built on first use.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT778 : public FormData {
public:
    static constexpr const char* kName = "T778";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT778;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T778Lines.inc"
#include "forms/Rows.inc"
    void first_name_child_cal(int row);
};

class FormT778s final : public InfoDef<FormT778> {};

} // namespace t1
