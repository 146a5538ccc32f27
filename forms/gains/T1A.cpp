/*
 * Sorts the year's T1 amounts into incomes and losses, totals them on lines A and B, and finds
 * losses available to carry back. Most income and loss methods come in pairs: one keeps the
 * positive part of an amount, the other shows the negative part as a positive figure. Lines K, M
 * and O draw on losses from other forms and, with lines G and I, are the limits form_validate
 * holds the entered carry-back amounts to. Line S restates the net capital loss on the way to line
 * M, and sectionIII_result divides the factor out again.
 */
#include "forms/gains/T1A.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"

#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using formula::n;

namespace {

// T1ALines.inc is expanded three ways: as these declarations, as the table in calcTable and as
// members in the class, so a line added there reaches all three.
constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/gains/T1ALines.inc"
#include "forms/Rows.inc"
};

double t1(const char* name) { return FormData::num(name, "T1"); }
double t1Sum(std::initializer_list<const char*> names) {
    double s = 0;
    for (const char* l : names) s += t1(l);
    return s;
}
// A loss shown as a positive amount.
double lossPart(double v) { return v <= 0 ? -v : 0; }

// Deductions can outweigh the income lines, so the result may be negative: income1 takes it when
// above 0 and loss1 when below, never both.
double employment() {
    return t1("line10100") + t1("line10400") - t1("line20700") - t1("line21200") - t1("line22900") -
           t1("line23100");
}
// Investment income less carrying charges and exploration and development
// expenses (line 22400), which the form deducts there.
double investment() { return t1("line12000") + t1("line12100") - t1("line22100") - t1("line22400"); }
// The two lines are netted before sectionII_line1 and sectionII_line2 split the sign: -8,000 and
// 3,000 give -5,000, so the first shows 5,000 and the second 0.
double farmingFishing() { return t1("line14100") + t1("line14300"); }

// The carry-back amounts of each section and the field holding the amount
// available to carry back.
struct Section {
    // form_validate looks these names up with field() and uses the result directly, so each amount
    // and its limit must be created in add_fields.
    const char* amounts[3];
    const char* limit;
};
const Section kSections[] = {
    {{"line66250", "line66260", "line66270"}, "lineG"}, {{"line66300", "line66310", "line66320"}, "lineI"},
    {{"line66360", "line66370", "line66380"}, "lineM"}, {{"line66420", "line66430", "line66440"}, "lineO"},
    {{"line66480", "line66490", "line66500"}, "lineK"},
};

} // namespace

void FormT1As::init() {
    formName = "T1A";
    add_formData();
}

void FormT1As::add_cal_srcs() { declareLines(*this, kLines); }

const CalcTable& FormT1A::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/gains/T1ALines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1A::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"name", kText}, {"SIN", kSIN}, {"address", kText}, {"city", kText}, {"prov", kText},
                {"postal_code", kText}});
    for (int i = 1; i <= 11; ++i) new_field("income" + std::to_string(i), kMoney);
    new_field("income20", kMoney);
    // The numbers skip 10, 11 and 20. lineB_cal sums exactly this set, so a loss added here must
    // be added there.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 21})
        new_field("loss" + std::to_string(i), kMoney);
    new_fields({{"lineA", kMoney}, {"lineB", kMoney}});
    pageNum = 2;
    new_fields({{"income22", kMoney}, {"lineNote2", kMoney}, {"lineC_1", kMoney}, {"lineC", kMoney}, {"lineD", kMoney},
                {"sectionII_line1", kMoney}, {"sectionII_line2", kMoney}, {"lineE", kMoney}, {"lineF", kMoney},
                {"lineG", kMoney}, {"line66250", kMoney, 0, 0}, {"line66260", kMoney, 0, 0},
                {"line66270", kMoney, 0, 0}, {"lineH_1", kMoney}, {"lineH", kMoney}, {"sectionI_result", kMoney},
                {"lineI", kMoney}, {"line66300", kMoney, 0, 0}, {"line66310", kMoney, 0, 0},
                {"line66320", kMoney, 0, 0}, {"lineJ_1", kMoney}, {"lineJ", kMoney}, {"sectionII_result", kMoney},
                {"lineK", kMoney}, {"line66480", kMoney, 0, 0}, {"line66490", kMoney, 0, 0},
                {"line66500", kMoney, 0, 0}, {"lineL_1", kMoney}, {"lineL", kMoney}, {"sectionV_result", kMoney}});
    pageNum = 3;
    new_fields({{"lineR", kMoney}, {"lineS_1", kPercent}, {"lineS", kNumber},
                {"lineM", kMoney}, {"line66360", kMoney, 0, 0}, {"line66370", kMoney, 0, 0},
                {"line66380", kMoney, 0, 0}, {"lineN_1", kMoney}, {"lineN", kMoney}, {"lineV", kMoney},
                {"sectionIII_result", kMoney}, {"lineO", kMoney}, {"line66420", kMoney, 0, 0},
                {"line66430", kMoney, 0, 0}, {"line66440", kMoney, 0, 0}, {"lineP_1", kMoney}, {"lineP", kMoney},
                {"sectionIV_result", kMoney}, {"line66550_year", kYear}, {"line66550_month", kMonth},
                {"line66550_day", kDay}, {"first_name", kText}, {"last_name", kText}, {"telephone", kText}});
}

// An entered factor of 0 stays an entry. Nothing is preset: a copy without
// entries is not kept in the return file.
void FormT1A::init_value() {
    if (FieldData* f = field("lineS")) f->noAutoClear = true;
}

// No section may carry back more than it has available.
bool FormT1A::form_validate(FieldData& f, const std::string& typedText) {
    for (const Section& s : kSections)
        for (const char* a : s.amounts) {
            if (f.fieldName != a) continue;
            // The typed text stands in for the field being edited; only the other two amounts are
            // read from their stored values.
            double total = numberOf(typedText);
            // Both pointers come from the same array, so comparing them is enough to skip the
            // edited field.
            for (const char* other : s.amounts)
                if (other != a) total += field(other)->numValue;
            // With 5,000 available and 2,000 and 1,000 already entered, typing 2,500 makes 5,500
            // and is refused, while 2,000 reaches exactly 5,000 and is accepted.
            if (total > field(s.limit)->numValue) {
                setMsgBox("Exceed the total amount available to carry back.");
                return false;
            }
            return true;
        }
    return true;
}

int FormT1A::printNum() { return formula::anyNonZero(*this, {"lineH", "lineJ", "lineL", "lineN", "lineP"}) ? 0 : -1; }

void FormT1A::name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void FormT1A::SIN_cal() { resultText(text("SIN", "ID")); }

// ---------------------------------------------------------------- section I

void FormT1A::income1_cal() { result(floorZero(employment())); }
void FormT1A::loss1_cal() { result(lossPart(employment())); }
void FormT1A::income2_cal() { result(floorZero(investment())); }
void FormT1A::loss2_cal() { result(lossPart(investment())); }
// For rows whose two sides read one T1 line: an amount of -300 there gives an income of 0 and a
// loss of 300.
#define T1A_PAIR(i, line)                                         \
    void FormT1A::income##i##_cal() { result(floorZero(t1(line))); } \
    void FormT1A::loss##i##_cal() { result(lossPart(t1(line))); }
T1A_PAIR(3, "line12200")
T1A_PAIR(4, "line12600")
T1A_PAIR(5, "line13500")
T1A_PAIR(6, "line13700")
T1A_PAIR(7, "line13900")
T1A_PAIR(8, "line14100")
T1A_PAIR(9, "line14300")
#undef T1A_PAIR
void FormT1A::income10_cal() { result(floorZero(t1("line12700"))); }
void FormT1A::loss21_cal() { result(lossPart(t1("line12701"))); }
void FormT1A::income11_cal() { result(floorZero(t1("line14700"))); }
// From here to loss18 the positive amount of a T1 line is itself the loss, so floorZero is used;
// lossPart would turn it into 0.
void FormT1A::loss12_cal() { result(floorZero(t1("line25300"))); }
void FormT1A::loss13_cal() { result(floorZero(t1("line25400"))); }
void FormT1A::loss14_cal() { result(floorZero(t1("line21700"))); }
void FormT1A::loss15_cal() { result(floorZero(t1("line24400"))); }
void FormT1A::loss17_cal() { result(floorZero(t1("line24900") + t1("line24901"))); }
void FormT1A::loss18_cal() { result(floorZero(t1("line25000"))); }
// The floor applies to the sum, not to each line, so a negative amount on one line reduces the
// others.
void FormT1A::income20_cal() {
    result(floorZero(t1Sum({"line11300", "line11400", "line11500", "line11600", "line11700", "line11900", "line12500",
                            "line12800", "line12905", "line12906", "line12900", "line13000", "line13010"})));
}
void FormT1A::lineA_cal() {
    result(numSum({"income1", "income2", "income3", "income4", "income5", "income6", "income7", "income8", "income9",
                   "income10", "income11", "income20"}));
}
void FormT1A::lineB_cal() {
    result(numSum({"loss1", "loss2", "loss3", "loss4", "loss5", "loss6", "loss7", "loss8", "loss9", "loss12",
                   "loss13", "loss14", "loss15", "loss16", "loss17", "loss18", "loss19", "loss21"}));
}
void FormT1A::income22_cal() {
    result(floorZero(t1Sum({"line20800", "line20805", "line21000", "line21300", "line21400", "line21500", "line21900",
                            "line22000", "line22200", "line22215", "line22300", "line23200", "line23500"})));
}

// ---------------------------------------------------------------- section II

void FormT1A::sectionII_line1_cal() { result(lossPart(farmingFishing())); }
void FormT1A::sectionII_line2_cal() { result(floorZero(farmingFishing())); }

// ---------------------------------------------------------------- the sections

void FormT1A::lineH_1_cal() { result(numSum({"line66250", "line66260", "line66270"})); }
void FormT1A::lineJ_1_cal() { result(numSum({"line66300", "line66310", "line66320"})); }
// The five forms are added before the sign is tested, so a profit offsets a loss: -4,000 on one
// and 1,500 on another give 2,500.
void FormT1A::lineK_cal() {
    double s = 0;
    for (const char* f : {"T2042", "T1163", "T1164", "T1273", "T1274"}) s += fieldSumValue("line14100_1", f);
    result(lossPart(s));
}
void FormT1A::lineL_1_cal() { result(numSum({"line66480", "line66490", "line66500"})); }
// The net capital loss of the year, at the year's inclusion rate.
void FormT1A::lineR_cal() { result(lossPart(num("line19900", "S3"))); }
// The factor that restates the loss (line S) is 1 unless the person enters
// another (an entered 0 counts).
double FormT1A::factor() { return formula::entered("lineS") ? n("lineS") : 1; }
void FormT1A::lineM_cal() { result(n("lineR") * factor()); }
void FormT1A::lineN_1_cal() { result(numSum({"line66360", "line66370", "line66380"})); }
void FormT1A::sectionIII_result_cal() {
    const double f = factor();
    // A factor of 0 is an accepted entry, so it has to be caught before the division.
    if (f == 0) return resultWhole(0);
    // Reverses the factor used for line M: 6,000 on line V at 1.5 is 4,000.
    result(n("lineV") / f);
}
// The year's listed personal property loss: both periods of the year.
void FormT1A::lineO_cal() {
    // The periods are added before the loss is taken: -2,000 and 500 give 1,500.
    result(lossPart(fieldSumValue("eighth_gain", "S3") + fieldSumValue("P1_eighth_gain", "S3")));
}
void FormT1A::lineP_1_cal() { result(numSum({"line66420", "line66430", "line66440"})); }

} // namespace t1
