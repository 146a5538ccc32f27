/*
 * Derives from one slip the SIN, the part of box 16 that counts as income and the tax tied to box
 * 17; the remaining fields are entries. The derived amounts depend only on fields of the same
 * slip, so copies do not affect one another.
 */
#include "forms/slips/T4A_RCA.h"
#include "forms/Lines.h"

#include <algorithm>

namespace t1 {

void FormT4A_RCA::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"box16_1", kMoney}, {"pension_tax", kMoney}});
    pageNum = 1;
    new_fields({{"year", kText}, {"box12", kMoney}, {"box14", kMoney}, {"box16", kMoney}, {"box17", kMoney},
                {"no_income_include", kText}, {"box18", kMoney}, {"box20", kMoney}, {"box22", kMoney},
                {"box24", kSIN}, {"recipient_last_name", kText}, {"recipient_first_name", kText},
                {"custodian_name", kText}, {"business_number", kText}, {"non_pension_tax", kMoney}});
}

const CalcTable& FormT4A_RCA::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4A_RCALines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT4A_RCA::box24_cal() { resultText(text("SIN", "ID")); }

// Any text in no_income_include takes the whole of box 16 out; there is no partial exclusion.
void FormT4A_RCA::box16_1_cal() { result(text("no_income_include").empty() ? num("box16") : 0); }

void FormT4A_RCA::pension_tax_cal() {
    // Without an amount in box 17 no tax belongs to it, whatever box 22 holds.
    if (num("box17") == 0) return resultWhole(0);
    if (num("non_pension_tax") == 0) return result(num("box22"));
    // The non-pension share comes off the tax: 500 less 120 leaves 380, and a share above box 22
    // leaves 0.
    result(std::max(num("box22") - num("non_pension_tax"), 0.0));
}

std::span<const LineDecl> FormT4A_RCA::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4A_RCALines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
