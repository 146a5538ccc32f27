#include "forms/slips/T5008.h"
#include "forms/Lines.h"

#include "forms/slips/T1204.h"

#include <string>

namespace t1 {

const CalcTable& FormEntryOnly::calcTable() const {
    static const CalcTable t{{
#define LINE(name, sources) CALC(name),
#include "forms/slips/EntryOnlyLines.inc"
#undef LINE
    }};
    return t;
}

void FormEntryOnly::box12_cal() { resultText(text("SIN", "ID")); }

std::span<const LineDecl> FormEntryOnly::lines() {
    static constexpr LineDecl kLines[] = {
#define LINE T1_LINE_ROW
#include "forms/slips/EntryOnlyLines.inc"
#undef LINE
    };
    return kLines;
}

void FormT5008::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"year", kText}, {"box10", kText}, {"box11", kText}, {"box12", kSIN}, {"box13", kText},
                {"box14", kText}, {"box15", kText}, {"box16", kNumber}, {"box17", kText}, {"box18", kText},
                {"box19", kMoney}, {"box20", kMoney}, {"box21", kMoney, 7}, {"box22", kText}, {"box23", kNumber},
                {"box24", kText}});
    for (int r = 1; r <= 10; ++r) {
        const std::string p = "recipient" + std::to_string(r);
        new_field(p + "_last_name", kText);
        new_field(p + "_first_name", kText);
        new_field(p + "_initials", kText);
    }
    for (int i = 1; i <= 9; ++i) new_field("dealer_name" + std::to_string(i), kText);
}

void FormT1204::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    pageNum = 1;
    new_fields({{"year", kText}, {"box23", kText}, {"box82", kMoney}, {"box84", kMoney}, {"box12", kSIN},
                {"box61", kText}, {"box86", kText}, {"payerName", kText}, {"payerAcctNum", kText}});
}

} // namespace t1
