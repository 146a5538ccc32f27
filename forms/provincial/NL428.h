// "NL428" (5001-C): Newfoundland and Labrador tax and credits. The frame's
// credits with the child care and adoption amounts, eight brackets; then
// the political contribution, direct equity and resort property credits,
// and the low-income tax reduction, whose unused part passes to the
// spouse, claimed once per couple.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormNL428 : public Form428 {
public:
    using Self = FormNL428;
    static constexpr const char* kFormNumber = "5001-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    // The entry checks of the low-income tax reduction lines and line 61820,
    // shared by NL428MJ.
    static bool entryAccepted(const FormData& form, FieldData& f, const std::string& typedText);
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/NL428Lines.inc"
#include "forms/Rows.inc"
};

class FormNL428s final : public Form428Def<FormNL428> {};

} // namespace t1
