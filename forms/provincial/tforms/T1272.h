// "T1272": the Newfoundland and Labrador direct equity tax credit (form T1272).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT1272 : public EquityForm<FormT1272> {
public:
    static constexpr const char* kName = "T1272";
    static const equity::Layout kLayout;
    bool form_validate(FieldData& f, const std::string& typedText) override;
};

class FormT1272s final : public credits::CreditDef<FormT1272> {};

} // namespace t1
