// "RENTASST", a Manitoba Rent Assist statement, one copy per statement:
// kept with the return, read by no other form, never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRENTASST : public FormData {
public:
    static constexpr const char* kName = "RENTASST";
    static std::span<const LineDecl> lines() { return {}; }
    void add_fields() override;
    int printNum() override { return -1; }
};

class FormRENTASSTs final : public InfoDef<FormRENTASST> {};

} // namespace t1
