// "NU428" (5014-C): Nunavut tax and credits. The frame's credits with the
// amount for young children, and four brackets; then the territorial
// minimum tax, the foreign tax credit and an entered credit.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormNU428 : public Form428 {
public:
    using Self = FormNU428;
    static constexpr const char* kFormNumber = "5014-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    const CalcTable& calcTable() const override;

    // Declares the list of young children on the page in progress of
    // `form`: for each row its name, relationship, date of birth and SIN.
    static void declareChildren(FormData& form);

#define T1_ROWS_MEMBERS "forms/provincial/NU428Lines.inc"
#include "forms/Rows.inc"
};

class FormNU428s final : public Form428Def<FormNU428> {};

} // namespace t1
