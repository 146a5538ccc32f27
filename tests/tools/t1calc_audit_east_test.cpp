// t1calc on whole returns of Ontario, the Atlantic provinces and the
// territories, worked by hand from the CRA's 2024 T1, 428 and 479 forms:
// the age amount and its phase-out, the pension amount, the spouse and
// dependant amounts with the other person's income, the caregiver and
// infirm dependant amounts, a child's disability amount with the supplement,
// provincial tuition amounts, the low-income reductions with a spouse, the
// dividend tax credits, Ontario's surtax and health premium and the
// territories' cost of living credits.
//
// Federal 2024: 15% to 55,867, 20.5% to 111,733, 26% to 173,205, 29% to
// 246,752; basic personal amount 15,705 (down to 14,156 from 173,205 to
// 246,752); age amount 8,790 less 15% of net income above 44,325; pension
// income amount up to 2,000; Canada employment amount up to 1,433. Dividend
// tax credit 15.0198% of eligible (grossed up 38%) and 9.0301% of other
// (grossed up 15%) taxable dividends. CPP on pay: 5.95% above 3,500, the
// base 4.95% a credit and the enhanced 1% a deduction, at most 3,867.50 on
// 68,500; CPP2 4% from 68,500 to 73,200 (a deduction); EI 1.66%, at most
// 1,049.12.
#include "document/Session.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tests/tools/HandReturn.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace t1::driver {
namespace {

// An Ontario resident of 40 whose only income is interest.
std::vector<std::string> eastAuditInterest(const char* amount) {
    return {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1984", std::string("T5.box13=") + amount};
}

// Runs each return through t1calc and compares every line asked for.
void eastAuditCheck(const std::vector<hand::HandReturn>& cases) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    hand::checkHandReturns(cases);
}

// Ontario 2024: 5.05% to 51,446, 9.15% to 102,894, 11.16% to 150,000,
// 12.16% to 220,000, 13.16% above; basic amount 12,399; spouse and
// eligible dependant amounts 11,581 less the other's net income, at most
// 10,528; age amount 6,054 less 15% above 45,068; pension up to 1,714;
// disability 10,017; caregiver 25,838 less the dependant's income, at most
// 5,844. Surtax 20% of the tax above 5,554 and 36% above 7,108. Tax
// reduction: twice (286 + 529 a child) less the tax. Dividend credit 10%
// of eligible and 2.9863% of other taxable dividends.
TEST(DriverAuditEast, OntarioReturns) {
    eastAuditCheck({
        // Ontario, age 70: pension 33,000, OAS 8,400 and eligible dividends
        // 5,000 (taxable 6,900): net income 48,300.
        // Federal: 7,245; age amount 8,790 - 15% x 3,975 (596.25) = 8,193.75;
        // credits (15,705 + 8,193.75 + 2,000 = 25,898.75) x 15% = 3,884.81;
        // dividend credit 6,900 x 15.0198% = 1,036.37: 2,323.82.
        // ON428: 48,300 x 5.05% = 2,439.15; age amount 6,054 - 15% x 3,232
        // (484.80) = 5,569.20; credits (12,399 + 5,569.20 + 1,714 =
        // 19,682.20) x 5.05% = 993.95; dividend credit 690: 755.20, over the
        // reduction 2 x 286. Health premium 450 + 25% x (48,300 - 48,000) =
        // 525. Ontario 1,280.20; owing 3,604.02.
        {"Ontario senior in the premium's third band",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1954", "T4A.box016=33000", "T4A(OAS).box18=8400",
          "T5.box24=5000", "T5.box25=6900"},
         {{"T1.line23600", 48300},
          {"T1.line30100", 8193.75},
          {"T1.line35000", 3884.81},
          {"T1.line40425", 1036.37},
          {"T1.line42000", 2323.82},
          {"ON428.line58080", 5569.20},
          {"ON428.line58360", 1714},
          {"ON428.line58840", 993.95},
          {"ON428.line61520", 690},
          {"ON428.line80", 0},
          {"ON428.line89", 525},
          {"T1.line42800", 1280.20},
          {"T1.line48400_48500", 3604.02}}},
        // Ontario single parent, age 36, two children (one claimed as the
        // eligible dependant, no income): pay 40,000, CPP 36,500 x 5.95% =
        // 2,171.75 (base 1,806.75, enhanced 365), EI 664. Net income 39,635.
        // Federal 5,945.25 less (15,705 + 15,705 + 1,806.75 + 664 + 1,433 =
        // 35,313.75) x 15% (5,297.06): 648.19.
        // ON428: 39,635 x 5.05% = 2,001.57; eligible dependant 10,528 (11,581
        // is over the most); credits (12,399 + 10,528 + 1,806.75 + 664 =
        // 25,397.75) x 5.05% = 1,282.59; tax 718.98. Reduction 2 x (286 + 2 x
        // 529) = 2,688 less 718.98 = 1,969.02 takes all of it; ON428-A: the
        // LIFT credit 875 - 5% x (39,635 - 32,500) = 518.25 has no tax left
        // to reduce. Health premium (over 38,500) 450.
        // Workers benefit for a family (Schedule 6 answered): 2,739 less 15%
        // x (39,635 - 29,833) = 1,268.70. Refund 3,000 + 1,268.70 - 1,098.19 = 3,170.51.
        {"Ontario single parent with the tax reduction for two children",
         hand::plus(hand::employee("ON", "1988", "40000", "2171.75", "664", "3000"),
                       {"S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child", "S5A.chart2_year=2016",
                        "S5A.chart2_claim30400=X", "ON428.line60969=2", "S6.q1_no=X", "S6.q2_no=X",
                        "S6.q3_no=X", "S6.line38100_yes=X", "S6.line38102_yes=X"}),
         {{"T1.line23600", 39635},
          {"T1.line30400", 15705},
          {"T1.line42000", 648.19},
          {"ON428.line58160", 10528},
          {"ON428.line58840", 1282.59},
          {"ON428.line73", 718.98},
          {"ON428.line78", 2688},
          {"ON428.line80", 1969.02},
          {"ON428.line62140", 518.25},
          {"ON428.line88", 0},
          {"ON428.line89", 450},
          {"T1.line42800", 450},
          {"T1.line43500", 1098.19},
          {"T1.line45300", 1268.70},
          {"T1.line48400_48500", -3170.51}}},
        // Ontario, age 50: interest 200,000 and other dividends 20,000
        // (taxable 23,000): net income 223,000.
        // Federal: basic amount 15,705 - 1,549 x 49,795 / 73,547 (1,048.75)
        // = 14,656.25. Tax 8,380.05 + 11,452.53 + 61,472 x 26% (15,982.72) +
        // 49,795 x 29% (14,440.55) = 50,255.85; less 14,656.25 x 15% =
        // 2,198.44 and the dividend credit 23,000 x 9.0301% = 2,076.92:
        // 45,980.49.
        // ON428: 21,074.54 + 3,000 x 13.16% (394.80) = 21,469.34 less 12,399
        // x 5.05% (626.15) = 20,843.19. Surtax 20% x 15,289.19 (3,057.84) +
        // 36% x 13,735.19 (4,944.67) = 8,002.51; dividend credit 23,000 x
        // 2.9863% = 686.85: 28,158.85; health premium 900. Ontario 29,058.85.
        {"Ontario top bracket with other dividends",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1974", "T5.box13=200000", "T5.box10=20000",
          "T5.box11=23000"},
         {{"T1.line30000", 14656.25},
          {"T1.line35000", 2198.44},
          {"T1.line40425", 2076.92},
          {"T1.line42000", 45980.49},
          {"ON428.line51", 21469.34},
          {"ON428.line58840", 626.15},
          {"ON428.line66", 3057.84},
          {"ON428.line67", 4944.67},
          {"ON428.line61520", 686.85},
          {"ON428.line71", 28158.85},
          {"ON428.line89", 900},
          {"T1.line42800", 29058.85}}},
        // The health premium in four bands, on interest alone (age 40):
        // ON428 credits 12,399 x 5.05% = 626.15.
        // 22,500: 1,136.25 - 626.15 = 510.10; reduction 572 - 510.10 =
        // 61.90: 448.20; premium 6% x 2,500 = 150. Federal 3,375 - 2,355.75 =
        // 1,019.25.
        {"Ontario premium at 22,500",
         eastAuditInterest("22500"),
         {{"T1.line42000", 1019.25},
          {"ON428.line62", 510.10},
          {"ON428.line80", 61.90},
          {"ON428.line88", 448.20},
          {"ON428.line89", 150},
          {"T1.line42800", 598.20}}},
        // 37,000: 1,868.50 - 626.15 = 1,242.35, no reduction; premium 300 +
        // 6% x 1,000 = 360. Federal 5,550 - 2,355.75 = 3,194.25.
        {"Ontario premium at 37,000",
         eastAuditInterest("37000"),
         {{"T1.line42000", 3194.25},
          {"ON428.line88", 1242.35},
          {"ON428.line89", 360},
          {"T1.line42800", 1602.35}}},
        // 72,300: 2,598.02 + 20,854 x 9.15% (1,908.14) = 4,506.16 - 626.15 =
        // 3,880.01; premium 600 + 25% x 300 = 675. Federal 8,380.05 + 16,433
        // x 20.5% (3,368.77) - 2,355.75 = 9,393.07.
        {"Ontario premium at 72,300",
         eastAuditInterest("72300"),
         {{"T1.line42000", 9393.07},
          {"ON428.line62", 3880.01},
          {"ON428.line89", 675},
          {"T1.line42800", 4555.01}}},
        // 200,300: 12,562.54 + 50,300 x 12.16% (6,116.48) = 18,679.02 -
        // 626.15 = 18,052.87; surtax 20% x 12,498.87 (2,499.77) + 36% x
        // 10,944.87 (3,940.15) = 6,439.92: 24,492.79; premium 750 + 25% x
        // 300 = 825.
        {"Ontario premium at 200,300",
         eastAuditInterest("200300"),
         {{"ON428.line62", 18052.87},
          {"ON428.line68", 6439.92},
          {"ON428.line88", 24492.79},
          {"ON428.line89", 825},
          {"T1.line42800", 25317.79}}},
        // Ontario, age 50, married (the spouse has interest of 40,000), caring
        // for an infirm father of 80 with a net income of 22,000: pay 70,000,
        // CPP 3,867.50 (base 3,217.50, enhanced 650), CPP2 1,500 x 4% = 60,
        // EI 1,049.12. Net income 69,290.
        // Federal: caregiver 8,375 - (22,000 - 19,666) = 6,041. Tax 8,380.05
        // + 13,423 x 20.5% (2,751.72) = 11,131.77 less (15,705 + 6,041 +
        // 3,217.50 + 1,049.12 + 1,433 = 27,445.62) x 15% (4,116.84):
        // 7,014.93.
        // ON428: 2,598.02 + 17,844 x 9.15% (1,632.73) = 4,230.75; caregiver
        // 25,838 - 22,000 = 3,838; credits (12,399 + 3,838 + 3,217.50 +
        // 1,049.12 = 20,503.62) x 5.05% = 1,035.43: 3,195.32; health premium
        // 600. Refund 12,000 - 10,810.25 = 1,189.75.
        {"Ontario caregiver of an infirm father",
         {"ID.married=X", "ID.dec31_province=ON", "ID.DOB_year=1974", "ID@2.DOB_year=1975", "T4.province=ON",
          "T4.box14=70000", "T4.box16=3867.50", "T4.box16A=60", "T4.box18=1049.12", "T4.box22=12000",
          "T5@2.box13=40000", "S5A.chart2_first_name=Dad", "S5A.chart2_relationship=parent",
          "S5A.chart2_year=1944", "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", "S5A.chart2_net_income=22000",
          "S5A.chart2_claim30450=X"},
         {{"T1.line23600", 69290},
          {"T1.line30450", 6041},
          {"T1.line35000", 4116.84},
          {"T1.line42000", 7014.93},
          {"ON428.line58185", 3838},
          {"ON428.line58840", 1035.43},
          {"ON428.line62", 3195.32},
          {"ON428.line89", 600},
          {"T1.line42800", 3795.32},
          {"T1.line48400_48500", -1189.75}},
         true},
        // Ontario single parent, age 55, of an infirm son of 25 with the
        // disability tax credit and a net income of 8,000, claimed as the
        // eligible dependant: pay 80,000, CPP 3,867.50, CPP2 188, EI
        // 1,049.12; net income 79,162.
        // Federal: eligible dependant 15,705 + 2,616 - 8,000 = 10,321 (the
        // caregiver amount 28,041 - 8,000, at most 8,375, less 10,321 is
        // nothing); his disability amount 9,872 transfers whole (8,000 is
        // under his basic amount). Tax 8,380.05 + 23,295 x 20.5% (4,775.48)
        // = 13,155.53 less (15,705 + 10,321 + 3,217.50 + 1,049.12 + 1,433 +
        // 9,872 = 41,597.62) x 15% (6,239.64): 6,915.89.
        // ON428: 2,598.02 + 27,716 x 9.15% (2,536.01) = 5,134.03; eligible
        // dependant 11,581 - 8,000 = 3,581; caregiver 25,838 - 8,000, at most
        // 5,844, less the 3,581: 2,263; disability 10,017; credits (12,399 +
        // 3,581 + 2,263 + 3,217.50 + 1,049.12 + 10,017 = 32,526.62) x 5.05% =
        // 1,642.59: 3,491.44; premium 750. Refund 12,000 - 11,157.33 =
        // 842.67.
        {"Ontario parent of an infirm adult son",
         hand::plus(hand::employee("ON", "1969", "80000", "3867.50", "1049.12", "12000"),
                       {"T4.box16A=188", "S5A.chart2_first_name=Sam", "S5A.chart2_relationship=child",
                        "S5A.chart2_year=1999", "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X",
                        "S5A.chart2_net_income=8000", "S5A.chart2_claim30400=X", "S5A.chart2_claim31800=X"}),
         {{"T1.line30400", 10321},
          {"T1.line31800", 9872},
          {"T1.line35000", 6239.64},
          {"T1.line42000", 6915.89},
          {"ON428.line58160", 3581},
          {"ON428.line58185", 2263},
          {"ON428.line58480", 10017},
          {"ON428.line58840", 1642.59},
          {"ON428.line62", 3491.44},
          {"T1.line42800", 4241.44},
          {"T1.line48400_48500", -842.67}}},
        // Ontario couple: the taxpayer, 60, pay 90,000 (CPP 3,867.50, CPP2
        // 188, EI 1,049.12; net income 89,162); the spouse, 58, with an
        // approved T2201 and a pension of 20,000, who needs part of their
        // own amounts.
        // Federal: the spouse's pension 2,000 and disability 9,872 less
        // 20,000 - 15,705 = 4,295: 7,577 transfer; no spouse amount. 8,380.05
        // + 33,295 x 20.5% (6,825.48) = 15,205.53 less (15,705 + 3,217.50 +
        // 1,049.12 + 1,433 + 7,577 = 28,981.62) x 15% (4,347.24): 10,858.29.
        // ON(S2): 1,714 + 10,017 less 20,000 - 12,399 = 7,601: 4,130.
        // ON428: 2,598.02 + 37,716 x 9.15% (3,451.01) = 6,049.03 less
        // (12,399 + 3,217.50 + 1,049.12 + 4,130 = 20,795.62) x 5.05%
        // (1,050.18): 4,998.85, under the surtax; premium 750. The spouse's
        // 20,000 owes nothing, premium included.
        {"Ontario couple with the spouse's disability amount",
         {"ID.married=X", "ID.dec31_province=ON", "ID.DOB_year=1964", "ID@2.DOB_year=1966", "T4.province=ON",
          "T4.box14=90000", "T4.box16=3867.50", "T4.box16A=188", "T4.box18=1049.12", "T4.box22=18000",
          "T4A@2.box016=20000", "T1@2.claim31600=X", "APPENDIX.spouseT2201=X"},
         {{"T1.line32600", 7577},
          {"T1.line35000", 4347.24},
          {"T1.line42000", 10858.29},
          {"ON428.line58640", 4130},
          {"ON428.line58840", 1050.18},
          {"ON428.line62", 4998.85},
          {"ON428.line89", 750},
          {"T1.line42800", 5748.85},
          {"T1@2.line42000", 0},
          {"T1@2.line42800", 0}},
         true},
        // Ontario couple, both 39, each with pay: 30,000 (CPP 1,576.75, base
        // 1,311.75; EI 498; net income 29,735) and 40,000 (CPP 2,171.75, base
        // 1,806.75; EI 664; net income 39,635). Family income 69,370.
        // The taxpayer: 1,501.62 less (12,399 + 1,311.75 + 498) x 5.05%
        // (717.54) = 784.08, over the reduction 572. LIFT: 875 less the
        // greater of 5% x 0 (own income under 32,500) and 5% x (69,370 -
        // 65,000) = 218.50: 656.50; 127.58 and the premium 300.
        // The spouse: 2,001.57 less (12,399 + 1,806.75 + 664) x 5.05%
        // (750.92) = 1,250.65. LIFT: 875 less the greater of 5% x 7,135 =
        // 356.75 and 218.50: 518.25; 732.40 and the premium 450.
        {"Ontario couple with the LIFT credit",
         {"ID.married=X", "ID.dec31_province=ON", "ID.DOB_year=1985", "ID@2.DOB_year=1985", "T4.province=ON",
          "T4.box14=30000", "T4.box16=1576.75", "T4.box18=498", "T4.box22=2000", "T4@2.province=ON",
          "T4@2.box14=40000", "T4@2.box16=2171.75", "T4@2.box18=664", "T4@2.box22=4000"},
         {{"ON428.line73", 784.08},
          {"ON428-A.line35", 69370},
          {"ON428-A.line41", 656.50},
          {"ON428.line88", 127.58},
          {"T1.line42800", 427.58},
          {"ON428@2.line73", 1250.65},
          {"ON428-A@2.line41", 518.25},
          {"ON428@2.line88", 732.40},
          {"T1@2.line42800", 1182.40}},
         true},
        // Ontario, age 30, with 20,000 of provincial tuition amounts carried
        // from before 2017: pay 30,000, CPP 26,500 x 5.95% = 1,576.75 (base
        // 1,311.75, enhanced 265), EI 498; net income 29,735.
        // Federal 4,460.25 less (15,705 + 1,311.75 + 498 + 1,433 = 18,947.75)
        // x 15% (2,842.16): 1,618.09.
        // ON(S11): room 29,735 - (12,399 + 1,311.75 + 498 = 14,208.75) =
        // 15,526.25 is claimed; 4,473.75 carries forward. ON428: 1,501.62
        // less the same: nothing; health premium 300.
        // Workers benefit 1,590 - 15% x (29,735 - 26,149) = 1,052.10.
        // Refund 2,500 + 1,052.10 - 1,918.09 = 1,634.01.
        {"Ontario tuition carried forward",
         hand::plus(hand::employee("ON", "1994", "30000", "1576.75", "498", "2500"),
                       {"CARRY.provincialTuition1=20000"}),
         {{"T1.line42000", 1618.09},
          {"ON(S11).line5", 15526.25},
          {"ON(S11).line8", 4473.75},
          {"ON428.line58560", 15526.25},
          {"ON428.line58840", 1501.62},
          {"ON428.line88", 0},
          {"T1.line42800", 300},
          {"T1.line45300", 1052.10},
          {"T1.line48400_48500", -1634.01}}},
    });
}

// The Atlantic provinces 2024.
// New Brunswick: 9.4% to 49,958, 14% to 99,916; basic 13,044; spouse 11,246
// less the spouse's income (at most 10,223); age 5,878 less 15% above
// 43,763; pension up to 1,000; caregiver 25,103 less the dependant's income,
// at most 5,686. Low-income reduction 781 each for the person and the
// spouse, at most 1,562, less 3% of family income above 21,343.
// Nova Scotia: 8.79% to 29,590, 14.95% to 59,180, 16.67% to 93,000; basic
// 8,481 and the supplement 3,000 less 6% of taxable income above 25,000;
// age 4,141 (15% above 30,828) and 1,465 (2.93% above 25,000); spouse
// 9,329 less the spouse's income (at least 848), with the same supplement
// less the spouse's income; pension up to 1,173; infirm dependant 8,481
// less the dependant's income (at most 2,798); disability 7,341 and the
// supplement 3,449 less care above 2,346. Low-income reduction 300 for the
// person and the spouse and 165 a child, less 5% of family income above
// 15,000; 1,000 for a senior with taxable income under 24,000.
// Prince Edward Island: 9.65% to 32,656; basic 13,500; spouse 12,613 less
// the spouse's income; age 5,595 (15% above 33,740); pension up to 1,000;
// education amount 400 a month of full-time study. Low-income reduction 350
// for the person and the spouse and 250 more for each at 65, less 5% of
// family income above 21,500.
// Newfoundland and Labrador: 21.3% from 551,739 (base 100,970.65); basic
// 10,818; dividend credit 6.3% of eligible taxable dividends.
TEST(DriverAuditEast, AtlanticReturns) {
    eastAuditCheck({
        // New Brunswick couple: the taxpayer, 66, a pension of 41,400 and OAS
        // 8,600 (net income 50,000); the spouse, 63, CPP of 5,000.
        // Federal: age amount 8,790 - 15% x 5,675 (851.25) = 7,938.75; spouse
        // 15,705 - 5,000 = 10,705; 7,500 less (15,705 + 7,938.75 + 2,000 +
        // 10,705 = 36,348.75) x 15% (5,452.31): 2,047.69.
        // NB428: 4,696.05 + 42 x 14% (5.88) = 4,701.93; age amount 5,878 -
        // 15% x 6,237 (935.55) = 4,942.45; spouse 11,246 - 5,000 = 6,246;
        // credits (13,044 + 4,942.45 + 6,246 + 1,000 = 25,232.45) x 9.4% =
        // 2,371.85: 2,330.08. Reduction 1,562 - 3% x (55,000 - 21,343)
        // (1,009.71) = 552.29: 1,777.79. Owing 3,825.48.
        {"New Brunswick pensioner couple with the low-income reduction",
         {"ID.married=X", "ID.dec31_province=NB", "ID.DOB_year=1958", "ID@2.DOB_year=1961", "T4A.box016=41400",
          "T4A(OAS).box18=8600", "T4A(P)@2.box20=5000"},
         {{"T1.line30100", 7938.75},
          {"T1.line30300", 10705},
          {"T1.line35000", 5452.31},
          {"T1.line42000", 2047.69},
          {"NB428.line58080", 4942.45},
          {"NB428.line58120", 6246},
          {"NB428.line58840", 2371.85},
          {"NB428.line58", 2330.08},
          {"NB428.line80", 1562},
          {"NB428.line85", 1009.71},
          {"NB428.line86", 552.29},
          {"T1.line42800", 1777.79},
          {"T1.line48400_48500", 3825.48},
          {"T1@2.line42800", 0}},
         true},
        // New Brunswick couple, both 66, pensions of 12,000 and 45,000: the
        // reduction claimed on the return with the smaller pension, whose
        // tax is nil, is used on the spouse's.
        // The taxpayer: 1,128 under (13,044 + 5,878 + 1,000) x 9.4%, with
        // their age and pension amounts (6,878) left whole for the spouse.
        // Reduction 781 + 781 less 3% x (57,000 - 21,343) (1,069.71) =
        // 492.29, none of it used.
        // The spouse: 4,230; age 5,878 - 15% x 1,237 (185.55) = 5,692.45;
        // credits (13,044 + 5,692.45 + 1,000 + 6,878 = 26,614.45) x 9.4% =
        // 2,501.76: 1,728.24 less the 492.29: 1,235.95.
        {"New Brunswick reduction used on the spouse's return",
         {"ID.married=X", "ID.dec31_province=NB", "ID.DOB_year=1958", "ID@2.DOB_year=1958", "T4A.box016=12000",
          "T4A@2.box016=45000"},
         {{"NB428.line81", 57000},
          {"NB428.line86", 492.29},
          {"NB428.line90", 492.29},
          {"T1.line42800", 0},
          {"NB428@2.line58080", 5692.45},
          {"NB428@2.line58640", 6878},
          {"NB428@2.line58840", 2501.76},
          {"NB428@2.line61560", 492.29},
          {"T1@2.line42800", 1235.95}},
         true},
        // New Brunswick, age 55, a pension of 45,000, caring for a mother of
        // 79 (infirm, net income 21,000) who lives with them.
        // Federal: caregiver 8,375 - 1,334 = 7,041; 6,750 less (15,705 +
        // 7,041 + 2,000 = 24,746) x 15% (3,711.90): 3,038.10.
        // NB428: 45,000 x 9.4% = 4,230; caregiver 25,103 - 21,000 = 4,103;
        // credits (13,044 + 1,000 + 4,103 = 18,147) x 9.4% = 1,705.82:
        // 2,524.18; reduction 781 - 3% x 23,657 (709.71) = 71.29: 2,452.89.
        {"New Brunswick caregiver of a mother",
         {"ID.dec31_province=NB", "ID.single=X", "ID.DOB_year=1969", "T4A.box016=45000",
          "S5A.chart2_first_name=Mom", "S5A.chart2_relationship=parent", "S5A.chart2_year=1945",
          "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", "S5A.chart2_net_income=21000", "S5A.chart2_claim30450=X",
          "S5A.chart2_claim58400=X"},
         {{"T1.line30450", 7041},
          {"T1.line42000", 3038.10},
          {"NB428.line58400", 4103},
          {"NB428.line58840", 1705.82},
          {"NB428.line58", 2524.18},
          {"NB428.line86", 71.29},
          {"T1.line42800", 2452.89}}},
        // Nova Scotia, age 74, a pension of 15,000 and OAS 8,500: taxable
        // income 23,500. Federal 3,525 under (15,705 + 8,790 + 2,000) x 15%.
        // NS428: 23,500 x 8.79% = 2,065.65; basic 11,481, age 4,141 + 1,465,
        // pension 1,173: 18,260 x 8.79% = 1,605.05; 460.60; the reduction 300
        // - 5% x 8,500 is nothing; the senior's credit 1,000 takes the rest.
        {"Nova Scotia senior's age tax credit",
         {"ID.dec31_province=NS", "ID.single=X", "ID.DOB_year=1950", "T4A.box016=15000", "T4A(OAS).box18=8500"},
         {{"NS428.line58040", 11481},
          {"NS428.line58080", 5606},
          {"NS428.line58840", 1605.05},
          {"NS428.line60", 460.60},
          {"NS428.line79", 0},
          {"NS428.line94", 1000},
          {"NS428.line95", 0},
          {"T1.line42800", 0}}},
        // Nova Scotia couple, both 45, two children of 10 and 12: the
        // taxpayer's pension (T4A box 016) 22,000, the spouse's 9,000. The
        // pension amounts count under 65 (a life annuity from a pension
        // plan); the spouse's own tax is nil, so theirs transfers whole.
        // Federal: 3,300 under (15,705 + 6,705 + 2,000 + 2,000) x 15%.
        // NS428: 22,000 x 8.79% = 1,933.80; spouse 9,329 - 9,000 = 329 (the
        // supplement 3,000 less 9,000 is nothing); credits (11,481 + 329 +
        // 1,173 + 1,173 transferred = 14,156) x 8.79% = 1,244.31: 689.49.
        // Reduction 300 + 300 + 2 x 165 = 930 less 5% x (31,000 - 15,000) =
        // 800: 130. Nova Scotia tax 559.49.
        {"Nova Scotia couple with the low-income reduction",
         {"ID.married=X", "ID.dec31_province=NS", "ID.DOB_year=1979", "ID@2.DOB_year=1979", "T4A.box016=22000",
          "T4A@2.box016=9000", "NS428.line60999=2"},
         {{"T1.line30300", 6705},
          {"T1.line42000", 0},
          {"NS428.line58120", 329},
          {"NS428.line58640", 1173},
          {"NS428.line58840", 1244.31},
          {"NS428.line60", 689.49},
          {"NS428.line61970", 300},
          {"NS428.line60999_1", 330},
          {"NS428.line73", 930},
          {"NS428.line74", 31000},
          {"NS428.line78", 800},
          {"NS428.line79", 130},
          {"T1.line42800", 559.49},
          {"T1@2.line42800", 0}},
         true},
        // Nova Scotia couple, both 45, one child counted on the taxpayer's
        // return: pensions of 8,000 (the taxpayer) and 20,000 (the spouse).
        // The reduction is claimed once, on the return with more Nova Scotia
        // tax, the spouse's, and the child goes with it.
        // The spouse: 20,000 x 8.79% = 1,758; spouse amount 9,329 - 8,000 =
        // 1,329 (no supplement); the taxpayer's pension amount 1,173
        // transfers; credits (11,481 + 1,329 + 1,173 + 1,173 = 15,156) x
        // 8.79% = 1,332.21: 425.79. Reduction 300 + 300 + 165 less 5% x
        // (28,000 - 15,000) (650) = 115: 310.79.
        {"Nova Scotia reduction claimed on the return with more tax",
         {"ID.married=X", "ID.dec31_province=NS", "ID.DOB_year=1979", "ID@2.DOB_year=1979", "T4A.box016=8000",
          "T4A@2.box016=20000", "NS428.line60999=1"},
         {{"NS428.line61950", 0},
          {"T1.line42800", 0},
          {"NS428@2.line61950", 300},
          {"NS428@2.line58120", 1329},
          {"NS428@2.line58640", 1173},
          {"NS428@2.line58840", 1332.21},
          {"NS428@2.line61970", 300},
          {"NS428@2.line60999_1", 165},
          {"NS428@2.line79", 115},
          {"T1@2.line42800", 310.79}},
         true},
        // Nova Scotia senior couple, both 70: the taxpayer a pension of
        // 30,000 and OAS 8,600 (38,600); the spouse OAS 8,600 and CPP 1,400
        // (10,000), whose own tax is nil.
        // Federal: 5,790 under (15,705 + 8,790 + 5,705 + 2,000 + the spouse's
        // age amount 8,790) x 15%.
        // NS428: 2,600.96 + 9,010 x 14.95% (1,346.995, 1,347.00) = 3,947.96.
        // Basic 8,481 + 3,000 - 6% x 13,600 = 10,665; age 4,141 - 15% x
        // 7,772 (1,165.80) + 1,465 - 2.93% x 13,600 (398.48) = 4,041.72;
        // spouse amount nothing (10,000 is over 9,329); pension 1,173; the
        // spouse's age amount with its supplement 5,606 transfers whole.
        // Credits 21,485.72 x 8.79% = 1,888.59: 2,059.37. The reduction 600 -
        // 5% x 33,600 is nothing and taxable income is over 24,000.
        {"Nova Scotia senior couple with the spouse's age amount",
         {"ID.married=X", "ID.dec31_province=NS", "ID.DOB_year=1954", "ID@2.DOB_year=1954", "T4A.box016=30000",
          "T4A(OAS).box18=8600", "T4A(OAS)@2.box18=8600", "T4A(P)@2.box20=1400"},
         {{"T1.line32600", 8790},
          {"T1.line42000", 0},
          {"NS428.line49", 3947.96},
          {"NS428.line58040", 10665},
          {"NS428.line58080", 4041.72},
          {"NS428.line58120", 0},
          {"NS428.line58640", 5606},
          {"NS428.line58840", 1888.59},
          {"NS428.line79", 0},
          {"NS428.line94", 0},
          {"T1.line42800", 2059.37}},
         true},
        // Nova Scotia, age 55, a pension of 45,000, with an infirm mother of
        // 79 (net income 6,000), no caregiver claim: federal caregiver 8,375.
        // NS428: 2,600.96 + 15,410 x 14.95% (2,303.80) = 4,904.76; basic
        // 8,481 + 3,000 - 6% x 20,000 = 10,281; infirm dependant 8,481 -
        // 6,000 = 2,481; credits (10,281 + 1,173 + 2,481 = 13,935) x 8.79% =
        // 1,224.89: 3,679.87.
        {"Nova Scotia infirm dependant",
         {"ID.dec31_province=NS", "ID.single=X", "ID.DOB_year=1969", "T4A.box016=45000",
          "S5A.chart2_first_name=Mom", "S5A.chart2_relationship=parent", "S5A.chart2_year=1945",
          "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", "S5A.chart2_net_income=6000", "S5A.chart2_claim30450=X"},
         {{"T1.line30450", 8375},
          {"NS428.line58200", 2481},
          {"NS428.line58400", 0},
          {"NS428.line58840", 1224.89},
          {"T1.line42800", 3679.87}}},
        // Nova Scotia single parent, age 40, of a son of 10 with the
        // disability tax credit, claimed as the eligible dependant: pay
        // 70,000, CPP 3,867.50, CPP2 60, EI 1,049.12; child care for him
        // 5,000: net income 64,290.
        // Federal: supplement 5,758 - (5,000 - 3,373) = 4,131, so 14,003
        // transfers. Tax 8,380.05 + 8,423 x 20.5% (1,726.72) = 10,106.77 less
        // (15,705 + 15,705 + 3,217.50 + 1,049.12 + 1,433 + 14,003 =
        // 51,112.62) x 15% (7,666.89): 2,439.88.
        // NS428: 2,600.96 + 4,423.71 + 5,110 x 16.67% (851.84) = 7,876.51.
        // Basic 8,481 + 3,000 - 6% x 39,290 (2,357.40) = 9,123.60; eligible
        // dependant 9,329 - 848 = 8,481 + 642.60 = 9,123.60; disability 7,341
        // + 3,449 - (5,000 - 2,346) = 8,136; credits (9,123.60 x 2 + 3,217.50
        // + 1,049.12 + 8,136 = 30,649.82) x 8.79% = 2,694.12: 5,182.39.
        // Refund 12,000 - 7,622.27 = 4,377.73.
        {"Nova Scotia parent of a child with a disability",
         hand::plus(hand::employee("NS", "1984", "70000", "3867.50", "1049.12", "12000"),
                       {"T4.box16A=60", "S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child",
                        "S5A.chart2_year=2014", "S5A.chart2_infirmity_yes=X", "S5A.chart2_claim30400=X",
                        "S5A.chart2_claim31800=X", "S5A.line31600_line2=5000", "T778.name_child1=Kid",
                        "T778.year_child1=2014", "T778.expense_child1=5000", "T778.claim_disability_child1=X"}),
         {{"T1.line21400", 5000},
          {"T1.line23600", 64290},
          {"T1.line31800", 14003},
          {"T1.line35000", 7666.89},
          {"T1.line42000", 2439.88},
          {"NS428.line49", 7876.51},
          {"NS428.line58040", 9123.60},
          {"NS428.line58160", 9123.60},
          {"NS428.line58480", 8136},
          {"NS428.line58840", 2694.12},
          {"T1.line42800", 5182.39},
          {"T1.line48400_48500", -4377.73}}},
        // Prince Edward Island couple, both 68: the taxpayer a pension of
        // 24,000 and OAS 8,600 (32,600); the spouse OAS 8,600 and CPP 4,000
        // (12,600), whose own tax is nil, so their age amounts transfer.
        // Federal: 4,890 under (15,705 + 8,790 + 2,000 + 3,105 + 8,790) x 15%.
        // PE428: 32,600 x 9.65% = 3,145.90; age 5,595 (under 33,740); spouse
        // 12,613 - 12,600 = 13; credits (13,500 + 5,595 + 13 + 1,000 + 5,595
        // = 25,703) x 9.65% = 2,480.34: 665.56. Reduction 350 + 250 + 350 +
        // 250 = 1,200 less 5% x (45,200 - 21,500) (1,185): 15; 650.56.
        {"Prince Edward Island senior couple with the low-income reduction",
         {"ID.married=X", "ID.dec31_province=PE", "ID.DOB_year=1956", "ID@2.DOB_year=1956", "T4A.box016=24000",
          "T4A(OAS).box18=8600", "T4A(OAS)@2.box18=8600", "T4A(P)@2.box20=4000"},
         {{"T1.line30300", 3105},
          {"T1.line32600", 8790},
          {"T1.line42000", 0},
          {"PE428.line58080", 5595},
          {"PE428.line58120", 13},
          {"PE428.line58640", 5595},
          {"PE428.line58840", 2480.34},
          {"PE428.line63380", 250},
          {"PE428.line63390", 350},
          {"PE428.line63400", 250},
          {"PE428.line81", 1200},
          {"PE428.line86", 1185},
          {"PE428.line87", 15},
          {"T1.line42800", 650.56},
          {"T1.line48400_48500", 650.56}},
         true},
        // Prince Edward Island couple, both 66, pensions of 12,000 and
        // 30,000: the reduction claimed on the return with the smaller
        // pension, whose tax is nil, passes to the spouse (line 63360).
        // The taxpayer: 1,158 under (13,500 + 5,595 + 1,000) x 9.65%, their
        // age and pension amounts (6,595) left whole for the spouse.
        // Reduction 350 + 250 + 350 + 250 = 1,200 less 5% x (42,000 -
        // 21,500) (1,025) = 175, none of it used.
        // The spouse: 30,000 x 9.65% = 2,895; spouse amount 12,613 - 12,000 =
        // 613; credits (13,500 + 5,595 + 613 + 1,000 + 6,595 = 27,303) x
        // 9.65% = 2,634.74: 260.26 less the 175: 85.26.
        {"Prince Edward Island reduction used on the spouse's return",
         {"ID.married=X", "ID.dec31_province=PE", "ID.DOB_year=1958", "ID@2.DOB_year=1958", "T4A.box016=12000",
          "T4A@2.box016=30000"},
         {{"PE428.line81", 1200},
          {"PE428.line86", 1025},
          {"PE428.line87", 175},
          {"PE428.line101", 175},
          {"T1.line42800", 0},
          {"PE428@2.line58640", 6595},
          {"PE428@2.line58840", 2634.74},
          {"PE428@2.line63360", 175},
          {"T1@2.line42800", 85.26}},
         true},
        // Prince Edward Island single parent, age 32, of children born in
        // 2020 (the eligible dependant) and 2021, under 6 all year: pay
        // 45,000, CPP 41,500 x 5.95% = 2,469.25 (base 2,054.25, enhanced
        // 415), EI 747; net income 44,585.
        // Federal 6,687.75 less (15,705 x 2 + 2,054.25 + 747 + 1,433 =
        // 35,644.25) x 15% (5,346.64): 1,341.11.
        // PE428: 3,151.30 + 11,929 x 13.63% (1,625.92) = 4,777.22; eligible
        // dependant 11,466; young children 24 months x 100 = 2,400; credits
        // (13,500 + 11,466 + 2,400 + 2,054.25 + 747 = 30,167.25) x 9.65% =
        // 2,911.14: 1,866.08. Reduction 350 + 350 + 2 x 300 = 1,300 less 5%
        // x 23,085 (1,154.25): 145.75; 1,720.33. Refund 5,000 - 3,061.44 =
        // 1,938.56 (no Schedule 6).
        {"Prince Edward Island single parent with young children",
         hand::plus(hand::employee("PE", "1992", "45000", "2469.25", "747", "5000"),
                       {"S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child", "S5A.chart2_year=2020",
                        "S5A.chart2_claim30400=X", "PE428.child1_name=Kid", "PE428.child1_year=2020",
                        "PE428.child1_months=12", "PE428.child2_name=Kid2", "PE428.child2_year=2021",
                        "PE428.child2_months=12", "PE428.line60999=2"}),
         {{"T1.line35000", 5346.64},
          {"T1.line42000", 1341.11},
          {"PE428.line58160", 11466},
          {"PE428.line58230", 2400},
          {"PE428.line58840", 2911.14},
          {"PE428.line63410", 350},
          {"PE428.line60999_1", 600},
          {"PE428.line86", 1154.25},
          {"PE428.line87", 145.75},
          {"T1.line42800", 1720.33},
          {"T1.line48400_48500", -1938.56}}},
        // Prince Edward Island, age 69: pension 31,400, OAS 8,600 and eligible
        // dividends 1,000 (taxable 1,380): net income 41,380.
        // Federal 6,207 less (15,705 + 8,790 + 2,000) x 15% (3,974.25) and
        // 1,380 x 15.0198% (207.27): 2,025.48.
        // PE428: 3,151.30 + 8,724 x 13.63% (1,189.08) = 4,340.38; age 5,595 -
        // 15% x 7,640 (1,146) = 4,449; credits (13,500 + 4,449 + 1,000 =
        // 18,949) x 9.65% = 1,828.58; dividend credit 1,380 x 10.5% = 144.90:
        // 2,366.90 (the reduction 600 - 5% x 19,880 is nothing).
        {"Prince Edward Island senior with the age amount reduced",
         {"ID.dec31_province=PE", "ID.single=X", "ID.DOB_year=1955", "T4A.box016=31400", "T4A(OAS).box18=8600",
          "T5.box24=1000", "T5.box25=1380"},
         {{"T1.line42000", 2025.48},
          {"PE428.line55", 4340.38},
          {"PE428.line58080", 4449},
          {"PE428.line58840", 1828.58},
          {"PE428.line61520", 144.90},
          {"PE428.line87", 0},
          {"T1.line42800", 2366.90}}},
        // Prince Edward Island student, age 22, full time 8 months, tuition
        // 5,000: pay 30,000, CPP 1,576.75 (base 1,311.75), EI 498; net income
        // 29,735. Federal 4,460.25 less (15,705 + 1,311.75 + 498 + 1,433 +
        // 5,000 = 23,947.75) x 15% (3,592.16): 868.09.
        // PE(S11): tuition 5,000 + 8 x 400 = 8,200, all used. PE428: 29,735 x
        // 9.65% = 2,869.43 less (13,500 + 1,311.75 + 498 + 8,200 = 23,509.75)
        // x 9.65% (2,268.69): 600.74 (the reduction 350 - 5% x 8,235 is
        // nothing).
        {"Prince Edward Island student",
         hand::plus(hand::employee("PE", "2002", "30000", "1576.75", "498", "2500"),
                       {"T2202.year=2024", "T2202.tuition1=5000", "T2202.fullTime1=8"}),
         {{"T1.line35000", 3592.16},
          {"T1.line42000", 868.09},
          {"PE(S11).line59180", 3200},
          {"PE428.line58560", 8200},
          {"PE428.line58840", 2268.69},
          {"T1.line42800", 600.74},
          {"T1.line43500", 1468.83}}},
        // Newfoundland and Labrador couple: the taxpayer, 68, a pension of
        // 25,000 and OAS 8,600 (33,600); the spouse, 67, with an approved
        // T2201, OAS 8,600 and a pension of 3,000 (11,600).
        // Federal: spouse 15,705 - 11,600 = 4,105; the spouse's age 8,790,
        // pension 2,000 and disability 9,872 amounts all transfer (11,600 is
        // under their basic amount): 20,662. 5,040 is under the credits.
        // NL428: 33,600 x 8.7% = 2,923.20; spouse amount 9,725 - 11,600 is
        // nothing; NL(S2): the spouse's 6,905 + 1,000 + 7,299 = 15,204 less
        // the 11,600 - 10,818 = 782 they need: 14,422. Credits (10,818 +
        // 6,905 + 1,000 + 14,422 = 33,145) x 8.7% = 2,883.62: 39.58.
        // Reduction 974 + 544 = 1,518 less 16% x (45,200 - 39,551) (903.84) =
        // 614.16 takes it; the 574.58 left goes to the spouse's return.
        {"Newfoundland and Labrador couple with a disability transfer",
         {"ID.married=X", "ID.dec31_province=NL", "ID.DOB_year=1956", "ID@2.DOB_year=1957", "T4A.box016=25000",
          "T4A(OAS).box18=8600", "T4A(OAS)@2.box18=8600", "T4A@2.box016=3000", "T1@2.claim31600=X",
          "APPENDIX.spouseT2201=X"},
         {{"T1.line30300", 4105},
          {"T1.line32600", 20662},
          {"T1.line42000", 0},
          {"NL428.line58120", 0},
          {"NL428.line58640", 14422},
          {"NL428.line58840", 2883.62},
          {"NL428.line85", 39.58},
          {"NL428.line93", 45200},
          {"NL428.line100", 39551},
          {"NL428.line103", 903.84},
          {"NL428.line104", 614.16},
          {"NL428.line105", 0},
          {"NL428.line108", 574.58},
          {"NL428@2.line61860", 574.58},
          {"T1.line42800", 0},
          {"T1@2.line42800", 0}},
         true},
        // Newfoundland and Labrador couple, both 66, pensions of 12,000 and
        // 35,000: the basic reduction is claimed on the return with the
        // smaller pension, whose tax is nil.
        // The taxpayer: 1,044 under (10,818 + 6,905 + 1,000) x 8.7%; of
        // their age and pension amounts 12,000 - 10,818 = 1,182 is used.
        // Reduction 974 + 544 = 1,518 less 16% x (47,000 - 39,551)
        // (1,191.84) = 326.16, none of it used: it goes to the spouse.
        // The spouse: 35,000 x 8.7% = 3,045 less (10,818 + 6,905 + 1,000 +
        // 6,723 transferred = 25,446) x 8.7% (2,213.80) = 831.20, less the
        // 326.16: 505.04.
        {"Newfoundland and Labrador reduction used on the spouse's return",
         {"ID.married=X", "ID.dec31_province=NL", "ID.DOB_year=1958", "ID@2.DOB_year=1958", "T4A.box016=12000",
          "T4A@2.box016=35000"},
         {{"NL428.line93", 47000},
          {"NL428.line104", 326.16},
          {"NL428.line108", 326.16},
          {"T1.line42800", 0},
          {"NL428@2.line58640", 6723},
          {"NL428@2.line58840", 2213.80},
          {"NL428@2.line61860", 326.16},
          {"T1@2.line42800", 505.04}},
         true},
        // Newfoundland and Labrador student, age 20, full time 8 months,
        // tuition 6,000: pay 20,000, CPP 16,500 x 5.95% = 981.75 (base
        // 816.75, enhanced 165), EI 332; net income 19,835.
        // Federal: 2,975.25; credits before tuition 15,705 + 816.75 + 332 +
        // 1,433 = 18,286.75 leave 1,548.25 of tuition to claim: nothing owed.
        // NL(S11): 6,000 + 8 x 200 = 7,600, under the room 19,835 -
        // (10,818 + 816.75 + 332) = 7,868.25. NL428: 19,835 x 8.7% (1,725.645,
        // 1,725.65) less (11,966.75 + 7,600 = 19,566.75) x 8.7% (1,702.31):
        // 23.34, under the reduction 974. No workers benefit for a full-time
        // student: refund of the 1,500 withheld.
        {"Newfoundland and Labrador student",
         hand::plus(hand::employee("NL", "2004", "20000", "981.75", "332", "1500"),
                       {"T2202.year=2024", "T2202.tuition1=6000", "T2202.fullTime1=8"}),
         {{"T1.line32300", 1548.25},
          {"T1.line42000", 0},
          {"NL(S11).line59180", 1600},
          {"NL428.line58560", 7600},
          {"NL428.line58840", 1702.31},
          {"NL428.line85", 23.34},
          {"NL428.line104", 974},
          {"T1.line42800", 0},
          {"T1.line48400_48500", -1500}}},
        // Newfoundland and Labrador couple splitting a pension: the taxpayer,
        // 68, a pension of 50,000 and OAS 8,600, elects 10,000 to the spouse,
        // 60, who has interest of 12,000. The split pension earns the
        // spouse the pension amounts under 65.
        // Taxpayer: net income 48,600. NL428: 3,758.23 + 5,402 x 14.5%
        // (783.29) = 4,541.52; age 6,905 - 15% x 10,758 (1,613.70) =
        // 5,291.30; credits (10,818 + 5,291.30 + 1,000 = 17,109.30) x 8.7% =
        // 1,488.51: 3,053.01; no spouse amount (22,000 is over 9,725).
        // Spouse: net income 22,000. Federal 3,300 less (15,705 + 2,000) x
        // 15% (2,655.75): 644.25. NL428: 1,914 less (10,818 + 1,000) x 8.7%
        // (1,028.17): 885.83; family income 70,600 leaves no reduction.
        {"Newfoundland and Labrador pension split to a spouse under 65",
         {"ID.married=X", "ID.dec31_province=NL", "ID.DOB_year=1956", "ID@2.DOB_year=1964", "T4A.box016=50000",
          "T4A(OAS).box18=8600", "T5@2.box13=12000", "T1032.line22=10000"},
         {{"T1.line21000", 10000},
          {"T1.line23600", 48600},
          {"NL428.line58080", 5291.30},
          {"NL428.line58120", 0},
          {"T1.line42800", 3053.01},
          {"T1@2.line11600", 10000},
          {"T1@2.line31400", 2000},
          {"T1@2.line42000", 644.25},
          {"NL428@2.line58360", 1000},
          {"NL428@2.line58840", 1028.17},
          {"T1@2.line42800", 885.83}},
         true},
        // Newfoundland and Labrador, age 50: interest 600,000 and eligible
        // dividends 10,000 (taxable 13,800): taxable income 613,800.
        // NL428: 100,970.65 + 62,061 x 21.3% (13,218.99) = 114,189.64 less
        // 10,818 x 8.7% (941.17) and 13,800 x 6.3% (869.40): 112,379.07.
        {"Newfoundland and Labrador seventh bracket",
         {"ID.dec31_province=NL", "ID.single=X", "ID.DOB_year=1974", "T5.box13=600000", "T5.box24=10000",
          "T5.box25=13800"},
         {{"NL428.line58840", 941.17},
          {"NL428.line61520", 869.40},
          {"T1.line42800", 112379.07}}},
    });
}

// The territories 2024.
// Yukon: 6.4% to 55,867, 9% to 111,733, 10.9% to 173,205, 12.8% to 500,000;
// the federal amounts; dividend credit 0.67% of other taxable dividends.
// Northwest Territories: 5.9% to 50,597; basic 17,373; age 8,498 (15% above
// 44,325); pension up to 1,000; dividend credits 11.5% and 6%. Cost of
// living credit 2.6% of the first 12,000 of adjusted net income and 1.25%
// of the next 36,000; the supplement 350 less it.
// Nunavut: 4% to 53,268; basic 18,767; age 11,980 (15% above 44,325);
// pension up to 2,000; dividend credit 2.61% of other taxable dividends.
// Cost of living credit 2% of adjusted net income, at most 1,500.
TEST(DriverAuditEast, TerritoryReturns) {
    eastAuditCheck({
        // Yukon, age 50: interest 200,000 and other dividends 20,000
        // (taxable 23,000). Federal as in Ontario: 45,980.49.
        // YT428: 15,303.88 + 49,795 x 12.8% (6,373.76) = 21,677.64 less the
        // federal basic amount 14,656.25 x 6.4% (938) and 23,000 x 0.67%
        // (154.10): 20,585.54.
        {"Yukon with the basic amount reduced",
         {"ID.dec31_province=YT", "ID.single=X", "ID.DOB_year=1974", "T5.box13=200000", "T5.box10=20000",
          "T5.box11=23000"},
         {{"T1.line42000", 45980.49},
          {"YT428.line58040", 14656.25},
          {"YT428.line50", 21677.64},
          {"YT428.line58840", 938},
          {"YT428.line61520", 154.10},
          {"T1.line42800", 20585.54}}},
        // Yukon couple: the taxpayer, 45, pay 75,000 (CPP 3,867.50, CPP2
        // 188, EI 1,049.12; net income 74,162); the spouse interest of 3,000.
        // Federal: spouse 15,705 - 3,000 = 12,705; 8,380.05 + 18,295 x 20.5%
        // (3,750.48) = 12,130.53 less (15,705 + 12,705 + 3,217.50 + 1,049.12
        // + 1,433 = 34,109.62) x 15% (5,116.44): 7,014.09.
        // YT428: 3,575.49 + 18,295 x 9% (1,646.55) = 5,222.04 less the same
        // amounts, the Canada employment amount among them, x 6.4%
        // (2,183.02): 3,039.02. Owing 10,053.11 - 10,000 = 53.11.
        {"Yukon couple with the spouse and employment amounts",
         {"ID.married=X", "ID.dec31_province=YT", "ID.DOB_year=1979", "ID@2.DOB_year=1980", "T4.province=YT",
          "T4.box14=75000", "T4.box16=3867.50", "T4.box16A=188", "T4.box18=1049.12", "T4.box22=10000",
          "T5@2.box13=3000"},
         {{"T1.line30300", 12705},
          {"T1.line42000", 7014.09},
          {"YT428.line58120", 12705},
          {"YT428.line58310", 1433},
          {"YT428.line58840", 2183.02},
          {"T1.line42800", 3039.02},
          {"T1.line48400_48500", 53.11}},
         true},
        // Northwest Territories, age 70: pension 30,000, OAS 8,600, eligible
        // dividends 2,000 (taxable 2,760), other dividends 1,000 (taxable
        // 1,150): net income 42,510.
        // Federal 6,376.50 less (15,705 + 8,790 + 2,000) x 15% (3,974.25) and
        // 2,760 x 15.0198% (414.55) + 1,150 x 9.0301% (103.85): 1,883.85.
        // NT428: 42,510 x 5.9% = 2,508.09 less (17,373 + 8,498 + 1,000 =
        // 26,871) x 5.9% (1,585.39) and 2,760 x 11.5% (317.40) + 1,150 x 6%
        // (69): 536.30.
        // NT479: 312 + 30,510 x 1.25% (381.38) = 693.38, over the supplement
        // 350. Owing 2,420.15 - 693.38 = 1,726.77.
        {"Northwest Territories senior with dividends",
         {"ID.dec31_province=NT", "ID.single=X", "ID.DOB_year=1954", "T4A.box016=30000", "T4A(OAS).box18=8600",
          "T5.box24=2000", "T5.box25=2760", "T5.box10=1000", "T5.box11=1150"},
         {{"T1.line40425", 518.40},
          {"T1.line42000", 1883.85},
          {"NT428.line58080", 8498},
          {"NT428.line58840", 1585.39},
          {"NT428.line61520", 386.40},
          {"T1.line42800", 536.30},
          {"NT479.line62460", 693.38},
          {"NT479.line62490", 0},
          {"NT479.line62510", 693.38},
          {"T1.line47900", 693.38},
          {"T1.line48400_48500", 1726.77}}},
        // Northwest Territories single parent, age 40, of a daughter of 9
        // with the disability tax credit (the eligible dependant): pay
        // 70,000, CPP 3,867.50, CPP2 60, EI 1,049.12, child care for her
        // 4,000; net income 65,290.
        // Federal: supplement 5,758 - (4,000 - 3,373) = 5,131: 15,003
        // transfers. 8,380.05 + 9,423 x 20.5% (1,931.72) = 10,311.77 less
        // (15,705 x 2 + 3,217.50 + 1,049.12 + 1,433 + 15,003 = 52,112.62) x
        // 15% (7,816.89): 2,494.88.
        // NT428: 2,985.22 + 14,693 x 8.6% (1,263.60) = 4,248.82; eligible
        // dependant 17,373; her disability 14,088 + 5,131 = 19,219; credits
        // (17,373 x 2 + 3,217.50 + 1,049.12 + 19,219 = 58,231.62) x 5.9% =
        // 3,435.67: 813.15.
        // NT479: 762 + 17,290 x 1% = 934.90. Refund 12,000 + 934.90 -
        // 3,308.03 = 9,626.87.
        {"Northwest Territories parent of a child with a disability",
         hand::plus(hand::employee("NT", "1984", "70000", "3867.50", "1049.12", "12000"),
                       {"T4.box16A=60", "S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child",
                        "S5A.chart2_year=2015", "S5A.chart2_infirmity_yes=X", "S5A.chart2_claim30400=X",
                        "S5A.chart2_claim31800=X", "S5A.line31600_line2=4000", "T778.name_child1=Kid",
                        "T778.year_child1=2015", "T778.expense_child1=4000", "T778.claim_disability_child1=X"}),
         {{"T1.line23600", 65290},
          {"T1.line31800", 15003},
          {"T1.line42000", 2494.88},
          {"NT428.line58160", 17373},
          {"NT428.line58480", 19219},
          {"NT428.line58840", 3435.67},
          {"T1.line42800", 813.15},
          {"NT479.line62460", 934.90},
          {"NT479.line62510", 934.90},
          {"T1.line48400_48500", -9626.87}}},
        // Northwest Territories, age 74: OAS 8,600 and the guaranteed income
        // supplement 6,000 (deducted on line 25000): net income 14,600,
        // adjusted net income 8,600. No tax. NT479: 8,600 x 2.6% = 223.60;
        // the supplement 350 less it, 126.40: 350 refunded.
        {"Northwest Territories senior with the cost of living supplement",
         {"ID.dec31_province=NT", "ID.single=X", "ID.DOB_year=1950", "T4A(OAS).box18=8600", "T4A(OAS).box21=6000"},
         {{"T1.line25000", 6000},
          {"NT479.line5", 8600},
          {"NT479.line62460", 223.60},
          {"NT479.line62490", 126.40},
          {"NT479.line62510", 350},
          {"T1.line42800", 0},
          {"T1.line48400_48500", -350}}},
        // Nunavut, age 69: pension 40,000, OAS 8,600, other dividends 2,000
        // (taxable 2,300): net income 50,900.
        // Federal: age 8,790 - 15% x 6,575 (986.25) = 7,803.75; 7,635 less
        // (15,705 + 7,803.75 + 2,000 = 25,508.75) x 15% (3,826.31) and 2,300
        // x 9.0301% (207.69): 3,601.
        // NU428: 50,900 x 4% = 2,036; age 11,980 - 986.25 = 10,993.75;
        // credits (18,767 + 10,993.75 + 2,000 = 31,760.75) x 4% = 1,270.43;
        // dividend credit 2,300 x 2.61% = 60.03: 705.54.
        // NU479: 2% x 50,900 = 1,018. Owing 4,306.54 - 1,018 = 3,288.54.
        {"Nunavut senior with the cost of living credit",
         {"ID.dec31_province=NU", "ID.single=X", "ID.DOB_year=1955", "T4A.box016=40000", "T4A(OAS).box18=8600",
          "T5.box10=2000", "T5.box11=2300"},
         {{"T1.line30100", 7803.75},
          {"T1.line42000", 3601},
          {"NU428.line58080", 10993.75},
          {"NU428.line58840", 1270.43},
          {"NU428.line61520", 60.03},
          {"T1.line42800", 705.54},
          {"NU479.line63990", 1018},
          {"T1.line47900", 1018},
          {"T1.line48400_48500", 3288.54}}},
        // Nunavut single parent, age 35, of children born in 2019 (the
        // eligible dependant) and 2022: pay 60,000, CPP 56,500 x 5.95% =
        // 3,361.75 (base 2,796.75, enhanced 565), EI 996; net income 59,435.
        // Federal 8,380.05 + 3,568 x 20.5% (731.44) = 9,111.49 less (15,705
        // x 2 + 2,796.75 + 996 + 1,433 = 36,635.75) x 15% (5,495.36):
        // 3,616.13.
        // NU428: 2,130.72 + 6,167 x 7% (431.69) = 2,562.41; eligible
        // dependant 18,767; 1,200 for each child born in 2018 or later:
        // 2,400; credits (18,767 x 2 + 2,400 + 2,796.75 + 996 = 43,726.75) x
        // 4% = 1,749.07: 813.34.
        // NU479: 2% x 59,435 = 1,188.70; the single parent's supplement is
        // on income above 60,000: nothing.
        {"Nunavut single parent with young children",
         hand::plus(hand::employee("NU", "1989", "60000", "3361.75", "996", "11000"),
                       {"S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child", "S5A.chart2_year=2019",
                        "S5A.chart2_claim30400=X", "NU428.child1_name=Kid", "NU428.child1_year=2019",
                        "NU428.child2_name=Kid2", "NU428.child2_year=2022"}),
         {{"T1.line35000", 5495.36},
          {"T1.line42000", 3616.13},
          {"NU428.line58160", 18767},
          {"NU428.line58230", 2400},
          {"NU428.line58840", 1749.07},
          {"T1.line42800", 813.34},
          {"T1.line43500", 4429.47},
          {"NU479.line8", 1188.70},
          {"NU479.line63940", 0},
          {"NU479.line63990", 1188.70},
          {"T1.line47900", 1188.70}}},
    });
}

// The provincial dividend tax credit at each 2024 rate, on interest of
// 40,000 with eligible dividends of 5,000 (taxable 6,900) and other
// dividends of 2,000 (taxable 2,300), each product to the cent.
std::vector<std::string> eastAuditDividends(const char* prov) {
    return {std::string("ID.dec31_province=") + prov, "ID.single=X", "ID.DOB_year=1980", "T5.box13=40000",
            "T5.box24=5000", "T5.box25=6900", "T5.box10=2000", "T5.box11=2300"};
}

TEST(DriverAuditEast, DividendCreditsAtEachRate) {
    eastAuditCheck({
        // 6,900 x 14% (966) + 2,300 x 2.75% (63.25).
        {"New Brunswick", eastAuditDividends("NB"), {{"NB428.line61520", 1029.25}}},
        // 6,900 x 8.85% (610.65) + 2,300 x 2.99% (68.77).
        {"Nova Scotia", eastAuditDividends("NS"), {{"NS428.line61520", 679.42}}},
        // 6,900 x 6.3% (434.70) + 2,300 x 3.2% (73.60).
        {"Newfoundland and Labrador", eastAuditDividends("NL"), {{"NL428.line61520", 508.30}}},
        // 6,900 x 10.5% (724.50) + 2,300 x 1.3% (29.90).
        {"Prince Edward Island", eastAuditDividends("PE"), {{"PE428.line61520", 754.40}}},
        // 6,900 x 12.02% (829.38) + 2,300 x 0.67% (15.41).
        {"Yukon", eastAuditDividends("YT"), {{"YT428.line61520", 844.79}}},
        // 6,900 x 11.5% (793.50) + 2,300 x 6% (138).
        {"Northwest Territories", eastAuditDividends("NT"), {{"NT428.line61520", 931.50}}},
        // 6,900 x 5.51% (380.19) + 2,300 x 2.61% (60.03).
        {"Nunavut", eastAuditDividends("NU"), {{"NU428.line61520", 440.22}}},
    });
}

// The caregiver amount (line 58400) for an infirm mother of 70 with a net
// income of 12,000 who lives with the claimant (the federal amount 8,375 is
// claimed too): each province's base less her income, at most its maximum.
std::vector<std::string> eastAuditCaregiver(const char* prov) {
    return {std::string("ID.dec31_province=") + prov, "ID.single=X", "ID.DOB_year=1974", "T4A.box016=50000",
            "S5A.chart2_first_name=Mom", "S5A.chart2_relationship=parent", "S5A.chart2_year=1954",
            "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", "S5A.chart2_net_income=12000",
            "S5A.chart2_claim30450=X", "S5A.chart2_claim58400=X"};
}

TEST(DriverAuditEast, CaregiverAmountsOfAnInfirmMother) {
    eastAuditCheck({
        // 25,103 - 12,000 is over the 5,686 maximum.
        {"New Brunswick", eastAuditCaregiver("NB"), {{"T1.line30450", 8375}, {"NB428.line58400", 5686}}},
        // 18,575 - 12,000 is over the 4,898 maximum; no infirm dependant
        // amount beside it.
        {"Nova Scotia", eastAuditCaregiver("NS"), {{"NS428.line58400", 4898}, {"NS428.line58200", 0}}},
        // 14,399 - 12,000 = 2,399, under the 2,446 maximum.
        {"Prince Edward Island", eastAuditCaregiver("PE"), {{"PE428.line58400", 2399}}},
        // 20,224 - 12,000 is over the 3,435 maximum.
        {"Newfoundland and Labrador", eastAuditCaregiver("NL"), {{"NL428.line58400", 3435}}},
        // 25,424 - 12,000 is over the 5,758 maximum.
        {"Northwest Territories", eastAuditCaregiver("NT"), {{"NT428.line58400", 5758}}},
        {"Nunavut", eastAuditCaregiver("NU"), {{"NU428.line58400", 5758}}},
        // Ontario: 25,838 - 12,000 is over the 5,844 maximum.
        {"Ontario", eastAuditCaregiver("ON"), {{"ON428.line58185", 5844}}},
    });
}

// The age amount (line 58080) of a person of 70 whose only income is a
// pension, in each province and territory: its base less 15% of net income
// above its threshold (Nova Scotia adds its supplement, 1,465 less 2.93%
// above 25,000; the Yukon takes the federal amount).
std::vector<std::string> eastAuditPensioner(const char* prov, const char* pension) {
    return {std::string("ID.dec31_province=") + prov, "ID.single=X", "ID.DOB_year=1954",
            std::string("T4A.box016=") + pension};
}

TEST(DriverAuditEast, AgeAmountsAsIncomeRises) {
    eastAuditCheck({
        // At 50,000: 6,054 - 15% x 4,932 (739.80).
        {"Ontario at 50,000", eastAuditPensioner("ON", "50000"), {{"ON428.line58080", 5314.20}}},
        // 5,878 - 15% x 6,237 (935.55).
        {"New Brunswick at 50,000", eastAuditPensioner("NB", "50000"), {{"NB428.line58080", 4942.45}}},
        // 4,141 - 15% x 19,172 (2,875.80) + 1,465 - 2.93% x 25,000 (732.50).
        {"Nova Scotia at 50,000", eastAuditPensioner("NS", "50000"), {{"NS428.line58080", 1997.70}}},
        // 5,595 - 15% x 16,260 (2,439).
        {"Prince Edward Island at 50,000", eastAuditPensioner("PE", "50000"), {{"PE428.line58080", 3156}}},
        // 6,905 - 15% x 12,158 (1,823.70).
        {"Newfoundland and Labrador at 50,000", eastAuditPensioner("NL", "50000"), {{"NL428.line58080", 5081.30}}},
        // 8,498 - 15% x 5,675 (851.25).
        {"Northwest Territories at 50,000", eastAuditPensioner("NT", "50000"), {{"NT428.line58080", 7646.75}}},
        // 11,980 - 851.25.
        {"Nunavut at 50,000", eastAuditPensioner("NU", "50000"), {{"NU428.line58080", 11128.75}}},
        // 8,790 - 851.25.
        {"Yukon at 50,000", eastAuditPensioner("YT", "50000"), {{"YT428.line58080", 7938.75}}},
        // At 100,000 the reduction is 15% x 55,675 = 8,351.25 in the
        // territories; Ontario's and Nova Scotia's amounts are gone.
        {"Ontario at 100,000", eastAuditPensioner("ON", "100000"), {{"ON428.line58080", 0}}},
        {"Nova Scotia at 100,000", eastAuditPensioner("NS", "100000"), {{"NS428.line58080", 0}}},
        {"Northwest Territories at 100,000", eastAuditPensioner("NT", "100000"), {{"NT428.line58080", 146.75}}},
        {"Nunavut at 100,000", eastAuditPensioner("NU", "100000"), {{"NU428.line58080", 3628.75}}},
        {"Yukon at 100,000", eastAuditPensioner("YT", "100000"), {{"YT428.line58080", 438.75}}},
    });
}

} // namespace
} // namespace t1::driver
