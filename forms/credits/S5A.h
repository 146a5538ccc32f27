// "S5A" (5000-S5), the dependant form: one copy per dependant, with the
// claims made for that person and the worksheets of the federal amounts
// (lines 30400, 30425, 30450, 30500, 31800, 33199) and of the provincial
// ones of the province of residence. Built at start-up; copies are added by
// the user.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

// The provincial eligible-dependant amounts that reduce the caregiver and
// infirm-dependant amounts of the provinces with a line 58200.
#define T1_S5A_PROVINCIAL_DEPENDANT_SOURCES                                                                     \
    "chart2_claim30400 ID:dec31_province_internal AB428:line58160 MB428:line58160 NB428:line58160"           \
    " NL428:line58160 NS428:line58160 NT428:line58160 NU428:line58160 PE428:line58160 SK428:line58160" \
    " YT428:line58160"

namespace t1 {

class FormS5A : public FormData {
public:
    using Self = FormS5A;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S5ALines.inc"
#include "forms/Rows.inc"

private:
    static int bornIn();
    static bool ageTest();
    static double provincialDependant();
    void sectionText(const char* claim, const std::string& text);
};

class FormS5As final : public credits::SingleDef<FormS5A> {
public:
    FormS5As() : SingleDef("S5A", "5000-S5") {}
    void init() override {
        SingleDef::init();
        formAlias = "Dependant/Child's Amounts";
    }
};

} // namespace t1
