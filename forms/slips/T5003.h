// "T5003": statement of tax shelter information, one copy per slip. The
// amount of box 11 is routed to the one line field whose code box 12 gives.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT5003 : public FormData {
public:
    static constexpr const char* kName = "T5003";
    static std::span<const LineDecl> lines();
    using Self = FormT5003;
    void add_fields() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/T5003Lines.inc"
#include "forms/Rows.inc"

private:
    static void routed(int code);
};

class FormT5003s final : public slips::SlipDef<FormT5003> {};

} // namespace t1
