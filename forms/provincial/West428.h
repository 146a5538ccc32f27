// What the 428 forms of the western provinces and the territories work
// alike beside the shared frame (Form428.h).
#pragma once

#include <string>

namespace t1::west428 {

// The net income of the dependant for whom the eligible dependant amount
// is claimed: the S5A copy that carries the claim (chart2_claim30400),
// never below 0; 0 when no copy carries it. The formula declares both
// S5A fields it reads.
double claimedDependantIncome();

// A political contribution tax credit worked on the province's worksheet
// in three bands (its fields <prefix>col1_line7 to <prefix>col3_line7):
// their sum, or the most the credit can be for a contribution above the
// limit. The formula declares the contribution and the three bands.
double politicalCredit(double contribution, double flatAbove, double max, const std::string& worksheet,
                       const std::string& prefix);

} // namespace t1::west428
