// "ON428MJ" (9406-C): Ontario tax for multiple jurisdictions. Ontario's
// five brackets on the whole taxable income, less Ontario's credit block
// (T2203), at Ontario's share; for a resident the credits granted in full
// (the adoption and pension amounts restored outside the share, the
// dividend credit, the foreign tax credit, the LIFT credit of ON428-AMJ,
// the farmers' food donation credit) and the health premium. The surtax
// and the tax reduction are worked before the share and then allocated.
#pragma once

#include "forms/mj/Form428MJ.h"

namespace t1 {

class FormON428MJ : public Form428MJ {
public:
    using Self = FormON428MJ;
    static constexpr const char* kFormNumber = "9406-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/mj/ON428MJLines.inc"
#include "forms/Rows.inc"

protected:
    int printNumber() const override { return 2; }
};

class FormON428MJs final : public Form428Def<FormON428MJ> {};

} // namespace t1
