// "T777s1": one labour mobility deduction, a schedule of the T777 copy of
// the employer the work was done for. The deduction is the smaller of the
// expenses and half the employment income at the temporary work location,
// at most 4,000; the owning T777 adds up its own schedules.
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"

#include <span>

namespace t1 {

class FormT777s1 : public FormDataSub {
public:
    static constexpr const char* kName = "T777s1";
    static std::span<const LineDecl> lines();
    using Self = FormT777s1;

    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T777s1Lines.inc"
#include "forms/Rows.inc"
};

class FormT777s1s final : public FormDef<FormT777s1, FormBaseSub> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
