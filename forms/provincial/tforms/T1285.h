// "T1285": the Nova Scotia equity tax credit (form T1285).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT1285 : public EquityForm<FormT1285> {
public:
    static constexpr const char* kName = "T1285";
    static const equity::Layout kLayout;
};

class FormT1285s final : public credits::CreditDef<FormT1285> {};

} // namespace t1
