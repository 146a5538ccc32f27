#include "forms/credits/MEDICAL.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Session.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::n;
using formula::ticked;

// ---------------------------------------------------------------- definition

void FormMEDICALs::init() {
    formName = "MEDICAL";
    if (!session().initAllForm) internalField = true;
    add_formData();
    formAlias = "Medical Expenses";
}

void FormMEDICALs::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}

void FormMEDICALs::add_internal_srcs() { declareLines(*this, FormMEDICAL::lines()); }

// ---------------------------------------------------------------- copy

std::span<const LineDecl> FormMEDICAL::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/MEDICALLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormMEDICAL::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/MEDICALLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// The fields other forms read exist from the start; the receipts once the
// form is switched on.
void FormMEDICAL::add_fields() {
    FormData::add_fields();
    new_fields({{"ONcost", kMoney}, {"ONvan", kMoney}, {"ONmoving", kMoney}});
    pageNum = 1;
    new_fields({{"total", kMoney}});
    if (parent && parent->internalField) return;
    add_internal_fields();
}

void FormMEDICAL::add_internal_fields() {
    pageNum = 1;
    for (int i = 1; i <= kRows; ++i) {
        const std::string row = std::to_string(i);
        new_field("date" + row, kText);
        new_field("name" + row, kText);
        new_field("desc" + row, kText);
        new_field("amount" + row, kMoney);
    }
    new_fields({{"no_disability", kText}, {"cost", kMoney}, {"cost1", kMoney}, {"van", kMoney}, {"van1", kMoney},
                {"moving", kMoney}, {"moving1", kMoney}, {"subtotal", kMoney}});
}

void FormMEDICAL::subtotal_cal() {
    double total = 0;
    for (int i = 1; i <= kRows; ++i) total += n("amount" + std::to_string(i));
    result(total);
}

// Attendant care counts in full when no disability amount is claimed for
// the person; with it, up to the federal limit, which is higher on the
// return of a person who died in the year.
namespace {
bool diedThisYear() { return static_cast<int>(FormData::num("deceased_year", "ID")) == currTaxYear; }
} // namespace
void FormMEDICAL::cost_cal() {
    if (ticked("no_disability")) return result(n("cost1"));
    result(credits::allowedAttendantCare(n("cost1"), diedThisYear()));
}
void FormMEDICAL::ONcost_cal() {
    if (ticked("no_disability")) return result(0);
    result(credits::ontarioAttendantCare(n("cost1"), diedThisYear()));
}
void FormMEDICAL::van_cal() { result(credits::allowedAdaptedVan(n("van1"))); }
void FormMEDICAL::ONvan_cal() { result(credits::ontarioAdaptedVan(n("van1"))); }
void FormMEDICAL::moving_cal() { result(credits::allowedPatientMoving(n("moving1"))); }
void FormMEDICAL::ONmoving_cal() { result(credits::ontarioPatientMoving(n("moving1"))); }

} // namespace t1
