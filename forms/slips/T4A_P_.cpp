/*
 * Turns one slip's boxes into amounts for the return and into counts of exempt months. The counts
 * are built in layers: electionMonths finds the months from Schedule 8 entries, exemptCount limits
 * them by year of birth and box23_CPP and adds the disability months, and the exemptMonth
 * calculations choose the age bounds and the rule string. The shared helpers end in
 * FormData::resultWhole, which takes no field name, so they are meant to run inside the
 * calculation of the field they fill.
 */
#include "forms/slips/T4A_P_.h"
#include "forms/Lines.h"
#include "forms/figures/Federal.h"
#include "forms/Formula.h"

#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

namespace {

using formula::n;
double s8(const char* name) { return FormData::num(name, "S8"); }
// A year or month counts only when its partner is filled in too; half a date makes the rule not
// apply.
bool both(const char* a, const char* b) { return s8(a) != 0 && s8(b) != 0; }

// Months covered by an election to stop contributing, by the rules that
// apply to one count ('a', 'A' for a-prime, then 'b' .. 'e'); 0 when none.
double electionMonths(const char* rules) {
    const double Y = currTaxYear;
    // The order of the letters is the priority: the first rule whose inputs are filled in returns,
    // even with 0, and the later ones are not looked at.
    for (const char* r = rules; *r; ++r) {
        switch (*r) {
        case 'a':
            // The election month itself is exempt: April of this year gives 13 - 4 = 9, April to
            // December. An earlier year's election covers all 12.
            if (both("S8_year", "S8_month")) return s8("S8_year") < Y ? 12 : 13 - s8("S8_month");
            break;
        case 'A':
            if (both("S8_year", "S8_month")) {
                // Differs from 'a' only for an earlier year's election: a month in line50374 ends
                // the exemption the month before, so 6 gives 5 months.
                if (s8("S8_year") < Y) return s8("line50374") != 0 ? s8("line50374") - 1 : 12;
                return 13 - s8("S8_month");
            }
            break;
        case 'b':
            if (s8("line50372") != 0) return 13 - s8("line50372");
            break;
        case 'c':
            if (s8("line50374") != 0) return s8("line50374") - 1;
            break;
        case 'd':
            // A revocation in April of this year leaves 4 exempt months. One from an earlier year
            // returns 0 at once, which keeps rule 'e' from granting 12 for the election it
            // cancelled.
            if (both("CPT30_revoke_year", "CPT30_revoke_month"))
                return s8("CPT30_revoke_year") < Y ? 0 : s8("CPT30_revoke_month");
            break;
        case 'e':
            // Here the election month is not exempt, unlike in 'a': April gives 12 - 4 = 8.
            if (both("CPT30_year", "CPT30_month")) return s8("CPT30_year") < Y ? 12 : 12 - s8("CPT30_month");
            break;
        }
    }
    return 0;
}

double disabilityMonths() { return n("box16") != 0 ? n("box21") : 0; }

// D + R, at most 12. R needs a retirement pension and a year of birth inside
// (from, to]; it is the election's months, bounded by the CPP retirement months.
void exemptCount(double fromExclusive, double toInclusive, const char* rules) {
    double r = 0;
    const double born = FormData::num("DOB_year", "ID");
    // With the bounds the callers pass, the test means that the age reached in the tax year lies
    // between the two election ages, both included. The cap by box23_CPP also brings the election
    // months to 0 on a slip marked QPP, because that box is then 0.
    if (n("box14") != 0 && born > fromExclusive && born <= toInclusive)
        r = std::min(electionMonths(rules), n("box23_CPP"));
    // The two periods may overlap, so the sum is cut to a year: 8 disability months and 7 election
    // months give 12.
    FormData::resultWhole(std::min(disabilityMonths() + r, 12.0));
}

} // namespace

void FormT4A_P_::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"exemptMonth", kNumber}, {"exemptMonthQPP", kNumber},
                {"exemptMonth_selfEmploy", kNumber}, {"exemptMonth_selfEmployQPP", kNumber},
                {"box21_CPP", kNumber}, {"box21_QPP", kNumber}, {"box23_CPP", kNumber}, {"box23_QPP", kNumber},
                {"line11400", kMoney}, {"line13000", kMoney}, {"beneficiary", kText}, {"AFRMsg", kText},
                {"line53450", kMoney}});
    pageNum = 1;
    new_fields({{"year", kText}, {"QPP", kText}, {"box20", kMoney}, {"box21", kNumber}, {"box22", kMoney},
                {"box23", kNumber}, {"box12", kSIN}, {"box13", kText}, {"box14", kMoney}, {"box15", kMoney},
                {"box16", kMoney}, {"box17", kMoney}, {"box18", kMoney}, {"box19", kMoney},
                {"benefit_number", kText}, {"recipient1", kText}, {"recipient2", kText}, {"recipient3", kText},
                {"recipient4", kText}, {"recipient5", kText}, {"recipient6", kText}, {"recipient7", kText},
                {"recipient8", kText}, {"exemptIncome", kMoney}});
}

void FormT4A_P_::init_value() {
    // The review asks for 0 in these boxes when there is no such benefit: an
    // entered 0 stays shown and every entry propagates.
    for (const char* b : {"box14", "box16"})
        if (FieldData* f = field(b)) f->noAutoClear = true;
}

bool FormT4A_P_::form_validate(FieldData& f, const std::string& typedText) {
    // The limit is tested on the typed text, before it is accepted; 12 itself passes.
    if ((f.fieldName == "box21" || f.fieldName == "box23") && numberOf(typedText) > 12) {
        setMsgBox(f.fieldName == "box21" ? "Box 21 can't be greater than 12." : "Box 23 can't be greater than 12.");
        return false;
    }
    return true;
}

const CalcTable& FormT4A_P_::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4A_P_Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT4A_P_::box12_cal() { resultText(text("SIN", "ID")); }
void FormT4A_P_::box21_CPP_cal() { resultWhole(n("box21")); }
void FormT4A_P_::box21_QPP_cal() { resultWhole(n("box21")); }
// Box 23 goes whole to one plan, and the other gets 0; box 21 above goes to both without a test of
// the QPP mark.
void FormT4A_P_::box23_CPP_cal() { resultWhole(text("QPP").empty() ? n("box23") : 0); }
void FormT4A_P_::box23_QPP_cal() { resultWhole(text("QPP").empty() ? 0 : n("box23")); }

void FormT4A_P_::line11400_cal() {
    // Counts as deceased only when year, month and day are all filled in.
    const bool deceased = static_cast<long>(num("deceased_year", "ID")) != 0 &&
                          static_cast<long>(num("deceased_month", "ID")) != 0 &&
                          static_cast<long>(num("deceased_day", "ID")) != 0;
    if (!text("beneficiary").empty() || deceased) return result(std::max(n("box20") - n("box18"), 0.0));
    result(n("box20"));
}

void FormT4A_P_::line13000_cal() {
    if (!text("beneficiary").empty()) return result(n("box18"));
    resultWhole(0);
}

void FormT4A_P_::line53450_cal() { result(n("box22") != 0 ? n("box18") : 0); }

void FormT4A_P_::exemptMonth_cal() {
    const double Y = currTaxYear;
    // Any non-QC employment income narrows the rules to the two that read the CPT30 dates; without
    // it all five apply, with the Schedule 8 ones first.
    exemptCount(Y - 1 - fed::kCppElectionToAge, Y - fed::kCppElectionFromAge, s8("nonQCEmploymentIncome") == 0 ? "abcde" : "de");
}

void FormT4A_P_::exemptMonth_selfEmploy_cal() {
    const double Y = currTaxYear;
    exemptCount(Y - 1 - fed::kCppElectionToAge, Y - fed::kCppElectionFromAge, "Abcde");
}

void FormT4A_P_::exemptMonth_selfEmployQPP_cal() {
    const double Y = currTaxYear;
    exemptCount(Y - 1 - fed::kQppElectionToAge, Y - fed::kCppElectionFromAge, "a");
}

void FormT4A_P_::exemptMonthQPP_cal() { resultWhole(disabilityMonths()); }

std::span<const LineDecl> FormT4A_P_::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4A_P_Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

} // namespace t1
