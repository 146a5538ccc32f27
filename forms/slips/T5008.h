// The entry-only slips "T5008" (securities transactions) and "T1204"
// (government service contract payments): they keep what the user types
// and copy the taxpayer's SIN; no other form reads them.
#pragma once

#include "model/FormBase.h"

namespace t1 {

// The copy of the ID form's SIN into box12 of an entry-only slip.
class FormEntryOnly : public FormData {
public:
    using Self = FormEntryOnly;
    const CalcTable& calcTable() const override;
#define LINE(name, sources) void name##_cal();
#include "forms/slips/EntryOnlyLines.inc"
#undef LINE
};

// The links of the entry-only slip definitions.
void declareEntryOnlyLines(FormBase& def);

class FormT5008 : public FormEntryOnly {
public:
    void add_fields() override;
};

class FormT5008s : public FormDef<FormT5008> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
