/*
 * Works out which return a formula belongs to from the field being calculated, falling back to the
 * current return, and reads the province from that return's ID form.
 */
#include "model/Context.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

namespace t1 {

FieldData* calcField() { return currCalculationField; }

int calcReturnIndex() {
    if (currCalculationField)
        if (Taxpayer* t = currCalculationField->owner()) return t->index();
    return session().currTaxpayer;
}

Taxpayer* calcReturn() { return taxpayerAt(calcReturnIndex()); }

int calcSpouseIndex() { return calcReturnIndex() == 0 ? 1 : 0; }

const std::string& provinceOf(const Taxpayer* tp) {
    // Returned by reference when the return, form, copy or field is absent, so it must outlive the
    // call.
    static const std::string none;
    FormBase* id = tp ? tp->form("ID") : nullptr;
    FormData* c0 = id ? id->copy(0) : nullptr;
    FieldData* f = c0 ? c0->field("dec31_province_internal") : nullptr;
    return f ? f->value : none;
}

const std::string& calcProvince() { return provinceOf(calcReturn()); }

} // namespace t1
