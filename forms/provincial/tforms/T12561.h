// "T12561": the Manitoba small business venture capital tax credit (form T1256-1).
// A member of the equity credit frame (EquityCredit.h); built on first use.
#pragma once

#include "forms/provincial/tforms/EquityCredit.h"

namespace t1 {

class FormT1256_1 : public EquityForm<FormT1256_1> {
public:
    static constexpr const char* kName = "T12561";
    static constexpr const char* kFormNumber = "T1256-1";
    static const equity::Layout kLayout;
};

class FormT1256_1s final : public credits::CreditDef<FormT1256_1> {};

} // namespace t1
