// "RC383", tax-exempt earned income for a PRPP: the tax-exempt employment
// income of the T4 slips and other tax-exempt earned income, the amount
// of line 58820 and the amounts for HBP and LLP repayments. Feeds no other
// calculation; one copy per return.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRC383 : public FormData {
public:
    static constexpr const char* kName = "RC383";
    static std::span<const LineDecl> lines();
    using Self = FormRC383;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RC383Lines.inc"
#include "forms/Rows.inc"
};

class FormRC383s final : public InfoDef<FormRC383> {};

} // namespace t1
