#include "forms/business/T2125.h"

#include "forms/Rows.h"

#include "forms/Formula.h"
#include "model/FieldData.h"

#include <algorithm>
#include <string>

namespace t1 {

using business::cell;
using formula::floorZero;
using formula::ticked;

namespace {

const business::CcaStyle kCca{};
// This form's motor chart has the second lease column switched on. motorFields and kBlocks both
// take this object, so the chart's fields and its formulas agree on the columns.
const business::MotorStyle kMotor{.secondLeaseColumn = true};

// The expense lines of part 4 that are entered, in the form's order.
constexpr const char* kExpenses[] = {"line8521", "line8523", "line8590", "line8690", "line8710", "line8760",
                                     "line8810", "line8811", "line8860", "line8871", "line8910", "line8960",
                                     "line9060", "line9180", "line9200", "line9220", "line9224", "line9275"};

const business::StatementBlocks kBlocks{.cca = &kCca, .motor = &kMotor};

} // namespace

// ---------------------------------------------------------------- rows and formulas

const business::LineSet& FormT2125::lineSet() {
    // Start rows and later rows come from one list, expanded under two macros. Their order in
    // T2125Lines.inc is kept within each array.
    static constexpr LineDecl kStart[] = {
#define T1_ROWS_START_DECLS "forms/business/T2125Lines.inc"
#include "forms/Rows.inc"
    };
    static constexpr LineDecl kRest[] = {
#define T1_ROWS_LATER_DECLS "forms/business/T2125Lines.inc"
#include "forms/Rows.inc"
    };
    static const business::LineSet set = business::statementLines(kStart, kRest, kBlocks);
    return set;
}

const CalcTable& FormT2125::calcTable() const {
    // Built on the first call and then shared by all copies of the form, so it must hold nothing
    // that belongs to one copy.
    static const CalcTable t = business::statementCalcs(
        {
#define T1_ROWS_CALCS "forms/business/T2125Lines.inc"
#include "forms/Rows.inc"
        },
        {}, kBlocks);
    return t;
}

// ---------------------------------------------------------------- fields

void FormT2125::startFields() {
    pageNum = 0;
    new_fields({{"first_name_ID", kText},
                {"last_name_ID", kText},
                {"deceased_year_ID", kYear},
                {"deceased_month_ID", kMonth},
                {"deceased_day_ID", kDay},
                {"netfile", kText},
                {"netfile135", kText},
                {"netfile139", kText},
                {"netfile137", kText},
                {"only_income", kMoney},
                {"earnedIncome", kMoney},
                {"flipPropertyIncome", kMoney},
                {"line13500", kMoney},
                {"line13500fromT4", kMoney},
                {"line13900", kMoney},
                {"line13900fromT4", kMoney},
                {"line13700", kMoney},
                {"line13700fromT4", kMoney},
                {"line13499", kMoney},
                {"line13899", kMoney},
                {"line13699", kMoney},
                {"T1139_lineG", kMoney, 0, -1, "0"},
                {"T1139_lineL", kMoney, 0, -1, "0"},
                {"noLine5554", kMoney}});
    pageNum = 1;
    new_fields({{"communalOrg", kText},
                {"line_in_T1", kText},
                {"employer_id", kText},
                {"reconciliation", kText},
                {"flip_property", kText},
                {"fiscal_to_month", kMonth},
                {"fiscal_to_day", kDay}});
    pageNum = 2;
    new_fields({{"part1", kText}, {"part2", kText}, {"line8299", kMoney, 0, 0}});
    pageNum = 3;
    new_fields({{"line9946", kMoney, 0, 0}});
}

void FormT2125::internalFields() {
    pageNum = 0;
    new_fields({{"line9368_noCCA", kMoney, 0, 0},
                {"line9369_noCCA", kMoney, 0, 0},
                {"line9946_noCCA", kMoney, 0, 0},
                {"line_M_noCCA", kMoney},
                {"line_O_noCCA_1", kMoney},
                {"line_O_noCCA", kMoney},
                {"line_Q_noCCA", kMoney},
                {"net_income", kMoney},
                {"capitalGain_deduction", kMoney},
                {"motor_expense", kMoney, 0, -1, "0"},
                {"motor_interest", kMoney, 0, -1, "0"}});
    pageNum = 1;
    new_fields({{"motor", kText},
                {"name", kText},
                {"business_name", kText},
                {"city", kText},
                {"last_year_business_yes", kText},
                {"last_year_business_no", kText},
                {"main_product", kText},
                {"industry_code", kText},
                {"person_preparing_form", kText},
                {"accounting_method_cash", kText},
                {"accounting_method_accrual", kText},
                {"url1", kText},
                {"url2", kText},
                {"url3", kText},
                {"url4", kText},
                {"url5", kText},
                {"SIN", kSIN},
                {"business_number", kBusinessNumber},
                {"business_address", kText, 3},
                {"postal_code", kText, 5},
                {"fiscal_from_year", kYear},
                {"fiscal_from_month", kMonth},
                {"fiscal_from_day", kDay},
                {"fiscal_to_year", kYear},
                {"tax_shelter_id_number", kTaxShelter},
                {"partnership_id_number", kPartnership},
                {"percentage_of_partnership", kPercent, 0, 4},
                {"website_number", kNumber},
                {"website_percentage", kPercent, 0, 0}});
    pageNum = 2;
    for (const char* f : {"line_A", "part1_line_i", "line_B", "part1_line_ii", "part1_line_iii", "part1_line_iv",
                          "line_C", "line_D", "part2_line_i", "line_E", "part2_line_ii", "part2_line_iii",
                          "part2_line_iv", "line_F", "other_income_amt", "line_H_1", "line_H"})
        new_field(f, kMoney);
    new_fields({{"line8000", kMoney, 0, 0}, {"line8290", kMoney, 0, 0}, {"line8230", kMoney, 0, 0},
                {"other_income", kText}});
    pageNum = 3;
    for (const char* f : {"line_I", "income_subtotal", "line_J", "line_K", "line_L", "line_M", "line_N", "line_O_1",
                          "line_O", "line_Q"})
        new_field(f, kMoney);
    for (const char* f : {"line8300", "line8320", "line8360", "line8340", "line8450", "line8500", "line8518",
                          "line8519"})
        new_field(f, kMoney, 0, 0);
    // A line added to kExpenses gets its field here and enters both line9368 and line9368_noCCA.
    // To be filed it must also be added to kByField in add_netfile_fields, which is a separate
    // list.
    for (const char* f : kExpenses) new_field(f, kMoney, 0, 0);
    // These lines stay out of kExpenses because the totals add them by name: line9936 has to be
    // missing from line9368_noCCA, and a shared list could not do that.
    new_fields({{"line9281", kMoney, 0, 0}, {"line9936", kMoney, 0, 0}, {"line9270", kMoney, 0, 0},
                {"other_expenses", kText}});
    for (const char* f : {"line9368", "line9369", "line9974", "line9943", "line9945"}) new_field(f, kMoney, 0, 0);
    pageNum = 4;
    partnershipExpenseFields();
    homeExpenseFields("other_expenses1");
    partnerFields();
    for (const char* f : {"line9931", "line9932", "line9933"}) new_field(f, kMoney, 0, 0);
    pageNum = 5;
    // The allowance chart is spread over three pages, but each part gets the same kCca, which
    // kBlocks also hands to the formulas.
    business::ccaAreaAFields(*this, kCca);
    pageNum = 6;
    business::ccaAreaBToDFields(*this, kCca);
    pageNum = 7;
    business::ccaAreaEFields(*this, kCca);
    pageNum = 8;
    business::motorFields(*this, kMotor);
    new_fields({{"Dec31", kFlag}, {"fiscalYearChange", kFlag}});
}

void FormT2125::init_value() {
    if (!built()) return;
    businessInitValues();
    if (FieldData* f = field("line_in_T1")) f->setFieldValue("13500");
}

// ---------------------------------------------------------------- checks and edits

bool FormT2125::form_validate(FieldData& f, const std::string& typedText) {
    return entryOk(f, typedText);
}

void FormT2125::Form_Change(FieldData& f) {
    optionBox("last_year_business_yes", "last_year_business_no", f);
    optionBox("part1", "part2", f);
    optionBox("accounting_method_cash", "accounting_method_accrual", f);
    optionBox("EPOP_agreement_yes", "EPOP_agreement_no", f);
    // Testing the field name keeps other edits from touching the child forms. T1139 and MOTOR use
    // different slots, so both can be attached at once.
    if (f.fieldName == "reconciliation") couple(f, "T1139", 1);
    if (f.fieldName == "motor") couple(f, "MOTOR", 3);
}

int FormT2125::printNum() {
    if (!built()) return -1;
    FieldData* gross = field("line8299");
    FieldData* expenses = field("line_L");
    // Net income is not looked at: a copy prints when its gross income or line_L is non-zero. A
    // field that can't be found counts as zero.
    return (gross && gross->numValue != 0) || (expenses && expenses->numValue != 0) ? 0 : -1;
}

// ---------------------------------------------------------------- identification

void FormT2125::name_cal() { nameFromId(); }
void FormT2125::SIN_cal() { sinFromId(); }

// ---------------------------------------------------------------- income and expenses

void FormT2125::line_C_cal() {
    // An amount left in line_B after a switch to part2 must not count, so the tick is tested
    // before the lines are read.
    if (!ticked("part1")) return resultWhole(0);
    result(num("line_B") + num("part1_line_iv"));
}
void FormT2125::line_F_cal() {
    // The same guard for the professional part. With one of the pair ticked, at most one of line_C
    // and line_F is non-zero.
    if (!ticked("part2")) return resultWhole(0);
    result(num("line_E") + num("part2_line_iv"));
}
void FormT2125::line_I_cal() {
    if (!ticked("part1")) return resultWhole(0);
    result(num("line8299"));
}
// Professional income has no cost of goods sold: its gross income goes whole.
void FormT2125::line_K_cal() {
    // With gross income of 100,000 and line8519 at 40,000, part1 gives 40,000 and part2 gives
    // 100,000. With neither ticked the line is 0.
    if (ticked("part1")) return result(num("line8519"));
    if (ticked("part2")) return result(num("line8299"));
    resultWhole(0);
}
// The MOTOR child's expense counts only while the child is attached.
void FormT2125::line9281_cal() {
    const double own = num("chartA_line16");
    const double child = num("motor_expense");
    // With 2,000 from the chart and 500 from the child, the line is 2,500 while motor is ticked
    // and 2,000 once it is not, even if motor_expense still holds the 500.
    result(ticked("motor") ? own + child : own);
}
// The capital cost allowance of the business use of the home goes to part 7.
// The allowance less its personal part and the home's part (claimed with
// the home expenses): never below 0.
void FormT2125::line9936_cal() {
    // For example, 3,000 less 400 personal and 600 home gives 2,000, while 900 less the same two
    // gives -100, which becomes 0.
    result(floorZero(num("total_CCA") - num("personal_part") - num("home_expense11")));
}
void FormT2125::line9368_cal() {
    // line9936 is already net of its personal and home parts, so it is added as it stands.
    double s = num("line9281") + num("line9936") + num("line9270");
    for (const char* f : kExpenses) s += num(f);
    result(s);
}
void FormT2125::line_M_cal() { result(business::partnerShare(num("line9369"), num("percentage_of_partnership"))); }
void FormT2125::line9368_noCCA_cal() {
    // The total of line9368_cal without line9936. An expense added by name to one of the two
    // methods must be added to the other, or the two totals would differ by more than the
    // allowance.
    double s = num("line9281") + num("line9270");
    for (const char* f : kExpenses) s += num(f);
    result(s);
}
void FormT2125::line_M_noCCA_cal() {
    result(business::partnerShare(num("line9369_noCCA"), num("percentage_of_partnership")));
}

// ---------------------------------------------------------------- amounts for the return

bool FormT2125::businessTo(double line) { return ticked("part1") && num("line_in_T1") == line; }

void FormT2125::line13499_cal() { result(businessTo(13500) ? num("line8299") : 0); }
void FormT2125::line13899_cal() { result(businessTo(13900) ? num("line8299") : 0); }
void FormT2125::line13699_cal() { result(ticked("part2") ? num("line8299") : 0); }
void FormT2125::line13500_cal() {
    // The three net lines read the same line9946, and only the guards decide which of them gets
    // it. With part1 ticked, 13900 chosen and a net of 20,000 with no reconciliation, line13900
    // gets the 20,000 and the other two get 0.
    if (!businessTo(13500)) return resultWhole(0);
    result(business::reconciledNet("line9946"));
}
void FormT2125::line13900_cal() {
    if (!businessTo(13900)) return resultWhole(0);
    result(business::reconciledNet("line9946"));
}
void FormT2125::line13700_cal() {
    // Only the tick counts here. The 13500 that init_value puts in line_in_T1 has no effect on a
    // professional copy.
    if (!ticked("part2")) return resultWhole(0);
    result(business::reconciledNet("line9946"));
}

// The part of an amount that a T4 slip of the same employer number also
// reports: the amount when the slips of that number have a value.
void FormT2125::fromT4(const char* amount) {
    // The employer number picks one of three totals in Sfield: "2" reads EI2. The total only
    // decides whether the amount passes, so the result is the whole amount and never the slips'
    // figure. A loss passes through as a negative amount.
    const std::string id = text("employer_id");
    if (id != "1" && id != "2" && id != "3") return resultWhole(0);
    if (num("EI" + id, "Sfield") == 0) return resultWhole(0);
    result(num(amount));
}
void FormT2125::line13500fromT4_cal() { fromT4("line13500"); }
void FormT2125::line13900fromT4_cal() { fromT4("line13900"); }
void FormT2125::line13700fromT4_cal() { fromT4("line13700"); }
// Business and commission income a T4 of the same employer number already
// counted as pensionable earnings.
void FormT2125::noLine5554_cal() {
    const std::string id = text("employer_id");
    if (id != "1" && id != "2" && id != "3") return resultWhole(0);
    // The switch is a different total from the one fromT4 reads, so the two can disagree for the
    // same employer number. Professional income, line13700, is left out of the sum.
    if (num("noLine5554_" + id, "Sfield") == 0) return resultWhole(0);
    result(num("line13500") + num("line13900"));
}

void FormT2125::only_income_cal() {
    // The lines of the paths not taken are 0, so the sum is in effect the one that applies. A loss
    // gives 0.
    const double s = num("line13500") + num("line13700") + num("line13900");
    if (s > 0) return result(s);
    resultWhole(0);
}
void FormT2125::earnedIncome_cal() {
    // Flipped property is never earned income here, whichever T1 line is chosen, so this test
    // comes before the choice of line. Otherwise a net of 15,000 gives 15,000 and a net of -3,000
    // gives 0.
    if (ticked("flip_property")) return resultWhole(0);
    double x = 0;
    if (businessTo(13500)) x = num("line13500");
    else if (businessTo(13900)) x = num("line13900");
    else if (ticked("part2")) x = num("line13700");
    if (x < 0) return resultWhole(0);
    result(x);
}
// Income from flipped property counts only on line 13500.
void FormT2125::flipPropertyIncome_cal() {
    if (!ticked("flip_property") || !businessTo(13500)) return resultWhole(0);
    // A loss on flipped property is not passed on: -5,000 on line13500 gives 0.
    result(floorZero(num("line13500")));
}

// ---------------------------------------------------------------- filing

void FormT2125::netfile_cal() {
    bool any = false;
    // A negative amount counts as well as a positive one, so a copy with nothing but a loss is
    // flagged.
    for (const char* f : {"line8000", "line8299", "income_subtotal", "line8519", "line9369", "line_O", "line9946"})
        any = any || num(f) != 0;
    flag(any);
}
// These flags build on netfile, so an empty copy sets none of them. They then split the copies by
// the T1 line that their net income goes to.
void FormT2125::netfile135_cal() { flag(ticked("netfile") && businessTo(13500)); }
void FormT2125::netfile139_cal() { flag(ticked("netfile") && businessTo(13900)); }
void FormT2125::netfile137_cal() { flag(ticked("netfile") && ticked("part2")); }

void FormT2125::add_netfile_fields() {
    // The list is rebuilt from the start on each call; without the reset a repeated call would
    // file the codes twice.
    fieldCount = 0;
    static const char* const kByField[] = {
        "8000", "8290", "8230", "8521", "8590", "8760", "9275", "9224", "8690", "8710", "8960", "8871",
        "8523", "9281", "8810", "8811", "8860", "9180", "8910", "9060", "9200", "9220", "9270", "9936",
        "9368", "9943", "9945", "9974", "9931", "9932", "9933", "9925", "9927", "9926", "9928", "9923", "9924"};
    static const char* const kByGetter[] = {"8299", "8300", "8320", "8360", "8340", "8450",
                                            "8500", "8518", "8519", "9369", "9946"};
    // Parentheses make the entry read the field itself, and the $ form below calls the getter of
    // that name. A code moved to kByGetter therefore needs a getter in getters().
    for (const char* code : kByField) add_netfile_field(code, "$", std::string("(line") + code + ")");
    for (const char* code : kByGetter) add_netfile_field(code, "$", std::string("$line") + code);
}

} // namespace t1
