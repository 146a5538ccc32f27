#include "forms/provincial/credits/MB479.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/MB.h"

#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace t1 {

using formula::floorZero;
using namespace mb::mb479;

namespace {
// Sets the number of residence rows and of rent rows. The totals for tax, days, rent and months
// name their four fields by hand, so a change here has to be carried into those lists too.
constexpr int kRows = 4;
constexpr bool kSpouse = true;
// One filled entry among these three is enough to count the couple as living apart. Both
// separated() and Form_Change go through this list; form_validate spells the names out itself.
constexpr const char* kSeparation[] = {"line60890", "line60890_1", "line60890_2"};

// The number is joined on without a separator, so row("tax_paid", 2) gives "tax_paid2". The totals
// rely on exactly that spelling.
std::string row(const char* name, int i) { return name + std::to_string(i); }

// A birth year as a whole number; none entered counts as the tax year.
int birthYear(double y) { return y == 0 ? currTaxYear : static_cast<int>(y); }
} // namespace

const CalcTable& FormMB479::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/MB479Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// The order of the rows matters: the definition class links the first one from the start and the
// others later, so a row inserted at the top would change which link exists early.
std::span<const LineDecl> FormMB479::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/MB479Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// The lines other forms read exist from the start; the rest of the form is
// added when it is first put in use.
void FormMB479::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_fields({{"T5007_rate", kPercent, 0, 2},
                {"spouse_T5007_rate", kPercent, 0, 2, kNoAssistanceRateText.text, false, kSpouse}});
    pageNum = 1;
    new_fields({{"line60890", kText}, {"line60890_1", kText}, {"line60890_2", kText},
                {"line7", kMoney, 0, -1, kBasic.text}, {"line9", kMoney}, {"line60900", kMoney, 0, 0},
                {"line60970", t1::kNumber}, {"line60999", t1::kNumber}, {"line19", kMoney}});
    pageNum = 2;
    new_fields({{"line61120", kMoney, 0, 0}, {"line61140", kMoney, 0, 0}, {"line33", kMoney}});
    pageNum = 3;
    new_fields({{"line44", kMoney}, {"line57", kMoney}});
    pageNum = 4;
    new_fields({{"line61240", kMoney, 0, 0}, {"line61255", kPercent, 0, 2}});
    pageNum = 5;
    new_fields({{"line61260", kMoney}, {"line61268", kMoney}, {"line61268_1", kMoney}, {"line61310", kMoney},
                {"line61340", kMoney}, {"line89", kMoney}, {"line61430", kMoney}, {"line61480", kMoney},
                {"line61484", kMoney}, {"line61490", kMoney}, {"line61495", kMoney}, {"line100", kMoney}});
    // With the parent marked internalField, the form stops at the fields above. init_value tells
    // the two states apart by looking for line6, which only the internal set creates.
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormMB479::add_internal_fields() {
    pageNum = 1;
    // Makes ten fields, col1_line1 to col1_line5 for the person and col2_line1 to col2_line5 for
    // the spouse.
    for (const char* col : {"col1_line", "col2_line"})
        for (int i = 1; i <= 5; ++i) new_field(row(col, i), kMoney);
    new_fields({{"line6", kMoney}, {"spouse_in_prison", kText}, {"line8", kMoney}, {"line10", kMoney},
                {"line11", kMoney}, {"line60900_1", kMoney}, {"line13", kMoney}, {"line60950", t1::kNumber},
                {"line60950_1", kMoney}, {"line60970_1", kMoney}, {"line60999_1", kMoney},
                {"line61050", kMoney, 0, 0}, {"line18", kMoney}, {"line18_1", kMoney}});
    pageNum = 2;
    // Two naming patterns meet in one row: the number follows "residence" in residence2_address1
    // but ends the name in num_of_day2 and tax_paid2.
    for (int i = 1; i <= kRows; ++i) {
        const std::string r = row("residence", i);
        new_field(r + "_address1", kText);
        new_field(r + "_address2", kText);
        new_field(row("num_of_day", i), t1::kNumber);
        new_field(row("tax_paid", i), kMoney);
        new_field(r + "_individual", kText);
        new_field(r + "_landlord", kText);
        new_field(r + "_roll_number", kText);
    }
    new_fields({{"line61160", kMoney, 0, 0}, {"line23", kPercent, 0, 1, kTaxShare.text}, {"line24", kMoney},
                {"line25", kMoney, 0, -1, "0"}, {"line26", kMoney}, {"line26_1", kMoney}, {"line27", kMoney},
                {"line28", kMoney}, {"line61163", t1::kNumber}, {"line61163_1", t1::kNumber, 0, 6}, {"line30", kMoney},
                {"line31", kMoney}, {"line32", kMoney}});
    // Each rent row owns two address lines, numbered 2i - 1 and 2i, so row 3 uses rent_address5
    // and rent_address6 beside rent_paid3.
    for (int i = 1; i <= kRows; ++i) {
        new_field(row("rent_address", 2 * i - 1), kText);
        new_field(row("rent_address", 2 * i), kText);
        new_field(row("rent_paid", i), kMoney);
        new_field(row("num_of_month", i), t1::kNumber);
        new_field(row("shared_individual", i), kText);
        new_field(row("landlord_name", i), kText);
    }
    pageNum = 3;
    new_fields({{"line34", kMoney}, {"line61165", kMoney}, {"line36", kMoney, 0, -1, kSeniorRenters.text},
                {"line37_1", kMoney}, {"line37", kMoney}, {"line38", kMoney},
                {"line39", t1::kNumber, 0, -1, kMonthsShown.text}, {"line40", kMoney}, {"line41", kMoney},
                {"line61167", t1::kNumber}, {"line43", kMoney}, {"line46", kMoney}, {"line61170", kMoney},
                {"line48", kPercent, 0, 1, kRebateShare.text}, {"line49", kMoney}, {"line50", kMoney},
                {"line51", kMoney}, {"line52", kMoney}, {"line53", kMoney, 0, -1, kRebateThreshold.text},
                {"line54", kMoney}, {"line55", kPercent, 0, 2, kRebateRate.text}, {"line56", kMoney},
                {"line56_1", kMoney}, {"line57_1", kMoney}, {"line58", kMoney}});
    pageNum = 4;
    new_fields({{"line59", kMoney}, {"line60", kMoney}, {"line61", kMoney},
                {"line62", kMoney, 0, -1, kSchoolTaxThreshold.text}, {"line63", kMoney},
                {"line64", kPercent, 0, 2, kSchoolTaxRate.text}, {"line65_1", kMoney}, {"line65", kMoney},
                {"line61200", kMoney, 0, 0}, {"line67", kMoney}, {"line68", kMoney}, {"line69", kMoney},
                {"line70", kMoney}, {"line71", kMoney}, {"line71_1", kMoney}, {"line73", kMoney},
                {"line74", kMoney}, {"line75", kMoney}, {"line77", kMoney}});
    pageNum = 5;
    new_fields({{"line78", kMoney}, {"line80", kMoney}, {"line82", kMoney}, {"line84", kMoney}, {"line86", kMoney},
                {"line61380", kMoney}, {"line61390", kMoney}, {"line89_1", kMoney}, {"line90", kMoney},
                {"line92", kMoney}, {"line94", kMoney}, {"line96", kMoney}, {"line98", kMoney},
                {"line61495_1", kMoney}, {"no_payment", kText}, {"spouse_no_payment", kText}});
}

void FormMB479::init_value() {
    // An entered advance of 0 is a statement that none was received.
    if (FieldData* f = field("line61140")) f->noAutoClear = true;
    // The lines worked from the presets alone (the basic credit, the rates).
    if (field("line6")) workLinesOnce(*this, lines());
}

// ---------------------------------------------------------------- reading helpers

bool FormMB479::filled(std::string_view name, std::string_view form) {
    Value v = fv(name, form);
    return v.isText() ? !v.str().empty() : v.num() != 0;
}

bool FormMB479::separated() {
    return std::any_of(std::begin(kSeparation), std::end(kSeparation), [](const char* n) { return filled(n); });
}

// Married or common-law at the end of the year, or widowed after marrying
// during it.
bool FormMB479::coupled() {
    if (filled("married", "ID") || filled("common_law", "ID")) return true;
    return filled("widowed", "ID") && (filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX"));
}

// The person or the spouse is 65 or older at the end of the year.
bool FormMB479::senior() {
    // The comparison is by year alone. With an age of 65 and a tax year of 2020 the limit is 1955:
    // a birth year of 1955 passes and 1956 does not. A blank year becomes the tax year in
    // birthYear, so a missing spouse does not make the couple seniors.
    const int limit = currTaxYear - kSeniorAge;
    return birthYear(num("DOB_year", "ID")) <= limit || birthYear(num("spouse_DOB_year", "ID")) <= limit;
}

// ---------------------------------------------------------------- page 0

// The lowest rate of the return's T5007 slips; a return without a slip has
// no Manitoba assistance.
void FormMB479::T5007_rate_cal() {
    // Slip rates are read as fractions and scaled to percent before the comparison. Capping at
    // kNoAssistanceRate leaves one value that stands for no assistance, which line61255_cal later
    // tests for.
    const double r = fieldMinValue("MB_rate", "T5007") * 100;
    result(r > kNoAssistanceRate ? kNoAssistanceRate : r);
}

// The other return's rate. A return whose MB479 holds none (not built, or
// not worked yet) has no Manitoba assistance: it must not take the
// couple's credits down to 0.
void FormMB479::spouse_T5007_rate_cal() {
    if (!formula::entered("T5007_rate")) return result(kNoAssistanceRate);
    // A percent field is stored in percent but read by num as a fraction: a stored 200 reads as 2.
    // The factor of 100 restores the percent before it is stored again.
    result(num("T5007_rate") * 100);
}

// ---------------------------------------------------------------- page 1

void FormMB479::col1_line1_cal() {
    double bankruptcy = 0;
    // The bankruptcy incomes are added only for a complete date in the current tax year. With the
    // month or day missing, or another year entered, they stay out of the line.
    if (filled("preBankrupt", "APPENDIX") && num("bankrupt_year", "APPENDIX") == currTaxYear &&
        num("bankrupt_month", "APPENDIX") != 0 && num("bankrupt_day", "APPENDIX") != 0)
        bankruptcy = num("inBankruptcyNetIncome", "APPENDIX") + num("postBankruptcyNetIncome", "APPENDIX");
    result(bankruptcy + num("line23600_TOSI_negative", "T1") - num("line52300", "S3"));
}

void FormMB479::col2_line4_cal() {
    const double uccb = num("spouse_UCCB", "ID");
    const double income = num("spouse_net_income", "ID") + num("spouse_UCCB_repayment", "ID");
    result(std::min(uccb, income) + num("line55370", "APPENDIX"));
}

// The spouse's income counts when the two lived together as a couple.
void FormMB479::line6_cal() {
    double family = num("col1_line5");
    const bool claimed = filled("claim30300", "T1") || filled("spouse_claim30300", "T1");
    // Stricter than coupled(): a person widowed after marrying during the year also needs a spouse
    // claim on one of the returns. Married and common-law couples pass without one.
    const bool couple = filled("married", "ID") || filled("common_law", "ID") ||
                        (filled("widowed", "ID") &&
                         (filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX")) && claimed);
    // A non-resident spouse or a filled separation entry leaves the family income at the person's
    // own column.
    if (!filled("spouseNonResident", "APPENDIX") && couple && !separated()) family += num("col2_line5");
    result(family);
}

void FormMB479::line8_cal() {
    result(num("line30100_line1", "T1WS") != 0 && num("line7") != 0 ? kAge : 0);
}

void FormMB479::line9_cal() {
    auto none = [] { resultWhole(0); };
    if (!filled("claim30300", "T1") && !filled("spouse_claim30300", "T1")) return none();
    if (!coupled()) return none();
    if (num("line7") == 0) return none();
    if (separated()) {
        const bool transfer = (num("line59020", "MB(S2)") != 0 || num("line59070", "MB(S2)") != 0) &&
                              num("line5", "MB(S2)") > num("line59120_1", "MB(S2)");
        if (num("line58120", "MB428") == 0 && !transfer) return none();
    }
    if (filled("spouseNonResident", "APPENDIX") || filled("spouse_in_prison")) return none();
    // The entry itself, not its amount: an entered 0 is an income of 0.
    (void)fv("spouse_net_income", "ID");
    // num would give 0 for both a blank and an entered 0, so the field itself is looked up on the
    // first copy of ID. A missing return, form, copy or field is treated like a blank and gives no
    // credit.
    FormBase* id = calcReturn() ? calcReturn()->form("ID") : nullptr;
    FieldData* income = id && id->copy(0) ? id->copy(0)->field("spouse_net_income") : nullptr;
    if (!income || income->value.empty()) return none();
    if (num("line13") != 0) return none();
    result(kSpouseCredit);
}

void FormMB479::line10_cal() {
    const double y = num("spouse_DOB_year", "ID");
    // The test for a nonzero year is needed because a blank year reads 0, which would otherwise
    // pass as an early birth year.
    result(num("line9") != 0 && y != 0 && y <= currTaxYear - kSeniorAge ? kSpouseAge : 0);
}
void FormMB479::line11_cal() {
    result(num("line9") != 0 && num("line60710", "MB428") != 0 ? kSpouseDisability : 0);
}
void FormMB479::line13_cal() {
    result(num("line7") != 0 && num("line58160", "MB428") != 0 ? kDependant : 0);
}
void FormMB479::line60950_1_cal() { result(num("line60950") * kEachDisability); }
void FormMB479::line60970_1_cal() { result(num("line60970") * kEachDependant); }
void FormMB479::line60999_1_cal() { result(num("line60999") * kEachOther); }
void FormMB479::line61050_cal() {
    result(numSum({"line7", "line8", "line60900_1", "line13", "line60950_1", "line60970_1", "line60999_1"}));
}
void FormMB479::line18_cal() { result(num("line18_1") * kIncomeRate); }

// ---------------------------------------------------------------- page 2

void FormMB479::line61120_cal() { result(numSum({"tax_paid1", "tax_paid2", "tax_paid3", "tax_paid4"})); }
// Only the person's own age counts here.
void FormMB479::line25_cal() {
    result(birthYear(num("DOB_year", "ID")) <= currTaxYear - kSeniorAge ? kSeniorPropertyCredit : 0);
}
void FormMB479::line26_cal() { result(num("line26_1") * kSeniorPropertyRate); }
void FormMB479::line28_cal() {
    result(senior() ? std::max(kPropertyCredit, num("line27")) : kPropertyCredit);
}
void FormMB479::line61163_cal() {
    // The cap keeps the share on line61163_1 from passing 1. If kYearDays is 365, two rows of 200
    // days count as 365, not 400.
    result(std::min(numSum({"num_of_day1", "num_of_day2", "num_of_day3", "num_of_day4"}), kYearDays));
}
void FormMB479::line61163_1_cal() { result(num("line61163") / kYearDays); }
void FormMB479::line31_cal() { result(std::min(num("line24"), num("line30"))); }

// ---------------------------------------------------------------- page 3

void FormMB479::line61165_cal() { result(numSum({"rent_paid1", "rent_paid2", "rent_paid3", "rent_paid4"})); }
// The reduction grows with line37_1 at the given rate until it reaches its maximum and then stays
// there.
void FormMB479::line37_cal() { result(std::min(num("line37_1") * kSeniorRentersRate, kSeniorRentersReductionMax)); }
void FormMB479::line40_cal() {
    if (!senior()) return resultWhole(0);
    const double months = num("line39");
    // Zero months would divide by zero, so they give 0. Otherwise the senior amount is spread over
    // the months: 600 over 12 gives 50 a month.
    result(months == 0 ? 0 : num("line38") / months);
}
void FormMB479::line41_cal() {
    const double monthly = kRentersYear / kMonths;
    result(senior() ? std::max(monthly, num("line40")) : monthly);
}
void FormMB479::line61167_cal() {
    // Months from all four rows share one yearly cap, so overlapping rentals do not count twice
    // beyond it. The explicit double gives std::min two arguments of one type.
    result(std::min<double>(numSum({"num_of_month1", "num_of_month2", "num_of_month3", "num_of_month4"}), kMonths));
}
void FormMB479::line44_cal() { result(std::min(num("line61165"), num("line43"))); }
void FormMB479::line51_cal() { result(std::clamp(num("line49") - num("line50"), 0.0, kRebateMax)); }
// The rebate is for a homeowner who, or whose spouse, is a senior.
void FormMB479::line57_1_cal() {
    if (!senior()) return resultWhole(0);
    result(floorZero(num("line51") - num("line56")));
}

// ---------------------------------------------------------------- page 4

void FormMB479::line61200_cal() {
    // A blank birth year counts as the tax year, so the credit stays at 0 until an age can be
    // worked out.
    if (birthYear(num("DOB_year", "ID")) > currTaxYear - kSchoolTaxAge) return resultWhole(0);
    result(floorZero(num("line60") - num("line65")));
}
void FormMB479::line61240_cal() { result(std::min(num("line61200"), num("line71"))); }

// The lower of the two returns' rates; no assistance (200) keeps the
// credits whole.
void FormMB479::line61255_cal() {
    double r = num("T5007_rate") * 100;
    if (session().taxpayerNumber == 2) r = std::min(r, num("spouse_T5007_rate") * 100);
    // The tolerance is there because the rate was divided and multiplied by 100 on the way, which
    // can leave a tiny rounding error that an exact comparison would miss.
    if (std::abs(r - kNoAssistanceRate) < 1e-9) r = 100;
    result(r);
}
void FormMB479::line77_cal() {
    const double rate = num("line61255");
    // The rate is a fraction here and is scaled back to percent for the comparison. A match with
    // kFullAssistanceRate gives 0; at any other rate the credits are multiplied, so 800 at a
    // factor of 0.5 leaves 400.
    if (std::abs(rate * 100 - kFullAssistanceRate) < 1e-9) return resultWhole(0);
    result(num("line75") * rate);
}

// ---------------------------------------------------------------- page 5

void FormMB479::line61268_1_cal() {
    // The bankruptcy rate is applied before the cap, so a reduced claim can still reach the full
    // maximum if the expenses are high enough.
    result(std::min(num("line61268") * kFertilityRate * num("bankruptRate", "APPENDIX"), kFertilityMax));
}
void FormMB479::line61495_1_cal() { result(num("line61495") * kTeachingRate); }

// A resident claims every credit; a return with income allocated to
// Manitoba, only those tied to that income.
void FormMB479::line100_cal() {
    if (calcProvince() == "MB") return result(num("line96") + num("line61490") + num("line61495_1"));
    result(numSum({"line61310", "line61340", "line61484", "line61490", "line61495_1"}));
}

// ---------------------------------------------------------------- entries

bool FormMB479::form_validate(FieldData& f, const std::string& typedText) {
    const std::string& n = f.fieldName;
    // Clearing a field is accepted before any rule is looked at, so an entry can be removed even
    // when the rules would refuse a new one.
    if (typedText.empty()) return true;
    const double x = numberOf(typedText);
    // Shows the message and returns false, so a broken rule reports and rejects in one statement.
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };
    if ((n == "line60890" || n == "line60890_1" || n == "line60890_2") &&
        !getFieldValue("spouseNonResident", "APPENDIX").str().empty())
        return refuse("You've indicated on form APPENDIX that your spouse is non-resident therefore you can't enter "
                      "line 60890.");
    if (n == "line61140") {
        // The limit is tested before the APPENDIX answer, so an excessive amount gets the limit
        // message even when both rules are broken. The APPENDIX answer refuses any typed value, 0
        // included.
        if (x > kAdvanceMax) return refuse("Line 61140 can't be greater than " + dollars(kAdvanceMax) + ".");
        if (!getFieldValue("noMBAssistance", "APPENDIX").str().empty())
            return refuse("You've indicated on form APPENDIX that no provincial assistance received (line 9914) "
                          "therefore you can't enter line 61140.");
    }
    if (n.rfind("num_of_day", 0) == 0 && x > kYearDays) {
        char msg[64];
        std::snprintf(msg, sizeof msg, "Can't be more than %.0f days.", kYearDays);
        return refuse(msg);
    }
    if (n == "line61495" && x > kTeachingMax)
        return refuse("Line 61495 can't be greater than " + dollars(kTeachingMax) + ".");
    if (n == "line61268" && x > kFertilityExpensesMax)
        return refuse("Line 61268 can't be greater than " + dollars(kFertilityExpensesMax) + ".");
    return true;
}

// One basic credit per couple: a claim on line 7 gives way to the other
// return's claim on line 7, unless the couple lived apart involuntarily and
// the other return claims no spouse amount.
void FormMB479::Form_Change(FieldData& f) {
    if (f.fieldName != "line7" || f.numValue == 0 || session().taxpayerNumber != 2) return;
    // The two returns are numbered 0 and 1, so subtracting from 1 gives the other one.
    const int other = 1 - ownerIndex();
    const bool apart = std::any_of(std::begin(kSeparation), std::end(kSeparation), [this](const char* n) {
        const FieldData* m = field(n);
        return m && !m->value.empty();
    });
    if (apart && getFieldValue("line2", "MB428", 0, other).num() == 0) return;
    if (getFieldValue("line7", "MB479", 0, other).num() == 0) return;
    MsgBox("You cannot claim the credit since your spouse has claimed.");
    f.setFieldValue("0");
}

} // namespace t1
