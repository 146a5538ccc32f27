#include "forms/business/T2121.h"

#include "forms/Rows.h"

#include "forms/Formula.h"
#include "model/FieldData.h"

#include <string>

namespace t1 {

using formula::floorZero;

using business::cell;
using formula::ticked;

namespace {

// One style object per chart serves both the fields made in internalFields and, through kBlocks,
// the lines and formulas. A change of style here reaches both sides together.
const business::CcaStyle kCca{};
const business::MotorStyle kMotor{};

// The lines that expense_subtotal2_cal adds up. It takes line8963_1, while netfile_cal and the
// filing read line8963. The allowance, line9936, is not among them.
constexpr const char* kExpenses[] = {"line9138", "line9062", "line9224", "line9136", "line8690",
                                     "line8710", "line8523", "line8760", "line9281", "line8810",
                                     "line9137", "line8860", "line9060", "line8963_1", "line9270"};

const business::StatementBlocks kBlocks{.cca = &kCca, .motor = &kMotor};

} // namespace

// Two passes over the same list split it into start rows and later rows, handed over in that
// order. The set is built on the first call and shared after that. The header's members and
// calcTable expand the same list, so a line is added or renamed there, not here.
const business::LineSet& FormT2121::lineSet() {
    static constexpr LineDecl kStart[] = {
#define T1_ROWS_START_DECLS "forms/business/T2121Lines.inc"
#include "forms/Rows.inc"
    };
    static constexpr LineDecl kRest[] = {
#define T1_ROWS_LATER_DECLS "forms/business/T2121Lines.inc"
#include "forms/Rows.inc"
    };
    static const business::LineSet set = business::statementLines(kStart, kRest, kBlocks);
    return set;
}

const CalcTable& FormT2121::calcTable() const {
    // This must use the same kBlocks as lineSet, or the formulas would cover other chart blocks
    // than the declared lines.
    static const CalcTable t = business::statementCalcs(
        {
#define T1_ROWS_CALCS "forms/business/T2121Lines.inc"
#include "forms/Rows.inc"
        },
        {}, kBlocks);
    return t;
}

void FormT2121::startFields() {
    // pageNum is set before each group and goes with the fields created after it, so moving a
    // field to another group moves it to another page.
    pageNum = 0;
    new_fields({{"first_name_ID", kText},
                {"last_name_ID", kText},
                {"deceased_year_ID", kYear},
                {"deceased_month_ID", kMonth},
                {"deceased_day_ID", kDay},
                {"netfile", kText},
                {"only_income", kMoney},
                {"earnedIncome", kMoney},
                {"line14300", kMoney},
                {"line14300fromT4", kMoney},
                {"T1139_lineG", kMoney, 0, -1, "0"},
                {"T1139_lineL", kMoney, 0, -1, "0"}});
    pageNum = 1;
    new_fields({{"communalOrg", kText},
                {"employer_id", kText},
                {"reconciliation", kText},
                {"fiscal_to_month", kMonth},
                {"fiscal_to_day", kDay},
                {"line8299", kMoney, 0, 0}});
    pageNum = 2;
    new_fields({{"line9946", kMoney, 0, 0}});
}

void FormT2121::internalFields() {
    pageNum = 0;
    // Most of these belong to a second net income chain worked without capital cost allowance;
    // line9936_noCCA_cal feeds it a 0.
    for (const char* f : {"line9368_noCCA", "line9369_noCCA", "line_c_noCCA", "line_d_1_noCCA", "line_d_noCCA",
                          "line_e_noCCA", "line9946_noCCA", "net_income", "capitalGain_deduction", "line9936_noCCA",
                          "line_b_noCCA", "line9943_noCCA", "line9945_noCCA", "net_income_noCCA", "home_expense8",
                          "home_expense10", "home_expense13"})
        new_field(f, kMoney);
    pageNum = 1;
    new_fields({{"name", kText},
                {"SIN", kSIN},
                {"fiscal_from_year", kYear},
                {"fiscal_from_month", kMonth},
                {"fiscal_from_day", kDay},
                {"fiscal_to_year", kYear},
                {"final_year_fishing_yes", kText},
                {"final_year_fishing_no", kText},
                {"boat_name", kText},
                {"CFV_licence", kText},
                {"industry_code", kText},
                {"main_species", kText},
                {"city_province", kText},
                {"postal_code", kText, 5},
                {"partnership_id_number", kPartnership},
                {"person_preparing_form1", kText},
                {"person_preparing_form2", kText},
                {"person_preparing_form3", kText},
                {"tax_shelter_id_number", kTaxShelter},
                {"business_number", kBusinessNumber},
                {"percentage_of_partnership", kPercent, 0, 4},
                {"accounting_method_cash", kText},
                {"accounting_method_accrual", kText},
                {"website_number", kNumber},
                {"url1", kText},
                {"url2", kText},
                {"url3", kText},
                {"url4", kText},
                {"url5", kText},
                {"website_percentage", kPercent, 0, 0}});
    // line8299_cal runs over the same seven cells, so the two loops must change together.
    for (int i = 1; i <= 7; ++i) new_field(cell("income", i), kMoney);
    new_fields({{"sharesperson_income1", kText},
                {"sharesperson_income2", kText},
                {"other_income", kText},
                {"other_income_amt", kMoney},
                {"line9600", kMoney, 0, 0}});
    pageNum = 2;
    new_field("line8299_1", kMoney);
    for (const char* f : {"line9138", "line9062", "line9224", "line9136", "line8690", "line8710", "line8523",
                          "line8760", "line9281", "line8810", "line9137", "line8860", "line9060"})
        new_field(f, kMoney, 0, 0);
    for (const char* f : {"expense1", "expense2", "expense3", "expense_subtotal1", "expense5"}) new_field(f, kMoney);
    new_fields({{"line8963", kMoney, 0, 0},
                {"line8963_1", kMoney},
                {"other_expense1", kText},
                {"other_expense2", kText},
                {"line9270", kMoney, 0, 0},
                {"expense_subtotal2", kMoney},
                {"line9936", kMoney, 0, 0},
                {"line9368", kMoney, 0, 0},
                {"line_b", kMoney},
                {"line9369", kMoney, 0, 0},
                {"line_c", kMoney},
                {"line9974", kMoney, 0, 0},
                {"line_d_1", kMoney},
                {"line_d", kMoney},
                {"line9943", kMoney, 0, 0},
                {"line_e", kMoney},
                {"line9945", kMoney, 0, 0}});
    partnershipExpenseFields();
    pageNum = 3;
    homeExpenseFields("home_other_expenses");
    partnerFields();
    for (const char* f : {"line9931", "line9932", "line9933"}) new_field(f, kMoney, 0, 0);
    pageNum = 4;
    business::ccaAreaAFields(*this, kCca);
    pageNum = 5;
    business::ccaAreaBToDFields(*this, kCca);
    pageNum = 6;
    business::ccaAreaEFields(*this, kCca);
    pageNum = 7;
    business::motorFields(*this, kMotor);
    new_fields({{"Dec31", kFlag}, {"fiscalYearChange", kFlag}});
}

void FormT2121::init_value() {
    // Initial values need fields to go into, so a copy that is not built yet is left alone.
    if (built()) businessInitValues();
}

bool FormT2121::form_validate(FieldData& f, const std::string& typedText) { return entryOk(f, typedText); }

void FormT2121::Form_Change(FieldData& f) {
    optionBox("final_year_fishing_yes", "final_year_fishing_no", f);
    optionBox("accounting_method_cash", "accounting_method_accrual", f);
    optionBox("EPOP_agreement_yes", "EPOP_agreement_no", f);
    // The optionBox calls get every changed field and sort out their own pair, but the T1139 child
    // is touched only when reconciliation itself changes.
    if (f.fieldName == "reconciliation") couple(f, "T1139", 1);
}

// Net income alone does not print the copy: its gross income or expenses do.
int FormT2121::printNum() {
    if (!built()) return -1;
    FieldData* gross = field("line8299");
    FieldData* expenses = field("line_b");
    // The choice between 0 and -1 applies to the whole "or", and a missing field counts as zero.
    // Gross income of 0 with line_b at 1,200 gives 0; both at 0 give -1.
    return (gross && gross->numValue != 0) || (expenses && expenses->numValue != 0) ? 0 : -1;
}

// ---------------------------------------------------------------- amounts for the return

// No loss rule: the net income, or the reconciled amount.
void FormT2121::line14300_cal() { result(business::reconciledNet("line9946")); }
void FormT2121::only_income_cal() {
    // A loss counts as nothing: -4,000 on line14300 gives 0 here and in earnedIncome_cal, while
    // 9,000 passes through both unchanged.
    const double x = num("line14300");
    x > 0 ? result(x) : resultWhole(0);
}
void FormT2121::earnedIncome_cal() {
    const double x = num("line14300");
    x < 0 ? resultWhole(0) : result(x);
}
// The amount a T4 of the same employer number reports in its box 18.
void FormT2121::line14300fromT4_cal() {
    // The number is compared as text, and only "1", "2" and "3" lead to a total in Sfield. That
    // total is just a switch: with EI2 at 25,000 and line14300 at 9,000 the result is 9,000, and
    // with EI2 at 0 it is 0.
    const std::string id = text("employer_id");
    if (id != "1" && id != "2" && id != "3") return resultWhole(0);
    if (num("EI" + id, "Sfield") == 0) return resultWhole(0);
    result(num("line14300"));
}

// ---------------------------------------------------------------- the statement

void FormT2121::name_cal() { nameFromId(); }
void FormT2121::SIN_cal() { sinFromId(); }
void FormT2121::netfile_cal() {
    bool any = false;
    // The test is for non-zero, not positive, so a copy that shows only a loss on line9946 is
    // still flagged.
    for (const char* f : {"line8299", "line8963", "line9369", "line_e", "line9946"}) any = any || num(f) != 0;
    flag(any);
}
void FormT2121::line8299_cal() {
    double s = num("line9600");
    for (int i = 1; i <= 7; ++i) s += num(cell("income", i));
    result(s);
}
void FormT2121::expense_subtotal2_cal() { result(FormData::numSum(kExpenses)); }
void FormT2121::line9936_cal() {
    // The home's part comes off because it is claimed with the home expenses and would otherwise
    // count twice. A total_CCA of 5,000 less 800 personal and 1,200 home leaves 3,000; a total of
    // 1,500 would leave -500 and becomes 0.
    result(floorZero(num("total_CCA") - num("personal_part") - num("home_expense11")));
}
void FormT2121::line_c_cal() { result(business::partnerShare(num("line9369"), num("percentage_of_partnership"))); }
// Uses the same percentage as line_c_cal, so that the chains with and without the allowance share
// alike.
void FormT2121::line_c_noCCA_cal() {
    result(business::partnerShare(num("line9369_noCCA"), num("percentage_of_partnership")));
}

// Without capital cost allowance the CCA line is nothing.
void FormT2121::line9936_noCCA_cal() { resultWhole(0); }

void FormT2121::add_netfile_fields() {
    // Counting restarts at 0 so that a second call does not add to the first list. Codes written
    // as "(line8523)" read a field, while "$line8299" calls a getter by name, so that getter has
    // to exist.
    fieldCount = 0;
    static const char* const kByField[] = {"8523", "8690", "8710", "8760", "8810", "8860", "8963", "9060", "9062",
                                           "9136", "9137", "9138", "9224", "9270", "9281", "9368", "9600", "9923",
                                           "9924", "9925", "9926", "9927", "9928", "9931", "9932", "9933", "9936",
                                           "9943", "9945", "9974"};
    for (const char* code : kByField) add_netfile_field(code, "$", std::string("(line") + code + ")");
    for (const char* code : {"8299", "9369", "9946"}) add_netfile_field(code, "$", std::string("$line") + code);
}

} // namespace t1
