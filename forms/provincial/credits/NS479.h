// "NS479" (5003-TC): the Nova Scotia credits: the volunteer firefighters and
// ground search and rescue tax credit, and the children's sports and arts
// tax credit on the eligible expenses of each child. T1 line 47900 takes
// line 5.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormNS479 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "NS479";
    static constexpr const char* kFormNumber = "5003-TC";
    static constexpr bool kLazy = false;
    static constexpr int kChildren = 10;
    static std::span<const LineDecl> lines();
    using Self = FormNS479;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/NS479Lines.inc"
#include "forms/Rows.inc"
    void amount_cal(int row);
    void child_cal(int row);

    bool form_validate(FieldData& f, const std::string& typedText) override;

protected:
    void startFields() override;
    void internalFields() override;
};

class FormNS479s final : public credits::CreditDef<FormNS479> {};

} // namespace t1
