// "NT428" (5012-C): Northwest Territories tax and credits. The frame's
// credits and four brackets; then the territorial minimum tax, the foreign
// tax credit and the political contribution tax credit.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormNT428 : public Form428 {
public:
    using Self = FormNT428;
    static constexpr const char* kFormNumber = "5012-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    const CalcTable& calcTable() const override;

    // The political contribution tax credit: the first 100 in full, the
    // worksheet's line (`line` of `worksheet`) for the next 800, and the
    // most the credit can be above that.
    static double politicalCredit(double contribution, std::string_view worksheet, std::string_view line);

#define T1_ROWS_MEMBERS "forms/provincial/NT428Lines.inc"
#include "forms/Rows.inc"
};

class FormNT428s final : public Form428Def<FormNT428> {};

} // namespace t1
