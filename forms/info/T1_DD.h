// "T1-DD", the direct deposit request: up to three bank accounts (branch,
// institution and account numbers) and which payments go where, with the
// taxpayer's name, SIN and address from the identification form. Built on
// first use; never printed. The numbers are digits only and are shown
// nowhere but on this form.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1_DD : public FormData {
public:
    static constexpr const char* kName = "T1-DD";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1_DD;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/info/T1_DDLines.inc"
#include "forms/Rows.inc"
};

class FormT1_DDs final : public InfoDef<FormT1_DD> {};

} // namespace t1
