// Schedule 7 (5000-S7): the RRSP and PRPP contributions of the year and of
// earlier years, the HBP and LLP repayments, the transfers and the
// deduction limit give the RRSP/PRPP deduction (T1 line 20800), the
// contributions carried forward, and the repayments missed that count as
// income (T1 line 12900). One copy per return, built at start-up.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormS7 : public FormData {
public:
    static constexpr const char* kName = "S7";
    static constexpr const char* kNumber = "5000-S7";
    static std::span<const LineDecl> lines();
    using Self = FormS7;

    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/S7Lines.inc"
#include "forms/Rows.inc"
};

class FormS7s final : public InfoDef<FormS7> {};

} // namespace t1
