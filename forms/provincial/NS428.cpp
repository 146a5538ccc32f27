/*
 * Declares Nova Scotia's fields and computes its credits and low-income tax reduction. The basic
 * claim on line61950 is proposed at the start, allows the spouse's and dependant's claims, and is
 * added to them on line71. When a couple's two returns are in the session, the forms work
 * together: each holds the other's tax and child count in its spouse fields, and a change of tax
 * queues placeBasicReduction(), which moves the claim to the return with more tax. A return may
 * use NS428 or NS428MJ, so the form name is picked before such reads.
 */
#include "forms/provincial/NS428.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/NS428Lines.inc"
#include "forms/Rows.inc"
};

// The worksheet gives the spouse and eligible dependant amounts whole;
// Nova Scotia has no volunteer or child care amounts.
constexpr const char* kOmitted[] = {"line58120_1", "line58120_2", "line58120_3", "line58160_1", "line58160_2",
                                    "line58160_3", "line58315",   "line58316",   "line58330",   "subtotal2_1"};

} // namespace

const Layout428 FormNS428::kLayout{"NS428", ns::k428, kRows, kOmitted};

const CalcTable& FormNS428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/NS428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormNS428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    pageNum = 1;
    declareAmounts({"line58040", "line58080", "line58120", "line58160", "line58200"});
    new_field("line58229", kNumber);
    declareAmounts({"line58230", "subtotal1", "line58240", "line58280", "line58300", "line58305", "subtotal_S2",
                    "subtotal_S2_1", "subtotal2", "line58360", "line58400", "subtotal_WS", "line58440", "line58480",
                    "subtotal_S11"});
    pageNum = 2;
    declareAmounts({"subtotal_S11_1", "line58520", "line58560", "line58600", "line58640", "subtotal3", "line58689",
                    "line58689_1", "line58689_2", "line58729", "line58769", "line58769_1", "line58800", "rate",
                    "line58840", "donation1", "donation1_1", "donation2", "donation2_1", "line58969", "line58969_1",
                    "line61500"});
    declareChart();
    declareAmounts({"line49", "line61510", "line51", "line61500_1", "line61520", "line6153", "line6153_1",
                    "line61540_1", "line61540", "line55_1", "line55", "line56", "line57_1", "line57", "line58",
                    "line59", "line60"});
    pageNum = 3;
    declareAmounts({"col1_line61", "col2_line61", "col1_line62", "col2_line62", "col1_line63", "col2_line63",
                    "col1_line64", "col2_line64", "col1_line65", "col2_line65", "line66", "line67"});
    // line61950 is declared without a figure; its starting amount comes from
    // proposeBasicReduction().
    new_fields({{"spouse_in_prison", kText}, {"line61950", kMoney, 0, 0}});
    declareSpouseClaim(*this);
    declareAmounts({"line61970", "line61990", "line71"});
    new_field("line60999", kNumber);
    declareAmounts({"line60999_1", "line73", "line74"});
    new_fields({{"line75", kMoney, 0, -1, ns::kLowIncomeThreshold.text}});
    declareAmounts({"line76"});
    new_fields({{"line77", kPercent, 0, 0, ns::kLowIncomeRatePercent.text}});
    declareAmounts({"line78_1", "line78", "line79_1", "line79", "line80", "line62100", "line62100_1", "line82",
                    "line62150", "line62150_1", "line84"});
    pageNum = 4;
    declareAmounts({"line85", "line62180_1", "line62180", "line87", "line88", "line89", "line90", "line91", "line92",
                    "line93", "line94", "line95"});
    declareChildren(*this);
}

void FormNS428::declareChildren(FormData& form) {
    for (int i = 1; i <= 5; ++i) {
        const std::string c = "child" + std::to_string(i);
        for (const char* part : {"_name", "_relationship", "_year", "_month", "_day"}) form.new_field(c + part, kText);
        form.new_field(c + "_month1", kMonth);
    }
    form.new_field("total_month", kNumber);
}

void FormNS428::line58230_cal() { result(num("line58229") * ns::kYoungChildMonthly * partYear()); }

// ---------------------------------------------------------------- the low-income tax reduction

void FormNS428::col2_line64_cal() { result(spouseUccbAndRdsp()); }

void FormNS428::line66_cal() { result(num("col1_line65") + (spouseInFamily() ? num("col2_line65") : 0)); }

void FormNS428::line61970_cal() { spouseReduction(); }

void FormNS428::spouseReduction() {
    if (!filled("spouse_in_prison") && num("line61950") != 0 && hadSpouse() && spouseAmountClaimed() &&
        !filled("spouseNonResident", "APPENDIX") && spouseIncomeShown())
        result(ns::kLowIncomeReduction);
    else
        resultWhole(0);
}

void FormNS428::line61990_cal() { dependantReduction(); }

void FormNS428::dependantReduction() {
    if (num("line61950") != 0 && num("line30400", "T1") != 0) result(ns::kLowIncomeReduction);
    else resultWhole(0);
}

void FormNS428::line71_cal() { reductionsClaimed(); }

void FormNS428::reductionsClaimed() {
    // The basic reduction is for a person 19 or older, one with a spouse or
    // common-law partner, or a parent (an eligible dependant or a child
    // counted on line 60999).
    const double born = num("DOB_year", "ID");
    // A missing birth year reads as 0 and counts as adult. Years alone are compared, so turning 19
    // at any time in the tax year is enough.
    const bool adult = born == 0 || born <= currTaxYear - ns::kLowIncomeAdultAge;
    const bool basic = adult || partnered() ||
                       num("line30400", "T1") != 0 || num("line60999") > 0;
    // The age and family test holds back just the basic claim; the spouse's and dependant's
    // amounts are added regardless.
    result((basic ? num("line61950") : 0) + num("line61970") + num("line61990"));
}

void FormNS428::line60999_1_cal() { childrenReduction(); }

void FormNS428::spouse_ns_tax_cal() { spouseTaxBeforeReduction(); }

void FormNS428::spouse_line60999_cal() { spouseChildren(); }

// A couple claims the low-income tax reduction once, and its unused part
// can't be transferred: it is proposed on the return with more Nova Scotia
// tax to reduce, and the children counted on either return go with it.
void FormNS428::declareSpouseClaim(FormData& form) {
    form.new_fields({{"spouse_ns_tax", kMoney, 0, -1, nullptr, false, true},
                     {"spouse_line60999", kNumber, 0, -1, nullptr, false, true}});
}

// Two returns in the session needn't be a couple, and a partner may have no return here, so both
// tests are needed.
bool FormNS428::coupled() { return session().taxpayerNumber == 2 && partnered(); }

void FormNS428::proposeBasicReduction(FormData& form) {
    if (FieldData* f = form.field("line61950")) f->setFieldValue(ns::kLowIncomeReduction.text);
}

// Once a change of either tax has settled, a claim on the return of the
// couple with less tax moves to the other (a tie leaves it where it is);
// the person may move it back or remove it.
void FormNS428::placeBasicReduction() {
    if (inBatch || session().taxpayerNumber != 2) return;
    auto text = [](const char* name, int r) { return getFieldValue(name, "ID", 0, r).str(); };
    auto form = [&](int r) { return text("self_employ_province", r) == "MJ" ? "NS428MJ" : "NS428"; };
    // Both returns have to be in Nova Scotia and show a marriage or common-law partnership; one
    // that doesn't ends the move.
    for (int r = 0; r < 2; ++r)
        if (text("dec31_province_internal", r) != "NS" || (text("married", r).empty() && text("common_law", r).empty()))
            return;
    auto claim = [&](int r) { return getFieldValue("line61950", form(r), 0, r); };
    // Goes on only when exactly one return claims, so two claims or none are left alone, including
    // a claim the person removed.
    if ((claim(0).num() != 0) == (claim(1).num() != 0)) return;
    const int claimant = claim(0).num() != 0 ? 0 : 1, other = 1 - claimant;
    // Each return's spouse field holds the other's tax.
    const double mine = getFieldValue("spouse_ns_tax", form(other), 0, other).num();
    // Read crosswise. With return 0 claiming, a tax of 500 there and 900 on return 1, `mine` is
    // 500 from return 1's field and `theirs` is 900 from return 0's, so the claim moves to return
    // 1.
    const double theirs = getFieldValue("spouse_ns_tax", form(claimant), 0, claimant).num();
    // The move also stops if the other person is too young to claim, by the same limit as in
    // entryAccepted(). An unknown birth year, 0, doesn't stop it.
    if (mine >= theirs || getFieldValue("DOB_year", "ID", 0, other).num() > currTaxYear - ns::kLowIncomeMinimumAge)
        return;
    // Copied first, because the next call overwrites it. The claimant is cleared before the other
    // return is filled, so the two don't hold the claim together.
    const std::string amount = claim(claimant).str();
    setFieldValue("0", "line61950", form(claimant), 0, claimant);
    setFieldValue(amount, "line61950", form(other), 0, other);
}

void FormNS428::childrenReduction() {
    double children = num("line60999");
    // In a couple the return with the claim gets the larger count and the one without gets 0. With
    // 1 child on one return and 2 on the other, that is 2, not 3, so a child listed on both isn't
    // counted twice.
    if (coupled()) children = num("line61950") != 0 ? std::max(children, num("spouse_line60999")) : 0;
    result(children * ns::kLowIncomePerDependant);
}

// Spouse fields: what they read is on the spouse's return.
void FormNS428::spouseTaxBeforeReduction() {
    result(formula::severalJurisdictions() ? num("line40", "NS428MJ") : num("line67", "NS428"));
    // Queued rather than called, because moving the claim writes to both returns while this
    // calculation is still running. With unchanged taxes, a further run finds the claim already on
    // the higher tax and stops.
    if (!inBatch && session().taxpayerNumber == 2) afterSettling(placeBasicReduction);
}

void FormNS428::spouseChildren() {
    result(formula::severalJurisdictions() ? num("line60999", "NS428MJ") : num("line60999", "NS428"));
}

// ---------------------------------------------------------------- Nova Scotia's credits

void FormNS428::line62100_1_cal() { politicalCredit(); }

void FormNS428::politicalCredit() {
    const double c = std::max(0.0, num("line62100"));
    // At a rate of 0.5 and a maximum of 100, for example, 150 gives 75 and 400 gives 100; a
    // negative entry gives 0.
    result(std::min(c * ns::kPoliticalRate, ns::kPoliticalMax));
}

void FormNS428::line62150_1_cal() { result(num("line62150") * ns::kFoodBankRate); }

void FormNS428::line62180_cal() { ventureCapitalCredit(); }

void FormNS428::ventureCapitalCredit() {
    result(std::min(num("line62180_1") * ns::kVentureCapitalRate, ns::kVentureCapitalMax));
}

// Income equal to the limit gives 0; one cent less gives the credit, which is flat and doesn't
// taper.
void FormNS428::line94_cal() {
    // 65 or older (the federal age amount applies) with taxable income, to
    // the cent, under the limit.
    if (num("line30100_line1", "T1WS") != 0 && num("line1") < ns::kSeniorsIncomeBelow)
        result(ns::kSeniorsCredit);
    else
        resultWhole(0);
}

// ---------------------------------------------------------------- entries

void FormNS428::init_value() { proposeBasicReduction(*this); }

bool FormNS428::form_validate(FieldData& f, const std::string&) { return entryAccepted(*this, f); }

bool FormNS428::entryAccepted(const FormData& form, const FieldData& f) {
    if (f.fieldName != "line61950") return true;
    // The birth year comes from the return that owns the form, so the right spouse's age is tested
    // when two returns are in the session.
    const double born = getFieldValue("DOB_year", "ID", 0, form.ownerIndex()).num();
    // Years alone are compared: a person who turns 14 during the tax year passes, as does one with
    // no birth year.
    if (born > currTaxYear - ns::kLowIncomeMinimumAge) {
        setMsgBox("You must be 14 or older to claim line 61950.");
        return false;
    }
    return true;
}

void FormNS428::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line61950"); }

} // namespace t1
