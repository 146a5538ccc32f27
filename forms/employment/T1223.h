// "T1223": clergy residence deduction. The greater of one-third of the
// remuneration and 1,000 a month (at most 10,000), held to the fair rental
// value (or rent paid) less the exempt part, and to the remuneration; T1
// line 23100 takes line 23100. Built on first use.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1223 : public FormData {
public:
    static constexpr const char* kName = "T1223";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1223;

    void add_fields() override;
    void add_internal_fields() override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T1223Lines.inc"
#include "forms/Rows.inc"
};

class FormT1223s final : public InfoDef<FormT1223> {};

} // namespace t1
