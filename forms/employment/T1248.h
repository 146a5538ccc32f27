// "T1248": residency status. The return is prepared for a resident of
// Canada: a factual resident's box gives status 5 (line 17700); the
// non-resident and deemed non-resident boxes are refused.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1248 : public FormData {
public:
    static constexpr const char* kName = "T1248";
    static std::span<const LineDecl> lines();
    using Self = FormT1248;

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T1248Lines.inc"
#include "forms/Rows.inc"
};

class FormT1248s final : public InfoDef<FormT1248> {};

} // namespace t1
