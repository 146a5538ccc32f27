/*
 * Gathers tax-exempt income from the T4 slips and the APPENDIX form into named fields, and copies
 * the identity lines from ID. Only the lines that read other forms have their methods here.
 */
#include "forms/plans/RC383.h"

#include "forms/Rows.h"

#include "model/Accessors.h"

namespace t1 {

const CalcTable& FormRC383::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/plans/RC383Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// The declarations and calcTable() include the same .inc file, so a row added there shows up in
// both.
std::span<const LineDecl> FormRC383::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/plans/RC383Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormRC383::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"line58750", kMoney, 0, 0}, {"line58810", kMoney, 0, 0}, {"line3", kMoney}, {"line4", kMoney, 0, 0},
                {"line5", kMoney, 0, 0}, {"line58820", kMoney}, {"line58830", kMoney, 0, 0},
                {"line58970", kMoney, 0, 0}, {"line9", kMoney}, {"last_name", kText}, {"first_name", kText},
                {"SIN", kSIN}});
}

int FormRC383::printNum() { return printWhenAny(*this, {"line3", "line58820", "line9"}); }

void FormRC383::line58750_cal() { result(fieldSumValue("box71", "T4")); }
// Adds two sources: 3,000 in box 88 over the slips and 500 on the APPENDIX give 3,500.
void FormRC383::line58810_cal() { result(fieldSumValue("box88", "T4") + num("line58810", "APPENDIX")); }
void FormRC383::last_name_cal() { resultText(text("last_name", "ID")); }
void FormRC383::first_name_cal() { resultText(text("first_name", "ID")); }
void FormRC383::SIN_cal() { resultText(text("SIN", "ID")); }

} // namespace t1
