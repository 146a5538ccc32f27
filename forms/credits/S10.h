// "S10" (5000-S10), EI premiums and Quebec parental insurance plan (QPIP)
// premiums of a resident of Quebec: QPIP premiums on self-employment income
// and on employment income earned outside Quebec, and the EI premiums on
// employment income with the overpayment. One copy, built at start-up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormS10 : public FormData {
public:
    using Self = FormS10;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S10Lines.inc"
#include "forms/Rows.inc"
};

class FormS10s final : public credits::SingleDef<FormS10> {
public:
    FormS10s() : SingleDef("S10", "5000-S10") {}
};

} // namespace t1
