// The credits forms of Nova Scotia, the territories and the mining
// exploration credits, worked by hand from the CRA's 2024 forms (5003-TC,
// 5012-TC, 5014-TC, 5011-TC, 5011-S14, 5011-C1, T1232, T1231, T1241,
// T1279). Income is entered as interest (T5 box 13), so that net income
// and adjusted net income equal it.
#include "tests/forms/FormCases.h"

#include "model/Clearing.h"
#include "model/Session.h"

namespace t1::test {
namespace {

class CreditsNorth : public FormCases {
protected:
    bool enterOn(int ret, const std::string& ref, const std::string& text) {
        TaxpayerScope scope(ret);
        return enter(ref, text, ret);
    }
    void refused(const std::string& ref, const std::string& text, const std::string& message) {
        SCOPED_TRACE(ref + "=" + text);
        EXPECT_FALSE(enter(ref, text));
        EXPECT_EQ(ui->lastAlertBody(), message);
    }
};

TEST_F(CreditsNorth, NovaScotiaCredits) {
    const FormCase cases[] = {
        // 800 of expenses is limited to 500 a child; 500 x 8.79% = 43.95.
        {"one child above the limit",
         {{"ID.dec31_province", "NS"}, {"NS479.expenses1", "800"}},
         {{"NS479.amount1", 500}, {"NS479.child1", 500}, {"NS479.line62410", 500}, {"NS479.line4", 43.95},
          {"NS479.line5", 43.95}, {"T1.line47900", 43.95}}},
        // Assistance above the expenses gives 0, not less; the amount less
        // what another person claims: 500 - 600 is 0. Child 3: 450 - 50 =
        // 400, at 8.79% 35.16; with the firefighters' 500: 535.16.
        {"assistance, shared claims and the volunteer credit",
         {{"ID.dec31_province", "NS"}, {"NS479.expenses1", "300"}, {"NS479.assistance1", "400"},
          {"NS479.expenses2", "500"}, {"NS479.other2", "600"}, {"NS479.expenses3", "450"}, {"NS479.other3", "50"},
          {"NS479.line62400", "500"}},
         {{"NS479.amount1", 0}, {"NS479.child2", 0}, {"NS479.child3", 400}, {"NS479.line4", 35.16},
          {"NS479.line5", 535.16}}},
        // Ten children at the limit: 5,000 x 8.79% = 439.50.
        {"ten children",
         {{"ID.dec31_province", "NS"}, {"NS479.expenses1", "500"}, {"NS479.expenses2", "500"},
          {"NS479.expenses3", "500"}, {"NS479.expenses4", "500"}, {"NS479.expenses5", "500"},
          {"NS479.expenses6", "500"}, {"NS479.expenses7", "500"}, {"NS479.expenses8", "500"},
          {"NS479.expenses9", "500"}, {"NS479.expenses10", "500"}},
         {{"NS479.line62410", 5000}, {"NS479.line4", 439.50}}},
        // Living elsewhere, the children's credit is 0; the volunteer
        // credit stays on the form.
        {"resident of Ontario",
         {{"ID.dec31_province", "ON"}, {"NS479.expenses1", "500"}, {"NS479.line62400", "500"}},
         {{"NS479.line62410", 0}, {"NS479.line4", 0}, {"NS479.line5", 500}}},
    };
    for (const FormCase& c : cases) run(c);
    // The volunteers' credit is 500: a larger entry is refused.
    refused("NS479.line62400", "501", "Line 62400 can't be greater than $500.");
}

TEST_F(CreditsNorth, NorthwestTerritoriesCostOfLivingOfOnePerson) {
    const FormCase cases[] = {
        // 12,000 x 2.6% = 312; supplement 350 - 312 = 38; total 350.
        {"12,000, top of the first band",
         {{"ID.dec31_province", "NT"}, {"ID.DOB_year", "1980"}, {"T5.box13", "12000"}},
         {{"NT479.line5", 12000}, {"NT479.line62460_col1_line7", 312}, {"NT479.line62460", 312},
          {"NT479.line7", 350}, {"NT479.line62470", 0}, {"NT479.line9", 350}, {"NT479.line12", 312},
          {"NT479.line62490", 38}, {"NT479.line62510", 350}, {"T1.line47900", 350}}},
        // 312 + (30,000 - 12,000) x 1.25% = 537; no supplement left.
        {"30,000, second band",
         {{"ID.dec31_province", "NT"}, {"ID.DOB_year", "1980"}, {"T5.box13", "30000"}},
         {{"NT479.line62460_col1_line1", 0}, {"NT479.line62460_col2_line3", 18000},
          {"NT479.line62460_col2_line5", 225}, {"NT479.line62460", 537}, {"NT479.line62490", 0},
          {"NT479.line62510", 537}}},
        // 48,000: 312 + 36,000 x 1.25% = 762.
        {"48,000, top of the second band",
         {{"ID.dec31_province", "NT"}, {"T5.box13", "48000"}},
         {{"NT479.line62460_col2_line7", 762}, {"NT479.line62460_col3_line7", 0}, {"NT479.line62460", 762}}},
        // 70,000: 762 + 22,000 x 1% = 982, at most 942.
        {"70,000, above the cap",
         {{"ID.dec31_province", "NT"}, {"T5.box13", "70000"}},
         {{"NT479.line62460_col3_line7", 982}, {"NT479.line62460", 942}, {"NT479.line62510", 942}}},
        // The other adjustments come off: 14,000 - 2,000 = 12,000.
        {"other adjustments",
         {{"ID.dec31_province", "NT"}, {"T5.box13", "14000"}, {"NT479.line62450", "2000"}},
         {{"NT479.line3", 14000}, {"NT479.line5", 12000}, {"NT479.line62460", 312}}},
        // Under 18 at the end of the year: no supplement, whatever line 7.
        {"born 2007",
         {{"ID.dec31_province", "NT"}, {"T5.box13", "5000"}, {"ID.DOB_year", "2007"}},
         {{"NT479.line62460", 130}, {"NT479.line62490_1", 0}, {"NT479.line62510", 130}}},
    };
    for (const FormCase& c : cases) run(c);
    // The supplement's line 7 is the fixed 350: a larger entry is refused.
    refused("NT479.line7", "350.01", "Line 7 can't be greater than $350.");
}

TEST_F(CreditsNorth, NorthwestTerritoriesEntryChecks) {
    ASSERT_TRUE(enter("ID.dec31_province", "NT"));
    refused("NT479.line62480", "100", "You must be married or living common-law. (form ID)");
    ASSERT_TRUE(enter("ID.married", "X"));
    EXPECT_TRUE(enter("NT479.line62480", "100"));
    ASSERT_TRUE(enter("ID.DOB_year", "2007"));
    refused("NT479.line7", "350", "You must be 18 or older to claim line 7.");
}

// A couple in the territories: the supplement is claimed on one return,
// with both basic credits taken off it.
TEST_F(CreditsNorth, NorthwestTerritoriesCostOfLivingOfACouple) {
    for (int ret = 0; ret < 2; ++ret) {
        ASSERT_TRUE(enterOn(ret, "ID.dec31_province", "NT"));
        ASSERT_TRUE(enterOn(ret, "ID.married", "X"));
        ASSERT_TRUE(enterOn(ret, "ID.DOB_year", "1980"));
    }
    // The returns are coupled: the spouse's lines are worked.
    session().taxpayerNumber = 2;
    recal_spouse();
    ASSERT_TRUE(enterOn(0, "T5.box13", "10000"));
    ASSERT_TRUE(enterOn(1, "T5.box13", "20000"));
    ASSERT_TRUE(enterOn(1, "NT479.line7", ""));
    // Taxpayer: 10,000 x 2.6% = 260; spouse: 312 + 8,000 x 1.25% = 412.
    // Supplement 350 + 350 = 700 less 260 + 412 = 28; total 288.
    EXPECT_NEAR(value("NT479.line62460", 0), 260, 0.005);
    EXPECT_NEAR(value("NT479.line62460", 1), 412, 0.005);
    EXPECT_NEAR(value("NT479.line62470", 0), 350, 0.005);
    EXPECT_NEAR(value("NT479.line9", 0), 700, 0.005);
    EXPECT_NEAR(value("NT479.line62480", 0), 412, 0.005);
    EXPECT_NEAR(value("NT479.line62490", 0), 28, 0.005);
    EXPECT_NEAR(value("NT479.line62510", 0), 288, 0.005);
    // The spouse claims no supplement and takes no basic credit off.
    EXPECT_NEAR(value("NT479.line62470", 1), 0, 0.005);
    EXPECT_NEAR(value("NT479.line62480", 1), 0, 0.005);
    EXPECT_NEAR(value("NT479.line62510", 1), 412, 0.005);
    // One claim per couple.
    EXPECT_FALSE(enterOn(1, "NT479.line7", "350"));
    EXPECT_EQ(ui->lastAlertBody(), "You can't claim the credit since your spouse has claimed.");
}

TEST_F(CreditsNorth, NunavutCredits) {
    const FormCase cases[] = {
        // 2% of 50,000 = 1,000.
        {"50,000",
         {{"ID.dec31_province", "NU"}, {"T5.box13", "50000"}},
         {{"NU479.line5", 50000}, {"NU479.line8", 1000}, {"NU479.line63990", 1000}, {"NU479.line21", 1000},
          {"T1.line47900", 1000}}},
        // 2% of 80,000 = 1,600, at most 1,500; not a single parent.
        {"80,000",
         {{"ID.dec31_province", "NU"}, {"T5.box13", "80000"}},
         {{"NU479.line8", 1500}, {"NU479.line9", 0}, {"NU479.line63940", 0}, {"NU479.line63990", 1500}}},
        // A single parent at 72,756: 2% of it is 1,455.12, and the
        // supplement (72,756 - 60,000) x 2% = 255.12: 1,710.24.
        {"single parent",
         {{"ID.dec31_province", "NU"}, {"T5.box13", "72756"}, {"NU479.claim_single_parent", "X"}},
         {{"NU479.line8", 1455.12}, {"NU479.line11", 12756}, {"NU479.line63940", 255.12},
          {"NU479.line63990", 1710.24}}},
        // Higher income: the supplement stays at 255.12.
        {"single parent, 90,000",
         {{"ID.dec31_province", "NU"}, {"T5.box13", "90000"}, {"NU479.claim_single_parent", "X"}},
         {{"NU479.line63940", 255.12}}},
        // Political contributions: all of the first 100, half the next 800,
        // at most 500. No Nunavut tax on 10,000 of income: nothing claimed.
        {"contributions of 100",
         {{"ID.dec31_province", "NU"}, {"T5.box13", "10000"}, {"NU479.line63991", "100"}},
         {{"NU479.line16", 100}, {"NU479.line16_line1", 0}, {"NU479.line17", 0}, {"NU479.line20", 0}}},
        {"contributions of 500",
         {{"ID.dec31_province", "NU"}, {"NU479.line63991", "500"}},
         {{"NU479.line16_line3", 400}, {"NU479.line16_line5", 200}, {"NU479.line16_line7", 300},
          {"NU479.line16", 300}}},
        {"contributions of 900", {{"ID.dec31_province", "NU"}, {"NU479.line63991", "900"}}, {{"NU479.line16", 500}}},
        {"contributions of 1,000",
         {{"ID.dec31_province", "NU"}, {"NU479.line63991", "1000"}},
         {{"NU479.line16_line1", 0}, {"NU479.line16", 500}}},
        // A resident of another territory: no cost of living credit.
        {"resident of Yukon",
         {{"ID.dec31_province", "YT"}, {"T5.box13", "50000"}},
         {{"NU479.line8", 1000}, {"NU479.line63990", 0}, {"NU479.line21", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

// Nunavut tax on 60,000 of income, to limit the political credit:
// 53,268 x 4% = 2,130.72, plus 6,732 x 7% = 471.24: 2,601.96; less the
// basic personal amount 18,767 x 4% = 750.68: 1,851.28. The cost of living
// credit (1,200) comes first: 651.28 left, and 500 of contributions give
// 300.
TEST_F(CreditsNorth, NunavutPoliticalCreditIsLimitedByTheTaxLeft) {
    ASSERT_TRUE(enter("ID.dec31_province", "NU"));
    ASSERT_TRUE(enter("T5.box13", "60000"));
    ASSERT_TRUE(enter("NU479.line63991", "500"));
    EXPECT_NEAR(value("NU479.line17"), 1851.28, 0.005);
    EXPECT_NEAR(value("NU479.line18"), 1200, 0.005);
    EXPECT_NEAR(value("NU479.line19"), 651.28, 0.005);
    EXPECT_NEAR(value("NU479.line20"), 300, 0.005);
    EXPECT_NEAR(value("NU479.line21"), 1500, 0.005);
}

TEST_F(CreditsNorth, YukonCredits) {
    const FormCase cases[] = {
        // The research credit: 10,000 x 15% + 4,000 x 5% = 1,700; with the
        // partnership's 100 and the trust's 50: 1,850.
        {"research and development",
         {{"ID.dec31_province", "YT"}, {"T1232.line1", "10000"}, {"T1232.line3_1", "4000"},
          {"T1232.line5", "100"}, {"T1232.line6", "50"}},
         {{"T1232.line2", 1500}, {"T1232.line3", 200}, {"T1232.line4", 1700}, {"T1232.line7", 150},
          {"T1232.line8", 1850}, {"YT479.line63840", 1850}, {"YT479.line5", 1850}, {"T1.line47900", 1850}}},
        // A rebate chart row: 10,000 + 2,000 = 12,000 at 100%; at a
        // fraction of 0.5, 6,000. General assets: 12,000 x 0.02 = 240 for
        // the year; 183 days of 366: 120. Without the income the rebate
        // asks for, YT479 keeps none of it.
        {"carbon rebate without business income",
         {{"ID.dec31_province", "YT"}, {"YT(S14).UCC_inclusion_rate1", "100"}, {"YT(S14).UCC_year_end1", "10000"},
          {"YT(S14).UCC_cca1", "2000"}, {"YT(S14).UCC_inclusion_rate2", "100"},
          {"YT(S14).UCC_year_end2", "10000"}, {"YT(S14).UCC_cca2", "2000"}, {"YT(S14).UCC_fraction2", "0.5"},
          {"YT(S14).line11", "0.02"}},
         {{"YT(S14).UCC_ucc_cca1", 12000}, {"YT(S14).UCC_eligible1", 12000}, {"YT(S14).UCC_eligible2", 6000},
          {"YT(S14).line8", 18000}, {"YT(S14).line12", 360}, {"YT479.line63855", 0}, {"YT479.line5", 0}}},
        {"carbon rebate prorated, with business income",
         {{"ID.dec31_province", "YT"}, {"T5013.add_box1_num", "116"}, {"T5013.add_box1_amount", "5000"}, {"YT(S14).UCC_inclusion_rate1", "100"},
          {"YT(S14).UCC_year_end1", "12000"}, {"YT(S14).line11", "0.02"}, {"YT(S14).days_UCC", "183"}},
         {{"YT(S14).line12", 120}, {"YT479.line63855", 120}, {"YT479.line5", 120}}},
        // Children's amounts on two dependants: 1,500 x 6.4% = 96.
        {"children's fitness",
         {{"ID.dec31_province", "YT"}, {"S5A.chart2_amount63800", "1000"}, {"S5A#1.chart2_amount63800", "500"}},
         {{"YT479.line63800", 1500}, {"YT479.line1", 96}, {"YT479.line5", 96}}},
        // Rental income alone keeps the rebate for a resident of Yukon,
        // not for a resident of another territory; business income alone
        // neither, off a return of several jurisdictions.
        {"rebate with rental income",
         {{"ID.dec31_province", "YT"}, {"T5013.add_box1_num", "107"}, {"T5013.add_box1_amount", "5000"},
          {"YT(S14).UCC_inclusion_rate1", "100"}, {"YT(S14).UCC_year_end1", "12000"}, {"YT(S14).line11", "0.02"}},
         {{"YT479.line63855", 240}}},
        {"rebate of a resident of the Northwest Territories",
         {{"ID.dec31_province", "NT"}, {"T5013.add_box1_num", "116"}, {"T5013.add_box1_amount", "5000"},
          {"YT(S14).UCC_inclusion_rate1", "100"}, {"YT(S14).UCC_year_end1", "12000"}, {"YT(S14).line11", "0.02"}},
         {{"YT(S14).line12", 240}, {"YT479.line63855", 0}}},
        // Days entered as 0: no rebate. The mining part: 10,000 x 2 =
        // 20,000 plus 1,000 from partnerships, at 0.01: 210.
        {"mining rebate, general days 0",
         {{"ID.dec31_province", "YT"}, {"YT(S14).UCC_inclusion_rate1", "100"}, {"YT(S14).UCC_year_end1", "12000"},
          {"YT(S14).line11", "0.02"}, {"YT(S14).days_UCC", "0"}, {"YT(S14).miningUCC_inclusion_rate1", "100"},
          {"YT(S14).miningUCC_year_end1", "10000"}, {"YT(S14).line2", "2"}, {"YT(S14).line4", "1000"},
          {"YT(S14).line6", "0.01"}},
         {{"YT(S14).line12", 0}, {"YT(S14).line3", 20000}, {"YT(S14).line5", 21000}, {"YT(S14).line7", 210}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(CreditsNorth, YukonRebateEntryChecks) {
    ASSERT_TRUE(enter("ID.dec31_province", "YT"));
    refused("YT(S14).UCC_fraction3", "1.5", "Enter a decimal number less than or equal to 1 in column 3.");
    EXPECT_TRUE(enter("YT(S14).miningUCC_fraction3", "1"));
    // 2024 has 366 days.
    EXPECT_TRUE(enter("YT(S14).days_UCC", "366"));
    refused("YT(S14).days_miningUCC", "367", "The number of days can't be greater than 366.");
    // One answer to the question of residence.
    ASSERT_TRUE(enter("YT(S14).line63790_yes", "X"));
    ASSERT_TRUE(enter("YT(S14).line63790_no", "X"));
    EXPECT_EQ(shown("YT(S14).line63790_yes"), "");
}

// Yukon First Nations tax on 60,000 of interest. Basic federal tax:
// 55,867 x 15% = 8,380.05, plus 4,133 x 20.5% = 847.27: 9,227.32, less the
// basic personal amount 15,705 x 15% = 2,355.75: 6,871.57; 95% of it is
// 6,527.99. Yukon tax: 55,867 x 6.4% = 3,575.49, plus 4,133 x 9% = 371.97:
// 3,947.46, less 15,705 x 6.4% = 1,005.12: 2,942.34; 95% of it is 2,795.22.
TEST_F(CreditsNorth, YukonFirstNationsTax) {
    ASSERT_TRUE(enter("ID.dec31_province", "YT"));
    ASSERT_TRUE(enter("T5.box13", "60000"));
    EXPECT_NEAR(value("YT432.line7"), 0, 0.005) << "no First Nation";
    EXPECT_NEAR(value("T1.line43200"), 0, 0.005);
    ASSERT_TRUE(enter("ID.YT_first_nation_ID", "11"));
    EXPECT_NEAR(value("YT432.line1"), 6871.57, 0.005);
    EXPECT_NEAR(value("YT432.line3"), 6527.99, 0.01);
    EXPECT_NEAR(value("YT432.line4"), 2942.34, 0.005);
    EXPECT_NEAR(value("YT432.line6"), 2795.22, 0.01);
    EXPECT_NEAR(value("YT432.line7"), 9323.21, 0.01);
    EXPECT_NEAR(value("T1.line44100"), 6527.99, 0.01);
    EXPECT_NEAR(value("T1.line43200"), 9323.21, 0.01);
    // Living elsewhere, the T1 takes none of it.
    ASSERT_TRUE(enter("ID.dec31_province", "NT"));
    EXPECT_NEAR(value("T1.line43200"), 0, 0.005);
    EXPECT_NEAR(value("T1.line44100"), 0, 0.005);
}

TEST_F(CreditsNorth, MiningExplorationCredits) {
    const FormCase cases[] = {
        // No Manitoba tax on 10,000: 10,000 of expenses x 30% = 3,000,
        // with 500 brought forward, all unused.
        {"Manitoba, no tax",
         {{"ID.dec31_province", "MB"}, {"T5.box13", "10000"}, {"T5013.add_box1_num", "199"},
          {"T5013.add_box1_amount", "6000"}, {"T101.box154", "4000"}, {"T1241.line1", "500"}},
         {{"T1241.line2", 10000}, {"T1241.line68850", 3000}, {"T1241.line5", 3500}, {"T1241.line6", 0},
          {"T1241.line8", 0}, {"T1241.line11", 3500}, {"MB428.line60920", 0}}},
        // Manitoba tax on 60,000: 47,000 x 10.8% = 5,076, plus 13,000 x
        // 12.75% = 1,657.50: 6,733.50, less 15,780 x 10.8% = 1,704.24:
        // 5,029.26. A credit of 30,000 is limited to it. The expenses are
        // also the CEE renounced on the slip; the credit lowers that pool
        // (T1229 line 8), from which no deduction is claimed here.
        {"Manitoba, limited by the tax",
         {{"ID.dec31_province", "MB"}, {"T5.box13", "60000"}, {"T101.box144", "100000"}, {"T101.box120", "100000"},
          {"T1229.CCEE_line16", "0"}},
         {{"T1241.line6", 5029.26}, {"T1241.line8", 5029.26}, {"T1241.line11", 24970.74},
          {"MB428.line60920", 5029.26}}},
        // The claim lowered to 1,000; an entered 0 claims nothing.
        {"Manitoba, claim lowered",
         {{"ID.dec31_province", "MB"}, {"T5.box13", "60000"}, {"T101.box144", "10000"}, {"T1241.line8_1", "1000"}},
         {{"T1241.line7", 3000}, {"T1241.line8", 1000}, {"T1241.line11", 2000}}},
        {"Manitoba, claim of 0",
         {{"ID.dec31_province", "MB"}, {"T5.box13", "60000"}, {"T101.box144", "10000"}, {"T1241.line8_1", "0"}},
         {{"T1241.line8", 0}, {"T1241.line11", 3000}}},
        // British Columbia: 10,000 x 20% = 2,000, no tax: carried back
        // 500 and 700, 800 carried forward.
        {"British Columbia, carried back and forward",
         {{"ID.dec31_province", "BC"}, {"T101.box141", "6000"}, {"T101.box151", "4000"},
          {"T1231.line68820", "500"}, {"T1231.line68840", "700"}},
         {{"T1231.line68800", 2000}, {"T1231.line6", 2000}, {"T1231.line9", 0}, {"T1231.line12", 2000},
          {"T1231.line16", 1200}, {"T1231.line17", 800}}},
        // Saskatchewan: 10,000 x 30% = 3,000, two slips added.
        {"Saskatchewan, two slips",
         {{"ID.dec31_province", "SK"}, {"T101.box143", "4000"}, {"T101#1.box153", "6000"}},
         {{"T1279.line2", 10000}, {"T1279.line63600", 3000}, {"T1279.line7", 0}, {"T1279.line10", 3000}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(CreditsNorth, MiningCarryBackIsAtMostTheUnusedCredit) {
    ASSERT_TRUE(enter("ID.dec31_province", "BC"));
    ASSERT_TRUE(enter("T101.box141", "10000"));   // 2,000 unused
    ASSERT_TRUE(enter("T1231.line68820", "1500"));
    refused("T1231.line68830", "500.01", "Total can't be more than line 12.");
    EXPECT_TRUE(enter("T1231.line68830", "500"));
    EXPECT_NEAR(value("T1231.line17"), 0, 0.005);
    ASSERT_TRUE(enter("T101.box143", "10000"));   // 3,000 unused on T1279
    ASSERT_TRUE(enter("T1279.line63601", "3000"));
    refused("T1279.line63602", "0.01", "Total can't be more than line 11.");
}

} // namespace
} // namespace t1::test
