// Small helpers the formulas of every form share. The readers read in the
// calculation in progress, like FormData::num and FormData::text.
#pragma once

#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Globals.h"

#include <initializer_list>

#include <string_view>

namespace t1::formula {

// A number of the copy being calculated (a declared source).
inline double n(std::string_view name) { return FormData::num(name); }
// A tick box (or any text source) of the copy is filled.
inline bool ticked(std::string_view name) { return !FormData::text(name).empty(); }
// An optional entry of the copy (a declared source) holds text: an entered
// 0 counts, an empty field does not. A money field reads as a number, so
// its emptiness is asked of the field itself.
inline bool entered(std::string_view name) { return sourceEntered(name); }
// The deductions of lines 20700 to 23200 that T1 line 23300 adds up (the
// Quebec PPIP premiums and RC269's deduction apart).
inline constexpr const char* kT1Deductions[] = {"line20700", "line20800", "line20805", "line21000", "line21200",
                                                "line21300", "line21400", "line21500", "line21700", "line21900",
                                                "line22000", "line22100", "line22200", "line22215", "line22400",
                                                "line22900", "line23100", "line23200"};
// Their total on the T1 but for one of them: the net income before that
// deduction starts from it (each T1 line a declared source).
inline double t1DeductionsBut(std::string_view except) {
    double s = 0;
    for (const char* l : kT1Deductions)
        if (except != l) s += FormData::num(l, "T1");
    return s;
}

// The return is one of several jurisdictions (ID self_employ_province "MJ",
// a declared source).
inline bool severalJurisdictions() { return FormData::text("self_employ_province", "ID") == "MJ"; }
// A date of death entered in full on the identification form (year, month
// and day); a part of a date does not count.
inline bool fullDateOfDeath() {
    return FormData::num("deceased_year", "ID") != 0 && FormData::num("deceased_month", "ID") != 0 &&
           FormData::num("deceased_day", "ID") != 0;
}
// The person is 65 or older at the end of the year (ID DOB_year, a declared
// source); no year of birth counts as born this year.
inline bool sixtyFiveOrOlder() {
    const double born = FormData::num("DOB_year", "ID");
    return (born == 0 ? currTaxYear : born) <= currTaxYear - fed::kSeniorAge;
}
// The pension income that qualifies for the pension amount at the person's
// age (T1WS line 31400 chart: line A, or under 65 line A1).
inline double qualifyingPensionIncome() {
    return FormData::num(sixtyFiveOrOlder() ? "line31400_lineA" : "line31400_lineA_1", "T1WS");
}

// The amount, or 0 when it is negative.
inline double floorZero(double x) { return x < 0 ? 0 : x; }
// One copy's part of a limit that all copies share: its own amount while
// the copies' total is within the limit, otherwise its share of the limit.
inline double shareOfLimit(double own, double total, double limit) {
    return total <= limit ? own : own * limit / total;
}
// One line of the copy less another, or 0 when that is negative.
inline double excess(std::string_view a, std::string_view b) { return floorZero(n(a) - n(b)); }
// Any of the copy's fields holds an amount other than 0 (a print decision).
inline bool anyNonZero(const FormData& c, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const FieldData* f = c.field(name); f && f->numValue != 0) return true;
    return false;
}

} // namespace t1::formula
