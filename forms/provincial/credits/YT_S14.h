// "YT(S14)" (5011-S14): the Yukon business carbon price rebates, one on
// the eligible mining assets (line 7) and one on the other eligible assets
// (line 12), each worked from a chart of capital cost allowance classes
// and prorated over the days of a short fiscal period. YT479 takes both.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormYT_S14_ : public credits::CreditCopy {
public:
    static constexpr const char* kName = "YT(S14)";
    static constexpr const char* kFormNumber = "5011-S14";
    static constexpr bool kLazy = false;
    static constexpr int kClasses = 7;
    static std::span<const LineDecl> lines();
    using Self = FormYT_S14_;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/YT_S14Lines.inc"
#include "forms/Rows.inc"
    void miningUCC_ucc_cca_cal(int row);
    void miningUCC_eligible_cal(int row);
    void UCC_ucc_cca_cal(int row);
    void UCC_eligible_cal(int row);

protected:
    void startFields() override;
};

class FormYT_S14_s final : public credits::CreditDef<FormYT_S14_> {};

} // namespace t1
