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

int Form428MJ::printNum() { return getFieldValue(allocationLine(), "T2203", 0, ownerIndex()).num() == 0 ? -1 : printNumber(); }

} // namespace t1
