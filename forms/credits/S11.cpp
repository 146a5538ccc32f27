#include "forms/credits/S11.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
using formula::n;
using formula::ticked;

std::span<const LineDecl> FormS11::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S11Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormS11::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S11Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormS11::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({
        {"line9", kMoney}, {"line32000", kMoney, 0, 0}, {"training_credit", kText}, {"line2", kMoney},
        {"line3", kMoney}, {"line4", kMoney}, {"line5_1", kMoney}, {"line5", kMoney}, {"line6", kMoney},
        {"line32001", kMoney, 0, 0}, {"line8", kMoney}, {"line10", kMoney}, {"line11", kMoney}, {"line12", kMoney},
        {"line13", kMoney}, {"line14", kMoney}, {"line14_1", kMoney}, {"line15", kMoney}, {"line16", kMoney},
        {"line17", kMoney},
    });
    pageNum = 2;
    new_fields({
        {"line32005", kText}, {"line32010", kNumber, 0, 1}, {"line32020", kNumber, 0, 1}, {"line18", kMoney},
        {"line19", kMoney}, {"line20", kMoney}, {"line21", kMoney}, {"line22", kMoney}, {"line23", kMoney},
        {"line24", kMoney}, {"line32700", kMoney, 0, 0}, {"line32700_1", kText}, {"line25", kMoney},
    });
}

// An entered 0 of the credit to claim stays shown and counts.
void FormS11::init_value() {
    if (FieldData* f = field("line5_1")) f->noAutoClear = true;
}

int FormS11::printNum() {
    FieldData* f = field("line10");
    return f && f->numValue != 0 ? 0 : -1;
}

bool FormS11::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName != "line32700") return true;
    return credits::withinBound(*this, typedText, "line23", "Line 32700 can't be more than line 23.");
}

// ---------------------------------------------------------------- fees and months

void FormS11::line32000_cal() {
    result(fieldSumValue("tuitionTotal_domestic", "T2202") + fieldSumValue("tuitionTotal_domestic", "TL11ABCD"));
}
void FormS11::line32001_cal() {
    result(fieldSumValue("tuitionTotal_foreign", "T2202") + fieldSumValue("tuitionTotal_foreign", "TL11ABCD"));
}
void FormS11::line32020_cal() {
    result(std::min<double>(fieldSumValue("fullTimeTotal", "T2202") + fieldSumValue("fullTimeTotal", "TL11ABCD"), kMonths));
}
// Part-time months only up to a year in all.
void FormS11::line32010_cal() {
    const double partTime = fieldSumValue("partTimeTotal", "T2202") + fieldSumValue("partTimeTotal", "TL11ABCD");
    const double fullTime = n("line32020");
    result(partTime + fullTime > kMonths ? kMonths - fullTime : partTime);
}

// ---------------------------------------------------------------- Canada training credit

// Half the year's fees, for a resident of all the year aged 26 to 65 at
// its end.
void FormS11::line2_cal() {
    double credit = ticked("training_credit") ? fed::kTrainingCreditRate * n("line32000") : 0;
    const int month = static_cast<int>(num("entry_month", "ID"));
    const int day = static_cast<int>(num("entry_day", "ID"));
    const int age = currTaxYear - static_cast<int>(num("DOB_year", "ID"));
    if (month != 0 && day != 0 && !(month == 1 && day == 1)) credit = 0;
    if (age < fed::kTrainingCreditMinAge || age > fed::kTrainingCreditMaxAge) credit = 0;
    result(credit);
}
void FormS11::line5_cal() {
    if (credits::shownEmpty("line5_1")) return result(n("line4"));
    result(std::min(n("line4"), n("line5_1")));
}

// ---------------------------------------------------------------- tuition amount

void FormS11::line11_cal() { result(credits::incomeToCover()); }
void FormS11::line12_cal() {
    double total = credits::contributionCredits();
    for (const char* line : {"line30000", "line30100", "line30300", "line30425", "line30400", "line30500", "line30450",
                             "line31400", "line31600", "line31800"})
        total += num(line, "T1");
    result(total);
}

// ---------------------------------------------------------------- transfer and carry-forward

void FormS11::line21_cal() { result(std::min<double>(n("line8"), fed::kTuitionTransferMaximum)); }
// A transfer already entered shrinks with the room; it never grows back.
void FormS11::line23_cal() {
    result(floorZero(n("line21") - n("line22")));
    credits::lowerToBound(*this, "line32700", "line23");
}

} // namespace t1
