/*
 * Works out a deduction from remuneration, months and housing cost, and records the answers that
 * support it. The form is made in two stages: add_fields makes line23100 at once, and
 * add_internal_fields makes the rest unless the parent's internalField flag is set. Form_Change
 * keeps each group of marks to one answer, and the line methods feed each other up to line23100.
 */
#include "forms/employment/T1223.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"
#include "model/Globals.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;
namespace t1223 = fed::t1223;

const CalcTable& FormT1223::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T1223Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT1223::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T1223Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// The line T1 reads exists from start-up; the rest when the form is first used.
void FormT1223::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("line23100", kMoney);
    // With the flag set, line23100 is the form's own only field, so code that reads another one
    // has to test the flag first, as printNum does.
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT1223::add_internal_fields() {
    // Static, so that the text year.c_str() points to outlives this call.
    static const std::string year = std::to_string(currTaxYear);
    constexpr int kMark = 6;
    // The page is set ahead of the fields meant for it; a field moved across an assignment of
    // pageNum changes page.
    pageNum = 1;
    new_fields({{"last_name", kText}, {"first_name", kText}, {"taxation_year", kText, 0, -1, year.c_str()},
                {"SIN", kSIN}});
    for (const char* f : {"home_adress1", "home_adress2", "address_of_residence1", "address_of_residence2"})
        new_field(f, kText);
    new_field("member_of_clergy", kText, kMark);
    new_fields({{"title1", kText}, {"title2", kText}});
    new_field("regular_minister", kText, kMark);
    new_fields({{"spiritual_duty1", kText}, {"spiritual_duty2", kText}});
    new_field("member_of_religious_order", kText, kMark);
    new_field("name_of_order", kText);
    for (const char* f : {"full_time_yes", "full_time_no", "restriction_yes", "restriction_no"})
        new_field(f, kText, kMark);
    new_field("restrctions", kText);
    for (const char* f : {"admitted_to_order1", "admitted_to_order2", "admitted_to_order3"}) new_field(f, kText);
    for (const char* f : {"standard_of_conduct_yes", "standard_of_conduct_no", "standard_exclusive_yes",
                          "standard_exclusive_no", "in_charge", "ministering", "engaged_exclusively"})
        new_field(f, kText, kMark);
    for (const char* f : {"name_of_organization1", "name_of_organization2", "job_title1", "job_title2", "job_title3"})
        new_field(f, kText);
    for (const char* f : {"free_accommodation_yes", "free_accommodation_no"}) new_field(f, kText, kMark);
    pageNum = 2;
    for (const char* f : {"name_of_employer", "authorized_person", "certification_date", "telephone",
                          "signature_of_employer"})
        new_field(f, kText);
    new_fields({{"line23100_claim", kMoney}, {"month_of_residence", kNumber}, {"line1", kMoney}, {"line2", kMoney},
                {"line3", kNumber}, {"line4", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line7", kMoney},
                {"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney}});
}

// Each group of marks holds one answer.
void FormT1223::Form_Change(FieldData& f) {
    multiOptionBox1(f, "member_of_clergy", "regular_minister");
    optionBox("full_time_yes", "full_time_no", f);
    optionBox("restriction_yes", "restriction_no", f);
    optionBox("standard_of_conduct_yes", "standard_of_conduct_no", f);
    optionBox("standard_exclusive_yes", "standard_exclusive_no", f);
    optionBox("free_accommodation_yes", "free_accommodation_no", f);
    multiOptionBox1(f, "in_charge", "ministering", "engaged_exclusively");
}

int FormT1223::printNum() {
    // Answered before line10 and line23100_claim are looked at, since neither exists while the
    // flag is set.
    if (parent && parent->internalField) return -1;
    return printWhenAny(*this, {"line10", "line23100_claim"});
}

void FormT1223::first_name_cal() { resultText(text("first_name", "ID")); }
void FormT1223::last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1223::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1223::line2_cal() { result(n("line1") * t1223::kRemunerationShare); }
// With the header's figures, 8 months give 8,000, and 12 months give 12,000, held to 10,000.
void FormT1223::line4_cal() { result(std::min<double>(n("line3") * t1223::kPerMonth, t1223::kMonthlyLimit)); }
// Remuneration of 36,000 gives a third of 12,000 on line2, which beats 10,000 on line4; with
// 24,000 the third is 8,000 and line4 wins.
void FormT1223::line5_cal() { result(std::max(n("line2"), n("line4"))); }
// An amount claimed outside the lines adds to the calculated one; together
// they are held to the remuneration when one is entered.
void FormT1223::line23100_cal() {
    // With 3,000 claimed, 9,000 on line10 and 10,000 of remuneration, the sum of 12,000 is held to
    // 10,000.
    const double s = n("line23100_claim") + n("line10");
    const double pay = n("line1");
    // Remuneration of 0 counts as not entered; taking the minimum then would wipe out the claim.
    result(pay == 0 ? s : std::min(s, pay));
}

} // namespace t1
