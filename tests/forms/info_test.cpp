// The return's information forms: APPENDIX, CARRY, LOSS, the direct deposit
// form, moving expenses and the ABIL worksheet, with the T1 lines they
// feed. Figures are worked by hand from the CRA's 2024 rules.
#include "tests/forms/FormCases.h"

#include "forms/FormsState.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "platform/testing/ScriptedPlatform.h"

#include <string>

namespace t1::test {
namespace {

using Info = FormCases;

// ---------------------------------------------------------------- APPENDIX

// The status change of the year decides whether spouse amounts may be
// claimed though the status on December 31 is not married or common-law.
TEST_F(Info, MaritalAnswersReachTheirReaders) {
    const FormCase cases[] = {
        // Married during the year, single on December 31, no 90-day separation told.
        {"married during the year, single at the end",
         {{"ID.single", "X"}, {"APPENDIX.marriageChange", "X"}, {"APPENDIX.marriedThisYear", "X"}},
         {{"APPENDIX.line55220", 1}, {"APPENDIX.line57730", 0}}},
        {"the same, not separated for 90 days",
         {{"ID.single", "X"}, {"APPENDIX.marriageChange", "X"}, {"APPENDIX.marriedThisYear", "X"},
          {"APPENDIX.No90DaySeparation", "X"}},
         {{"APPENDIX.line55220", 1}, {"APPENDIX.line57730", 1}}},
        // Married on December 31 after an interim status alone.
        {"married at the end after a year alone",
         {{"ID.married", "X"}, {"APPENDIX.marriageChange", "X"}, {"APPENDIX.marriedThisYear", "X"}},
         {{"APPENDIX.line55220", 1}, {"APPENDIX.line57730", 1}}},
        {"married before and at the end",
         {{"ID.married", "X"}, {"APPENDIX.marriageChange", "X"}, {"APPENDIX.marriedLastYear", "X"}},
         {{"APPENDIX.line55220", 0}, {"APPENDIX.line57730", 0}}},
        // A spouse who died in July, designated for the Canada workers benefit.
        {"widowed in the second half of the year",
         {{"ID.widowed", "X"}, {"APPENDIX.marriageChange", "X"}, {"APPENDIX.marriedThisYear", "X"},
          {"APPENDIX.decease_year", "2024"}, {"APPENDIX.decease_month", "7"}, {"S6.line38101_yes", "X"}},
         {{"APPENDIX.line55220_1", 1}}},
        {"widowed in June",
         {{"ID.widowed", "X"}, {"APPENDIX.marriageChange", "X"}, {"APPENDIX.marriedThisYear", "X"},
          {"APPENDIX.decease_year", "2024"}, {"APPENDIX.decease_month", "6"}, {"S6.line38101_yes", "X"}},
         {{"APPENDIX.line55220_1", 0}}},
    };
    for (const FormCase& c : cases) run(c);

    // Ticks of one group exclude one another.
    fresh();
    ASSERT_TRUE(enter("APPENDIX.marriedThisYear", "X"));
    ASSERT_TRUE(enter("APPENDIX.singleThisYear", "X"));
    EXPECT_EQ(shown("APPENDIX.marriedThisYear"), "");
    ASSERT_TRUE(enter("APPENDIX.CPT30_yes", "X"));
    ASSERT_TRUE(enter("APPENDIX.CPT30_no", "X"));
    EXPECT_EQ(shown("APPENDIX.CPT30_yes"), "");
    EXPECT_EQ(value("APPENDIX.bankruptRate"), 1);
}

// A spouse's return added because of a marriage or common-law union during
// the year keeps that interim status.
TEST_F(Info, AnInterimStatusThatAllowedTheSpouseReturnStays) {
    session().taxpayerNumber = 2;
    fileMaritalStatus = 61;   // single on December 31, married during the year
    ASSERT_TRUE(enter("APPENDIX.singleThisYear", "X"));
    EXPECT_EQ(ui->lastAlertBody(), "You cannot change marital status since you have spousal return.");
    EXPECT_EQ(shown("APPENDIX.marriageChange"), "X");
    EXPECT_EQ(shown("APPENDIX.marriedThisYear"), "X");
    EXPECT_EQ(shown("APPENDIX.singleThisYear"), "");

    fresh();
    session().taxpayerNumber = 2;
    fileMaritalStatus = 11;   // married on December 31
    ASSERT_TRUE(enter("APPENDIX.singleThisYear", "X"));
    EXPECT_EQ(shown("APPENDIX.singleThisYear"), "X");
    EXPECT_EQ(shown("APPENDIX.marriedThisYear"), "");
}

// The parts of T1 lines add up into them; a foreign pension sits in the
// slot of its country.
TEST_F(Info, PartsOfT1LinesAndCountrySlots) {
    run({"parts",
         {{"APPENDIX.line10400_1", "100"}, {"APPENDIX.line10400_2", "300"}, {"APPENDIX.line10400_3", "500"},
          {"APPENDIX.line10400_6", "50"}, {"APPENDIX.line23200_1", "20"}, {"APPENDIX.line23200_23", "30"},
          {"APPENDIX.line13000_1", "70"}, {"APPENDIX.line13000_2", "5"}},
         // 300 - 500 is raised to 0: 100 + 0 + 50.
         {{"APPENDIX.line10400_4", 0}, {"APPENDIX.line10400_7", 150}, {"T1.line10400", 150},
          {"APPENDIX.line23200_5", 50}, {"APPENDIX.line13000_3", 75}}});

    fresh();
    ASSERT_TRUE(enter("APPENDIX.line11500_1", "1000"));
    EXPECT_EQ(value("APPENDIX.line11500_1_country0"), 1000);   // no country chosen: slot 0
    ASSERT_TRUE(enter("APPENDIX.foreign_country", "2"));
    EXPECT_EQ(value("APPENDIX.line11500_1_country0"), 0);
    EXPECT_EQ(value("APPENDIX.line11500_1_country2"), 1000);
    ASSERT_TRUE(enter("APPENDIX.foreign_country", "3"));
    EXPECT_EQ(value("APPENDIX.line11500_1_country2"), 0);
    EXPECT_EQ(value("APPENDIX.line11500_1_country3"), 1000);
}

TEST_F(Info, AppendixRefusals) {
    ASSERT_TRUE(enter("APPENDIX.BCLoggingIncome", "1000"));
    EXPECT_FALSE(enter("APPENDIX.BCLoggingTax", "1001"));
    EXPECT_EQ(ui->lastAlertBody(), "BC logging tax can't exceed BC logging income.");
    EXPECT_TRUE(enter("APPENDIX.BCLoggingTax", "1000"));
    EXPECT_FALSE(enter("APPENDIX.BCLoggingIncome", "900"));
    // With no medical expenses nothing can be transferred.
    EXPECT_FALSE(enter("APPENDIX.medicalToSpouse", "10"));
    EXPECT_TRUE(enter("APPENDIX.medicalToSpouse", ""));
}

// In a single return a spouse field is the user's entry; in a couple it is
// the other return's amount.
TEST_F(Info, SpouseFieldsOfACouple) {
    ASSERT_TRUE(enter("APPENDIX.line55380", "250"));
    EXPECT_EQ(value("APPENDIX.line55380"), 250);

    fresh();
    session().taxpayerNumber = 2;
    field("APPENDIX", "line23200_23", 0, 1)->setFieldValue("400");
    field("APPENDIX", "line52920", 0, 1)->setFieldValue("30000");
    field("T1", "line12500", 0, 1)->setFieldValue("1200");
    field("APPENDIX", "spouseT2201", 0, 1)->setFieldValue("X");
    EXPECT_EQ(value("APPENDIX.line55380"), 400);
    EXPECT_EQ(value("APPENDIX.spouse_line52920"), 30000);
    EXPECT_EQ(value("APPENDIX.line55370"), 1200);
    EXPECT_EQ(shown("APPENDIX.spouseT2201_spouse"), "X");
    // Each return sees the other's, not its own.
    EXPECT_EQ(value("APPENDIX.line55380", 1), 0);
}

// ---------------------------------------------------------------- CARRY

TEST_F(Info, UnusedMovingExpensesAreClaimedAndCarriedOn) {
    ASSERT_TRUE(enter("CARRY.moving1", "3000"));
    ASSERT_TRUE(enter("CARRY.moving2", "1000"));
    EXPECT_EQ(value("T1.line21900"), 1000);
    EXPECT_EQ(value("CARRY.moving3"), 2000);   // 3,000 - 1,000
    EXPECT_FALSE(enter("CARRY.moving2", "3500"));
    EXPECT_EQ(ui->lastAlertBody(), "Can't be greater than the unused amount carry forward from last year.");
    EXPECT_TRUE(enter("CARRY.moving2", "3000"));
    ASSERT_TRUE(enter("CARRY.moving2", "1000"));
    // Lowering what is left lowers the claim with it: 800 - 800 = 0.
    ASSERT_TRUE(enter("CARRY.moving1", "800"));
    EXPECT_EQ(value("CARRY.moving2"), 800);
    EXPECT_EQ(value("CARRY.moving3"), 0);
    EXPECT_EQ(value("T1.line21900"), 800);

    // The rebate of last year is this year's income; the rate is a fraction.
    ASSERT_TRUE(enter("CARRY.GST1", "120"));
    EXPECT_EQ(value("CARRY.GST2"), 120);
    ASSERT_TRUE(enter("CARRY.IR", "50"));
    EXPECT_DOUBLE_EQ(value("CARRY.IR"), 0.5);
}

TEST_F(Info, ProvincialTuitionFollowsTheProvinceOfResidence) {
    ASSERT_TRUE(enter("ID.dec31_province", "ON"));
    field("ON(S11)", "line5")->setFieldValue("700");
    field("ON(S11)", "line8")->setFieldValue("300");
    field("YT(S11)", "line9")->setFieldValue("90");
    field("YT(S11)", "line20")->setFieldValue("20");
    EXPECT_EQ(value("CARRY.provincialTuition2"), 700);
    EXPECT_EQ(value("CARRY.provincialTuition3"), 300);
    ASSERT_TRUE(enter("ID.dec31_province", "YT"));
    EXPECT_EQ(value("CARRY.provincialTuition2"), 90);
    EXPECT_EQ(value("CARRY.provincialTuition3"), 20);
    ASSERT_TRUE(enter("ID.dec31_province", "QC"));
    EXPECT_EQ(value("CARRY.provincialTuition2"), 0);
}

// ---------------------------------------------------------------- LOSS

// Losses of earlier years: the total left of each kind, the claim of the
// year and the T1 line it reaches.
TEST_F(Info, LossesUsedThisYearAndCarriedOn) {
    const FormCase cases[] = {
        // Non-capital: 4,000 (2016) and 6,000 (2022), 1,000 of 2016 used
        // before: 9,000 left; 2,500 claimed on line 25200.
        {"non-capital losses",
         {{"LOSS.nonCapital_amount05", "4000"}, {"LOSS.nonCapital_amount05_1", "1000"},
          {"LOSS.nonCapital_amount9", "6000"}, {"LOSS.nonCapital_thisyear", "2500"}},
         {{"LOSS.nonCapital_total", 9000}, {"T1.line25200", 2500}}},
        // An over-used slot lowers the others: 1,000 + 500 - 1,500.
        {"farm losses, one slot over-used",
         {{"LOSS.farm_amount1", "1000"}, {"LOSS.farm_amount2", "500"}, {"LOSS.farm_amount1_1", "1500"}},
         {{"LOSS.farm_total", 0}}},
        {"limited partnership, floored at 0",
         {{"LOSS.limit_amount8687", "1000"}, {"LOSS.limit_amount8687_1", "1500"}, {"LOSS.limit_amount1", "200"}},
         {{"LOSS.limit_total", 0}}},
        // Net capital: 1,000 (row 1) and 4,000 (row 2, 1988-89 at 2/3);
        // 1,500 applied takes row 1 then 500 of row 2: 3,500 x 3/4 = 2,625.
        // With no taxable capital gains and nothing left of the losses from
        // before 1988, the claim of 2,000 deducts nothing.
        {"net capital losses applied oldest first",
         {{"LOSS.capital_amount1_1", "1000"}, {"LOSS.capital_amount2_1", "4000"}, {"LOSS.capital_amount1_2", "1500"},
          {"LOSS.capital_thisyear", "2000"}},
         {{"LOSS.capital_amount1_4", 0}, {"LOSS.capital_amount2_4", 3500}, {"LOSS.capital_amount2", 2625},
          {"LOSS.capital_total", 2625}, {"T1.line25300", 0}}},
        // Line 25300 takes at most the taxable capital gains: shares sold
        // for 4,000 that cost 1,000 give 1,500; a claim of 4,000 of a
        // post-2000 loss of 5,000 deducts 1,500.
        {"net capital losses only against taxable capital gains",
         {{"S3.third_proceeds", "4000"}, {"S3.third_ACB", "1000"}, {"LOSS.capital_amount5_1", "5000"},
          {"LOSS.capital_thisyear", "4000"}},
         {{"T1.line12700", 1500}, {"T1.line25300", 1500}}},
        // A loss from before 1988 also comes off other income, up to 2,000:
        // 1,500 + 2,000 of the claim of 4,000.
        {"losses from before 1988 against other income",
         {{"S3.third_proceeds", "4000"}, {"S3.third_ACB", "1000"}, {"LOSS.capital_amount1_1", "3000"},
          {"LOSS.capital_amount5_1", "5000"}, {"LOSS.capital_thisyear", "4000"}},
         {{"T1.line25300", 3500}}},
        // On the return of a person who died in the year the claim comes off
        // any income.
        {"net capital losses on a final return",
         {{"ID.deceased_year", "2024"}, {"ID.deceased_month", "6"}, {"ID.deceased_day", "15"},
          {"LOSS.capital_amount5_1", "5000"}, {"LOSS.capital_thisyear", "4000"}},
         {{"T1.line25300", 4000}}},
        // The year's own net capital loss, too: shares sold for 10,000 that
        // cost 30,000 give a loss of 10,000 at one half, deducted in full.
        {"the net capital loss of the year of death",
         {{"ID.deceased_year", "2024"}, {"ID.deceased_month", "4"}, {"ID.deceased_day", "20"},
          {"S3.third_proceeds", "10000"}, {"S3.third_ACB", "30000"}},
         {{"T1.line12700", -10000}, {"T1.line25300", 10000}}},
        // Capital gains deductions of earlier years come off what reaches
        // other income: 10,000 less 6,000 claimed before.
        {"less the capital gains deductions of earlier years",
         {{"ID.deceased_year", "2024"}, {"ID.deceased_month", "4"}, {"ID.deceased_day", "20"},
          {"S3.third_proceeds", "10000"}, {"S3.third_ACB", "30000"}, {"T657.step5_line18", "6000"}},
         {{"T657.step5_line19", 6000}, {"T1.line25300", 4000}}},
        // 3,000 at the rate carried (2/3): 3,000 / (2 x 0.666667) = 2,250.
        {"the period of the carried rate",
         {{"CARRY.IR", "66.6667"}, {"LOSS.capital_amount4_1", "3000"}},
         {{"LOSS.capital_amount4", 2250}}},
        {"no carried rate", {{"LOSS.capital_amount4_1", "3000"}}, {{"LOSS.capital_amount4", 0}}},
        // Restricted farm losses reach line 25200 only up to net farming income.
        {"restricted farm losses",
         {{"LOSS.restrictFarm_amount3", "2000"}, {"LOSS.restrictFarm_thisyear", "2000"}},
         {{"LOSS.restrictFarm_total", 2000}, {"T1.line25200", 0}}},
    };
    for (const FormCase& c : cases) run(c);

    // An entered total replaces the rows'; emptying it brings them back.
    fresh();
    ASSERT_TRUE(enter("LOSS.capital_amount5_1", "5000"));
    ASSERT_TRUE(enter("LOSS.unused_capital_total", "0"));
    EXPECT_EQ(value("LOSS.capital_total"), 0);
    ASSERT_TRUE(enter("LOSS.unused_capital_total", ""));
    EXPECT_EQ(value("LOSS.capital_total"), 5000);
}

TEST_F(Info, LossClaimsStayWithinTheirTotals) {
    ASSERT_TRUE(enter("LOSS.nonCapital_amount1", "3000"));
    EXPECT_FALSE(enter("LOSS.nonCapital_thisyear", "3001"));
    EXPECT_EQ(ui->lastAlertBody(), "You can't claim more than the total non-capital losses from other years.");
    ASSERT_TRUE(enter("LOSS.nonCapital_thisyear", "3000"));
    EXPECT_EQ(value("T1.line25200"), 3000);
    // The loss corrected down to 1,200: the claim comes down with it, and
    // stays there when the loss goes back up.
    ASSERT_TRUE(enter("LOSS.nonCapital_amount1", "1200"));
    EXPECT_EQ(value("LOSS.nonCapital_thisyear"), 1200);
    EXPECT_EQ(value("T1.line25200"), 1200);
    ASSERT_TRUE(enter("LOSS.nonCapital_amount1", "3000"));
    EXPECT_EQ(value("LOSS.nonCapital_thisyear"), 1200);

    // The two business investment claims share one total of 1,000.
    ASSERT_TRUE(enter("LOSS.bussInvest_amount1", "1000"));
    ASSERT_TRUE(enter("LOSS.bussInvest_thisyear", "500"));
    EXPECT_FALSE(enter("LOSS.P1_bussInvest_thisyear", "600"));
    EXPECT_EQ(ui->lastAlertBody(), "You can't claim more than the total business investment losses from other years.");
    ASSERT_TRUE(enter("LOSS.P1_bussInvest_thisyear", "500"));
    // Down to 800: the second period's claim gives way first (800 - 500).
    ASSERT_TRUE(enter("LOSS.bussInvest_amount1", "800"));
    EXPECT_EQ(value("LOSS.bussInvest_thisyear"), 300);
    EXPECT_EQ(value("LOSS.P1_bussInvest_thisyear"), 500);

    // So do the listed-personal-property claims (2,500 of losses): with a
    // gain of 2,000 in each period, 500 + 2,000 come off and 1,500 of
    // gains stay, half of it taxable.
    ASSERT_TRUE(enter("LOSS.personal_amount1", "2500"));
    ASSERT_TRUE(enter("LOSS.personal_thisyear", "2000"));
    EXPECT_FALSE(enter("LOSS.P1_personal_thisyear", "2000"));
    EXPECT_EQ(ui->lastAlertBody(),
              "You can't claim more than the total listed-personal-property losses from other years.");
    ASSERT_TRUE(enter("LOSS.P1_personal_thisyear", "500"));
    for (auto [ref, text] : {std::pair{"S3.P1_eighth_proceeds", "5000"}, {"S3.P1_eighth_ACB", "3000"},
                             {"S3.eighth_proceeds", "6000"}, {"S3.eighth_ACB", "4000"}})
        ASSERT_TRUE(enter(ref, text));
    EXPECT_EQ(value("S3.line21"), 1500);
    EXPECT_EQ(value("T1.line12700"), 750);
    // Down to 2,200: the second period's claim gives way (2,200 - 500).
    ASSERT_TRUE(enter("LOSS.personal_amount1", "2200"));
    EXPECT_EQ(value("LOSS.personal_thisyear"), 1700);
    EXPECT_EQ(value("LOSS.P1_personal_thisyear"), 500);
}

// ---------------------------------------------------------------- T1-M

// Moving expenses: the new home must be at least 40 km closer to the new
// work; the deduction is at most the income earned at the new location
// (line 22), the rest carried forward.
TEST_F(Info, MovingExpensesLimitedByIncomeAtTheNewLocation) {
    const Entries expenses = {{"T1-M.line4", "3000"}, {"T1-M.line5", "5000"}, {"T1-M.line20", "1000"},
                              {"T1-M.line22", "5000"}};
    auto with = [&](Entries distances) {
        Entries e = distances;
        e.insert(e.end(), expenses.begin(), expenses.end());
        return e;
    };
    const FormCase cases[] = {
        // 120 - 30 = 90 km; 8,000 - 1,000 = 7,000; 5,000 now, 2,000 later.
        {"the test passed", with({{"T1-M.distance_line1", "120"}, {"T1-M.distance_line2", "30"}}),
         {{"T1-M.distance_line3", 90}, {"T1-M.line19", 8000}, {"T1-M.line21", 7000}, {"T1-M.line23", 5000},
          {"T1-M.carryForward", 2000}, {"T1.line21900", 5000}, {"CARRY.moving3", 2000}}},
        {"exactly 40 km", with({{"T1-M.distance_line1", "70"}, {"T1-M.distance_line2", "30"}}),
         {{"T1-M.line23", 5000}, {"T1-M.carryForward", 2000}}},
        {"35 km: nothing deducted or carried",
         with({{"T1-M.distance_line1", "50"}, {"T1-M.distance_line2", "15"}}),
         {{"T1-M.distance_line3", 35}, {"T1-M.line23", 0}, {"T1-M.carryForward", 0}, {"T1.line21900", 0}}},
        {"the new home farther away", with({{"T1-M.distance_line1", "10"}, {"T1-M.distance_line2", "30"}}),
         {{"T1-M.distance_line3", 0}, {"T1-M.line23", 0}}},
        // Income at the new location of 9,000 covers the 7,000.
        {"income larger than the expenses",
         {{"T1-M.distance_line1", "120"}, {"T1-M.line4", "7000"}, {"T1-M.line22", "9000"}},
         {{"T1-M.line23", 7000}, {"T1-M.carryForward", 0}}},
        // Two moves and 3,000 of earlier expenses of which 1,000 claimed:
        // line 21900 = 500 + 200 + 1,000; carried 3,000 - 1,000 + 500 + 200.
        {"two moves and earlier expenses",
         {{"CARRY.moving1", "3000"}, {"CARRY.moving2", "1000"}, {"T1-M.distance_line1", "100"},
          {"T1-M.line4", "1000"}, {"T1-M.line22", "500"}, {"T1-M#1.distance_line1", "60"},
          {"T1-M#1.line4", "400"}, {"T1-M#1.line22", "200"}},
         {{"T1.line21900", 1700}, {"CARRY.moving3", 2700}}},
    };
    for (const FormCase& c : cases) run(c);

    fresh();
    EXPECT_FALSE(enter("T1-M.line12", "5000.01"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 12 can't be more than $5,000.");
    EXPECT_TRUE(enter("T1-M.line12", "5000"));
    ASSERT_TRUE(enter("T1-M.employed", "X"));
    ASSERT_TRUE(enter("T1-M.study", "X"));
    EXPECT_EQ(shown("T1-M.employed"), "");
}

// ---------------------------------------------------------------- T1-DD

TEST_F(Info, DirectDepositNumbersAreDigitsOfTheirLength) {
    // Not opened yet: the form holds nothing.
    EXPECT_TRUE(taxpayerAt(0)->form("T1-DD")->internalField);
    EXPECT_EQ(taxpayerAt(0)->form("T1-DD")->copy(0)->field("line460"), nullptr);

    struct Row {
        const char* field;
        const char* entry;
        const char* refusal;   // nullptr: accepted
    };
    const Row rows[] = {
        {"line460", "1234", "Line 460 must be 5 digits."},
        {"line460", "12345", nullptr},
        {"line460", "12a45", "Line 460 must be 5 digits."},
        {"line460", "", nullptr},
        {"line461", "0012", "Line 461 must be 3 digits."},
        {"line461", "004", nullptr},
        {"line462", "123456789012", nullptr},
        {"line462", "1234567890123", "Line 462 can only be maximum 12 digits."},
        {"line462", "1234-5678", "Line 462 can only be maximum 12 digits."},
        {"line473", "12.345", "Line 473 can only be maximum 12 digits."},
        {"line494", "1 3", "Line 494 must be 3 digits."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + "='" + r.entry + "'");
        const size_t alerts = ui->alertsShown.size();
        EXPECT_EQ(enter(std::string("T1-DD.") + r.field, r.entry), r.refusal == nullptr);
        if (r.refusal) {
            EXPECT_EQ(ui->lastAlertBody(), r.refusal);
        } else {
            EXPECT_EQ(ui->alertsShown.size(), alerts);
        }
    }
    // The numbers typed reach no log.
    for (const std::string& line : ui->logLines) {
        EXPECT_EQ(line.find("12345"), std::string::npos) << line;
        EXPECT_EQ(line.find("1234567890"), std::string::npos) << line;
    }
    EXPECT_EQ(shown("T1-DD.line460"), "");

    ASSERT_TRUE(enter("ID.street", "12 Main St"));
    EXPECT_EQ(shown("T1-DD.address"), "12 Main St");
    ASSERT_TRUE(enter("T1-DD.line491_same_GST_account", "X"));
    ASSERT_TRUE(enter("T1-DD.line492_diff_account", "X"));
    EXPECT_EQ(shown("T1-DD.line491_same_GST_account"), "");
}

// ---------------------------------------------------------------- ABIL

// The allowable loss is half of the losses after the reduction for capital
// gains deductions claimed before, taken from the first kind first.
TEST_F(Info, AllowableBusinessInvestmentLoss) {
    const FormCase cases[] = {
        {"no reduction", {{"APPENDIX.line21698_1", "10000"}, {"APPENDIX.line21699_1", "2000"}},
         {{"ABIL.lineC", 12000}, {"ABIL.line14", 0}, {"ABIL.lineI", 6000}, {"T1.line21700", 6000}}},
        // 1,500 claimed at 1/2: 3,000 of reduction; (10,000 - 3,000) x 50%.
        {"a reduction of the first kind",
         {{"APPENDIX.line21698_1", "10000"}, {"ABIL.line1_1", "1500"}},
         {{"ABIL.line1", 3000}, {"ABIL.line15", 3000}, {"ABIL.lineI", 3500}, {"T1.line21700", 3500}}},
        // 3,750 at 3/4 gives 5,000: 2,000 from the first kind, 3,000 from
        // the second; (8,000 - 5,000) x 50%.
        {"a reduction over both kinds",
         {{"APPENDIX.line21698_1", "2000"}, {"APPENDIX.line21699_1", "6000"}, {"ABIL.line3_1", "3750"}},
         {{"ABIL.line14", 5000}, {"ABIL.line15", 2000}, {"ABIL.line16", 3000}, {"ABIL.line17", 3000},
          {"ABIL.lineG", 3000}, {"ABIL.lineI", 1500}}},
        {"deductions reversed beyond the reduction",
         {{"APPENDIX.line21698_1", "2000"}, {"ABIL.line2_1", "1000"}, {"ABIL.line8", "2000"}},
         {{"ABIL.line7", 1500}, {"ABIL.line14", 0}, {"ABIL.lineI", 1000}}},
        // 2,000 at the carried rate of 2/3: 2,999.9985, 3,000.00 in cents.
        {"the carried rate", {{"CARRY.IR", "66.6667"}, {"ABIL.line5_1", "2000"}}, {{"ABIL.line5", 3000}}},
    };
    for (const FormCase& c : cases) run(c);

    // One copy per return: a second would deduct the T1's losses again.
    fresh();
    FormBase* abil = taxpayerAt(0)->form("ABIL");
    EXPECT_FALSE(abil->formMultiFormData);
}

// ---------------------------------------------------------------- statements

// A single parent designates the UCCB to a dependant (line 11701); a
// spouse on December 31 rules the designation out (line 11700).
TEST_F(Info, ChildCareBenefitStatements) {
    const FormCase cases[] = {
        {"no designation", {{"RC62.box10", "1200"}}, {{"RC62.qualify", 0}, {"RC62.line11700", 1200},
                                                     {"RC62.line11701", 0}, {"T1.line11701", 0}}},
        {"designated", {{"RC62.box10", "1200"}, {"RC62.designation", "X"}},
         {{"RC62.qualify", 1}, {"RC62.line11700", 0}, {"RC62.line11701", 1200}, {"T1.line11701", 1200}}},
        {"designated while married", {{"ID.married", "X"}, {"RC62.box10", "1200"}, {"RC62.designation", "X"}},
         {{"RC62.qualify", 0}, {"RC62.line11700", 1200}, {"RC62.line11701", 0}}},
        {"two statements", {{"RC62.box10", "300"}, {"RC62.designation", "X"}, {"RC62#1.box10", "500"},
                            {"RC62#1.box12", "40"}},
         {{"T1.line11701", 300}, {"T1.line21300", 40}}},
    };
    for (const FormCase& c : cases) run(c);
}

} // namespace
} // namespace t1::test
