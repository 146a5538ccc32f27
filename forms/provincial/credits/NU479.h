// "NU479" (5014-TC): the Nunavut credits: the cost of living tax credit on
// adjusted net income, with a single parent's supplement, and the
// political contribution tax credit, at most the Nunavut tax left after
// the cost of living credit. T1 line 47900 takes line 21. On a return of
// several jurisdictions the income and the tax are those allocated to
// Nunavut, and a person living elsewhere has only the political credit.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormNU479 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "NU479";
    static constexpr const char* kFormNumber = "5014-TC";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormNU479;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/NU479Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormNU479s final : public credits::CreditDef<FormNU479> {};

} // namespace t1
