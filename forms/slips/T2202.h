// "T2202": tuition and enrolment certificate (see Tuition.h).
#pragma once

#include "forms/slips/Tuition.h"

namespace t1 {

class FormT2202 : public FormTuition {
public:
    static constexpr const char* kName = "T2202";
    void add_fields() override;
};

class FormT2202s final : public slips::SlipDef<FormT2202> {};

} // namespace t1
