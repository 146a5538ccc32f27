// "T4E": statement of employment insurance and other benefits, one copy per
// slip. Its six other-information slots add directly into the nine box
// fields of its code list (no accumulators); each copy also computes the
// chart of the EI benefit repayment.
#pragma once

#include "forms/slips/SlipKit.h"

namespace t1 {

#define T4E_CODES(X) X("18") X("24") X("26") X("27") X("30") X("33") X("35") X("36") X("37")

class FormT4E : public FormData, public slips::SlotCounting {
public:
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
    bool form_validate(FieldData& f) override;
    const CalcTable& calcTable() const override;
    void recount() override;

    void trigger_cal() {
        if (slips::countsOnEdit(*this)) recount();
    }
    void box12_cal();
    void line11900_cal();
    void earnedIncome_cal() { line11900_cal(); }
    void line53450_cal();
    void repay_eng_line0_cal();
    void repay_eng_line1_cal();
    void repay_eng_line2_cal();
    void repay_eng_line3_cal();
    void repay_eng_line4_cal();
    void repay_fre_line0_cal() { same("repay_eng_line0"); }
    void repay_fre_line1_cal() { same("repay_eng_line1"); }
    void repay_fre_line2_cal() { same("repay_eng_line2"); }
    void repay_fre_line3_cal() { same("repay_eng_line3"); }
    void repay_fre_line4_cal() { same("repay_eng_line4"); }

private:
    static void same(const char* line);
};

class FormT4Es : public FormDef<FormT4E> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
