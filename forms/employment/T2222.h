// "T2222": northern residents deductions. The residency deduction (a daily
// amount for the days lived in zone A, half of it in zone B, less the
// non-taxable board and lodging benefits of the slips, at most 20% of net
// income) and the travel deduction (per trip the least of the travel
// benefit, the travel costs and the lowest return airfare; zone B trips at
// half). T1 line 25500 takes line 19.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT2222 : public FormData {
public:
    static constexpr const char* kName = "T2222";
    static std::span<const LineDecl> lines();
    using Self = FormT2222;

    void add_fields() override;
    int printNum() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T2222Lines.inc"
#include "forms/Rows.inc"
    void total_individual_cal(int row);
    void col6_trip_cal(int row);
    void col7_trip_cal(int row);
};

class FormT2222s final : public InfoDef<FormT2222> {};

} // namespace t1
