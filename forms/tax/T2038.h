// "T2038(IND)", the investment tax credit of an individual: the credits
// earned in the year at their rates (Part B, with the slips' credits), the
// recapture (Part C, added to federal tax), the credit deducted from
// federal tax (Part D; under the minimum tax, at most what keeps the tax
// from falling below the minimum amount), the refundable credit, the
// amounts applied to other years (Part E) and the credit left (Part F).
// Built on first use: the four fields the T1 and the T691 read exist from
// the start. The T691 reads this form and this form the T691: the two
// settle together.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT2038_IND_ : public FormData {
public:
    static constexpr const char* kName = "T2038(IND)";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT2038_IND_;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/tax/T2038Lines.inc"
#include "forms/Rows.inc"
};

class FormT2038_IND_s final : public InfoDef<FormT2038_IND_> {};

} // namespace t1
