// "T691", the alternative minimum tax of one return (one copy, built with
// the return). Part 1 adjusts taxable income for minimum tax purposes and
// works the minimum amount (line 108); part 2 the basic federal tax less the
// carry-over applied; part 3 the regular tax the minimum amount is compared
// with; part 4 the special foreign tax credit; part 5 the net minimum tax;
// part 6 the federal tax when it applies; part 7 the base of the provinces'
// own minimum tax; part 8 the carry-over (brought in from CARRY AMT1,
// applied on T1 line 40427, carried forward to CARRY AMT3); part 9 the
// resource deductions and carrying charges of line 67860.
//
// The T1 and the other forms take these results through their links only:
// the form stores nothing into another form, so what they read is always
// the settled amount of this copy's own return.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT691 : public FormData {
public:
    static constexpr const char* kName = "T691";
    static std::span<const LineDecl> lines();
    using Self = FormT691;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/tax/T691Lines.inc"
#include "forms/Rows.inc"
};

class FormT691s final : public InfoDef<FormT691> {};

} // namespace t1
