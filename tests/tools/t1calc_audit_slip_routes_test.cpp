// t1calc on whole returns whose slips carry boxes that are parts of other
// boxes or that reach a line only in part, worked by hand from the CRA's
// 2024 slip instructions:
// - T3 box 24 (foreign business income): line 13500 and the T2209 with the
//   tax of box 33; the trust's business is no self-employment, so no CPP.
// - T4PS boxes 37 and 38: the foreign parts of boxes 35 and 34, for the
//   foreign tax credit only (box 38 at its taxable half).
// - T4A box 106 (death benefits): line 13000 less what is left of the
//   10,000 tax-free amount for the death; box 018 holds the lump sums
//   broken down under codes 102, 108, 110, 158, 180 and 190.
// - T3 box 35 (eligible death benefits): the part of box 26 that may use
//   the same tax-free amount, one for each death, shared with the T4A's
//   box 106 for that death; line 13000 takes box 26 less the part of box 35
//   the amount still covers.
// - T4RSP box 16 (annuity payments): line 12900 always; at 65 or older, or
//   after the death of a spouse, eligible for the pension amount and for
//   pension splitting (the line 31400 chart takes them from line 12900).
//
// Alberta throughout, for a flat 10% provincial tax: basic personal amount
// 21,885; age amount 6,099; pension amount up to 1,685; dividend tax
// credits 8.12% (eligible) and 2.18% of the taxable dividends.
// Federal 2024: 15% to 55,867 then 20.5%; basic personal amount 15,705; age
// amount 8,790 (net income under 44,325); pension amount up to 2,000;
// Canada employment amount 1,433; dividend tax credits 15.0198% and
// 9.0301%. The employee of most returns has a T4 box 14 of 50,100: CPP
// (50,100 - 3,500) x 5.95% = 2,772.70 (base 2,306.70 a credit, enhanced
// 466 deducted on line 22215), EI 50,100 x 1.66% = 831.66; tax deducted
// 8,000. Federal credits (15,705 + 2,306.70 + 831.66 + 1,433 = 20,276.36)
// x 15% = 3,041.45; Alberta credits (21,885 + 2,306.70 + 831.66 =
// 25,023.36) x 10% = 2,502.34.
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tests/tools/HandReturn.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

namespace t1::driver {
namespace {

std::vector<std::string> employee(const char* born, std::vector<std::string> more) {
    return hand::plus(hand::employee("AB", born, "50100", "2772.70", "831.66", "8000"), more);
}

TEST(DriverAuditSlipRoutes, TrustAndProfitSharingForeignIncome) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Age 50. T3: foreign business income (code 24) 2,000 to line 13500,
        // foreign business income tax (code 33) 300 to the T2209. No CPP on
        // it: the contributions stay those of the T4 (line 22200 nil, line
        // 22215 466, line 42100 nil).
        // Total income 52,100; net and taxable income 51,634.
        // Federal: 7,745.10 less 3,041.45: 4,703.65. Business foreign tax
        // credit: the 300 paid, at most 4,703.65 x 2,000 / 51,634 = 182.19
        // (and at most the tax left after the non-business credit, nil):
        // 182.19. Federal tax 4,521.46.
        // AB428 (no provincial credit for business tax): 5,163.40 less
        // 2,502.34: 2,661.06. Total 7,182.52; refund 817.48.
        {"T3 foreign business income with its foreign tax",
         employee("1974", {"T3.add_box1_num=24", "T3.add_box1_amount=2000", "T3.add_box2_num=33",
                           "T3.add_box2_amount=300"}),
         {{"T1.line13500", 2000},
          {"T1.line15000", 52100},
          {"S8.part5_line1", 0},
          {"T1.line22200", 0},
          {"T1.line22215", 466},
          {"T1.line23600", 51634},
          {"T1.line30800", 2306.70},
          {"T1.line31000", 0},
          {"T2209.line43400", 300},
          {"T2209.line43900", 2000},
          {"T2209.line5", 182.19},
          {"T1.line40500", 182.19},
          {"T1.line42000", 4521.46},
          {"T1.line42100", 0},
          {"T1.line42800", 2661.06},
          {"T1.line43500", 7182.52},
          {"T1.line48400_48500", -817.48}}},
        // Age 45, the T4PS of DriverAuditSlips.InvestmentSlips with more
        // foreign tax (box 39) 60, so the limit of the credit sets it: other
        // employment income (box 35) 400 of which 300 foreign (box 37);
        // capital gains (box 34) 1,000 of which 200 foreign (box 38);
        // dividends taxable 690 eligible and 230 other; forfeited 100.
        // Net income 51,354, basic federal tax 4,537.24 after the dividend
        // credit 124.41 (as there).
        // T2209: net foreign non-business income 300 + 200 x 50% = 400 (the
        // whole box 38 would make 500 and a limit of 45.39); credit the
        // lesser of 60 and (4,537.24 + 124.41) x 400 / 51,354 = 36.31.
        // Federal tax 4,500.93.
        // T2036: 60 - 36.31 = 23.69 not credited; Alberta tax otherwise
        // payable 5,135.40 - 2,502.34 = 2,633.06, x 400 / 51,354 = 20.51:
        // credit 20.51. AB428 2,633.06 - 61.04 - 20.51 = 2,551.51.
        // Total 7,052.44.
        {"T4PS foreign tax above the limit its foreign income sets",
         employee("1979", {"T4PS.box24=500", "T4PS.box25=690", "T4PS.box26=103.64", "T4PS.box30=200",
                           "T4PS.box31=230", "T4PS.box32=20.77", "T4PS.box34=1000", "T4PS.box35=400",
                           "T4PS.box36=100", "T4PS.box37=300", "T4PS.box38=200", "T4PS.box39=60"}),
         {{"T1.line10400", 400},
          {"T1.line12100", 0},
          {"S3.line17400", 1000},
          {"T1.line23600", 51354},
          {"T2209.line43100", 60},
          {"T2209.line43300", 400},
          {"T1.line40500", 36.31},
          {"T1.line42000", 4500.93},
          {"T2036.line5", 20.51},
          {"T1.line42800", 2551.51},
          {"T1.line43500", 7052.44}}},
    };
    hand::checkHandReturns(cases);
}

TEST(DriverAuditSlipRoutes, DeathBenefitsAndLumpSums) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    // Age 58, the employee of 50,100 and a T4A. Each return: total income
    // 50,100 + line 13000; net and taxable income that less 466; federal
    // tax 15% of it less 3,041.45; Alberta 10% of it less 2,502.34.
    const hand::HandReturn cases[] = {
        // Death benefits (code 106) 15,000, the whole tax-free amount left:
        // 15,000 - 10,000 = 5,000 on line 13000. Net income 54,634.
        // Federal 8,195.10 - 3,041.45 = 5,153.65; AB428 5,463.40 - 2,502.34
        // = 2,961.06. Total 8,114.71.
        {"death benefits above the tax-free amount",
         employee("1966", {"T4A.add_box1_num=106", "T4A.add_box1_amount=15000"}),
         {{"T4A.line13000", 5000},
          {"T1.line13000", 5000},
          {"T1.line15000", 55100},
          {"T1.line23600", 54634},
          {"T1.line42000", 5153.65},
          {"T1.line42800", 2961.06},
          {"T1.line43500", 8114.71}}},
        // Death benefits 8,000; the other recipients for the same death
        // claimed 4,000 of the tax-free amount: 6,000 left, 2,000 on line
        // 13000. Net income 51,634. Federal 7,745.10 - 3,041.45 = 4,703.65;
        // AB428 5,163.40 - 2,502.34 = 2,661.06. Total 7,364.71.
        {"death benefits shared with another recipient",
         employee("1966", {"T4A.add_box1_num=106", "T4A.add_box1_amount=8000",
                           "T4A.death_benefit_claimed_by_others=4000"}),
         {{"T1.line13000", 2000},
          {"T1.line23600", 51634},
          {"T1.line42000", 4703.65},
          {"T1.line42800", 2661.06},
          {"T1.line43500", 7364.71}}},
        // Two T4As for the same death: 7,000 (all tax-free) and 5,000, on
        // whose slip the 7,000 used by the first is entered: 3,000 left,
        // 2,000 taxable. 12,000 - 10,000 = 2,000 either way. As above.
        {"two slips for one death",
         employee("1966", {"T4A.add_box1_num=106", "T4A.add_box1_amount=7000", "T4A#1.add_box1_num=106",
                           "T4A#1.add_box1_amount=5000", "T4A#1.death_benefit_claimed_by_others=7000"}),
         {{"T4A.line13000", 0},
          {"T4A#1.line13000", 2000},
          {"T1.line13000", 2000},
          {"T1.line23600", 51634},
          {"T1.line42000", 4703.65},
          {"T1.line42800", 2661.06},
          {"T1.line43500", 7364.71}}},
        // Death benefits 6,000, all within the tax-free amount: nothing on
        // line 13000. Net income 49,634. Federal 7,445.10 - 3,041.45 =
        // 4,403.65; AB428 4,963.40 - 2,502.34 = 2,461.06. Total 6,864.71.
        {"death benefits within the tax-free amount",
         employee("1966", {"T4A.add_box1_num=106", "T4A.add_box1_amount=6000"}),
         {{"T1.line13000", 0},
          {"T1.line15000", 50100},
          {"T1.line23600", 49634},
          {"T1.line42000", 4403.65},
          {"T1.line42800", 2461.06},
          {"T1.line43500", 6864.71}}},
        // Lump-sum payments (box 018) 5,000, all of them a payment that
        // cannot be transferred (code 158, part of box 018): 5,000 on line
        // 13000, once. As the first return: total 8,114.71.
        {"a lump sum and its breakdown code",
         employee("1966", {"T4A.box018=5000", "T4A.add_box1_num=158", "T4A.add_box1_amount=5000"}),
         {{"T1.line13000", 5000},
          {"T1.line15000", 55100},
          {"T1.line42000", 5153.65},
          {"T1.line42800", 2961.06},
          {"T1.line43500", 8114.71}}},
    };
    hand::checkHandReturns(cases);

    // More than the whole tax-free amount claimed by others is refused.
    std::string out, err;
    EXPECT_EQ(run({"--set", "T4A.death_benefit_claimed_by_others=10000.01"}, out, err), 2);
    EXPECT_NE(err.find("at most $10,000"), std::string::npos) << err;
    resetModel();
}

TEST(DriverAuditSlipRoutes, TrustDeathBenefits) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    // Age 58, the employee of 50,100 and a T3 whose other income (box 26)
    // holds eligible death benefits (code 35). Each return: total income
    // 50,100 + line 13000; net and taxable income that less 466; Alberta
    // 10% of it less 2,502.34; federal 15% of it (up to 55,867) less
    // 3,041.45.
    const std::vector<std::string> slip14000 = {"T3.box26=14000", "T3.add_box1_num=35", "T3.add_box1_amount=14000"};
    const hand::HandReturn cases[] = {
        // Box 26 14,000, all of it death benefits, nothing claimed by
        // others: 14,000 - 10,000 = 4,000 on line 13000. Net income 53,634.
        // Federal 8,045.10 - 3,041.45 = 5,003.65; AB428 5,363.40 - 2,502.34
        // = 2,861.06. Total 7,864.71; tax deducted 8,000: refund 135.29.
        {"death benefits above the tax-free amount", employee("1966", slip14000),
         {{"T3.box35", 14000},
          {"T3.line13000", 4000},
          {"T1.line13000", 4000},
          {"T1.line15000", 54100},
          {"T1.line23600", 53634},
          {"T1.line26000", 53634},
          {"T1.line42000", 5003.65},
          {"T1.line42800", 2861.06},
          {"T1.line43500", 7864.71},
          {"T1.line48400_48500", -135.29}}},
        // The other recipients used the whole 10,000: all 14,000 on line
        // 13000. Net income 63,634; AB428 6,363.40 - 2,502.34 = 3,861.06.
        {"the tax-free amount used by others",
         employee("1966", hand::plus(slip14000, {"T3.death_benefit_claimed_by_others=10000"})),
         {{"T1.line13000", 14000},
          {"T1.line15000", 64100},
          {"T1.line23600", 63634},
          {"T1.line26000", 63634},
          {"T1.line42800", 3861.06}}},
        // The others used 6,000: 4,000 left, 14,000 - 4,000 = 10,000 on
        // line 13000. Net income 59,634; AB428 5,963.40 - 2,502.34 =
        // 3,461.06.
        {"the tax-free amount shared with another recipient",
         employee("1966", hand::plus(slip14000, {"T3.death_benefit_claimed_by_others=6000"})),
         {{"T1.line13000", 10000},
          {"T1.line15000", 60100},
          {"T1.line23600", 59634},
          {"T1.line42800", 3461.06}}},
        // Box 26 14,000 of which death benefits 8,000, all tax-free: 6,000
        // on line 13000. Net income 55,634. Federal 8,345.10 - 3,041.45 =
        // 5,303.65; AB428 5,563.40 - 2,502.34 = 3,061.06. Total 8,364.71.
        {"death benefits within the tax-free amount",
         employee("1966", {"T3.box26=14000", "T3.add_box1_num=35", "T3.add_box1_amount=8000"}),
         {{"T1.line13000", 6000},
          {"T1.line15000", 56100},
          {"T1.line23600", 55634},
          {"T1.line42000", 5303.65},
          {"T1.line42800", 3061.06},
          {"T1.line43500", 8364.71}}},
        // One death, two slips: a T4A box 106 of 6,000, all tax-free, and a
        // T3 box 26 of 8,000, all death benefits, on which the 6,000 the T4A
        // used is entered: 4,000 left, 4,000 on line 13000 (18,000 less one
        // 10,000). As the first return: total 7,864.71.
        {"a T4A and a T3 for one death",
         employee("1966", {"T4A.add_box1_num=106", "T4A.add_box1_amount=6000", "T3.box26=8000",
                           "T3.add_box1_num=35", "T3.add_box1_amount=8000",
                           "T3.death_benefit_claimed_by_others=6000"}),
         {{"T4A.line13000", 0},
          {"T3.line13000", 4000},
          {"T1.line13000", 4000},
          {"T1.line23600", 53634},
          {"T1.line42000", 5003.65},
          {"T1.line42800", 2861.06},
          {"T1.line43500", 7864.71}}},
    };
    hand::checkHandReturns(cases);

    // More than the whole tax-free amount claimed by others is refused.
    std::string out, err;
    EXPECT_EQ(run({"--set", "T3.death_benefit_claimed_by_others=10000.01"}, out, err), 2);
    EXPECT_NE(err.find("The tax-free amount of death benefits for one death is at most $10,000."), std::string::npos)
        << err;
    resetModel();
}

TEST(DriverAuditSlipRoutes, RrspAnnuityPaymentsAsPensionIncome) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Age 60, the employee of 50,100, with RRSP annuity payments (T4RSP
        // box 16) 5,000 received after the death of the spouse, 500
        // deducted (box 30): line 12900, and pension income at any age.
        // Net income 55,100 - 466 = 54,634. Federal: 8,195.10 less
        // (20,276.36 + 2,000 = 22,276.36) x 15% = 3,341.45: 4,853.65.
        // AB428: 5,463.40 less (25,023.36 + 1,685 = 26,708.36) x 10% =
        // 2,670.84: 2,792.56. Total 7,646.21.
        {"RRSP annuity after the spouse's death, before 65",
         employee("1964", {"T4RSP.box16=5000", "T4RSP.box30=500", "T4RSP.death_of_spouse=X"}),
         {{"T1.line11500", 0},
          {"T1.line12900", 5000},
          {"T1.line23600", 54634},
          {"T1.line31400", 2000},
          {"AB428.line58360", 1685},
          {"T1.line42000", 4853.65},
          {"T1.line42800", 2792.56},
          {"T1.line43500", 7646.21},
          {"T1.line43700", 8500}}},
        // Alberta couple, 67 and 66, OAS 8,600 each. RRSP annuity payments
        // of 40,000 (box 16), 6,000 deducted, are eligible pension income
        // at 67: half, 20,000, is split with the spouse, with 6,000 x
        // 20,000 / 40,000 = 3,000 of the tax deducted. Each net income
        // 28,600. Federal: 4,290 less (15,705 + 8,790 + 2,000 = 26,495) x
        // 15% = 3,974.25: 315.75. AB428: 2,860 less (21,885 + 6,099 + 1,685)
        // x 10% = 2,966.90: nil. Each 315.75 less 3,000: refund 2,684.25.
        {"RRSP annuity at 67 split with the spouse",
         {"ID.dec31_province=AB", "ID.married=X", "ID.DOB_year=1957", "T4RSP.box16=40000", "T4RSP.box30=6000",
          "T4A(OAS).box18=8600", "ID@2.DOB_year=1958", "T4A(OAS)@2.box18=8600", "T1032.line22=20000"},
         {{"T1.line11500", 0},
          {"T1.line12900", 40000},
          {"T1032.line68020", 40000},
          {"T1032.line68040", 6000},
          {"T1032.line68050", 3000},
          {"T1.line21000", 20000},
          {"T1.line23600", 28600},
          {"T1.line31400", 2000},
          {"T1.line42000", 315.75},
          {"T1.line42800", 0},
          {"T1.line43700", 3000},
          {"T1.line48400_48500", -2684.25},
          {"T1@2.line11600", 20000},
          {"T1@2.line23600", 28600},
          {"T1@2.line31400", 2000},
          {"T1@2.line42000", 315.75},
          {"T1@2.line43700", 3000},
          {"T1@2.line48400_48500", -2684.25}},
         true},
    };
    hand::checkHandReturns(cases);
}

} // namespace
} // namespace t1::driver
