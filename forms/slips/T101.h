// "T101": statement of resource expenses (flow-through shares), one copy per
// slip. It computes nothing; the resource credit forms read its boxes.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT101 : public FormData {
public:
    static constexpr const char* kName = "T101";
    static std::span<const LineDecl> lines() { return {}; }
    void add_fields() override;
};

class FormT101s final : public slips::SlipDef<FormT101> {};

} // namespace t1
