// "PE428" (5002-C): Prince Edward Island tax and credits. The frame's
// credits with the amount for young children and the teacher school
// supply amount, five brackets; then the low-income tax reduction, whose
// unused part passes to the spouse, claimed once per couple; the
// political contribution and equity tax credits; and the volunteer
// firefighter credit that T1 line 47900 takes.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormPE428 : public Form428 {
public:
    using Self = FormPE428;
    static constexpr const char* kFormNumber = "5002-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

    // The entries of `form` (PE428 or PE428MJ) the low-income tax reduction
    // and the school supply amount allow.
    static bool entryAccepted(const FormData& form, FieldData& f, const std::string& typedText);
    // Proposes the basic reduction (line 63370) on `form`: the person may
    // change or remove it.
    static void proposeBasicReduction(FormData& form);
    // The low-income tax reduction's claims of PE428 and PE428MJ (lines
    // 63380 to 63410 and the children's 60999_1), each worked from the
    // basic reduction (line 63370) as its line on the form says.
    static void reductionClaim(std::string_view line);

#define T1_ROWS_MEMBERS "forms/provincial/PE428Lines.inc"
#include "forms/Rows.inc"
};

class FormPE428s final : public Form428Def<FormPE428> {};

} // namespace t1
