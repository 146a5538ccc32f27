/*
 * Builds Manitoba's 428 on the shared Form428 frame and computes the amounts peculiar to it. The
 * row table goes into kLayout, from which the frame's lines and calculations are made; lines() and
 * calcTable() then rework the chart to start from `income`, because `line1` holds the family tax
 * benefit's basic amount. Calculations read fields with num() and hand back their amount through
 * result(), so they belong inside a running calculation. The benefit's claims are an amount or 0,
 * and line12 is what is left of line10 after a share of net income.
 */
#include "forms/provincial/MB428.h"

#include "forms/Dollars.h"
#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/provincial/MB428Lines.inc"
#include "forms/Rows.inc"
};

// The form's line 1 is the family tax benefit's basic amount, an entry:
// taxable income is `income`.
constexpr const char* kOmitted[] = {"line1"};

bool chartBand(std::string_view name) { return name.starts_with("col") && name.ends_with("_line1"); }

} // namespace

const Layout428 FormMB428::kLayout{"MB428", mb::k428, kRows, kOmitted};

std::span<const LineDecl> FormMB428::lines() {
    // The frame's chart reads taxable income from line1; here it is
    // `income`, the first source of each column's row 1.
    static std::deque<std::string> sources;
    // Built on the first call and kept, so the span handed out stays valid for the rest of the
    // run.
    static const std::vector<LineDecl> rows = [] {
        std::vector<LineDecl> out;
        for (const LineDecl& l : linesOf(kLayout)) {
            if (!chartBand(l.name)) {
                out.push_back(l);
                continue;
            }
            std::string s = l.sources;
            if (s.starts_with("line1")) s.replace(0, 5, "income");
            // The row points into a string owned by the static deque, whose elements stay put as
            // more are added; in a vector, growth could move the strings and leave earlier rows
            // pointing at freed text.
            out.push_back({l.name, sources.emplace_back(std::move(s)).c_str()});
        }
        return out;
    }();
    return rows;
}

// Takes the frame's calculation for a line, puts band()'s in its place on the three chart rows,
// and follows the order of lines(). The tables are static, so they are worked out once and shared
// by the form's objects.
const CalcTable& FormMB428::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/provincial/MB428Lines.inc"
#include "forms/Rows.inc"
    };
    static const CalcEntry bands[] = {CALC(col1_line1), CALC(col2_line1), CALC(col3_line1)};
    static const CalcTable frame = tableOf(kLayout, own);
    static const CalcTable t = [] {
        std::vector<CalcEntry> out;
        for (const LineDecl& l : lines()) {
            CalcFn fn = frame.find(l.name);
            for (const CalcEntry& b : bands)
                if (b.name == std::string_view(l.name)) fn = b.fn;
            if (fn) out.push_back({l.name, fn});
        }
        return CalcTable::of(std::move(out));
    }();
    return t;
}

// pageNum is the page in progress, so a group's place after an assignment decides its page.
// `line1` is declared with the chart on page 1 and has to be moved by hand afterwards.
void FormMB428::add_fields() {
    FormData::add_fields();
    declareAmounts({"line58800_noSpouse", "line58480_dependent"});
    pageNum = 1;
    declareAmounts({"income"});
    declareChart();
    // The chart's line1 field is the family tax benefit's basic amount,
    // which heads page 4.
    field("line1")->pageNum = 4;
    declareAmounts({"line58040", "line58080", "line58120", "line58120_1", "line58120_2", "line58120_3", "line58160",
                    "line58160_1", "line58160_2", "line58160_3", "line58200", "subtotal1", "line58240", "line58280",
                    "line58300", "line58305", "line58315", "line58316", "line58325", "line58326", "line58330",
                    "subtotal_S2", "subtotal_S2_1", "subtotal2"});
    pageNum = 2;
    declareAmounts({"subtotal2_1", "line58360", "line58400", "subtotal_WS", "line58440", "line58480",
                    "subtotal_S11", "line58520", "line58560", "line58600", "line58640", "line61470", "subtotal3",
                    "line58689", "line58689_1", "line58689_2", "line58729", "line58769", "line58769_1", "line58800",
                    "rate", "line58840", "donation1", "donation1_1", "donation2", "donation2_1", "line58969",
                    "line58969_1", "line61500"});
    pageNum = 3;
    declareAmounts({"line58", "line61510", "line60", "line61500_1", "line61520", "line61520_1", "line61540",
                    "line61540_1", "line64", "line64_1", "line65", "line66", "line66_1", "line67", "line61794",
                    "political", "line70", "line60800", "line72", "line73", "line74", "line60830", "line76",
                    "line60850", "line78", "line60860", "line80", "line60920", "line82"});
    pageNum = 4;
    declareAmounts({"line2", "line3", "line4", "line60700", "line60710"});
    new_fields({{"line60720", kNumber}});
    declareAmounts({"line60720_1"});
    new_fields({{"line60740", kNumber}});
    declareAmounts({"line60740_1"});
    new_fields({{"line60760", kNumber}});
    declareAmounts({"line60760_1", "line10", "line11", "line11_1", "line12"});
    declareChildren(*this);
}

void FormMB428::declareChildren(FormData& form) {
    for (int i = 1; i <= 5; ++i)
        for (const char* part : {"_name", "_relationship", "_year", "_month", "_day", "_SIN"})
            form.new_field("child" + std::to_string(i) + part, kText);
}

void FormMB428::init_value() {
    Form428::init_value();
    field("line1")->setFieldValue(mb::kFamilyAmount.text);
}

// ---------------------------------------------------------------- the chart

// Row 1 of a column: `income` when it falls in the column (above the
// column's threshold, up to the next one), else 0.
void FormMB428::band(int column) {
    const auto& brackets = mb::k428.brackets;
    const double income = num("income");
    // Columns count from 1 and brackets from 0, so brackets[k - 1] is the column's own threshold
    // and brackets[k] the next one's. With thresholds 0, 100 and 200, an income of 200 lands in
    // column 2 and 200.01 in column 3. The first column has no lower test, so a zero or negative
    // income lands there.
    const size_t k = static_cast<size_t>(column);
    bool in = true;
    if (k > 1) in = in && income > brackets[k - 1].threshold;
    if (k < brackets.size()) in = in && income <= brackets[k].threshold;
    result(in ? income : 0);
}

// ---------------------------------------------------------------- credit amounts

void FormMB428::line58326_cal() { result(fieldSumValue("chart2_amount58326", "S5A")); }

// ---------------------------------------------------------------- Manitoba tax

void FormMB428::political_cal() {
    result(west428::politicalCredit(num("line61794"), mb::kPoliticalFlatAbove, mb::kPoliticalMax, "MB428WS",
                                    "political_"));
}

void FormMB428::line73_cal() {
    // No foreign tax credit against the additional tax for minimum tax
    // purposes.
    if (num("line66") != 0) return resultWhole(0);
    double credit = 0;
    for (const char* country : {"amountCountry0", "amountCountry1", "amountCountry2", "amountCountry3", "amountCountry4"})
        credit += fieldMaxValue(country, "T2036");
    result(credit);
}

// ---------------------------------------------------------------- the family tax benefit

void FormMB428::familyAmountWhen(bool due, double amount) {
    // 0 is written when nothing is due, so an amount from an earlier calculation doesn't linger
    // once the claim lapses.
    if (due) result(amount);
    else resultWhole(0);
}

// With an age amount of 300, 100 used and a total of 500, a partner's amount is due; with 300 used
// it isn't, as nothing of the age amount is left to transfer.
bool FormMB428::spouseAgeTransferred(double age, double used, double total) {
    return partnered() && age != 0 && age > used && total != 0;
}

// For a partner with a disability amount, a total of 900 with tuition of 900 gives nothing, as
// tuition accounts for the whole transfer; a total of 1,000 leaves 100 beyond it and the amount is
// due.
bool FormMB428::spouseDisabilityTransferred(double disability, double total, double tuition) {
    return partnered() && disability != 0 && total > tuition && total != 0;
}

void FormMB428::line2_cal() { familyAmountWhen(partnered() && num("line58120") > mb::kFamilySpouseFloor); }
void FormMB428::line3_cal() { familyAmountWhen(num("line58160") != 0); }
void FormMB428::line4_cal() { familyAmountWhen(num("line30100_line1", "T1WS") != 0); }

void FormMB428::line60700_cal() {
    familyAmountWhen(spouseAgeTransferred(num("line59020", "MB(S2)"), num("line59120_1", "MB(S2)"),
                                          num("line9", "MB(S2)")));
}

// `line9` goes in second here and third in line60700_cal. The parameters are doubles, so swapped
// arguments would still compile.
void FormMB428::line60710_cal() {
    familyAmountWhen(spouseDisabilityTransferred(num("line59070", "MB(S2)"), num("line9", "MB(S2)"),
                                                 num("line59090", "MB(S2)")),
                     mb::kFamilyDisabilityAmount);
}

// The entry is a count: 2 on line60720 gives twice the disability figure.
void FormMB428::line60720_1_cal() { result(num("line60720") * mb::kFamilyDisabilityAmount); }
void FormMB428::line60740_1_cal() { result(num("line60740") * mb::kFamilyDisabilityAmount); }
void FormMB428::line60760_1_cal() { result(num("line60760") * mb::kFamilyDisabilityAmount); }

double FormMB428::familyNetIncome() {
    double net = num("line23600", "T1");
    // The bankruptcy returns' incomes count only when preBankrupt is filled. The floor of 0 comes
    // after the sum, so a loss offsets income: -3,000 on T1 with 10,000 and 0 here gives 7,000.
    if (filled("preBankrupt", "APPENDIX"))
        net += num("inBankruptcyNetIncome", "APPENDIX") + num("postBankruptcyNetIncome", "APPENDIX");
    return std::max(0.0, net);
}

void FormMB428::line11_1_cal() { result(familyNetIncome()); }

void FormMB428::line11_cal() { result(num("line11_1") * mb::kFamilyIncomeRate); }

// The difference stops at 0 before bankrupt() scales it: 500 less 800 gives 0, so a high income
// can't turn the benefit into a charge.
void FormMB428::line12_cal() { result(std::max(0.0, num("line10") - num("line11")) * bankrupt()); }

// ---------------------------------------------------------------- entries

bool FormMB428::form_validate(FieldData& f, const std::string& typedText) { return entryAccepted(f, typedText); }

// Tests the text being typed, not the value held in f. The maximum itself is accepted; one cent
// more brings up the message, whose amount comes from the same figure.
bool FormMB428::entryAccepted(const FieldData& f, const std::string& typedText) {
    if (f.fieldName == "line60800" && numberOf(typedText) > mb::kLabourSponsoredMax) {
        setMsgBox("Line 60800 can't be more than " + dollars(mb::kLabourSponsoredMax) + ".");
        return false;
    }
    return true;
}

} // namespace t1
