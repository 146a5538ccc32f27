// "SK428" (5008-C): Saskatchewan tax and credits. The frame's credits with
// the amounts for dependent children and seniors, and three brackets; then
// the additional tax for minimum tax purposes, the foreign tax credit and
// the political, labour-sponsored, mineral exploration and graduate
// tuition credits.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormSK428 : public Form428 {
public:
    using Self = FormSK428;
    static constexpr const char* kFormNumber = "5008-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
    // The chart of the dependent children (five rows), on the page in
    // progress; the form's multiple-jurisdiction twin has it too.
    static void declareChildren(FormData& form);

#define T1_ROWS_MEMBERS "forms/provincial/SK428Lines.inc"
#include "forms/Rows.inc"
};

class FormSK428s final : public Form428Def<FormSK428> {};

} // namespace t1
