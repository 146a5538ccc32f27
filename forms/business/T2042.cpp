#include "forms/business/T2042.h"

#include "forms/Rows.h"

#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"

#include <string>

namespace t1 {

using formula::floorZero;

using business::cell;
using formula::ticked;

namespace {

const business::CcaStyle kCca{.partXVII = true};
const business::MotorStyle kMotor{.secondLeaseColumn = true};

constexpr const char* kIncome[] = {"line9371", "line9372", "line9373", "line9374", "line9375", "line9376", "line9377",
                                   "line9378", "line9370", "line9421", "line9422", "line9423", "line9424", "line9420",
                                   "line9425", "line9426", "line9471", "line9472", "line9473", "line9474", "line9470",
                                   "line9476", "line9477", "line9520", "line9541", "line9542", "line9540", "line9570",
                                   "line9601", "line9604", "line9605"};
constexpr const char* kExpenses[] = {"line9661", "line9662", "line9663", "line9664", "line9711", "line9712",
                                     "line9713", "line9760", "line9764", "line9795", "line9796", "line9797",
                                     "line9798", "line9799", "line9802", "line9803", "line9804", "line9805",
                                     "line9808", "line9809", "line9810", "line9811", "line9814", "line9819",
                                     "line9820", "line9937", "line9938", "line9790_1"};

const business::StatementBlocks kBlocks{.cca = &kCca, .motor = &kMotor};

} // namespace

const business::LineSet& FormT2042::lineSet() {
    static constexpr LineDecl kStart[] = {
#define T1_ROWS_START_DECLS "forms/business/T2042Lines.inc"
#include "forms/Rows.inc"
    };
    static constexpr LineDecl kRest[] = {
#define T1_ROWS_LATER_DECLS "forms/business/T2042Lines.inc"
#include "forms/Rows.inc"
    };
    static const business::LineSet set = business::statementLines(kStart, kRest, kBlocks);
    return set;
}

const CalcTable& FormT2042::calcTable() const {
    static const CalcTable t = business::statementCalcs(
        {
#define T1_ROWS_CALCS "forms/business/T2042Lines.inc"
#include "forms/Rows.inc"
        },
        {}, kBlocks);
    return t;
}

void FormT2042::startFields() {
    addSubFormList("T2043CC");
    pageNum = 0;
    new_fields({{"sudo_field", kText, 0, -1,
                 "Make sure T2042 is saved and opened correctly as long as it is added to a return."},
                {"first_name_ID", kText},
                {"last_name_ID", kText},
                {"deceased_year_ID", kYear},
                {"deceased_month_ID", kMonth},
                {"deceased_day_ID", kDay},
                {"netfile", kText},
                {"only_income", kMoney},
                {"earnedIncome", kMoney},
                {"line14100", kMoney},
                {"line14100_1", kMoney},
                {"T1139_lineG", kMoney, 0, -1, "0"},
                {"T1139_lineL", kMoney, 0, -1, "0"},
                {"line54950", kMoney, 0, 0}});
    pageNum = 1;
    new_fields({{"communalOrg", kText},
                {"reconciliation", kText},
                {"farm_loss_type", kText},
                {"fiscal_to_month", kMonth},
                {"fiscal_to_day", kDay}});
    pageNum = 2;
    new_fields({{"line9659", kMoney, 0, 0}});
    pageNum = 3;
    for (const char* f : {"line9814", "line9898", "line9946", "line9937", "line9938"}) new_field(f, kMoney, 0, 0);
}

void FormT2042::internalFields() {
    pageNum = 0;
    for (const char* f : {"line9898_noCCA", "line9899_noCCA", "line_c_noCCA", "line_d_noCCA", "line_e_noCCA",
                          "line_e_1_noCCA", "line_f_noCCA", "line9946_noCCA", "net_income", "capitalGain_deduction"})
        new_field(f, kMoney);
    new_fields({{"motor_expense", kMoney, 0, -1, "0"}, {"motor_interest", kMoney, 0, -1, "0"}});
    pageNum = 1;
    new_fields({{"motor", kText},
                {"name", kText},
                {"SIN", kSIN},
                {"fiscal_from_year", kYear},
                {"fiscal_from_month", kMonth},
                {"fiscal_from_day", kDay},
                {"fiscal_to_year", kYear},
                {"last_year_farming_yes", kText},
                {"last_year_farming_no", kText},
                {"farm_name", kText},
                {"farm_address", kText, 3},
                {"industry_code", kText},
                {"main_product", kText},
                {"township", kText},
                {"postal_code", kText, 5},
                {"tax_shelter_id_number", kTaxShelter},
                {"partnership_id_number", kPartnership},
                {"person_preparing_form", kText},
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
    pageNum = 2;
    for (const char* f : kIncome) {
        const std::string_view n(f);
        new_field(f, kMoney, 0, n >= "line9371" && n <= "line9378" ? -1 : 0);
    }
    new_fields({{"other_income1", kText}, {"other_income2", kText}, {"other_income_amt", kMoney},
                {"line9600", kMoney, 0, 0}});
    pageNum = 3;
    new_field("line_a", kMoney);
    for (const char* f : kExpenses)
        if (std::string_view(f) != "line9790_1" && std::string_view(f) != "line9814" &&
            std::string_view(f) != "line9937" && std::string_view(f) != "line9938")
            new_field(f, kMoney, 0, 0);
    new_fields({{"other_expense1", kText},
                {"other_expense2", kText},
                {"other_expense_amount1", kMoney},
                {"other_expense_amount2", kMoney},
                {"line9790", kMoney, 0, 0},
                {"line9790_1", kMoney},
                {"expenses_subtotal", kMoney},
                {"line9936", kMoney, 0, 0},
                {"line_b", kMoney},
                {"line9899", kMoney, 0, 0},
                {"line9941", kMoney, 0, 0},
                {"line9942", kMoney, 0, 0},
                {"line_c", kMoney},
                {"line_d", kMoney},
                {"line9951", kMoney},
                {"line9974", kMoney, 0, 0},
                {"line_e", kMoney},
                {"line_e_1", kMoney},
                {"line9943", kMoney, 0, 0},
                {"line_f", kMoney},
                {"line9945", kMoney, 0, 0}});
    pageNum = 4;
    partnershipExpenseFields();
    homeExpenseFields("other_home_expenses");
    for (const char* f : {"line9931", "line9932", "line9933"}) new_field(f, kMoney, 0, 0);
    partnerFields();
    pageNum = 5;
    business::ccaAreaAFields(*this, kCca);
    pageNum = 6;
    business::ccaAreaBToDFields(*this, kCca);
    pageNum = 7;
    business::ccaAreaEFields(*this, kCca);
    pageNum = 8;
    business::motorFields(*this, kMotor);
    new_fields({{"Dec31", kFlag}, {"fiscalYearChange", kFlag}});
}

void FormT2042::init_value() {
    if (built()) businessInitValues();
}

bool FormT2042::form_validate(FieldData& f, const std::string& typedText) { return entryOk(f, typedText); }

void FormT2042::Form_Change(FieldData& f) {
    optionBox("last_year_farming_yes", "last_year_farming_no", f);
    optionBox("accounting_method_cash", "accounting_method_accrual", f);
    optionBox("EPOP_agreement_yes", "EPOP_agreement_no", f);
    if (f.fieldName == "reconciliation") couple(f, "T1139", 1);
    if (f.fieldName == "motor") couple(f, "MOTOR", 3);
}

int FormT2042::printNum() {
    if (!built()) return -1;
    for (const char* n : {"line9659", "line_b", "line9946"})
        if (FieldData* f = field(n); f && f->numValue != 0) return 0;
    return -1;
}

// ---------------------------------------------------------------- amounts for the return

double FormT2042::farmAmount() { return business::reconciledNet("line9946"); }

double FormT2042::afterLossRule(double x) { return business::afterFarmLossRule(x); }

void FormT2042::line14100_cal() { result(afterLossRule(farmAmount())); }
// The part of a loss the rule holds back.
void FormT2042::line14100_1_cal() {
    const double x = farmAmount();
    const double y = afterLossRule(x);
    y < 0 ? result(x - y) : resultWhole(0);
}
void FormT2042::only_income_cal() {
    const double x = num("line14100");
    x > 0 ? result(x) : resultWhole(0);
}
void FormT2042::earnedIncome_cal() {
    const double x = num("line14100");
    x < 0 ? resultWhole(0) : result(x);
}
void FormT2042::line54950_cal() {
    const std::string type = text("farm_loss_type");
    const double net = num("line9946");
    (!type.empty() && type.front() == 'P' && net < 0) ? resultWhole(-net) : resultWhole(0);
}

// ---------------------------------------------------------------- the statement

void FormT2042::name_cal() { nameFromId(); }
void FormT2042::SIN_cal() { sinFromId(); }
void FormT2042::netfile_cal() { flag(num("line9659") != 0 || num("line9946") != 0); }
void FormT2042::line9659_cal() { result(FormData::numSum(kIncome) + num("line9600")); }
// The MOTOR child's expense counts only while the child is attached.
void FormT2042::line9819_cal() {
    const double own = num("chartA_line16");
    const double child = num("motor_expense");
    result(ticked("motor") ? own + child : own);
}
void FormT2042::expenses_subtotal_cal() { result(FormData::numSum(kExpenses)); }
// The allowance of the part of the home used for the business is claimed
// with the home expenses (line 9945), so it leaves line 9936, as on T2121
// and T2125.
void FormT2042::line9936_cal() {
    result(floorZero(num("total_CCA") - num("personal_part") - num("home_expense11") + num("areaA_partXVII_total_CCA")));
}
void FormT2042::line_d_cal() { result(business::partnerShare(num("line_c"), num("percentage_of_partnership"))); }
void FormT2042::line_d_noCCA_cal() {
    result(business::partnerShare(num("line_c_noCCA"), num("percentage_of_partnership")));
}

void FormT2042::add_netfile_fields() {
    fieldCount = 0;
    for (const char* code : kIncome) add_netfile_field(code + 4, "$", std::string("(") + code + ")");
    for (const char* f : kExpenses)
        if (std::string_view(f) != "line9790_1") add_netfile_field(f + 4, "$", std::string("(") + f + ")");
    for (const char* code : {"9790", "9600", "9898", "9923", "9924", "9925", "9926", "9927", "9928", "9929", "9930",
                             "9931", "9932", "9933", "9936", "9941", "9942", "9943", "9945", "9951", "9974"})
        add_netfile_field(code, "$", std::string("(line") + code + ")");
    for (const char* code : {"9659", "9899", "9946"}) add_netfile_field(code, "$", std::string("$line") + code);
}

} // namespace t1
