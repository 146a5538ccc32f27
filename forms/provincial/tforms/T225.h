// "T225": the Nova Scotia innovation equity tax credit (form T225).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT225 : public EquityForm<FormT225> {
public:
    static constexpr const char* kName = "T225";
    static const equity::Layout kLayout;
};

class FormT225s final : public credits::CreditDef<FormT225> {};

} // namespace t1
