/*
 * Builds and calculates the farm income and expense statements T1163 and T1164, which share one
 * base and differ through additional() and their own rows. Field creation runs in two stages,
 * startFields and then internalFields, and both must agree on the page each part belongs to.
 * Calculations go from the income and expense lines to line_a, then through the partnership share
 * and the home-expense add-back to line9946, whose reconciled amount feeds line14100. A second
 * chain of fields ending in _noCCA runs beside the main one with the same helpers. T1164 takes its
 * province, PIN and part of its filing condition from T1163.
 */
#include "forms/farm/FarmStatement.h"

#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace t1 {

using business::cell;
using formula::ticked;

namespace {

// Statement amounts are whole dollars.
constexpr int kWhole = 10;
// Creates one whole-dollar field. A null init leaves it without a starting value, while "0" gives
// it an explicit zero.
void money(FormData& c, const std::string& name, const char* init = nullptr) {
    c.new_field(name, kMoney, kWhole, 0, init);
}
void moneys(FormData& c, std::initializer_list<const char*> names) {
    for (const char* n : names) money(c, n);
}
void texts(FormData& c, std::initializer_list<const char*> names, int subType = 0) {
    for (const char* n : names) c.new_field(n, kText, subType);
}

constexpr const char* kIncomeB[] = {"line9540", "line9544", "line9574", "line9575", "line9601", "line9605", "line9607",
                                    "line9610", "line9611", "line9612", "line9613", "line9614", "line9600"};
constexpr const char* kAllowableD[] = {"line9661", "line9662", "line9663", "line9665", "line9713",
                                       "line9714", "line9764", "line9799", "line9801", "line9802",
                                       "line9815", "line9822", "line9836", "line9953"};
// The page-3 expense lines entered on the form (9815, 9816, 9937, 9938 are start-up fields).
constexpr const char* kExpenseEntries[] = {"line9760", "line9765", "line9792", "line9795", "line9796", "line9798",
                                           "line9804", "line9805", "line9807", "line9808", "line9809", "line9810",
                                           "line9811", "line9819", "line9820", "line9821", "line9823", "line9824",
                                           "line9825", "line9826", "line9827", "line9829", "line9936", "line9896"};
// The CRA line codes filed from the fields of the same name; 9944, 9946,
// 9959 and 9969 are filed through their getters.
constexpr const char* kFiledCodes[] = {
    "9540", "9544", "9574", "9575", "9600", "9601", "9605", "9607", "9610", "9611", "9612", "9613", "9614",
    "9661", "9662", "9663", "9665", "9713", "9714", "9760", "9764", "9765", "9792", "9795", "9796", "9798",
    "9799", "9801", "9802", "9804", "9805", "9807", "9808", "9809", "9810", "9811", "9815", "9816", "9819",
    "9820", "9821", "9822", "9823", "9824", "9825", "9826", "9827", "9829", "9836", "9896", "9923", "9924",
    "9925", "9926", "9927", "9928", "9929", "9930", "9931", "9932", "9933", "9934", "9936", "9937", "9938",
    "9940", "9941", "9942", "9951", "9953", "9968", "9974"};
constexpr const char* kGetterCodes[] = {"9944", "9946", "9959", "9969"};

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char may hold for accented letters.
std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Both ends are included, so first equal to last adds one row and first above last gives 0.
double sumRun(const char* column, int first, int last) {
    double s = 0;
    for (int i = first; i <= last; ++i) s += FormData::num(cell(column, i));
    return s;
}

// The partnership share of step b: a share applies the share and adds the
// partnership's other amount (line 9951); without a share the whole amount.
void shareLine(const char* lineA) { FormData::result(business::partnerShare(FormData::num(lineA), FormData::num("your_share"))); }
// With a share entered the partner's amount lineB2 is used, otherwise the whole lineA. The test is
// for non-zero, so a share of 0 counts as no share.
void line9944(const char* lineA, const char* lineB2) {
    FormData::result(FormData::num("your_share") != 0 ? FormData::num(lineB2) : FormData::num(lineA));
}
// Business-use-of-home expenses can bring the result to zero, never make or deepen a loss.
void homeAddBack(const char* line9944Field) {
    // Gives the amount to add back. With a result of -300 and home expenses of 500 it is 300,
    // which brings the result to zero; with home expenses of 200 it is 200, and the other 100 of
    // loss stays. The cca tick is required because line9896 includes the home expenses only under
    // that same tick, so nothing is added back that was not deducted.
    const double x = FormData::num(line9944Field);
    const double home = FormData::num("home_expense");
    if (x < 0 && ticked("cca")) return FormData::result(std::min(home, -x));
    FormData::resultWhole(0);
}

} // namespace

// Compares the two-letter code without regard to case, so "on" matches. A blank or a province's
// full name does not.
bool farm::filesT1163(std::string_view province) {
    const std::string p = upper(std::string(province));
    return p == "AB" || p == "ON" || p == "PE" || p == "SK";
}

// Joins the shared rows and a statement's own rows into one list: identification, shared start-up,
// own start-up, shared later, own later. The order matters because the start-up rows are known
// only by their count.
business::LineSet FarmStatement::makeLineSet(std::span<const LineDecl> ownStart, std::span<const LineDecl> ownRest) {
    business::LineSet s;
    business::idLines(s.list, true);
    static constexpr LineDecl kStart[] = {
#define T1_ROWS_START_DECLS "forms/farm/FarmLines.inc"
#include "forms/Rows.inc"
    };
    s.list.add(kStart);
    s.list.add(ownStart);
    // Must be taken after the last start-up row and before the first later row. A start-up row
    // added below this point would be counted among the later ones.
    s.startRows = s.list.size();
    static constexpr LineDecl kRest[] = {
#define T1_ROWS_LATER_DECLS "forms/farm/FarmLines.inc"
#include "forms/Rows.inc"
    };
    s.list.add(kRest);
    s.list.add(ownRest);
    return s;
}

// Built once, on first call, and then used as the parent table of both statements' own
// calculations. It is a function static, so the address they keep stays valid.
const CalcTable& FarmStatement::sharedCalcs() {
    static const CalcTable t = [] {
        business::CalcParts p;
        p.calcs = {
#define T1_ROWS_CALCS "forms/farm/FarmLines.inc"
#include "forms/Rows.inc"
        };
        business::idCalcs(p, true);
        return CalcTable(std::move(p.calcs), std::move(p.charts));
    }();
    return t;
}

// ---------------------------------------------------------------- fields

void FarmStatement::startFields() {
    addSubFormList("T2043CC");
    // An additional statement has one page fewer ahead of its income part. Income, expenses and
    // net income are on pages 2, 3 and 4 of the main statement and on 1, 2 and 3 of an additional
    // one, which is why the page numbers below depend on this flag.
    const bool more = additional();
    pageNum = 0;
    const std::string keep =
        "Make sure " + std::string(formName()) + " is saved and opened correctly as long as it is added to a return.";
    new_field("sudo_field", kText, 0, -1, keep.c_str());
    texts(*this, {"first_name_ID", "last_name_ID"});
    new_fields({{"deceased_year_ID", kYear}, {"deceased_month_ID", kMonth}, {"deceased_day_ID", kDay}});
    money(*this, "line9946_noCCA");
    new_field("netfile", kText);
    if (more) new_field("netfile1", kText);
    moneys(*this, {"only_income", "earnedIncome"});
    // The amount for the return keeps its cents: the loss rule halves it.
    new_fields({{"line14100", kMoney}, {"line14100_1", kMoney}});
    money(*this, "T1139_lineG", "0");
    money(*this, "T1139_lineL", "0");
    money(*this, "line54950");
    // The province is on page 0 for an additional statement, where it is calculated from T1163,
    // and on page 1 for the main one, where it is entered.
    if (more) new_field("province_of_main_farmstead", kText);
    pageNum = 1;
    if (!more) new_field("province_of_main_farmstead", kText);
    texts(*this, {"communalOrg", "farm_loss_type", "reconciliation"});
    if (!more) new_field("participant_id", kNisaPin);
    if (!more) pageNum = 2;
    new_fields({{"fiscal_to_month", kMonth}, {"fiscal_to_day", kDay}});
    pageNum = more ? 2 : 3;
    moneys(*this, {"line9815", "line9816", "line9937", "line9938"});
    pageNum = more ? 3 : 4;
    moneys(*this, {"line9959", "line9946", "line9968", "line9969"});
}

// Creates the rest of the fields, page by page. Names already made by startFields, such as
// line9815 or line9946, must not be created again here.
void FarmStatement::internalFields() {
    const bool more = additional();
    pageNum = 0;
    moneys(*this, {"non_allowable_expenses_totalE_noCCA", "summary_of_expenses_totalE_noCCA", "total_expenses_noCCA",
                   "line9968_noCCA", "line9969_noCCA", "subtotal2_noCCA", "line_a_noCCA", "line_b_noCCA",
                   "line_b2_noCCA", "line9944_noCCA", "line9934_noCCA"});
    if (more) {
        texts(*this, {"first_name", "last_name"}, 1);
        new_field("SIN", kSIN);
        // The program questions are the main statement's; the names stay
        // for the form-value files that list them.
        texts(*this, {"cycle_once_yes", "disaster_yes", "disaster_no"});
    }
    // These amounts start at an explicit zero; line9936_cal adds and subtracts them when cca is
    // ticked.
    for (const char* f : {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8"}) money(*this, f, "0");
    moneys(*this, {"net_income", "capitalGain_deduction"});
    for (const char* f : {"motor_expense", "motor_interest", "home_expense"}) money(*this, f, "0");
    moneys(*this, {"line9925", "line9927", "line9926", "line9928", "line9923", "line9924", "line9929", "line9930",
                   "line9931", "line9932", "line9933"});
    pageNum = 1;
    texts(*this, {"cca", "motor"});
    if (more) {
        new_field("operation_number2", kText);
    } else {
        for (const char* f : {"telephone_day", "cell_day", "telephone_night", "fax"}) new_field(f, kPhone);
        new_field("email_address", kText, 13);
        texts(*this, {"first_name", "last_name"}, 1);
        new_field("SIN", kSIN);
        new_field("contact_person", kText);
        texts(*this, {"contact_first_name", "contact_last_name"}, 1);
        new_field("contact_business_name", kText);
        texts(*this, {"contact_address", "contact_address1", "contact_address2"}, 3);
        new_field("contact_city", kText, 4);
        new_field("contact_province", kText);
        new_field("contact_postal_code", kText, 5);
        for (const char* f : {"contact_telephone_day", "contact_cell", "contact_fax"}) new_field(f, kPhone);
        new_field("industry_code", kText);
        new_field("number_of_years_farm", kNumber);
        texts(*this, {"last_year_farming_yes", "last_year_farming_no", "cycle_once_yes", "cycle_once_no",
                      "disaster_yes", "disaster_no", "public_yes", "public_no"});
        // Only the main statement moves on here, so its income part lands on page 2 while an
        // additional statement's stays on page 1. The two increments below then keep expenses and
        // net income on the pages startFields used for them.
        pageNum = 2;
    }
    incomeFields();
    ++pageNum;
    if (more) new_field("operation_number3", kText);
    expenseFields();
    ++pageNum;
    if (more) new_field("operation_number4", kText);
    netIncomeFields();
}

void FarmStatement::incomeFields() {
    texts(*this, {"farm_name", "business_number"});
    new_field("address", kText, 3);
    new_field("postal_code", kText, 5);
    texts(*this, {"sole_proprietorship", "partnership", "method_of_accounting"});
    new_fields({{"fiscal_from_year", kYear}, {"fiscal_from_month", kMonth}, {"fiscal_from_day", kDay}});
    // Static, so the text behind the pointer passed to new_field outlives this call.
    static const std::string year = std::to_string(fed::kTaxYear);
    new_field("fiscal_to_year", kYear, 0, -1, year.c_str());
    texts(*this, {"member_of_feeder_association", "corp_share_landlord", "corp_share_tenant"});
    const bool described = describesCommodities();
    // Rows are created column by column: all descriptions, then all codes, then all amounts. A
    // statement that describes its commodities gives the description fields sub-type 6 and sets
    // the last argument.
    for (int i = 1; i <= farm::kSaleRows; ++i)
        new_field(cell("commodity_sale", i), kText, described ? 6 : 0, -1, nullptr, described);
    for (int i = 1; i <= farm::kSaleRows; ++i) new_field(cell("commodity_sale_code", i), kText);
    for (int i = 1; i <= farm::kSaleRows; ++i) money(*this, cell("commodity_sale_amount", i));
    money(*this, "line9950");
    for (const char* f : kIncomeB) money(*this, f);
    for (int i = 1; i <= farm::kOtherIncomeRows; ++i) new_field(cell("other_farming_income", i), kText);
    for (int i = 1; i <= farm::kOtherIncomeRows; ++i) new_field(cell("other_farming_income_line", i), kText);
    for (int i = 1; i <= farm::kOtherIncomeRows; ++i) money(*this, cell("other_farming_income_amount", i));
    moneys(*this, {"farming_income_totalB", "summary_of_income_totalA", "summary_of_income_totalB",
                   "gross_farming_income"});
}

void FarmStatement::expenseFields() {
    // The point of sale adjustment (commodity code 575) heads the purchases.
    const bool pointOfSale = pointOfSaleRow();
    const bool described = describesCommodities();
    // Row 1 stands outside the loop because it can be preset. Its description and its code 575
    // depend on the same flag, so they are either both filled or both blank.
    new_field("commodity_purchase1", kText, 0, -1, pointOfSale ? "Point of Sale Adjustment" : nullptr);
    for (int i = 2; i <= farm::kPurchaseRows; ++i)
        new_field(cell("commodity_purchase", i), kText, described ? 6 : 0, -1, nullptr, described);
    new_field("commodity_purchase_code1", kText, 0, -1, pointOfSale ? "575" : nullptr);
    for (int i = 2; i <= farm::kPurchaseRows; ++i) new_field(cell("commodity_purchase_code", i), kText);
    for (int i = 1; i <= farm::kPurchaseRows; ++i) money(*this, cell("commodity_purchase_amount", i));
    money(*this, "line9960");
    for (const char* f : kExpenseEntries) money(*this, f);
    const int a = farm::kOtherExpenseFirst, b = farm::kOtherExpenseLast;
    for (int i = a; i <= b; ++i) new_field(cell("other_non_allowable_expenses", i), kText);
    for (int i = a; i <= b; ++i) new_field(cell("other_non_allowable_expenses_line", i), kText);
    for (int i = a; i <= b; ++i) money(*this, cell("other_non_allowable_expenses_amount", i));
    money(*this, "non_allowable_expenses_totalE");
    // line9815 belongs to the allowable expenses but was already created by startFields, so it is
    // skipped to avoid a second field of that name.
    for (const char* f : kAllowableD)
        if (std::string_view(f) != "line9815") money(*this, f);
    moneys(*this, {"allowable_expenses_totalD", "summary_of_expenses_totalC", "summary_of_expenses_totalD",
                   "summary_of_expenses_totalE", "total_expenses"});
}

void FarmStatement::netIncomeFields() {
    const bool more = additional();
    moneys(*this, {"line9940", "subtotal2", "line9941", "line9942", "inventory_adjustment_total",
                   "inventory_adjustment_total_1", "line_a", "line_b", "line9951", "line_b2", "line9944", "line9934",
                   "line9974"});
    new_field("partnership_name", kText);
    new_field("partnership_number", kPartnership);
    texts(*this, {"your_first_name", "your_last_name"}, 1);
    new_field("your_share", kPercent, 0, 4);
    new_field("your_PIN", kNisaPin);
    // Partner names take sub-type 1 on the main statement and 0 on an additional one; the person's
    // own name above takes 1 on both.
    const int nameKind = more ? 0 : 1;
    for (int i = 1; i <= farm::kPartners; ++i) new_field("partner" + std::to_string(i) + "_first_name", kText, nameKind);
    for (int i = 1; i <= farm::kPartners; ++i) new_field("partner" + std::to_string(i) + "_last_name", kText, nameKind);
    for (int i = 1; i <= farm::kPartners; ++i) new_field("corporation" + std::to_string(i) + "_name", kText);
    for (int i = 1; i <= farm::kPartners; ++i) new_field("partner" + std::to_string(i) + "_share", kPercent, 0, 4);
    for (int i = 1; i <= farm::kPartners; ++i) new_field("partner" + std::to_string(i) + "_PIN", kNisaPin);
    new_fields({{"Dec31", kFlag}, {"fiscalYearChange", kFlag}});
}

// ---------------------------------------------------------------- entries and edits

void FarmStatement::init_value() {
    // The starting values need existing fields, so a statement that is not yet built is left
    // alone. The helper below also passes over a name this kind of statement lacks.
    if (!built()) return;
    auto set = [this](const char* name, const char* v) {
        if (FieldData* f = field(name)) f->setFieldValue(v);
    };
    set("Dec31", "True");
    set("fiscalYearChange", "False");
    set("method_of_accounting", "1");
    for (int i = 1; i <= farm::kPartners; ++i)
        if (FieldData* f = field("partner" + std::to_string(i) + "_first_name")) f->noAutoClear = true;
}

// The statement is for a main farmstead in Alberta, Ontario, Prince Edward
// Island or Saskatchewan; the others file the harmonized statement. The
// reminder comes once while the province is not one of those, and again
// after the province is entered anew.
bool FarmStatement::form_validate(FieldData& f, const std::string&) {
    // Editing the province only rearms the reminder; the check itself runs at the next edit of
    // another field. After "BC" is entered, the next edit elsewhere shows the message and later
    // edits stay silent until the province is edited again. Every path returns true, so the
    // reminder never rejects an entry.
    if (f.fieldName == "province_of_main_farmstead") {
        provinceWarned_ = false;
        return true;
    }
    // A missing or blank province is read as empty text, which is not one of the four, so it
    // brings the reminder too.
    const FieldData* p = field("province_of_main_farmstead");
    if (provinceWarned_ || farm::filesT1163(p ? p->value : std::string())) return true;
    provinceWarned_ = true;
    MsgBox("Designate your province/territory of main farmstead.\nIf your province/territory of main farmstead is "
           "BC, MB, NB, NS, NL, NT or YT, use form T1273 instead of T1163.");
    return true;
}

void FarmStatement::Form_Change(FieldData& f) {
    optionBox("sole_proprietorship", "partnership", f);
    // These questions are answered on the main statement, so their yes/no pairs are kept exclusive
    // only there.
    if (!additional()) {
        optionBox("last_year_farming_yes", "last_year_farming_no", f);
        optionBox("cycle_once_yes", "cycle_once_no", f);
        optionBox("disaster_yes", "disaster_no", f);
        optionBox("public_yes", "public_no", f);
    }
    // Each of these three fields concerns another form, and couple runs only when that very field
    // is the one that changed.
    if (f.fieldName == "reconciliation") couple(f, "T1139", 1);
    if (f.fieldName == "cca") couple(f, "T1175", 2);
    if (f.fieldName == "motor") couple(f, "MOTOR", 3);
}

int FarmStatement::printNum() {
    if (!built()) return -1;
    // Returns 0 once either total is non-zero; a statement with both at zero gives -1, the same as
    // one that is not built.
    return formula::anyNonZero(*this, {"line9959", "line9969"}) ? 0 : -1;
}

// ---------------------------------------------------------------- filing tables

void FarmStatement::add_netfile_fields() {
    // The count restarts so that a repeated call rebuilds the table. "(line9540)" refers to the
    // field of that name, while "$line9944" refers to the getter, so a code belongs in just one of
    // the two lists.
    fieldCount = 0;
    for (const char* code : kFiledCodes) add_netfile_field(code, "$", std::string("(line") + code + ")");
    for (const char* code : kGetterCodes) add_netfile_field(code, "$", std::string("$line") + code);
}

void FarmStatement::add_commodity_sale_fields() {
    // Every row is added, blank ones included, and each pairs a code with the amount of the same
    // row number: commodity_sale_code3 goes with commodity_sale_amount3.
    commoditySaleCount = 0;
    for (int i = 1; i <= farm::kSaleRows; ++i)
        add_commodity_sale_field("(" + cell("commodity_sale_code", i) + ")", "$",
                                 "(" + cell("commodity_sale_amount", i) + ")");
}

void FarmStatement::add_commodity_purchase_fields() {
    commodityPurchaseCount = 0;
    for (int i = 1; i <= farm::kPurchaseRows; ++i)
        add_commodity_purchase_field("(" + cell("commodity_purchase_code", i) + ")", "$",
                                     "(" + cell("commodity_purchase_amount", i) + ")");
}

// ---------------------------------------------------------------- amounts for the return

double FarmStatement::farmAmount() { return business::reconciledNet("line9946"); }

// Starts from the same farmAmount as line14100_1, so the allowed loss and the part held back add
// up to the full loss.
void FarmStatement::line14100_cal() { result(business::afterFarmLossRule(farmAmount())); }
// The part of a loss the rule holds back.
void FarmStatement::line14100_1_cal() {
    // The held-back part keeps the sign of a loss: if the rule turns -20,000 into -11,250, the
    // result is -8,750. A profit or a zero gives 0.
    const double x = farmAmount();
    const double y = business::afterFarmLossRule(x);
    y < 0 ? result(x - y) : resultWhole(0);
}
void FarmStatement::only_income_cal() {
    // A loss counts as zero here, as it does in earnedIncome.
    const double x = num("line14100");
    x > 0 ? result(x) : resultWhole(0);
}
void FarmStatement::earnedIncome_cal() {
    const double x = num("line14100");
    x < 0 ? resultWhole(0) : result(x);
}
void FarmStatement::line54950_cal() {
    // Applies when the loss type begins with a capital P. The loss is taken from line9946, before
    // the farm loss rule, and turned positive: a net of -5,000 gives 5,000.
    const std::string type = text("farm_loss_type");
    const double net = num("line9946");
    (!type.empty() && type.front() == 'P' && net < 0) ? resultWhole(-net) : resultWhole(0);
}

// ---------------------------------------------------------------- the statement

void FarmStatement::first_name_cal() { resultText(text("first_name", "ID")); }
void FarmStatement::last_name_cal() { resultText(text("last_name", "ID")); }
void FarmStatement::SIN_cal() { sinFromId(); }
// Interest is taken out here because line9829 reports it separately. An expense of 5,000 with
// interest of 800 gives 4,200 here and 800 there, so the two lines together keep the full expense.
// Without the motor tick both are zero.
void FarmStatement::line9819_cal() {
    const double expense = num("motor_expense"), interest = num("motor_interest");
    ticked("motor") ? result(expense - interest) : resultWhole(0);
}
void FarmStatement::line9829_cal() {
    const double interest = num("motor_interest");
    ticked("motor") ? result(interest) : resultWhole(0);
}
// The deduction cannot go below zero: 3,000 plus 500 less 4,000 gives 0, not -500. Without the cca
// tick the amounts from T1175 are ignored.
void FarmStatement::line9936_cal() {
    const double cca = num("T1175_line_i") + num("T1175_line_ii") - num("T1175_areaB_line8");
    ticked("cca") ? result(std::max(0.0, cca)) : resultWhole(0);
}
// The typed rows always count, but the home expenses only with the cca tick. homeAddBack relies on
// this same condition, so the two must change together.
void FarmStatement::line9896_cal() {
    const double home = num("home_expense");
    const double other = sumRun("other_non_allowable_expenses_amount", farm::kOtherExpenseFirst, farm::kOtherExpenseLast);
    result(ticked("cca") ? other + home : other);
}
// The steps run from line_a to line_b, then line_b2, then line9944 and line9934. Without a share
// line9944 goes straight back to line_a, past both b lines.
void FarmStatement::line_b_cal() { shareLine("line_a"); }
void FarmStatement::line9944_cal() { line9944("line_a", "line_b2"); }
void FarmStatement::line9934_cal() { homeAddBack("line9944"); }

// The same steps on the _noCCA amounts. Both chains read the same your_share, home_expense and cca
// tick; only the lines they start from differ.
void FarmStatement::line_b_noCCA_cal() { shareLine("line_a_noCCA"); }
void FarmStatement::line9944_noCCA_cal() { line9944("line_a_noCCA", "line_b2_noCCA"); }
void FarmStatement::line9934_noCCA_cal() { homeAddBack("line9944_noCCA"); }
void FarmStatement::your_first_name_cal() { resultText(text("first_name", "ID")); }
void FarmStatement::your_last_name_cal() { resultText(text("last_name", "ID")); }
void FarmStatement::capitalGain_deduction_cal() { capitalGainDeduction(); }

// Any one non-zero amount is enough, and a negative one counts. A statement whose line9946 comes
// out at zero is therefore still flagged when another of these amounts is not zero.
void FarmStatement::netfileFlag() {
    flag(num("line9959") != 0 || num("subtotal2") != 0 || num("line_a") != 0 || num("line9946") != 0);
}

// ---------------------------------------------------------------- T1163

// T1163Lines.inc has no start-up rows of its own.
std::span<const LineDecl> FormT1163::mainRows() {
    static constexpr LineDecl kRest[] = {
#define T1_ROWS_DECLS "forms/farm/T1163Lines.inc"
#include "forms/Rows.inc"
    };
    return kRest;
}

const business::LineSet& FormT1163::lineSet() {
    static const business::LineSet set = makeLineSet({}, mainRows());
    return set;
}

// Holds T1163's own calculations, with no charts, and points to the shared table for the rest.
const CalcTable& FormT1163::mainCalcs() {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/farm/T1163Lines.inc"
#include "forms/Rows.inc"
                             },
                             {},
                             &sharedCalcs()};
    return t;
}

const CalcTable& FormT1163::calcTable() const { return mainCalcs(); }

// The contact's address is filed in two lines of 30 characters.
void FormT1163::contact_address1_cal() {
    // An address of 45 characters gives 30 here and the remaining 15 in contact_address2; one of
    // 30 or fewer fits here and leaves the second line blank. Both methods must cut at the same
    // position, or text would be lost or repeated.
    const std::string a = text("contact_address");
    resultText(a.size() > 30 ? a.substr(0, 30) : a);
}
void FormT1163::contact_address2_cal() {
    const std::string a = text("contact_address");
    resultText(a.size() > 30 ? a.substr(30) : std::string());
}
void FormT1163::your_PIN_cal() { resultText(text("participant_id")); }
void FormT1163::netfile_cal() { netfileFlag(); }

// ---------------------------------------------------------------- T1164

const business::LineSet& FormT1164::lineSet() {
    // Unlike T1163, this statement has start-up rows of its own, so its rows go to makeLineSet in
    // two parts and the first part is included in startRows.
    static const business::LineSet set = [] {
        static constexpr LineDecl kStart[] = {
#define T1_ROWS_START_DECLS "forms/farm/T1164Lines.inc"
#include "forms/Rows.inc"
        };
        static constexpr LineDecl kRest[] = {
#define T1_ROWS_LATER_DECLS "forms/farm/T1164Lines.inc"
#include "forms/Rows.inc"
        };
        return makeLineSet(kStart, kRest);
    }();
    return set;
}

const CalcTable& FormT1164::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/farm/T1164Lines.inc"
#include "forms/Rows.inc"
                             },
                             {},
                             &sharedCalcs()};
    return t;
}

// Read from T1163, so the province is entered once and an additional statement follows the main
// one.
void FormT1164::province_of_main_farmstead_cal() { resultText(text("province_of_main_farmstead", "T1163")); }
// The operation number is entered on the first page as operation_number2; this copy and the next
// repeat it on the two pages that follow.
void FormT1164::operation_number3_cal() { resultText(text("operation_number2")); }
void FormT1164::operation_number4_cal() { resultText(text("operation_number2")); }
void FormT1164::your_PIN_cal() { resultText(text("participant_id", "T1163")); }
void FormT1164::netfile1_cal() { netfileFlag(); }
// netfile1 tells whether this copy has amounts of its own, and the final flag also needs T1163 to
// be flagged. An additional statement is therefore never flagged without the main one, even when
// it has amounts.
void FormT1164::netfile_cal() { flag(!text("netfile", "T1163").empty() && !text("netfile1").empty()); }

} // namespace t1
