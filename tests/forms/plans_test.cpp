// Registered plans: Schedule 7 (RRSP and PRPP), the RPP worksheet and
// Schedule 15 (FHSA), with the receipts they add up and the T1 and CARRY
// lines they feed. Figures are worked by hand from the CRA's 2024 rules.
#include "tests/forms/FormCases.h"

#include "model/Messages.h"
#include "model/Session.h"

namespace t1::test {
namespace {

using Plans = FormCases;

// The RRSP/PRPP deduction is the lesser of the contributions available
// (unused + this year's, less HBP/LLP repayments) and the deduction limit
// plus transfers; what is not deducted is carried forward.
TEST_F(Plans, RrspDeductionIsLimitedAndTheRestCarriedForward) {
    const FormCase cases[] = {
        // 10,000 contributed, limit 5,000: deduct 5,000, carry 10,000 - 5,000.
        {"the limit caps the deduction",
         {{"S7.RRSPLimit", "5000"}, {"RRSP(R).curr_year_amount", "10000"}},
         {{"S7.line24500", 10000}, {"S7.line20800", 5000}, {"S7.line21", 5000}, {"T1.line20800", 5000},
          {"CARRY.RRSP2", 5000}, {"CARRY.RRSP3", 5000}}},
        // Unused 3,000 from earlier years + 1,000 (line 2 of a receipt) +
        // 3,000 on a second receipt = 7,000, under the 2024 limit of 31,560.
        {"earlier unused contributions and two receipts",
         {{"CARRY.RRSP1", "3000"}, {"S7.RRSPLimit", "31560"}, {"RRSP(R).prior_year_amount", "1000"},
          {"RRSP(R)#1.curr_year_amount", "3000"}},
         {{"S7.line1", 3000}, {"S7.line2", 1000}, {"S7.line3", 3000}, {"S7.line5", 7000}, {"S7.line20800", 7000},
          {"S7.line21", 0}, {"T1.line24500", 4000}}},
        // A limit of 0 still lets the 2,000 transferred in: 10,000 - 2,000
        // stays unused.
        {"transfers count beyond a limit of 0",
         {{"S7.RRSPLimit", "0"}, {"RRSP(R).curr_year_amount", "10000"}, {"S7.line24640", "2000"}},
         {{"S7.line16", 8000}, {"S7.line17", 0}, {"S7.line20800", 2000}, {"S7.line21", 8000}}},
        // Transfers of 5,000 against 3,000 contributed: never more than 3,000.
        {"transfers never exceed the contributions",
         {{"RRSP(R).curr_year_amount", "3000"}, {"S7.line24640", "5000"}},
         {{"S7.line16", 0}, {"S7.line19", 5000}, {"S7.line20800", 3000}, {"S7.line21", 0}}},
        // Employer PRPP contributions of 1,500 use the limit: 5,000 - 1,500.
        {"employer PRPP contributions use up the limit",
         {{"S7.RRSPLimit", "5000"}, {"PRPP(R).curr_year_amount", "10000"}, {"PRPP(R).employer_amount", "1500"}},
         {{"S7.line13", 3500}, {"S7.line20800", 3500}, {"S7.line21", 6500}, {"T1.line20810", 1500}}},
        // Choosing to deduct 2,000 of 10,000 under a limit of 8,000.
        {"a smaller deduction chosen",
         {{"S7.RRSPLimit", "8000"}, {"RRSP(R).curr_year_amount", "10000"}, {"S7.line18_1", "2000"}},
         {{"S7.line17", 8000}, {"S7.line20800", 2000}, {"S7.line21", 8000}}},
        {"a chosen deduction of 0",
         {{"RRSP(R).curr_year_amount", "10000"}, {"S7.line18_1", "0"}},
         {{"S7.line20800", 0}, {"S7.line21", 10000}}},
        // No limit entered: nothing caps the contributions.
        {"no limit entered",
         {{"RRSP(R).curr_year_amount", "10000"}},
         {{"S7.line20800", 10000}, {"S7.line21", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

// HBP and LLP: repayments designated on Schedule 7 come out of the
// contributions before the deduction; what was required and not repaid is
// income on line 12900.
TEST_F(Plans, HbpAndLlpRepaymentsAndShortfall) {
    const FormCase cases[] = {
        // Required 1,000 HBP and 500 LLP; 600 and 800 designated: the HBP
        // shortfall 400 is income, the LLP's larger repayment adds nothing.
        // Contributions 3,000 - 1,400 designated = 1,600 deductible.
        {"a shortfall on one plan",
         {{"CARRY.HBPRepay", "1000"}, {"CARRY.LLPRepay", "500"}, {"RRSP(R).curr_year_amount", "3000"},
          {"S7.line24600", "600"}, {"S7.line24620", "800"}, {"S7.RRSPLimit", "10000"}},
         {{"S7.line24600_1", 1000}, {"S7.line24620_1", 500}, {"S7.line9", 1400}, {"S7.line10", 1600},
          {"S7.line20800", 1600}, {"S7.line21", 0}, {"S7.field129", 400}, {"T1.line12900", 400}}},
        // All of the 2,000 contributed designated as a 3,000 HBP repayment.
        {"repayments larger than the contributions",
         {{"CARRY.HBPRepay", "3000"}, {"RRSP(R).curr_year_amount", "2000"}, {"S7.line24600", "3000"}},
         {{"S7.line10", 0}, {"S7.line20800", 0}, {"S7.line21", 0}, {"S7.field129", 0}}},
        {"nothing repaid", {{"CARRY.HBPRepay", "1200"}, {"CARRY.LLPRepay", "900"}},
         {{"S7.field129", 2100}, {"T1.line12900", 2100}}},
    };
    for (const FormCase& c : cases) run(c);

    // A required repayment of 0 is an answer: it shows and reaches Schedule 7.
    fresh();
    ASSERT_TRUE(enter("CARRY.HBPRepay", "0"));
    EXPECT_EQ(shown("CARRY.HBPRepay"), "0.00");
    EXPECT_EQ(value("S7.line24600_1"), 0);
}

TEST_F(Plans, ScheduleSevenPrintsWhenItHoldsAClaim) {
    FormBase* d = taxpayerAt(0)->form("S7");
    EXPECT_EQ(d->formNumber, "5000-S7");
    EXPECT_EQ(d->copy(0)->printNum(), -1);
    ASSERT_TRUE(enter("T4RSP.box27", "500"));
    EXPECT_EQ(value("S7.line24700"), 500);
    EXPECT_EQ(d->copy(0)->printNum(), -1);   // a withdrawal alone
    ASSERT_TRUE(enter("S7.line25900", "X"));
    EXPECT_EQ(d->copy(0)->printNum(), 0);
}

// RPP: current service in full, past service up to the 3,500 yearly limit.
TEST_F(Plans, RppDeduction) {
    const FormCase cases[] = {
        {"current service only", {{"T4.box20", "4000"}}, {{"RPP.line3", 4000}, {"RPP.line24", 4000},
                                                            {"T1.line20700", 4000}}},
        // 10,000 of past service for 2 years: 3,500 x 2 = 7,000, capped at 3,500 a year.
        {"first kind capped by the yearly limit",
         {{"RPP.line4", "10000"}, {"RPP.line8_1", "2"}},
         {{"RPP.line8", 7000}, {"RPP.line10", 7000}, {"RPP.line11", 3500}, {"RPP.line24", 3500}}},
        // One year (3,500) of which 3,000 was deducted before: 500 left.
        {"first kind after earlier deductions",
         {{"RPP.line4", "10000"}, {"RPP.line5", "3000"}, {"RPP.line8_1", "1"}},
         {{"RPP.line6", 7000}, {"RPP.line10", 500}, {"RPP.line11", 500}}},
        // Second kind shares the 3,500 with current service (1,000) and the
        // first kind (2,000): 500 left of 5,000.
        {"second kind after current service and the first kind",
         {{"RPP.line1_1", "1000"}, {"RPP.line4", "2000"}, {"RPP.line8_1", "1"}, {"RPP.line12", "5000"}},
         {{"RPP.line11", 2000}, {"RPP.line19", 500}, {"RPP.line20", 500}, {"RPP.line24", 3500},
          {"T1.line20700", 3500}}},
        {"no room left for the second kind",
         {{"RPP.line1_1", "4000"}, {"RPP.line12", "5000"}},
         {{"RPP.line19", 0}, {"RPP.line20", 0}, {"RPP.line24", 4000}}},
    };
    for (const FormCase& c : cases) run(c);
    fresh();
    EXPECT_EQ(value("RPP.line7"), 3500);
    EXPECT_EQ(value("RPP.line15"), 3500);
}

// FHSA: contributions are deductible up to the participation room (8,000
// a year, with up to 8,000 of unused room carried in, 40,000 in a
// lifetime); the rest is carried forward. Contributions transferred out to
// an RRSP are no longer deductible.
TEST_F(Plans, FhsaDeductionWithATransferToAnRrsp) {
    const FormCase cases[] = {
        {"under the annual limit", {{"T4FHSA.box18", "5000"}},
         {{"S15.line7", 5000}, {"S15.line25", 8000}, {"S15.line43", 5000}, {"S15.line44", 0},
          {"T1.line20805", 5000}}},
        // 10,000 contributed, 8,000 of room: 2,000 carried forward.
        {"over the annual limit", {{"T4FHSA.box18", "10000"}},
         {{"S15.line26", 8000}, {"S15.line43", 8000}, {"S15.line44", 2000}, {"CARRY.FHSA2", 8000},
          {"CARRY.FHSA3", 2000}}},
        // 8,000 of room carried from 2023: 16,000 of room for 12,000.
        {"room carried from last year", {{"T4FHSA.box18", "12000"}, {"S15.line9", "8000"}},
         {{"S15.line10", 16000}, {"S15.line43", 12000}, {"S15.line44", 0}}},
        // 10,000 contributed of which 1,000 moved to an RRSP: 9,000 left,
        // 8,000 deducted, 1,000 carried.
        {"contributions transferred to an RRSP",
         {{"T4FHSA.box18", "10000"}, {"T4FHSA.box38", "1000"}},
         {{"S15.line7", 9000}, {"S15.line43", 8000}, {"S15.line42", 9000}, {"S15.line44", 1000}}},
        {"a smaller deduction chosen", {{"T4FHSA.box18", "5000"}, {"S15.line43_1", "3000"}},
         {{"S15.line43", 3000}, {"S15.line44", 2000}}},
        {"a chosen deduction of 0", {{"T4FHSA.box18", "5000"}, {"S15.line43_1", "0"}},
         {{"S15.line43", 0}, {"S15.line44", 5000}}},
        // 1,500 undeducted from 2023, claimed on line 28.
        {"earlier contributions deducted", {{"CARRY.FHSA1", "1500"}, {"S15.line28", "1500"}},
         {{"S15.line38", 1500}, {"S15.line37", 1500}, {"S15.line43", 1500}, {"S15.line44", 0}}},
        // Line 28 asks for more than is undeducted: 1,000 carried from 2023
        // and 3,000 of this year, 4,000 in all, is the most deducted.
        {"more undeducted contributions claimed than there are",
         {{"T4FHSA.box18", "3000"}, {"CARRY.FHSA1", "1000"}, {"S15.line28", "5000"}},
         {{"S15.line42", 4000}, {"S15.line43", 4000}, {"S15.line44", 0}, {"T1.line20805", 4000}}},
        // Contributions not on a slip (line 4) count with the slips' in
        // what is left to deduct: 2,000 of them and 1,000 on a slip.
        {"contributions not on a slip", {{"T4FHSA.box18", "1000"}, {"S15.line4", "2000"}},
         {{"S15.line42", 3000}, {"S15.line43", 3000}, {"S15.line44", 0}}},
        // A second year: 8,000 deducted in 2023 leaves 32,000 of the lifetime
        // limit, so this year's 8,000 is deducted in full.
        {"8,000 deducted last year", {{"T4FHSA.box18", "8000"}, {"S15.line30", "8000"}},
         {{"S15.line31", 8000}, {"S15.line36", 32000}, {"S15.line43", 8000}, {"T1.line20805", 8000}}},
        // 36,000 used of the 40,000: only 4,000 more is deductible.
        {"lifetime limit nearly used", {{"T4FHSA.box18", "8000"}, {"S15.line30", "36000"}},
         {{"S15.line36", 4000}, {"S15.line43", 4000}, {"S15.line44", 4000}}},
        // Room used by an RRSP-to-FHSA transfer of 9,000: 8,000 of it caps line 21.
        {"a transfer from an RRSP", {{"S15.line11", "9000"}}, {{"S15.line20", 9000}, {"S15.line21", 8000}}},
    };
    for (const FormCase& c : cases) run(c);
    fresh();
    EXPECT_EQ(value("S15.line8"), 8000);
    EXPECT_EQ(value("S15.line32"), 40000);
    // The room carried forward from 2023 is at most that year's 8,000.
    EXPECT_FALSE(enter("S15.line9", "16000"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 9 can't be greater than $8,000.");
    EXPECT_TRUE(enter("S15.line9", "8000"));
}

// Contributions to foreign plans: RC267 and RC268 (United States) and
// RC269 (other countries), the deduction on T1 line 20700 and the pension
// adjustment, at most the 2024 money purchase limit of 32,490.
TEST_F(Plans, ForeignPlanDeductionsAndPensionAdjustments) {
    const FormCase cases[] = {
        // The lesser of 5,000 and 4,000; 18% of 100,000 = 18,000.
        {"RC267", {{"RC267.line1", "5000"}, {"RC267.line2", "4000"}, {"RC267.line51220", "100000"}},
         {{"RC267.line51204", 4000}, {"RC267.line6", 18000}, {"RC267.line51230", 18000}, {"T1.line20700", 4000}}},
        // 18% of 200,000 = 36,000, capped at 32,490.
        {"RC267 at the money purchase limit", {{"RC267.line51220", "200000"}}, {{"RC267.line51230", 32490}}},
        // Limit 10,000 and 8,000 deducted on Schedule 7 leave 2,000 of room.
        {"RC268 within the RRSP room left",
         {{"S7.RRSPLimit", "10000"}, {"RRSP(R).curr_year_amount", "8000"}, {"RC268.part1_line1", "6000"},
          {"RC268.part1_line2", "7000"}},
         {{"RC268.line51205", 6000}, {"RC268.part1_line4", 10000}, {"RC268.part1_line5", 8000},
          {"RC268.part1_line7", 2000}, {"T1.line20700", 2000}}},
        {"RC268 pension adjustment entered", {{"RC268.part2_line2", "50000"}, {"RC268.part2_line3_1", "1000"}},
         {{"RC268.line51230", 32490}}},
        // 10% of 200,000.
        {"RC268 pension adjustment from compensation", {{"RC268.part2_line3_1", "200000"}},
         {{"RC268.part2_line3", 20000}, {"RC268.line51230", 20000}}},
        // The greater of 15,000 and 10% of 100,000.
        {"RC268 pension adjustment, last basis", {{"RC268.part2_line4", "15000"}, {"RC268.part2_line5_1", "100000"}},
         {{"RC268.part2_line6", 15000}, {"RC268.line51230", 15000}}},
        // 9% of 30,000 = 2,700; half of 32,490 = 16,245; 2,000 contributed.
        {"RC269 foreign plan",
         {{"RC269.line51210", "2000"}, {"RC269.line51220", "30000"}, {"RC269.calculatePA", "X"}},
         {{"RC269.part2_line8", 2700}, {"RC269.part2_line9", 16245}, {"RC269.part2_line10", 2000},
          {"RC269.PA_line3", 5400}, {"RC269.line51230", 5400}, {"T1.line20700", 2000}}},
        {"RC269 without the pension adjustment", {{"RC269.line51220", "200000"}}, {{"RC269.line51230", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

// RC359: the excess EPSP amount less 20% of line 4, taxed at the rate of
// the province of residence.
TEST_F(Plans, ExcessProfitSharingAmounts) {
    ASSERT_TRUE(enter("ID.dec31_province", "ON"));
    ASSERT_TRUE(enter("RC359.line2", "3000"));
    ASSERT_TRUE(enter("RC359.line3", "1000"));
    FieldData* excess = at("T4PS.box41_1");
    ASSERT_NE(excess, nullptr);
    excess->setFieldValue("10000");
    // 10,000 - 20% x (3,000 - 1,000) = 9,600; x 53.53% = 5,138.88.
    EXPECT_NEAR(value("RC359.line68210"), 9600, 0.005);
    EXPECT_NEAR(value("RC359.line10"), 5138.88, 0.005);
    EXPECT_NEAR(value("T1.line22900"), 9600, 0.005);
    ASSERT_TRUE(enter("ID.dec31_province", "QC"));
    EXPECT_NEAR(value("RC359.line10"), 9600 * 0.33, 0.005);
}

} // namespace
} // namespace t1::test
