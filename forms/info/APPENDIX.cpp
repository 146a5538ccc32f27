/*
 * Holds the answers and part amounts that other forms draw on, and derives flags and totals from
 * them. add_fields creates the fields from four declaration tables, and the _cal methods fill the
 * derived ones, with maritalFlag and countrySlot doing the shared work. An edit meets two further
 * steps: form_validate can refuse the typed text, and Form_Change keeps groups of boxes
 * consistent. The December 31 marital status comes from the ID form, while the status of last year
 * and during the year is ticked here, so the marital flags depend on both forms.
 */
#include "forms/info/APPENDIX.h"

#include "forms/FormsState.h"
#include "forms/Formula.h"
#include "forms/Rows.h"

#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <string>

namespace t1 {

using formula::floorZero;
using formula::ticked;

namespace {

// Gives the last value of a FieldDecl row a readable name. The rows are filled by position, so a
// row that sets it has to spell out the four values before it as well.
constexpr bool kSpouse = true;

constexpr FieldDecl kPage0[] = {
    {"line57730", kNumber},
    {"line55220", kNumber},
    {"line55220_1", kNumber},
    {"spouseT2201_spouse", kText, 0, -1, nullptr, false, kSpouse},
    {"bankruptRate", kNumber, 0, 10, "0"},
    {"preBankrupt", kText},
    {"bankrupt_year", kYear},
    {"bankrupt_month", kMonth},
    {"bankrupt_day", kDay},
    {"inBankruptcyNetIncome", kMoney, 7},
    {"inBankruptcyNetIncome1", kMoney, 7},
    {"postBankruptcyNetIncome", kMoney, 7},
    {"postBankruptcyNetIncome1", kMoney, 7},
    {"postBankruptcyTaxableIncome", kMoney, 7},
    {"trigger1", kMoney},
    {"line11500_1_country0", kMoney}, {"line11500_1_country1", kMoney}, {"line11500_1_country2", kMoney},
    {"line11500_1_country3", kMoney}, {"line11500_1_country4", kMoney},
    {"line11500_1_1_country0", kMoney}, {"line11500_1_1_country1", kMoney}, {"line11500_1_1_country2", kMoney},
    {"line11500_1_1_country3", kMoney}, {"line11500_1_1_country4", kMoney},
};

// Return information, marital status and elections.
constexpr FieldDecl kPage1Status[] = {
    {"firstTime_yes", kText}, {"firstTime_no", kText},
    {"care_of_line", kText, 12},
    {"priorYear", kText}, {"NoPriorYear", kText},
    {"marriageChange", kText},
    {"marriage_month", kMonth}, {"marriage_day", kDay},
    {"marriedLastYear", kText}, {"commonLawLastYear", kText}, {"widowedLastYear", kText},
    {"divorcedLastYear", kText}, {"separatedLastYear", kText}, {"singleLastYear", kText},
    {"marriedThisYear", kText}, {"commonLawThisYear", kText}, {"widowedThisYear", kText},
    {"divorcedThisYear", kText}, {"separatedThisYear", kText}, {"singleThisYear", kText},
    {"decease_year", kYear}, {"decease_month", kMonth}, {"decease_day", kDay},
    {"90DaySeparation", kText}, {"No90DaySeparation", kText},
    {"currYearSeparation", kText},
    {"spouseNonResident", kText},
    {"line52920", kMoney, 7}, {"line52930", kMoney, 7},
    {"line52630", kMoney, 7}, {"line52670", kMoney, 7},
    {"spouse_line52920", kMoney, 0, -1, nullptr, false, kSpouse},
    {"spouse_line52930", kMoney, 0, -1, nullptr, false, kSpouse},
    {"spouseT2201", kText}, {"noSpouseT2201", kText},
    {"spouse_split_income", kMoney, 0, -1, nullptr, false, kSpouse},
    {"propertyFlip_yes", kText}, {"propertyFlip_no", kText},
    {"priorElection_yes", kText}, {"priorElection_no", kText},
    {"CPT30_yes", kText}, {"CPT30_no", kText},
    {"S8_yes", kText}, {"S8_no", kText},
    {"S8_1_yes", kText}, {"S8_1_no", kText},
    {"CPT30_revoke_yes", kText}, {"CPT30_revoke_no", kText},
    {"S8_revoke_yes", kText}, {"S8_revoke_no", kText},
    {"S8_revoke_1_yes", kText}, {"S8_revoke_1_no", kText},
};

// The parts of T1 lines.
constexpr FieldDecl kPage1Parts[] = {
    {"line10130_1", kMoney}, {"line10130_2", kMoney},
    {"line10400_1", kMoney}, {"line10400_2", kMoney}, {"line10400_3", kMoney},
    {"line10400_4", kMoney}, {"line10400_41", kMoney},
    {"line10400_5", kMoney}, {"line10400_6", kMoney}, {"line10400_61", kText},
    {"line10400_7", kMoney},
    {"foreign_country", kNumber},
    {"line11500_1", kMoney}, {"line11500_1_1", kMoney}, {"line11500_2", kMoney}, {"line11500_3", kMoney},
    {"line11905_1", kMoney},
    {"grossPartner_1", kMoney}, {"grossPartner_2", kMoney},
    {"line12200_1", kMoney, 7}, {"line12200_2", kMoney, 7},
    {"otherIncome1", kText}, {"otherIncome2", kText},
    {"line13000_1", kMoney}, {"line13000_2", kMoney}, {"line13000_3", kMoney},
    {"line14500_1", kMoney},
    {"line17399_1", kMoney, 7}, {"line17400_1", kMoney, 7},
    {"line21200_1", kMoney},
    {"line21698_1", kMoney}, {"line21699_1", kMoney},
    {"employmentExpense", kText},
    {"line22900_1", kMoney},
    {"otherExpense1", kText}, {"otherExpense2", kText},
    {"line23200_1", kMoney}, {"line23200_11", kMoney}, {"line23200_21", kMoney},
    {"line23200_3", kMoney}, {"line23200_4", kMoney},
    {"line23200_2", kMoney}, {"line23200_23", kMoney},
    {"line23200_5", kMoney},
    {"addDeduction1", kText}, {"addDeduction2", kText},
    {"line25600_0", kMoney}, {"line25600_1", kMoney}, {"line25600_2", kMoney}, {"line25600_3", kMoney},
    {"line25600_4", kMoney},
};

// Transfers, logging, other lines and designations.
constexpr FieldDecl kPage1Other[] = {
    {"medicalToSpouse", kMoney},
    {"medicalFromSpouse", kMoney, 0, -1, nullptr, false, kSpouse},
    {"BCLoggingIncome", kMoney, 0, 0, "0"}, {"BCLoggingTax", kMoney, 0, 0, "0"},
    {"QCLoggingIncome", kMoney, 0, 0, "0"}, {"QCLoggingTax", kMoney, 0, 0, "0"},
    {"line40900_1", kMoney},
    {"line68200", kMoney},
    {"line50410", kMoney},
    {"line52300", kMoney, 0, -1, nullptr, false, kSpouse},
    {"line53440", kMoney, 0, -1, nullptr, false, kSpouse},
    {"line53450", kMoney}, {"line53470", kMoney}, {"line54950", kMoney}, {"line55070", kMoney},
    {"line55370", kMoney, 0, -1, nullptr, false, kSpouse},
    {"line55380", kMoney, 0, -1, nullptr, false, kSpouse},
    {"line55530", kMoney}, {"line55630", kMoney}, {"line55640", kMoney},
    {"line57460", kMoney}, {"line57470", kMoney}, {"line57480", kMoney},
    {"line58810", kMoney},
    {"line9907", kMoney}, {"line9916", kMoney},
    {"volunteer", kText},
    {"refundCarry", kText}, {"noRefundCarry", kText},
    {"limitPartnerLoss", kText}, {"spouseCreditZero", kText}, {"electionMade", kText},
    {"noMBAssistance", kText}, {"noIncome", kText}, {"noOAS", kText}, {"spouseNoIncome", kText},
};

// Form_Change passes these to multiOptionBox by index, 0 to 5, and also searches the list to
// recognise an interim status field. resetInterimStatus walks the same list. A name added or
// removed here therefore needs the indexed call changed too.
constexpr const char* kInterim[] = {"marriedThisYear", "commonLawThisYear", "widowedThisYear",
                                    "divorcedThisYear", "separatedThisYear", "singleThisYear"};

// Each row holds two opposite answers, handed to optionBox together in Form_Change. A new yes/no
// question needs a row here besides its two field declarations; the firstTime, priorYear and
// refundCarry pairs have calls of their own.
constexpr const char* kPairs[][2] = {
    {"90DaySeparation", "No90DaySeparation"}, {"spouseT2201", "noSpouseT2201"},
    {"propertyFlip_yes", "propertyFlip_no"},  {"priorElection_yes", "priorElection_no"},
    {"CPT30_yes", "CPT30_no"},                {"S8_yes", "S8_no"},
    {"S8_1_yes", "S8_1_no"},                  {"CPT30_revoke_yes", "CPT30_revoke_no"},
    {"S8_revoke_yes", "S8_revoke_no"},        {"S8_revoke_1_yes", "S8_revoke_1_no"},
};

} // namespace

// ---------------------------------------------------------------- tables

const CalcTable& FormAPPENDIX::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/info/APPENDIXLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormAPPENDIX::lines() {
    // Static storage keeps the array alive after the return, as the span given back only points at
    // it. The rows come from the same list as calcTable.
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/info/APPENDIXLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// ---------------------------------------------------------------- fields

void FormAPPENDIX::add_fields() {
    FormData::add_fields();
    new_fields(kPage0);
    // The page number is set ahead of the tables it belongs to, so kPage0 has to be created before
    // this assignment and the three kPage1 tables after it.
    pageNum = 1;
    new_fields(kPage1Status);
    new_fields(kPage1Parts);
    new_fields(kPage1Other);
}

void FormAPPENDIX::init_value() {
    // A rate of 1 leaves an amount multiplied by it unchanged, where 0 would wipe it out.
    if (FieldData* f = field("bankruptRate")) f->setFieldValue("1");
    // An entered 0 in these is an answer, told apart from an empty field.
    for (const char* n : {"line52630", "line52670", "line52920", "line52930", "line23200_2", "line55370", "line55380"})
        if (FieldData* f = field(n)) f->noAutoClear = true;
}

// ---------------------------------------------------------------- formulas

void FormAPPENDIX::maritalFlag(bool needs90Days) {
    // Everything below hangs on this box: with marriageChange unticked, neither test can succeed
    // and the flag is 0, whatever the other status boxes say.
    const bool change = ticked("marriageChange");
    const bool partnerBefore = ticked("marriedLastYear") || ticked("commonLawLastYear");
    // The December 31 status is read from the ID form, where a box counts as chosen when its text
    // is not empty.
    const bool partnerNow = !text("married", "ID").empty() || !text("common_law", "ID").empty();
    const bool aloneNow = !text("widowed", "ID").empty() || !text("divorced", "ID").empty() ||
                          !text("separated", "ID").empty() || !text("single", "ID").empty();
    // Partnered during the year, no longer on December 31.
    const bool partnerInterim = partnerBefore || ticked("marriedThisYear") || ticked("commonLawThisYear");
    // The 90-day answer matters in this case alone, and only for line57730. Someone married last
    // year and separated on December 31 gets 1 on both lines if No90DaySeparation is ticked;
    // without that tick, line57730 is 0 and line55220 is still 1. Testing !partnerNow besides
    // aloneNow keeps a return with both kinds of box filled on the ID form out of this case.
    if (change && partnerInterim && (!needs90Days || ticked("No90DaySeparation")) && aloneNow && !partnerNow)
        return resultWhole(1);
    // Partnered on December 31 after a year alone, or after an interim status alone.
    const bool aloneInterim = ticked("widowedThisYear") || ticked("divorcedThisYear") ||
                              ticked("separatedThisYear") || ticked("singleThisYear");
    // Married last year and still married gives 0, as nothing was interrupted. Married last year,
    // divorced during the year and in a common-law union on December 31 gives 1 through
    // aloneInterim. Single last year and married now gives 1 because partnerBefore is false.
    if (change && (!partnerBefore || aloneInterim) && partnerNow) return resultWhole(1);
    resultWhole(0);
}

void FormAPPENDIX::line57730_cal() { maritalFlag(true); }
void FormAPPENDIX::line55220_cal() { maritalFlag(false); }

// A widowed person whose spouse died in the second half of the year.
void FormAPPENDIX::line55220_1_cal() {
    const bool yes = ticked("marriageChange") && (ticked("marriedThisYear") || ticked("commonLawThisYear")) &&
                     !text("widowed", "ID").empty() && num("decease_year") == currTaxYear &&
                     num("decease_month") > 6 && !text("line38101_yes", "S6").empty();
    resultWhole(yes ? 1 : 0);
}

// Repeats the spouseT2201 box in a field marked kSpouse. It is copied as text because the box
// holds a tick mark, not an amount.
void FormAPPENDIX::spouseT2201_spouse_cal() { resultText(text("spouseT2201")); }

void FormAPPENDIX::countrySlot(const char* amount, int k) {
    const std::string country = text("foreign_country");
    // An empty choice counts as 0, so slot 0 receives the amount until a country is picked. With
    // foreign_country at 2 and an amount of 700, slot 2 gets 700 and the other four get 0. Writing
    // the 0 matters: without it, a slot would keep its old amount after the choice moved.
    const double selected = country.empty() ? 0 : numberOf(country);
    if (selected == k) return result(num(amount));
    resultWhole(0);
}

// Both sets of five slots follow the one foreign_country choice, so line11500_1 and line11500_1_1
// land in slots of the same number.
void FormAPPENDIX::line11500_1_country0_cal() { countrySlot("line11500_1", 0); }
void FormAPPENDIX::line11500_1_country1_cal() { countrySlot("line11500_1", 1); }
void FormAPPENDIX::line11500_1_country2_cal() { countrySlot("line11500_1", 2); }
void FormAPPENDIX::line11500_1_country3_cal() { countrySlot("line11500_1", 3); }
void FormAPPENDIX::line11500_1_country4_cal() { countrySlot("line11500_1", 4); }
void FormAPPENDIX::line11500_1_1_country0_cal() { countrySlot("line11500_1_1", 0); }
void FormAPPENDIX::line11500_1_1_country1_cal() { countrySlot("line11500_1_1", 1); }
void FormAPPENDIX::line11500_1_1_country2_cal() { countrySlot("line11500_1_1", 2); }
void FormAPPENDIX::line11500_1_1_country3_cal() { countrySlot("line11500_1_1", 3); }
void FormAPPENDIX::line11500_1_1_country4_cal() { countrySlot("line11500_1_1", 4); }

void FormAPPENDIX::line10400_7_cal() {
    result(numSum({"line10400_1", "line10400_41", "line10400_5", "line10400_6"}));
}
// Adds the undivided amounts, not the country slots, so a change of country leaves this total as
// it was.
void FormAPPENDIX::line11500_3_cal() { result(numSum({"line11500_1", "line11500_1_1", "line11500_2"})); }
void FormAPPENDIX::line13000_3_cal() { result(numSum({"line13000_1", "line13000_2"})); }
void FormAPPENDIX::line23200_5_cal() {
    result(numSum({"line23200_1", "line23200_11", "line23200_2", "line23200_21", "line23200_23", "line23200_3",
                   "line23200_4"}));
}
void FormAPPENDIX::line25600_4_cal() { result(numSum({"line25600_0", "line25600_1", "line25600_2", "line25600_3"})); }

// ---------------------------------------------------------------- entries

bool FormAPPENDIX::form_validate(FieldData& f, const std::string& typedText) {
    // An emptied field is accepted before any comparison, so an entry can be withdrawn whatever
    // the other amounts are.
    if (typedText.empty()) return true;
    const std::string& n = f.fieldName;
    const double entry = numberOf(typedText);
    const int ret = ownerIndex();
    auto refuse = [](const char* message) {
        setMsgBox(message);
        return false;
    };
    // The pair is checked from both sides, since either field may be edited last. With income of
    // 500 and tax of 80, lowering the income to 50 is refused, and so is raising the tax to 600.
    // Equal amounts pass.
    if ((n == "BCLoggingIncome" && entry < amountOf(*this, "BCLoggingTax")) ||
        (n == "BCLoggingTax" && entry > amountOf(*this, "BCLoggingIncome")))
        return refuse("BC logging tax can't exceed BC logging income.");
    if ((n == "QCLoggingIncome" && entry < amountOf(*this, "QCLoggingTax")) ||
        (n == "QCLoggingTax" && entry > amountOf(*this, "QCLoggingIncome")))
        return refuse("QC logging tax can't exceed QC logging income.");
    // Ticking the box is refused while the credit form of the province of residence on December 31
    // holds an entry that conflicts with it. Only that province's form is consulted, so an entry
    // on BC479 doesn't block an Ontario return.
    if (n == "spouseNonResident") {
        const std::string province = getFieldValue("dec31_province_internal", "ID", 0, ret).str();
        // Looks at the text and not the number, so a field holding "0" counts as filled.
        auto filled = [ret](const char* name, const char* form) {
            return !getFieldValue(name, form, 0, ret).str().empty();
        };
        if (province == "BC" && filled("line60890", "BC479"))
            return refuse("You've entered line 60890 on form BC479, so you can't select that spouse is non-resident.");
        if (province == "ON" && filled("line61080", "ON-BEN"))
            return refuse("You've selected line 61080 on form ON-BEN, so you can't select that spouse is non-resident.");
        if (province == "MB" &&
            (filled("line60890", "MB479") || filled("line60890_1", "MB479") || filled("line60890_2", "MB479")))
            return refuse("You've entered line 60890 on form MB479, so you can't select that spouse is non-resident.");
    }
    if (n == "noMBAssistance" && getFieldValue("line61140", "MB479", 0, ret).num() != 0)
        return refuse("You've entered line 61140 on form MB479, so you can't set line 9914 to 7");
    // Equality passes, so the whole MEDICAL total may be transferred: with 1,200 there, 1,200 is
    // accepted and 1,201 refused.
    if (n == "medicalToSpouse" && entry > getFieldSumValue("total", "MEDICAL", ret))
        return refuse("The amount transferred to your spouse can't be greater than the total medical expenses on "
                      "form MEDICAL.");
    return true;
}

void FormAPPENDIX::resetInterimStatus() {
    const int ret = ownerIndex();
    // The last digit of fileMaritalStatus is the interim status, 1 for married. Any other digit is
    // treated as common-law, so the caller has to make sure first that it is 1 or 2, as
    // Form_Change does.
    const bool married = fileMaritalStatus % 10 == 1;
    setFieldValue("X", "marriageChange", kName, 0, ret);
    for (const char* n : kInterim) {
        // The string_view makes this a comparison of the characters; comparing two const char*
        // values would compare addresses. One box gets its X back and the other five are cleared,
        // so no second interim status survives.
        const bool keep = std::string_view(n) == (married ? "marriedThisYear" : "commonLawThisYear");
        setFieldValue(keep ? "X" : "", n, kName, 0, ret);
    }
}

void FormAPPENDIX::Form_Change(FieldData& f) {
    const std::string& n = f.fieldName;
    // The box groups are settled before the spouse check further down, so that resetInterimStatus
    // has the last word on the interim boxes when a change is turned back.
    optionBox("firstTime_yes", "firstTime_no", f);
    optionBox("priorYear", "NoPriorYear", f);
    multiOptionBox("marriedLastYear", "commonLawLastYear", "widowedLastYear", "divorcedLastYear", "separatedLastYear",
                   "singleLastYear", f);
    // Last year's status and this year's interim status are separate groups, so one box can be
    // ticked in each.
    multiOptionBox(kInterim[0], kInterim[1], kInterim[2], kInterim[3], kInterim[4], kInterim[5], f);
    for (const auto& pair : kPairs) optionBox(pair[0], pair[1], f);

    // A spouse's return added because of an interim marriage or common-law
    // union keeps that status: the status can't be changed under it.
    const bool interim = std::find(std::begin(kInterim), std::end(kInterim), n) != std::end(kInterim);
    if ((n == "marriageChange" || interim) && session().taxpayerNumber == 2) {
        // The tens digit is the December 31 status and the units digit the interim one. With 31
        // the digits are 3 and 1, so the interim marriage is restored.
        const int statusDec31 = fileMaritalStatus / 10 % 10;
        const int interimCode = fileMaritalStatus % 10;
        // A December 31 status of 1 or 2 is let through: with 21 the edit stands, because the
        // spouse's return doesn't rest on the interim status alone.
        if (statusDec31 != 1 && statusDec31 != 2 && (interimCode == 1 || interimCode == 2)) {
            MsgBox("You cannot change marital status since you have spousal return.");
            resetInterimStatus();
        }
    }
    optionBox("refundCarry", "noRefundCarry", f);
}

} // namespace t1
