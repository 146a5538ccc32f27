// The frame of the provincial schedules 2: the lines made from a
// province's table, their formulas, the entry checks and the print rule.
#include "forms/provincial/schedules/ProvS2.h"
#include "forms/provincial/schedules/Shared.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/credits/Credits.h"
#include "forms/figures/Federal.h"
#include "forms/figures/provinces/PE.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <deque>
#include <map>
#include <sstream>
#include <vector>

namespace t1 {

using formula::floorZero;
using formula::n;

namespace {

using provsched::keep;
using provsched::on;
using provsched::sumOn;

// Builds a province's spouse transfer schedule from its S2Table and keeps entries within that
// table's limits. On first use made() turns the table into two parallel lists, the sources of each
// line and the formula of each line, so the two must name the same reads. The formulas run as a
// chain: the amounts add up to a total, the spouse's income less their credits gives the part
// still needed, and the total less that part is the result. They find their province through the
// form they run on, so no province has formulas of its own. Island cases hang on the flag
// spouse_not_PE.
std::string form428(const S2Table& t) { return std::string(t.code) + "428"; }
std::string formS11(const S2Table& t) { return std::string(t.code) + "(S11)"; }
bool isPE(const S2Table& t) { return std::string_view(t.code) == "PE"; }

// Null means the name is not an amount line, which callers use as a test. The pointer leads into
// the table itself, so it holds as long as the table does.
const S2Line* amountOf(const S2Table& t, std::string_view name) {
    for (const S2Line& l : t.amounts)
        if (name == l.name) return &l;
    return nullptr;
}


// "Line 59020 can't be more than $6,054."
std::string tooMuch(std::string_view field, double max) {
    // substr(4) drops the word "line", so "line59020" prints as 59020 and the twin's "line1" as 1.
    // A name shorter than four characters would throw.
    return "Line " + std::string(field.substr(4)) + " can't be more than " + dollars(max) + ".";
}

// The children's amount of a spouse: `max` is the most children times the
// amount for each.
std::string tooManyChildren(double max) {
    // The table holds the product, so dividing gives back the amount for one child: with 3
    // children at most and a max of 3,000, the message says 1,000 each.
    const int most = fed::kInfirmChildrenMaximum;
    return "You can't claim more than " + std::to_string(most) + " children (maximum " + dollars(max / most) +
           " for each child).";
}

// The cast is unchecked. It holds because these formulas are registered only in the calculation
// table that a ProvS2 returns.
ProvS2& self(FormData& f) { return static_cast<ProvS2&>(f); }

// ---------------------------------------------------------------- formulas

void amountCal(FormData& f) {
    const S2Table& t = self(f).table();
    // One formula serves all the amount lines, so the line to compute is taken from the global
    // current field, not from an argument.
    const S2Line* l = amountOf(t, currCalculationField->fieldName);
    if (!l) return;
    // Each kind read here needs the same reads declared in the switch of made(); a new kind must
    // be added to both.
    switch (l->kind) {
    case S2Amount::kSpouse428: return FormData::result(FormData::num(l->src, form428(t)));
    case S2Amount::kOwnS2: return FormData::result(FormData::num(l->src, "S2"));
    case S2Amount::kPension: {
        const double pension = FormData::num("line35500", "S2");
        // A spouse who did not live on the Island brings the federal amount whole.
        if (isPE(t) && formula::ticked("spouse_not_PE")) return FormData::result(pension);
        // With a cap of 1,500, a pension amount of 2,000 gives 1,500 and one of 900 stays 900.
        return FormData::result(std::min(pension, t.pensionCap));
    }
    case S2Amount::kDisability:
        // Without the certificate entry the line is 0, whatever the spouse's 428 holds.
        if (FormData::text("spouseT2201_spouse", "APPENDIX").empty()) return FormData::resultWhole(0);
        return FormData::result(FormData::num("line58440", form428(t)));
    case S2Amount::kTuition:
        // Any text in line59200_1 blocks the transfer, even when line59200 has an amount.
        if (!FormData::text("line59200_1", formS11(t)).empty()) return FormData::resultWhole(0);
        return FormData::result(FormData::num("line59200", formS11(t)));
    }
}

void totalCal(FormData& f) {
    const S2Table& t = self(f).table();
    const double rate = FormData::num("rateS2", "ID");
    double total = 0;
    // Only scaled lines take the rate: at 0.5, a scaled 1,000 and an unscaled 400 total 900.
    for (const S2Line& l : t.amounts) total += l.scaled ? n(l.name) * rate : n(l.name);
    FormData::result(total);
}

// The spouse's taxable income, or above the first bracket the income that
// the provincial tax stands for at the lowest rate, with the split income.
void incomeCal(FormData& f) {
    const S2Table& t = self(f).table();
    // The split income is added after the conversion to the lowest rate, so it goes in at its own
    // amount.
    FormData::result(provsched::incomeAtLowestRate(form428(t), t.incomeLine, t.taxLine) +
                     FormData::num("line33C", "T1206"));
}

void creditsCal(FormData& f) {
    const S2Table& t = self(f).table();
    FormData::result(sumOn(form428(t), t.creditLines) + FormData::num("line51200", "RC269"));
}

void neededCal(FormData& f) {
    const S2Table& t = self(f).table();
    // The floor matters to the result: income of 12,000 against credits of 15,000 needs 0, where
    // -3,000 would raise the transfer above the total.
    FormData::result(floorZero(n(t.income) - n(t.credits)));
}

// resultCal reads this copy and not line59120, so the copy must be calculated between the two.
void neededCopyCal(FormData&) { FormData::result(n("line59120")); }

// In a couple, nothing is transferred when this person's own credits
// already cover the provincial tax.
void resultCal(FormData& f) {
    const S2Table& t = self(f).table();
    // A total of 5,000 with 3,200 needed leaves 1,800; with 6,000 needed it leaves 0.
    double amount = floorZero(n(t.total) - n("line59120_1"));
    if (session().taxpayerNumber == 2) {
        const std::string form = form428(t);
        // Credits times the factor in col1_line4 are set against the tax: 20,000 at 0.05 is 1,000,
        // which covers a tax of 1,000 because equality counts. With no tax at all the test holds
        // too, and the amount is 0.
        if (FormData::num("line58800_noSpouse", form) * FormData::num("col1_line4", form) >= sumOn(form, t.testLines))
            amount = 0;
    }
    FormData::result(amount);
}

struct Made {
    std::vector<LineDecl> lines;
    CalcTable calcs;
};

// The cache is keyed by the table's address, so a table must be one lasting object and not a
// temporary copy. Map nodes don't move, so references handed out earlier stay good when another
// province is added.
const Made& made(const S2Table& t) {
    static std::map<const S2Table*, Made> all;
    auto [it, fresh] = all.try_emplace(&t);
    Made& m = it->second;
    if (!fresh) return m;
    const std::string tax = form428(t);
    const std::string s11 = formS11(t);
    std::vector<CalcEntry> calcs;
    // Adding to both lists in one step keeps each line's sources and formula under the same name.
    // The source text is built on the fly, so keep() must hold it for the declaration.
    auto add = [&](const char* name, const std::string& sources, CalcFn fn) {
        m.lines.push_back({name, keep(sources)});
        calcs.push_back({name, fn});
    };
    std::string amounts;
    for (const S2Line& l : t.amounts) {
        std::string src;
        // These are the reads of amountCal, both the deciding field and the amount. A name without
        // a form before it, such as spouse_not_PE, is on this schedule.
        switch (l.kind) {
        case S2Amount::kSpouse428: src = tax + ":" + l.src; break;
        case S2Amount::kOwnS2: src = std::string("S2:") + l.src; break;
        case S2Amount::kPension: src = isPE(t) ? "S2:line35500 spouse_not_PE" : "S2:line35500"; break;
        case S2Amount::kDisability: src = "APPENDIX:spouseT2201_spouse " + tax + ":line58440"; break;
        case S2Amount::kTuition: src = s11 + ":line59200_1 " + s11 + ":line59200"; break;
        }
        add(l.name, src, amountCal);
        // The trailing space lets the next source be appended directly.
        amounts += std::string(l.name) + " ";
    }
    add(t.total, amounts + "ID:rateS2", totalCal);
    add(t.income, provsched::incomeSources(tax, t.incomeLine, t.taxLine) + " T1206:line33C",
        incomeCal);
    add(t.credits, on(tax, t.creditLines) + " RC269:line51200", creditsCal);
    add("line59120", std::string(t.income) + " " + t.credits, neededCal);
    add("line59120_1", "line59120", neededCopyCal);
    add(t.result, std::string(t.total) + " line59120_1 " + on(tax, std::string("line58800_noSpouse col1_line4 ") + t.testLines),
        resultCal);
    // The entries are moved out here, so every add() must come before this line.
    m.calcs = CalcTable::of(std::move(calcs));
    return m;
}

} // namespace

// The span points into the cached vector, which isn't changed after its first build. No form
// object is needed, so the definition can declare its lines from the table alone.
std::span<const LineDecl> ProvS2::linesOf(const S2Table& t) { return made(t).lines; }

const CalcTable& ProvS2::calcTable() const { return made(table()).calcs; }

// ---------------------------------------------------------------- fields

void ProvS2::add_fields() {
    FormData::add_fields();
    const S2Table& t = table();
    pageNum = 1;
    if (isPE(t)) new_field("spouse_not_PE", kText);
    new_field(t.result, kMoney);
    // While the definition is internal, only the result and the Island flag exist; the working
    // lines are left to add_internal_fields().
    if (parent && parent->internalField) return;
    add_internal_fields();
}

void ProvS2::add_internal_fields() {
    const S2Table& t = table();
    const int whole = isPE(t) ? -1 : 0;   // the Island's form shows cents on every line
    pageNum = 1;
    // The last argument binds the line to the spouse's return, by kind: a tuition line is bound, a
    // pension line is not.
    for (const S2Line& l : t.amounts) new_field(l.name, kMoney, 0, whole, nullptr, false, spouseBound(l.kind));
    new_field(t.total, kMoney);
    new_field(t.income, kMoney, 0, -1, nullptr, false, true);
    new_field(t.credits, kMoney, 0, -1, nullptr, false, true);
    new_field("line59120", kMoney, 0, whole);
    new_field("line59120_1", kMoney);
}

// An entered 0 of the spouse's income stays shown.
void ProvS2::init_value() {
    // The income line is missing while only the result has been made, hence the null test.
    if (FieldData* f = field(table().income)) f->noAutoClear = true;
}

int ProvS2::printNum() {
    FieldData* f = field(table().result);
    // A missing or nil result gives -1, any other amount 0.
    return f && f->numValue != 0 ? 0 : -1;
}

// ---------------------------------------------------------------- entry checks

bool spouseBound(S2Amount k) { return k == S2Amount::kSpouse428 || k == S2Amount::kDisability || k == S2Amount::kTuition; }

// True accepts the entry; false means a message was shown. `field` serves only the wording, while
// limits and kind come from the table line, which lets the twin pass its own line names.
bool checkS2Amount(FormData& form, const S2Table& t, const S2Line& l, const std::string& field, double entered, int ret) {
    const int spouseBorn = static_cast<int>(getFieldValue("spouse_DOB_year", "ID", 0, ret).num());
    // The flag is read from the form being entered, so the schedule and its twin each follow their
    // own. The form must have its parent set.
    const bool notIsland = isPE(t) && !getFieldValue("spouse_not_PE", form.parent->formName, 0, ret).str().empty();
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };
    switch (l.check) {
    case S2Check::kNone: return true;
    case S2Check::kAge: {
        if (spouseBorn == 0) return refuse("Date of birth for your spouse on form ID has not been entered.");
        // Only years are compared: for tax year 2024 and an age of 65, a spouse born in 1959
        // passes, even in December, and one born in 1960 is refused.
        if (spouseBorn > currTaxYear - fed::kSeniorAge) return refuse("Your spouse must be 65 or older to claim the credit. (Form ID)");
        const double max = notIsland ? pe::kS2AgeMaxOutside : l.max;
        if (entered > max) return refuse(tooMuch(field, max));
        return credits::marriedOrRefuse(ret);
    }
    case S2Check::kDisability: {
        if (spouseBorn == 0) return refuse("Date of birth for your spouse on form ID has not been entered.");
        // For tax year 2024 and an adult age of 18, a birth year of 2007 takes maxYoung and 2006
        // takes max.
        const double max = spouseBorn > currTaxYear - fed::kAdultAge ? l.maxYoung : l.max;
        // A spouse living off the Island has no upper limit here, unlike the age amount, which
        // then gets another maximum.
        if (!notIsland && entered > max) return refuse(tooMuch(field, max));
        return credits::marriedOrRefuse(ret);
    }
    case S2Check::kTuition:
        if (entered > l.max) return refuse(tooMuch(field, l.max));
        return credits::marriedOrRefuse(ret);
    case S2Check::kChildrenNU:
        if (!credits::marriedOrRefuse(ret)) return false;
        if (getFieldValue("line63710", "NU428", 0, ret).num() != 0)
            return refuse("You have claimed line 63710 of NU428. You can't claim line " + field.substr(4) + ".");
        if (entered > l.max) return refuse(tooManyChildren(l.max));
        return true;
    case S2Check::kChildrenSK:
        if (getFieldValue("line58209", "SK428", 0, ret).num() != 0)
            return refuse("Your spouse can't claim this credit since you have claimed line 58210 on form SK428.");
        if (!credits::marriedOrRefuse(ret)) return false;
        if (entered > l.max) return refuse(tooManyChildren(l.max));
        return true;
    }
    // Reached only by a value outside the enum, since each case returns.
    return true;
}

bool ProvS2::form_validate(FieldData& f, const std::string& typedText) {
    const S2Table& t = table();
    const int ret = f.ownerIndex();
    // Only setting the flag is refused; clearing it passes.
    if (f.fieldName == "spouse_not_PE" && !typedText.empty() && session().taxpayerNumber == 2) {
        setMsgBox("This flag does not apply to joint spousal return since both returns must have the same province of residence.");
        return false;
    }
    const double entered = numberOf(typedText);
    // A zero entry skips all the checks, so a line can be emptied even when the spouse's data
    // would refuse an amount.
    if (entered == 0) return true;
    if (const S2Line* l = amountOf(t, f.fieldName)) return checkS2Amount(*this, t, *l, f.fieldName, entered, ret);
    // These two lines have no limit, but make sense only with a spouse.
    if (f.fieldName == t.income || f.fieldName == t.credits) return credits::marriedOrRefuse(ret);
    return true;
}

// Unticking "the spouse did not live on the Island" brings the age and
// disability amounts back within the Island's limits.
void lowerForIsland(FormData& form, const char* age, const char* disability, int ret) {
    // Amounts at or under the limit are left as entered, and a field not yet made is skipped. With
    // a limit of 5,000, 6,000 becomes 5,000 and 4,000 stays.
    auto lower = [&](const char* name, double max) {
        if (FieldData* x = form.field(name); x && x->numValue > max) x->setFieldValue(fmtF(max));
    };
    lower(age, pe::kS2AgeMax);
    const int spouseBorn = static_cast<int>(getFieldValue("spouse_DOB_year", "ID", 0, ret).num());
    // A birth year not entered reads as 0, which counts as an adult and so takes disabilityBase.
    lower(disability, spouseBorn > currTaxYear - fed::kAdultAge ? pe::k428.disabilityCap : pe::k428.disabilityBase);
}

void ProvS2::Form_Change(FieldData& f) {
    // Acts only when the flag has become empty; ticking it changes no amounts.
    if (!isPE(table()) || f.fieldName != "spouse_not_PE" || !f.dispValue.empty()) return;
    lowerForIsland(*this, "line59020", "line59070", f.ownerIndex());
}

} // namespace t1
