// Earned income as the child care and disability supports deductions count
// it: employment income, commissions and the working income supplement,
// T4A education amounts above 500, the earned income of the slips and
// self-employment statements, and T4 box 87 (emergency volunteer amounts)
// when neither volunteer firefighter nor search and rescue amount is
// claimed. A formula that calls it declares EARNED_INCOME_SOURCES.
#pragma once

#define EARNED_INCOME_SOURCES                                                                                   \
    "T1:line10100 T1:line10400 T1:line11410 T4A:educationAmount T4A:earnedIncome T1163:earnedIncome "          \
    "T1164:earnedIncome T1273:earnedIncome T1274:earnedIncome T2042:earnedIncome T2121:earnedIncome "          \
    "T2125:earnedIncome T5013:earnedIncome T4:box87 T1:line31220 T1:line31240"

namespace t1::employment {

// The T4A education amounts above the exempt 500.
double educationAboveExemption();
// The earned income, `less` (an amount the form takes off) subtracted before
// the volunteer amounts are added; never below 0.
double earnedIncome(double less = 0);

} // namespace t1::employment
