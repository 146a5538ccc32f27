// "ON428" (5006-C): Ontario tax and credits. The frame's credits and five
// brackets; then the surtax, the Ontario tax reduction, the LIFT credit
// (ON428-A), the food program credit and the Ontario health premium.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormON428 : public Form428 {
public:
    using Self = FormON428;
    static constexpr const char* kFormNumber = "5006-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    int printNum() override { return 2; }
    const CalcTable& calcTable() const override;

    // The health premium from the premium chart (OHP_line1 and the chart's
    // amounts) of `form`, this form when empty.
    static double healthPremium(std::string_view form);

#define T1_ROWS_MEMBERS "forms/provincial/ON428Lines.inc"
#include "forms/Rows.inc"

private:
    // A cell of the health premium chart (OHP_line<row>_col<column>).
    static void premiumCell();
};

class FormON428s final : public Form428Def<FormON428> {};

} // namespace t1
