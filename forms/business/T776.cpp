/*
 * Works out a rental statement: rents, expenses in three columns, capital cost allowance and net
 * income. The allowance depends on the other copies too: each copy states what it wants in
 * wanted_CCA and its income before the allowance in line9946_noCCA, and line9936 then takes a
 * share of a limit worked from the sums over all copies. An edit in one copy can so change the
 * allowance of another. An entered line18 replaces the worked net income and brings the copy's
 * wanted allowance to 0.
 */
#include "forms/business/T776.h"

#include "forms/Rows.h"

#include "forms/Formula.h"
#include "model/Accessors.h"
#include "model/FieldData.h"

#include <algorithm>
#include <string>

namespace t1 {

using business::cell;
using formula::floorZero;
using formula::ticked;

namespace {

// The chart is in its rental style and asks for no period; the form has date fields of its own,
// from_year to to_day.
const business::CcaStyle kCca{.rental = true, .zeroDecimalTotals = false, .period = business::CcaStyle::Period::kNone};
// Both apportioning tables have this many rows, counted from 1. The fields, the rows in tableRows
// and the two totals all run to this number.
constexpr int kTableRows = 9;
// Slots are counted from 0. Each has its own line9946_country method, so raising this number alone
// would create a field without a formula.
constexpr int kCountries = 5;

// Codes without the "line" prefix, because each one stands for three fields: line8521, line8521_1
// and line8521_2.
constexpr const char* kExpenseCodes[] = {"8521", "8690", "8710", "8960", "8871", "9281", "8810",
                                         "8860", "9180", "9060", "9200", "9220", "9270"};

// The sum of one column of the expense lines ("" the whole, "_1" the
// personal part, "_2" the non-compliant part).
double expenseColumn(const char* suffix) {
    double s = 0;
    // A code added to kExpenseCodes enters all three column totals, as the column is chosen by
    // suffix alone.
    for (const char* code : kExpenseCodes) s += FormData::num(std::string("line") + code + suffix);
    return s;
}

// A row of an apportioning table: the portion times the non-compliant share
// of the units (none when no unit is compliant).
void apportion(const char* portion, const char* nonCompliant, const char* compliant, int row) {
    const double units = FormData::num(cell(compliant, row));
    const double amount = FormData::num(cell(portion, row));
    const double part = FormData::num(cell(nonCompliant, row));
    // The test comes before the division, so an unfilled row gives 0. A portion of 1,200 with 30
    // non-compliant and 90 compliant gives 1,200 * 30 / 90 = 400.
    if (units == 0) return FormData::resultWhole(0);
    FormData::result(amount * part / units);
}

// The rows of the apportioning tables, after the statement's own.
void tableRows(business::LineList& rows) {
    for (int r = 1; r <= kTableRows; ++r) {
        // The second string names the cells that the row's formula reads, separated by spaces. It
        // must match what apportion reads; a cell missing here would be an input the row does not
        // declare.
        rows.add(cell("expenses_amount", r), cell("expenses_portion", r) + " " + cell("expenses_non_compliant", r) +
                                                 " " + cell("expenses_compliant", r));
        rows.add(cell("CCA_amount", r),
                 cell("CCA_portion", r) + " " + cell("CCA_non_compliant", r) + " " + cell("CCA_compliant", r));
    }
}

// The id block is off, and this form creates no _ID fields. There is no motor chart either:
// vehicle costs come only from the MOTOR child, through line9281_cal.
const business::StatementBlocks kBlocks{.id = false, .cca = &kCca, .moreRows = tableRows};

} // namespace

const business::LineSet& FormT776::lineSet() {
    static constexpr LineDecl kStart[] = {
#define T1_ROWS_START_DECLS "forms/business/T776Lines.inc"
#include "forms/Rows.inc"
    };
    static constexpr LineDecl kRest[] = {
#define T1_ROWS_LATER_DECLS "forms/business/T776Lines.inc"
#include "forms/Rows.inc"
    };
    // moreRows in kBlocks brings the table rows in here, so they are not found in T776Lines.inc's
    // two passes above.
    static const business::LineSet set = business::statementLines(kStart, kRest, kBlocks);
    return set;
}

const CalcTable& FormT776::calcTable() const {
    // The two CHART entries stand for formulas that take a row number, expenses_amount_cal and
    // CCA_amount_cal. One entry covers a whole column, while tableRows declares its cells one by
    // one.
    static const CalcTable t = business::statementCalcs(
        {
#define T1_ROWS_CALCS "forms/business/T776Lines.inc"
#include "forms/Rows.inc"
        },
        {CHART(expenses_amount), CHART(CCA_amount)}, kBlocks);
    return t;
}

void FormT776::startFields() {
    pageNum = 0;
    new_field("netfile", kText);
    for (int i = 0; i < kCountries; ++i) new_field(cell("line9946_country", i), kMoney);
    pageNum = 1;
    new_fields({{"foreign_country", kText}, {"line8299", kMoney}});
    pageNum = 2;
    new_field("line9946", kMoney);
}

void FormT776::internalFields() {
    pageNum = 0;
    new_fields({{"line17_noCCA", kMoney},
                {"line9946_noCCA", kMoney},
                {"wanted_CCA", kMoney},
                {"motor_expense", kMoney, 0, -1, "0"},
                {"motor_interest", kMoney, 0, -1, "0"}});
    pageNum = 1;
    new_fields({{"motor", kText},
                {"name", kText},
                {"business_name", kText},
                {"SIN", kSIN},
                {"from_year", kYear},
                {"from_month", kMonth},
                {"from_day", kDay},
                {"to_year", kYear},
                {"to_month", kMonth, 0, -1, "12"},
                {"to_day", kDay, 0, -1, "31"},
                {"final_year_operation_yes", kText},
                {"final_year_operation_no", kText},
                {"accounting_method_cash", kText},
                {"accounting_method_accrual", kText},
                {"partnership_id_number", kPartnership},
                {"person_preparing_form", kText},
                {"postal_code", kText, 5},
                {"business_address", kText, 3},
                {"postal_code1", kText, 5},
                {"name_of_person_preparing_form", kText},
                {"address_of_person_preparing_form", kText, 3},
                {"tax_shelter_id_number", kTaxShelter},
                {"account_number", kText},
                {"business_number", kBusinessNumber},
                {"percentage_of_partnership", kPercent, 0, 4}});
    partnerFields(false);
    for (int i = 1; i <= 3; ++i) {
        // The names are put together here, as in property2_postal_code, so a search for the full
        // name won't find this place.
        const std::string p = "property" + std::to_string(i);
        new_field(p + "_address", kText);
        new_field(p + "_postal_code", kText, 5);
        new_field(p + "_number_of_units", kNumber);
    }
    for (int i = 1; i <= 3; ++i) new_field("shortTerm" + std::to_string(i) + "_gross_rent", kMoney);
    for (int i = 1; i <= 3; ++i) new_field("allUnit" + std::to_string(i) + "_gross_rent", kMoney);
    new_fields({{"line8140", kMoney}, {"line8141", kMoney}, {"line8230", kMoney}});
    pageNum = 2;
    // Thirteen codes with three suffixes make 39 fields, created code by code.
    for (const char* code : kExpenseCodes)
        for (const char* suffix : {"", "_1", "_2"}) new_field(std::string("line") + code + suffix, kMoney);
    for (const char* f : {"line9949_1", "line9949", "line7", "line9365", "line9366", "line9369", "line9",
                          "line9945", "subtotal1", "line9947", "subtotal2", "line9948", "subtotal3", "line9367",
                          "line9936", "line17"})
        new_field(f, kMoney);
    new_fields({{"line18", kMoney, 7}, {"line9974", kMoney}, {"line9943", kMoney}});
    pageNum = 3;
    // The chart's parts take one page each and must all get the kCca that kBlocks uses, or fields
    // and formulas would not match.
    business::ccaAreaAFields(*this, kCca);
    pageNum = 4;
    business::ccaAreaBToDFields(*this, kCca);
    pageNum = 5;
    business::ccaAreaEFields(*this, kCca);
    pageNum = 6;
    for (int r = 1; r <= kTableRows; ++r) {
        new_field(cell("expenses_address", r), kText, 0, -1, nullptr, true);
        new_field(cell("expenses_unit", r), kNumber, 0, -1, nullptr, true);
        new_field(cell("expenses_portion", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("expenses_non_compliant", r), kNumber, 0, -1, nullptr, true);
        new_field(cell("expenses_compliant", r), kNumber, 0, -1, nullptr, true);
        new_field(cell("expenses_amount", r), kMoney, 0, -1, nullptr, true);
    }
    new_field("expenses_total", kMoney);
    for (int r = 1; r <= kTableRows; ++r) {
        new_field(cell("non_compliant_class", r), kText, 0, -1, nullptr, true);
        new_field(cell("CCA_address", r), kText, 0, -1, nullptr, true);
        new_field(cell("CCA_unit", r), kNumber, 0, -1, nullptr, true);
        new_field(cell("CCA_portion", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("CCA_non_compliant", r), kNumber, 0, -1, nullptr, true);
        new_field(cell("CCA_compliant", r), kNumber, 0, -1, nullptr, true);
        new_field(cell("CCA_amount", r), kMoney, 0, -1, nullptr, true);
    }
    new_field("CCA_total", kMoney);
}

void FormT776::init_value() {
    if (!built()) return;
    // The period of a new statement ends on December 31.
    if (FieldData* f = field("to_month")) f->setFieldValue("12");
    if (FieldData* f = field("to_day")) f->setFieldValue("31");
    // The partners' first names are found by how their field names begin and end, so this holds
    // for however many partners there are. Renaming those fields would silently drop the setting.
    for (FieldData* f : fieldDatas)
        if (f->fieldName.starts_with("partner") && f->fieldName.ends_with("_first_name")) f->noAutoClear = true;
    business::ccaNoAutoClear(*this, false);
}

bool FormT776::form_validate(FieldData& f, const std::string& typedText) { return business::relevantRateOk(f, typedText); }

void FormT776::Form_Change(FieldData& f) {
    optionBox("accounting_method_cash", "accounting_method_accrual", f);
    optionBox("final_year_operation_yes", "final_year_operation_no", f);
    optionBox("EPOP_agreement_yes", "EPOP_agreement_no", f);
    // The child attached here supplies motor_expense, which line9281_cal counts only while motor
    // is ticked.
    if (f.fieldName == "motor") couple(f, "MOTOR", 3);
}

int FormT776::printNum() {
    if (!built()) return -1;
    // Any one non-zero line is enough, net income included, and a loss counts too. A field that is
    // missing is passed over.
    for (const char* n : {"line8299", "line7", "line9945", "line9947", "line9948", "line9936", "line18", "line9974",
                          "line9943", "line9946"})
        if (FieldData* f = field(n); f && f->numValue != 0) return 0;
    return -1;
}

// ---------------------------------------------------------------- foreign-country slots

// The net income goes to the slot of the property's country (0 to 4).
void FormT776::countrySlot(int slot) {
    const std::string country = text("foreign_country");
    const double net = num("line9946");
    // The country is compared as text, so "3" matches slot 3 and "03" matches none. With "3" and a
    // net of 12,000, line9946_country3 gets 12,000 and the other slots get 0; with no country all
    // of them get 0.
    const bool mine = !country.empty() && country == std::to_string(slot);
    mine ? result(net) : resultWhole(0);
}
void FormT776::line9946_country0_cal() { countrySlot(0); }
void FormT776::line9946_country1_cal() { countrySlot(1); }
void FormT776::line9946_country2_cal() { countrySlot(2); }
void FormT776::line9946_country3_cal() { countrySlot(3); }
void FormT776::line9946_country4_cal() { countrySlot(4); }

// ---------------------------------------------------------------- income and expenses

void FormT776::name_cal() { nameFromId(); }
void FormT776::SIN_cal() { sinFromId(); }
void FormT776::netfile_cal() {
    bool any = false;
    // Non-zero is the test, so a rental loss on line17 flags the copy as income does.
    for (const char* f : {"line8299", "line9369", "subtotal2", "subtotal3", "line17"}) any = any || num(f) != 0;
    flag(any);
}
void FormT776::line8140_cal() {
    result(num("shortTerm1_gross_rent") + num("shortTerm2_gross_rent") + num("shortTerm3_gross_rent"));
}
void FormT776::line8141_cal() {
    result(num("allUnit1_gross_rent") + num("allUnit2_gross_rent") + num("allUnit3_gross_rent"));
}
void FormT776::line9281_cal() {
    const double child = num("motor_expense");
    // There is no chart amount to add to, so without the child the line is 0, even if
    // motor_expense still holds a figure.
    ticked("motor") ? result(child) : resultWhole(0);
}
// The three column totals differ only in the suffix: the whole, the personal part and the
// non-compliant part.
void FormT776::line9949_1_cal() { result(expenseColumn("")); }
void FormT776::line9949_cal() { result(expenseColumn("_1")); }
void FormT776::line9365_cal() { result(expenseColumn("_2")); }
void FormT776::expenses_amount_cal(int row) {
    apportion("expenses_portion", "expenses_non_compliant", "expenses_compliant", row);
}
void FormT776::CCA_amount_cal(int row) { apportion("CCA_portion", "CCA_non_compliant", "CCA_compliant", row); }
void FormT776::expenses_total_cal() {
    double s = 0;
    for (int r = 1; r <= kTableRows; ++r) s += num(cell("expenses_amount", r));
    result(s);
}
void FormT776::CCA_total_cal() {
    double s = 0;
    for (int r = 1; r <= kTableRows; ++r) s += num(cell("CCA_amount", r));
    result(s);
}

// ---------------------------------------------------------------- net income

void FormT776::line9_cal() { result(business::partnerShare(num("line9369"), num("percentage_of_partnership"))); }
// Recapture: the negative UCC of the classes, at the owner's share.
void FormT776::line9947_cal() {
    double s = 0;
    for (int r = 1; r <= business::kClassRows; ++r) {
        const double ucc = num(cell("after_UCC", r));
        // Classes with a positive balance do not offset the negative ones: -3,000 and 2,000 give
        // 3,000, not 1,000. The partner's share is taken once, on the sum.
        if (ucc < 0) s -= ucc;
    }
    result(business::partnerShare(s, num("percentage_of_partnership")));
}
// The allowance can't make a rental loss or add to one, counting all the
// rentals together (Income Tax Regulations 1100(11)): the other statements'
// and the partnerships' rental losses lower what it may take. When the
// statements together want more than the rentals' income before the
// allowance, each takes its part of that income, in proportion to what it
// wants.
void FormT776::line9936_cal() {
    const double wanted = num("wanted_CCA");
    // The income before the allowance is summed, not line9946, so that the limit does not depend
    // on the allowance it sets. Losses are negative and pull the sum down.
    const double all = fieldSumValue("line9946_noCCA", "T776") + fieldSumValue("box107", "T5013") +
                       fieldSumValue("box110", "T5013");
    // Say this copy wants 6,000, the others want 4,000 and the rentals earned 5,000 together: it
    // gets 6,000 / 10,000 of 5,000, which is 3,000. If the rentals lose money together, the limit
    // is 0 and no copy gets an allowance.
    result(formula::shareOfLimit(wanted, fieldSumValue("wanted_CCA", "T776"), floorZero(all)));
}
// What the statement's classes allow (none when an entered share of a
// partnership's income stands for the worked one). Only the rentals
// together limit it: one statement may show a loss after the allowance
// when the others' income covers it.
void FormT776::wanted_CCA_cal() {
    // A copy that wants 0 also stays out of the sum in line9936_cal, so it takes nothing from the
    // other copies' shares.
    if (num("line18") != 0) return resultWhole(0);
    // A negative total must not lower the sum of what the copies want, as that would raise the
    // others' shares.
    result(floorZero(num("total_CCA")));
}
// An entered share of a partnership's net income replaces the worked one.
void FormT776::netIncome(const char* beforeLine18) {
    const double share = num("line18");
    const double worked = num(beforeLine18);
    // Zero means that no share was entered, so the worked amount stands.
    if (share == 0) return result(worked);
    // With a share of 8,000, line9974 at 500 and line9943 at 300, the net is 8,200. Nothing here
    // depends on beforeLine18, so line9946 and line9946_noCCA are then equal.
    result(share + num("line9974") - num("line9943"));
}
void FormT776::line9946_cal() { netIncome("line17"); }
void FormT776::line9946_noCCA_cal() { netIncome("line17_noCCA"); }

void FormT776::add_netfile_fields() {
    fieldCount = 0;
    // Only the first column of each expense is filed by line. The personal and non-compliant
    // columns go out as their totals, 9949 and 9365.
    for (const char* code : {"8140", "8141", "8230", "8521", "8690", "8710", "8960", "8871", "9281", "8810", "8860",
                             "9180", "9060", "9200", "9220", "9270", "9949", "9365", "9366", "9367", "9945", "9947",
                             "9948", "9936", "9974", "9943", "9925", "9927", "9926", "9928", "9923", "9924"})
        add_netfile_field(code, "$", std::string("(line") + code + ")");
    // These go through getters called by name; the codes above read their fields directly.
    for (const char* code : {"8299", "9369", "9946"}) add_netfile_field(code, "$", std::string("$line") + code);
}

} // namespace t1
