/*
 * Splits the benefit of box 10 into a taxable-side amount and an exempt amount, and works out a
 * rate from boxes 11 and 14 and the issuer. The two split amounts depend on the same mark and
 * together equal box 10, so their conditions must remain opposites.
 */
#include "forms/slips/T5007.h"

#include "forms/Lines.h"

#include "model/Messages.h"
#include "model/Numbers.h"

#include <string>

namespace t1 {

void FormT5007::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"box10_1", kMoney}, {"exemptIncome", kMoney}, {"MB_rate", kPercent, 0, 2}});
    pageNum = 1;
    new_fields({{"year", kText}, {"indian", kText}, {"box10", kMoney}, {"box11", kMoney}, {"box12", kSIN},
                {"box13", kText}, {"box14", kPercent, 0, 2}, {"recipient_last_name", kText},
                {"recipient_first_name", kText}, {"recipient_initials", kText}, {"issuer", kText}});
    for (int i = 1; i <= 6; ++i) new_field("payer_name" + std::to_string(i), kText);
}

void FormT5007::init_value() {
    if (FieldData* f = field("issuer")) {
        f->setFieldValue("CA");
        f->setFieldValue("");
    }
}

bool FormT5007::form_validate(FieldData& f, const std::string& typedText) {
    // The typed text is in percent here, so 0.5% is refused and 50% passes, whereas MB_rate_cal
    // reads a stored fraction.
    if (f.fieldName == "box14" && numberOf(removeChars(typedText, "%")) < 1) {
        setMsgBox("Box 14 can't be less than 1%.");
        return false;
    }
    return true;
}

const CalcTable& FormT5007::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T5007Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// A blank mark puts all of box 10 here and 0 in exemptIncome; a filled one does the reverse.
void FormT5007::box10_1_cal() {
    if (text("indian").empty()) return result(num("box10"));
    resultWhole(0);
}

void FormT5007::exemptIncome_cal() {
    if (!text("indian").empty()) return result(num("box10"));
    resultWhole(0);
}

void FormT5007::box12_cal() { resultText(text("SIN", "ID")); }

// 200 % stands for a copy without Manitoba social assistance, 101 % for a
// Manitoba copy without a percentage; the credit form takes the smallest.
void FormT5007::MB_rate_cal() {
    // The order of the tests matters: the issuer and box 11 are settled before a missing
    // percentage is considered. For an MB copy with an amount in box 11, a stored 0.5 gives 50.
    if (num("box11") == 0 || text("issuer") != "MB") return resultText("200");
    if (num("box14") == 0) return resultText("101");
    result(num("box14") * 100);
}

std::span<const LineDecl> FormT5007::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T5007Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
