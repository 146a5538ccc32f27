// The frame of the schedule 2 twins: the lines made from a province's
// schedule 2 table, each reading the residence province's forms or the
// province's credit block, with the schedule's entry checks.
#include "forms/provincial/schedules/ProvS2MJ.h"
#include "forms/provincial/schedules/Shared.h"

#include "forms/Formula.h"
#include "forms/credits/Credits.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <algorithm>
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

// The names of a twin's lines: its amounts, then the fixed run that
// follows them.
struct Names {
    // Held in the order of the table's amounts: index i here is the line of t.single.amounts[i],
    // and the formulas rely on that.
    std::vector<const char*> amounts;
    const char *total, *income, *basic, *contributions, *tuition, *sum, *sumCopy, *need, *needCopy, *result;
    std::string contributionLines;   // the spouse's 428 lines of contributions and premiums
    std::string blockContributions;  // their counterparts in the block on T2203
};

// The name is built in a temporary string, so keep() must hold the text for the pointer to stay
// good.
const char* lineN(size_t k, const char* suffix = "") { return keep("line" + std::to_string(k) + suffix); }

Names namesFor(const S2MJTable& t) {
    Names m;
    // With 4 amounts they are line1 to line4, the total is line5, income line6, the credits line7
    // to line9, their sum line10 and line10_1, the need line11 and line11_1, and the result
    // line12. Adding an amount to the table shifts all that follow.
    const size_t k = t.single.amounts.size();
    for (size_t i = 1; i <= k; ++i) m.amounts.push_back(lineN(i));
    m.total = lineN(k + 1);
    m.income = lineN(k + 2);
    m.basic = lineN(k + 3);
    m.contributions = lineN(k + 4);
    m.tuition = lineN(k + 5);
    m.sum = lineN(k + 6);
    m.sumCopy = lineN(k + 6, "_1");
    m.need = lineN(k + 7);
    m.needCopy = lineN(k + 7, "_1");
    m.result = lineN(k + 8);
    // The schedule's credit lines are the basic amount, the contributions
    // and premiums, and the tuition amount.
    std::istringstream in{std::string(t.single.creditLines)};
    std::string name;
    while (in >> name) {
        // These two have lines of their own, basic and tuition; left in the list, they would be
        // counted twice in the sum.
        if (name == "line58040" || name == "line58560") continue;
        m.contributionLines += (m.contributionLines.empty() ? "" : " ") + name;
        // The same lines are named twice, plain for the 428 and with the province in front for
        // T2203: in Ontario's table line58080 would become ON_line58080. The two lists must stay
        // in step, as contributionsCal takes one or the other.
        m.blockContributions += (m.blockContributions.empty() ? "" : " ") + std::string(t.single.code) + "_" + name;
    }
    return m;
}

// The names are kept beside the lines because the formulas, the fields and the entry checks all
// look them up here.
struct Made {
    Names names;
    std::vector<LineDecl> lines;
    CalcTable calcs;
};

// Declared ahead because names() calls it, while its body needs the formulas that call names().
const Made& made(const S2MJTable& t);

// Unchecked cast, sound only for formulas registered in a ProvS2MJ table.
const S2MJTable& tableOf(FormData& f) { return static_cast<ProvS2MJ&>(f).table(); }
const Names& names(FormData& f) { return made(tableOf(f)).names; }
// Returned as a string so that comparisons with a code compare text and not pointers, and so that
// + joins.
std::string code(const S2MJTable& t) { return t.single.code; }
std::string form428(const S2MJTable& t) { return code(t) + "428"; }
std::string form428MJ(const S2MJTable& t) { return code(t) + "428MJ"; }
std::string block(const S2MJTable& t, const char* line) { return code(t) + "_" + line; }
// Row 3 gives line82C_prov3. A splitRow of 0 means the province has no row, so callers test for
// that first.
std::string splitLine(const S2MJTable& t) { return "line82C_prov" + std::to_string(t.splitRow); }
bool isPE(const S2MJTable& t) { return code(t) == "PE"; }

// The province is the province of residence: the lines read its 428.
bool resident(const S2MJTable& t) { return FormData::text("dec31_province_internal", "ID") == code(t); }

// The schedules 11 whose transfer the Island's twin compares with the
// federal one when the spouse lives elsewhere.
constexpr const char* kTransferProvinces[] = {"BC", "MB", "NB", "NL", "NS", "NT", "NU", "YT"};

double transferOn(const std::string& form, const char* transfer, const char* mark) {
    // A mark with any text in it cancels the transfer before the amount is looked at.
    if (!FormData::text(mark, form).empty()) return 0;
    return FormData::num(transfer, form);
}

// The Island's twin for a spouse living elsewhere: the federal transfer,
// at most the transfer of the schedule 11 of the province of residence
// (Quebec: the federal one alone; a province without a transfer: none).
double islandTuition() {
    const std::string home = FormData::text("dec31_province_internal", "ID");
    // With no province of residence entered there is nothing to compare with, so nothing is
    // transferred.
    if (home.empty()) return 0;
    // The federal side obeys its own mark: if line32700_1 is filled, this is 0 and so is the
    // minimum taken below.
    const double federal = transferOn("S11", "line32700", "line32700_1");
    if (home == "QC") return federal;
    // A federal transfer of 3,000 against 2,000 on the home schedule gives 2,000; against 5,000 it
    // gives 3,000.
    for (const char* p : kTransferProvinces)
        if (home == p) return std::min(federal, transferOn(home + "(S11)", "line59200", "line59200_1"));
    return 0;
}

// ---------------------------------------------------------------- formulas

void amountCal(FormData& f) {
    const S2MJTable& t = tableOf(f);
    const Names& nm = names(f);
    const auto at = std::find(nm.amounts.begin(), nm.amounts.end(), currCalculationField->fieldName);
    if (at == nm.amounts.end()) return;
    // The position among the names picks the table line: line2 is amounts[1]. This is how a twin
    // line gets its kind, source and scaling.
    const S2Line& l = t.single.amounts[static_cast<size_t>(at - nm.amounts.begin())];
    // Only the lines with two cases read the province of residence.
    const auto home = [&t] { return resident(t); };
    switch (l.kind) {
    case S2Amount::kSpouse428:
        // A resident province has the amount on its own 428; otherwise the same line is taken from
        // the province's block on T2203.
        return FormData::result(home() ? FormData::num(l.src, form428(t)) : FormData::num(block(t, l.src), "T2203"));
    case S2Amount::kOwnS2: return FormData::result(FormData::num(l.src, "S2"));
    case S2Amount::kPension: {
        const double pension = FormData::num("line35500", "S2");
        if (isPE(t) && formula::ticked("spouse_not_PE")) return FormData::result(pension);
        return FormData::result(std::min(pension, t.single.pensionCap));
    }
    case S2Amount::kDisability:
        if (FormData::text("spouseT2201_spouse", "APPENDIX").empty()) return FormData::resultWhole(0);
        // The block's disability line is named by the table and not built from line58440.
        return FormData::result(home() ? FormData::num("line58440", form428(t)) : FormData::num(t.disability, "T2203"));
    case S2Amount::kTuition:
        // Residence is tested first, so an Island resident reads the Island's own schedule 11 and
        // only a non-resident goes on to islandTuition(). Other provinces then use their S11 twin,
        // with the transfer and mark lines from the table.
        if (home()) return FormData::result(transferOn(code(t) + "(S11)", "line59200", "line59200_1"));
        if (isPE(t)) return FormData::result(islandTuition());
        return FormData::result(transferOn(code(t) + "(S11)MJ", t.transfer, t.mark));
    }
}

void totalCal(FormData& f) {
    const S2MJTable& t = tableOf(f);
    const Names& nm = names(f);
    // The rate is the one the schedule uses, and applies only to lines marked scaled.
    const double rate = FormData::num("rateS2", "ID");
    double total = 0;
    for (size_t i = 0; i < nm.amounts.size(); ++i)
        total += t.single.amounts[i].scaled ? n(nm.amounts[i]) * rate : n(nm.amounts[i]);
    FormData::result(total);
}

// The spouse's taxable income, or above the first bracket the income the
// provincial tax stands for at the lowest rate, with the split income.
void incomeCal(FormData& f) {
    const S2MJTable& t = tableOf(f);
    const bool home = resident(t);
    // Off residence the 428 twin supplies both figures: its income is on line1 for all provinces,
    // but its tax line varies and comes from the table.
    const double income = home ? provsched::incomeAtLowestRate(form428(t), t.single.incomeLine, t.single.taxLine)
                               : provsched::incomeAtLowestRate(form428MJ(t), "line1", t.taxMJ);
    // The province's own split income row is used only off residence and where there is one; a
    // resident, or a province with row 0, takes line57C.
    const bool ownRow = !home && t.splitRow != 0;
    FormData::result(income + FormData::num(ownRow ? splitLine(t) : "line57C", "T1206"));
}

void basicCal(FormData& f) {
    const S2MJTable& t = tableOf(f);
    FormData::result(resident(t) ? FormData::num("line58040", form428(t)) : FormData::num(block(t, "line58040"), "T2203"));
}

void contributionsCal(FormData& f) {
    const S2MJTable& t = tableOf(f);
    const Names& nm = names(f);
    const double amounts =
        resident(t) ? sumOn(form428(t), nm.contributionLines) : sumOn("T2203", nm.blockContributions);
    // The RC269 amount is added in both cases, since neither list of lines includes it.
    FormData::result(amounts + FormData::num("line51200", "RC269"));
}

void tuitionCal(FormData& f) {
    const S2MJTable& t = tableOf(f);
    FormData::result(resident(t) ? FormData::num("line58560", form428(t)) : FormData::num(block(t, "line58560"), "T2203"));
}

void sumCal(FormData& f) {
    const Names& nm = names(f);
    // The three credit lines together stand for the single credits line of the schedule; needCal
    // sets their sum against the income.
    FormData::result(n(nm.basic) + n(nm.contributions) + n(nm.tuition));
}
void sumCopyCal(FormData& f) { FormData::result(n(names(f).sum)); }
// Credits above the income need 0, not a negative amount that would raise the transfer.
void needCal(FormData& f) { FormData::result(floorZero(n(names(f).income) - n(names(f).sum))); }
// resultCal subtracts this copy, so the need has to be calculated first, then the copy.
void needCopyCal(FormData& f) { FormData::result(n(names(f).need)); }

// In a couple, nothing is transferred when this person's own credits
// already cover the provincial tax of the province.
void resultCal(FormData& f) {
    const S2MJTable& t = tableOf(f);
    const Names& nm = names(f);
    double amount = floorZero(n(nm.total) - n(nm.needCopy));
    // Only a coupled return makes this test; on a single return the amount stands as subtracted.
    if (session().taxpayerNumber == 2) {
        bool covered;
        if (resident(t)) {
            const std::string tax = form428(t);
            covered = FormData::num("line58800_noSpouse", tax) * FormData::num("col1_line4", tax) >=
                      sumOn(tax, t.single.testLines);
        } else {
            const std::string tax = form428MJ(t);
            // Off residence the credits come from T2203, but the factor and the tax come from the
            // 428 twin. Credits of 10,000 at 0.06 are 600: they cover a tax of 600, but not one of
            // 601.
            covered = FormData::num(block(t, "subtotal_noSpouse"), "T2203") * FormData::num("col1_line4", tax) >=
                      FormData::num(t.testMJ, tax);
        }
        if (covered) amount = 0;
    }
    FormData::result(amount);
}

// Built once for each table and found by its address, so tables must be lasting objects.
const Made& made(const S2MJTable& t) {
    static std::map<const S2MJTable*, Made> all;
    auto [it, fresh] = all.try_emplace(&t);
    Made& m = it->second;
    if (!fresh) return m;
    // The names must come first, as all that follows uses them. nm refers to the cached copy, not
    // a local one.
    m.names = namesFor(t);
    const Names& nm = m.names;
    const std::string tax = form428(t);
    const std::string taxMJ = form428MJ(t);
    // Goes in front of the sources of each line that depends on residence, so a change of province
    // reaches it. The trailing space separates it from the next source.
    const std::string home = "ID:dec31_province_internal ";
    std::vector<CalcEntry> calcs;
    auto add = [&](const char* name, const std::string& sources, CalcFn fn) {
        m.lines.push_back({name, keep(sources)});
        calcs.push_back({name, fn});
    };
    for (size_t i = 0; i < nm.amounts.size(); ++i) {
        const S2Line& l = t.single.amounts[i];
        std::string src;
        switch (l.kind) {
        // Both places are declared, though a calculation reads just one: the list is made once,
        // while the province of residence can change later.
        case S2Amount::kSpouse428: src = home + tax + ":" + l.src + " T2203:" + block(t, l.src); break;
        case S2Amount::kOwnS2: src = std::string("S2:") + l.src; break;
        case S2Amount::kPension: src = isPE(t) ? "S2:line35500 spouse_not_PE" : "S2:line35500"; break;
        case S2Amount::kDisability:
            src = home + "APPENDIX:spouseT2201_spouse " + tax + ":line58440 T2203:" + t.disability;
            break;
        case S2Amount::kTuition: {
            const std::string s11 = code(t) + "(S11)";
            src = home + s11 + ":line59200_1 " + s11 + ":line59200";
            if (isPE(t)) {
                src += " S11:line32700_1 S11:line32700";
                // islandTuition() may read any of these schedules, depending on the home province,
                // so each is declared with its mark. A province added to kTransferProvinces is
                // picked up here too.
                for (const char* p : kTransferProvinces)
                    src += " " + std::string(p) + "(S11):line59200_1 " + p + "(S11):line59200";
            } else {
                src += " " + s11 + "MJ:" + t.mark + " " + s11 + "MJ:" + t.transfer;
            }
            break;
        }
        }
        add(nm.amounts[i], src, amountCal);
    }
    std::string amounts;
    for (const char* a : nm.amounts) amounts += std::string(a) + " ";
    add(nm.total, amounts + "ID:rateS2", totalCal);
    // Covers both income routes and both split income lines; the province's own row is named only
    // where the table has one.
    add(nm.income,
        home + provsched::incomeSources(tax, t.single.incomeLine, t.single.taxLine) + " " +
            provsched::incomeSources(taxMJ, "line1", t.taxMJ) + " T1206:line57C" +
            (t.splitRow ? " T1206:" + splitLine(t) : ""),
        incomeCal);
    add(nm.basic, home + tax + ":line58040 T2203:" + block(t, "line58040"), basicCal);
    add(nm.contributions,
        home + on(tax, nm.contributionLines) + " " + on("T2203", nm.blockContributions) + " RC269:line51200",
        contributionsCal);
    add(nm.tuition, home + tax + ":line58560 T2203:" + block(t, "line58560"), tuitionCal);
    add(nm.sum, std::string(nm.basic) + " " + nm.contributions + " " + nm.tuition, sumCal);
    add(nm.sumCopy, nm.sum, sumCopyCal);
    add(nm.need, std::string(nm.income) + " " + nm.sum, needCal);
    add(nm.needCopy, nm.need, needCopyCal);
    // Declares the resident and the non-resident side of the couple test together, for the reason
    // given at the amounts.
    add(nm.result,
        std::string(nm.total) + " " + nm.needCopy + " " + home + on(tax, std::string("line58800_noSpouse col1_line4 ") + t.single.testLines) +
            " T2203:" + block(t, "subtotal_noSpouse") + " " + on(taxMJ, std::string("col1_line4 ") + t.testMJ),
        resultCal);
    m.calcs = CalcTable::of(std::move(calcs));
    return m;
}

} // namespace

// The span looks into the cached vector and stays good, since nothing is added after the first
// build.
std::span<const LineDecl> ProvS2MJ::linesOf(const S2MJTable& t) { return made(t).lines; }

const CalcTable& ProvS2MJ::calcTable() const { return made(table()).calcs; }

// ---------------------------------------------------------------- fields

void ProvS2MJ::add_fields() {
    FormData::add_fields();
    const S2MJTable& t = table();
    pageNum = 1;
    if (isPE(t)) new_field("spouse_not_PE", kText);
    new_field(made(t).names.result, kMoney);
    // The result must exist even while the working lines don't, so it's made before this return.
    if (parent && parent->internalField) return;
    add_internal_fields();
}

void ProvS2MJ::add_internal_fields() {
    const S2MJTable& t = table();
    const Names& nm = made(t).names;
    const int whole = isPE(t) ? -1 : 0;   // the Island's form shows cents on every line
    pageNum = 1;
    // Binding to the spouse's return is decided by the table's kind at the same position, not by
    // the twin's line name.
    for (size_t i = 0; i < nm.amounts.size(); ++i)
        new_field(nm.amounts[i], kMoney, 0, whole, nullptr, false, spouseBound(t.single.amounts[i].kind));
    new_field(nm.total, kMoney);
    // The schedule's one credits line is three here, so four lines follow the spouse's return
    // instead of two.
    for (const char* s : {nm.income, nm.basic, nm.contributions, nm.tuition})
        new_field(s, kMoney, 0, -1, nullptr, false, true);
    new_field(nm.sum, kMoney, 0, whole);
    new_field(nm.sumCopy, kMoney);
    // Manitoba's need line takes the same setting as the Island's, though its other lines don't.
    new_field(nm.need, kMoney, 0, code(t) == "MB" ? -1 : whole);
    new_field(nm.needCopy, kMoney);
}

// An entered 0 of the spouse's income stays shown.
void ProvS2MJ::init_value() {
    // Null while only the result line has been made.
    if (FieldData* f = field(made(table()).names.income)) f->noAutoClear = true;
}

int ProvS2MJ::printNum() {
    const S2MJTable& t = table();
    // A province with no amount on its T2203 line is not printed, even if the result here isn't
    // nil.
    if (getFieldValue(lineFromProvMJ(code(t)), "T2203").num() == 0) return -1;
    FieldData* f = field(made(t).names.result);
    return f && f->numValue != 0 ? 0 : -1;
}

bool ProvS2MJ::form_validate(FieldData& f, const std::string& typedText) {
    const S2MJTable& t = table();
    const Names& nm = made(t).names;
    const int ret = f.ownerIndex();
    const double entered = numberOf(typedText);
    // Zero is accepted at once, so clearing a line never meets a refusal.
    if (entered == 0) return true;
    for (size_t i = 0; i < nm.amounts.size(); ++i)
        if (f.fieldName == nm.amounts[i]) return checkS2Amount(*this, t.single, t.single.amounts[i], f.fieldName, entered, ret);
    // These need a spouse but have no maximum. Lines in neither loop are accepted as typed.
    for (const char* s : {nm.income, nm.basic, nm.contributions, nm.tuition})
        if (f.fieldName == s) return credits::marriedOrRefuse(ret);
    return true;
}

void ProvS2MJ::Form_Change(FieldData& f) {
    if (!isPE(table()) || f.fieldName != "spouse_not_PE" || !f.dispValue.empty()) return;
    // The age and disability amounts are named here by position, first and third in the Island's
    // table. If that order changes, these names must change with it.
    lowerForIsland(*this, "line1", "line3", f.ownerIndex());
}

} // namespace t1
