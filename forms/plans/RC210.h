// "RC210", the statement of Canada workers benefit advance payments, one
// copy per statement; Schedule 6 reads its two boxes. Never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRC210 : public FormData {
public:
    static constexpr const char* kName = "RC210";
    static std::span<const LineDecl> lines();
    using Self = FormRC210;

    void add_fields() override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RC210Lines.inc"
#include "forms/Rows.inc"
};

class FormRC210s final : public InfoDef<FormRC210> {};

} // namespace t1
