// "PRPP(R)": a PRPP contribution receipt, one copy per receipt. Schedule 7
// adds up the contributions of every copy and, apart, the employer's.
// Stores what the receipt says; computes nothing; never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormPRPP_R_ : public FormData {
public:
    static constexpr const char* kName = "PRPP(R)";
    static std::span<const LineDecl> lines() { return {}; }
    void add_fields() override;
    int printNum() override { return -1; }
};

class FormPRPP_R_s final : public InfoDef<FormPRPP_R_> {};

} // namespace t1
