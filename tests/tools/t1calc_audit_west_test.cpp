// t1calc on whole returns of British Columbia, Alberta, Saskatchewan and
// Manitoba, worked by hand from the CRA's 2024 T1, 428, 479 and provincial
// schedules: the age amounts and their phase-outs, pension amounts, spouse
// amounts with the spouse's income, transfers from a spouse and a child,
// the disability supplement of a child, tuition carried forward, the
// dividend tax credits, the BC tax reduction, the Manitoba family tax
// benefit and personal tax credit, and the top brackets.
//
// Federal 2024: 15% to 55,867, 20.5% to 111,733, 26% to 173,205, 29% to
// 246,752, 33% above; basic personal amount 15,705, falling to 14,156
// from a net income of 173,205 to 246,752; age amount 8,790 less 15% of
// net income above 44,325; pension income amount up to 2,000; Canada
// employment amount up to 1,433; disability amount 9,872 with a supplement
// of 5,758 less care expenses above 3,372; caregiver amount for an infirm
// child 2,616. Dividend tax credit 15.0198% of the taxable amount of
// eligible dividends (grossed up by 38%), 9.0301% of other dividends
// (grossed up by 15%). CPP on employment: 5.95% of earnings above 3,500
// (to 68,500), 4.95% the base (a credit) and 1% the enhanced part (a
// deduction); CPP2 4% from 68,500 to 73,200 (a deduction). EI 1.66%, at
// most 1,049.12.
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
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace t1::driver {
namespace {


// ---------------------------------------------------------------- Alberta

TEST(DriverAuditWest, Alberta) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Alberta, age 70: a registered pension of 40,000 (T4A box 016), OAS
        // 8,600, eligible dividends 5,000 (taxable 6,900). Net income 55,500,
        // under the OAS recovery threshold.
        // Federal: age amount 8,790 - 15% x (55,500 - 44,325) = 7,113.75;
        // credits (15,705 + 7,113.75 + 2,000 = 24,818.75) x 15% = 3,722.81;
        // dividend credit 6,900 x 15.0198% = 1,036.37; tax 8,325 less both:
        // 3,565.82.
        // AB428: 55,500 x 10% = 5,550; age amount 6,099 - 15% x (55,500 -
        // 45,400) = 4,584; pension amount 1,685; credits (21,885 + 4,584 +
        // 1,685 = 28,154) x 10% = 2,815.40; dividend credit 6,900 x 8.12% =
        // 560.28; Alberta tax 2,174.32. Total 5,740.14, all owing.
        {"Alberta pensioner with the age amount phased out in part",
         {"ID.dec31_province=AB", "ID.single=X", "ID.DOB_year=1954", "T4A.box016=40000", "T4A(OAS).box18=8600",
          "T5.box24=5000", "T5.box25=6900"},
         {{"T1.line23600", 55500},
          {"T1.line30100", 7113.75},
          {"T1.line31400", 2000},
          {"T1.line35000", 3722.81},
          {"T1.line40425", 1036.37},
          {"T1.line42000", 3565.82},
          {"AB428.line58080", 4584},
          {"AB428.line58360", 1685},
          {"AB428.line58840", 2815.40},
          {"AB428.line61520", 560.28},
          {"T1.line42800", 2174.32},
          {"T1.line43500", 5740.14},
          {"T1.line48400_48500", 5740.14}}},
        // Alberta, age 50, pay 400,000 (CPP 3,867.50: base 3,217.50,
        // enhanced 650; CPP2 188; EI 1,049.12) and other than eligible
        // dividends 10,000 (taxable 11,500). Net income 400,000 + 11,500 -
        // 838 = 410,662.
        // Federal: basic amount 14,156 (net income above 246,752); tax
        // 57,143.93 on 246,752 + 163,910 x 33% (54,090.30) = 111,234.23;
        // credits (14,156 + 3,217.50 + 1,049.12 + 1,433 = 19,855.62) x 15% =
        // 2,978.34; dividend credit 11,500 x 9.0301% = 1,038.46; 107,217.43.
        // AB428: the fifth column, 42,701.40 + 54,817 x 15% (8,222.55) =
        // 50,923.95; credits (21,885 + 3,217.50 + 1,049.12 = 26,151.62) x 10%
        // = 2,615.16; dividend credit 11,500 x 2.18% = 250.70; Alberta tax
        // 48,058.09. Total 155,275.52 less 150,000: 5,275.52 owing.
        {"Alberta top bracket with other than eligible dividends",
         hand::plus(hand::employee("AB", "1974", "400000", "3867.50", "1049.12", "150000"),
                       {"T4.box16A=188", "T5.box10=10000", "T5.box11=11500"}),
         {{"T1.line23600", 410662},
          {"T1.line30000", 14156},
          {"T1.line35000", 2978.34},
          {"T1.line40425", 1038.46},
          {"T1.line42000", 107217.43},
          {"AB428.col5_line7", 50923.95},
          {"AB428.line58840", 2615.16},
          {"AB428.line61520", 250.70},
          {"T1.line42800", 48058.09},
          {"T1.line43500", 155275.52},
          {"T1.line48400_48500", 5275.52}}},
        // Alberta, age 28, pay 30,000: CPP 26,500 x 5.95% = 1,576.75 (base
        // 1,311.75, enhanced 265), EI 498; net and taxable income 29,735.
        // Unused Alberta tuition and education amounts of 12,000 from 2023
        // (Alberta has no amounts for 2024 studies).
        // Federal: tax 4,460.25 less (15,705 + 1,311.75 + 498 + 1,433 =
        // 18,947.75) x 15% = 2,842.16: 1,618.09.
        // AB(S11): taxable income 29,735 less the credits before it (21,885
        // + 1,311.75 + 498 = 23,694.75) leaves 6,040.25, less than the 12,000:
        // claimed 6,040.25, 5,959.75 carried forward. AB428: credits
        // (23,694.75 + 6,040.25 = 29,735) x 10% = 2,973.50, the whole tax
        // (29,735 x 10%): Alberta tax 0.
        {"Alberta tuition carried forward, held to the tax",
         hand::plus(hand::employee("AB", "1996", "30000", "1576.75", "498", "2000"),
                    {"CARRY.provincialTuition1=12000"}),
         {{"T1.line26000", 29735},
          {"T1.line42000", 1618.09},
          {"AB(S11).line4", 6040.25},
          {"AB(S11).line5", 6040.25},
          {"AB(S11).line8", 5959.75},
          {"AB428.line58560", 6040.25},
          {"AB428.line58840", 2973.50},
          {"T1.line42800", 0}}},
        // Alberta, single parent age 40, pay 50,500: CPP 47,000 x 5.95% =
        // 2,796.50 (base 2,326.50, enhanced 470), EI 838.30; net income
        // 50,030. A daughter of 16 with a net income of 3,500 from a summer
        // job is the eligible dependant.
        // Federal: 15,705 - 3,500 = 12,205; credits (15,705 + 12,205 +
        // 2,326.50 + 838.30 + 1,433 = 32,507.80) x 15% = 4,876.17; tax
        // 7,504.50; 2,628.33.
        // AB428: 5,003; eligible dependant 21,885 - 3,500 = 18,385; credits
        // (21,885 + 18,385 + 2,326.50 + 838.30 = 43,434.80) x 10% = 4,343.48;
        // Alberta tax 659.52. Total 3,287.85 less 6,000: refund 2,712.15.
        {"Alberta eligible dependant with an income",
         hand::plus(hand::employee("AB", "1984", "50500", "2796.50", "838.30", "6000"),
                       {"S5A.chart2_first_name=Kim", "S5A.chart2_relationship=child", "S5A.chart2_year=2008",
                        "S5A.chart2_net_income=3500", "S5A.chart2_claim30400=X"}),
         {{"T1.line23600", 50030},
          {"T1.line30400", 12205},
          {"T1.line35000", 4876.17},
          {"T1.line42000", 2628.33},
          {"AB428.line58160", 18385},
          {"AB428.line58840", 4343.48},
          {"T1.line42800", 659.52},
          {"T1.line43500", 3287.85},
          {"T1.line48400_48500", -2712.15}}},
        // Alberta couple. The taxpayer, 72: a registered pension of 46,400
        // and OAS 8,600, net income 55,000. The spouse, 70: a registered
        // pension of 6,000 and OAS 8,600, net income 14,600.
        // Federal: age amount 8,790 - 15% x (55,000 - 44,325) = 7,188.75;
        // spouse amount 15,705 - 14,600 = 1,105; from the spouse (Schedule 2)
        // their age amount 8,790 and pension amount 2,000, none used by their
        // 14,600. Credits (15,705 + 7,188.75 + 1,105 + 2,000 + 10,790 =
        // 36,788.75) x 15% = 5,518.31; tax 8,250; 2,731.69.
        // AB428: 5,500; age amount 6,099 - 15% x (55,000 - 45,400) = 4,659;
        // spouse amount 21,885 - 14,600 = 7,285; pension amount 1,685; from
        // the spouse (AB(S2)) their age amount 6,099 and pension amount
        // 1,685, their 14,600 being under their basic 21,885: 7,784. Credits
        // (21,885 + 4,659 + 7,285 + 1,685 + 7,784 = 43,298) x 10% =
        // 4,329.80; Alberta tax 1,170.20. Total 3,901.89 owing.
        {"Alberta pensioner couple with the spouse's amounts transferred",
         {"ID.dec31_province=AB", "ID.married=X", "ID.DOB_year=1952", "T4A.box016=46400", "T4A(OAS).box18=8600",
          "ID@2.DOB_year=1954", "T4A@2.box016=6000", "T4A(OAS)@2.box18=8600"},
         {{"T1.line23600", 55000},
          {"T1@2.line23600", 14600},
          {"T1.line30100", 7188.75},
          {"T1.line30300", 1105},
          {"T1.line32600", 10790},
          {"T1.line35000", 5518.31},
          {"T1.line42000", 2731.69},
          {"AB428.line58080", 4659},
          {"AB428.line58120", 7285},
          {"AB428.line58360", 1685},
          {"AB(S2).line59020", 6099},
          {"AB(S2).line59050", 1685},
          {"AB428.line58640", 7784},
          {"AB428.line58840", 4329.80},
          {"T1.line42800", 1170.20},
          {"T1.line43500", 3901.89},
          {"T1.line48400_48500", 3901.89},
          {"T1@2.line42000", 0},
          {"T1@2.line42800", 0}},
         true},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

// ---------------------------------------------------------------- British Columbia

TEST(DriverAuditWest, BritishColumbia) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // British Columbia couple, both in their forties. The taxpayer: pay
        // 30,000, CPP 1,576.75 (base 1,311.75, enhanced 265), EI 498; net
        // income 29,735. The spouse: pay 5,000, CPP 1,500 x 5.95% = 89.25
        // (base 74.25, enhanced 15), EI 83; net income 4,985.
        // Federal: spouse amount 15,705 - 4,985 = 10,720; credits (15,705 +
        // 10,720 + 1,311.75 + 498 + 1,433 = 29,667.75) x 15% = 4,450.16; tax
        // 4,460.25; net federal tax 10.09.
        // BC428: 29,735 x 5.06% = 1,504.59; spouse amount 11,850 - 4,985 =
        // 6,865 (under 10,772); credits (12,580 + 6,865 + 1,311.75 + 498 =
        // 21,254.75) x 5.06% = 1,075.49; 429.10. The BC tax reduction: 547
        // less 3.56% x (29,735 - 24,338 = 5,397) = 192.13: 354.87; British
        // Columbia tax 74.23.
        {"British Columbia couple: spouse amount and the tax reduction",
         {"ID.dec31_province=BC", "ID.married=X", "ID.DOB_year=1979", "T4.province=BC", "T4.box14=30000",
          "T4.box16=1576.75", "T4.box18=498", "T4.box22=1500", "ID@2.DOB_year=1981", "T4@2.province=BC",
          "T4@2.box14=5000", "T4@2.box16=89.25", "T4@2.box18=83"},
         {{"T1.line23600", 29735},
          {"T1@2.line23600", 4985},
          {"T1.line30300", 10720},
          {"T1.line35000", 4450.16},
          {"T1.line42000", 10.09},
          {"BC428.line58120", 6865},
          {"BC428.line58840", 1075.49},
          {"BC428.line72", 429.10},
          {"BC428.line78", 192.13},
          {"BC428.line79", 354.87},
          {"T1.line42800", 74.23},
          {"T1.line43500", 84.32},
          {"T1@2.line42000", 0},
          {"T1@2.line42800", 0}},
         true},
        // British Columbia, age 75: a registered pension of 30,000, OAS
        // 8,600, CPP 9,000 and eligible dividends 3,000 (taxable 4,140). Net
        // income 51,740.
        // Federal: age amount 8,790 - 15% x (51,740 - 44,325) = 7,677.75;
        // credits (15,705 + 7,677.75 + 2,000 = 25,382.75) x 15% = 3,807.41;
        // dividend credit 4,140 x 15.0198% = 621.82; tax 7,761; 3,331.77.
        // BC428: 2,425.61 + 3,803 x 7.7% (292.83) = 2,718.44; age amount
        // 5,641 - 15% x (51,740 - 41,993) = 4,178.95; pension amount 1,000;
        // credits (12,580 + 4,178.95 + 1,000 = 17,758.95) x 5.06% = 898.60;
        // dividend credit 4,140 x 12% = 496.80; 1,323.04, and no tax
        // reduction above a net income of 39,703. Total 4,654.81 owing.
        {"British Columbia pensioner with eligible dividends",
         {"ID.dec31_province=BC", "ID.single=X", "ID.DOB_year=1949", "T4A.box016=30000", "T4A(OAS).box18=8600",
          "T4A(P).box20=9000", "T5.box24=3000", "T5.box25=4140"},
         {{"T1.line23600", 51740},
          {"T1.line30100", 7677.75},
          {"T1.line35000", 3807.41},
          {"T1.line40425", 621.82},
          {"T1.line42000", 3331.77},
          {"BC428.line58080", 4178.95},
          {"BC428.line58360", 1000},
          {"BC428.line58840", 898.60},
          {"BC428.line61520", 496.80},
          {"BC428.line79", 0},
          {"T1.line42800", 1323.04},
          {"T1.line43500", 4654.81},
          {"T1.line48400_48500", 4654.81}}},
        // British Columbia, age 44, pay 300,000 (CPP 3,867.50, CPP2 188, EI
        // 1,049.12) and other than eligible dividends 4,000 (taxable 4,600).
        // Net income 300,000 + 4,600 - 838 = 303,762.
        // Federal: tax 57,143.93 + 57,010 x 33% (18,813.30) = 75,957.23;
        // credits (14,156 + 3,217.50 + 1,049.12 + 1,433) x 15% = 2,978.34;
        // dividend credit 4,600 x 9.0301% = 415.38; 72,563.51.
        // BC428: the seventh column, 29,514.76 + 51,010 x 20.5% (10,457.05)
        // = 39,971.81; credits (12,580 + 3,217.50 + 1,049.12 = 16,846.62) x
        // 5.06% = 852.44; dividend credit 4,600 x 1.96% = 90.16; British
        // Columbia tax 39,029.21. Total 111,592.72 less 120,000: refund
        // 8,407.28.
        {"British Columbia top bracket",
         hand::plus(hand::employee("BC", "1980", "300000", "3867.50", "1049.12", "120000"),
                       {"T4.box16A=188", "T5.box10=4000", "T5.box11=4600"}),
         {{"T1.line23600", 303762},
          {"T1.line42000", 72563.51},
          {"BC428.col7_line7", 39971.81},
          {"BC428.line58840", 852.44},
          {"BC428.line61520", 90.16},
          {"T1.line42800", 39029.21},
          {"T1.line43500", 111592.72},
          {"T1.line48400_48500", -8407.28}}},
        // The same British Columbia earner giving 10,000 to a charity.
        // Federal: 200 x 15% = 30, and the other 9,800, under the 57,010 of
        // income above 246,752, at 33%: 3,234; 3,264, and 72,563.51 - 3,264
        // = 69,299.51. BC428: 200 x 5.06% = 10.12, and the 9,800, under the
        // 51,010 of income above 252,752, at 20.5%: 2,009; 2,019.12, and
        // British Columbia tax 39,029.21 - 2,019.12 = 37,010.09.
        {"British Columbia top bracket giving to charity",
         hand::plus(hand::employee("BC", "1980", "300000", "3867.50", "1049.12", "120000"),
                       {"T4.box16A=188", "T5.box10=4000", "T5.box11=4600", "DONATION.chart01_amount2=10000"}),
         {{"T1.line34900", 3264},
          {"T1.line42000", 69299.51},
          {"BC428.line58969", 2019.12},
          {"T1.line42800", 37010.09}}},
        // British Columbia couple, 70 and 68: a pension of 3,000 and OAS
        // 8,600 (net income 11,600), and OAS 8,600. Neither owes tax (11,600
        // x 15% is under the credits). BC479: family net income 20,200; the
        // sales tax credit 75 + 75 for the spouse, less 2% x (20,200 -
        // 18,000) = 44: 106, claimed once: a refund of 106.
        {"British Columbia couple's sales tax credit",
         {"ID.dec31_province=BC", "ID.married=X", "ID.DOB_year=1954", "T4A.box016=3000", "T4A(OAS).box18=8600",
          "ID@2.DOB_year=1956", "T4A(OAS)@2.box18=8600"},
         {{"T1.line42000", 0},
          {"T1.line42800", 0},
          {"BC479.line6", 20200},
          {"BC479.line60350", 75},
          {"BC479.line13", 106},
          {"BC479@2.line13", 0},
          {"T1.line47900", 106},
          {"T1.line48400_48500", -106},
          {"T1@2.line48400_48500", 0}},
         true},
        // British Columbia couple. The taxpayer, 72: a registered pension of
        // 46,000 and OAS 8,600, net income 54,600. The spouse, 70: a
        // registered pension of 3,000 and OAS 8,600, net income 11,600.
        // Federal: age amount 8,790 - 15% x (54,600 - 44,325) = 7,248.75;
        // spouse amount 15,705 - 11,600 = 4,105; the spouse's age 8,790 and
        // pension 2,000 amounts pass whole. Credits (15,705 + 7,248.75 +
        // 4,105 + 2,000 + 10,790 = 39,848.75) x 15% = 5,977.31; tax 8,190;
        // 2,212.69.
        // BC428: 2,425.61 + 6,663 x 7.7% (513.05) = 2,938.66; age amount
        // 5,641 - 15% x (54,600 - 41,993) = 3,749.95; spouse amount 11,850 -
        // 11,600 = 250; pension amount 1,000; from the spouse (BC(S2)) their
        // age 5,641 and pension 1,000 amounts, their 11,600 being under
        // their basic 12,580: 6,641. Credits (12,580 + 3,749.95 + 250 +
        // 1,000 + 6,641 = 24,220.95) x 5.06% = 1,225.58; British Columbia tax
        // 1,713.08 (no reduction at 54,600). Total 3,925.77.
        {"British Columbia pensioner couple with the spouse's amounts transferred",
         {"ID.dec31_province=BC", "ID.married=X", "ID.DOB_year=1952", "T4A.box016=46000", "T4A(OAS).box18=8600",
          "ID@2.DOB_year=1954", "T4A@2.box016=3000", "T4A(OAS)@2.box18=8600"},
         {{"T1.line23600", 54600},
          {"T1.line30100", 7248.75},
          {"T1.line30300", 4105},
          {"T1.line32600", 10790},
          {"T1.line35000", 5977.31},
          {"T1.line42000", 2212.69},
          {"BC428.line58080", 3749.95},
          {"BC428.line58120", 250},
          {"BC428.line58360", 1000},
          {"BC(S2).line59020", 5641},
          {"BC(S2).line59050", 1000},
          {"BC428.line58640", 6641},
          {"BC428.line58840", 1225.58},
          {"T1.line42800", 1713.08},
          {"T1.line43500", 3925.77},
          {"T1@2.line42800", 0}},
         true},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

// ---------------------------------------------------------------- Saskatchewan

TEST(DriverAuditWest, Saskatchewan) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Saskatchewan couple. The taxpayer, 68: a registered pension of
        // 35,000 and OAS 8,600, net income 43,600. The spouse, 66: OAS 8,600
        // and CPP 4,000, net income 12,600.
        // Federal: age amount 8,790 in full (43,600 is under 44,325); spouse
        // amount 15,705 - 12,600 = 3,105; the spouse's age amount 8,790
        // transfers whole (their 12,600 is under their basic amount). Credits
        // (15,705 + 8,790 + 3,105 + 2,000 + 8,790 = 38,390) x 15% = 5,758.50;
        // tax 6,540; 781.50.
        // SK428: 43,600 x 10.5% = 4,578; age amount 5,633 - 15% x (43,600 -
        // 41,933) = 5,382.95; spouse amount 20,340 - 12,600 = 7,740; senior
        // supplementary amount 1,487; pension amount 1,000; from the spouse
        // (SK(S2)) their age amount 5,633 and senior supplementary amount
        // 1,487, none used by their 12,600 (under their basic 18,491):
        // 7,120. Credits 41,220.95 x 10.5% = 4,328.20; Saskatchewan tax
        // 249.80. Total 1,031.30 owing.
        {"Saskatchewan senior couple with amounts transferred",
         {"ID.dec31_province=SK", "ID.married=X", "ID.DOB_year=1956", "T4A.box016=35000", "T4A(OAS).box18=8600",
          "ID@2.DOB_year=1958", "T4A(OAS)@2.box18=8600", "T4A(P)@2.box20=4000"},
         {{"T1.line23600", 43600},
          {"T1@2.line23600", 12600},
          {"T1.line30100", 8790},
          {"T1.line30300", 3105},
          {"T1.line32600", 8790},
          {"T1.line35000", 5758.50},
          {"T1.line42000", 781.50},
          {"SK428.line58080", 5382.95},
          {"SK428.line58120", 7740},
          {"SK428.line58220", 1487},
          {"SK428.line58360", 1000},
          {"SK(S2).line59020", 5633},
          {"SK(S2).line59030", 1487},
          {"SK428.line58640", 7120},
          {"SK428.line58840", 4328.20},
          {"T1.line42800", 249.80},
          {"T1.line43500", 1031.30},
          {"T1.line48400_48500", 1031.30}},
         true},
        // Saskatchewan, age 38, pay 68,000: CPP 64,500 x 5.95% = 3,837.75
        // (base 3,192.75, enhanced 645), EI 1,049.12; net income 67,355. A
        // son of 10 with the disability tax credit, no income; 4,000 of
        // child care expenses claimed for him.
        // Federal: disability amount transferred 9,872 + the supplement
        // 5,758 - (4,000 - 3,373) = 5,131: 15,003; caregiver amount for an
        // infirm child 2,616. Tax 8,380.05 + 11,488 x 20.5% (2,355.04) =
        // 10,735.09; credits (15,705 + 2,616 + 3,192.75 + 1,049.12 + 1,433 +
        // 15,003 = 38,998.87) x 15% = 5,849.83; 4,885.26.
        // SK428: 5,465.99 + 15,298 x 12.5% (1,912.25) = 7,378.24; child
        // amount 7,015; disability transferred 10,894 + the supplement
        // 10,894 - (4,000 - 3,191) = 10,085: 20,979. Credits (18,491 + 7,015
        // + 3,192.75 + 1,049.12 + 20,979 = 50,726.87) x 10.5% = 5,326.32;
        // Saskatchewan tax 2,051.92. Total 6,937.18 less 9,000: refund
        // 2,062.82.
        {"Saskatchewan parent of a child with a disability",
         hand::plus(hand::employee("SK", "1986", "68000", "3837.75", "1049.12", "9000"),
                       {"S5A.chart2_first_name=Son", "S5A.chart2_relationship=child", "S5A.chart2_year=2014",
                        "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", "S5A.chart2_net_income=0",
                        "S5A.chart2_claim31800=X",
                        "S5A.chart2_claim30500=X", "S5A.line31600_line2=4000", "SK428.child1_name=Son",
                        "SK428.child1_DOB_year=2014", "SK428.line58209=1"}),
         {{"T1.line23600", 67355},
          {"T1.line30500", 2616},
          {"T1.line31800", 15003},
          {"T1.line35000", 5849.83},
          {"T1.line42000", 4885.26},
          {"SK428.line58210", 7015},
          {"SK428.line58480", 20979},
          {"SK428.line58840", 5326.32},
          {"T1.line42800", 2051.92},
          {"T1.line43500", 6937.18},
          {"T1.line48400_48500", -2062.82}}},
        // Saskatchewan, age 54, pay 200,000 (CPP 3,867.50, CPP2 188, EI
        // 1,049.12) and eligible dividends 20,000 (taxable 27,600). Net
        // income 200,000 + 27,600 - 838 = 226,762.
        // Federal: basic amount 15,705 - 1,549 x 53,557 / 73,547 (1,127.98)
        // = 14,577.02; tax 35,815.30 + 53,557 x 29% (15,531.53) = 51,346.83;
        // credits (14,577.02 + 3,217.50 + 1,049.12 + 1,433 = 20,276.64) x
        // 15% = 3,041.50; dividend credit 27,600 x 15.0198% = 4,145.46;
        // 44,159.87.
        // SK428: 17,550.61 + 78,028 x 14.5% (11,314.06) = 28,864.67; credits
        // (18,491 + 3,217.50 + 1,049.12 = 22,757.62) x 10.5% = 2,389.55;
        // dividend credit 27,600 x 11% = 3,036; Saskatchewan tax 23,439.12.
        // Total 67,598.99 less 60,000: 7,598.99 owing.
        {"Saskatchewan top bracket with eligible dividends",
         hand::plus(hand::employee("SK", "1970", "200000", "3867.50", "1049.12", "60000"),
                       {"T4.box16A=188", "T5.box24=20000", "T5.box25=27600"}),
         {{"T1.line23600", 226762},
          {"T1.line30000", 14577.02},
          {"T1.line35000", 3041.50},
          {"T1.line40425", 4145.46},
          {"T1.line42000", 44159.87},
          {"SK428.col3_line7", 28864.67},
          {"SK428.line58840", 2389.55},
          {"SK428.line61520", 3036},
          {"T1.line42800", 23439.12},
          {"T1.line43500", 67598.99},
          {"T1.line48400_48500", 7598.99}}},
        // Saskatchewan, age 29, pay 42,500: CPP 39,000 x 5.95% = 2,320.50
        // (base 1,930.50, enhanced 390), EI 705.50; net income 42,110.
        // Unused Saskatchewan tuition and education amounts of 4,875 from
        // earlier years (Saskatchewan has none for 2024 studies).
        // Federal: tax 6,316.50 less (15,705 + 1,930.50 + 705.50 + 1,433 =
        // 19,774) x 15% = 2,966.10: 3,350.40.
        // SK(S11): 42,110 less the credits before it (18,491 + 1,930.50 +
        // 705.50 = 21,127) leaves 20,983: the 4,875 is claimed whole, nothing
        // carried forward. SK428: 42,110 x 10.5% = 4,421.55; credits (21,127
        // + 4,875 = 26,002) x 10.5% = 2,730.21; Saskatchewan tax 1,691.34.
        // Total 5,041.74 less 5,500: refund 458.26.
        {"Saskatchewan tuition carried forward, claimed whole",
         hand::plus(hand::employee("SK", "1995", "42500", "2320.50", "705.50", "5500"),
                       {"CARRY.provincialTuition1=4875"}),
         {{"T1.line23600", 42110},
          {"T1.line42000", 3350.40},
          {"SK(S11).line4", 20983},
          {"SK(S11).line5", 4875},
          {"SK(S11).line8", 0},
          {"SK428.line58560", 4875},
          {"SK428.line58840", 2730.21},
          {"T1.line42800", 1691.34},
          {"T1.line43500", 5041.74},
          {"T1.line48400_48500", -458.26}}},
        // Saskatchewan couple, both 70. The taxpayer: a registered pension
        // of 40,000, OAS 8,600, CPP 10,000, of which 10,000 of the pension
        // goes to the spouse (OAS 8,600, CPP 5,000). Net incomes 48,600 and
        // 23,600.
        // Federal: tax 7,290; age amount 8,790 - 15% x (48,600 - 44,325) =
        // 8,148.75; pension amount 2,000; no spouse amount; from the spouse
        // their age 8,790 and pension 2,000 amounts less (23,600 - 15,705):
        // 2,895. Credits 28,748.75 x 15% = 4,312.31; 2,977.69.
        // SK428: 48,600 x 10.5% = 5,103; age amount 5,633 - 15% x (48,600 -
        // 41,933) = 4,632.95; senior supplementary amount 1,487; pension
        // amount 1,000; no spouse amount (23,600 is over 20,340). SK(S2): the
        // spouse's age 5,633, senior supplementary 1,487 and pension 1,000
        // amounts (8,120) less their 23,600 over their basic 18,491 (5,109):
        // 3,011. Credits (18,491 + 4,632.95 + 1,487 + 1,000 + 3,011 =
        // 28,621.95) x 10.5% = 3,005.30; Saskatchewan tax 2,097.70. Total
        // 5,075.39. The spouse's credits cover their tax.
        {"Saskatchewan pensioner couple splitting a pension",
         {"ID.married=X", "ID.dec31_province=SK", "ID.DOB_year=1954", "ID@2.DOB_year=1954", "T4A.box016=40000",
          "T4A(OAS).box18=8600", "T4A(P).box20=10000", "T4A(OAS)@2.box18=8600", "T4A(P)@2.box20=5000",
          "T1032.line22=10000"},
         {{"T1.line23600", 48600},
          {"T1@2.line23600", 23600},
          {"T1.line32600", 2895},
          {"T1.line42000", 2977.69},
          {"SK428.line58080", 4632.95},
          {"SK428.line58120", 0},
          {"SK428.line58220", 1487},
          {"SK428.line58360", 1000},
          {"SK(S2).line6", 8120},
          {"SK(S2).line59120", 5109},
          {"SK428.line58640", 3011},
          {"SK428.line58840", 3005.30},
          {"T1.line42800", 2097.70},
          {"T1.line43500", 5075.39},
          {"SK428@2.line58360", 1000},
          {"T1@2.line42800", 0}},
         true},
        // Saskatchewan couple with a child of 9. The spouse, with interest of
        // 5,000, claims the child amount 7,015 but needs none of it (their
        // 5,000 is under their basic 18,491), so SK(S2) passes it to the
        // taxpayer (a registered pension of 60,000) whole, beside the spouse
        // amount 20,340 - 5,000 = 15,340.
        {"Saskatchewan child amount transferred from the spouse",
         {"ID.dec31_province=SK", "ID.married=X", "ID.DOB_year=1979", "T4A.box016=60000", "ID@2.DOB_year=1981",
          "T5@2.box13=5000", "SK428@2.child1_name=Kid", "SK428@2.child1_DOB_year=2015", "SK428@2.line58209=1"},
         {{"SK428@2.line58210", 7015},
          {"SK428.line58210", 0},
          {"SK(S2).line59010", 7015},
          {"SK(S2).line59120", 0},
          {"SK428.line58640", 7015},
          {"SK428.line58120", 15340}},
         true},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

// ---------------------------------------------------------------- Manitoba

TEST(DriverAuditWest, Manitoba) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Manitoba couple. The taxpayer, 69: a registered pension of 40,000
        // and OAS 8,600, net income 48,600. The spouse, 67: OAS 8,600 only.
        // Federal: age amount 8,790 - 15% x (48,600 - 44,325) = 8,148.75;
        // spouse amount 15,705 - 8,600 = 7,105; the spouse's age amount
        // 8,790 transfers whole. Credits (15,705 + 8,148.75 + 7,105 + 2,000 +
        // 8,790 = 41,748.75) x 15% = 6,262.31; tax 7,290; 1,027.69.
        // MB428: 5,076 + 1,600 x 12.75% (204) = 5,280; age amount 3,728 -
        // 15% x (48,600 - 27,749) = 600.35; spouse amount 9,134 - 8,600 =
        // 534; pension amount 1,000; the spouse's age amount 3,728 (MB(S2)).
        // Family tax benefit: the basic, spouse, age and spouse's age
        // amounts (4 x 2,065 = 8,260) less 9% x 48,600 (4,374) = 3,886.
        // Credits (15,780 + 600.35 + 534 + 1,000 + 3,728 + 3,886 =
        // 25,528.35) x 10.8% = 2,757.06; Manitoba tax 2,522.94. Total
        // 3,550.63 owing before the Manitoba credits.
        // MB479 personal tax credit: 195 + 113 (age) + 195 (spouse) + 113
        // (the spouse's age) = 616 less 1% of the family net income (48,600
        // + 8,600 = 57,200): 44.
        {"Manitoba senior couple: family tax benefit and personal tax credit",
         {"ID.dec31_province=MB", "ID.married=X", "ID.DOB_year=1955", "T4A.box016=40000", "T4A(OAS).box18=8600",
          "ID@2.DOB_year=1957", "T4A(OAS)@2.box18=8600"},
         {{"T1.line23600", 48600},
          {"T1@2.line23600", 8600},
          {"T1.line30100", 8148.75},
          {"T1.line30300", 7105},
          {"T1.line32600", 8790},
          {"T1.line35000", 6262.31},
          {"T1.line42000", 1027.69},
          {"MB428.line58080", 600.35},
          {"MB428.line58120", 534},
          {"MB428.line58360", 1000},
          {"MB428.line58640", 3728},
          {"MB428.line10", 8260},
          {"MB428.line11", 4374},
          {"MB428.line61470", 3886},
          {"MB428.line58840", 2757.06},
          {"T1.line42800", 2522.94},
          {"T1.line43500", 3550.63},
          {"MB479.line6", 57200},
          {"MB479.line61050", 616},
          {"MB479.line19", 44}},
         true},
        // Manitoba, age 22, pay 25,000: CPP 21,500 x 5.95% = 1,279.25 (base
        // 1,064.25, enhanced 215), EI 415; net income 24,785. A full-time
        // student for 8 months, tuition 6,000, and 3,000 of Manitoba amounts
        // unused from 2023.
        // Federal: credits before tuition 15,705 + 1,064.25 + 415 + 1,433 =
        // 18,617.25; the tuition 6,000 fits under the tax (24,785 x 15% =
        // 3,717.75); credits 24,617.25 x 15% = 3,692.59; 25.16.
        // MB(S11): 2024 amounts 6,000 + 8 x 400 = 9,200, 12,200 in all;
        // taxable income less the credits before it (15,780 + 1,064.25 + 415
        // = 17,259.25) is 7,525.75: the 3,000 carried in, then 4,525.75 of
        // 2024's. Transferable 5,000 - 4,525.75 = 474.25; carried forward
        // 12,200 - 7,525.75 = 4,674.25. MB428: credits (17,259.25 +
        // 7,525.75 = 24,785) x 10.8% = 2,676.78, the whole tax.
        {"Manitoba student with tuition carried in and forward",
         hand::plus(hand::employee("MB", "2002", "25000", "1279.25", "415", "1500"),
                       {"T2202.year=2024", "T2202.tuition1=6000", "T2202.fullTime1=8", "CARRY.provincialTuition1=3000"}),
         {{"T1.line23600", 24785},
          {"T1.line32300", 6000},
          {"T1.line42000", 25.16},
          {"MB(S11).line5", 9200},
          {"MB(S11).line9", 7525.75},
          {"MB(S11).line10", 3000},
          {"MB(S11).line12", 4525.75},
          {"MB(S11).line19", 474.25},
          {"MB(S11).line21", 4674.25},
          {"MB428.line58560", 7525.75},
          {"MB428.line58840", 2676.78},
          {"T1.line42800", 0}}},
        // Manitoba, age 59, pay 150,000 (CPP 3,867.50, CPP2 188, EI
        // 1,049.12) and other than eligible dividends 8,000 (taxable 9,200).
        // Net income 150,000 + 9,200 - 838 = 158,362.
        // Federal: tax 8,380.05 + 11,452.53 + 46,629 x 26% (12,123.54) =
        // 31,956.12; credits (15,705 + 3,217.50 + 1,049.12 + 1,433 =
        // 21,404.62) x 15% = 3,210.69; dividend credit 9,200 x 9.0301% =
        // 830.77; 27,914.66.
        // MB428: 11,833.50 + 58,362 x 17.4% (10,154.99) = 21,988.49;
        // credits (15,780 + 3,217.50 + 1,049.12 = 20,046.62) x 10.8% =
        // 2,165.03; dividend credit 9,200 x 0.7835% = 72.08; Manitoba tax
        // 19,751.38. Total 47,666.04 less 45,000: 2,666.04 owing.
        {"Manitoba top bracket with other than eligible dividends",
         hand::plus(hand::employee("MB", "1965", "150000", "3867.50", "1049.12", "45000"),
                       {"T4.box16A=188", "T5.box10=8000", "T5.box11=9200"}),
         {{"T1.line23600", 158362},
          {"T1.line42000", 27914.66},
          {"MB428.col3_line7", 21988.49},
          {"MB428.line58840", 2165.03},
          {"MB428.line61470", 0},
          {"MB428.line61520", 72.08},
          {"T1.line42800", 19751.38},
          {"T1.line43500", 47666.04},
          {"T1.line48400_48500", 2666.04}}},
        // Manitoba couple. The taxpayer, 34: pay 60,000, CPP 56,500 x 5.95%
        // = 3,361.75 (base 2,796.75, enhanced 565), EI 996; net income
        // 59,435. The spouse, 28: a full-time student for 8 months with
        // tuition 7,000 and interest of 3,000, the net income.
        // Federal: spouse amount 15,705 - 3,000 = 12,705; the spouse's tax is
        // under their basic amount, so 5,000 of their tuition transfers
        // (Schedule 2). Tax 8,380.05 + 3,568 x 20.5% (731.44) = 9,111.49;
        // credits (15,705 + 12,705 + 2,796.75 + 996 + 1,433 + 5,000 =
        // 38,635.75) x 15% = 5,795.36; 3,316.13.
        // The spouse's MB(S11): 7,000 + 8 x 400 = 10,200 for 2024, none
        // needed for their own tax; they transfer the most they can, 5,000
        // (as they do 5,000 of the federal amount), and 5,200 is carried
        // forward. MB428: 5,076 + 12,435 x 12.75%
        // (1,585.46) = 6,661.46; spouse amount 9,134 - 3,000 = 6,134; the
        // tuition 5,000 from the spouse (MB(S2)); family tax benefit (2,065 x
        // 2) less 9% x 59,435 is nothing. Credits (15,780 + 6,134 + 2,796.75 +
        // 996 + 5,000 = 30,706.75) x 10.8% = 3,316.33; Manitoba tax 3,345.13.
        // Total 6,661.26 less 8,000: refund 1,338.74 (the personal tax
        // credit, 390 less 1% of 62,435, is nothing).
        {"Manitoba couple with the student spouse's tuition transferred",
         {"ID.dec31_province=MB", "ID.married=X", "ID.DOB_year=1990", "T4.province=MB", "T4.box14=60000",
          "T4.box16=3361.75", "T4.box18=996", "T4.box22=8000", "ID@2.DOB_year=1996", "T5@2.box13=3000",
          "T2202@2.year=2024", "T2202@2.tuition1=7000", "T2202@2.fullTime1=8",
          "S11@2.line32700=5000", "MB(S11)@2.line59200=5000"},
         {{"T1.line23600", 59435},
          {"T1@2.line23600", 3000},
          {"T1.line30300", 12705},
          {"T1.line32600", 5000},
          {"T1.line35000", 5795.36},
          {"T1.line42000", 3316.13},
          {"MB(S11)@2.line5", 10200},
          {"MB(S11)@2.line13", 0},
          {"MB(S11)@2.line59200", 5000},
          {"MB(S11)@2.line21", 5200},
          {"MB428.line58120", 6134},
          {"MB428.line58640", 5000},
          {"MB428.line61470", 0},
          {"MB428.line58840", 3316.33},
          {"T1.line42800", 3345.13},
          {"T1.line43500", 6661.26},
          {"MB479.line19", 0},
          {"T1.line48400_48500", -1338.74}},
         true},
        // Manitoba, single parent age 35 of two children (9 and 6, no
        // income), pay 36,000: CPP 32,500 x 5.95% = 1,933.75 (base 1,608.75,
        // enhanced 325), EI 597.60; net income 35,675.
        // Federal: eligible dependant 15,705; credits (15,705 + 15,705 +
        // 1,608.75 + 597.60 + 1,433 = 35,049.35) x 15% = 5,257.40; tax
        // 5,351.25; 93.85.
        // MB428: 35,675 x 10.8% = 3,852.90; eligible dependant 9,134. Family
        // tax benefit: basic 2,065, eligible dependant 2,065 and 2 x 2,752
        // for the children (9,634) less 9% x 35,675 (3,210.75) = 6,423.25.
        // Credits (15,780 + 9,134 + 1,608.75 + 597.60 + 6,423.25 =
        // 33,543.60) x 10.8% = 3,622.71; Manitoba tax 230.19.
        // MB479: 195 + 195 for the eligible dependant + 2 x 26 for the
        // children = 442, less 1% of 35,675: 85.25 (line 47900).
        {"Manitoba single parent: family tax benefit and personal tax credit",
         hand::plus(hand::employee("MB", "1989", "36000", "1933.75", "597.60", "3000"),
                       {"S5A.chart2_first_name=Ann", "S5A.chart2_relationship=child", "S5A.chart2_year=2015",
                        "S5A.chart2_net_income=0", "S5A.chart2_claim30400=X", "S5A#1.chart2_first_name=Ben",
                        "S5A#1.chart2_relationship=child", "S5A#1.chart2_year=2018", "S5A#1.chart2_net_income=0",
                        "MB428.line60760=2", "MB479.line60999=2"}),
         {{"T1.line23600", 35675},
          {"T1.line30400", 15705},
          {"T1.line35000", 5257.40},
          {"T1.line42000", 93.85},
          {"MB428.line58160", 9134},
          {"MB428.line10", 9634},
          {"MB428.line11", 3210.75},
          {"MB428.line61470", 6423.25},
          {"MB428.line58840", 3622.71},
          {"T1.line42800", 230.19},
          {"MB479.line13", 195},
          {"MB479.line61050", 442},
          {"MB479.line19", 85.25},
          {"T1.line47900", 85.25}}},
        // Manitoba couple, both 50. The taxpayer: a registered pension of
        // 45,000 (the pension amount at any age for an annuity from a
        // registered plan). The spouse: interest 2,000 and the disability
        // tax credit (an approved T2201).
        // Federal: spouse amount 15,705 - 2,000 = 13,705; the spouse's
        // disability amount 9,872 transfers whole. Credits (15,705 + 13,705 +
        // 2,000 + 9,872 = 41,282) x 15% = 6,192.30; tax 6,750; 557.70.
        // MB428: 45,000 x 10.8% = 4,860; spouse amount 9,134 - 2,000 =
        // 7,134; pension amount 1,000; the spouse's disability amount 6,180
        // (MB(S2)). Family tax benefit: basic 2,065, spouse 2,065 and the
        // spouse's disability 2,752 (6,882) less 9% x 45,000 (4,050) =
        // 2,832. Credits (15,780 + 7,134 + 1,000 + 6,180 + 2,832 = 32,926) x
        // 10.8% = 3,556.01; Manitoba tax 1,303.99.
        // MB479: 195 + 195 for the spouse + 113 for the spouse's disability
        // = 503, less 1% of 47,000: 33. Owing 1,861.69 - 33 = 1,828.69.
        {"Manitoba couple with the spouse's disability amount",
         {"ID.dec31_province=MB", "ID.married=X", "ID.DOB_year=1974", "T4A.box016=45000", "ID@2.DOB_year=1974",
          "T5@2.box13=2000", "T1@2.claim31600=X", "APPENDIX.spouseT2201=X"},
         {{"T1.line30300", 13705},
          {"T1.line32600", 9872},
          {"T1.line42000", 557.70},
          {"MB428.line58120", 7134},
          {"MB428.line58360", 1000},
          {"MB(S2).line59070", 6180},
          {"MB428.line58640", 6180},
          {"MB428.line60710", 2752},
          {"MB428.line61470", 2832},
          {"MB428.line58840", 3556.01},
          {"T1.line42800", 1303.99},
          {"MB479.line11", 113},
          {"MB479.line19", 33},
          {"T1.line47900", 33},
          {"T1.line48400_48500", 1828.69}},
         true},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

// The caregiver amount for an infirm parent of 76 living with the taxpayer,
// whose own income brings the amount down: each province's base less that
// income, at most its maximum. Federal line 30450: 28,041 less the income,
// at most 8,375.
//   Alberta 32,811 - 25,000 = 7,811; Saskatchewan 29,499 - 25,000 = 4,499;
//   Manitoba 15,917 - 14,000 = 1,917; British Columbia (line 58175) 24,134
//   - 20,000 = 4,134.
// Not living with the taxpayer, the parent gives no caregiver amount but
// the amount for infirm dependants 18 or older (line 58200), again the base
// less the income: Alberta 21,038 - 10,000 = 11,038; Saskatchewan 18,624 -
// 10,000 = 8,624; Manitoba 8,720 - 6,000 = 2,720; federal line 30450 8,375.
TEST(DriverAuditWest, CaregiverAmountsReducedByTheParentsIncome) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    struct Row {
        const char* prov;
        const char* income;
        const char* line;
        double provincial;
        double federal;
    };
    const Row rows[] = {
        {"AB", "25000", "58400", 7811, 3041},
        {"SK", "25000", "58400", 4499, 3041},
        {"MB", "14000", "58400", 1917, 8375},
        {"BC", "20000", "58175", 4134, 8041},
        {"AB", "10000", "58200", 11038, 8375},
        {"SK", "10000", "58200", 8624, 8375},
        {"MB", "6000", "58200", 2720, 8375},
    };
    for (const Row& r : rows) {
        const std::string prov = r.prov;
        const std::string form = prov + "428";
        hand::HandReturn c{r.prov,
                      {"ID.dec31_province=" + prov, "ID.single=X", "ID.DOB_year=1970", "T4A.box016=60000",
                       "S5A.chart2_first_name=Mom", "S5A.chart2_relationship=parent", "S5A.chart2_year=1948",
                       "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", std::string("S5A.chart2_net_income=") + r.income,
                       "S5A.chart2_claim30450=X"},
                      {{"T1.line30450", r.federal}, {form + ".line" + r.line, r.provincial}}};
        if (std::string_view(r.line) != "58200") c.sets.push_back(std::string("S5A.chart2_claim") + r.line + "=X");
        hand::checkHandReturn(c);
    }
    resetModel();
}

// A son of 10 with the disability tax credit, no income, and 4,000 of child
// care expenses claimed for him: the amount his parent takes over is the
// disability amount and the supplement for a person under 18, less the
// expenses above the province's threshold. Federal line 31800: 9,872 +
// 5,758 - (4,000 - 3,373) = 15,003.
//   Alberta 16,882 + 12,669 - (4,000 - 3,455) = 29,006; British Columbia
//   9,435 + 5,505 - (4,000 - 3,196) = 14,136; Manitoba 6,180 + 3,605 -
//   (4,000 - 2,112) = 7,897; Saskatchewan 10,894 + 10,894 - (4,000 - 3,191)
//   = 20,979.
TEST(DriverAuditWest, ChildsDisabilityAmountWithTheSupplement) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const std::pair<const char*, double> rows[] = {{"AB", 29006}, {"BC", 14136}, {"MB", 7897}, {"SK", 20979}};
    for (const auto& [prov, amount] : rows) {
        const std::string p = prov;
        hand::checkHandReturn({prov,
                      {"ID.dec31_province=" + p, "ID.single=X", "ID.DOB_year=1980", "T4A.box016=60000",
                       "S5A.chart2_first_name=Son", "S5A.chart2_relationship=child", "S5A.chart2_year=2014",
                       "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", "S5A.chart2_net_income=0",
                       "S5A.chart2_claim31800=X", "S5A.line31600_line2=4000"},
                      {{"T1.line31800", 15003}, {p + "428.line58480", amount}}});
    }
    resetModel();
}

// The eligible dependant amount for a child of 14 with an income: each
// province's base less the child's income, at most its maximum.
//   Income 1,000: federal 15,705 - 1,000 = 14,705; Alberta 21,885 - 1,000 =
//   20,885; British Columbia 11,850 - 1,000 = 10,850, at most 10,772;
//   Manitoba 9,134 - 1,000 = 8,134; Saskatchewan 20,340 - 1,000 = 19,340,
//   at most 18,491.
//   Income 3,000: federal 12,705; Alberta 18,885; British Columbia 8,850;
//   Manitoba 6,134; Saskatchewan 17,340.
TEST(DriverAuditWest, EligibleDependantWithAnIncome) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    struct Row {
        const char* prov;
        const char* income;
        double provincial;
        double federal;
    };
    const Row rows[] = {
        {"AB", "1000", 20885, 14705}, {"BC", "1000", 10772, 14705}, {"MB", "1000", 8134, 14705},
        {"SK", "1000", 18491, 14705}, {"AB", "3000", 18885, 12705}, {"BC", "3000", 8850, 12705},
        {"MB", "3000", 6134, 12705},  {"SK", "3000", 17340, 12705},
    };
    for (const Row& r : rows) {
        const std::string p = r.prov;
        hand::checkHandReturn({r.prov,
                      {"ID.dec31_province=" + p, "ID.single=X", "ID.DOB_year=1980", "T4A.box016=60000",
                       "S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child", "S5A.chart2_year=2010",
                       std::string("S5A.chart2_net_income=") + r.income, "S5A.chart2_claim30400=X"},
                      {{"T1.line30400", r.federal}, {p + "428.line58160", r.provincial}}});
    }
    resetModel();
}

// The age amount near the income where it is gone: the base less 15% of net
// income above the threshold (a pension is the only income, at age 74).
//   Alberta 6,099 - 15% x (86,000 - 45,400) = 9, and nothing at 86,100
//   (above 86,060); British Columbia 5,641 - 15% x (79,500 - 41,993) =
//   14.95, nothing at 79,600; Saskatchewan 5,633 - 15% x (79,400 - 41,933)
//   = 12.95, nothing at 79,500; Manitoba 3,728 - 15% x (52,500 - 27,749) =
//   15.35, nothing at 52,700.
// A minimum tax carryover of 5,000 from earlier years, at age 60 with a
// pension of 100,201 and no minimum tax this year: federal tax 8,380.05 +
// 44,334 x 20.5% (9,088.47) = 17,468.52 less (15,705 + 2,000) x 15% =
// 2,655.75 is 14,812.77, of which the 5,000 is applied (line 40427):
// 9,812.77. The provinces take their share of the 5,000 off their tax.
//   Alberta 35%, 1,750: 10,020.10 - (21,885 + 1,685) x 10% (2,357) - 1,750
//   = 5,913.10.
//   British Columbia 33.7%, 1,685: 6,116.84 + 4,326 x 10.5% (454.23) =
//   6,571.07 - (12,580 + 1,000) x 5.06% (687.15) - 1,685 = 4,198.92.
//   Saskatchewan 50%, 2,500: 5,465.99 + 48,144 x 12.5% (6,018) = 11,483.99
//   - (18,491 + 1,000) x 10.5% (2,046.56) - 2,500 = 6,937.43.
//   Manitoba 50%, 2,500: 11,833.50 + 201 x 17.4% (34.97) = 11,868.47 -
//   (15,780 + 1,000) x 10.8% (1,812.24) - 2,500 = 7,556.23.
TEST(DriverAuditWest, AgeAmountPhaseOutAndMinimumTaxCarryover) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const std::tuple<const char*, const char*, double> ages[] = {
        {"AB", "86000", 9},     {"BC", "79500", 14.95}, {"SK", "79400", 12.95}, {"MB", "52500", 15.35},
        {"AB", "86100", 0},     {"BC", "79600", 0},     {"SK", "79500", 0},     {"MB", "52700", 0},
    };
    for (const auto& [prov, pension, age] : ages) {
        const std::string p = prov;
        hand::checkHandReturn({prov,
                      {"ID.dec31_province=" + p, "ID.single=X", "ID.DOB_year=1950",
                       std::string("T4A.box016=") + pension},
                      {{p + "428.line58080", age}}});
    }
    const std::tuple<const char*, double, double> carryovers[] = {
        {"AB", 1750, 5913.10}, {"BC", 1685, 4198.92}, {"SK", 2500, 6937.43}, {"MB", 2500, 7556.23}};
    for (const auto& [prov, share, tax] : carryovers) {
        const std::string p = prov;
        hand::checkHandReturn({prov,
                      {"ID.dec31_province=" + p, "ID.single=X", "ID.DOB_year=1964", "T4A.box016=100201",
                       "CARRY.AMT1=5000"},
                      {{"T1.line40427", 5000},
                       {"T1.line42000", 9812.77},
                       {p + "428.line61540", share},
                       {"T1.line42800", tax}}});
    }
    resetModel();
}

} // namespace
} // namespace t1::driver
