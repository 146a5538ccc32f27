// "T2202": tuition and enrolment certificate (see Tuition.h).
#pragma once

#include "forms/slips/Tuition.h"

namespace t1 {

class FormT2202 : public FormTuition {
public:
    void add_fields() override;
};

class FormT2202s : public FormDef<FormT2202> {
public:
    void init() override;
    void add_cal_srcs() override { declareTuitionSources(*this); }
};

} // namespace t1
