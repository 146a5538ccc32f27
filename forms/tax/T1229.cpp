#include "forms/tax/T1229.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace t1 {

using formula::excess;
using formula::floorZero;
namespace rates = fed::t1229;

// Only single lines are listed, since this form has no chart worked by row. The table is built on
// the first call and shared after that.
const CalcTable& FormT1229::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/tax/T1229Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// The rows are used as they stand, and the array is static so that the span returned stays valid.
std::span<const LineDecl> FormT1229::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/tax/T1229Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

namespace {
// These are the stems of field names. Each gets the endings 1, 2, 3 and _total, which makes 24
// fields, and row() builds the same names when it adds them up.
constexpr const char* kSummaryRows[] = {"CEE_renunciation", "CEE_assistance", "CDE_renunciation",
                                        "CDE_assistance", "METC_qualifying_expense", "CMETC_qualifying_expense"};
// The claims whose empty entry means the most allowed.
constexpr const char* kClaims[] = {"CCEE_line16", "CCDE_line16", "CCOGPE_line16", "CDE_line9", "COGPE_line9"};

// The pairs name the form first and then the box, the reverse of what fieldSumValue() takes. Boxes
// of different slips can be mixed in one sum.
double slips(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    double s = 0;
    for (const auto& [form, box] : boxes) s += fieldSumValue(box, form);
    return s;
}
// The claim: the most allowed when nothing is entered, else the amount
// entered up to that most.
void claim(const char* most, const char* entry) {
    const double m = FormData::num(most);
    // The test is on the entry and not on its amount, since an empty field asks for the most
    // allowed. With a most of 3,000, an empty entry gives 3,000, an entry of 1,200 gives 1,200 and
    // one of 5,000 is cut to 3,000.
    if (!formula::entered(entry)) return FormData::result(m);
    FormData::result(std::min(FormData::num(entry), m));
}
void row(const char* stem) {
    // Column 1 is filled from T5013 slips and column 2 from T101 slips; column 3 has no slip
    // behind it. The stem must be one of kSummaryRows for the names to exist.
    const std::string s = stem;
    FormData::result(FormData::num(s + "1") + FormData::num(s + "2") + FormData::num(s + "3"));
}
} // namespace

void FormT1229::add_fields() {
    FormData::add_fields();
    // Fields belong to the page that pageNum holds when they are added, so it is set before each
    // group and the order of the groups matters.
    pageNum = 1;
    new_field("id_number3", kText);
    for (const char* stem : kSummaryRows)
        for (const char* end : {"1", "2", "3", "_total"}) new_field(std::string(stem) + end, kMoney);
    // The rate fields, such as CCEE_line13, are given their text from the constants in fed::t1229.
    // The calculations then read the rate from the field and not from the constant.
    new_fields({{"interest_free_reduction", kMoney}, {"interest_free_expenses", kMoney}, {"CCEE_line1", kMoney},
                {"CCEE_line2", kMoney}, {"CCEE_line3", kMoney}, {"CCEE_line4", kMoney}, {"CCEE_subtotal2", kMoney},
                {"CCEE_line6", kMoney}, {"CCEE_line7", kMoney}, {"CCEE_line8", kMoney}, {"CCEE_line9", kMoney},
                {"CCEE_line10", kMoney}, {"CCEE_subtotal3", kMoney}, {"CCEE_lineA", kMoney},
                {"CCEE_line13", kPercent, 0, 0, rates::kCceeRatePercent.text}, {"CCEE_line14", kMoney},
                {"CCEE_lineB", kMoney}, {"CCEE_line16", kMoney}, {"CCDE_line1", kMoney}, {"CCDE_line2", kMoney},
                {"CCDE_line3", kMoney}, {"CCDE_line4", kMoney}, {"CCDE_subtotal2", kMoney}, {"CCDE_line6", kMoney},
                {"CCDE_line9", kMoney}, {"CCDE_line10", kMoney}, {"CCDE_subtotal3", kMoney}, {"CCDE_lineA", kMoney},
                {"CCDE_line13", kPercent, 0, 0, rates::kCcdeRatePercent.text}, {"CCDE_line14", kMoney},
                {"CCDE_lineB", kMoney}, {"CCDE_line16", kMoney}, {"CCOGPE_line1", kMoney},
                {"CCOGPE_line3", kMoney}, {"CCOGPE_line4", kMoney}, {"CCOGPE_subtotal2", kMoney},
                {"CCOGPE_line9", kMoney}, {"CCOGPE_line10", kMoney}, {"CCOGPE_subtotal3", kMoney},
                {"CCOGPE_lineA", kMoney}, {"CCOGPE_line13", kPercent, 0, 0, rates::kCcogpeRatePercent.text},
                {"CCOGPE_line14", kMoney}, {"CCOGPE_lineB", kMoney}, {"CCOGPE_line16", kMoney},
                {"CDE_line1", kMoney}, {"CDE_line2", kMoney}, {"CDE_lineC", kMoney}, {"COGPE_line1", kMoney},
                {"COGPE_line2", kMoney}, {"COGPE_lineC", kMoney}});
    // From here on the fields go to page 2. Lines C of the CDE and COGPE areas are on page 1 and
    // the rest of their calculation is here.
    pageNum = 2;
    new_fields({{"CDE_line3", kMoney}, {"CDE_line4", kMoney}, {"CDE_lineD", kMoney}, {"CDE_line5", kMoney},
                {"CDE_line6", kMoney}, {"CDE_lineE", kMoney}, {"CDE_lineF", kMoney}, {"CDE_lineG", kMoney},
                {"CDE_line7", kPercent, 0, 0, rates::kCdeAreaRatePercent.text}, {"CDE_line8", kMoney},
                {"CDE_lineH", kMoney}, {"CDE_line9", kMoney}, {"COGPE_line3", kMoney}, {"COGPE_line4", kMoney},
                {"COGPE_lineD", kMoney}, {"COGPE_line5", kMoney}, {"COGPE_line6", kMoney}, {"COGPE_lineE", kMoney},
                {"COGPE_lineF", kMoney}, {"COGPE_lineG", kMoney},
                {"COGPE_line7", kPercent, 0, 0, rates::kCogpeAreaRatePercent.text}, {"COGPE_line8", kMoney},
                {"COGPE_lineH", kMoney}, {"COGPE_line9", kMoney}, {"CCEE_line17", kMoney}, {"CCDE_line17", kMoney},
                {"CCOGPE_line17", kMoney}, {"other_expenses", kText}, {"other_credits", kText},
                {"partIII_line1", kMoney}, {"partIII_line2", kMoney}, {"partIII_line2_1", kMoney},
                {"partIII_line3", kMoney}, {"partIII_line4", kMoney}, {"resource_profit", kMoney},
                {"inclusion_rate", kPercent, 0, 2}, {"METC_line1", kMoney}, {"METC_line2", kMoney},
                {"METC_line3", kMoney}, {"CMETC_line1", kMoney}, {"CMETC_line2", kMoney}, {"CMETC_line3", kMoney},
                {"partV_line1", kMoney}, {"depletion_allowances", kText}});
}

void FormT1229::init_value() {
    // In these five fields an empty entry has a meaning of its own in claim(), so they are marked
    // noAutoClear. A name without a field is passed over.
    for (const char* n : kClaims)
        if (FieldData* f = field(n)) f->noAutoClear = true;
}

// A balance carried in a pool does not count here: only the part III total, the two credit lines
// and partV_line1 are looked at.
int FormT1229::printNum() { return printWhenAny(*this, {"partIII_line4", "METC_line3", "CMETC_line3", "partV_line1"}); }

// ---------------------------------------------------------------- slips

void FormT1229::CEE_renunciation1_cal() { result(fieldSumValue("box190", "T5013")); }
void FormT1229::CEE_assistance1_cal() { result(fieldSumValue("box192", "T5013")); }
void FormT1229::CDE_renunciation1_cal() { result(fieldSumValue("box191", "T5013")); }
void FormT1229::CDE_assistance1_cal() { result(fieldSumValue("box193", "T5013")); }
void FormT1229::METC_qualifying_expense1_cal() { result(fieldSumValue("box194", "T5013")); }
void FormT1229::CMETC_qualifying_expense1_cal() { result(fieldSumValue("box239", "T5013")); }
// The second column holds the same six figures as the first, read from T101. The box numbers do
// not follow the order of the rows, so each is matched one by one.
void FormT1229::CEE_renunciation2_cal() { result(fieldSumValue("box120", "T101")); }
void FormT1229::CEE_assistance2_cal() { result(fieldSumValue("box124", "T101")); }
void FormT1229::CDE_renunciation2_cal() { result(fieldSumValue("box121", "T101")); }
void FormT1229::CDE_assistance2_cal() { result(fieldSumValue("box125", "T101")); }
void FormT1229::METC_qualifying_expense2_cal() { result(fieldSumValue("box128", "T101")); }
void FormT1229::CMETC_qualifying_expense2_cal() { result(fieldSumValue("box122", "T101")); }
// The total fields use row(), so a figure in column 3 is added to those from the slips.
void FormT1229::CEE_renunciation_total_cal() { row("CEE_renunciation"); }
void FormT1229::CEE_assistance_total_cal() { row("CEE_assistance"); }
void FormT1229::CDE_renunciation_total_cal() { row("CDE_renunciation"); }
void FormT1229::CDE_assistance_total_cal() { row("CDE_assistance"); }
void FormT1229::METC_qualifying_expense_total_cal() { row("METC_qualifying_expense"); }
void FormT1229::CMETC_qualifying_expense_total_cal() { row("CMETC_qualifying_expense"); }
void FormT1229::interest_free_reduction_cal() { result(slips({{"T5013", "box196"}, {"T101", "box130"}})); }
// Each kind of slip reports this in two boxes, so four boxes are added up.
void FormT1229::interest_free_expenses_cal() {
    result(slips({{"T101", "box123"}, {"T101", "box129"}, {"T5013", "box195"}, {"T5013", "box240"}}));
}

// ---------------------------------------------------------------- CCEE

void FormT1229::CCEE_line3_cal() { result(slips({{"T5013", "box173"}, {"T5013", "box206"}})); }
// The additions to the pool. The opening balance on CCEE_line1 stays out and joins in at line A.
void FormT1229::CCEE_subtotal2_cal() { result(numSum({"CCEE_line2", "CCEE_line3", "CCEE_line4"})); }
// The amount comes from the form of the province of residence on December 31: for BC, line68800 of
// T1231. Only four provinces have such a form here, and any other code gives 0. It counts among
// the deductions and so lowers the pool.
void FormT1229::CCEE_line8_cal() {
    const std::string province = text("dec31_province_internal", "ID");
    if (province == "BC") return result(num("line68800", "T1231"));
    if (province == "MB") return result(num("line68850", "T1241"));
    if (province == "ON") return result(num("line63220_1", "ON479"));
    if (province == "SK") return result(num("line63600", "T1279"));
    resultWhole(0);
}
void FormT1229::CCEE_line9_cal() { result(fieldSumValue("box179", "T5013")); }
void FormT1229::CCEE_subtotal3_cal() {
    result(numSum({"CCEE_line6", "CCEE_line7", "CCEE_line8", "CCEE_line9", "CCEE_line10"}));
}
// An opening balance of 10,000 with 4,000 added and 6,000 deducted leaves 8,000. The result may be
// negative and is kept that way.
void FormT1229::CCEE_lineA_cal() { result(num("CCEE_line1") + num("CCEE_subtotal2") - num("CCEE_subtotal3")); }
void FormT1229::CCEE_line14_cal() { result(floorZero(num("CCEE_lineA") * num("CCEE_line13"))); }
void FormT1229::CCEE_lineB_cal() { claim("CCEE_line14", "CCEE_line16"); }
void FormT1229::CCEE_line17_cal() { result(excess("CCEE_lineA", "CCEE_lineB")); }

// ---------------------------------------------------------------- CCDE

void FormT1229::CCDE_line3_cal() { result(fieldSumValue("box174", "T5013")); }
void FormT1229::CCDE_subtotal2_cal() { result(numSum({"CCDE_line2", "CCDE_line3", "CCDE_line4"})); }
void FormT1229::CCDE_line9_cal() { result(fieldSumValue("box180", "T5013")); }
void FormT1229::CCDE_subtotal3_cal() { result(numSum({"CCDE_line6", "CCDE_line9", "CCDE_line10"})); }
// A negative oil and gas property balance is carried into this pool.
void FormT1229::CCDE_lineA_cal() {
    // Only a negative balance is taken over: with 2,000 in this pool and -500 in the other, line A
    // is 1,500, while +500 in the other changes nothing. CCOGPE_lineA must be worked out before
    // this line.
    const double cogpe = num("CCOGPE_lineA");
    result(num("CCDE_line1") + num("CCDE_subtotal2") - num("CCDE_subtotal3") + (cogpe < 0 ? cogpe : 0));
}
void FormT1229::CCDE_line14_cal() { result(floorZero(num("CCDE_lineA") * num("CCDE_line13"))); }
void FormT1229::CCDE_lineB_cal() { claim("CCDE_line14", "CCDE_line16"); }

// ---------------------------------------------------------------- CCOGPE

void FormT1229::CCOGPE_line3_cal() { result(fieldSumValue("box175", "T5013")); }
void FormT1229::CCOGPE_subtotal2_cal() { result(numSum({"CCOGPE_line3", "CCOGPE_line4"})); }
void FormT1229::CCOGPE_line9_cal() { result(fieldSumValue("box181", "T5013")); }
void FormT1229::CCOGPE_subtotal3_cal() { result(numSum({"CCOGPE_line9", "CCOGPE_line10"})); }
// The balance is left without a floor on purpose of the line above: CCDE_lineA needs to see the
// negative amount, which a 0 here would hide.
void FormT1229::CCOGPE_lineA_cal() {
    result(num("CCOGPE_line1") + num("CCOGPE_subtotal2") - num("CCOGPE_subtotal3"));
}
// Since the negative balance goes to the other pool, the floor makes the claim in this one 0.
void FormT1229::CCOGPE_line14_cal() { result(floorZero(num("CCOGPE_lineA") * num("CCOGPE_line13"))); }
void FormT1229::CCOGPE_lineB_cal() { claim("CCOGPE_line14", "CCOGPE_line16"); }

// ---------------------------------------------------------------- CDE and COGPE areas

void FormT1229::CDE_lineC_cal() { result(numSum({"CDE_line1", "CDE_line2"})); }
void FormT1229::CDE_lineD_cal() { result(numSum({"CDE_line3", "CDE_line4"})); }
void FormT1229::CDE_lineE_cal() { result(numSum({"CDE_line5", "CDE_line6"})); }
// Line F is the excess of D over E, and line G then the excess of C over F: with C 9,000, D 4,000
// and E 1,000, F is 3,000 and G is 6,000.
void FormT1229::CDE_lineF_cal() { result(excess("CDE_lineD", "CDE_lineE")); }
void FormT1229::CDE_lineG_cal() { result(excess("CDE_lineC", "CDE_lineF")); }
void FormT1229::CDE_lineH_cal() { claim("CDE_line8", "CDE_line9"); }
void FormT1229::COGPE_lineC_cal() { result(numSum({"COGPE_line1", "COGPE_line2"})); }
void FormT1229::COGPE_lineD_cal() { result(numSum({"COGPE_line3", "COGPE_line4"})); }
void FormT1229::COGPE_lineE_cal() { result(numSum({"COGPE_line5", "COGPE_line6"})); }
void FormT1229::COGPE_lineF_cal() { result(excess("COGPE_lineD", "COGPE_lineE")); }
// The steps are those of the CDE area with the COGPE fields, so a change to one area's rule has to
// be made in both.
void FormT1229::COGPE_lineG_cal() { result(excess("COGPE_lineC", "COGPE_lineF")); }
void FormT1229::COGPE_lineH_cal() { claim("COGPE_line8", "COGPE_line9"); }

// ---------------------------------------------------------------- part III and the credits

void FormT1229::partIII_line1_cal() {
    result(numSum({"CCEE_lineB", "CCDE_lineB", "CCOGPE_lineB"}) + fieldSumValue("line22400", "T5003"));
}
void FormT1229::partIII_line2_cal() { result(fieldSumValue("box176", "T5013")); }
void FormT1229::partIII_line4_cal() {
    result(numSum({"partIII_line1", "partIII_line2", "partIII_line2_1", "partIII_line3"}));
}
// The credit lines are worked apart from part III and do not enter its total.
void FormT1229::METC_line3_cal() { result(excess("METC_line1", "METC_line2")); }
void FormT1229::CMETC_line3_cal() { result(excess("CMETC_line1", "CMETC_line2")); }

} // namespace t1
