// "NT479" (5012-TC): the Northwest Territories cost of living tax credit:
// the basic credit on adjusted net income and the supplement for the
// person and a spouse or common-law partner, less both basic credits. T1
// line 47900 takes line 62510. Built on first use; the supplement is
// claimed on one return of a couple (line 7).
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormNT479 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "NT479";
    static constexpr const char* kFormNumber = "5012-TC";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormNT479;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/NT479Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

// The other return's line 7 is linked from the start (first row); the rest
// once the form is built.
class FormNT479s final : public credits::CreditDef<FormNT479> {
public:
    void add_cal_srcs() override {
        declareLines(*this, FormNT479::lines().first(1), FormNT479::lines());
        if (!internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, FormNT479::lines().subspan(1), FormNT479::lines()); }
};

} // namespace t1
