// "T1258": the New Brunswick small business investor tax credit (form T1258).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT1258 : public EquityForm<FormT1258> {
public:
    static constexpr const char* kName = "T1258";
    static const equity::Layout kLayout;
};

class FormT1258s final : public credits::CreditDef<FormT1258> {};

} // namespace t1
