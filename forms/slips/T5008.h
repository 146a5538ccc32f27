// The entry-only slips "T5008" (securities transactions) and "T1204"
// (government service contract payments): they keep what the user types
// and copy the taxpayer's SIN; no other form reads them.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

// The copy of the ID form's SIN into box12 of an entry-only slip.
class FormEntryOnly : public FormData {
public:
    static std::span<const LineDecl> lines();
    using Self = FormEntryOnly;
    const CalcTable& calcTable() const override;
#define LINE(name, sources) void name##_cal();
#include "forms/slips/EntryOnlyLines.inc"
#undef LINE
};

class FormT5008 : public FormEntryOnly {
public:
    static constexpr const char* kName = "T5008";
    void add_fields() override;
};

class FormT5008s final : public slips::SlipDef<FormT5008> {};

} // namespace t1
