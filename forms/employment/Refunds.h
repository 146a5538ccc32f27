// The deductions for amounts refunded out of registered plans:
// "T1043", excess RRSP transfers withdrawn from a RRIF (line 9), and "T746",
// the refund of unused RRSP, PRPP and SPP contributions (line 13). T1 line
// 23200 adds both. Built on first use.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1043 : public FormData {
public:
    static constexpr const char* kName = "T1043";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1043;

    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T1043Lines.inc"
#include "forms/Rows.inc"
};

class FormT1043s final : public InfoDef<FormT1043> {};

class FormT746 : public FormData {
public:
    static constexpr const char* kName = "T746";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT746;

    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T746Lines.inc"
#include "forms/Rows.inc"
};

class FormT746s final : public InfoDef<FormT746> {};

} // namespace t1
