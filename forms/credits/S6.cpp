/*
 * Works out the workers benefit claim of one person: who may claim, the couple's working income
 * and adjusted net income, the figures of the province and family type, and the basic amount,
 * disability supplement and advance payments. Fields are read by name and the _cal methods store
 * what they compute through result, resultWhole or resultText, so the methods share data through
 * the fields rather than through members. The eligibility verdict and the yes/no answers gate the
 * claims, and the spouse tests gate the spouse's columns. Rows without a method here have to come
 * from S6Lines.inc, which supplies both the line declarations and the calculation table.
 */
#include "forms/credits/S6.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Session.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
using formula::n;
using formula::ticked;

// The array is static, so the span stays valid after the return. The same .inc list also fills
// calcTable, which keeps declarations and calculations in step.
std::span<const LineDecl> FormS6::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S6Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormS6::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S6Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

namespace {

// Marks a field that holds a figure of the other person. The methods of such fields read the plain
// names, such as line1_col1 for line1_col2, so it is the flag, not the method body, that tells
// whose figure is meant.
constexpr bool kSpouse = true;
// Each parameter gives its text for the field defaults in add_fields and is used as a number by
// the calculations further down, which replace these starting values with those of the province
// and family type.
const fed::CwbJurisdiction& kStart = fed::kCwbFederal;

} // namespace

// The parameters start at the federal amounts of a single person.
void FormS6::add_fields() {
    FormData::add_fields();
    new_fields({
        {"forceSave", kNumber, 0, -1, "1"}, {"eligible", kNumber},
        {"spouse_line38101_yes", kText, 0, -1, nullptr, false, kSpouse}, {"spouseNonEligible", kText},
        {"spouse_spouseNonEligible", kText, 0, -1, nullptr, false, kSpouse},
        {"line38105_yes_spouse", kText, 0, -1, nullptr, false, kSpouse}, {"line38121_spouse", kMoney},
    });
    // The page number is set before each batch of fields, so moving a field to another batch also
    // changes its page.
    pageNum = 1;
    new_fields({{"q1_yes", kText}, {"q1_no", kText}, {"q2_yes", kText}, {"q2_no", kText}, {"q3_yes", kText},
                {"q3_no", kText}});
    pageNum = 2;
    new_fields({
        {"self_in_prison", kText}, {"line38100_yes", kText}, {"line38100_no", kText}, {"line38101_yes", kText},
        {"line38101_no", kText}, {"line38105_yes", kText}, {"line38105_no", kText},
        {"line1_col1", kMoney}, {"line1_col2", kMoney, 0, -1, nullptr, false, kSpouse},
        {"line2_col1", kMoney}, {"line38106", kMoney, 0, -1, nullptr, false, kSpouse},
        {"line3_col1", kMoney}, {"line3_col2", kMoney, 0, -1, nullptr, false, kSpouse},
        {"line4_col1", kMoney}, {"line38107", kMoney, 0, -1, nullptr, false, kSpouse},
        {"line5_col1", kMoney}, {"line38108", kMoney}, {"line6", kMoney},
        {"line7_col1", kMoney}, {"line7_col2", kMoney},
        {"line8_col1", kMoney}, {"line38109", kMoney, 7, -1, nullptr, false, kSpouse},
        {"line9_col1", kMoney}, {"line9_col2", kMoney}, {"line10_col1", kMoney}, {"line10_col2", kMoney},
        {"line11_col1", kMoney}, {"line11_col2", kMoney}, {"line12_col1", kMoney}, {"line38110", kMoney},
        {"line13", kMoney}, {"line14", kMoney}, {"line15", kMoney},
        {"line38102_yes", kText}, {"line38102_no", kText}, {"line38103_yes", kText}, {"line38103_no", kText},
        {"line38104_yes", kText}, {"line38104_no", kText},
    });
    pageNum = 3;
    new_fields({
        {"line16", kMoney}, {"line17", kMoney, 0, -1, kStart.workingThreshold.text}, {"line18", kMoney},
        {"line19", kPercent, 0, 1, kStart.single.phaseInPercent.text}, {"line20", kMoney},
        {"line21", kMoney, 0, -1, kStart.single.maximum.text}, {"line22_1", kMoney}, {"line22", kMoney},
        {"line23", kMoney}, {"line24", kMoney, 0, -1, kStart.single.threshold.text}, {"line25", kMoney},
        {"line26", kPercent, 0, 1, kStart.single.phaseOutPercent.text}, {"line27_1", kMoney}, {"line27", kMoney},
        {"line28", kMoney}, {"line29", kMoney}, {"line30", kMoney, 0, -1, kStart.disabilityWorkingThreshold.text},
        {"line31", kMoney}, {"line32", kPercent, 0, 1, kStart.disabilityPhaseInPercent.text}, {"line33", kMoney},
        {"line34_1", kMoney}, {"line34", kMoney}, {"line35", kMoney},
        {"line36", kMoney, 0, -1, kStart.single.disabilityThreshold.text}, {"line37", kMoney},
        {"line38", kPercent, 0, 1, kStart.disabilityPhaseOutPercent.text}, {"line39_1", kMoney}, {"line39", kMoney},
        {"line40", kMoney}, {"line41", kMoney}, {"line42", kMoney},
    });
    pageNum = 4;
    new_fields({{"line43", kMoney}, {"line38120", kMoney}, {"line38121", kMoney, 0, -1, nullptr, false, kSpouse},
                {"line46", kMoney}, {"line38122", kMoney}, {"line48", kMoney}, {"line49", kMoney}});
}

// Eligible until shown otherwise; the basic amount is claimed unless the
// user says no. An entered 0 of the spouse's column stays.
void FormS6::init_value() {
    if (FieldData* f = field("eligible")) f->setFieldValue("1");
    if (FieldData* f = field("line38102_yes")) f->setFieldValue("X");
    for (const char* name : {"line1_col2", "line38106", "line3_col2", "line38107", "line38109"})
        if (FieldData* f = field(name)) f->noAutoClear = true;
}

int FormS6::printNum() {
    FieldData* f = field("line42");
    return f && f->numValue != 0 ? 0 : -1;
}

// Each answer is yes or no; only one person of a couple claims the basic
// amount.
void FormS6::Form_Change(FieldData& f) {
    // A new yes/no question needs its pair listed here, otherwise its two boxes do not exclude
    // each other.
    static constexpr const char* kPairs[][2] = {
        {"line38100_yes", "line38100_no"}, {"line38101_yes", "line38101_no"}, {"line38102_yes", "line38102_no"},
        {"line38103_yes", "line38103_no"}, {"line38104_yes", "line38104_no"}, {"line38105_yes", "line38105_no"},
        {"q1_yes", "q1_no"}, {"q2_yes", "q2_no"}, {"q3_yes", "q3_no"},
    };
    for (const auto& [yes, no] : kPairs) optionBox(yes, no, f);
    // What follows concerns only a basic claim that has just been ticked: clearing the box, or a
    // return with a single taxpayer, needs no check against a spouse.
    if (f.fieldName != "line38102_yes" || f.value.empty() || session().taxpayerNumber < 2) return;
    const int ret = f.ownerIndex();
    // 1 - ret turns owner 0 into 1 and 1 into 0, so this reads the same box on the other person's
    // form. It relies on the owner index being 0 or 1.
    if (getFieldValue("line38102_yes", "S6", 0, 1 - ret).str().empty()) return;
    MsgBox("You cannot claim the credit since your spouse has claimed. (form S6)");
    // The box just ticked is emptied, so the claim made first stands.
    f.setFieldValue("");
}

// ---------------------------------------------------------------- eligibility and the spouse

// A person married, living common-law, or widowed with an eligible spouse
// designated, whose spouse was resident in Canada.
void FormS6::spouseNonEligible_cal() {
    // A widowed person counts as having a partner only when line55220_1 is exactly 1; being
    // married or common-law is enough alone.
    const bool partner = !text("married", "ID").empty() || !text("common_law", "ID").empty() ||
                         (!text("widowed", "ID").empty() && num("line55220_1", "APPENDIX") == 1);
    // The result is a flag held as text: "1" means there is no eligible spouse and empty means
    // there is one. Readers therefore test for emptiness, not for a number.
    if (!partner) return resultText("1");
    resultText(text("spouseNonResident", "APPENDIX").empty() ? "" : "1");
}
// These three mirrors carry one person's answers over to the other, so that the calculations of
// the kSpouse fields can test them.
void FormS6::spouse_line38101_yes_cal() { resultText(text("line38101_yes")); }
void FormS6::spouse_spouseNonEligible_cal() { resultText(text("spouseNonEligible")); }
void FormS6::line38105_yes_spouse_cal() { resultText(text("line38105_yes")); }

void FormS6::eligible_cal() {
    auto verdict = [&] {
        // A yes to any of the three questions of the first page (a
        // full-time student without an eligible dependant, 90 days or more
        // in prison, exempt as an officer or servant of another country)
        // is a person who can't claim the benefit.
        if (ticked("self_in_prison") || ticked("q1_yes") || ticked("q2_yes") || ticked("q3_yes")) return 0;
        const int entryMonth = static_cast<int>(num("entry_month", "ID"));
        const int entryDay = static_cast<int>(num("entry_day", "ID"));
        // Only a complete entry date counts, and 1 January is treated as a full year of residence.
        // An entry on 15 March gives 0, while a month without a day is ignored.
        if (entryMonth != 0 && entryDay != 0 && !(entryMonth == 1 && entryDay == 1)) return 0;
        // Any complete departure date rules the person out, even 31 December; there is no
        // exception like the one for entry.
        if (num("departure_month", "ID") != 0 && num("departure_day", "ID") != 0) return 0;
        const bool dependant = ticked("line38100_yes");
        // Only the year of birth is compared. With a minimum age of 19 and tax year 2023, for
        // example, a birth year of 2004 passes and 2005 fails, whatever the month. A dependant or
        // a spouse lifts the age test.
        if (num("DOB_year", "ID") > currTaxYear - fed::kCwbMinAge && !dependant && !ticked("line38101_yes")) return 0;
        // Having a dependant also skips the student test below, but having a spouse does not. A
        // number of months equal to the limit still qualifies.
        if (dependant) return 1;
        return num("line32020", "S11") > fed::kCwbStudentMonths ? 0 : 1;
    };
    resultWhole(verdict());
}

// hasEligibleSpouse serves the person's own fields. spouseGate asks the same two questions through
// the mirrored answers and serves the fields marked kSpouse. Swapping them would test the wrong
// person's answers.
bool FormS6::hasEligibleSpouse() { return ticked("line38101_yes") && text("spouseNonEligible").empty(); }
bool FormS6::spouseGate() { return ticked("spouse_line38101_yes") && text("spouse_spouseNonEligible").empty(); }
bool FormS6::claims(const char* answer) { return ticked(answer) && n("eligible") == 1; }

// ---------------------------------------------------------------- working income

void FormS6::line1_col2_cal() {
    if (!spouseGate()) return resultWhole(0);
    result(n("line1_col1"));
}
void FormS6::line38106_cal() {
    if (!spouseGate()) return resultWhole(0);
    result(n("line2_col1"));
}
void FormS6::line3_col1_cal() {
    double total = 0;
    // Self-employment income counts only from the forms named here, so a further form of that kind
    // must be added to the list.
    for (const char* form : {"T1163", "T1164", "T1273", "T1274", "T2042", "T2121", "T2125", "T5013"})
        total += fieldSumValue("only_income", form);
    result(total);
}
void FormS6::line3_col2_cal() {
    if (!spouseGate()) return resultWhole(0);
    result(n("line3_col1"));
}
// Exempt income enters working income only if the person answered yes to line38105.
void FormS6::line4_col1_cal() {
    if (!ticked("line38105_yes")) return result(0);
    result(num("line10000", "T90") + num("line10105", "T1"));
}
void FormS6::line38107_cal() {
    if (!spouseGate()) return resultWhole(0);
    if (!ticked("line38105_yes_spouse")) return result(0);
    result(num("line10000", "T90") + num("line10105", "T1"));
}
void FormS6::line38108_cal() {
    if (!hasEligibleSpouse()) return resultWhole(0);
    result(n("line1_col2") + n("line38106") + n("line3_col2") + n("line38107"));
}

// ---------------------------------------------------------------- adjusted family net income

void FormS6::line7_col2_cal() {
    if (!hasEligibleSpouse()) return resultWhole(0);
    // No floor is applied here, so a negative income is carried on; the spouse's total is held at
    // zero only in line38110.
    result(num("spouse_net_income_TOSI_negative", "ID") - num("line52300", "APPENDIX"));
}
void FormS6::line8_col1_cal() {
    // The same answer as for line4_col1 applies, so exempt income is included in both working
    // income and net income or in neither. Here the T90 part is line10026 instead of line10000.
    if (!ticked("line38105_yes")) return result(0);
    result(num("line10026", "T90") + num("line10105", "T1"));
}
void FormS6::line38109_cal() {
    if (!spouseGate()) return resultWhole(0);
    if (!ticked("line38105_yes_spouse")) return result(0);
    result(num("line10026", "T90") + num("line10105", "T1"));
}
void FormS6::line9_col2_cal() {
    if (!hasEligibleSpouse()) return resultWhole(0);
    result(num("spouse_UCCB_repayment", "ID") + num("line55380", "APPENDIX"));
}
void FormS6::line11_col2_cal() {
    if (!hasEligibleSpouse()) return resultWhole(0);
    result(num("spouse_UCCB", "ID") + num("line55370", "APPENDIX"));
}
void FormS6::line38110_cal() {
    if (!hasEligibleSpouse()) return resultWhole(0);
    // If line10_col2 is 500 and line11_col2 is 800, the result is 0, so a spouse's shortfall never
    // lowers the family total in line13.
    result(floorZero(n("line10_col2") - n("line11_col2")));
}
void FormS6::line13_cal() { result(n("line12_col1") + (hasEligibleSpouse() ? n("line38110") : 0)); }
// The secondary earner exemption: the lower earner's working income, up
// to that person's adjusted net income.
void FormS6::line14_cal() {
    if (!hasEligibleSpouse()) return resultWhole(0);
    // Suppose the spouse earned 12,000 and this person 8,000 with an adjusted net income of 6,500:
    // this person is the lower earner, and the amount is 6,500 before the cap below. On equal
    // earnings the spouse's figures are used.
    const double amount = n("line38108") > n("line5_col1") ? std::min(n("line5_col1"), n("line12_col1"))
                                                           : std::min(n("line38108"), n("line38110"));
    result(std::min<double>(amount, fed::kCwbSecondaryEarnerExemption));
}

// ---------------------------------------------------------------- parameters

const fed::CwbJurisdiction& FormS6::jurisdiction() {
    (void)text("dec31_province_internal", "ID");   // the declared province link
    // The province used is the one calcProvince returns. The read above discards its value and
    // serves only to declare the link, so it should not be removed as dead code.
    const std::string& province = calcProvince();
    if (province == "AB") return fed::kCwbAlberta;
    if (province == "NU") return fed::kCwbNunavut;
    if (province == "QC") return fed::kCwbQuebec;
    // Every other province or territory, and an empty code, gets the federal figures.
    return fed::kCwbFederal;
}

const fed::CwbGroup& FormS6::group() {
    const fed::CwbJurisdiction& j = jurisdiction();
    const bool dependant = ticked("line38100_yes");
    const bool spouse = ticked("line38101_yes");
    // The combined case must be tested first, or a person with both a spouse and a dependant would
    // get the spouse-only figures.
    if (dependant && spouse) return j.both;
    if (spouse) return j.spouse;
    if (dependant) return j.dependant;
    return j.single;
}

void FormS6::line17_cal() {
    const fed::CwbJurisdiction& j = jurisdiction();
    // This threshold depends on the spouse answer alone, not on dependants, so it comes from the
    // jurisdiction rather than from group(). The same holds for line32.
    result(ticked("line38101_yes") ? j.workingThresholdSpouse : j.workingThreshold);
}
void FormS6::line19_cal() { result(group().phaseInPercent); }
void FormS6::line21_cal() { result(group().maximum); }
void FormS6::line24_cal() { result(group().threshold); }
void FormS6::line26_cal() { result(group().phaseOutPercent); }
void FormS6::line30_cal() { result(jurisdiction().disabilityWorkingThreshold); }
void FormS6::line32_cal() {
    const fed::CwbJurisdiction& j = jurisdiction();
    result(ticked("line38101_yes") ? j.disabilityPhaseInPercentSpouse : j.disabilityPhaseInPercent);
}
void FormS6::line34_1_cal() { result(std::min<double>(n("line33"), jurisdiction().disabilityMaximum)); }
void FormS6::line36_cal() { result(group().disabilityThreshold); }
void FormS6::line38_cal() {
    const double rate = jurisdiction().disabilityPhaseOutPercent;
    // A yes to line38104 halves the rate, so 15 percent would become 7.5.
    result(ticked("line38104_yes") ? rate / 2 : rate);
}

// ---------------------------------------------------------------- basic amount

void FormS6::line16_cal() {
    if (!claims("line38102_yes")) return resultWhole(0);
    result(n("line6"));
}

// ---------------------------------------------------------------- disability supplement

// On the person's own working income, not the family's.
void FormS6::line29_cal() {
    if (!claims("line38103_yes")) return resultWhole(0);
    result(n("line5_col1"));
}
void FormS6::line35_cal() {
    // This is the same gate as in line29_cal, so the working income and the income figure of the
    // supplement drop to zero together.
    if (!claims("line38103_yes")) return resultWhole(0);
    result(n("line15"));
}

// ---------------------------------------------------------------- the benefit and the advance payments

void FormS6::line43_cal() { result(std::max(n("line28"), n("line42"))); }
void FormS6::line38120_cal() { result(fieldSumValue("box10", "RC210")); }
void FormS6::line38121_spouse_cal() { result(fieldSumValue("box10", "RC210")); }
// The person who claims the basic amount accounts for both spouses' basic
// advance payments.
void FormS6::line46_cal() {
    if (!claims("line38102_yes")) return resultWhole(0);
    // With advances of 300 and 200, the claimant's line46 shows 500 and the spouse who does not
    // claim shows 0, so nothing is counted twice.
    result(n("line38120") + n("line38121"));
}
// Box 11 is kept apart from the box 10 sums above, and no spouse's amount is added.
void FormS6::line38122_cal() { result(fieldSumValue("box11", "RC210")); }

} // namespace t1
