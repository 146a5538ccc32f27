// "T1204": government service contract payments, an entry-only slip (see T5008.h).
#pragma once

#include "forms/slips/T5008.h"

namespace t1 {

class FormT1204 : public FormEntryOnly {
public:
    void add_fields() override;
};

class FormT1204s : public FormDef<FormT1204> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
