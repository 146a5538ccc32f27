#include "forms/tax/T1206.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "forms/figures/Provinces.h"

#include "model/Accessors.h"
#include "model/Context.h"
#include "model/Globals.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

using formula::excess;
using formula::floorZero;
using formula::n;

namespace {

// What the form reads of each province with a 428 form, in the order of
// the provinces' table (prov::kMJCreditLines): its 428 figures (brackets,
// lowest rate) and worksheet (dividend credit rates), and the lines of its
// 428 and 428MJ forms that hold the foreign tax credit and the tax.
struct SplitProvince {
    const char* code;
    // The figures are held by reference, so the rates used here are those of the province's own
    // tables and there is no copy to keep in step.
    const Table428& figures;
    const Worksheet428& worksheet;
    // The foreign tax credit sits on a different line of each form: for BC, line71 of BC428 and
    // line37 of BC428MJ.
    const char* foreign428;
    const char* foreignMJ;
    const char* taxMJ;
    double splitRatePercent = 0;   // the rate on split income, when not the top bracket's
};
// The position in this table is part of the field names: AB is row 1, BC row 2 and YT row 12, so
// line80_prov2 is BC's. Moving a row renames the chart's fields and breaks the match with
// prov::kMJCreditLines, which is read by the same position.
const SplitProvince kProvinces[] = {
    {"AB", ab::k428, ab::kWorksheet, "line62", "line33", "line38"},
    {"BC", bc::k428, bc::kWorksheet, "line71", "line37", "line61"},
    {"MB", mb::k428, mb::kWorksheet, "line73", "line35", "line44"},
    {"NB", nb::k428, nb::kWorksheet, "line66", "line29", "line62"},
    {"NL", nl::k428, nl::kWorksheet, "line73", "line37", "line69"},
    {"NS", ns::k428, ns::kWorksheet, "line59", "line30", "line68"},
    {"NT", nt::k428, nt::kWorksheet, "line62", "line29", "line33"},
    {"NU", nu::k428, nu::kWorksheet, "line63", "line29", "line32"},
    {"ON", on::k428, on::kWorksheet, "line82", "line60", "line61", on::kSplitIncomeRatePercent},
    {"PE", pe::k428, pe::kWorksheet, "line89", "line54", "line62"},
    {"SK", sk::k428, sk::kWorksheet, "line69", "line31", "line46"},
    {"YT", yt::k428, yt::kWorksheet, "line61", "line29", "line48"},
};
// This checks only that the two tables are equally long. That their provinces stand in the same
// order has to be kept by hand, because creditLine() indexes one with a row of the other.
static_assert(std::size(kProvinces) == std::size(prov::kMJCreditLines));

// The codes are compared as text, and a code that is not in the table gives nullptr, which the
// callers working on the province of residence test for.
const SplitProvince* province(std::string_view code) {
    for (const SplitProvince& p : kProvinces)
        if (code == p.code) return &p;
    return nullptr;
}
// The province of residence of the return being calculated (nullptr for
// Quebec, an empty province or any code without a 428 form).
const SplitProvince* residence() { return province(calcProvince()); }

// The row comes from the address, so p must be the element of kProvinces itself: a copy of it
// would give a meaningless number. BC is one past the start of the table, hence row 2.
int rowOf(const SplitProvince& p) { return static_cast<int>(&p - kProvinces) + 1; }
std::string form428(const SplitProvince& p) { return std::string(p.code) + "428"; }
std::string form428MJ(const SplitProvince& p) { return std::string(p.code) + "428MJ"; }
// The province's top and lowest rates, in percent: its 428 brackets' last
// and first rates (the top one on split income: Ontario's carries its
// surtax).
double topRate(const SplitProvince& p) {
    // A splitRatePercent of 0 means that none is set, and the rate is then that of the last
    // bracket. This needs the brackets to run from lowest to highest. Only Ontario's row sets a
    // rate of its own.
    return p.splitRatePercent != 0 ? p.splitRatePercent : p.figures.brackets.back().ratePercent;
}
double lowestRate(const SplitProvince& p) { return p.figures.creditRatePercent; }
// Its dividend tax credit rates, in percent of the taxable dividends.
double eligibleRate(const SplitProvince& p) { return p.worksheet.eligibleRate * 100; }
// The worksheet keeps its rates as fractions, while the rate fields of this form are written in
// percent, so 0.03 becomes 3.
double otherRate(const SplitProvince& p) { return p.worksheet.otherRate * 100; }
// The T2203 line of one of the province's credits (2: the disability
// amount for self, 3: transferred from a dependant) and its share of income.
std::string creditLine(const SplitProvince& p, int entry) {
    // The row counts from 1 and the table from 0, hence the subtraction. The entry is an index
    // into the province's list of credit lines, and this form uses entries 2 and 3.
    return std::string("line") + prov::kMJCreditLines[rowOf(p) - 1].lines[entry];
}
std::string share(const SplitProvince& p) { return std::string("column5_") + p.code; }

// The callers use the result at once as a line name, so each province in kProvinces needs an entry
// in prov::kFinalLines428.
const char* finalLine428(const SplitProvince& p) {
    for (const prov::FinalLine428& f : prov::kFinalLines428)
        if (std::string_view(f.code) == p.code) return f.line;
    return nullptr;
}

// A LineDecl holds bare character pointers, so text built at run time must stay alive and in
// place. A deque does not move its elements when it grows at the end; a vector would, and short
// strings stored inside the moved objects would leave the earlier pointers dangling.
const char* keep(std::string s) {
    static std::deque<std::string> text;
    return text.emplace_back(std::move(s)).c_str();
}

// A "$" source of the line rows, written out for the twelve provinces.
std::string expand(std::string_view token) {
    // The result is one list separated by spaces, in table order: $MJTAX begins "AB428MJ:line38
    // BC428MJ:line61". For $428: the text after the colon is the line name, the same on each
    // province's form. A token that matches no case adds nothing.
    std::string out;
    auto add = [&](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
    for (const SplitProvince& p : kProvinces) {
        if (token.starts_with("$428:")) add(form428(p) + ":" + std::string(token.substr(5)));
        else if (token == "$428FTC") add(form428(p) + ":" + p.foreign428);
        else if (token == "$428TAX") add(form428(p) + ":" + finalLine428(p));
        else if (token == "$MJFTC") add(form428MJ(p) + ":" + p.foreignMJ);
        else if (token == "$MJTAX") add(form428MJ(p) + ":" + p.taxMJ);
        else if (token == "$SHARE") add("T2203:" + share(p));
        else if (token == "$DIS2") add("T2203:" + creditLine(p, 2));
        else if (token == "$DIS3") add("T2203:" + creditLine(p, 3));
    }
    return out;
}

// The row number follows the column name directly, so line92_prov and row 2 give line92_prov2. The
// field names, the declared sources and the reads in at() all depend on this form.
std::string cell(std::string_view column, int row) { return std::string(column) + std::to_string(row); }

// The rows of one province's chart cells: the sources of each column.
void chartRows(const SplitProvince& p, std::vector<LineDecl>& out) {
    // The sources below mirror what the line's _cal(int) method reads, with cells of the chart
    // named in the same row. The columns that depend on where the person lives, such as
    // line78_prov and line83_prov, name the province of residence as well.
    const int r = rowOf(p);
    auto c = [r](const char* column) { return cell(column, r); };
    const std::string sh = "T2203:" + share(p);
    const std::pair<const char*, std::string> rows[] = {
        {"line78_prov", "ID:dec31_province_internal line68360"},
        {"line79_prov", "ID:dec31_province_internal"},
        {"line80_prov", c("line78_prov") + " " + c("line79_prov")},
        {"line81_prov", sh},
        {"line82_prov", c("line80_prov") + " " + c("line81_prov")},
        {"line82A_prov", c("line82_prov")},
        {"line82B_prov", "ID:dec31_province_internal"},
        {"line82C_prov", c("line82A_prov") + " " + c("line82B_prov")},
        {"line83_prov", "ID:dec31_province_internal T2203:" + creditLine(p, 2)},
        {"line84_prov", "ID:dec31_province_internal T2203:" + creditLine(p, 3)},
        {"line85_prov", c("line83_prov") + " " + c("line84_prov")},
        {"line86_prov", c("line82B_prov")},
        {"line87_prov", c("line85_prov") + " " + c("line86_prov")},
        {"line88_prov", sh},
        {"line89_1_prov", c("line87_prov") + " " + c("line88_prov")},
        {"line89_prov", c("line89_1_prov")},
        {"line90_prov", c("line82_prov") + " " + c("line89_prov")},
        // The province of residence has no tax here: a link, not a read.
        {"line91_prov", "~ID:dec31_province_internal " + form428MJ(p) + ":" + p.taxMJ},
        {"line92_prov", c("line90_prov") + " " + c("line91_prov")},
    };
    // Both strings are local to this call, so they go through keep() before their pointers are
    // stored.
    for (const auto& [column, sources] : rows) out.push_back({keep(c(column)), keep(sources)});
}

// Rows count from 1, so row 2 is BC at index 1. The row is not range checked and must be between 1
// and the size of kProvinces.
const SplitProvince& rowProvince(int row) { return kProvinces[row - 1]; }

// The names other forms know of the provinces without a row here: they
// read nothing and hold 0.
const char* const kNoRowColumns[] = {"line82A_prov", "line82B_prov", "line82C_prov",
                                     "line90_prov",  "line91_prov",  "line92_prov"};
// These two are kept apart from the list above because add_fields() leaves them out for AB and ON.
const char* const kNoRowCredits[] = {"line83_prov", "line84_prov"};
// The codes are compared through string_view, since comparing two character pointers would compare
// addresses and not text.
bool hasRow(const SplitProvince& p) {
    return std::ranges::find_if(FormT1206::kRowProvinces, [&](const char* c) { return p.code == std::string_view(c); }) !=
           std::end(FormT1206::kRowProvinces);
}

} // namespace

// The table is built once from two lists: the single lines first, then the chart's columns, whose
// methods take a row. The header expands the same column list into declarations, so a new column
// needs its _cal(int) method here, an entry in kColumns and its sources in chartRows().
const CalcTable& FormT1206::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/tax/T1206Lines.inc"
#include "forms/Rows.inc"
                             },
                             {
#define T1206_COLUMN(c) CHART(c),
#include "forms/tax/T1206Columns.inc"
#undef T1206_COLUMN
                             }};
    return t;
}

// The list is built on the first call and kept for the life of the program, so the span returned
// stays valid. It cannot be a constant array like kRows, because the "$" sources and the chart
// rows are written out at run time.
std::span<const LineDecl> FormT1206::lines() {
    static const std::vector<LineDecl> all = [] {
        static constexpr LineDecl kRows[] = {
#define T1_ROWS_DECLS "forms/tax/T1206Lines.inc"
#include "forms/Rows.inc"
        };
        std::vector<LineDecl> out;
        for (const LineDecl& row : kRows) {
            std::string sources;
            std::string_view s = row.sources;
            while (!s.empty()) {
                // For the last token find() gives npos, which is cut to the length of the text so
                // that the token takes all that is left.
                const size_t end = std::min(s.find(' '), s.size());
                const std::string_view token = s.substr(0, end);
                // Plain sources are copied as they stand and "$" tokens replaced by their lists.
                // Empty tokens, as two spaces in a row would give, are skipped.
                if (!token.empty()) sources += (sources.empty() ? "" : " ") + (token.starts_with('$') ? expand(token) : std::string(token));
                // The step past the space is capped because no space follows the last token, and
                // removing more characters than the view holds is undefined.
                s.remove_prefix(std::min(end + 1, s.size()));
            }
            // The name points to a constant and can be shared, but the source text is local to the
            // loop and has to be kept.
            out.push_back({row.name, keep(sources)});
        }
        // The result of province() is used without a test, so each code in kRowProvinces must also
        // be in kProvinces. The seven provinces add 19 rows each, 133 in all.
        for (const char* code : kRowProvinces) chartRows(*province(code), out);
        return out;
    }();
    return all;
}

namespace {
// In these page lists the last number, where one is written, is the decimals: the percentage here
// has none, and the rates on later pages have two or four.
constexpr FieldDecl kPage1[] = {
    {"lineA", kMoney}, {"lineB", kMoney}, {"lineC", kMoney}, {"lineD_1", kMoney}, {"lineD", kMoney},
    {"lineE", kMoney}, {"lineF", kMoney}, {"lineG", kMoney}, {"gain1", kMoney}, {"payable", kMoney},
    {"proceeds", kMoney}, {"reserve1", kMoney}, {"gain2", kMoney}, {"percentage", kPercent, 0, 0},
    {"reserve2", kMoney}};
constexpr FieldDecl kPage2[] = {
    {"line68330_1", kMoney, 0, 0}, {"line68330", kMoney, 0, 0}, {"line68340_1", kMoney, 0, 0},
    {"line68340", kMoney, 0, 0},   {"line3_1", kMoney},        {"line3", kMoney},
    {"line68360", kMoney, 0, 0},   {"line5", kMoney},          {"line6", kMoney}};
constexpr FieldDecl kPage3[] = {
    {"line7", kMoney},       {"line8", kMoney},       {"line8_1", kMoney},  {"line8A", kMoney},
    {"line9", kMoney},       {"line10", kMoney},      {"line11", kMoney},   {"line12", kMoney},
    {"line13_1", kMoney},    {"line13", kMoney},      {"line14", kMoney},   {"line15", kMoney},
    {"line16", kMoney},      {"line17", kMoney},      {"line18", kMoney},   {"line19", kMoney},
    {"line20", kMoney},      {"line21_1", kMoney},    {"line21", kMoney},   {"line22", kMoney},
    {"line68370", kMoney, 0, 0}, {"line68380", kMoney, 0, 0}, {"line23_1", kMoney}, {"line23", kMoney},
    {"line24", kMoney},      {"line25", kMoney},      {"line26", kMoney},   {"line27", kMoney},
    {"line28", kMoney},      {"line29", kMoney},      {"line30", kMoney}};
constexpr FieldDecl kPage4[] = {
    {"line31", kMoney},         {"line32", kPercent, 0, 2}, {"line33", kMoney},        {"line33A", kMoney},
    {"line33B", kPercent, 0, 2}, {"line33C", kMoney},      {"line34", kMoney},        {"line35", kMoney},
    {"line36", kMoney},         {"line37", kPercent, 0, 2}, {"line38_1", kMoney},      {"line38", kMoney},
    {"line39", kMoney},         {"line40", kMoney},        {"line41", kPercent, 0, 2}, {"line42_1", kMoney},
    {"line42", kMoney},         {"line43", kMoney},        {"line44", kPercent, 0, 4}, {"line45_1", kMoney},
    {"line45", kMoney},         {"line46_1", kMoney},      {"line46", kMoney},        {"line48", kMoney},
    {"line68370_1", kMoney},    {"line68380_1", kMoney},   {"line49_1", kMoney},      {"line49", kMoney},
    {"line50", kMoney},         {"line51", kMoney},        {"line52", kMoney}};
constexpr FieldDecl kPage5[] = {
    {"line53", kMoney},          {"line54", kPercent, 0, 2}, {"line55", kMoney},          {"line56", kPercent, 0, 4},
    {"line57", kMoney},          {"line57A", kMoney},        {"line57B", kPercent, 0, 2}, {"line57C", kMoney},
    {"line58", kMoney},          {"line59", kMoney},         {"line60", kMoney},          {"line61", kPercent, 0, 2},
    {"line62", kMoney},          {"line63", kPercent, 0, 4}, {"line64_1", kMoney},        {"line64", kMoney},
    {"line65", kMoney},          {"line66", kMoney},         {"line67", kPercent, 0, 2},  {"line68_1", kMoney},
    {"line68", kMoney},          {"line69", kMoney},         {"line70", kPercent, 0, 4},  {"line71_1", kMoney},
    {"line71", kMoney},          {"line72_1", kMoney},       {"line72", kMoney},          {"line73", kMoney},
    {"line68370_2", kMoney},     {"line68380_2", kMoney},    {"line74_1", kMoney},        {"line74", kMoney},
    {"line75", kMoney},          {"line76", kMoney},         {"line77", kMoney}};
// The chart's columns: type and decimals.
constexpr FieldDecl kColumns[] = {
    {"line78_prov", kMoney},      {"line79_prov", kPercent, 0, 2}, {"line80_prov", kMoney},
    {"line81_prov", kPercent, 0, 4}, {"line82_prov", kMoney},     {"line82A_prov", kMoney},
    {"line82B_prov", kPercent, 0, 2}, {"line82C_prov", kMoney},   {"line83_prov", kMoney},
    {"line84_prov", kMoney},      {"line85_prov", kMoney},        {"line86_prov", kPercent, 0, 2},
    {"line87_prov", kMoney},      {"line88_prov", kPercent, 0, 4}, {"line89_1_prov", kMoney},
    {"line89_prov", kMoney},      {"line90_prov", kMoney},        {"line91_prov", kMoney},
    {"line92_prov", kMoney}};
} // namespace

void FormT1206::add_fields() {
    // The base class adds its fields first, then come the fields that have no place on a page, and
    // last those of the pages.
    FormData::add_fields();
    new_fields({{"line41NL", kMoney}, {"P1_lineF", kMoney}});
    for (const SplitProvince& p : kProvinces) {
        // Five provinces get past this test: AB, NB, NS, NU and ON. They receive cells such as
        // line92_prov1 for AB, so a form that asks for one by name finds a field.
        if (hasRow(p)) continue;
        for (const char* c : kNoRowColumns) new_field(cell(c, rowOf(p)), kMoney);
        if (std::string_view(p.code) != "AB" && std::string_view(p.code) != "ON")
            for (const char* c : kNoRowCredits) new_field(cell(c, rowOf(p)), kMoney);
    }
    new_pages({kPage1, kPage2, kPage3, kPage4, kPage5}, 1);
    for (const char* code : kRowProvinces) {
        // The count goes on from the five pages above, so BC is on page 6 and NT on page 12. It
        // relies on new_pages() leaving pageNum at the last page it filled.
        ++pageNum;
        // The page follows the order of kRowProvinces but the row number that of kProvinces: YT is
        // the sixth page of the chart and yet row 12.
        const int r = rowOf(*province(code));
        for (const FieldDecl& d : kColumns) new_field(cell(d.name, r), d.type, 0, d.decimals, nullptr, true);
    }
}

int FormT1206::printNum() { return formula::anyNonZero(*this, {"line68360"}) ? 0 : -1; }

// ---------------------------------------------------------------- page 1: the worksheet

void FormT1206::lineE_cal() { result(floorZero(n("lineA") + n("lineD"))); }
// The part of the gain that matches the proceeds not yet payable: a gain of 10,000 with 40,000
// payable out of proceeds of 100,000 gives 4,000.
void FormT1206::reserve1_cal() {
    // Without proceeds there is no proportion to work out, and the division below would be by
    // zero.
    if (n("proceeds") == 0) return resultWhole(0);
    result(n("gain1") * n("payable") / n("proceeds"));
}

// ---------------------------------------------------------------- page 2: split income

namespace {
// Under 18 at the end of the year: the worksheet's gains are a taxable
// dividend other than an eligible one, grossed up; at 18 or older their
// taxable half is other split income.
bool minor() { return FormData::num("DOB_year", "ID") > currTaxYear - fed::kAdultAge; }

// The minor's deemed dividend is one other than eligible: it is on both
// lines.
double deemedDividend() { return minor() ? FormData::num("lineG") * fed::kDividendGrossUp : 0; }
} // namespace

// The birth year has to be later than the tax year less kAdultAge for the dividend to be added, so
// a person who reaches that age during the year already counts as an adult.
void FormT1206::line68330_cal() {
    if (minor()) return result(n("line68330_1") + deemedDividend());
    resultWhole(n("line68330_1"));
}
// No test of age is needed here, because deemedDividend() is 0 for an adult.
void FormT1206::line68340_cal() {
    result(n("line68340_1") + deemedDividend());
}
void FormT1206::line3_cal() {
    // A minor's gains are already in the split income as a dividend, so adding them here too would
    // count them twice.
    if (minor()) return result(n("line3_1"));
    result(n("line3_1") + n("lineG") * fed::kCapitalGainsInclusionRate);
}

// ---------------------------------------------------------------- page 3: federal tax

// The top federal rate: the last column of the brackets.
void FormT1206::line8_cal() { result(n("line7") * (std::end(fed::kBrackets) - 1)->ratePercent / 100); }
// The tax as the income that bears it at the lowest rate (the schedules 2
// and 11 add it to the income their limits are worked from).
void FormT1206::line8A_cal() { result(n("line8_1") / fed::kLowestRate); }
// The credit amounts turn into a credit at the lowest rate, although the income itself is taxed at
// the top one.
void FormT1206::line13_1_cal() { result(n("line13") * fed::kLowestRate); }
void FormT1206::line15_cal() { result(excess("line10", "line14")); }
void FormT1206::line18_cal() { result(excess("line16", "line17")); }
void FormT1206::line19_cal() { result(n("line17") * fed::kDividendCreditRate); }
void FormT1206::line20_cal() { result(n("line18") * fed::kEligibleDividendCreditRate); }
void FormT1206::line22_cal() { result(excess("line15", "line21")); }
void FormT1206::line68380_cal() {
    result(fieldSumValue("line43300", "T2209") + fieldSumValue("line43900", "T2209"));
}
void FormT1206::line23_cal() {
    // With no foreign tax base there is nothing to share out, and the ratio below would divide by
    // zero.
    if (n("line68380") == 0) return resultWhole(0);
    // The credit on line23_1 is cut down to the share that line68370 has in line68380: 2,000 out
    // of 5,000 with a credit of 900 gives 360.
    result(n("line68370") / n("line68380") * n("line23_1"));
}
void FormT1206::line24_cal() { result(excess("line22", "line23")); }
void FormT1206::line27_cal() { result(excess("line25", "line26")); }
void FormT1206::line30_cal() { result(std::max(n("line24"), n("line29"))); }

// ---------------------------------------------------------------- page 4: one province

namespace {
// A rate of the province of residence, in percent (0 without a 428 form).
template <class Rate>
void residenceRate(Rate rate) {
    // The callable returns percent, not a fraction. Quebec and an empty province have no entry in
    // kProvinces, so they get a rate of 0, and the lines that divide by such a rate test for it.
    const SplitProvince* p = residence();
    FormData::result(p ? rate(*p) : 0);
}
// A field of another form that depends on the residence, named by it
// (0 without a 428 form).
template <class Field, class Form>
void residenceRead(Field field, Form form) {
    // Both the line and the form are worked out from the province, so one helper can read a line
    // that is numbered differently on each form. They are called only once a province is found.
    const SplitProvince* p = residence();
    if (!p) return FormData::resultWhole(0);
    FormData::result(FormData::num(field(*p), form(*p)));
}
// A line of the residence's 428 or 428MJ form.
void residenceLine(bool mj, const char* SplitProvince::*line) {
    residenceRead([line](const SplitProvince& p) { return std::string(p.*line); }, mj ? form428MJ : form428);
}
// The form is the same for each province, but residenceRead() expects a function, and going
// through it keeps the result 0 for a residence without a 428 form.
std::string fromT2203(const SplitProvince&) { return "T2203"; }
// The dividend credit on other than eligible dividends: in Newfoundland and
// Labrador those of line 41NL earn their own rate.
void otherDividendCredit(const char* dividends, const char* rate) {
    const double d = n(dividends);
    const SplitProvince* p = residence();
    if (p && std::string_view(p->code) == "NL") {
        const double nl41 = n("line41NL");
        // With dividends of 1,000, of which 300 are on line41NL, 700 earn the rate given and 300
        // the special one. The floor keeps the first part from going negative when line41NL is
        // more than the dividends.
        return FormData::result(floorZero(d - nl41) * n(rate) + nl41 * nl::kSplitIncomeLine41Rate);
    }
    FormData::result(d * n(rate));
}
} // namespace

void FormT1206::line32_cal() { residenceRate(topRate); }
void FormT1206::line33B_cal() { residenceRate(lowestRate); }
void FormT1206::line33C_cal() {
    // The rate is 0 when the residence has no 428 form, and the division would fail.
    if (n("line33B") == 0) return resultWhole(0);
    // Turns tax back into the income that would bear it at the lowest rate: 500 of tax at 5%
    // stands for 10,000 of income.
    result(n("line33A") / n("line33B"));
}
void FormT1206::line34_cal() { residenceRead([](const SplitProvince&) { return "line58440"; }, form428); }
void FormT1206::line35_cal() { residenceRead([](const SplitProvince&) { return "line58480"; }, form428); }
// A percent field is written in percent but counted on to read back as a fraction, so 0.05 has to
// become 5 again. The products elsewhere, which have no division by 100, rely on the same rule.
void FormT1206::line37_cal() { result(n("line33B") * 100); }
void FormT1206::line39_cal() { result(excess("line33", "line38")); }
void FormT1206::line41_cal() { residenceRate(eligibleRate); }
void FormT1206::line44_cal() { residenceRate(otherRate); }
void FormT1206::line45_1_cal() { otherDividendCredit("line43", "line44"); }
void FormT1206::line48_cal() { result(excess("line39", "line46")); }
void FormT1206::line68380_1_cal() {
    result(fieldSumValue("line43300", "T2209"));
}
void FormT1206::line49_1_cal() { residenceLine(false, &SplitProvince::foreign428); }
void FormT1206::line49_cal() {
    if (n("line68380_1") == 0) return resultWhole(0);
    result(n("line68370_1") / n("line68380_1") * n("line49_1"));
}
void FormT1206::line50_cal() { result(excess("line48", "line49")); }
// The line that holds the regular tax differs from one 428 form to the next, so its name is looked
// up for the residence.
void FormT1206::line51_cal() {
    const SplitProvince* p = residence();
    if (!p) return resultWhole(0);
    result(num(finalLine428(*p), form428(*p)));
}
// Ontario compares its tax with line 50 on ON428 itself (line 88) and adds
// the health premium after it.
void FormT1206::line52_cal() {
    if (calcProvince() == "ON") return result(num("line90", "ON428"));
    result(std::max(n("line50"), n("line51")));
}

// ---------------------------------------------------------------- page 5: several jurisdictions

void FormT1206::line54_cal() { residenceRate(topRate); }
// Alberta and Ontario take the whole tax here and allocate it on their 428MJ.
void FormT1206::line56_cal() {
    const SplitProvince* p = residence();
    if (!p) return resultWhole(0);
    const std::string_view code = p->code;
    if (code == "AB" || code == "ON") return result(100);
    // T2203 gives the share as a fraction, so 0.4 is written as 40 percent.
    result(num(share(*p), "T2203") * 100);
}
void FormT1206::line57B_cal() { residenceRate(lowestRate); }
void FormT1206::line57C_cal() {
    if (n("line57B") == 0) return resultWhole(0);
    result(n("line57A") / n("line57B"));
}
void FormT1206::line58_cal() { residenceRead([](const SplitProvince& p) { return creditLine(p, 2); }, fromT2203); }
void FormT1206::line59_cal() { residenceRead([](const SplitProvince& p) { return creditLine(p, 3); }, fromT2203); }
void FormT1206::line61_cal() { result(n("line57B") * 100); }
void FormT1206::line63_cal() {
    const SplitProvince* p = residence();
    if (!p) return resultWhole(0);
    result(num(share(*p), "T2203") * 100);
}
void FormT1206::line65_cal() { result(excess("line57", "line64")); }
void FormT1206::line67_cal() { residenceRate(eligibleRate); }
void FormT1206::line70_cal() { residenceRate(otherRate); }
void FormT1206::line71_1_cal() { otherDividendCredit("line69", "line70"); }
void FormT1206::line73_cal() { result(excess("line65", "line72")); }
void FormT1206::line74_1_cal() { residenceLine(true, &SplitProvince::foreignMJ); }
void FormT1206::line74_cal() {
    if (n("line68380_2") == 0) return resultWhole(0);
    result(n("line68370_2") / n("line68380_2") * n("line74_1"));
}
void FormT1206::line75_cal() { result(excess("line73", "line74")); }
void FormT1206::line76_cal() { residenceLine(true, &SplitProvince::taxMJ); }
// Ontario compares its tax with line 75 on ON428MJ itself (line 67).
void FormT1206::line77_cal() {
    if (calcProvince() == "ON") return result(num("line69", "ON428MJ"));
    result(std::max(n("line75"), n("line76")));
}

// ---------------------------------------------------------------- pages 6 to 12: other provinces

namespace {
// Reads a cell of the chart by column and row, so that each method below works on its own province
// only.
double at(const char* column, int row) { return n(cell(column, row)); }
// The row's province is not the province of residence.
bool elsewhere(int row) { return calcProvince() != rowProvince(row).code; }
} // namespace

void FormT1206::line78_prov_cal(int row) {
    if (!elsewhere(row)) return resultWhole(0);
    result(n("line68360"));
}
void FormT1206::line79_prov_cal(int row) { result(topRate(rowProvince(row))); }
void FormT1206::line80_prov_cal(int row) { result(at("line78_prov", row) * at("line79_prov", row)); }
void FormT1206::line81_prov_cal(int row) { result(num(share(rowProvince(row)), "T2203") * 100); }
void FormT1206::line82_prov_cal(int row) { result(at("line80_prov", row) * at("line81_prov", row)); }
void FormT1206::line82A_prov_cal(int row) { result(at("line82_prov", row)); }
void FormT1206::line82B_prov_cal(int row) { result(lowestRate(rowProvince(row))); }
void FormT1206::line82C_prov_cal(int row) {
    // A lowest rate of 0 would make the division below fail.
    if (at("line82B_prov", row) == 0) return resultWhole(0);
    result(at("line82A_prov", row) / at("line82B_prov", row));
}
void FormT1206::line83_prov_cal(int row) {
    // The credits are 0 when no province of residence is set, as well as in the residence's own
    // row.
    if (calcProvince().empty() || !elsewhere(row)) return resultWhole(0);
    result(num(creditLine(rowProvince(row), 2), "T2203"));
}
void FormT1206::line84_prov_cal(int row) {
    if (calcProvince().empty() || !elsewhere(row)) return resultWhole(0);
    result(num(creditLine(rowProvince(row), 3), "T2203"));
}
void FormT1206::line85_prov_cal(int row) { result(at("line83_prov", row) + at("line84_prov", row)); }
void FormT1206::line86_prov_cal(int row) { result(at("line82B_prov", row) * 100); }
void FormT1206::line87_prov_cal(int row) { result(at("line85_prov", row) * at("line86_prov", row)); }
void FormT1206::line88_prov_cal(int row) { result(num(share(rowProvince(row)), "T2203") * 100); }
// The credits are cut to the province's share just as the tax was: 1,000 of credits at 5% is 50,
// and 30% of that is 15.
void FormT1206::line89_1_prov_cal(int row) { result(at("line87_prov", row) * at("line88_prov", row)); }
void FormT1206::line89_prov_cal(int row) { result(at("line89_1_prov", row)); }
// In the same example 600 less 15 leaves 585. Credits larger than the tax bring the line to 0, not
// below it.
void FormT1206::line90_prov_cal(int row) { result(floorZero(at("line82_prov", row) - at("line89_prov", row))); }
void FormT1206::line91_prov_cal(int row) {
    // The residence's row does not read its own 428MJ form, which is why chartRows() marks that
    // source with "~".
    if (!elsewhere(row)) return resultWhole(0);
    const SplitProvince& p = rowProvince(row);
    result(num(p.taxMJ, form428MJ(p)));
}
void FormT1206::line92_prov_cal(int row) { result(std::max(at("line90_prov", row), at("line91_prov", row))); }

} // namespace t1
