// "AB428" (5009-C): Alberta tax and credits. The frame's credits and five
// brackets; the first 200 of gifts at 60%; then the additional tax for
// minimum tax purposes, the foreign tax credit and the political
// contribution tax credit.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormAB428 : public Form428 {
public:
    using Self = FormAB428;
    static constexpr const char* kFormNumber = "5009-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/AB428Lines.inc"
#include "forms/Rows.inc"
};

class FormAB428s final : public Form428Def<FormAB428> {};

} // namespace t1
