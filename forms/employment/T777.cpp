/*
 * Works out employment expenses from four parts: the plain expense lines, the work space in the
 * home, the motor vehicle and the capital cost allowance. lineSet() says which cells work a line
 * again, calcTable() holds the formulas and add_internal_fields() makes the cells; a row needs the
 * same name in all three. ccaLines and ccaCalcs supply the allowance rows, and the business motor
 * helpers supply the rest of the vehicle charts. The allowances flow through line9 into line13,
 * and line14_1 takes the employment share. line9368 decides both printing and the netfile mark.
 */
#include "forms/employment/T777.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/business/Kit.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace t1 {

using business::cell;
using formula::entered;
using formula::floorZero;
using formula::n;

namespace {

using F = FormData;

// Also the number of entries read from kAreaAClasses and kAreaARates. line9_cal names rows 2 to 4
// by hand, so a change here has to be carried there.
constexpr int kAreaARows = 4;
// partB_total_CCA_cal lists the three cells by name and does not follow this count.
constexpr int kPartBRows = 3;
// The same style goes to motorLines, motorCalcs and motorFields, so that the sources, formulas and
// cells describe the same charts.
const business::MotorStyle kMotor{.secondLeaseColumn = false, .chartA = false};

double nc(std::string_view column, int row) { return F::num(cell(column, row)); }

// The formula is passed for its type only. The stored lambda makes a new Fn{} at each call and so
// captures nothing itself, which works only while Fn has no state; the assertion stops a formula
// that captures something.
template <class Fn>
void chart(business::CalcParts& out, std::string_view name, Fn) {
    static_assert(std::is_empty_v<Fn>, "a chart formula captures nothing");
    out.charts.push_back({name, [](FormData&, int row) { Fn{}(row); }});
}

// The allowance of a row: the maximum, or the amount entered as the claim
// when it is less (an entered 0 claims nothing).
void claimOrMost(double most, const std::string& claim) {
    // With a maximum of 3,000, an empty claim gives 3,000, a claim of 1,000 gives 1,000, one of
    // 5,000 gives 3,000 and an entered 0 gives 0.
    if (!entered(claim)) return F::result(most);
    const double c = F::num(claim);
    F::result(c > most ? most : c);
}

// The capital cost allowance of area A (rows 1 to 4 by class) and of the
// passenger vehicles of Part B (rows 1 to 3).
void ccaLines(business::LineList& out) {
    for (int r = 1; r <= kAreaARows; ++r) {
        // Joins the sources with spaces and adds the row number to each: in row 2, after_UCC2
        // depends on "start_UCC2 cost_of_addition2 proceeds_of_disposition2". The extra text is
        // added as it stands, so it must bring its own row number.
        auto row = [&](const char* name, std::initializer_list<const char*> sources, std::string extra = {}) {
            std::string src;
            for (const char* x : sources) src += (src.empty() ? "" : " ") + cell(x, r);
            if (!extra.empty()) src += " " + extra;
            out.add(cell(name, r), src);
        };
        row("after_UCC", {"start_UCC", "cost_of_addition", "proceeds_of_disposition"});
        row("AIIP_reduction", {"proceeds_of_disposition", "cost_of_addition", "AIIP_addition"});
        // A change of class works the row again; the class does not enter the adjustment.
        row("UCC_adjustment", {"AIIP_addition", "AIIP_reduction", "relevant_rate"},
            "~" + cell("areaA_class_number", r));
        row("adjustment", {"cost_of_addition", "AIIP_addition", "proceeds_of_disposition"});
        row("base_amount", {"after_UCC", "UCC_adjustment", "adjustment"});
        row("CCA", {"base_amount", "rate", "CCA_claim"});
        row("end_UCC", {"after_UCC", "CCA"});
    }
    for (int r = 1; r <= kPartBRows; ++r)
        out.add(cell("partB_CCA", r), cell("partB_base_amount", r) + " " + cell("partB_claim", r));
}

void ccaCalcs(business::CalcParts& out) {
    // Not floored, unlike most of the steps below: proceeds above the balance and additions leave
    // it negative, and base_amount and end_UCC then stop at 0.
    chart(out, "after_UCC", [](int r) {
        F::result(nc("start_UCC", r) + nc("cost_of_addition", r) - nc("proceeds_of_disposition", r));
    });
    // Proceeds use up the ordinary additions first, and only the excess reduces the AIIP part.
    // With 4,000 added, 3,000 of it AIIP, and proceeds of 1,500, the ordinary 1,000 goes first and
    // the reduction is 500.
    chart(out, "AIIP_reduction", [](int r) {
        F::result(floorZero(nc("proceeds_of_disposition", r) - nc("cost_of_addition", r) + nc("AIIP_addition", r)));
    });
    // The factor comes from the text in relevant_rate, not from the row's rate. In the example
    // above it applies to 3,000 less 500, or 2,500.
    chart(out, "UCC_adjustment", [](int r) {
        const double factor = business::aiipFactor(F::text(cell("relevant_rate", r)));
        F::result(floorZero(factor * (nc("AIIP_addition", r) - nc("AIIP_reduction", r))));
    });
    // Covers only ordinary additions net of proceeds. With 10,000 added, no AIIP and proceeds of
    // 2,000, a rule of one half gives 4,000; when proceeds exceed the ordinary additions the
    // result is 0.
    chart(out, "adjustment", [](int r) {
        F::result(floorZero(fed::kHalfYearRule *
                            (nc("cost_of_addition", r) - nc("AIIP_addition", r) - nc("proceeds_of_disposition", r))));
    });
    // Continuing with a start_UCC of 5,000: after_UCC is 13,000, the adjustment of 4,000 comes
    // off, and the base is 9,000.
    chart(out, "base_amount", [](int r) {
        F::result(floorZero(nc("after_UCC", r) + nc("UCC_adjustment", r) - nc("adjustment", r)));
    });
    chart(out, "CCA", [](int r) { claimOrMost(nc("base_amount", r) * nc("rate", r), cell("CCA_claim", r)); });
    // Starts again from after_UCC, not base_amount: the two adjustments change this year's
    // allowance but not the balance carried on.
    chart(out, "end_UCC", [](int r) { F::result(floorZero(nc("after_UCC", r) - nc("CCA", r))); });
    // Uses one fixed rate for every Part B row, where area A reads the rate from its own cell.
    chart(out, "partB_CCA", [](int r) {
        claimOrMost(nc("partB_base_amount", r) * fed::t777::kPartBRate, cell("partB_claim", r));
    });
}

} // namespace

const business::LineSet& FormT777::lineSet() {
    static const business::LineSet set = [] {
        business::LineSet s;
        s.startRows = 0;
        static constexpr LineDecl kRows[] = {
#define T1_ROWS_DECLS "forms/employment/T777Lines.inc"
#include "forms/Rows.inc"
        };
        s.list.add(kRows);
        ccaLines(s.list);
        business::motorLines(s.list, kMotor);
        return s;
    }();
    return set;
}

const CalcTable& FormT777::calcTable() const {
    // Built once and shared by every copy of the form, so nothing that belongs to a single copy
    // may go into it.
    static const CalcTable t = [] {
        business::CalcParts p;
        // The assignment replaces what p.calcs holds, so it comes before the helpers that add
        // their own parts to p.
        p.calcs = {
#define T1_ROWS_CALCS "forms/employment/T777Lines.inc"
#include "forms/Rows.inc"
        };
        ccaCalcs(p);
        business::motorCalcs(p, kMotor);
        return CalcTable(std::move(p.calcs), std::move(p.charts));
    }();
    return t;
}

const GetterTable& FormT777::getters() {
    static const GetterTable t{{"SIN", &returnSIN}};
    return t;
}

void FormT777::add_fields() {
    FormDataSup::add_fields();
    addSubFormList("T777s1");
    pageNum = 0;
    new_fields({{"sudo_field", kText, 0, -1, "Make sure T777 is saved and opened correctly as long as it is added to a return."},
                {"netfile", kText}});
    pageNum = 1;
    new_fields({{"line9368", kMoney}});
    // While built() is false the form keeps only its page 0 fields and line9368, which is enough
    // for printNum to answer.
    if (!built()) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT777::add_internal_fields() {
    pageNum = 1;
    for (const char* f : {"line8862", "line8520", "line9281", "line8523"}) new_field(f, kMoney, 0, 0);
    new_field("line8523_1", kMoney);
    for (const char* f : {"line9200", "line8910", "line8810", "line9270", "line1770"}) new_field(f, kMoney, 0, 0);
    new_field("other_expense1", kText);
    for (const char* f : {"line9131", "line1771", "line1776", "line1777", "line9973"}) new_field(f, kMoney, 0, 0);
    new_field("line2", kMoney);
    new_field("line9945", kMoney, 0, 0);
    // Motor vehicle expenses.
    new_field("vehicle_model", kText);
    for (const char* f : {"line3", "line4", "line3_1", "line4_1", "line5", "line6", "line7", "line8", "line9",
                          "line10", "line11", "line12"})
        new_field(f, kMoney);
    new_field("other_expense2", kText);
    for (const char* f : {"line13", "line14_1", "line14", "line15", "line16"}) new_field(f, kMoney);
    // Work space in the home.
    pageNum = 2;
    for (const char* f : {"line41", "line17", "line18", "line19", "line20", "line21"}) new_field(f, kMoney);
    new_field("other_expense3", kText);
    // total_hour is given the hours of a week as its starting text, so the hours share has a
    // divisor before anything is typed.
    new_fields({{"line22", kMoney},
                {"line23", kMoney},
                {"space_percent", kPercent, 0, 2},
                {"designated", kText},
                {"work_hour", kNumber},
                {"total_hour", kNumber, 0, -1, fed::t777::kHoursInWeek.text}});
    for (const char* f : {"subtotal1", "line24_1", "line24_2", "line24", "line25_1", "line25_2", "line25_3",
                          "line25_4", "line25_5", "line25", "line25_6"})
        new_field(f, kMoney);
    // Capital cost allowance: area A by class, Part B passenger vehicles.
    pageNum = 3;
    for (int r = 1; r <= kAreaARows; ++r) {
        auto money = [&](const char* col) { new_field(cell(col, r), kMoney, 0, -1, nullptr, true); };
        // Rows count from 1 in the cell names but from 0 in the arrays, hence r - 1 here and for
        // the rate.
        new_field(cell("areaA_class_number", r), kText, 0, -1, fed::t777::kAreaAClasses[r - 1], true);
        for (const char* col : {"start_UCC", "cost_of_addition", "AIIP_addition", "proceeds_of_disposition",
                                "after_UCC", "AIIP_reduction", "UCC_adjustment", "adjustment", "base_amount"})
            money(col);
        new_field(cell("rate", r), kPercent, 0, 2, fed::t777::kAreaARates[r - 1], true);
        money("CCA_claim");
        money("CCA");
        money("end_UCC");
        new_field(cell("relevant_rate", r), kText, 0, -1, nullptr, true);
    }
    for (int r = 1; r <= kPartBRows; ++r) {
        new_field(cell("partB_date", r), kText, 0, -1, nullptr, true);
        for (const char* col : {"partB_cost_of_vehicle", "partB_start_UCC", "partB_cost_of_acquisition",
                                "partB_proceed_of_disposition", "partB_base_amount", "partB_claim", "partB_CCA",
                                "partB_end_UCC"})
            new_field(cell(col, r), kMoney, 0, -1, nullptr, true);
    }
    new_field("partB_total_CCA", kMoney);
    // Charts B (interest) and C (leasing costs).
    pageNum = 4;
    business::motorFields(*this, kMotor);
}

// The lease period starts empty with the current ceilings worked; the claim
// cells keep an entered 0 (a claim of nothing).
void FormT777::init_value() {
    business::motorInitValues(*this);
    // The flag matters to claimOrMost: if a typed 0 were cleared, the cell would count as not
    // entered and the row would take the maximum.
    for (int r = 1; r <= kAreaARows; ++r)
        if (FieldData* f = field(cell("CCA_claim", r))) f->noAutoClear = true;
    for (int r = 1; r <= kPartBRows; ++r)
        if (FieldData* f = field(cell("partB_claim", r))) f->noAutoClear = true;
}

bool FormT777::form_validate(FieldData& f, const std::string& typedText) {
    // Only an amount above the limit is refused; the limit itself passes.
    if (f.fieldName == "line1770" && numberOf(typedText) > fed::t777::kLine1770Limit) {
        setMsgBox("Line 1770 can't be greater than " + dollars(fed::t777::kLine1770Limit, 2, false) + ".");
        return false;
    }
    // Applies to an amount typed over the allowance itself. One typed in partB_claim needs no
    // check here, because claimOrMost holds it to the maximum.
    if (f.fieldName.starts_with("partB_CCA")) {
        // Carries the row number over, so partB_CCA2 is checked against partB_base_amount2. If
        // that cell is not found the base is 0, and every amount above 0 is refused.
        FieldData* base = field("partB_base_amount" + f.fieldName.substr(std::string_view("partB_CCA").size()));
        // Rounded to cents before comparing: a limit of 370.367 becomes 370.37, so typing 370.37
        // is accepted.
        const double most = roundTo((base ? base->numValue : 0) * fed::t777::kPartBRate, 2);
        if (numberOf(typedText) > most) {
            setMsgBox("Exceed the limit (column 5 * column 6).");
            return false;
        }
    }
    return business::relevantRateOk(f, typedText);
}

int FormT777::printNum() {
    // Tests for non-zero, so a negative line9368 prints as well; a line that is not found gives
    // -1, like a 0.
    const FieldData* f = field("line9368");
    return f && f->numValue != 0 ? 0 : -1;
}

void FormT777::add_netfile_fields() {
    fieldCount = 0;
    // Holds the fourteen expense codes that line2 adds, then 9945 and 9368. A new expense line has
    // to be put in both lists.
    for (const char* code : {"8862", "8520", "9281", "8523", "9200", "8910", "8810", "9270", "1770", "9131", "1771",
                             "1776", "1777", "9973", "9945", "9368"})
        add_netfile_field(code, "$", std::string("(line") + code + ")");
}

// ---------------------------------------------------------------- expenses

void FormT777::line8523_cal() { result(n("line8523_1") * fed::t777::kMealsShare); }
// The labour mobility deductions of this employer's own schedules.
void FormT777::line41_cal() { result(fieldSumValueSubForm("line39", "T777s1", this)); }
// At most 4,000 for the year whatever the number of employers (ITA 8(1)(t)):
// when the schedules of all T777 copies come to more, each copy takes its
// share of the 4,000.
void FormT777::line1771_cal() {
    // If this copy has 3,000 and another has 5,000, the total is 8,000, and proportional shares of
    // the 4,000 are 1,500 and 2,500.
    result(formula::shareOfLimit(n("line41"), fieldSumValue("line41", "T777"), fed::t777::kLabourMobilityCap));
}
// Takes line8523 after the meals share has been applied, not the full cost in line8523_1, and
// line1771 after the yearly cap, not line41.
void FormT777::line2_cal() {
    result(numSum({"line8862", "line8520", "line9281", "line8523", "line9200", "line8910", "line8810", "line9270",
                   "line1770", "line9131", "line1771", "line1776", "line1777", "line9973"}));
}

// ---------------------------------------------------------------- work space in the home

void FormT777::line22_cal() { result(numSum({"line17", "line18", "line19", "line20", "line21"})); }
// The employment share of the home's expenses (with a commission employee's
// property taxes and home insurance, line 23): in full for a space used only
// to earn the income and to meet clients, otherwise by the hours of use in
// the week. A week of 0 hours shares nothing.
void FormT777::subtotal1_cal() {
    // Costs of 6,000 and a space of 10% give 600. A designated space keeps the 600; one used 20
    // hours of a 168-hour week gets 71.43.
    const double share = (n("line22") + n("line23")) * n("space_percent");
    // Returns before the hours are read, so a designated space needs none entered.
    if (formula::ticked("designated")) return result(share);
    const double hours = n("total_hour");
    const double worked = n("work_hour");
    if (hours == 0) return resultWhole(0);
    result(share * (worked / hours));
}
void FormT777::netfile_cal() { resultText(n("line9368") != 0 ? "2" : ""); }

// ---------------------------------------------------------------- motor vehicle expenses

void FormT777::line9_cal() { result(numSum({"CCA2", "CCA3", "CCA4", "partB_total_CCA"})); }
// line9 brings in the allowances of area A rows 2 to 4 and of Part B; row 1 is not among the
// vehicle costs.
void FormT777::line13_cal() {
    result(numSum({"line5", "line6", "line7", "line8", "line9", "line10", "line11", "line12"}));
}
// The employment share of the vehicle's costs, by the kilometres driven.
void FormT777::line14_1_cal() {
    const double employment = n("line3_1");
    const double total = n("line4_1");
    const double costs = n("line13");
    // Without a total distance there is no share to work out, and the division below would be by
    // 0. With 6,000 of 20,000 kilometres and costs of 9,000, the result is 2,700.
    if (total == 0) return resultWhole(0);
    result(employment / total * costs);
}
void FormT777::partB_total_CCA_cal() { result(numSum({"partB_CCA1", "partB_CCA2", "partB_CCA3"})); }

} // namespace t1
