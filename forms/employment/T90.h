// "T90": income exempt from tax under the Indian Act: exempt employment
// income of the T4 slips and entered (line 10000), exempt pension, EI,
// other income and social assistance, less the deductions that relate to
// it (line 10026, read by Schedule 6 for the Canada workers benefit).
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT90 : public FormData {
public:
    static constexpr const char* kName = "T90";
    static std::span<const LineDecl> lines();
    using Self = FormT90;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T90Lines.inc"
#include "forms/Rows.inc"
};

class FormT90s final : public InfoDef<FormT90> {};

} // namespace t1
