// "RRSPHIST": the RRSP history the CRA keeps, year by year (undeducted
// contributions, contributions, repayments, deductions). Shown only:
// nothing computes or reads it; never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRRSPHIST : public FormData {
public:
    static constexpr const char* kName = "RRSPHIST";
    static constexpr int kRows = 60;
    static std::span<const LineDecl> lines() { return {}; }
    void add_fields() override;
    int printNum() override { return -1; }
};

class FormRRSPHISTs final : public InfoDef<FormRRSPHIST> {};

} // namespace t1
