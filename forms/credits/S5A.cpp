#include "forms/credits/S5A.h"

#include "forms/Rows.h"
#include "forms/credits/Dependants.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;
using formula::ticked;

// The row list in S5ALines.inc feeds this table, calcTable() and the members declared in the
// header, so a line is added there and not here. The array is static, which keeps the returned
// span valid after the call.
std::span<const LineDecl> FormS5A::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S5ALines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// Built on the first call and then shared by the copies of the form, so an entry may not hold
// anything that belongs to one dependant.
const CalcTable& FormS5A::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S5ALines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

namespace {

// Ages are compared through birth years, so a person counts as 18 for the whole year of the
// birthday. With a tax year of 2025, 2025 - 18 = 2007: born in 2007 is an adult, born in 2008 is
// not.
constexpr int kAdult = fed::kAdultAge;
constexpr int kSenior = fed::kSeniorAge;

using credits::isParent;
using credits::isPartner;
// The figures are looked up again at each use, so a change of province takes effect at the next
// calculation without any stored state to reset.
const prov::DependantAmounts& provincial() { return prov::dependantAmounts(calcProvince()); }

} // namespace

void FormS5A::add_fields() {
    FormData::add_fields();
    // The _prt fields start with the text of the same federal constants the program calculates
    // with, so a yearly change of a figure is made in one place.
    new_fields({
        {"chart2_amount31300_1", kMoney}, {"chart2_amount58330_1", kMoney}, {"chart2_line30499", kNumber},
        {"chart58480_line7_2", kMoney}, {"line33199_ONCost", kMoney}, {"line33199_ONVan", kMoney},
        {"line33199_ONMoving", kMoney}, {"disability_child", kNumber}, {"dependent_child", kNumber},
        {"line30300_line1_prt", kMoney, 0, -1, fed::kBasicPersonalMaximum.text},
        {"line30425_line1_prt", kMoney, 0, -1, fed::kCaregiverSpouseBase.text},
        {"line30400_line1_prt", kMoney, 0, -1, fed::kBasicPersonalMaximum.text},
        {"line30450_line1_prt", kMoney, 0, -1, fed::kCaregiverSpouseBase.text},
        {"line58180_YT", kMoney}, {"line58189_YT", kMoney},
    });
    pageNum = 1;
    new_fields({
        {"FCA_yes", kText}, {"FCA_no", kText}, {"chart2_last_name", kText, 1}, {"chart2_first_name", kText, 1},
        {"line55295", kSIN}, {"chart2_address1", kText}, {"chart2_address2", kText}, {"chart2_relationship", kText},
        {"chart2_infirmity_yes", kText}, {"chart2_infirmity_no", kText},
    });
    // This list is shared with S5AMJ, so a field added to it or renamed in it changes both forms.
    new_fields(credits::kDependantClaimFields);
    new_fields({
        {"line55220", kText}, {"marital_status_month", kMonth}, {"marital_status_day", kDay}, {"line55290", kText},
        {"marital_status_month1", kMonth}, {"marital_status_day1", kDay},
        {"line30300_line1", kMoney}, {"line51090", kMoney}, {"line30300_line3", kMoney}, {"line30300_line4", kMoney},
        {"line30300_line5", kMoney},
        {"line30400_name", kText}, {"line30400_address", kText}, {"line30400_year", kYear},
        {"line30400_relationship", kText}, {"line30400_infirmity_yes", kText}, {"line30400_infirmity_no", kText},
        {"line30450_name", kText}, {"line30450_address", kText}, {"line30450_year", kYear},
        {"line30450_relationship", kText},
    });
    pageNum = 2;
    new_fields({
        {"line30425_line1", kMoney}, {"line30425_line2", kMoney}, {"line30425_line3", kMoney},
        {"line30425_line4", kMoney}, {"line30425_line5", kMoney},
        {"line30400_line1", kMoney}, {"line51100", kMoney}, {"line30400_line3", kMoney}, {"line51106", kMoney},
        {"line30400_line5", kMoney},
        {"line30450_line1", kMoney}, {"line30450_line2", kMoney}, {"line30450_line3", kMoney},
        {"line30450_line3_1", kMoney}, {"line51120_1", kNumber}, {"line51120", kNumber},
        {"line31600_line1", kMoney}, {"line31600_line2", kMoney},
        {"line31600_line3", kMoney, 0, -1, fed::kDisabilitySupplementBase.text}, {"line31600_line4", kMoney},
        {"line31600_line4_1", kMoney}, {"line31600_line5", kMoney},
        {"line31800_line1", kMoney}, {"line31800_line2", kMoney}, {"line31800_line3", kMoney},
        {"line31800_line4", kMoney}, {"line31800_line5", kMoney}, {"line31800_line6", kMoney},
        {"line31800_line7", kMoney}, {"line31800_line7_1", kMoney},
        {"line33199_line1", kMoney}, {"line33199_cost1", kMoney}, {"line33199_cost", kMoney},
        {"line33199_van1", kMoney}, {"line33199_van", kMoney}, {"line33199_moving1", kMoney},
        {"line33199_moving", kMoney}, {"line33199_line2", kMoney}, {"line33199_line3", kMoney},
        {"line33199_line4", kMoney},
    });
    pageNum = 3;
    // The four caregiver charts have the same shape, so the loop makes 4 x 6 = 24 fields, from
    // chart58185_line1 to chart58400_line5_1. The calculations spell these names out as literals,
    // so a change of pattern here has to be made there too.
    for (const char* chart : {"chart58185", "chart58200", "chart58175", "chart58400"}) {
        for (int i = 1; i <= 5; ++i) new_field(std::string(chart) + "_line" + std::to_string(i), kMoney);
        new_field(std::string(chart) + "_line5_1", kMoney);
    }
    new_fields({
        {"chart58480_line1", kMoney}, {"chart58480_line2", kMoney}, {"chart58480_line3", kMoney},
        {"chart58480_line4", kMoney}, {"chart58480_line5", kMoney}, {"chart58480_line6_1", kMoney},
        {"chart58480_line6", kMoney}, {"chart58480_line7", kMoney}, {"chart58480_line7_1", kMoney},
        {"chart58729_line1", kMoney}, {"chart58729_line2", kMoney}, {"chart58729_line3", kMoney},
    });
}

// Every new dependant starts with line 30500 ticked; an entered net income
// of 0 stays shown.
void FormS5A::init_value() {
    // Keeping a 0 matters for chart58480_line6_1, because chart58480_line6_cal treats an entered 0
    // differently from an empty field.
    for (const char* name : {"chart2_net_income", "chart58480_line6_1"})
        if (FieldData* f = field(name)) f->noAutoClear = true;
    if (FieldData* f = field("chart2_claim30500")) f->setFieldValue("30500");
}

int FormS5A::printNum() {
    for (const char* name : {"chart2_amount30400", "chart2_amount30450", "chart2_amount58400"})
        if (FieldData* f = field(name); f && f->numValue != 0) return 1;
    return -1;
}

void FormS5A::Form_Change(FieldData& f) {
    // The yes/no pairs are handled before the test for an empty value, because unticking a box is
    // a change to its pair as well.
    optionBox("FCA_yes", "FCA_no", f);
    optionBox("chart2_infirmity_yes", "chart2_infirmity_no", f);
    const std::string& name = f.fieldName;
    // What follows are reminders about something just ticked, so clearing a field shows none of
    // them.
    if (f.value.empty()) return;
    // The interview pages of the dependant hold these charts; elsewhere the
    // user is told where they are.
    bool onS5APage = false;
    // Without an owner or open interview pages the flag stays false, and the reminders are shown.
    if (Taxpayer* tp = owner(); tp && tp->interviewPages) onS5APage = tp->interviewPages->currentPageForm() == "S5A";
    if (name == "chart2_claim31800" && !onS5APage)
        MsgBox("Please also enter chart for line 31800 and chart for line 31600 (dependent return) on page 2.\n"
               "Use chart for line 58480 on page 3 to calculate provincial credit.");
    if (name == "chart2_claim33199" && !onS5APage) MsgBox("Please enter chart for line 33199 on page 2.");
    // This does not undo the tick. The amount stays 0 until a birth year is entered, since a year
    // of 0 fails the age test in chart2_amount30500_cal.
    FieldData* year = field("chart2_year");
    if (name == "chart2_claim30500" && (!year || year->numValue == 0))
        MsgBox("Please enter in the chart date of birth for the child to claim line 30500.");
}

// ---------------------------------------------------------------- shared tests

int FormS5A::bornIn() { return static_cast<int>(n("chart2_year")); }

// An adult dependant who is a parent or grandparent 65 or older, or infirm.
bool FormS5A::ageTest() {
    // The British Columbia chart and the 58400 chart both start from this test, each adding its
    // own claim tick, so a change here moves both amounts.
    const int born = bornIn();
    return credits::infirmOrSeniorAdult(text("chart2_relationship"), ticked("chart2_infirmity_yes"), born);
}

// ---------------------------------------------------------------- net income

void FormS5A::chart2_net_income_1_cal() {
    // A negative net income is raised to 0 before the T1 line is added, so a loss can't cancel
    // that addition. With the claim ticked, an income of -1,000 and 300 on the T1 line give 300;
    // without the tick the result is 0.
    result(floorZero(n("chart2_net_income")) + (ticked("chart2_claim30400") ? num("line11701", "T1") : 0));
}
void FormS5A::chart2_net_income_2_cal() {
    if (!ticked("chart2_claim30400")) return result(0);
    result(floorZero(n("chart2_net_income")) + num("line11701", "T1"));
}

// ---------------------------------------------------------------- line 30400

// A parent or grandparent, or a child, grandchild, brother or sister under
// 18 or infirm.
void FormS5A::line30400_line1_cal() {
    const bool qualifies =
        credits::eligibleDependant(text("chart2_relationship"), ticked("chart2_infirmity_yes"), bornIn());
    if (!ticked("chart2_claim30400") || !qualifies) return result(0);
    result(num("line30000_line9", "T1WS"));
}
// The addition for an infirm dependant, unless the child has line 30500.
void FormS5A::line51100_cal() {
    if (!ticked("FCA_yes") || n("line30400_line1") == 0 || n("chart2_amount30500") != 0) return result(0);
    result(fed::kInfirmAddition);
}
void FormS5A::line30400_line3_cal() { result((n("line30400_line1") + n("line51100")) * num("rate", "ID")); }
void FormS5A::line51106_cal() {
    // Income is set against the claim only when there is one, so the worksheet stays at 0 for a
    // dependant who does not qualify.
    if (n("line30400_line1") == 0) return result(0);
    result(n("chart2_net_income_1"));
}

// ---------------------------------------------------------------- line 30425

// The dependant's net income from which the amount can be claimed: the
// lowest basic personal amount with the infirm addition, less the most of
// the caregiver amount (14,156 + 2,616 - 8,375 = 8,397).
constexpr double kCaregiverSpouseIncomeFloor =
    fed::kBasicPersonalMinimum + fed::kInfirmAddition - fed::kCaregiverSpouseMaximum;

void FormS5A::line30425_line1_cal() {
    const int born = bornIn();
    if (n("line30400_line1") == 0 || n("line51100") == 0 || born == 0 || born > currTaxYear - kAdult ||
        n("chart2_net_income_1") < kCaregiverSpouseIncomeFloor)
        return result(0);
    result(fed::kCaregiverSpouseBase);
}
// The cap applies before the proration.
void FormS5A::line30425_line3_cal() {
    result(std::min<double>(floorZero(n("line30425_line1") - n("line30425_line2")), fed::kCaregiverSpouseMaximum) *
           num("rate", "ID"));
}

// ---------------------------------------------------------------- line 30450

void FormS5A::line30450_line1_cal() {
    const int born = bornIn();
    const bool qualifies = born != 0 && !text("chart2_relationship").empty() && born <= currTaxYear - kAdult &&
                           ticked("chart2_infirmity_yes") && ticked("chart2_claim30450") && n("line30400_line5") == 0;
    result(qualifies ? fed::kCaregiverSpouseBase * num("rate", "ID") : 0);
}
// Here the cap is prorated.
void FormS5A::line30450_line3_cal() {
    const double amount = credits::cappedDifference(n("line30450_line1"), n("line30450_line2"), n("line30450_line3_1"));
    result(std::min<double>(amount, fed::kCaregiverSpouseMaximum * num("rate", "ID")));
}
// The copy marks itself with 1 or 0 so that line51120, which sums this field over S5A, counts
// dependants and not dollars.
void FormS5A::line51120_1_cal() { resultWhole(n("line30450_line3") != 0 ? 1 : 0); }
void FormS5A::line51120_cal() { result(fieldSumValue("line51120_1", "S5A")); }

// ---------------------------------------------------------------- line 30500

void FormS5A::chart2_amount30500_cal() {
    // With a tax year of 2025, a birth year of 2008 gives 17 and passes, while 2007 gives 18 and
    // does not. An empty birth year gives a difference of 2025 and fails as well.
    const bool child = currTaxYear - bornIn() < kAdult;
    if (!ticked("chart2_claim30500") || !child || !ticked("FCA_yes")) return result(0);
    result(fed::kInfirmAddition);
}
void FormS5A::chart2_line30499_cal() { resultWhole(n("chart2_amount30500") != 0 && ticked("FCA_yes") ? 1 : 0); }

// ---------------------------------------------------------------- line 31800

void FormS5A::line31600_line1_cal() {
    // The supplement is for a dependant under 18. A birth year of 0 falls on the adult side of
    // this comparison, so it gives 0 until the year is entered.
    if (!ticked("chart2_claim31800") || bornIn() <= currTaxYear - kAdult) return result(0);
    result(fed::kDisabilitySupplement);
}
void FormS5A::line31800_line1_cal() { result(ticked("chart2_claim31800") ? fed::kDisabilityAmount : 0); }
void FormS5A::line31800_line3_cal() { result((n("line31800_line1") + n("line31800_line2")) * num("rate", "ID")); }
void FormS5A::line31800_line7_cal() {
    result(credits::cappedDifference(n("line31800_line5"), n("line31800_line6"), n("line31800_line7_1")));
}

// ---------------------------------------------------------------- line 33199

void FormS5A::line33199_cost_cal() { result(credits::allowedAttendantCare(n("line33199_cost1"))); }
void FormS5A::line33199_van_cal() { result(credits::allowedAdaptedVan(n("line33199_van1"))); }
void FormS5A::line33199_moving_cal() { result(credits::allowedPatientMoving(n("line33199_moving1"))); }
void FormS5A::line33199_line2_cal() {
    // The threshold is a share of the dependant's income but never more than the federal maximum,
    // so a high income stops raising it.
    result(std::min<double>(n("chart2_net_income_1") * fed::kMedicalThresholdRate, fed::kMedicalThresholdMaximum));
}
void FormS5A::line33199_line3_cal() {
    // The limited kinds of expense enter as their allowed parts, not as typed, and the threshold
    // is taken once from the sum. Expenses below the threshold give 0 and not a negative claim.
    result(floorZero(n("line33199_line1") + n("line33199_cost") + n("line33199_van") + n("line33199_moving") -
                     n("line33199_line2")));
}
void FormS5A::line33199_line4_cal() { result(ticked("chart2_claim33199") ? n("line33199_line3") : 0); }

void FormS5A::disability_child_cal() {
    // The comparison is with the exact word "child", so a grandchild with a disability claim gives
    // 0 here.
    resultWhole(text("chart2_relationship") == "child" && ticked("chart2_claim31800") ? 1 : 0);
}
void FormS5A::dependent_child_cal() { resultWhole(text("chart2_relationship") == "child" ? 1 : 0); }

// ---------------------------------------------------------------- printed sections

void FormS5A::sectionText(const char* claim, const std::string& value) { resultText(ticked(claim) ? value : ""); }
void FormS5A::line30400_name_cal() {
    // sectionText blanks the value when the claim is not ticked, so the details of a dependant
    // appear only in the section of the line claimed. The same entry can fill both the 30400 and
    // the 30450 section.
    sectionText("chart2_claim30400", text("chart2_first_name") + " " + text("chart2_last_name"));
}
void FormS5A::line30400_address_cal() {
    sectionText("chart2_claim30400", text("chart2_address1") + " " + text("chart2_address2"));
}
void FormS5A::line30400_year_cal() { sectionText("chart2_claim30400", std::to_string(bornIn())); }
void FormS5A::line30400_relationship_cal() { sectionText("chart2_claim30400", text("chart2_relationship")); }
void FormS5A::line30400_infirmity_yes_cal() { sectionText("chart2_claim30400", text("chart2_infirmity_yes")); }
void FormS5A::line30400_infirmity_no_cal() { sectionText("chart2_claim30400", text("chart2_infirmity_no")); }
void FormS5A::line30450_name_cal() {
    sectionText("chart2_claim30450", text("chart2_first_name") + " " + text("chart2_last_name"));
}
void FormS5A::line30450_address_cal() {
    sectionText("chart2_claim30450", text("chart2_address1") + " " + text("chart2_address2"));
}
void FormS5A::line30450_year_cal() { sectionText("chart2_claim30450", std::to_string(bornIn())); }
void FormS5A::line30450_relationship_cal() { sectionText("chart2_claim30450", text("chart2_relationship")); }

// ---------------------------------------------------------------- provincial worksheets

// The province's own eligible-dependant amount, when this dependant is the
// one claimed on line 30400.
double FormS5A::provincialDependant() {
    // A province whose infirm base is 0 has no use for this deduction and gives 0; the Yukon is
    // let through by name. Ontario and British Columbia read their own 428 forms in charts 58185
    // and 58175.
    const std::string& province = calcProvince();
    if (!ticked("chart2_claim30400") || (prov::dependantAmounts(province).infirmBase == 0 && province != "YT")) return 0;
    // The form name is put together from the province, so "AB" reads AB428. The source list in
    // S5A.h names these forms, and the two have to be kept in step.
    return num("line58160", province + "428");
}

// Ontario's caregiver amount is for a dependant of 18 or older who depends
// on the taxpayer because of an impairment.
void FormS5A::chart58185_line1_cal() {
    const bool qualifies =
        (n("line30400_line1") != 0 && currTaxYear - bornIn() >= kAdult && ticked("chart2_infirmity_yes")) ||
        n("line30450_line1") != 0;
    result(qualifies && calcProvince() == "ON" ? prov::kOntarioCaregiverBase * num("rate", "ID") : 0);
}
void FormS5A::chart58185_line3_cal() {
    // Outside Ontario the cap is 0, which forces the line to 0 whatever the lines above it hold.
    const double cap = calcProvince() == "ON" ? prov::kOntarioCaregiverMax * num("rate", "ID") : 0;
    result(std::min(floorZero(n("chart58185_line1") - n("chart58185_line2")), cap));
}
void FormS5A::chart58185_line4_cal() {
    if (!ticked("chart2_claim30400") || calcProvince() != "ON") return result(0);
    result(num("line58160", "ON428") + (text("chart2_relationship") == "spouse" ? num("line58120", "ON428") : 0));
}
void FormS5A::chart58185_line5_cal() {
    result(credits::cappedDifference(n("chart58185_line3"), n("chart58185_line4"), n("chart58185_line5_1")));
}

void FormS5A::chart58200_line1_cal() {
    // An amount on the 58400 chart shuts this one, so one dependant does not get both. The 58400
    // chart must therefore be settled before this line.
    if (n("line30450_line1") == 0 || n("chart58400_line5") != 0) return result(0);
    result(provincial().infirmBase * num("rate", "ID"));
}
void FormS5A::chart58200_line3_cal() {
    result(std::min(floorZero(n("chart58200_line1") - n("chart58200_line2")), provincial().infirmMax * num("rate", "ID")));
}
void FormS5A::chart58200_line4_cal() { result(provincialDependant()); }
void FormS5A::chart58200_line5_cal() {
    result(credits::cappedDifference(n("chart58200_line3"), n("chart58200_line4"), n("chart58200_line5_1")));
}

// British Columbia's caregiver amount, worked in every province.
void FormS5A::chart58175_line1_cal() {
    result(ageTest() && ticked("chart2_claim58175") ? prov::kBritishColumbiaCaregiverBase * num("rate", "ID") : 0);
}
void FormS5A::chart58175_line2_cal() {
    // A partner's income is kept on form ID, so it is read from there; for other dependants the
    // income on this copy is used.
    result(isPartner(text("chart2_relationship")) ? num("spouse_net_income", "ID") : n("chart2_net_income_1"));
}
void FormS5A::chart58175_line3_cal() {
    result(std::min<double>(floorZero(n("chart58175_line1") - n("chart58175_line2")),
                            prov::kBritishColumbiaCaregiverMax * num("rate", "ID")));
}
void FormS5A::chart58175_line4_cal() {
    if (isPartner(text("chart2_relationship"))) return result(num("line58120", "BC428"));
    result(ticked("chart2_claim30400") ? num("line58160", "BC428") : 0);
}
void FormS5A::chart58175_line5_cal() {
    result(credits::cappedDifference(n("chart58175_line3"), n("chart58175_line4"), n("chart58175_line5_1")));
}

void FormS5A::chart58400_line1_cal() {
    // This chart uses the province's caregiver figures, while chart 58200 uses its infirm figures.
    // A province with a base of 0 gives 0 on this line without a test of its own.
    result(ageTest() && ticked("chart2_claim58400") ? provincial().caregiverBase * num("rate", "ID") : 0);
}
void FormS5A::chart58400_line3_cal() {
    result(std::min(floorZero(n("chart58400_line1") - n("chart58400_line2")), provincial().caregiverMax * num("rate", "ID")));
}
void FormS5A::chart58400_line4_cal() { result(provincialDependant()); }
void FormS5A::chart58400_line5_cal() {
    result(credits::cappedDifference(n("chart58400_line3"), n("chart58400_line4"), n("chart58400_line5_1")));
}

void FormS5A::chart58480_line1_cal() { result(n("line31800_line1") != 0 ? provincial().disabilityAmount : 0); }
// The supplement for a child under 18, less the part of the care expenses
// above the province's threshold.
void FormS5A::chart58480_line2_cal() {
    // Only whether line31600_line1 is non-zero is passed on, not its amount, because the federal
    // supplement decides that the child is under 18 and the province supplies its own figures.
    if (n("line31800_line1") == 0) return result(0);
    result(credits::provincialSupplement(provincial(), n("line31600_line1") != 0, n("line31600_line2")));
}
void FormS5A::chart58480_line3_cal() { result((n("chart58480_line1") + n("chart58480_line2")) * num("rate", "ID")); }
void FormS5A::chart58480_line6_cal() {
    // An entry replaces the federal figure, even when it is 0; only an empty field falls back to
    // line31800_line6. Testing the number alone would lose an entered 0.
    if (!credits::shownEmpty("chart58480_line6_1")) return result(n("chart58480_line6_1"));
    result(n("line31800_line6"));
}
// The Yukon follows the federal worksheet.
void FormS5A::chart58480_line7_cal() {
    if (calcProvince() == "YT")
        return result(credits::cappedDifference(n("line31800_line5"), n("line31800_line6"), n("chart58480_line7_1")));
    result(credits::cappedDifference(n("chart58480_line5"), n("chart58480_line6"), n("chart58480_line7_1")));
}
void FormS5A::chart58480_line7_2_cal() {
    const double limit = calcProvince() == "YT" ? n("line31800_line3") : n("chart58480_line3");
    result(std::min(n("chart58480_line7"), limit));
}

// These three lines are worked out in every province; chart58729_line1_cal adds them for Ontario
// only.
void FormS5A::line33199_ONCost_cal() { result(credits::ontarioAttendantCare(n("line33199_cost1"))); }
void FormS5A::line33199_ONVan_cal() { result(credits::ontarioAdaptedVan(n("line33199_van1"))); }
void FormS5A::line33199_ONMoving_cal() { result(credits::ontarioPatientMoving(n("line33199_moving1"))); }
void FormS5A::chart58729_line1_cal() {
    // The Ontario amounts are added on top of the federal allowed parts and do not replace them,
    // so the same expense can count in both.
    double total = n("line33199_line1") + n("line33199_cost") + n("line33199_van") + n("line33199_moving");
    if (calcProvince() == "ON") total += n("line33199_ONCost") + n("line33199_ONVan") + n("line33199_ONMoving");
    result(total);
}
void FormS5A::chart58729_line2_cal() {
    // The share of income is the federal one, but the most it can reach is the province's own, so
    // this line can differ from line33199_line2.
    result(std::min<double>(n("chart2_net_income_1") * fed::kMedicalThresholdRate, provincial().medicalThresholdCap));
}
void FormS5A::chart58729_line3_cal() {
    // The threshold is taken off, with 0 as the lowest result, before the province's own rule is
    // applied to the remainder.
    if (!ticked("chart2_claim33199")) return result(0);
    result(credits::provincialMedical(provincial(), floorZero(n("chart58729_line1") - n("chart58729_line2"))));
}

void FormS5A::chart2_amount58330_1_cal() { result(std::min<double>(n("chart2_amount31300"), provincial().adoptionMax)); }

// ---------------------------------------------------------------- the Yukon

void FormS5A::line58180_YT_cal() {
    // Single means that neither box on form ID is filled. This line is for an infirm dependant of
    // 18 or older and line58189_YT for one under 18, so the two can't both hold an amount.
    const bool single = text("married", "ID").empty() && text("common_law", "ID").empty();
    if (!single || n("chart2_amount30400") == 0 || !ticked("chart2_infirmity_yes") || currTaxYear - bornIn() < kAdult)
        return result(0);
    const double rate = num("rate", "ID");
    // The base and the maximum are prorated but the income is not, so a lower rate brings the
    // result to 0 at a lower income.
    result(std::min<double>(floorZero(prov::kYukonCaregiverBase * rate - n("chart2_net_income_1")),
                            prov::kYukonCaregiverMax * rate));
}
void FormS5A::line58189_YT_cal() {
    const bool single = text("married", "ID").empty() && text("common_law", "ID").empty();
    if (!single || n("chart2_amount30400") == 0 || !ticked("chart2_infirmity_yes") || currTaxYear - bornIn() >= kAdult ||
        n("chart2_amount30500") != 0)
        return result(0);
    result(prov::kYukonChildAmount * num("rate", "ID"));
}

// ---------------------------------------------------------------- entry checks

bool FormS5A::form_validate(FieldData& f, const std::string& typedText) {
    // Returns true to accept the entry and false to refuse it. The new value is known only from
    // typedText; the other fields are read as stored on this copy, and the province comes from the
    // owner of the copy.
    const std::string& name = f.fieldName;
    const double entered = numberOf(typedText);
    const int ret = f.ownerIndex();
    const std::string province = provinceOf(owner());
    FieldData* yearField = field("chart2_year");
    const int born = yearField ? static_cast<int>(yearField->numValue) : 0;
    // Sets the message and returns false in one step, so a rule can end with a single return.
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };
    auto value = [this](const char* n) {
        FieldData* x = field(n);
        return x ? x->value : std::string();
    };

    // A limit is compared with "greater than", so an entry of exactly the maximum is accepted.
    if (name == "chart2_amount32400" && entered > fed::kChildTuitionTransferMax)
        return refuse("You can claim maximum " + dollars(fed::kChildTuitionTransferMax) + " for each child.");
    if (name == "chart2_amount58600") {
        if (province == "ON") {
            if (entered > prov::kOntarioTuitionTransferMax)
                return refuse("You can claim maximum " + dollars(prov::kOntarioTuitionTransferMax) + " for each child.");
        } else if (entered > fed::kChildTuitionTransferMax) {
            return refuse("You can claim maximum " + dollars(fed::kChildTuitionTransferMax) + " for each child.");
        }
    }
    // With no birth year entered the tick is accepted, and line30450_line1_cal gives 0 until there
    // is one. With a tax year of 2025, 2008 is refused and 2007 accepted.
    if (name == "chart2_claim30450" && born != 0 && born > currTaxYear - kAdult)
        return refuse("You can't claim line 30450 for a dependant under 18.");
    if (name == "chart2_claim58400") {
        if (born != 0 && born > currTaxYear - kAdult) return refuse("You can't claim line 58400 for a dependant under 18.");
        // Infirmity lifts the age rule: a parent of 60 is refused only while the infirmity box is
        // empty, which matches the choice of senior or infirm in ageTest().
        if (born != 0 && isParent(value("chart2_relationship")) && born > currTaxYear - kSenior &&
            value("chart2_infirmity_yes").empty())
            return refuse("You can't claim line 58400 for a parent/grandparent under 65.");
    }
    // Line 30400 for one dependant only; the copy that holds it may be
    // ticked again.
    if (name == "chart2_claim30400") {
        // This copy is skipped in the walk, otherwise its own stored tick would refuse it.
        if (FormBase* def = parent)
            for (FormData* c : def->formDatas)
                if (c != this)
                    if (FieldData* tick = c->field("chart2_claim30400"); tick && !tick->value.empty())
                        return refuse("You can only claim line 30400 for one dependant.");
    }
    if (name == "chart2_amount31300" && entered > fed::kAdoptionMaximum)
        return refuse("The maximum claim for each child is " + dollars(fed::kAdoptionMaximum, 0, false) + ".");
    if (name == "chart2_amount58330") {
        static constexpr const char* kAdoptionProvinces[] = {"ON", "BC", "YT", "AB", "MB", "NL"};
        if (std::find(std::begin(kAdoptionProvinces), std::end(kAdoptionProvinces), province) ==
            std::end(kAdoptionProvinces)) {
            // An empty province is not in the list either, so it is told apart here to ask for the
            // province and not to name a blank one.
            if (province.empty()) return refuse("First select your province of residence on December 31 on form ID.");
            return refuse("You can't claim adoption expenses tax credit for " + province + ".");
        }
        // The maximum is looked up only after the province is known to be in the list.
        const double most = prov::dependantAmounts(province).adoptionMax;
        if (entered > most)
            return refuse("The maximum claim for each child is " + dollars(most) + " for " + province + ".");
        // Marital status is read for the return that owns the field, through its owner index.
        const bool single = getFieldValue("married", "ID", 0, ret).str().empty() &&
                            getFieldValue("common_law", "ID", 0, ret).str().empty();
        // British Columbia and the Yukon are in the list above but end here, so a direct entry is
        // left to couples in the other four provinces. The amount for the rest comes from
        // chart2_amount58330_1_cal.
        if (single || province == "BC" || province == "YT")
            return refuse("Your marital status is not married or living common-law, or, you are resident of BC or YT.\n"
                          "In this case, provincial adoption expenses amount will be calculated based on federal "
                          "adoption expenses amount.\nPlease enter line 31300 instead of line 58330.");
    }
    const bool disabledChild = !value("chart2_claim31800").empty() && born > currTaxYear - kAdult;
    // The helper returns the reason for a refusal, and an empty text means the amount is accepted.
    for (const char* line : {"63800", "58326"})
        if (name == std::string("chart2_amount") + line)
            if (std::string why = credits::childActivityRefusal(line, entered, disabledChild); !why.empty())
                return refuse(why);
    if (name == "chart2_amount58365") {
        if (born != 0 && born < currTaxYear - kAdult)
            return refuse("You can only claim line 58365 for a dependant under 18 at the start of this tax year.");
        if (entered > prov::kChildActivity58365Max)
            return refuse("You can claim maximum " + dollars(prov::kChildActivity58365Max) + " for each child.");
    }
    return true;
}

} // namespace t1
