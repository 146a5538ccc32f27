// "T4FHSA": first home savings account statement, one copy per slip. Each
// copy adds its boxes into the amounts of T1 lines 12905 and 12906 and the
// income on which tax was deducted.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

class FormT4FHSA : public FormData {
public:
    static constexpr const char* kName = "T4FHSA";
    static std::span<const LineDecl> lines();
    using Self = FormT4FHSA;
    void add_fields() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/T4FHSALines.inc"
#include "forms/Rows.inc"
};

class FormT4FHSAs final : public slips::SlipDef<FormT4FHSA> {};

} // namespace t1
