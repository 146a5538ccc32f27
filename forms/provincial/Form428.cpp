// The 428 frame: the shared credit lines, the bracket chart, the kinds of
// rows worked without a formula of their own, and the making of a
// province's lines and calculation table from its layout.
#include "forms/provincial/Form428.h"

#include "forms/figures/Provinces.h"
#include "model/Helpers.h"

#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace t1 {

namespace {

// The sources in these rows still hold their "$" place-holders; made() fills them in for each
// province.
constexpr rows::Row kFrameRows[] = {
#define T1_ROWS_TABLE "forms/provincial/Form428Lines.inc"
#include "forms/Rows.inc"
};

constexpr rows::Row kFrameRowsMJ[] = {
#define T1_ROWS_TABLE "forms/mj/Form428MJLines.inc"
#include "forms/Rows.inc"
};

bool multipleJurisdictions(const Layout428& layout) { return std::string_view(layout.form).ends_with("MJ"); }

// The total of a province's credit block on T2203 ("line57920" for Ontario).
std::string creditTotalMJ(std::string_view code) {
    for (const prov::MJCreditLines& c : prov::kMJCreditLines)
        if (code == c.code) return std::string("line") + c.lines[7];
    // An unknown code gives an empty text, so "$C" then vanishes from the sources.
    return {};
}

// A province's lines, made once: the rows the engine declares, and the
// kind of each by name for the calculation table.
struct Made {
    std::vector<LineDecl> lines;
    // The keys are views of the names kept in storage(), so they stay valid as long as that text
    // does.
    std::unordered_map<std::string_view, rows::Kind> kinds;
};

// A deque, because adding at its end does not move the strings already there. The pointers that
// keep() hands out, and the map keys made from them, would dangle if a growing vector moved short
// strings.
std::deque<std::string>& storage() {
    static std::deque<std::string> s;
    return s;
}
const char* keep(std::string s) { return storage().emplace_back(std::move(s)).c_str(); }

// Replaces the place-holders of a row's sources: for the code "AB", "$P428WS:line58080_line7"
// becomes "AB428WS:line58080_line7". A "$" followed by anything else is copied as it stands.
std::string fill(std::string_view text, const Layout428& layout) {
    if (text.find('$') == std::string_view::npos) return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$') {
            std::string_view rest = text.substr(i + 1);
            // The step covers the letters after the "$"; the loop's own ++i covers the "$" itself.
            if (rest.starts_with("S11")) { out += layout.figures.s11Total; i += 3; continue; }
            if (rest.starts_with("S2")) { out += layout.figures.s2Total; i += 2; continue; }
            if (rest.starts_with("P")) { out += layout.figures.code; i += 1; continue; }
            if (rest.starts_with("A")) { out += lineFromProvMJ(layout.figures.code); i += 1; continue; }
            if (rest.starts_with("C")) { out += creditTotalMJ(layout.figures.code); i += 1; continue; }
        }
        out += text[i];
    }
    return out;
}

std::string col(size_t k, int line) { return "col" + std::to_string(k) + "_line" + std::to_string(line); }

// Builds a province's lines on first use and returns the same object afterwards. The key is the
// layout's address, so a layout must outlive the program's use of its lines and must not change
// once used.
const Made& made(const Layout428& layout) {
    static std::map<const Layout428*, Made> all;
    // The entry is made before it is filled; a map does not move its elements, so the reference
    // stays good when other provinces are added.
    auto [it, fresh] = all.try_emplace(&layout);
    Made& m = it->second;
    if (!fresh) return m;
    std::unordered_set<std::string_view> ownNames;
    for (const rows::Row& r : layout.rows) ownNames.insert(r.name);
    auto own = [&](std::string_view name) { return ownNames.count(name) > 0; };
    auto omitted = [&](std::string_view name) {
        return std::find(layout.omitted.begin(), layout.omitted.end(), name) != layout.omitted.end();
    };
    // Name and sources are copied into storage() before use, since the callers below pass pointers
    // into temporary strings.
    auto add = [&](const char* name, std::string sources, rows::Kind kind) {
        const char* n = keep(name);
        const char* s = keep(fill(sources, layout));
        m.lines.push_back({n, s});
        m.kinds[n] = kind;
    };
    std::span<const rows::Row> frame = kFrameRows;
    if (multipleJurisdictions(layout)) frame = kFrameRowsMJ;
    // Four worked rows per bracket are added below; thresholds, rates and base taxes are preset
    // fields from declareChart(), not lines. The count may be too high, as replaced and omitted
    // frame rows are still in it.
    const size_t count = frame.size() + 4 * layout.figures.brackets.size() + layout.rows.size();
    m.lines.reserve(count);
    m.kinds.reserve(count);
    for (const rows::Row& r : frame)
        if (!own(r.name) && !omitted(r.name)) add(r.name, r.sources, r.kind);
    // The bracket chart: the income falls in one column; above the column's
    // threshold it is taxed at the column's rate, on top of the base tax.
    const size_t n = layout.figures.brackets.size();
    // Chart rows are not compared with the province's own names or its omissions, so an own row
    // called like a chart cell would be listed twice.
    for (size_t k = 1; k <= n; ++k) {
        // band() reads these sources by position: the income, then the column's threshold (absent
        // in the first column), then the next column's threshold (absent in the last).
        std::string band = "line1";
        if (k > 1) band += " " + col(k, 2);
        if (k < n) band += " " + col(k + 1, 2);
        add(col(k, 1).c_str(), band, rows::Kind::kBand);
        add(col(k, 3).c_str(), col(k, 1) + " " + col(k, 2), rows::Kind::kFloor);
        add(col(k, 5).c_str(), col(k, 3) + " " + col(k, 4), rows::Kind::kTimes);
        // columnTax() relies on this order: income, tax at the rate, base tax.
        add(col(k, 7).c_str(), col(k, 1) + " " + col(k, 5) + " " + col(k, 6), rows::Kind::kColumnTax);
    }
    for (const rows::Row& r : layout.rows) add(r.name, r.sources, r.kind);
    return m;
}

// The cast is unchecked: formulas that call this may be given to copies of Form428 and its derived
// classes, and to no others.
const Layout428& layoutOf(FormData& f) { return static_cast<Form428&>(f).layout(); }

double read(const SourceRef& s) { return FormData::num(s.field, s.form); }

void minTax(FormData& f) {
    double s = 0;
    for (double x : rows::valuesOfCalc()) s += x;
    FormData::result(s * layoutOf(f).figures.minimumTaxFactor);
}

void foreign(FormData&) {
    double s = 0;
    // Sources of a kind other than kRead are left out of the sum. The largest amounts are taken
    // source by source and then added, so they may come from different copies.
    for (const SourceRef& r : rows::sourcesOfCalc())
        if (r.kind == SourceRef::kRead) s += fieldMaxValue(r.field, r.form);
    FormData::result(s);
}

void guard(FormData&) {
    std::vector<double> v = rows::valuesOfCalc();
    // Anything but exactly two sources gives 0, as does a first source of 0.
    if (v.size() == 2 && v[0] != 0) FormData::result(v[1]);
    else FormData::resultWhole(0);
}

void share(FormData&) {
    std::vector<double> v = rows::valuesOfCalc();
    FormData::result(v.empty() ? 0 : v[0] * 100);   // a percent field is written as a percentage
}

// Row 1 of a column: the taxable income when it falls in the column (above
// the column's threshold, up to the next one), else 0. The first column
// takes any income up to the second threshold, 0 and losses included.
void band(FormData& f) {
    const auto& src = rows::sourcesOfCalc();
    const double income = read(src[0]);
    // The underscore keeps "col10_" from passing for the first column. The field being calculated
    // tells the columns apart, since the same function serves them all.
    const bool first = calcField() && calcField()->fieldName.starts_with("col1_");
    size_t i = 1;
    bool in = true;
    // An income equal to a threshold belongs to the lower column. With thresholds of 50,000 and
    // 100,000 for columns 2 and 3, an income of 50,000 fails here for column 2 and passes the
    // upper test of column 1, so it is counted once.
    if (!first) in = in && income > read(src[i++]);
    if (i < src.size()) in = in && income <= read(src[i]);
    FormData::result(in ? income : 0);
}

void columnTax(FormData& f) {
    std::vector<double> v = rows::valuesOfCalc();
    // A column the income does not fall in holds 0 in row 1 and must give 0; otherwise its base
    // tax would be added to the total. In the column that applies, a base tax of 4,000 and 500 at
    // the rate give 4,500.
    FormData::result(v[0] == 0 ? 0 : v[1] + v[2]);
}

// The formula of a row of a shared kind, or of one of the frame's own kinds.
CalcFn shared(rows::Kind kind) {
    switch (kind) {
    case rows::Kind::kMinTax: return minTax;
    case rows::Kind::kForeign: return foreign;
    case rows::Kind::kGuard: return guard;
    case rows::Kind::kShare: return share;
    case rows::Kind::kBand: return band;
    case rows::Kind::kColumnTax: return columnTax;
    // Kinds that other forms have too get their formula from the common rows code; a new kind of
    // the frame's own needs a case above.
    default: return rows::formulaOf(kind);
    }
}

// Decimals of a preset as written ("9.40" has 2).
int decimalsOf(const char* text) {
    // Counts the characters after the point, so trailing zeros matter and the preset text must be
    // a plain number: "10" has 0 decimals.
    std::string_view t = text;
    size_t dot = t.find('.');
    return dot == std::string_view::npos ? 0 : static_cast<int>(t.size() - dot - 1);
}

} // namespace

// ---------------------------------------------------------------- lines and tables

std::span<const CalcEntry> Form428::frameCalcs() {
    static const CalcEntry kCalcs[] = {
#define T1_ROWS_CALCS "forms/provincial/Form428Lines.inc"
#include "forms/Rows.inc"
    };
    return kCalcs;
}

std::span<const LineDecl> Form428::linesOf(const Layout428& layout) { return made(layout).lines; }

CalcTable Form428::tableOf(const Layout428& layout, std::span<const CalcEntry> own) {
    const Made& m = made(layout);
    // The form's own formulas first, then the frame's, by name.
    std::unordered_map<std::string_view, CalcFn> byName;
    byName.reserve(own.size() + frameCalcs().size());
    // try_emplace keeps the first entry of a name, which is how a province's formula replaces the
    // frame's. Swapping these two loops would undo the replacements.
    for (const CalcEntry& e : own) byName.try_emplace(e.name, e.fn);
    for (const CalcEntry& e : frameCalcs()) byName.try_emplace(e.name, e.fn);
    std::vector<CalcEntry> out;
    out.reserve(m.lines.size());
    // Walking the made lines rather than byName leaves out formulas of frame rows the province
    // omits.
    for (const LineDecl& l : m.lines) {
        rows::Kind kind = m.kinds.at(l.name);
        CalcFn fn = nullptr;
        // A row of a shared kind takes its formula from the kind, even if a formula of its name
        // was given; byName serves kOwn rows. A row left without a function gets no entry.
        if (kind != rows::Kind::kOwn) fn = shared(kind);
        else if (auto it = byName.find(l.name); it != byName.end()) fn = it->second;
        if (fn) out.push_back({l.name, fn});
    }
    return CalcTable::of(std::move(out));
}

// ---------------------------------------------------------------- fields

void Form428::declareChart() {
    new_field("line1", kMoney);
    const auto& brackets = figures().brackets;
    // Columns count from 1 and brackets from 0. The names must match those made() builds, where
    // rows 1, 3, 5 and 7 are worked; rows 2, 4 and 6 are preset here.
    for (size_t k = 1; k <= brackets.size(); ++k) {
        const Bracket428& b = brackets[k - 1];
        new_field(col(k, 1), kMoney);
        new_field(col(k, 2), kMoney, 0, -1, b.threshold.text);
        new_field(col(k, 3), kMoney);
        // The rate shows as many decimals as the figure's text is written with.
        new_field(col(k, 4), kPercent, 0, decimalsOf(b.ratePercent.text), b.ratePercent.text);
        new_field(col(k, 5), kMoney);
        new_field(col(k, 6), kMoney, 0, -1, b.baseTax.text);
        new_field(col(k, 7), kMoney);
    }
}

void Form428::declareAmounts(std::initializer_list<std::string_view> names) {
    static constexpr std::string_view kCents[] = {"line58240", "line58280", "line58300", "line58305"};
    for (const std::string_view n : names) {
        if (n == "rate") {
            const Figure& r = figures().creditRatePercent;
            new_field(n, kPercent, 0, decimalsOf(r.text), r.text);
            continue;
        }
        // A credit line is "line5" and four more digits, nine characters in all: "line58040" is in
        // whole dollars, "line58120_1" and "line61510" are not. The length is tested first, so the
        // digit scan stays within the name.
        const bool credit = n.size() == 9 && n.starts_with("line5") &&
                            std::all_of(n.begin() + 4, n.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                            std::find(std::begin(kCents), std::end(kCents), n) == std::end(kCents);
        new_field(n, kMoney, 0, credit ? 0 : -1);
    }
}

// ---------------------------------------------------------------- entries

double Form428::stored(std::string_view name) const {
    const FieldData* f = field(name);
    // A field this copy does not have reads as 0, the same as an empty one.
    return f ? f->numValue : 0;
}

void Form428::oneClaimPerCouple(FieldData& f, std::string_view line) {
    // Other fields, an entry of 0 and returns without a second taxpayer are left alone.
    if (f.fieldName != line || f.numValue == 0 || session().taxpayerNumber != 2) return;
    // The two owners are numbered 0 and 1. The claim just entered is the one set back; the
    // spouse's earlier claim stays.
    const int other = 1 - ownerIndex();
    if (getFieldValue(line, formName(), 0, other).num() == 0) return;
    MsgBox("You cannot claim the credit since your spouse has claimed.");
    f.setFieldValue("0");
}

// ---------------------------------------------------------------- reading helpers

bool Form428::filled(std::string_view name, std::string_view form) {
    Value v = fv(name, form);
    // A number counts when it is not 0, but a text counts when it has any character, so the text
    // "0" is filled.
    return v.isText() ? !v.str().empty() : v.num() != 0;
}
bool Form428::partnered() { return filled("married", "ID") || filled("common_law", "ID"); }
bool Form428::resident() const { return calcProvince() == figures().code; }
double Form428::partYear() { return num("rate", "ID"); }
double Form428::bankrupt() {
    // The share of the year before a bankruptcy; none entered is the whole year.
    const double b = num("bankruptRate", "APPENDIX");
    return b == 0 ? 1 : b;
}

// filled() would not do here, as it takes a number of 0 for no entry. A missing return, form, copy
// or field counts as not entered.
bool Form428::spouseIncomeShown() {
    // The entry itself, not its amount: an entered 0 is an income of 0.
    (void)fv("spouse_net_income", "ID");
    Taxpayer* tp = calcReturn();
    FormBase* id = tp ? tp->form("ID") : nullptr;
    FormData* c = id ? id->copy(0) : nullptr;
    FieldData* f = c ? c->field("spouse_net_income") : nullptr;
    return f && !f->value.empty();
}

double Form428::spouseUccbAndRdsp() {
    // The repayment is added back to the income before it limits the UCCB: with a UCCB of 1,200,
    // an income of 800 and a repayment of 100, the limit is 900 and 900 is counted. The APPENDIX
    // amount is then added without a limit.
    return std::min(num("spouse_UCCB", "ID"), num("spouse_net_income", "ID") + num("spouse_UCCB_repayment", "ID")) +
           num("line55370", "APPENDIX");
}

bool Form428::hadSpouse() {
    return partnered() ||
           (filled("widowed", "ID") && (filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX")));
}

bool Form428::spouseAmountClaimed() { return filled("claim30300", "T1") || filled("spouse_claim30300", "T1"); }

bool Form428::spouseInFamily() {
    if (filled("spouseNonResident", "APPENDIX")) return false;
    // partnered() is enough by itself; the claim is looked at for a person widowed in the year.
    return partnered() || (hadSpouse() && spouseAmountClaimed());
}

// ---------------------------------------------------------------- the frame's formulas

void Form428::line58040_cal() { result(figures().basicPersonal * partYear() * bankrupt()); }

void Form428::line58120_1_cal() { result(figures().spouseBase * partYear()); }

void Form428::line58120_2_cal() {
    // Part of the year in Canada: the spouse's income for the whole year.
    result(partYear() == 1 ? num("spouse_net_income_TOSI_negative", "ID") : num("line52630", "APPENDIX"));
}

void Form428::line58120_3_cal() {
    // The difference is brought up to 0 before the cap. With a line58120_1 of 11,000, a spouse's
    // income of 1,000 and a cap of 9,500, the 10,000 left is held to 9,500; a negative income
    // raises the difference but not the cap.
    result(std::min(std::max(0.0, num("line58120_1") - num("line58120_2")), figures().spouseMax * partYear()));
}

void Form428::line58120_cal() {
    // An income left blank would read as 0 and give the full amount, hence the test that it was
    // entered. The bankruptcy share is applied here and not in line58120_3, so that it counts
    // once.
    if (filled("claim30300", "T1") && spouseIncomeShown()) result(num("line58120_3") * bankrupt());
    else resultWhole(0);
}

void Form428::line58160_1_cal() {
    if (fieldCountValue("chart2_claim30400", "S5A") > 0) result(figures().spouseBase * partYear());
    else resultWhole(0);
}

void Form428::line58160_cal() {
    // Claimed for a dependant only without a spouse amount, and only by a
    // person who had no spouse for the year (or was separated, or whose
    // situation changed in the year, or supports the spouse's dependant).
    double amount = 0;
    // line58120 must be 0 in its final form, after its own tests and share, before a dependant is
    // looked at.
    if (num("line58120") == 0) {
        const bool partner = partnered();
        // A change in the year does not count when both last-year entries are filled.
        const bool changed = filled("marriageChange", "APPENDIX") &&
                             !(filled("marriedLastYear", "APPENDIX") && filled("commonLawLastYear", "APPENDIX"));
        const bool separated = filled("currYearSeparation", "APPENDIX");
        const bool supports = partner && fieldCountValue("line55290", "S5A") > 0 &&
                              fieldSumValue("line55290", "S5A") != 0;
        if (!partner || changed || separated || supports)
            amount = std::min(num("line58160_3"), figures().spouseMax * partYear());
    }
    // This last test overrides the ones above: without an amount on the dependants'
    // line30400_line1 nothing is claimed.
    if (fieldSumValue("line30400_line1", "S5A") == 0) amount = 0;
    result(amount * bankrupt());
}

void Form428::line58200_cal() {
    if (resident()) result(fieldSumValue("chart58200_line5", "S5A") * bankrupt());
    else resultWhole(0);
}

void Form428::line58315_cal() {
    // A fixed amount once the federal line is not 0; neither the part of the year nor a bankruptcy
    // reduces it.
    if (num("line31220", "T1") != 0) result(figures().volunteer);
    else resultWhole(0);
}

void Form428::line58316_cal() {
    if (num("line31240", "T1") != 0) result(figures().volunteer);
    else resultWhole(0);
}

void Form428::line58330_cal() {
    // S5A holds two sets of amounts, and the choice follows partnered(), not hadSpouse(): a person
    // widowed in the year gets the second set.
    result(partnered() ? fieldSumValue("chart2_amount58330", "S5A") : fieldSumValue("chart2_amount58330_1", "S5A"));
}

void Form428::line58360_cal() { result(std::min<double>(num("line31400", "T1"), figures().pensionMax)); }

void Form428::line58400_cal() {
    if (resident()) result(fieldSumValue("chart58400_line5", "S5A") * bankrupt());
    else resultWhole(0);
}

void Form428::line58440_cal() {
    if (num("line31600", "T1") == 0) return resultWhole(0);
    const std::string ws = std::string(figures().code) + "428WS";
    const double r = partYear();
    // The bankruptcy share multiplies the amount after the cap, so a capped claim is reduced too.
    // The supplement comes from the worksheet named after the province's code.
    result(std::min(figures().disabilityBase * r + num("line58440_line5", ws), figures().disabilityCap * r) * bankrupt());
}

void Form428::line58480_cal() {
    if (resident()) result(fieldSumValue("chart58480_line7_2", "S5A") * bankrupt());
    else resultWhole(0);
}

void Form428::line58600_cal() { result(fieldSumValue("chart2_amount58600", "S5A") * partYear() * bankrupt()); }

void Form428::line58640_cal() {
    if (!partnered() && num("line57730", "APPENDIX") != 1) return resultWhole(0);
    const std::string s2 = std::string(figures().code) + "(S2)";
    // The total line of schedule 2 differs by province, so its name comes from the figures.
    result(fieldSumValue(figures().s2Total, s2) * bankrupt());
}

// The threshold is the lesser of 3% of net income and the cap: with a cap of 2,500, an income of
// 50,000 gives 1,500 and one of 100,000 gives 2,500.
void Form428::line58689_1_cal() { result(std::min<double>(0.03 * num("line23600", "T1"), figures().medicalCap)); }

void Form428::line58729_cal() {
    if (resident()) result(fieldSumValue("chart58729_line3", "S5A"));
    else resultWhole(0);
}

// creditRatePercent is a percentage and is divided by 100; donationHighRate below is already a
// fraction and must not be.
void Form428::donation1_cal() { result(num("donation1_1") * figures().creditRatePercent / 100); }
void Form428::donation2_cal() { result(num("donation2_1") * figures().donationHighRate); }

void Form428::line61520_cal() {
    const std::string ws = std::string(figures().code) + "428WS";
    result(num("line12010", "T1WS") != 0 ? num("line61520_line6", ws) : num("line61520_line0", ws));
}

} // namespace t1
