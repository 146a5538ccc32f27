// The seniors' home renovation schedules BC(S12) (5010-S12) and NB(S12)
// (5004-S12): the expenses of up to 24 rows, less those not eligible, at
// most 10,000, less the part claimed by others. BC479 line 60480 takes
// BC(S12) line 5; NB(S12) works the New Brunswick credit itself (line 7,
// which T1 line 47900 takes).
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class RenovationCopy : public credits::CreditCopy {
public:
    static constexpr int kRows = 24;
#define T1_ROWS_MEMBERS "forms/provincial/credits/RenovationLines.inc"
#include "forms/Rows.inc"

protected:
    explicit RenovationCopy(double expenseMax) : expenseMax_(expenseMax) {}
    void expenseRows();     // the rows and lines 1 to 4
    void addressFields();   // the address of the eligible dwelling

private:
    double expenseMax_;
};

class FormBC_S12_ : public RenovationCopy {
public:
    static constexpr const char* kName = "BC(S12)";
    static constexpr const char* kFormNumber = "5010-S12";
    static constexpr bool kLazy = true;
    FormBC_S12_();
    static std::span<const LineDecl> lines();
    using Self = FormBC_S12_;
    int printNum() override;
    const CalcTable& calcTable() const override;

protected:
    void startFields() override;
    void internalFields() override;
};

class FormNB_S12_ : public RenovationCopy {
public:
    static constexpr const char* kName = "NB(S12)";
    static constexpr const char* kFormNumber = "5004-S12";
    static constexpr bool kLazy = true;
    FormNB_S12_();
    static std::span<const LineDecl> lines();
    using Self = FormNB_S12_;
    int printNum() override;
    const CalcTable& calcTable() const override;

protected:
    void startFields() override;
    void internalFields() override;
};

class FormBC_S12_s final : public credits::CreditDef<FormBC_S12_> {};
class FormNB_S12_s final : public credits::CreditDef<FormNB_S12_> {};

} // namespace t1
