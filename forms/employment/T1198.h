// "T1198": statement of a qualifying retroactive lump-sum payment, one copy
// per payment. The principal amount is broken down by the year it relates
// to (lines 68520 to 68560, the last for the current year), with its total
// (line 68519), the interest and the whole payment (line 68518). No other
// form reads it; page 0 keeps each line's total over the copies.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1198 : public FormData {
public:
    static constexpr const char* kName = "T1198";
    static std::span<const LineDecl> lines();
    using Self = FormT1198;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T1198Lines.inc"
#include "forms/Rows.inc"
    void sum_line685_cal(int row);
};

class FormT1198s final : public InfoDef<FormT1198> {};

} // namespace t1
