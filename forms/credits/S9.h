// "S9" (5000-S9), donations and gifts: the federal credit on the gifts
// that the donation worksheet gathers, limited to 75% of net income (plus
// 25% of the capital amounts on gifts of property), at 15% on the first
// 200, 33% on the part paid out of taxable income above the top bracket
// threshold and 29% on the rest. One copy, built at start-up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

namespace t1 {

class FormS9 : public FormData {
public:
    using Self = FormS9;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S9Lines.inc"
#include "forms/Rows.inc"

private:
    // The receipts whose row code passes `pick`; the U.S. column prorated
    // to what the limit allows when `withUS`.
    static double receipts(bool (*pick)(const std::string&), bool withUS);
    // The carry-forward taken out of the line 34200 gifts: what exceeds the
    // recent earlier years and the year's gifts (0 or negative).
    static double carryBeyondGifts();
    static double recentAndYear();
};

class FormS9s final : public credits::SingleDef<FormS9> {
public:
    FormS9s() : SingleDef("S9", "5000-S9") {}
};

} // namespace t1
