// "NB428" (5004-C): New Brunswick tax and credits. The frame's credits and
// four brackets; then the low-income tax reduction, whose unused part
// passes to the spouse, claimed once per couple, and the political
// contribution tax credit.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormNB428 : public Form428 {
public:
    using Self = FormNB428;
    static constexpr const char* kFormNumber = "5004-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    // The entry checks of the low-income tax reduction lines and line 61670,
    // shared by NB428MJ.
    static bool entryAccepted(const FormData& form, FieldData& f, const std::string& typedText);
    void Form_Change(FieldData& f) override;
    int printNum() override { return 2; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/NB428Lines.inc"
#include "forms/Rows.inc"
};

class FormNB428s final : public Form428Def<FormNB428> {};

} // namespace t1
