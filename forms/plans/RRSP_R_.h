// "RRSP(R)": an RRSP contribution receipt, one copy per receipt (the CRA
// download adds them, the user may too). Schedule 7 adds up the amounts
// of every copy. Never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormRRSP_R_ : public FormData {
public:
    static constexpr const char* kName = "RRSP(R)";
    static std::span<const LineDecl> lines();
    using Self = FormRRSP_R_;

    void add_fields() override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/RRSP_R_Lines.inc"
#include "forms/Rows.inc"
};

class FormRRSP_R_s final : public InfoDef<FormRRSP_R_> {};

} // namespace t1
