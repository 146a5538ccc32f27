// "RC267", contributions to a United States employer-sponsored retirement
// plan (temporary assignment in the United States): the deduction (T1
// line 20700) and the pension adjustment (line 20600). One copy per return.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRC267 : public FormData {
public:
    static constexpr const char* kName = "RC267";
    static std::span<const LineDecl> lines();
    using Self = FormRC267;

    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RC267Lines.inc"
#include "forms/Rows.inc"
};

class FormRC267s final : public InfoDef<FormRC267> {};

} // namespace t1
