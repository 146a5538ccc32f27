// "TL2": claim for meals and lodging expenses of an employee of a transport
// business, one copy per employer. The meals of the trip chart's column 2A
// count at 50% and those of long-haul truck drivers (column 2B) at 80%,
// the lodging in full, each less what the employer paid or reimbursed; the
// copy's total, line 12, goes to T1 line 22900. A copy with a total is
// filed by its three codes (meals, long-haul meals, lodging).
#pragma once

#include "forms/info/InfoDef.h"
#include "forms/slips/Getters.h"
#include "model/FormDataSFD.h"

#include <span>

namespace t1 {

class FormTL2 : public FormDataSFD {
public:
    static constexpr const char* kName = "TL2";
    static std::span<const LineDecl> lines();
    static const GetterTable& getters();
    using Self = FormTL2;

    void add_fields() override;
    void add_internal_fields() override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    void add_netfile_fields() override;

#define T1_ROWS_MEMBERS "forms/employment/TL2Lines.inc"
#include "forms/Rows.inc"
};

class FormTL2s final : public InfoDef<FormTL2> {};

} // namespace t1
