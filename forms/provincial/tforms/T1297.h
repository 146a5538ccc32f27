// "T1297": the Newfoundland and Labrador resort property investment tax credit (form T1297).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT1297 : public EquityForm<FormT1297> {
public:
    static constexpr const char* kName = "T1297";
    static const equity::Layout kLayout;
};

class FormT1297s final : public credits::CreditDef<FormT1297> {};

} // namespace t1
