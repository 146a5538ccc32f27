// "BC428" (5010-C): British Columbia tax and credits. The frame's credits
// (with no bankruptcy share on the basic, disability, caregiver and
// transferred amounts, and the gift credit from the worksheet) and seven
// brackets; then the BC tax reduction, the logging, political,
// employee investment and T1231 credits.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormBC428 : public Form428 {
public:
    using Self = FormBC428;
    static constexpr const char* kFormNumber = "5010-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/BC428Lines.inc"
#include "forms/Rows.inc"
};

class FormBC428s final : public Form428Def<FormBC428> {};

} // namespace t1
