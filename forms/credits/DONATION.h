// "DONATION", the donations worksheet behind Schedule 9: the year's gifts
// from slips and receipts, the unclaimed gifts of the five earlier years,
// the limit on gifts to U.S. charities, the part carried forward to next
// year and the transfers between spouses. One copy, built at start-up,
// never printed.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormDONATION : public FormData {
public:
    using Self = FormDONATION;
    static constexpr int kChart01Rows = 12;
    static constexpr int kChart02Rows = 10;
    static constexpr int kChart31Rows = 53;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/DONATIONLines.inc"
#include "forms/Rows.inc"

private:
    static double recentYears(const char* suffix);
};

class FormDONATIONs final : public credits::SingleDef<FormDONATION> {
public:
    FormDONATIONs() : SingleDef("DONATION", nullptr) {}
};

} // namespace t1
