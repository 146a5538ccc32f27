/*
 * Computes the capital cost allowance and home expenses on a child copy and hands the totals up to
 * the farm statement that owns it. The line list, the calculation table and the field set are each
 * assembled from this form's own rows plus the shared CCA schedule, and the three have to agree on
 * names. Two values come down from the parent; the results go up through the parent_ cells, whose
 * calculations write into the parent instead of showing an amount. Deleting a copy sets those
 * written fields back to 0 before the copy goes.
 */
#include "forms/farm/T1175.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "model/FieldData.h"

#include <string>

namespace t1 {

using business::cell;
using business::writeParent;

namespace {

// Lines, formulas and fields are all built with this one style; building one of them with another
// would leave cells without formulas or formulas without cells.
const business::CcaStyle kCca{.partXVII = true, .period = business::CcaStyle::Period::kParent};

// The statement fields the copy writes, set back to 0 as it is detached.
constexpr const char* kWritten[] = {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8", "home_expense",
                                    "line9925",     "line9927",      "line9926",          "line9928",
                                    "line9923",     "line9924",      "line9929",          "line9930",
                                    "line9931",     "line9932",      "line9933"};
// The areaB_line cells that are both created and summed. The last, areaB_line8, also goes to the
// parent by itself.
constexpr int kHomeLines = 8;

} // namespace

std::span<const LineDecl> FormT1175::lines() {
    // Static because the returned span points into this list; a local list would leave the caller
    // with a dangling span.
    static const business::LineList list = [] {
        business::LineList l;
        static constexpr LineDecl kOwn[] = {
#define T1_ROWS_DECLS "forms/farm/T1175Lines.inc"
#include "forms/Rows.inc"
        };
        l.add(kOwn);
        business::ccaLines(l, kCca);
        return l;
    }();
    return list.rows();
}

const CalcTable& FormT1175::calcTable() const {
    static const CalcTable t = [] {
        business::CalcParts p;
        p.calcs = {
#define T1_ROWS_CALCS "forms/farm/T1175Lines.inc"
#include "forms/Rows.inc"
        };
        business::ccaCalcs(p, kCca);
        return CalcTable(std::move(p.calcs), std::move(p.charts));
    }();
    return t;
}

void FormT1175::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_fields({{"line9946_noCCA", kMoney}, {"SIN", kSIN}});
    // One cell for each parent field in kWritten. A new cell here needs its field there as well,
    // or the parent keeps the amount after the copy is deleted.
    for (const char* f : {"parent_line_i", "parent_line_ii", "parent_areaB_line8", "parent_home_expense",
                          "parent_line9925", "parent_line9927", "parent_line9926", "parent_line9928",
                          "parent_line9923", "parent_line9924", "parent_line9929", "parent_line9930",
                          "parent_line9931", "parent_line9932", "parent_line9933"})
        new_field(f, kMoney);
    pageNum = 1;
    for (int i = 1; i <= kHomeLines; ++i) new_field(cell("areaB_line", i), kMoney);
    new_fields({{"other_expenses", kText}, {"areaB_subtotal", kMoney}, {"areaB_line10", kMoney},
                {"areaB_total", kMoney}});
    pageNum = 2;
    business::ccaAreaAFields(*this, kCca);
    pageNum = 3;
    business::ccaAreaBToDFields(*this, kCca);
    pageNum = 4;
    business::ccaAreaEFields(*this, kCca);
    for (const char* f : {"line9931", "line9932", "line9933"}) new_field(f, kMoney);
}

// A CCA claim of 0 is a claim of nothing, told apart from no claim.
void FormT1175::init_value() { business::ccaNoAutoClear(*this, false); }

void FormT1175::Form_Change(FieldData& f) { optionBox("EPOP_agreement_yes", "EPOP_agreement_no", f); }

// One non-zero amount among the three is enough: home expenses of 250 with no CCA give 0, while
// three zeros give -1.
int FormT1175::printNum() {
    return formula::anyNonZero(*this, {"total_CCA", "areaA_partXVII_total_CCA", "areaB_total"}) ? 0 : -1;
}

void FormT1175::line9946_noCCA_cal() { result(num("line9946_noCCA", "parent")); }
void FormT1175::SIN_cal() { resultText(text("SIN", "parent")); }
void FormT1175::areaB_subtotal_cal() {
    double s = 0;
    for (int i = 1; i <= kHomeLines; ++i) s += num(cell("areaB_line", i));
    result(s);
}

// The personal part is taken off first: a total CCA of 5000 with a personal part of 800 sends
// 4200.
void FormT1175::parent_line_i_cal() { writeParent(parentForm, "T1175_line_i", num("total_CCA") - num("personal_part")); }
void FormT1175::parent_line_ii_cal() { writeParent(parentForm, "T1175_line_ii", num("areaA_partXVII_total_CCA")); }
void FormT1175::parent_areaB_line8_cal() { writeParent(parentForm, "T1175_areaB_line8", num("areaB_line8")); }
// Takes areaB_total, not areaB_subtotal, which is just the sum of the eight lines.
void FormT1175::parent_home_expense_cal() { writeParent(parentForm, "home_expense", num("areaB_total")); }
void FormT1175::parent_line9925_cal() { writeParent(parentForm, "line9925", num("line9925")); }
void FormT1175::parent_line9927_cal() { writeParent(parentForm, "line9927", num("line9927")); }
void FormT1175::parent_line9926_cal() { writeParent(parentForm, "line9926", num("line9926")); }
void FormT1175::parent_line9928_cal() { writeParent(parentForm, "line9928", num("line9928")); }
void FormT1175::parent_line9923_cal() { writeParent(parentForm, "line9923", num("line9923")); }
void FormT1175::parent_line9924_cal() { writeParent(parentForm, "line9924", num("line9924")); }
void FormT1175::parent_line9929_cal() { writeParent(parentForm, "line9929", num("line9929")); }
void FormT1175::parent_line9930_cal() { writeParent(parentForm, "line9930", num("line9930")); }
void FormT1175::parent_line9931_cal() { writeParent(parentForm, "line9931", num("line9931")); }
void FormT1175::parent_line9932_cal() { writeParent(parentForm, "line9932", num("line9932")); }
void FormT1175::parent_line9933_cal() { writeParent(parentForm, "line9933", num("line9933")); }

void FormT1175s::add_cal_srcs() { declareLines(*this, FormT1175::lines()); }

// A copy this form does not hold is ignored, so its parent's amounts stay. Zeroing comes before
// removeCopy because zeroParent reaches the parent through the copy.
void FormT1175s::delete_formData(FormData* c) {
    if (indexOf(c) < 0) return;
    for (const char* f : kWritten) business::zeroParent(c, f);
    removeCopy(c);
}

} // namespace t1
