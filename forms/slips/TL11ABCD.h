// "TL11ABCD": tuition and enrolment certificate of the TL11 kinds (see
// Tuition.h); the T2202 with fewer header fields.
#pragma once

#include "forms/slips/Tuition.h"

namespace t1 {

class FormTL11ABCD : public FormTuition {
public:
    void add_fields() override;
};

class FormTL11ABCDs : public FormDef<FormTL11ABCD> {
public:
    void init() override;
    void add_cal_srcs() override { declareTuitionSources(*this); }
};

} // namespace t1
