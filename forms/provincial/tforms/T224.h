// "T224": the Nova Scotia venture capital tax credit (form T224).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT224 : public EquityForm<FormT224> {
public:
    static constexpr const char* kName = "T224";
    static const equity::Layout kLayout;
};

class FormT224s final : public credits::CreditDef<FormT224> {};

} // namespace t1
