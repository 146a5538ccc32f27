// "BC479" (5010-TC): the British Columbia credits: the sales tax credit,
// the seniors' home renovation credit (BC(S12)), the venture capital,
// mining exploration (T88), clean buildings (T1356) and training (T1014,
// T10141, T10142) credits and the renter's tax credit. T1 line 47900 takes
// line 42.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormBC479 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "BC479";
    static constexpr const char* kFormNumber = "5010-TC";
    static constexpr bool kLazy = true;
    static constexpr int kRentRows = 4;
    static std::span<const LineDecl> lines();
    using Self = FormBC479;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/BC479Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormBC479s final : public credits::CreditDef<FormBC479> {};

} // namespace t1
