// "RC269", contributions to a foreign pension plan or social security
// arrangement other than a United States one: the social security
// contributions that count like CPP contributions (credit, line 51200) or
// enhanced contributions (deduction, line 51201), the deduction for the
// foreign plan (T1 line 20700) and its pension adjustment (line 20600).
// One copy per return.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRC269 : public FormData {
public:
    static constexpr const char* kName = "RC269";
    static std::span<const LineDecl> lines();
    using Self = FormRC269;

    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RC269Lines.inc"
#include "forms/Rows.inc"
};

class FormRC269s final : public InfoDef<FormRC269> {};

} // namespace t1
