// "MEDICAL", the medical expenses of a return: up to 30 receipts and three
// kinds of expense with limits of their own (attendant care, a van adapted
// for a wheelchair, the moving expenses of a patient). Each copy gives its
// allowable total (T1 line 33099 adds every copy) and the parts Ontario
// allows above the federal limits. Built on first use; never printed.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormMEDICAL : public FormData {
public:
    using Self = FormMEDICAL;
    static constexpr int kRows = 30;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void add_internal_fields() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/MEDICALLines.inc"
#include "forms/Rows.inc"
};

class FormMEDICALs final : public FormDef<FormMEDICAL> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};

} // namespace t1
