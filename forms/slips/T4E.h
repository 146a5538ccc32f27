// "T4E": statement of employment insurance and other benefits, one copy per
// slip. Its six other-information slots add directly into the nine box
// fields of its code list (no accumulators); each copy also computes the
// chart of the EI benefit repayment.
#pragma once

#include "forms/slips/Slip.h"
#include "forms/slips/SlipKit.h"

namespace t1 {

#define T4E_CODES(X) X("18") X("24") X("26") X("27") X("30") X("33") X("35") X("36") X("37")

class FormT4E : public FormData, public slips::SlotCounting {
public:
    static constexpr const char* kName = "T4E";
    static std::span<const LineDecl> lines();
    void afterLoad() override { recount(); }
    using Self = FormT4E;
    static constexpr int kSlots = 6;
    static std::span<const char* const> codes();
    // The return's benefit repayment for `benefits`, the regular benefits of
    // all its slips repayable at 30 %: 30 % of the lesser of those benefits
    // and the net income above the base, worked once for the return (each
    // copy's own chart sets one slip against the whole excess).
    static double returnRepayment(double benefits);

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
    void recount() override;

#define T1_ROWS_MEMBERS "forms/slips/T4ELines.inc"
#include "forms/Rows.inc"

private:
    static void same(const char* line);
};

class FormT4Es final : public slips::SlipDef<FormT4E> {};

} // namespace t1
