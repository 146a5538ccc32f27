// Review rules of the fiscal periods of the business, farming, fishing,
// rental and partnership statements, and the period that a partnership
// slip's code 151 needs.
#include "review/RuleKit.h"

#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1::review {
namespace {

// The values index kTexts by position, so a new name needs its text at the same place.
enum Text { kStartFormat, kEndFormat, kStartNotBefore, kStartYear, kEndYear, kOver12, kStartMissing, kT5013Period };

const char* const kTexts[] = {
    "The fiscal period start date has a wrong format on form %@ (%@)",
    "The fiscal period end date has a wrong format on form %@ (%@)",
    "The fiscal period start date cannot be equal to or later than the fiscal period end date on form %@ (%@)",
    "The fiscal period start year can only be %@ or %@ on form %@ (%@)",
    "The fiscal period end year can only be %@ or %@ on form %@ (%@)",
    "The total number of months of a fiscal period cannot exceed 12 on form %@ (%@)",
    "The fiscal period start date is missing on form %@ (%@)",
    "You have entered box 151 of T5013\nYou need to enter fiscal period start/end date of T5013.",
};
std::string T(Text t) { return kTexts[t]; }

// A statement form and the fields of its fiscal period's start and end.
struct PeriodForm {
    // Serves both as the key that periodForm looks up and as the form name in the errors.
    const char* sheetName;
    const char *year1, *month1, *day1, *year2, *month2, *day2;
};
// The forms that share these six field names use the macro; T776 and T5013 name their fields
// differently and are written out.
#define FISCAL(f) {f, "fiscal_from_year", "fiscal_from_month", "fiscal_from_day", "fiscal_to_year", "fiscal_to_month", "fiscal_to_day"}
const PeriodForm kPeriodForms[] = {
    {"T776", "from_year", "from_month", "from_day", "to_year", "to_month", "to_day"},
    FISCAL("T2125"), FISCAL("T2121"), FISCAL("T2042"), FISCAL("T1163"), FISCAL("T1164"), FISCAL("T1273"),
    FISCAL("T1274"),
    {"T5013", "fiscal_start_year", "fiscal_start_month", "fiscal_start_day", "fiscal_end_year", "fiscal_end_month",
     "fiscal_end_day"},
};
#undef FISCAL

const PeriodForm* periodForm(const std::string& name) {
    for (const PeriodForm& p : kPeriodForms)
        if (name == p.sheetName) return &p;
    return nullptr;
}

// Cuts off decimals. In the checks below, 0 stands for a part that has not been entered.
long part(const FormData& c, const char* field) { return static_cast<long>(cnum(c, field)); }

// The checks of one copy; false when a date of a wrong format ends the run.
bool checkCopy(const PeriodForm& p, const FormData& c, int n) {
    // The length check at the end compares years and months only: June 2023 to May 2024 passes,
    // while June 2023 to June 2024 is reported as over 12 months.
    const std::string f = p.sheetName, k = std::to_string(n);
    const long y1 = part(c, p.year1), m1 = part(c, p.month1), d1 = part(c, p.day1);
    const long y2 = part(c, p.year2), m2 = part(c, p.month2), d2 = part(c, p.day2);
    const auto Y = static_cast<long>(currTaxYear);
    // A date with a part still missing is not tested for its format. Both format tests must come
    // before the comparison of the dates, so that DateSerial is not given an impossible date.
    if (y1 && m1 && d1 && !isDate(y1, m1, d1)) {
        error(fill(T(kStartFormat), {f, k}), p.year1, f, n);
        return false;
    }
    if (y2 && m2 && d2 && !isDate(y2, m2, d2)) {
        error(fill(T(kEndFormat), {f, k}), p.year2, f, n);
        return false;
    }
    // Equal dates are reported as well as reversed ones.
    if (y1 && m1 && d1 && y2 && m2 && d2 && DateSerial(y1, m1, d1) >= DateSerial(y2, m2, d2))
        error(fill(T(kStartNotBefore), {f, k}), p.year1, f, n);
    // For tax year 2024 a period may start in 2023 or 2024 and end in 2024 or 2025. A year of 0 is
    // left out of both tests.
    if (y1 && (y1 < Y - 1 || y1 > Y))
        error(fill(T(kStartYear), {std::to_string(Y - 1), std::to_string(Y), f, k}), p.year1, f, n);
    if (y2 && (y2 < Y || y2 > Y + 1))
        error(fill(T(kEndYear), {std::to_string(Y), std::to_string(Y + 1), f, k}), p.year2, f, n);
    // An end without a start is a missing start, not a period too long.
    if (y2 && !y1) error(fill(T(kStartMissing), {f, k}), p.year1, f, n);
    else if (y1 < y2 - 1 || (y1 == y2 - 1 && m1 <= m2)) error(fill(T(kOver12), {f, k}), p.year2, f, n);
    // Errors of order, year or length do not stop the run, so one copy can give several of them.
    return true;
}

bool EPSPeriod1() {
    Taxpayer* tp = currentReturn();
    if (!tp) return true;
    for (FormBase* d : tp->allForms) {
        if (!d || d->internalField || !catalogueUsed(d->formName)) continue;
        const PeriodForm* p = periodForm(d->formName);
        if (!p) continue;
        // Numbering starts again for each form, so n is the copy's number within its own form.
        int n = 0;
        // A false from checkCopy ends the whole rule: the copies and forms that follow are not
        // checked in this run.
        for (FormData* c : d->formDatas)
            if (!checkCopy(*p, *c, ++n)) return true;
    }
    return true;
}

bool EPST5013() {
    int n = 0;
    for (FormData* c : copies("T5013")) {
        ++n;
        // Worked out once for each copy, since its twelve box slots share one period. A single
        // missing part out of the six is enough.
        bool missing = false;
        for (const char* f : {"fiscal_start_year", "fiscal_start_month", "fiscal_start_day", "fiscal_end_year",
                              "fiscal_end_month", "fiscal_end_day"})
            missing = missing || static_cast<long>(cnum(*c, f)) == 0;
        // The number 151 may stand in any slot from add_box1_num to add_box12_num, and it is
        // compared as text.
        for (int i = 1; i <= 12; ++i)
            if (ctext(*c, "add_box" + std::to_string(i) + "_num") == "151" && missing)
                error(T(kT5013Period), "fiscal_start_year", "T5013", n);
    }
    return true;
}

} // namespace

const RuleEntry kFiscalPeriodRules[] = {{"EPSPeriod1", rule<EPSPeriod1>}, {"EPST5013", rule<EPST5013>}};
std::span<const RuleEntry> fiscalPeriodRules() { return kFiscalPeriodRules; }

} // namespace t1::review
