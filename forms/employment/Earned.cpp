/*
 * Sums earned income from T1 lines, slips and self-employment statements, with
 * educationAboveExemption supplying the T4A education part.
 */
#include "forms/employment/Earned.h"

#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FormData.h"

namespace t1::employment {

double educationAboveExemption() {
    const double education = fieldSumValue("educationAmount", "T4A");
    return education > fed::t778::kEducationExemption ? education - fed::t778::kEducationExemption : 0;
}

double earnedIncome(double less) {
    double x = FormData::num("line10100", "T1") + FormData::num("line10400", "T1") + FormData::num("line11410", "T1");
    x += educationAboveExemption();
    // A form added here must also join EARNED_INCOME_SOURCES.
    for (const char* form : {"T4A", "T1163", "T1164", "T1273", "T1274", "T2042", "T2121", "T2125", "T5013"})
        x += fieldSumValue("earnedIncome", form);
    x -= less;
    if (FormData::num("line31220", "T1") == 0 && FormData::num("line31240", "T1") == 0)
        x += fieldSumValue("box87", "T4");
    // The floor covers the final sum: 800 less 1000 plus box 87 of 500 gives 300.
    return x < 0 ? 0 : x;
}

} // namespace t1::employment
