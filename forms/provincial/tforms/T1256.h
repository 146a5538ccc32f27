// "T1256": the Manitoba community enterprise development tax credit (form T1256).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT1256 : public EquityForm<FormT1256> {
public:
    static constexpr const char* kName = "T1256";
    static const equity::Layout kLayout;
};

class FormT1256s final : public credits::CreditDef<FormT1256> {};

} // namespace t1
