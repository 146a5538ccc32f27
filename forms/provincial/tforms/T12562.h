// "T12562": the Manitoba employee share purchase tax credit (form T1256-2): a refundable part
// (MB479 line 61490) and a non-refundable part claimed against Manitoba tax
// (MB428 line 60860).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT1256_2 : public EquityForm<FormT1256_2> {
public:
    static constexpr const char* kName = "T12562";
    static constexpr const char* kFormNumber = "T1256-2";
    static const equity::Layout kLayout;
};

class FormT1256_2s final : public credits::CreditDef<FormT1256_2> {};

} // namespace t1
