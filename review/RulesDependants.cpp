// Review rules of the dependants: Schedule 5A identities and their
// multiple-jurisdiction copies, the eligible dependant's income, adoption
// expenses claimed on both returns, and the counts of children.
#include "review/RuleKit.h"

#include "forms/FormRules.h"
#include "forms/figures/Federal.h"
#include "forms/figures/Provinces.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Helpers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace t1::review {
namespace {

// Each name is the index of its text in kTexts, so both lists must keep the same order. A name
// added without its text shifts the messages that follow.
enum Text {
    kLastName, kFirstName, kBirth, kRelation, kSameSIN, kMJLastName, kMJFirstName, kMJMissing, kNetIncome,
    kAdoptFederal, kAdoptProvincial, kOver10, kSpouseAmount, kOver22Children, kBoth30500, kOver22Caregiver,
    kTransferUnlimited,
};

// The callers pass fill one value for each %@, in order. The first four texts name the copy twice,
// so their callers pass the same label twice.
const char* const kTexts[] = {
    "Please enter dependent's last name on form %@. If %@ is not used, delete it by using menu Form->Delete.",
    "Please enter dependent's first name on form %@. If %@ is not used, delete it by using menu Form->Delete.",
    "Please enter dependent's date of birth on form %@. If %@ is not used, delete it by using menu Form->Delete.",
    "Please enter dependent's relationship to you on form %@. If %@ is not used, delete it by using menu "
    "Form->Delete.",
    "The dependant\u2019s SIN on form %@ cannot be the same as the taxpayer\u2019s or their spouse\u2019s or "
    "common-law partner\u2019s SIN on form ID.",
    "Please enter last name of dependent on S5A (%@)",
    "Please enter first name of dependent on S5A (%@)",
    "Please add form S5AMJ for dependent %@ %@ for province/territory %@.",
    "You claimed line 30400, amount for an eligible dependant, on form %@. Please enter net income of the "
    "dependant. If the dependant has no income, enter 0.",
    "The combined maximum claim for adoption expenses on line 31300 of S5A from both return is %@ for each child.",
    "The combined maximum claim for %@ adoption expenses on line 58330 of S5A from both return is %@ for each "
    "child.",
    "You cannot make a claim on line 31800 for more than 10 dependants.",
    "You entered spouse or common-law partner amount on schedule 2, but your marital status is not married or "
    "living common-law.\nYou must be married or living common-law at any time during %@. Please complete the "
    "section Marital Status Change on form APPENDIX.",
    "You are not eligible to NETFILE since you are claiming more than 22 children on line 30499 of form T1.  "
    "Please print out your tax return and mail it to CRA.",
    "You and your spouse both claimed line 30500 of T1. Please check if a child is claimed for the same tax credit "
    "on both your tax returns.",
    "You are not eligible to NETFILE since you are claiming Canada caregiver amount (CCA) for more than 22 "
    "children on line 30450 of form T1.  Please print out your tax return and mail it to CRA.",
    "The dependant on form %@ has a net income of %@, but the chart for line 31800 has no amount for the "
    "dependant's taxable income and credits used (line 6): the whole disability amount is transferred. Enter on "
    "lines 4 and 6 the amounts from the dependant's return, so that only the part the dependant does not need "
    "is transferred.",
};
std::string T(Text t) { return kTexts[t]; }

// Schedule 5A's catalogue entry is there and not used.
bool s5aOff(const Taxpayer& tp = thisReturn()) { return catalogueOff(tp, "S5A"); }

std::string label(int n) { return "S5A (" + std::to_string(n) + ")"; }

// "$15,127.00": the amount in currency style (the view localises separators).
std::string currency(double amount, const char* pattern = "#,##0.00") {
    NumberFormatter f;
    f.setFormat(pattern);
    return "$" + f.stringFromNumber(amount);
}

// toupper is undefined for a negative char, which a byte of an accented letter can be, hence the
// cast to unsigned char.
std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

bool EPSS5A() {
    if (s5aOff()) return true;
    const std::string sin = text("SIN", "ID"), spouseSin = text("spouse_SIN", "ID");
    int n = 0;
    for (FormData* c : copies("S5A")) {
        ++n;
        const std::string l = label(n);
        if (!cfilled(*c, "chart2_last_name")) error(fill(T(kLastName), {l, l}), "chart2_last_name", "S5A", n);
        if (!cfilled(*c, "chart2_first_name")) error(fill(T(kFirstName), {l, l}), "chart2_first_name", "S5A", n);
        // One missing part of the date is enough, and the three parts share a single error, placed
        // on the year.
        if (cnum(*c, "chart2_year") == 0 || cnum(*c, "chart2_month") == 0 || cnum(*c, "chart2_day") == 0)
            error(fill(T(kBirth), {l, l}), "chart2_year", "S5A", n);
        if (!cfilled(*c, "chart2_relationship"))
            error(fill(T(kRelation), {l, l}), "chart2_relationship", "S5A", n);
        // The test for an empty SIN has to stay: without a spouse's SIN on form ID, spouseSin is
        // empty, and a dependant whose SIN is blank would otherwise match it.
        const std::string dep = ctext(*c, "line55295");
        if (!dep.empty() && (dep == sin || dep == spouseSin)) error(fill(T(kSameSIN), {l}), "line55295", "S5A", n);
    }
    return true;
}

// Ties each dependant of Schedule 5A to its S5AMJ copies by last name, first name and province,
// for each province in use.
bool EPSS5AMJ() {
    if (!isMJ() || s5aOff()) return true;
    int n = 0;
    for (FormData* c : copies("S5A")) {
        ++n;
        const std::string num_ = std::to_string(n);
        const std::string last = ctext(*c, "chart2_last_name"), first = ctext(*c, "chart2_first_name");
        // Both names are part of the match below, so a dependant who lacks one is reported once
        // and skipped, without further errors for the provinces.
        if (last.empty()) {
            error(fill(T(kMJLastName), {num_}), "chart2_last_name", "S5A", n);
            continue;
        }
        if (first.empty()) {
            error(fill(T(kMJFirstName), {num_}), "chart2_first_name", "S5A", n);
            continue;
        }
        for (const char* p : kMJProvinces) {
            // A province is in use when its line on T2203 is not zero, when
            // if_self_employ_province accepts it or when it is the return's own province(). If
            // lineFromProvMJ gives an empty name, T2203 is not read.
            const std::string line = lineFromProvMJ(p);
            const bool inUse = (!line.empty() && num(line, "T2203") != 0) || if_self_employ_province(p) ||
                               province() == p;
            if (!inUse) continue;
            // Names must match exactly here, letter case included, unlike in adoptionPairs. Two
            // dependants with different names and three provinces in use need six copies of S5AMJ.
            bool found = false;
            for (FormData* m : copies("S5AMJ"))
                if (ctext(*m, "chart2_last_name") == last && ctext(*m, "chart2_first_name") == first &&
                    ctext(*m, "part3_province") == p)
                    found = true;
            if (!found) error(fill(T(kMJMissing), {first, last, p}), "part3_province", "S5AMJ");
        }
    }
    return true;
}

bool EPSF305() {
    if (s5aOff()) return true;
    int n = 0;
    for (FormData* c : copies("S5A")) {
        ++n;
        // The displayed text is tested because the number alone could not tell a blank field from
        // an entered 0, and 0 is a valid answer. A copy without the field is treated as blank.
        FieldData* income = c->field("chart2_net_income");
        if (cnum(*c, "chart2_claim30400") != 0 && (!income || income->dispValue.empty()))
            error(fill(T(kNetIncome), {label(n)}), "chart2_net_income", "S5A", n);
    }
    return true;
}

bool EPSF306() { return true; }

// The same child on both returns (names compared without letter case) with
// amounts together above the limit.
void adoptionPairs(const char* field, double limit, const std::string& message) {
    // couple() comes first so that the other return is asked for only when there is one.
    if (!couple() || s5aOff() || s5aOff(otherReturn())) return;
    int n = 0;
    for (FormData* c : copies("S5A")) {
        ++n;
        // Compares each copy here with each copy on the other return; the error goes to the copy
        // on this return. The sum may reach the limit but not pass it: with a limit of 10,000,
        // amounts of 6,000 and 4,000 are accepted, while 6,000 and 4,001 are reported.
        for (FormData* o : copies(otherReturn(), "S5A"))
            if (upper(ctext(*c, "chart2_last_name")) == upper(ctext(*o, "chart2_last_name")) &&
                upper(ctext(*c, "chart2_first_name")) == upper(ctext(*o, "chart2_first_name")) &&
                cnum(*c, field) + cnum(*o, field) > limit)
                error(message, field, "S5A", n);
    }
}

bool EPSF313() {
    adoptionPairs("chart2_amount31300", fed::kAdoptionMaximum.value, fill(T(kAdoptFederal), {currency(fed::kAdoptionMaximum.value, "#,##0")}));
    return true;
}

bool EPSF58330() {
    const std::string p = province();
    const double limit = prov::dependantAmounts(p).adoptionMax.value;
    // A limit of 0 is taken as a province without this amount. Without the early return, a
    // positive claim for the same child would be over the limit.
    if (limit == 0) return true;
    adoptionPairs("chart2_amount58330", limit, fill(T(kAdoptProvincial), {p, currency(limit)}));
    return true;
}

bool EPSF318() {
    // Ten claims pass and eleven are reported. This count does not depend on the s5aOff test
    // below, which guards only the loop.
    if (countNonZero("chart2_amount31800", "S5A") > 10) error(T(kOver10), "chart2_amount31800", "S5A");
    // A dependant whose net income is above the basic personal amount needs
    // part of the disability amount; the chart limits the transfer only
    // with the dependant's own figures.
    if (s5aOff()) return true;
    int n = 0;
    for (FormData* c : copies("S5A")) {
        ++n;
        const FieldData* income = c->field("chart2_net_income");
        const FieldData* used = c->field("line31800_line6");
        if (cnum(*c, "chart2_amount31800") == 0 || !income || income->dispValue.empty() || !used ||
            !used->dispValue.empty())
            continue;
        if (income->numValue > fed::kBasicPersonalMaximum.value)
            reviewItem(fill(T(kTransferUnlimited), {label(n), currency(income->numValue)}), "line31800_line6", "S5A", n);
    }
    return true;
}

bool EPSF326() {
    if (num("line13", "S2") != 0 && num("line32600", "T1") == 0 && !filled("90DaySeparation", "APPENDIX"))
        error(fill(T(kSpouseAmount), {std::to_string(currTaxYear)}), "marriageChange", "APPENDIX");
    return true;
}

bool EPSF352() {
    // A count of 22 is still accepted; 23 is reported.
    if (num("line30499", "T1") > 22) error(T(kOver22Children), "line30499", "T1");
    return true;
}

bool EPSF367() {
    // Amounts on both returns need not be for the same child, so this goes through reviewItem as a
    // point to check and not through error.
    if (couple() && num("line30500", "T1") != 0 && num(otherReturn(), "line30500", "T1") != 0)
        reviewItem(T(kBoth30500), "line30500", "T1");
    return true;
}

bool EPSF5112() {
    if (num("line51120", "S5") > 22) error(T(kOver22Caregiver), "line30450", "T1");
    return true;
}

} // namespace

// The functions above have internal linkage and are reached from outside through this table, so a
// new rule also needs an entry here.
const RuleEntry kDependantRules[] = {
    {"EPSS5A", rule<EPSS5A>},   {"EPSF305", rule<EPSF305>}, {"EPSF306", rule<EPSF306>}, {"EPSF313", rule<EPSF313>},
    {"EPSF58330", rule<EPSF58330>}, {"EPSF318", rule<EPSF318>}, {"EPSF326", rule<EPSF326>}, {"EPSF352", rule<EPSF352>},
    {"EPSF367", rule<EPSF367>}, {"EPSF5112", rule<EPSF5112>}, {"EPSS5AMJ", rule<EPSS5AMJ>},
};
std::span<const RuleEntry> dependantRules() { return kDependantRules; }

} // namespace t1::review
