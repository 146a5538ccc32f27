#include "forms/provincial/credits/BC479.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/credits/Credits.h"
#include "forms/figures/Federal.h"
#include "forms/figures/provinces/BC.h"
#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

using credits::cell;
using formula::floorZero;

namespace {

// Either mark on the ID form is enough, whatever its text. The spouse's residence and prison marks
// are not looked at here; callers that need them test them separately.
bool partnered() { return !FormData::text("married", "ID").empty() || !FormData::text("common_law", "ID").empty(); }

// The sales tax and renter's credits are for a person 19 or older at the
// end of the year, or with a spouse or common-law partner, or a parent. A
// year of birth not given does not bar them.
bool adultOrFamily(int birthYear, bool withSpouse, bool parent) {
    // Subtracting years gives the age reached by December 31, so a person whose 19th birthday
    // falls on that day qualifies. A birth year of 0 or less counts as not given and passes.
    return withSpouse || parent || birthYear <= 0 || fed::kTaxYear - birthYear >= bc::k479.salesTaxAge;
}

// The same test inside a calculation of the return's form.
bool adultOrFamilyHere() {
    // Uses the readers meant for a calculation; form_validate gathers the same three facts through
    // getFieldValue and getFieldSumValue and calls adultOrFamily itself. A change to what counts
    // as partnered or parent has to be made in both places.
    return adultOrFamily(static_cast<int>(FormData::num("DOB_year", "ID")), partnered(),
                         fieldSumValue("dependent_child", "S5A") > 0);
}

} // namespace

std::span<const LineDecl> FormBC479::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/BC479Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormBC479::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/BC479Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What other forms read exists from the start.
void FormBC479::startFields() {
    // internalFields sets pageNum afresh for its own fields, so the two groups can share pages 1
    // to 3 without depending on where the other one stopped.
    pageNum = 1;
    new_fields({{"line60330", kMoney, 0, 0}, {"line60350", kMoney, 0, 0}, {"line13", kMoney}, {"line60890", kText},
                {"line60480", kMoney}, {"line60480_1", kMoney}});
    pageNum = 2;
    new_fields({{"line60490", kMoney}, {"line60491", kText}, {"line60495", kMoney}, {"line60496", kText},
                {"line22", kMoney}, {"line60510", kMoney}, {"line60530", kMoney, 0, 0}, {"line60545", kMoney},
                {"line60546", kMoney}, {"line60550", kMoney}, {"line60560", kMoney}, {"line60570", kMoney}});
    pageNum = 3;
    new_fields({{"line60575", kNumber}, {"line60576", kMoney}, {"line42", kMoney}});
}

void FormBC479::internalFields() {
    const auto& f = bc::k479;
    pageNum = 0;
    pageNum = 1;
    // Names the ten cells of the net income table, five rows in each of two columns, which the
    // col1 and col2 calculations below fill.
    for (const char* column : {"col1_line", "col2_line"})
        for (int r = 1; r <= 5; ++r) new_field(cell(column, r), kMoney);
    new_fields({{"line6", kMoney}, {"line7", kMoney}, {"line8", kMoney}, {"line11", kMoney}, {"line12", kMoney},
                {"line12_1", kMoney}, {"spouse_in_prison", kText}, {"line15", kMoney}});
    pageNum = 2;
    new_fields({{"line16", kMoney}, {"line17", kMoney}, {"line22_1", kMoney}, {"line27", kMoney}, {"line27_1", kMoney},
                {"line31", kMoney}, {"line31_1", kMoney}, {"line32", kMoney}});
    pageNum = 3;
    // Each tenancy takes two address fields, numbered 2r - 1 and 2r: row 1 uses 1 and 2, row 3
    // uses 5 and 6. The paid, month and landlord fields use the row number itself. The renter's
    // calculations loop to the same kRentRows, so a new row is counted as soon as it is declared.
    for (int r = 1; r <= kRentRows; ++r) {
        new_field(cell("rent_address", 2 * r - 1), kText);
        new_field(cell("rent_address", 2 * r), kText);
        new_field(cell("rent_paid", r), kMoney);
        new_field(cell("num_of_month", r), kNumber);
        new_field(cell("landlord_name", r), kText);
    }
    new_fields({{"line33", kMoney},
                {"line35", kMoney, 0, -1, f.renterCredit.text},
                {"line36", kMoney},
                {"line37", kMoney, 0, -1, f.renterThreshold.text},
                {"line38", kMoney},
                {"line39", kPercent, 0, 0, f.renterReductionPercent.text},
                {"line40_1", kMoney},
                {"line40", kMoney},
                {"line60576_1", kMoney}});
    // The renter's credit of the other return of a couple prepared together.
    new_field("spouse_line60576", kMoney, 0, -1, nullptr, false, true);
}

void FormBC479::init_value() {
    if (FieldData* basic = field("line60330")) basic->setFieldValue(bc::k479.salesTaxBasic.text);
}

bool FormBC479::form_validate(FieldData& f, const std::string& typedText) {
    // Clearing a field passes before any rule is tried, so a claim can be removed even when its
    // conditions no longer hold.
    if (typedText.empty()) return true;
    const std::string& n = f.fieldName;
    const double entered = numberOf(typedText);
    if ((n == "line60510" && getFieldValue("line60530", "BC479").num() > entered) ||
        (n == "line60530" && entered > getFieldValue("line60510", "BC479").num())) {
        setMsgBox("Line 60530 can't be greater than line 60510.");
        return false;
    }
    if (n == "line60330") {
        // The cap comes first, then age or family, then the spouse's claim; the first test that
        // fails ends the check, so one refusal is reported at a time.
        if (!credits::withinCap(typedText, bc::k479.salesTaxBasic, "60330")) return false;
        const bool withSpouse = !getFieldValue("married", "ID").str().empty() ||
                                !getFieldValue("common_law", "ID").str().empty();
        const bool parent = getFieldSumValue("dependent_child", "S5A") > 0;
        if (!adultOrFamily(static_cast<int>(getFieldValue("DOB_year", "ID").num()), withSpouse, parent)) {
            setMsgBox("You must be 19 or older at the end of 2024, have a spouse or common-law partner, or be a "
                      "parent to claim line 60330.");
            return false;
        }
        // One basic credit for a couple: the other return of the two
        // prepared together may already claim it.
        const bool otherClaims =
            session().taxpayerNumber == 2 && getFieldValue("line60330", "BC479", 0, 1 - ownerIndex()).num() != 0;
        // A typed 0 is let through even when the other return claims the credit, because it gives
        // the claim up. The index 1 - ownerIndex() turns 0 into 1 and 1 into 0, and it is read
        // only when two returns are prepared.
        if (entered != 0 && otherClaims) {
            setMsgBox("You can't claim the credit since your spouse has claimed.");
            return false;
        }
    }
    if (n == "line60890" && !getFieldValue("spouseNonResident", "APPENDIX").str().empty()) {
        setMsgBox("You've indicated on form APPENDIX that your spouse is non-resident therefore you can't select "
                  "line 60890.");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- net income

void FormBC479::col1_line1_cal() { credits::familyNetIncomeRow(1, 1); }
void FormBC479::col1_line2_cal() { credits::familyNetIncomeRow(1, 2); }
void FormBC479::col1_line3_cal() { credits::familyNetIncomeRow(1, 3); }
void FormBC479::col1_line4_cal() { credits::familyNetIncomeRow(1, 4); }
void FormBC479::col1_line5_cal() { credits::familyNetIncomeRow(1, 5); }
void FormBC479::col2_line1_cal() { credits::familyNetIncomeRow(2, 1); }
void FormBC479::col2_line2_cal() { credits::familyNetIncomeRow(2, 2); }
void FormBC479::col2_line3_cal() { credits::familyNetIncomeRow(2, 3); }
void FormBC479::col2_line4_cal() { credits::familyNetIncomeRow(2, 4); }
void FormBC479::col2_line5_cal() { credits::familyNetIncomeRow(2, 5); }

// The spouse's income counts unless the spouse is in prison or not resident.
void FormBC479::line6_cal() {
    const bool spouse = text("spouse_in_prison").empty() && text("spouseNonResident", "APPENDIX").empty() && partnered();
    result(num("col1_line5") + (spouse ? num("col2_line5") : 0));
}

// ---------------------------------------------------------------- sales tax credit

void FormBC479::line7_cal() {
    const auto& f = bc::k479;
    // Picks the income level for the sales tax credit: the couple's base needs a partner who is
    // not marked as non-resident.
    result(text("spouseNonResident", "APPENDIX").empty() && partnered() ? f.salesTaxBaseCouple : f.salesTaxBaseSingle);
}
void FormBC479::line60350_cal() {
    const bool claimed = !text("claim30300", "T1").empty() || !text("spouse_claim30300", "T1").empty();
    const bool spouse = text("spouse_in_prison").empty() && num("line60330") != 0 && claimed &&
                        text("spouseNonResident", "APPENDIX").empty();
    result(spouse ? bc::k479.salesTaxSpouse : 0);
}
void FormBC479::line11_cal() {
    result(adultOrFamilyHere() ? num("line60330") + num("line60350") : 0);
}
void FormBC479::line12_cal() { result(num("line12_1") * bc::k479.salesTaxReductionRate); }

// ---------------------------------------------------------------- other credits

void FormBC479::line60480_cal() { result(num("line5", "BC(S12)")); }
void FormBC479::line60480_1_cal() { result(num("line60480") * bc::k479.renovationRate); }
void FormBC479::line22_1_cal() {
    result(std::min(num("line17") + num("line60490") + num("line60495"), bc::k479.ventureCapitalMax));
}
void FormBC479::line60570_cal() {
    if (num("line60560") != 0) return resultWhole(0);
    result(num("line4", "T10142"));
}

// On a return of another province's resident (income allocated to British
// Columbia), only the venture capital and clean buildings credits count.
void FormBC479::line32_cal() {
    if (credits::residentOf("BC"))
        return result(num("line16") + num("line22") + num("line60510") + num("line27") + num("line31"));
    result(num("line22") + num("line27"));
}

// ---------------------------------------------------------------- renter's credit

void FormBC479::line60575_cal() {
    double months = 0;
    for (int r = 1; r <= kRentRows; ++r) months += num(cell("num_of_month", r));
    // The minimum is tested on the plain sum of the rows, before the cap at 12.
    if (months < bc::k479.renterMinMonths || !credits::residentOf("BC")) return resultWhole(0);
    // Tenancies that overlap can add up to more than a year: rows of 8 and 7 months make 15, which
    // is shown as 12.
    resultWhole(std::min(months, 12.0));
}
void FormBC479::line60576_cal() {
    double paid = 0;
    for (int r = 1; r <= kRentRows; ++r) paid += num(cell("rent_paid", r));
    const bool none = !adultOrFamilyHere() || static_cast<int>(num("line60575")) == 0 ||
                      static_cast<int>(num("deceased_year", "ID")) == fed::kTaxYear || paid == 0 ||
                      !credits::residentOf("BC");
    // One credit for a couple: the spouse's return claims none when the
    // taxpayer's return, prepared with it, claims it.
    const bool claimedByFirst = session().taxpayerNumber == 2 && ownerIndex() == 1 && num("spouse_line60576") != 0;
    result(none || claimedByFirst ? 0 : floorZero(num("line35") - num("line40")));
}

} // namespace t1
