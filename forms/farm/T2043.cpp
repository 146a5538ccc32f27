/*
 * Works out a farm credit in two layers. A T2043CC chart reads the statement copy it sits under
 * through supFormData, and either places its eligible amount (line6) whole in one province or
 * splits it by shares of revenue and wages in rows 1 to 9. T2043 then adds up the charts by field
 * name through sumCharts, applies the rate from Federal.h and tests the conditions for the final
 * figure in line5D. The calculation methods are reached through the tables built from the .inc
 * lists, and the dependencies given by lines() must match what the methods read.
 */
#include "forms/farm/T2043.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/business/Kit.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/ReadTrace.h"
#include "model/Session.h"

#include <cctype>
#include <string>

namespace t1 {

using business::cell;

namespace {

constexpr const char* kEntered[] = {"line67079", "line67080", "line67081", "line67082",
                                    "line67103", "line67104", "line67105", "line67106"};
// This list and the two below follow the order of kFuelProvinces, letters A to H. The numbers jump
// after the fourth name (Alberta is line67066, Nova Scotia line67091), so a field name cannot be
// worked out from its column number.
constexpr const char* kOneProvince[] = {"line67063", "line67064", "line67065", "line67066",
                                        "line67091", "line67092", "line67093", "line67094"};
constexpr const char* kRevenue[] = {"line67067", "line67068", "line67069", "line67070",
                                    "line67095", "line67096", "line67097", "line67098"};
constexpr const char* kSalaries[] = {"line67071", "line67072", "line67073", "line67074",
                                     "line67099", "line67100", "line67101", "line67102"};
// Indexed from 0 to 7, so it must hold as many letters as kFuelColumns: letterLine("line2", 3)
// gives "line2D", the Alberta line.
constexpr const char* kLetters = "ABCDEFGH";

// The field name is plain text, so it must match a name created in FormT2043CC::add_fields; the
// compiler cannot catch a misspelled one.
double sumCharts(const char* field) { return fieldSumValue(field, "T2043CC"); }
std::string letterLine(const char* prefix, int i) { return prefix + std::string(1, kLetters[i]); }

} // namespace

// ---------------------------------------------------------------- T2043

void FormT2043s::init() {
    formName = "T2043";
    if (!session().initAllForm) internalField = true;
    add_formData();
}

std::span<const LineDecl> FormT2043::lines() {
    // Rows.inc expands one list in several ways, depending on the macro defined before it:
    // dependencies here, the calculation table in calcTable() and the member declarations in the
    // class. The array is static because the returned span only points at it.
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/farm/T2043Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT2043::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/farm/T2043Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// pageNum holds for the fields created after it, so moving a new_field call past an assignment
// moves the field to another page.
void FormT2043::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    for (int i = 1; i <= farm::kFuelColumns; ++i) new_field("line5612" + std::to_string(i), kMoney);
    pageNum = 1;
    new_fields({{"line67062", kText}, {"line67061", kMoney}});
    pageNum = 2;
    for (const char* f : kOneProvince) new_field(f, kMoney);
    for (int i = 0; i < farm::kFuelColumns; ++i) new_field(letterLine("line2", i), kMoney);
    new_field("line2I", kMoney);
    pageNum = 3;
    for (const char* f : kRevenue) new_field(f, kMoney);
    for (const char* f : kSalaries) new_field(f, kMoney);
    new_fields({{"line67075", kMoney}, {"line67076", kMoney}});
    for (int i = 0; i < farm::kFuelColumns; ++i) new_field(letterLine("line4", i), kMoney);
    new_field("line4I", kMoney);
    pageNum = 4;
    new_fields({{"line5A", kMoney}, {"line5B", kMoney}, {"no_T5013", kText}});
    for (const char* f : kEntered) new_field(f, kMoney);
    new_fields({{"line5C_1", kMoney}, {"line5C", kMoney}, {"line5D", kMoney}});
}

int FormT2043::printNum() { return formula::anyNonZero(*this, {"line5D"}) ? 0 : -1; }

void FormT2043::line67061_cal() { result(sumCharts("line6")); }
// A chart that names one province has its amount in a single line6_ field and zero in the other
// seven; a chart that names none has zero in all eight. Adding over the charts therefore counts an
// operation at most once here.
void FormT2043::line67063_cal() { result(sumCharts("line6_ON")); }
void FormT2043::line67064_cal() { result(sumCharts("line6_MB")); }
void FormT2043::line67065_cal() { result(sumCharts("line6_SK")); }
void FormT2043::line67066_cal() { result(sumCharts("line6_AB")); }
void FormT2043::line67091_cal() { result(sumCharts("line6_NS")); }
void FormT2043::line67092_cal() { result(sumCharts("line6_PE")); }
void FormT2043::line67093_cal() { result(sumCharts("line6_NL")); }
void FormT2043::line67094_cal() { result(sumCharts("line6_NB")); }
// The credit of an operation in one province: its eligible expenses at the year's payment rate.
void FormT2043::line2A_cal() { result(num("line67063") * fed::kFuelChargeFarmRate); }
void FormT2043::line2B_cal() { result(num("line67064") * fed::kFuelChargeFarmRate); }
void FormT2043::line2C_cal() { result(num("line67065") * fed::kFuelChargeFarmRate); }
void FormT2043::line2D_cal() { result(num("line67066") * fed::kFuelChargeFarmRate); }
void FormT2043::line2E_cal() { result(num("line67091") * fed::kFuelChargeFarmRate); }
void FormT2043::line2F_cal() { result(num("line67092") * fed::kFuelChargeFarmRate); }
void FormT2043::line2G_cal() { result(num("line67093") * fed::kFuelChargeFarmRate); }
void FormT2043::line2H_cal() { result(num("line67094") * fed::kFuelChargeFarmRate); }
void FormT2043::line2I_cal() {
    double s = 0;
    for (int i = 0; i < farm::kFuelColumns; ++i) s += num(letterLine("line2", i));
    result(s);
}
// Column n of the charts is the nth province of kFuelProvinces: row 1 holds the revenue and row 4
// the salaries. Column 5, Nova Scotia, goes to line67095 and line67099.
void FormT2043::line67067_cal() { result(sumCharts("row1_col1")); }
void FormT2043::line67068_cal() { result(sumCharts("row1_col2")); }
void FormT2043::line67069_cal() { result(sumCharts("row1_col3")); }
void FormT2043::line67070_cal() { result(sumCharts("row1_col4")); }
void FormT2043::line67095_cal() { result(sumCharts("row1_col5")); }
void FormT2043::line67096_cal() { result(sumCharts("row1_col6")); }
void FormT2043::line67097_cal() { result(sumCharts("row1_col7")); }
void FormT2043::line67098_cal() { result(sumCharts("row1_col8")); }
void FormT2043::line67071_cal() { result(sumCharts("row4_col1")); }
void FormT2043::line67072_cal() { result(sumCharts("row4_col2")); }
void FormT2043::line67073_cal() { result(sumCharts("row4_col3")); }
void FormT2043::line67074_cal() { result(sumCharts("row4_col4")); }
void FormT2043::line67099_cal() { result(sumCharts("row4_col5")); }
void FormT2043::line67100_cal() { result(sumCharts("row4_col6")); }
void FormT2043::line67101_cal() { result(sumCharts("row4_col7")); }
void FormT2043::line67102_cal() { result(sumCharts("row4_col8")); }
// These totals come from the charts' own rows 2 and 5, not from adding the eight province columns
// above.
void FormT2043::line67075_cal() { result(sumCharts("row2")); }
void FormT2043::line67076_cal() { result(sumCharts("row5")); }
void FormT2043::line4A_cal() { result(sumCharts("line7")); }
void FormT2043::line4B_cal() { result(sumCharts("line8")); }
void FormT2043::line4C_cal() { result(sumCharts("line9")); }
void FormT2043::line4D_cal() { result(sumCharts("line10")); }
void FormT2043::line4E_cal() { result(sumCharts("line11")); }
void FormT2043::line4F_cal() { result(sumCharts("line12")); }
void FormT2043::line4G_cal() { result(sumCharts("line13")); }
void FormT2043::line4H_cal() { result(sumCharts("line14")); }
void FormT2043::line4I_cal() {
    double s = 0;
    for (int i = 0; i < farm::kFuelColumns; ++i) s += num(letterLine("line4", i));
    result(s);
}
void FormT2043::line5C_1_cal() { result(numSum(kEntered)); }
// The credit needs farming income on the return, and eligible farming
// expenses of at least the year's minimum unless amounts from partnerships
// are entered.
void FormT2043::line5D_cal() {
    // The income test looks at the T1 return, while the expense test looks at the sum of the
    // charts in line67061.
    const double gross = num("line14099", "T1"), net = num("line14100", "T1");
    const double eligible = num("line67061");
    bool entered = false;
    for (const char* f : kEntered) entered = entered || num(f) != 0;
    const double a = num("line5A"), b = num("line5B"), c = num("line5C");
    // Income is missing only when gross is zero and net is not positive. Gross of 80,000 with a
    // net loss of 5,000 passes, and so does a positive net with no gross.
    if (gross == 0 && !(net > 0)) return resultWhole(0);
    // Expenses equal to the minimum qualify. Below it, one non-zero entered amount is enough to
    // keep the credit, and the full sum of 5A, 5B and 5C is then given.
    if (eligible < fed::kFuelChargeFarmMinimumExpenses && !entered) return resultWhole(0);
    result(a + b + c);
}

// ---------------------------------------------------------------- T2043CC

void FormT2043CCs::init() {
    formName = "T2043CC";
    formAlias = "Return of Fuel Charge Proceeds to Farmers Tax Credit (calculation charts)";
    // The kinds of statement a chart can belong to. The calculations below branch on T2042 and
    // T5013 by name and treat other kinds alike, so a kind added here takes the T1163 to T1274
    // line numbers unless it gets its own branch.
    supFormName = "T1163/T1164/T1273/T1274/T2042/T5013";
    add_formData();
}

std::span<const LineDecl> FormT2043CC::lines() {
    // Built once, on the first call, and kept for the life of the program, since the span returned
    // below points into it.
    static const business::LineList list = [] {
        business::LineList l;
        static constexpr LineDecl kOwn[] = {
#define T1_ROWS_DECLS "forms/farm/T2043CCLines.inc"
#include "forms/Rows.inc"
        };
        l.add(kOwn);
        // The first text is the line to recalculate, the second the fields it depends on,
        // separated by spaces. They mirror the reads in the row methods: row3_col2 follows
        // row1_col2 and row2. A read added there without its name here would leave a stale figure.
        for (int n = 1; n <= farm::kFuelColumns; ++n) {
            l.add(cell("row3_col", n), cell("row1_col", n) + " row2");
            l.add(cell("row6_col", n), cell("row4_col", n) + " row5");
            l.add(cell("row7_col", n), cell("row3_col", n) + " " + cell("row6_col", n));
            l.add(cell("row8_col", n), "row2 row5 " + cell("row7_col", n));
            l.add(cell("row9_col", n), cell("row8_col", n) + " line6");
        }
        return l;
    }();
    return list.rows();
}

const CalcTable& FormT2043CC::calcTable() const {
    // The second list holds the methods that take a column number and are declared by hand in the
    // class.
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/farm/T2043CCLines.inc"
#include "forms/Rows.inc"
                             },
                             {CHART(row3_col), CHART(row6_col), CHART(row7_col), CHART(row8_col), CHART(row9_col)}};
    return t;
}

void FormT2043CC::add_fields() {
    FormDataSub::add_fields();
    pageNum = 0;
    // This order differs from the column order of kFuelProvinces; it does no harm because the
    // fields are found by name.
    for (const char* p : {"AB", "MB", "ON", "SK", "NS", "PE", "NL", "NB"}) new_field(std::string("line6_") + p, kMoney);
    pageNum = 1;
    new_field("province", kText);
    for (const char* f : {"line1", "line2", "line3", "line4", "line5", "line6"}) new_field(f, kMoney);
    pageNum = 2;
    for (int n = 1; n <= farm::kFuelColumns; ++n) {
        new_field(cell("row1_col", n), kMoney, 0, -1, nullptr, true);
        new_field(cell("row3_col", n), kPercent, 0, 6, nullptr, true);
        new_field(cell("row4_col", n), kMoney, 0, -1, nullptr, true);
        for (const char* col : {"row6_col", "row7_col", "row8_col"})
            new_field(cell(col, n), kPercent, 0, 6, nullptr, true);
        new_field(cell("row9_col", n), kMoney, 0, -1, nullptr, true);
    }
    new_fields({{"row2", kMoney}, {"row2_credit", kMoney}, {"row5", kMoney}});
    pageNum = 3;
    for (int k = 7; k <= 14; ++k) {
        new_field("line" + std::to_string(k) + "_1", kMoney);
        new_field("line" + std::to_string(k), kMoney);
    }
}

int FormT2043CC::printNum() { return formula::anyNonZero(*this, {"line6"}) ? 0 : -1; }

// An empty text stands for a chart with no statement, and the calculations below turn it into
// zero.
std::string FormT2043CC::statementKind() const { return supFormData ? supFormData->formName() : std::string(); }

// The chart reads its own statement copy, not the first copy of the kind
// its links name: the links only bring the recalculation.
double FormT2043CC::statement(const char* field) const {
    // Both a missing statement and a missing field read as 0, so a wrong line name shows up as a
    // zero and not as an error.
    if (!supFormData) return 0;
    // The value is taken straight from the copy's field below, so the read has to be reported here
    // by hand.
    traceRead(currCalculationField, field, supFormData->formName());
    const FieldData* f = supFormData->field(field);
    return f ? f->numValue : 0;
}

void FormT2043CC::line1_cal() {
    const std::string kind = statementKind();
    if (kind.empty() || kind == "T5013") return resultWhole(0);
    result(statement(kind == "T2042" ? "line9898" : "line9968"));
}
void FormT2043CC::line2_cal() {
    const std::string kind = statementKind();
    kind.empty() || kind == "T5013" ? resultWhole(0) : result(statement("line9937"));
}
void FormT2043CC::line3_cal() {
    const std::string kind = statementKind();
    kind.empty() || kind == "T5013" ? resultWhole(0) : result(statement("line9938"));
}

// Rows 1 to 9 spread the expenses of an operation in several provinces;
// an operation in one province has none.
void FormT2043CC::row2_cal() {
    // The gross figure has a different source for each kind; for a slip, box 125 counts only when
    // box 124 is not zero.
    const std::string kind = statementKind();
    double gross = 0;
    if (kind == "T2042") gross = statement("line9659");
    else if (kind == "T5013") gross = statement("box124") != 0 ? statement("box125") : 0;
    else if (!kind.empty()) gross = statement("line9959");
    const double credit = num("row2_credit");
    const bool one = formula::ticked("province");
    // Gross of 50,000 less a credit of 2,000 gives 48,000; a credit above the gross gives 0, not a
    // negative total. A named province also gives 0, which turns off the split in rows 3 to 9.
    result(one ? 0 : formula::floorZero(gross - credit));
}
void FormT2043CC::row5_cal() {
    const std::string kind = statementKind();
    // Stays zero for a T5013, so the split of a slip rests on revenue alone.
    double wages = 0;
    if (kind == "T2042") wages = statement("line9814");
    else if (!kind.empty() && kind != "T5013") wages = statement("line9815") + statement("line9816");
    result(formula::ticked("province") ? 0 : wages);
}
void FormT2043CC::row3_col_cal(int n) {
    // Revenue of 30,000 in a province out of 120,000 gives 25. A zero total gives a zero share
    // instead of a division by zero.
    const double total = num("row2"), part = num(cell("row1_col", n));
    total != 0 ? result(part / total * 100) : resultWhole(0);
}
void FormT2043CC::row6_col_cal(int n) {
    const double total = num("row5"), part = num(cell("row4_col", n));
    total != 0 ? result(part / total * 100) : resultWhole(0);
}
// Percentages are used as fractions when read and multiplied by 100 when stored, here and in rows
// 8 and 9. Shares of 60% and 40% give 100.
void FormT2043CC::row7_col_cal(int n) { result((num(cell("row3_col", n)) + num(cell("row6_col", n))) * 100); }
// The average of the two shares when both totals are known, else the one known share whole.
void FormT2043CC::row8_col_cal(int n) {
    // With both totals present, a row 7 of 100% becomes 50%. With no wages, row 6 is zero, so a
    // 60% revenue share stays 60%; halving it would lose part of the expenses.
    const double f = num("row2") != 0 && num("row5") != 0 ? 0.5 : 1;
    result(num(cell("row7_col", n)) * f * 100);
}
// A share of 50% of eligible expenses of 20,000 places 10,000 in the province.
void FormT2043CC::row9_col_cal(int n) { result(num(cell("row8_col", n)) * num("line6")); }

void FormT2043CC::line7_cal() { result(num("line7_1") * fed::kFuelChargeFarmRate); }
void FormT2043CC::line8_cal() { result(num("line8_1") * fed::kFuelChargeFarmRate); }
void FormT2043CC::line9_cal() { result(num("line9_1") * fed::kFuelChargeFarmRate); }
void FormT2043CC::line10_cal() { result(num("line10_1") * fed::kFuelChargeFarmRate); }
void FormT2043CC::line11_cal() { result(num("line11_1") * fed::kFuelChargeFarmRate); }
void FormT2043CC::line12_cal() { result(num("line12_1") * fed::kFuelChargeFarmRate); }
void FormT2043CC::line13_cal() { result(num("line13_1") * fed::kFuelChargeFarmRate); }
void FormT2043CC::line14_cal() { result(num("line14_1") * fed::kFuelChargeFarmRate); }

// Called once per province, so the amount lands under the one matching code. A blank province, or
// a code outside the eight, leaves them all at zero.
void FormT2043CC::oneProvince(const char* code) {
    const double eligible = num("line6");
    std::string p = text("province");
    // The cast to unsigned char is required: std::toupper is undefined for negative values, which
    // a plain char can hold for accented letters.
    for (char& ch : p) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    p == code ? result(eligible) : resultWhole(0);
}
void FormT2043CC::line6_AB_cal() { oneProvince("AB"); }
void FormT2043CC::line6_MB_cal() { oneProvince("MB"); }
void FormT2043CC::line6_ON_cal() { oneProvince("ON"); }
void FormT2043CC::line6_SK_cal() { oneProvince("SK"); }
void FormT2043CC::line6_NS_cal() { oneProvince("NS"); }
void FormT2043CC::line6_PE_cal() { oneProvince("PE"); }
void FormT2043CC::line6_NL_cal() { oneProvince("NL"); }
void FormT2043CC::line6_NB_cal() { oneProvince("NB"); }

} // namespace t1
