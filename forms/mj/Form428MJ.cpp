/*
 * Holds what the provinces' 428MJ forms share: the gate that gives a non-resident 0, the foreign
 * tax credit total, the print test and the dividend ratio lines.
 */
#include "forms/mj/Form428MJ.h"

#include "model/Accessors.h"
#include "model/Helpers.h"

namespace t1 {

std::string Form428MJ::allocationLine() const { return lineFromProvMJ(figures().code); }

void Form428MJ::residentOnly(double amount) const {
    if (resident()) result(amount);
    else resultWhole(0);
}

double Form428MJ::foreignTaxCredit() {
    double s = 0;
    for (const char* f : {"amountCountry0", "amountCountry1", "amountCountry2", "amountCountry3", "amountCountry4"})
        s += fieldMaxValue(f, "T2036");
    return s;
}

// The allocation is read from the owner's T2203, and -1 keeps an unallocated province's form from
// printing.
int Form428MJ::printNum() { return getFieldValue(allocationLine(), "T2203", 0, ownerIndex()).num() == 0 ? -1 : printNumber(); }

void Form428MJ::line25_cal() { residentOnly(num("line19") * 100); }
void Form428MJ::line26_1_cal() { residentOnly((num("line24") - num("line25")) * 100); }
void Form428MJ::line27_1_cal() { residentOnly(num("line23") * num("line26")); }

} // namespace t1
