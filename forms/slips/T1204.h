// "T1204": government service contract payments, an entry-only slip (see T5008.h).
#pragma once

#include "forms/slips/T5008.h"

namespace t1 {

class FormT1204 : public FormEntryOnly {
public:
    static constexpr const char* kName = "T1204";
    void add_fields() override;
};

class FormT1204s final : public slips::SlipDef<FormT1204> {};

} // namespace t1
