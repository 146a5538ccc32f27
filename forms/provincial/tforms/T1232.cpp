#include "forms/provincial/tforms/T1232.h"

#include "forms/FormsState.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/YT.h"

namespace t1 {

std::span<const LineDecl> FormT1232::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1232Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1232::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1232Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1232::startFields() {
    pageNum = 1;
    new_field("line8", kMoney);
}

void FormT1232::internalFields() {
    pageNum = 1;
    new_fields({{"name", kText},     {"address", kText},  {"SIN", kSIN},      {"line1", kMoney},
                {"line2_1", kMoney}, {"line2", kMoney},   {"line3_1", kMoney}, {"line3", kMoney},
                {"line4_1", kMoney}, {"line4", kMoney},   {"line5", kMoney},   {"line6", kMoney},
                {"line7_1", kMoney}, {"line7", kMoney},   {"year", kText},     {"month", kText},
                {"day", kText}});
}

// Printed for a resident of Yukon who claims the credit.
int FormT1232::printNum() {
    if ((parent && parent->internalField) || currProvince != "YT") return -1;
    const FieldData* credit = field("line8");
    return credit && credit->numValue != 0 ? 0 : -1;
}

void FormT1232::name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void FormT1232::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1232::line2_cal() { result(num("line2_1") * yt::kResearchRate); }
void FormT1232::line3_cal() { result(num("line3_1") * yt::kResearchUniversityRate); }

} // namespace t1
