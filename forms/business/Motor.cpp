#include "forms/business/Motor.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

const business::MotorStyle kMotor{};

using business::writeParent;
using business::zeroParent;

} // namespace

// ---------------------------------------------------------------- MOTOR

std::span<const LineDecl> FormMotor::lines() {
    static const business::LineList list = [] {
        business::LineList l;
        business::motorLines(l, kMotor);
        l.add("parent_motor_expense", "chartA_line16");
        l.add("parent_motor_interest", "chartB_line3 chartC_line8");
        return l;
    }();
    return list.rows();
}

const CalcTable& FormMotor::calcTable() const {
    static const CalcTable t = [] {
        business::CalcParts p;
        p.calcs = {CALC(parent_motor_expense), CALC(parent_motor_interest)};
        business::motorCalcs(p, kMotor);
        return CalcTable(std::move(p.calcs), std::move(p.charts));
    }();
    return t;
}

void FormMotor::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_fields({{"parent_motor_expense", kMoney}, {"parent_motor_interest", kMoney}});
    pageNum = 1;
    business::motorFields(*this, kMotor);
}

void FormMotor::init_value() {
    business::motorInitValues(*this);
}

int FormMotor::printNum() {
    FieldData* f = field("chartA_line16");
    return f && f->numValue != 0 ? 0 : -1;
}

void FormMotor::parent_motor_expense_cal() { writeParent(parentForm, "motor_expense", num("chartA_line16")); }
void FormMotor::parent_motor_interest_cal() {
    writeParent(parentForm, "motor_interest", num("chartB_line3") + num("chartC_line8"));
}

void FormMotors::add_cal_srcs() { declareLines(*this, FormMotor::lines()); }

void FormMotors::delete_formData(FormData* c) {
    if (indexOf(c) < 0) return;
    zeroParent(c, "motor_expense");
    removeCopy(c);
}

// ---------------------------------------------------------------- T1139

namespace {

// Days since 1970-01-01 of a calendar date (a day past the month's end runs
// into the next month).
long days(long y, long m, long d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (m + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Date {
    long y = 0, m = 0, d = 0;
    bool complete() const { return y != 0 && m != 0 && d != 0; }
    long serial() const { return days(y, m, d); }
};

Date parentDate(const char* prefix) {
    const std::string p(prefix);
    return {static_cast<long>(FormData::num(p + "year", "parent")),
            static_cast<long>(FormData::num(p + "month", "parent")),
            static_cast<long>(FormData::num(p + "day", "parent"))};
}
Date periodFrom() { return parentDate("fiscal_from_"); }
Date periodTo() { return parentDate("fiscal_to_"); }
Date death() {
    return {static_cast<long>(FormData::num("deceased_year_ID", "parent")),
            static_cast<long>(FormData::num("deceased_month_ID", "parent")),
            static_cast<long>(FormData::num("deceased_day_ID", "parent"))};
}

constexpr long kThisYear = fed::kTaxYear;

bool endsDec31() { return FormData::num("fiscal_to_month", "parent") == 12 && FormData::num("fiscal_to_day", "parent") == 31; }

// The whole period, both ends counted, when it ends in `year`.
long periodDays(long year) {
    const Date from = periodFrom(), to = periodTo();
    if (!from.complete() || to.y != year || to.m == 0 || to.d == 0) return 0;
    return to.serial() - from.serial() + 1;
}

double prorated(const char* a, const char* b, const char* c, const char* d) {
    const double days = FormData::num(d);
    const double amount = FormData::num(a) - FormData::num(b);
    const double part = FormData::num(c);
    return days == 0 ? 0 : amount * part / days;
}

} // namespace

std::span<const LineDecl> FormT1139::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/business/T1139Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1139::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/business/T1139Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1139::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_fields({{"parent_lineL", kMoney}, {"parent_lineG", kMoney}});
    pageNum = 1;
    new_fields({{"name", kText},
                {"business_name", kText},
                {"SIN", kSIN},
                {"business_number", kBusinessNumber},
                {"business_lineA", kMoney},
                {"business_lineB", kMoney},
                {"business_lineC", kMoney},
                {"curr_lineA", kMoney},
                {"curr_line_i", kMoney},
                {"curr_line_ii", kMoney},
                {"curr_lineB", kMoney},
                {"curr_lineC", kNumber},
                {"curr_lineD", kNumber},
                {"curr_result", kMoney},
                {"next_lineA", kMoney},
                {"next_line_i", kMoney},
                {"next_line_ii", kMoney},
                {"next_lineB", kMoney},
                {"next_lineC", kNumber},
                {"next_lineD", kNumber},
                {"next_result", kMoney}});
    pageNum = 2;
    new_fields({{"business_lineA_1", kMoney},
                {"business_line3H", kMoney},
                {"business_lineD", kMoney},
                {"business_lineE", kMoney},
                {"business_lineF", kMoney},
                {"business_lineG", kMoney},
                {"death_lineA", kMoney},
                {"death_line_i", kMoney},
                {"death_line_ii", kMoney},
                {"death_lineB", kMoney},
                {"death_lineC", kNumber},
                {"death_lineD", kNumber},
                {"death_result", kMoney}});
    pageNum = 3;
    new_fields({{"business_lineH", kMoney, 7},
                {"business_lineI", kMoney},
                {"business_lineJ", kMoney},
                {"business_lineK", kMoney},
                {"business_lineL", kMoney},
                {"noDec31", kText},
                {"noDec31_1", kText},
                {"Dec31", kText}});
}

void FormT1139::Form_Change(FieldData& f) { multiOptionBox1(f, "noDec31", "noDec31_1", "Dec31"); }

int FormT1139::printNum() {
    FieldData* l = field("business_lineL");
    FieldData* g = field("business_lineG");
    return (l && l->numValue != 0) || (g && g->numValue != 0) ? 0 : -1;
}

void FormT1139::name_cal() { resultText(text("first_name_ID", "parent") + " " + text("last_name_ID", "parent")); }
void FormT1139::SIN_cal() { resultText(text("SIN", "parent")); }

void FormT1139::business_lineI_cal() {
    const double net = num("net_income", "parent");
    result(endsDec31() ? net : 0);
}
void FormT1139::business_lineA_cal() {
    const double net = num("net_income", "parent");
    result(endsDec31() ? 0 : net);
}

// The death case: the period ends in the year and the taxpayer died later that year.
void FormT1139::business_lineD_cal() {
    const Date to = periodTo(), died = death();
    const double b = num("business_lineB"), c = num("business_lineC"), h = num("business_line3H");
    const bool deathCase = to.y == kThisYear && to.m != 0 && to.d != 0 && died.y == kThisYear && died.m != 0 &&
                           died.d != 0 && died.serial() > to.serial();
    if (deathCase) return result(h);
    result(to.y == kThisYear ? b : c);
}

void FormT1139::curr_line_ii_cal() { result(num("capitalGain_deduction", "parent")); }
void FormT1139::curr_lineB_cal() { result(std::min(num("curr_line_i"), num("curr_line_ii"))); }
void FormT1139::curr_lineC_cal() {
    const Date to = periodTo();
    if (to.y != kThisYear || to.m == 0 || to.d == 0) return resultWhole(0);
    resultWhole(static_cast<double>(days(kThisYear, 12, 31) - to.serial()));
}
void FormT1139::curr_lineD_cal() { resultWhole(static_cast<double>(periodDays(kThisYear))); }
void FormT1139::curr_result_cal() { result(prorated("curr_lineA", "curr_lineB", "curr_lineC", "curr_lineD")); }

void FormT1139::next_lineB_cal() { result(std::min(num("next_line_i"), num("next_line_ii"))); }
void FormT1139::next_lineC_cal() {
    const double fromYear = num("fiscal_from_year", "parent"), toYear = num("fiscal_to_year", "parent");
    const long m = static_cast<long>(num("fiscal_from_month", "parent"));
    const long d = static_cast<long>(num("fiscal_from_day", "parent"));
    if (fromYear == 0 || toYear != kThisYear + 1 || m == 0 || d == 0) return resultWhole(0);
    resultWhole(static_cast<double>(days(kThisYear, 12, 31) - days(static_cast<long>(fromYear), m, d) + 1));
}
void FormT1139::next_lineD_cal() { resultWhole(static_cast<double>(periodDays(kThisYear + 1))); }
void FormT1139::next_result_cal() { result(prorated("next_lineA", "next_lineB", "next_lineC", "next_lineD")); }

void FormT1139::death_line_ii_cal() { result(num("capitalGain_deduction", "parent")); }
void FormT1139::death_lineB_cal() { result(std::min(num("death_line_i"), num("death_line_ii"))); }
void FormT1139::death_lineC_cal() {
    const Date to = periodTo(), died = death();
    if (to.y != kThisYear || to.m == 0 || to.d == 0 || died.y != kThisYear || died.m == 0 || died.d == 0)
        return resultWhole(0);
    resultWhole(static_cast<double>(std::max(0L, died.serial() - to.serial())));
}
void FormT1139::death_lineD_cal() { resultWhole(static_cast<double>(periodDays(kThisYear))); }
void FormT1139::death_result_cal() { result(prorated("death_lineA", "death_lineB", "death_lineC", "death_lineD")); }

void FormT1139::parent_lineL_cal() { writeParent(parentForm, "T1139_lineL", num("business_lineL")); }
void FormT1139::parent_lineG_cal() { writeParent(parentForm, "T1139_lineG", num("business_lineG")); }

void FormT1139s::add_cal_srcs() { declareLines(*this, FormT1139::lines()); }

void FormT1139s::delete_formData(FormData* c) {
    if (indexOf(c) < 0) return;
    zeroParent(c, "T1139_lineL");
    zeroParent(c, "T1139_lineG");
    removeCopy(c);
}

} // namespace t1
