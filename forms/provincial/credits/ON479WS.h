// "ON479WS" (5006-D1): the chart of the Ontario political contribution tax
// credit: the contributions of ON479 line 63110 in the column of their
// band; ON479 takes the columns' line 7. Never printed.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormON479WS : public credits::CreditCopy {
public:
    static constexpr const char* kName = "ON479WS";
    static constexpr const char* kFormNumber = "5006-D1";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormON479WS;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/ON479WSLines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;

private:
    static void bandLine1(int column);
    static void line3(int column);
    static void line5(int column);
    static void line7(int column);
};

class FormON479WSs final : public credits::CreditDef<FormON479WS> {};

} // namespace t1
