// "S6" (5000-S6), the Canada workers benefit: eligibility, working income
// and adjusted family net income (with the spouse's column), the basic
// amount and the disability supplement phased in with working income and
// out with family net income, by the parameters of the province, and the
// advance payments to account for. One copy, built at start-up.
#pragma once

#include "forms/credits/Credits.h"
#include "forms/figures/Federal.h"

#include <span>

namespace t1 {

class FormS6 : public FormData {
public:
    using Self = FormS6;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S6Lines.inc"
#include "forms/Rows.inc"

private:
    // The parameters of the calculation's province.
    static const fed::CwbJurisdiction& jurisdiction();
    // The group of the family by the answers (eligible dependant, spouse).
    static const fed::CwbGroup& group();
    // This return's answer of an eligible spouse who can be one.
    static bool hasEligibleSpouse();
    // The same, read on the spouse's S6 (its mirrors of this return).
    static bool spouseGate();
    static bool claims(const char* answer);
};

class FormS6s final : public credits::SingleDef<FormS6> {
public:
    FormS6s() : SingleDef("S6", "5000-S6") {}
};

} // namespace t1
