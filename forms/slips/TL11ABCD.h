// "TL11ABCD": tuition and enrolment certificate of the TL11 kinds (see
// Tuition.h); the T2202 with fewer header fields.
#pragma once

#include "forms/slips/Tuition.h"

namespace t1 {

class FormTL11ABCD : public FormTuition {
public:
    static constexpr const char* kName = "TL11ABCD";
    void add_fields() override;
};

class FormTL11ABCDs final : public slips::SlipDef<FormTL11ABCD> {};

} // namespace t1
