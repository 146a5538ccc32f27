// The slips "T5008" (securities transactions) and "T1204" (government
// service contract payments). The T1204 keeps what the user types and copies
// the taxpayer's SIN; a T5008 is also one sale of Schedule 3: its proceeds
// (box 21), its cost (box 20, or the adjusted cost base the person enters in
// its place) and outlays give the gain or loss that Schedule 3 adds to its
// shares and mutual fund units.
#pragma once

#include "forms/slips/Slip.h"

namespace t1 {

// The copy of the ID form's SIN into box12 of an entry-only slip.
class FormEntryOnly : public FormData {
public:
    static std::span<const LineDecl> lines();
    using Self = FormEntryOnly;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/EntryOnlyLines.inc"
#include "forms/Rows.inc"
};

class FormT5008 : public FormData {
public:
    static constexpr const char* kName = "T5008";
    static std::span<const LineDecl> lines();
    using Self = FormT5008;
    void add_fields() override;
    void init_value() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/slips/T5008Lines.inc"
#include "forms/Rows.inc"

private:
    void periodAmount(bool firstPeriod, bool gain);
};

class FormT5008s final : public slips::SlipDef<FormT5008> {};

} // namespace t1
