/*
 * Works out amounts, limits and claims for forms that pass in their own field names and province,
 * and checks their carry-back entries. Nothing is kept between calls.
 */
#include "forms/provincial/tforms/MiningCredit.h"

#include "forms/FormsState.h"
#include "forms/Formula.h"
#include "forms/provincial/credits/NorthCredits.h"
#include "model/Accessors.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1::mining {

double slipAmounts(const char* t5013a, const char* t5013b, const char* t101a, const char* t101b) {
    return fieldSumValue(t5013a, "T5013") + fieldSumValue(t5013b, "T5013") + fieldSumValue(t101a, "T101") +
           fieldSumValue(t101b, "T101");
}

double taxLimit(const char* mjForm, const char* mjLine, const char* form, const char* line) {
    if (north::severalJurisdictions()) return FormData::num(mjLine, mjForm);
    return FormData::num(line, form);
}

double claimed(double most, const char* choice) {
    if (!formula::entered(choice)) return most;
    // With 500 available, an entry of 800 claims 500 and an entry of 0 claims 0.
    return std::min(most, FormData::num(choice));
}

bool carryBackFits(const std::string& entered, const std::string& field, std::initializer_list<const char*> lines,
                   const char* unused, const char* form, const char* message) {
    double total = numberOf(entered);
    bool mine = false;
    for (const char* l : lines) {
        // The stored value of the field being edited is skipped, since the typed one already
        // starts the total.
        if (field == l) mine = true;
        else total += getFieldValue(l, form).num();
    }
    // A field outside the list is accepted whatever the total. Half a cent allows for rounding in
    // the sum.
    if (!mine || total <= getFieldValue(unused, form).num() + 0.005) return true;
    setMsgBox(message);
    return false;
}

int printWhenAvailable(const char* province, double available) {
    return currProvince == province && available != 0 ? 0 : -1;
}

} // namespace t1::mining
