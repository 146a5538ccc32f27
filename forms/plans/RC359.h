// "RC359", tax on excess employees profit-sharing plan amounts: the excess
// of the T4PS slips, less 20% of line 4, is deducted (T1 line 22900) and
// taxed at the rate of the province of residence (T1 line 41800).
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRC359 : public FormData {
public:
    static constexpr const char* kName = "RC359";
    static std::span<const LineDecl> lines();
    using Self = FormRC359;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RC359Lines.inc"
#include "forms/Rows.inc"
};

class FormRC359s final : public InfoDef<FormRC359> {};

} // namespace t1
