// What the 428 forms of the western provinces and the territories work
// alike beside the shared frame (Form428.h).
#pragma once

#include <string>

namespace t1 {
class FormData;
struct FieldDecl;
struct Table428;
} // namespace t1

namespace t1::west428 {

// Field blocks that the forms declare alike, on the page in progress:
// lines 58040 to 58160 with their steps (the basic and spouse amounts
// preset from the table); the head of the second page, from its carried
// total to line 58560; the medical expense lines 58689 to 58769 and the
// total 58800; the rate, the credit 58840, the gift lines and the total
// 61500.
void declarePersonalAmounts(FormData& copy, const Table428& figures);
void declarePensionToTuition(FormData& copy);
void declareMedicalAndTotal(FormData& copy);
void declareCreditAndGifts(FormData& copy, const FieldDecl& rate);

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
