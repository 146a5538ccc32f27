// Schedule 8: the switch to RC381, the months of contribution, the year's
// maxima for those months and the proration factors.
#include "forms/cpp/S8.h"
#include "forms/cpp/Shared.h"
#include "forms/figures/Federal.h"
#include "model/Globals.h"

namespace t1 {

using namespace contrib;

namespace {

constexpr int Y = currTaxYear;

int whole(double x) { return static_cast<int>(x); }
int idNum(const char* name) { return whole(of(name, "ID")); }

// Under 18 in the whole year. A return without a birth year is not taken for
// one outside the contributing ages: its employer deducted contributions.
bool tooYoung(int born) { return born > Y - fed::kCppStartAge; }
bool pastCpp(int born) { return born != 0 && born < Y - fed::kCppElectionToAge; }
bool pastQpp(int born) { return born != 0 && born <= Y - fed::kQppElectionToAge - 1; }
bool both(const char* a, const char* b) { return n(a) != 0 && n(b) != 0; }
// The month of death in the year (12 when the person did not die in it).
int lastMonthAlive() {
    return idNum("deceased_year") == Y && idNum("deceased_month") != 0 ? idNum("deceased_month") : 12;
}
// The months after the month of the 18th birthday, up to the month of death.
int monthsAfter18(int bornMonth) { return std::max(0, lastMonthAlive() - bornMonth); }

// A revocation on line 50374 counts for the months when there is no
// employment income and no CPT30 revocation dated in the year or later.
bool revokedOnSchedule() {
    return n("line50374") != 0 && of("line10100", "T1") == 0 &&
           (n("CPT30_revoke_year") < Y || n("CPT30_revoke_month") == 0);
}

// 12 less the largest count of exempt months over the T4A(P) slips.
int monthsNotExempt(const char* field) {
    const int most = whole(fieldMaxValue(field, "T4A(P)"));
    return most == 0 ? 12 : 12 - most;
}

// The months without contributions by an election or a revocation (used by
// the pension start rate), first rule that applies.
double monthsStopped() {
    const bool onlyHere = n("nonQCEmploymentIncome") == 0;
    if (both("S8_year", "S8_month") && onlyHere) return n("S8_year") < Y ? 12 : 13 - n("S8_month");
    if (n("line50372") != 0 && onlyHere) return 13 - n("line50372");
    if (n("line50374") != 0 && onlyHere) return n("line50374") - 1;
    if (both("CPT30_revoke_year", "CPT30_revoke_month")) return n("CPT30_revoke_year") < Y ? 0 : n("CPT30_revoke_month");
    if (both("CPT30_year", "CPT30_month")) return n("CPT30_year") < Y ? 12 : 12 - n("CPT30_month");
    return 0;
}

// The months with contributions in the year of the 70th birthday: from
// January, or from a revocation of an election to stop, to the month of
// the birthday, or before an election to stop, and not past the month of
// death. The first rule that applies, as for monthsStopped;
// `anyIncome`: the schedule's own elections count whatever the employment
// income outside Quebec.
int monthsAt70(int bornMonth, bool anyIncome) {
    const bool onlyHere = anyIncome || n("nonQCEmploymentIncome") == 0;
    int first = 1, last = std::min(bornMonth, lastMonthAlive());
    if (both("S8_year", "S8_month") && onlyHere)
        last = std::min(last, n("S8_year") < Y ? 0 : whole(n("S8_month")) - 1);
    else if (n("line50372") != 0 && onlyHere) last = std::min(last, whole(n("line50372")) - 1);
    else if (n("line50374") != 0 && onlyHere) first = whole(n("line50374"));
    else if (both("CPT30_revoke_year", "CPT30_revoke_month"))
        first = n("CPT30_revoke_year") < Y ? 1 : whole(n("CPT30_revoke_month")) + 1;
    else if (both("CPT30_year", "CPT30_month"))
        last = std::min(last, n("CPT30_year") < Y ? 0 : whole(n("CPT30_month")));
    return std::max(0, last - first + 1);
}

// Employment or self-employment proration.
void prorateWith(bool selfEmployed) {
    if (n("CPPStart") == 1) return FormData::result(1);
    const int born = idNum("DOB_year"), bornMonth = idNum("DOB_month");
    if (tooYoung(born) || pastCpp(born)) return FormData::result(0);
    const double s = born == Y - fed::kCppStartAge ? monthsAfter18(bornMonth) : 12;
    const double t = born == Y - fed::kCppElectionToAge ? monthsAt70(bornMonth, selfEmployed) : 12;
    double x;
    if (selfEmployed) x = monthsNotExempt("exemptMonth_selfEmploy");
    else x = revokedOnSchedule() ? 12 : monthsNotExempt("exemptMonth");
    const double v = idNum("deceased_month") != 0 ? idNum("deceased_month") : 12;
    FormData::result(std::min({s, t, x, v}) / 12);
}

// The year's maxima and exemption for the plan's months: with a pension
// started in the year (rate below 1), or a resident outside Quebec whose
// slips carry only QPP contributions and who has no self-employment income,
// the maxima stay whole and the exemption follows the rate; otherwise all
// of them are prorated by the months (none when the months are out of range).
struct Maxima {
    double additional, maximum, exemption, band;
};

Maxima maxima() {
    const double A = n("CPPAddMaxPensionableEarning"), M = n("CPPMaxPensionableEarning");
    const double r = n("CPPStartRate");
    const int m = whole(quebec() ? n("monthQPP") : n("month"));
    const bool onlyQpp = !quebec() && sumOf("box16", "T4") == 0 && sumOf("box17", "T4") != 0 && selfEmploymentLines() == 0;
    if (onlyQpp || r != 1) {
        const double e = fed::kCppBasicExemption * r;
        return {A, M, e, (A - M) * r};
    }
    if (m < 1 || m > 12) return {0, 0, 0, 0};
    const double f = m / 12.0;
    return {A * f, M * f, fed::kCppBasicExemption * f, (A - M) * f};
}

} // namespace

void FormS8::RC381_cal() {
    const bool other = quebec() ? sumOf("box16", "T4") != 0 : sumOf("box17", "T4") != 0;
    resultWhole(other ? 1 : 0);
}

void FormS8::nonQCEmploymentIncome_cal() {
    double s = sumOf("box14noQC_1", "T4") + sumOf("foreign_employment_income_not_from_slips", "T2209");
    if (!quebec()) s += of("line10400", "T1");
    result(s);
}

void FormS8::month_cal() {
    const int born = idNum("DOB_year"), bornMonth = idNum("DOB_month");
    int m;
    if (tooYoung(born) || pastCpp(born)) {
        m = 0;
    } else if (born == Y - fed::kCppStartAge) {
        m = monthsAfter18(bornMonth);
    } else if (born == Y - fed::kCppElectionToAge) {
        // Contributions end with the 70th birthday; an election or its
        // revocation cuts the months at either end. (From 65 to 69 an
        // election reaches the months through the pension slip's exempt
        // months.)
        m = monthsAt70(bornMonth, false);
    } else {
        m = idNum("deceased_year") == Y ? idNum("deceased_month") : 12;
    }
    const int limit = revokedOnSchedule() ? 13 - whole(n("line50374")) : monthsNotExempt("exemptMonth");
    resultWhole(std::min(m, limit));
}

void FormS8::monthQPP_cal() {
    const int born = idNum("DOB_year"), bornMonth = idNum("DOB_month");
    int m;
    if (tooYoung(born) || pastQpp(born)) m = 0;
    else if (born == Y - fed::kCppStartAge) m = monthsAfter18(bornMonth);
    else m = idNum("deceased_year") == Y ? idNum("deceased_month") : 12;
    resultWhole(std::min(m, monthsNotExempt("exemptMonthQPP")));
}

void FormS8::line_A_cal() { result(n("month")); }
void FormS8::line_AQPP_cal() { result(n("monthQPP")); }
void FormS8::line_B_cal() { result(maxima().additional); }
void FormS8::line_C_cal() { result(maxima().maximum); }
void FormS8::line_D_cal() { result(maxima().exemption); }
void FormS8::line_E_cal() { result(maxima().band); }
// The most of line 7: the maximum less the exemption as the form prints
// them, so that prorated figures keep line 7 equal to line 5 minus line 6.
void FormS8::part3_line7_1_cal() { result(n("line_C") - n("line_D")); }
void FormS8::QCpart2_line7_1_cal() { result(n("line_C") - n("line_D")); }

void FormS8::CPPStart_cal() {
    const int e = whole(fieldMaxValue("box23_CPP", "T4A(P)"));
    if (e > 12) return;   // the slip refuses such an entry; keep what was there
    if (e == 0 || e == 12) return resultWhole(0);
    const int b = whole(fieldMaxValue("box21_CPP", "T4A(P)"));
    if (Y - idNum("DOB_year") < fed::kCppElectionToAge) return resultWhole(b + e < 12 ? 1 : 0);
    const int diedYear = idNum("deceased_year");
    if (diedYear != Y && diedYear != 0) return resultWhole(1);
    resultWhole(idNum("deceased_month") > e ? 1 : 0);
}

void FormS8::CPPStartRate_cal() {
    if (n("CPPStart") == 0) return result(1);
    const double e = fieldMaxValue("box23_CPP", "T4A(P)"), b = fieldMaxValue("box21_CPP", "T4A(P)");
    const double M = n("CPPMaxPensionableEarning");
    const bool diedThisYear = idNum("deceased_year") == Y;
    const double diedMonth = of("deceased_month", "ID");
    double d;
    if (diedThisYear) d = diedMonth > e ? diedMonth - e : 0;
    else d = 12 - e;
    const double r1 = d - b > 0 ? (d - b) / 12 : 0;
    const double s1 = sumOf("line5554", "T4") + sumOf("line5554_1", "T4");
    // CPT20 line 16 is not added: its earnings are T4 earnings, already in
    // s1, and line 16 itself is worked from this rate.
    const double s2 = pos(selfEmploymentLines() + of("line12200", "T1") + of("line15", "CPT20") -
                          sumOf("noLine5554", "T2125"));
    double g = 0;
    if (diedThisYear) g = diedMonth;
    else if (Y - idNum("DOB_year") == fed::kCppElectionToAge) g = 12 - of("DOB_month", "ID");
    const double k = pos(monthsStopped() - g);
    if (M * r1 > s1 + s2) return result(r1);
    result(r1 + std::min((e - std::max(k, g)) / 12, (s1 + s2 - M * r1) / fed::kCppBasicExemption));
}

void FormS8::prorate_cal() { prorateWith(false); }
void FormS8::prorate_selfEmploy_cal() { prorateWith(true); }

void FormS8::prorate_selfEmployQPP_cal() {
    const int born = idNum("DOB_year"), bornMonth = idNum("DOB_month");
    if (tooYoung(born) || pastQpp(born)) return result(0);
    const double s = born == Y - fed::kCppStartAge ? monthsAfter18(bornMonth) : 12;
    const double x = monthsNotExempt("exemptMonth_selfEmployQPP");
    const double v = idNum("deceased_month") != 0 ? idNum("deceased_month") : 12;
    result(std::min({s, x, v}) / 12);
}

} // namespace t1
