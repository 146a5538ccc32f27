// "ON-BEN" (5006-TG): the application for the Ontario trillium benefit and
// the Ontario senior homeowners' property tax grant. It computes nothing:
// the marks and amounts of the application and the chart of residences,
// read by the filing line map and the review.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormON_BEN : public credits::CreditCopy {
public:
    static constexpr const char* kName = "ON-BEN";
    static constexpr const char* kFormNumber = "5006-TG";
    static constexpr bool kLazy = false;
    static constexpr int kResidenceRows = 8;
    static std::span<const LineDecl> lines() { return {}; }
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

protected:
    void internalFields() override;
};

class FormON_BENs final : public credits::CreditDef<FormON_BEN> {};

} // namespace t1
