#include "forms/credits/S5.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
using formula::n;

std::span<const LineDecl> FormS5::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S5Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormS5::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S5Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

bool FormS5::form_validate(FieldData& f, const std::string& typedText) {
    // The infirm spouse's addition is the caregiver amount, nothing more.
    if (f.fieldName == "line51090" && numberOf(typedText) > fed::kInfirmAddition) {
        setMsgBox("Line 51090 can't be greater than " + dollars(fed::kInfirmAddition) + ".");
        return false;
    }
    return true;
}

void FormS5::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({
        {"line55220", kText}, {"marital_status_month", kMonth}, {"marital_status_day", kDay},
        {"line55290", kText}, {"marital_status_month1", kMonth}, {"marital_status_day1", kDay},
        {"line30300_line1", kMoney}, {"line30300_line1_prt", kMoney, 0, -1, fed::kBasicPersonalMaximum.text},
        {"line51090", kMoney}, {"line30300_line3", kMoney}, {"line30300_line4", kMoney},
        {"line30300_line5", kMoney},
        {"line30425_line1", kMoney}, {"line30425_line1_prt", kMoney, 0, -1, fed::kCaregiverSpouseBase.text},
        {"line30425_line2", kMoney}, {"line30425_line3", kMoney}, {"line30425_line4", kMoney},
        {"line30425_line5", kMoney},
        {"line30400_name", kText}, {"line30400_address", kText}, {"line30400_year", kYear},
        {"line30400_relationship", kText}, {"line30400_infirmity_yes", kText}, {"line30400_infirmity_no", kText},
        {"line30400_line1", kMoney}, {"line30400_line1_prt", kMoney, 0, -1, fed::kBasicPersonalMaximum.text},
        {"line51100", kMoney}, {"line30400_line3", kMoney}, {"line51106", kMoney}, {"line30400_line5", kMoney},
        {"line30450_name", kText}, {"line30450_address", kText}, {"line30450_year", kYear},
        {"line30450_relationship", kText},
        {"line30450_line1", kMoney}, {"line30450_line1_prt", kMoney, 0, -1, fed::kCaregiverSpouseBase.text},
        {"line30450_line2", kMoney}, {"line30450_line3", kMoney},
        {"line51120", kNumber}, {"line55295", kSIN},
        {"chart2_amount58330", kMoney},
    });
}

int FormS5::printNum() {
    FieldData* f = field("line30300_line5");
    return f && f->numValue != 0 ? 1 : -1;
}

// No spouse amount without T1's tick, nor, on a return prepared alone,
// without the spouse's net income on the ID.
bool FormS5::claimRefused() {
    const bool incomeMissing = credits::shownEmpty("spouse_net_income", "ID") && session().taxpayerNumber == 1;
    return incomeMissing || text("claim30300", "T1").empty();
}

// The spouse's net income (line 23600, never below 0) with the split
// income it leaves out; for a part-year resident, the income of the year.
double FormS5::spouseIncome() {
    if (num("rate", "ID") == 1) return num("spouse_net_income_TOSI", "ID");
    return num("line52630", "APPENDIX");
}

void FormS5::line30300_line3_cal() {
    if (claimRefused()) return result(0);
    result(n("line30300_line1") + n("line51090") * num("rate", "ID"));
}
void FormS5::line30300_line4_cal() { result(spouseIncome()); }
void FormS5::line30300_line5_cal() {
    if (claimRefused()) return result(0);
    result(floorZero(n("line30300_line3") - n("line30300_line4")));
}

// The caregiver amount for the spouse: only for an infirm spouse for whom
// the spouse amount was opened.
void FormS5::line30425_line1_cal() {
    if (n("line30300_line3") == 0 || n("line51090") == 0) return result(0);
    result(fed::kCaregiverSpouseBase * num("rate", "ID"));
}
void FormS5::line30425_line2_cal() {
    if (n("line30425_line1") == 0) return resultWhole(0);
    result(spouseIncome());
}
void FormS5::line30425_line3_cal() {
    result(std::min(floorZero(n("line30425_line1") - n("line30425_line2")), fed::kCaregiverSpouseMaximum * num("rate", "ID")));
}
void FormS5::line30425_line4_cal() {
    if (n("line30425_line1") == 0) return resultWhole(0);
    result(n("line30300_line5"));
}

} // namespace t1
