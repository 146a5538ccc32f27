/*
 * Builds the Prince Edward Island tax form and works its low-income tax reduction, its later
 * credits and its entry checks. The rows file supplies the layout and the calculation list, and
 * add_fields declares four pages of fields. The basic reduction on line63370 is proposed when
 * values are initialised, and most of the other reduction claims depend on it through
 * reductionClaim. Entry checks keep that line and line63360 from being claimed together.
 */
#include "forms/provincial/PE428.h"

#include "forms/Dollars.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/PE428Lines.inc"
#include "forms/Rows.inc"
};

// Prince Edward Island has no volunteer amounts (its volunteer credit is
// refundable, line 63510) and no child care amount.
constexpr const char* kOmitted[] = {"line58315", "line58316", "line58330"};

} // namespace

const Layout428 FormPE428::kLayout{"PE428", pe::k428, kRows, kOmitted};

// The tables are built on the first call and reused, so they must hold nothing that varies between
// forms.
const CalcTable& FormPE428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/PE428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormPE428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    pageNum = 1;
    declareChart();
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58200"});
    new_field("line58229", kNumber);
    declareAmounts({"line58230", "subtotal1", "line58240", "line58280", "line58300", "line58305", "subtotal_S2",
                    "subtotal_S2_1", "subtotal2"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58360", "line58365", "line58400", "subtotal_WS", "line58440", "line58480",
                    "subtotal_S11", "line58500", "line58520", "line58560", "line58600", "line58640", "subtotal3",
                    "line58689", "line58689_1", "line58689_2", "line58729", "line58769", "line58769_1", "line58800",
                    "rate", "line58840", "donation1", "donation1_1", "donation2", "donation2_1", "line58969",
                    "line58969_1", "line61500"});
    for (int i = 1; i <= 5; ++i) {
        const std::string c = "child" + std::to_string(i);
        new_field(c + "_name", kText);
        new_field(c + "_relationship", kText);
        new_field(c + "_year", kYear);
        new_field(c + "_month", kMonth);
        new_field(c + "_day", kDay);
        new_field(c + "_months", kMonth);
    }
    new_field("total_children_months", kNumber);
    pageNum = 3;
    declareAmounts({"line55", "line61510", "line57", "line61500_1", "line59", "line61520", "line61520_1", "line61540",
                    "line61540_1", "line62", "line62_1", "line63", "line64", "line64_1", "line65"});
    new_fields({{"line63360", kMoney, 0, -1, nullptr, false, true}});
    declareAmounts({"line67", "col1_line68", "col1_line69", "col1_line70", "col1_line71", "col1_line72", "col2_line68",
                    "col2_line69", "col2_line70", "col2_line71", "col2_line72", "line73"});
    pageNum = 4;
    declareAmounts({"line74"});
    new_fields({{"spouse_in_prison", kText}, {"line63370", kMoney, 0, 0}});
    declareAmounts({"line63380", "line63400", "line63390", "line63410"});
    new_field("line60999", kNumber);
    declareAmounts({"line60999_1", "line81", "line82"});
    new_fields({{"line83", kMoney, 0, -1, pe::kLowIncomeThreshold.text}});
    declareAmounts({"line84"});
    new_fields({{"line85", kPercent, 0, 0, pe::kLowIncomeRatePercent.text}});
    declareAmounts({"line86", "line86_1", "line87", "line87_1", "line88", "line89", "line90", "line63420", "political",
                    "line93", "line63500", "line95", "line96_1", "line96", "line97", "line63510", "line99", "line100",
                    "line101"});
}

// Because the basic reduction is filled in from the start, line63360 is refused until line63370
// has been cleared.
void FormPE428::init_value() { proposeBasicReduction(*this); }

// A form without line63370 is left unchanged.
void FormPE428::proposeBasicReduction(FormData& form) {
    if (FieldData* f = form.field("line63370")) f->setFieldValue(pe::kLowIncomeReduction.text);
}

// ---------------------------------------------------------------- credits

void FormPE428::line58160_3_cal() {
    // The part-year factor scales only the maximum, not the difference. If the difference is 1,000
    // and the scaled maximum 600, the result is 600; a difference of -200 ends as 0.
    const double x = std::min(num("line58160_1") - num("line58160_2"), pe::k428.spouseMax * partYear());
    result(std::max(0.0, x));
}

void FormPE428::line58230_cal() { result(num("line58229") * pe::kYoungChildMonthly * partYear()); }

void FormPE428::line58365_cal() {
    if (resident()) result(fieldSumValue("chart2_amount58365", "S5A") * bankrupt());
    else resultWhole(0);
}

// ---------------------------------------------------------------- the low-income tax reduction

void FormPE428::col2_line71_cal() {
    // The benefit is limited to the spouse's net income with the repayment added back. A benefit
    // of 1,200, a net income of 500 and a repayment of 200 give 700.
    result(std::min(num("spouse_UCCB", "ID"), num("spouse_net_income", "ID") + num("spouse_UCCB_repayment", "ID")));
}

// The spouse's column is read only when spouseInFamily() holds; otherwise the family total is the
// first column alone.
void FormPE428::line73_cal() { result(num("col1_line72") + (spouseInFamily() ? num("col2_line72") : 0)); }

// The five claims share one function and pass their own line name, which must match a branch of
// reductionClaim exactly; a name it does not know gives 0.
void FormPE428::line63380_cal() { reductionClaim("line63380"); }
void FormPE428::line63390_cal() { reductionClaim("line63390"); }
void FormPE428::line63400_cal() { reductionClaim("line63400"); }
void FormPE428::line63410_cal() { reductionClaim("line63410"); }
void FormPE428::line60999_1_cal() { reductionClaim("line60999_1"); }

void FormPE428::reductionClaim(std::string_view line) {
    // Each claim reads only what its line declares.
    const auto basic = [] { return num("line63370") != 0; };
    // basic is a function and not a stored value, so line63370 is read only by the branches that
    // call it. Reading it up front would make line63400 read a field it otherwise reaches only
    // through line63390.
    if (line == "line63380") {
        if (basic() && num("line30100_line1", "T1WS") != 0) return result(pe::kLowIncomeAgeReduction);
    } else if (line == "line63390") {
        // All the conditions must hold: the spouse is not in prison, the basic reduction is
        // claimed, there is a partner who is not marked non-resident, and the spouse's income is
        // shown.
        if (!filled("spouse_in_prison") && basic() && partnered() && !filled("spouseNonResident", "APPENDIX") &&
            spouseIncomeShown())
            return result(pe::kLowIncomeReduction);
    } else if (line == "line63400") {
        const double born = num("spouse_DOB_year", "ID");
        // Age is judged by year alone. With a tax year of 2024 and an age of 65, a spouse born in
        // 1959 qualifies and one born in 1960 does not. The test for 0 is needed because a missing
        // year would otherwise count as very old.
        if (num("line63390") != 0 && born != 0 && born <= currTaxYear - pe::kAgeReductionAge)
            return result(pe::kLowIncomeAgeReduction);
    } else if (line == "line63410") {
        // The dependant's claim gives way to the spouse's: it is allowed only while line63390 is
        // 0, so the two never both pay out from the same values.
        if (basic() && num("line63390") == 0 && num("line30400", "T1") != 0) return result(pe::kLowIncomeReduction);
    } else if (line == "line60999_1") {
        if (basic()) return result(num("line60999") * pe::kLowIncomePerChild);
    }
    // Reached when no branch has returned, so a claim that fails its conditions is cleared to 0
    // instead of keeping an earlier amount.
    resultWhole(0);
}

// ---------------------------------------------------------------- credits after the tax

void FormPE428::political_cal() {
    if (num("line63420") > pe::kPoliticalFlatAbove) return result(pe::kPoliticalMax);
    result(num("political_col1_line7", "PE428WS") + num("political_col2_line7", "PE428WS") +
           num("political_col3_line7", "PE428WS"));
}

// The cap applies to the sum of both amounts, not to each. If the maximum were 500, amounts of 300
// and 400 would give 500.
void FormPE428::line96_1_cal() { result(std::min(num("line63500") + num("line95"), pe::kEquityCreditMax)); }

// Either T1 line is enough, and having both still gives a single credit.
void FormPE428::line63510_cal() {
    if (num("line31220", "T1") != 0 || num("line31240", "T1") != 0) result(pe::kVolunteerCredit);
    else resultWhole(0);
}

// ---------------------------------------------------------------- entries

bool FormPE428::form_validate(FieldData& f, const std::string& typedText) { return entryAccepted(*this, f, typedText); }

// Returns false, with a message set, to refuse an entry. It takes the form as an argument and
// touches no member, so it can check the same fields on another form.
bool FormPE428::entryAccepted(const FormData& form, FieldData& f, const std::string& typedText) {
    // A field the form does not have counts as 0, so it cannot block an entry.
    const auto stored = [&](const char* name) {
        const FieldData* x = form.field(name);
        return x ? x->numValue : 0;
    };
    const std::string& n = f.fieldName;
    // The typed text is tested, not the value in the field. An entry equal to the maximum is
    // accepted.
    if (n == "line58500" && numberOf(typedText) > pe::kSchoolSupplyMax) {
        setMsgBox("Line 58500 can't be greater than " + dollars(pe::kSchoolSupplyMax) + ".");
        return false;
    }
    // The two claims exclude each other, and the rule is checked from both sides, here and under
    // line63370, so whichever is entered second is refused.
    if (n == "line63360") {
        if (stored("line63370") != 0) {
            setMsgBox("You can't claim both line 63370 and 63360.");
            return false;
        }
        // The marital status is read for the owner of this form, since each return of a couple has
        // its own. Either field being filled is enough.
        const int ret = form.ownerIndex();
        if (getFieldValue("married", "ID", 0, ret).str().empty() && getFieldValue("common_law", "ID", 0, ret).str().empty()) {
            setMsgBox("You must be married or living common law to claim the credit. (form ID)");
            return false;
        }
    }
    if (n == "line63370" && stored("line63360") != 0) {
        setMsgBox("You can't claim both line 63370 and 63360.");
        return false;
    }
    return true;
}

// Each change is passed on together with the line that only one of the couple may claim.
void FormPE428::Form_Change(FieldData& f) { oneClaimPerCouple(f, "line63370"); }

} // namespace t1
