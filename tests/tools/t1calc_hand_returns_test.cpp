// t1calc on whole returns worked by hand from the CRA's 2024 T1 and 428
// forms, the way an outside checker enters them: the slips' boxes go in,
// the lines come out to the cent.
//
// Federal 2024: 15% to 55,867, 20.5% to 111,733; basic personal amount
// 15,705; Canada employment amount up to 1,433; pension income amount up to
// 2,000; credit rate 15%. CPP on employment: 5.95% of earnings above 3,500,
// of which 4.95% is the base (a credit, line 30800) and 1% the enhanced part
// (a deduction, line 22215). EI 1.66%, at most 1,049.12 (on 63,200).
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

using hand::employee;
using hand::HandReturn;
using hand::plus;

TEST(DriverHandReturns, WholeReturnsAcrossProvinces) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const HandReturn cases[] = {
        // Manitoba, age 40, pay 58,000. CPP 54,500 x 5.95% = 3,242.75:
        // base 2,697.75, enhanced 545. Net and taxable income 57,455.
        // Federal tax 8,380.05 + 1,588 x 20.5% (325.54) = 8,705.59; credits
        // (15,705 + 2,697.75 + 962.80 + 1,433 = 20,798.55) x 15% = 3,119.78;
        // net federal tax 5,585.81.
        // MB428: 47,000 x 10.8% = 5,076 + 10,455 x 12.75% (1,333.01) =
        // 6,409.01; credits (15,780 + 2,697.75 + 962.80 = 19,440.55) x
        // 10.8% = 2,099.58; Manitoba tax 4,309.43 (the family tax benefit,
        // 2,065 less 9% of 57,455, is nothing).
        // Total 9,895.24 less 9,000 deducted: 895.24 owing.
        {"Manitoba",
         employee("MB", "1984", "58000", "3242.75", "962.80", "9000"),
         {{"T1.line26000", 57455},
          {"T1.line35000", 3119.78},
          {"T1.line42000", 5585.81},
          {"MB428.line58840", 2099.58},
          {"MB428.line61470", 0},
          {"T1.line42800", 4309.43},
          {"T1.line43500", 9895.24},
          {"T1.line48400_48500", 895.24}}},
        // Saskatchewan, age 30, pay 64,000: CPP 60,500 x 5.95% = 3,599.75
        // (base 2,994.75, enhanced 605); EI 64,000 x 1.66% = 1,062.40, over
        // the maximum, so 1,049.12. Taxable income 63,395.
        // Federal tax 8,380.05 + 7,528 x 20.5% (1,543.24) = 9,923.29.
        // Credits before tuition 15,705 + 2,994.75 + 1,049.12 + 1,433 =
        // 21,181.87; tuition 4,000 fits under the tax left, so 25,181.87 x
        // 15% = 3,777.28; net federal tax 6,146.01.
        // SK428: 52,057 x 10.5% (5,465.99) + 11,338 x 12.5% (1,417.25) =
        // 6,883.24; no provincial tuition amount for 2024; credits (18,491 +
        // 2,994.75 + 1,049.12 = 22,534.87) x 10.5% = 2,366.16; Saskatchewan
        // tax 4,517.08. Total 10,663.09 less 11,000: refund 336.91.
        {"Saskatchewan with tuition",
         plus(employee("SK", "1994", "64000", "3599.75", "1049.12", "11000"),
              {"T2202.year=2024", "T2202.tuition1=4000", "T2202.fullTime1=4"}),
         {{"T1.line26000", 63395},
          {"T1.line32300", 4000},
          {"T1.line35000", 3777.28},
          {"T1.line42000", 6146.01},
          {"SK428.line58560", 0},
          {"SK428.line58840", 2366.16},
          {"T1.line42800", 4517.08},
          {"T1.line43500", 10663.09},
          {"T1.line48400_48500", -336.91}}},
        // Nova Scotia, age 50, pay 45,000: CPP 41,500 x 5.95% = 2,469.25
        // (base 2,054.25, enhanced 415); taxable income 44,585.
        // Federal tax 44,585 x 15% = 6,687.75; credits (15,705 + 2,054.25 +
        // 747 + 1,433 = 19,939.25) x 15% = 2,990.89; net federal tax
        // 3,696.86.
        // NS428: 29,590 x 8.79% (2,600.96) + 14,995 x 14.95% (2,241.75) =
        // 4,842.71. Basic personal amount 8,481 plus the supplement 3,000 -
        // 6% x (44,585 - 25,000) = 1,824.90: 10,305.90. Credits (10,305.90 +
        // 2,054.25 + 747 = 13,107.15) x 8.79% = 1,152.12; tax 3,690.59; the
        // low-income reduction 300 - 5% x (44,585 - 15,000) is nothing.
        // Total 7,387.45 less 6,500: 887.45 owing.
        {"Nova Scotia",
         employee("NS", "1974", "45000", "2469.25", "747.00", "6500"),
         {{"T1.line26000", 44585},
          {"T1.line35000", 2990.89},
          {"T1.line42000", 3696.86},
          {"NS428.line58040", 10305.90},
          {"NS428.line58840", 1152.12},
          {"NS428.line79", 0},
          {"T1.line42800", 3690.59},
          {"T1.line43500", 7387.45},
          {"T1.line48400_48500", 887.45}}},
        // Nova Scotia, age 50, a pension of 16,000 (T4A box 16).
        // Federal: 2,400 less (15,705 + 2,000) x 15% = 2,655.75: nothing.
        // NS428: 16,000 x 8.79% = 1,406.40; credits (8,481 + 3,000 + 1,173)
        // x 8.79% = 1,112.29; 294.11 less the reduction 300 - 5% x 1,000 =
        // 250: 44.11.
        {"Nova Scotia low-income reduction",
         {"ID.dec31_province=NS", "ID.single=X", "ID.DOB_year=1974", "T4A.box016=16000"},
         {{"T1.line42000", 0},
          {"NS428.line58840", 1112.29},
          {"NS428.line79", 250},
          {"T1.line42800", 44.11},
          {"T1.line48400_48500", 44.11}}},
        // New Brunswick, age 28, pay 38,000: CPP 34,500 x 5.95% = 2,052.75
        // (base 1,707.75, enhanced 345); taxable income 37,655.
        // Federal tax 5,648.25; credits (15,705 + 1,707.75 + 630.80 + 1,433
        // = 19,476.55) x 15% = 2,921.48; net federal tax 2,726.77.
        // NB428: 37,655 x 9.4% = 3,539.57; credits (13,044 + 1,707.75 +
        // 630.80 = 15,382.55) x 9.4% = 1,445.96; tax before the low-income
        // reduction 2,093.61.
        {"New Brunswick",
         employee("NB", "1996", "38000", "2052.75", "630.80", "4200"),
         {{"T1.line26000", 37655},
          {"T1.line35000", 2921.48},
          {"T1.line42000", 2726.77},
          {"NB428.line58840", 1445.96},
          {"NB428.line58", 2093.61}}},
        // Prince Edward Island, age 45, pay 52,000: CPP 48,500 x 5.95% =
        // 2,885.75 (base 2,400.75, enhanced 485); taxable income 51,515.
        // Federal tax 7,727.25; credits (15,705 + 2,400.75 + 863.20 + 1,433
        // = 20,401.95) x 15% = 3,060.29; net federal tax 4,666.96.
        // PE428: 32,656 x 9.65% (3,151.30) + 18,859 x 13.63% (2,570.48) =
        // 5,721.78; credits (13,500 + 2,400.75 + 863.20 = 16,763.95) x 9.65%
        // = 1,617.72; tax 4,104.06 (no low-income reduction at this income).
        // Total 8,771.02 less 7,800: 971.02 owing.
        {"Prince Edward Island",
         employee("PE", "1979", "52000", "2885.75", "863.20", "7800"),
         {{"T1.line26000", 51515},
          {"T1.line35000", 3060.29},
          {"T1.line42000", 4666.96},
          {"PE428.line58840", 1617.72},
          {"T1.line42800", 4104.06},
          {"T1.line43500", 8771.02},
          {"T1.line48400_48500", 971.02}}},
        // Newfoundland and Labrador, age 60: a pension of 30,000 (T4A box
        // 16, eligible for the pension amount at any age) and CPP 9,000.
        // Federal tax 39,000 x 15% = 5,850; credits (15,705 + 2,000) x 15%
        // = 2,655.75; net federal tax 3,194.25.
        // NL428: 39,000 x 8.7% = 3,393; credits (10,818 + 1,000) x 8.7% =
        // 1,028.17; tax 2,364.83 (no low-income reduction at this income).
        // Nothing deducted: 5,559.08 owing.
        {"Newfoundland and Labrador pensioner",
         {"ID.dec31_province=NL", "ID.single=X", "ID.DOB_year=1964", "T4A.box016=30000", "T4A(P).box20=9000"},
         {{"T1.line15000", 39000},
          {"T1.line31400", 2000},
          {"T1.line42000", 3194.25},
          {"NL428.line58360", 1000},
          {"NL428.line58840", 1028.17},
          {"T1.line42800", 2364.83},
          {"T1.line43500", 5559.08},
          {"T1.line48400_48500", 5559.08}}},
        // Manitoba, age 52, disability amount (T2201), pay 48,000: CPP
        // 44,500 x 5.95% = 2,647.75 (base 2,202.75, enhanced 445); EI
        // 48,000 x 1.66% = 796.80. Net and taxable income 47,555.
        // Medical 4,000 less the lesser of 3% x 47,555 = 1,426.65 and 2,759:
        // 2,573.35. Donations 1,500: 200 x 15% + 1,300 x 29% = 407.
        // Federal tax 47,555 x 15% = 7,133.25; credits (15,705 + 2,202.75 +
        // 796.80 + 1,433 + 9,872 + 2,573.35 = 32,582.90) x 15% = 4,887.44,
        // plus 407: 5,294.44; net federal tax 1,838.81.
        // MB428: 47,000 x 10.8% = 5,076 + 555 x 12.75% (70.76) = 5,146.76.
        // Family tax benefit: 2,065 + one disability claim 2,752 - 9% x
        // 47,555 (4,279.95) = 537.05. Credits (15,780 + 2,202.75 + 796.80 +
        // 6,180 + 537.05 + medical 2,573.35 (threshold 1,426.65, under
        // 1,728) = 28,069.95) x 10.8% = 3,031.55; donations 200 x 10.8% +
        // 1,300 x 17.4% = 247.80; Manitoba tax 5,146.76 - 3,279.35 =
        // 1,867.41. Total 3,706.22 less 6,200: refund 2,493.78.
        {"Manitoba with disability, medical expenses and donations",
         plus(employee("MB", "1972", "48000", "2647.75", "796.80", "6200"),
              {"T1.claim31600=X", "MEDICAL.amount1=4000", "DONATION.chart01_amount2=1500",
               "MB428.line60720=1"}),
         {{"T1.line23600", 47555},
          {"T1.line31600", 9872},
          {"T1.line33200", 2573.35},
          {"T1.line34900", 407},
          {"T1.line35000", 5294.44},
          {"T1.line42000", 1838.81},
          {"MB428.line58440", 6180},
          {"MB428.line61470", 537.05},
          {"MB428.line58840", 3031.55},
          {"MB428.line58969", 247.80},
          {"T1.line42800", 1867.41},
          {"T1.line43500", 3706.22},
          {"T1.line48400_48500", -2493.78}}},
        // Ontario, age 66: OAS 8,600, CPP 10,500, a registered pension of
        // 55,000 (9,000 deducted) and an RRSP withdrawal of 5,000 (500
        // deducted). Net and taxable income 79,100, under the OAS recovery
        // threshold. Federal tax 8,380.05 + 23,233 x 20.5% (4,762.77) =
        // 13,142.82. Age amount 8,790 - 15% x (79,100 - 44,325) = 3,573.75;
        // the pension amount is the RPP's 2,000 (the withdrawal does not
        // count). Credits (15,705 + 3,573.75 + 2,000) x 15% = 3,191.81;
        // net federal tax 9,951.01.
        // ON428: 51,446 x 5.05% (2,598.02) + 27,654 x 9.15% (2,530.34) =
        // 5,128.36. Age amount 6,054 - 15% x (79,100 - 45,068) = 949.20;
        // pension amount 1,714; credits (12,399 + 949.20 + 1,714 =
        // 15,062.20) x 5.05% = 760.64; tax 4,367.72, under the first surtax
        // threshold 5,554, above the tax reduction (2 x 286). Health premium
        // 600 + 25% x (79,100 - 72,000), at most 750: 750. Line 42800
        // 5,117.72. Total 15,068.73 less 9,500: 5,568.73 owing.
        {"Ontario pensioner",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1958", "T4A(OAS).box18=8600", "T4A(P).box20=10500",
          "T4A.box016=55000", "T4A.box022=9000", "T4RSP.box22=5000", "T4RSP.box30=500"},
         {{"T1.line15000", 79100},
          {"T1.line26000", 79100},
          {"T1.line30100", 3573.75},
          {"T1.line31400", 2000},
          {"T1.line35000", 3191.81},
          {"T1.line42000", 9951.01},
          {"ON428.line58080", 949.20},
          {"ON428.line58360", 1714},
          {"ON428.line58840", 760.64},
          {"ON428.line80", 0},
          {"ON428.line88", 4367.72},
          {"ON428.line89", 750},
          {"T1.line42800", 5117.72},
          {"T1.line43500", 15068.73},
          {"T1.line48400_48500", 5568.73}}},
        // Ontario, age 66, a registered pension of 1,000 and an RRSP
        // withdrawal of 5,000: only the pension is eligible pension income,
        // so both pension amounts are 1,000, not the cap.
        {"Ontario pension amount without the RRSP withdrawal",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1958", "T4A.box016=1000", "T4RSP.box22=5000"},
         {{"T1.line31400", 1000}, {"ON428.line58360", 1000}}},
        // Nunavut, age 35, pay 90,000: CPP 65,000 x 5.95% = 3,867.50 (base
        // 3,217.50, enhanced 650), CPP2 4,700 x 4% = 188, EI 1,049.12. Line
        // 22215 650 + 188 = 838; net income 89,162.
        // Northern residents deduction, zone A all of 2024 (366 days):
        // 366 x 11 basic + 366 x 11 additional = 8,052, under 20% of net
        // income (17,832.40). Taxable income 81,110.
        // Federal tax 8,380.05 + 25,243 x 20.5% (5,174.82) = 13,554.87;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; net federal tax 10,344.18.
        // NU428: 53,268 x 4% (2,130.72) + 27,842 x 7% (1,948.94) = 4,079.66;
        // credits (18,767 + 3,217.50 + 1,049.12 = 23,033.62; no employment
        // amount in Nunavut) x 4% = 921.34; Nunavut tax 3,158.32.
        {"Nunavut with the northern residents deductions",
         plus(employee("NU", "1989", "90000", "3867.50", "1049.12", "20000"),
              {"T4.box16A=188", "T2222.line1_1=366", "T2222.line2_1=366"}),
         {{"T1.line22215", 838},
          {"T1.line23600", 89162},
          {"T1.line25500", 8052},
          {"T1.line26000", 81110},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 10344.18},
          {"NU428.line58800", 23033.62},
          {"NU428.line58840", 921.34},
          {"T1.line42800", 3158.32},
          {"T1.line43500", 13502.50}}},
        // Yukon, age 40: business income 55,000 and pay 10,000 (CPP 6,500 x
        // 5.95% = 386.75, base 321.75 and enhanced 65; EI 166). The
        // employment uses the basic exemption, so the business pays 11.9% on
        // all of its 55,000: 6,545 (line 42100), of which base 9.9% =
        // 5,445, half a credit (31000: 2,722.50) and half a deduction, plus
        // the enhanced 2% = 1,100, also deducted: line 22200 3,822.50.
        // Net income 65,000 - 3,822.50 - 65 = 61,112.50.
        // Federal tax 8,380.05 + 5,245.50 x 20.5% (1,075.33) = 9,455.38;
        // credits (15,705 + 321.75 + 2,722.50 + 166 + 1,433 = 20,348.25) x
        // 15% = 3,052.24; net federal tax 6,403.14.
        // YT428: 3,575.49 + 5,245.50 x 9% (472.10) = 4,047.59; credits
        // 20,348.25 x 6.4% = 1,302.29; Yukon tax 2,745.30.
        // Total 6,403.14 + 6,545 + 2,745.30 = 15,693.44, nothing deducted.
        {"Yukon with business and employment income",
         plus(employee("YT", "1984", "10000", "386.75", "166", "0"), {"T2125.part1=X", "T2125.line_A=55000"}),
         {{"T1.line22200", 3822.50},
          {"T1.line22215", 65},
          {"T1.line23600", 61112.50},
          {"T1.line30800", 321.75},
          {"T1.line31000", 2722.50},
          {"T1.line31200", 166},
          {"T1.line35000", 3052.24},
          {"T1.line42000", 6403.14},
          {"T1.line42100", 6545},
          {"YT428.line58840", 1302.29},
          {"T1.line42800", 2745.30},
          {"T1.line43500", 15693.44},
          {"T1.line48400_48500", 15693.44}}},
        // Ontario, age 45, pay 80,000: CPP 65,000 x 5.95% = 3,867.50 (base
        // 3,217.50, enhanced 650) and CPP2 4,700 x 4% = 188, the enhanced
        // parts deducted (838); EI 1,049.12. Eligible dividends 2,000 grossed
        // up 38% (2,760) and others 1,000 grossed up 15% (1,150): line 12000
        // 3,910. Foreign interest 500 (T5 box 15, 75 withheld in box 16).
        // Shares sold for 30,000, cost 10,000, outlays 200: gain 19,800, half
        // taxable (9,900). Total income 94,310; net and taxable 93,472.
        // Federal tax 8,380.05 + 37,605 x 20.5% (7,709.03) = 16,089.08;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; dividend tax credit 2,760 x 15.0198% (414.55) + 1,150 x
        // 9.0301% (103.85) = 518.40; basic federal tax 12,359.99.
        // T2209: tax otherwise payable 12,359.99 + 518.40 = 12,878.39, of
        // which 500 / 93,472 is 68.89, under the 75 paid; net federal tax
        // 12,291.10.
        // ON428: 51,446 x 5.05% (2,598.02) + 42,026 x 9.15% (3,845.38) =
        // 6,443.40; credits (12,399 + 3,217.50 + 1,049.12 = 16,665.62) x
        // 5.05% = 841.61, leaving 5,601.79; surtax (5,601.79 - 5,554) x 20%
        // = 9.56; dividend credit 2,760 x 10% + 1,150 x 2.9863% (34.34) =
        // 310.34: 5,301.01; no tax reduction; the foreign tax credit is the
        // 75 - 68.89 = 6.11 left (500 / 93,472 of the Ontario tax is more):
        // 5,294.90; health premium at 93,472 (600 + 25% over 72,000, at most
        // 750): 750. Ontario 6,044.90.
        // Total 18,336.00 less 16,000: 2,336.00 owing.
        {"Ontario investor",
         plus(employee("ON", "1979", "80000", "3867.50", "1049.12", "16000"),
              {"T4.box16A=188", "T5.box24=2000", "T5.box25=2760", "T5.box10=1000", "T5.box11=1150",
               "T5.add_box1_num=15", "T5.add_box1_amount=500", "T5.add_box2_num=16", "T5.add_box2_amount=75",
               "S3.third_proceeds=30000", "S3.third_ACB=10000", "S3.third_expenses=200"}),
         {{"T1.line12000", 3910},
          {"T1.line12100", 500},
          {"T1.line12700", 9900},
          {"T1.line26000", 93472},
          {"T1.line35000", 3210.69},
          {"T1.line40425", 518.40},
          {"T1.line40500", 68.89},
          {"T1.line42000", 12291.10},
          {"ON428.line58840", 841.61},
          {"ON428.line68", 9.56},
          {"ON428.line61520", 310.34},
          {"ON428.line82", 6.11},
          {"ON428.line89", 750},
          {"T1.line42800", 6044.90},
          {"T1.line43500", 18336.00},
          {"T1.line48400_48500", 2336.00}}},
        // British Columbia, single parent age 38 with a child born in 2018:
        // pay 52,000, CPP 48,500 x 5.95% = 2,885.75 (base 2,400.75, enhanced
        // 485), EI 863.20. Child care 6,000, under the 8,000 limit for a
        // child under 7 and two-thirds of earned income: line 21400 6,000.
        // Net and taxable income 45,515.
        // Federal tax 6,827.25; credits (15,705 + 15,705 eligible dependant
        // + 2,400.75 + 863.20 + 1,433 = 36,106.95) x 15% = 5,416.04; net
        // federal tax 1,411.21.
        // BC428: 45,515 x 5.06% = 2,303.06; credits (12,580 + 10,772 +
        // 2,400.75 + 863.20 = 26,615.95) x 5.06% = 1,346.77; tax 956.29 (the
        // reduction 547 - 3.56% x (45,515 - 24,338) is nothing).
        // Canada workers benefit for a family (an eligible dependant): 27% x
        // (52,000 - 3,000) is over the 2,739 maximum; less 15% x (45,515 -
        // 29,833) = 2,352.30: 386.70.
        // Total 2,367.50 less 6,500 and 386.70: refund 4,519.20.
        {"British Columbia single parent",
         plus(employee("BC", "1986", "52000", "2885.75", "863.20", "6500"),
              {"S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child", "S5A.chart2_year=2018",
               "S5A.chart2_claim30400=X", "T778.name_child1=Kid", "T778.year_child1=2018",
               "T778.expense_child1=6000", "S6.q1_no=X", "S6.q2_no=X", "S6.q3_no=X", "S6.line38100_yes=X",
               "S6.line38102_yes=X"}),
         {{"T1.line21400", 6000},
          {"T1.line23600", 45515},
          {"T1.line30400", 15705},
          {"T1.line35000", 5416.04},
          {"T1.line42000", 1411.21},
          {"BC428.line58160", 10772},
          {"BC428.line58840", 1346.77},
          {"T1.line42800", 956.29},
          {"T1.line43500", 2367.50},
          {"T1.line45300", 386.70},
          {"T1.line48400_48500", -4519.20}}},
        // Alberta, age 26, a full-time student for 8 months, tuition 7,500;
        // pay 22,000: CPP 18,500 x 5.95% = 1,100.75 (base 915.75, enhanced
        // 185), EI 365.20. Net and taxable income 21,815.
        // Federal tax 3,272.25; credits before tuition 15,705 + 915.75 +
        // 365.20 + 1,433 = 18,418.95; Schedule 11 claims what brings the tax
        // to nothing, 21,815 - 18,418.95 = 3,396.05, and carries 7,500 -
        // 3,396.05 = 4,103.95 forward. Net federal tax 0.
        // AB428: 2,181.50 less (21,885 + 915.75 + 365.20) x 10% (2,316.60):
        // nothing.
        // No Canada workers benefit (a full-time student for more than 13
        // weeks without an eligible dependant), although it is claimed.
        // Refund of the 1,200 deducted.
        {"Alberta student",
         plus(employee("AB", "1998", "22000", "1100.75", "365.20", "1200"),
              {"T2202.year=2024", "T2202.tuition1=7500", "T2202.fullTime1=8", "S6.q2_no=X", "S6.q3_no=X",
               "S6.line38102_yes=X"}),
         {{"T1.line26000", 21815},
          {"T1.line32300", 3396.05},
          {"S11.line25", 4103.95},
          {"T1.line35000", 3272.25},
          {"T1.line42000", 0},
          {"AB428.line58840", 2316.60},
          {"T1.line42800", 0},
          {"T1.line45300", 0},
          {"T1.line48400_48500", -1200}}},
        // Saskatchewan couple, both 55. The taxpayer: pay 95,000, CPP
        // 3,867.50 (base 3,217.50, enhanced 650), CPP2 188, EI 1,049.12, an
        // RRSP deduction of 10,000: net income 95,000 - 10,000 - 838 =
        // 84,162. The spouse: pay 8,000, CPP due 4,500 x 5.95% = 267.75
        // (base 222.75, enhanced 45) of the 297.50 deducted, 29.75 overpaid;
        // EI 132.80; net income 7,955.
        // Federal tax 8,380.05 + 28,295 x 20.5% (5,800.48) = 14,180.53;
        // spouse amount 15,705 - 7,955 = 7,750; credits (15,705 + 7,750 +
        // 3,217.50 + 1,049.12 + 1,433 = 29,154.62) x 15% = 4,373.19; net
        // federal tax 9,807.34.
        // SK428: 5,465.99 + 32,105 x 12.5% (4,013.13) = 9,479.12; spouse
        // amount 20,340 - 7,955 = 12,385; credits (18,491 + 12,385 + 3,217.50
        // + 1,049.12 = 35,142.62) x 10.5% = 3,689.98; tax 5,789.14.
        // Total 15,596.48 less 21,000: refund 5,403.52. The spouse's tax
        // (7,955 x 15%) is under their credits: the 29.75 comes back.
        {"Saskatchewan couple",
         {"ID.dec31_province=SK", "ID.married=X", "ID.DOB_year=1969", "T4.province=SK", "T4.box14=95000",
          "T4.box16=3867.50", "T4.box16A=188", "T4.box18=1049.12", "T4.box22=21000",
          "RRSP(R).prior_year_amount=10000", "S7.RRSPLimit=20000", "ID@2.DOB_year=1969", "T4@2.province=SK",
          "T4@2.box14=8000", "T4@2.box16=297.50", "T4@2.box18=132.80"},
         {{"T1.line20800", 10000},
          {"T1.line23600", 84162},
          {"T1@2.line23600", 7955},
          {"T1.line30300", 7750},
          {"T1.line35000", 4373.19},
          {"T1.line42000", 9807.34},
          {"SK428.line58120", 12385},
          {"SK428.line58840", 3689.98},
          {"T1.line42800", 5789.14},
          {"T1.line43500", 15596.48},
          {"T1.line48400_48500", -5403.52},
          {"T1@2.line42000", 0},
          {"T1@2.line42800", 0},
          {"T1@2.line44800", 29.75},
          {"T1@2.line48400_48500", -29.75}},
         true},
        // ---- Ontario landlord, BC capital gain with minimum tax, Manitoba
        // caregiver, Ontario couple with a tuition transfer ----
        // Ontario, age 50, pay 70,000: CPP 3,867.50 (base 65,000 x 4.95% =
        // 3,217.50, enhanced 650), CPP2 (70,000 - 68,500) x 4% = 60, EI
        // 1,049.12. T776: rents 24,000 less interest 6,000 and property
        // taxes 3,000 = 15,000; class 1 CCA 300,000 x 4% = 12,000 fits under
        // it: net rent 3,000. Shares sold before June 25: gain 16,000,
        // taxable 8,000; 5,000 of earlier net capital losses against it. An
        // RRSP contribution of 1,000 designated as the HBP repayment: no
        // RRSP deduction, nothing into income.
        // Total income 81,000; net 81,000 - 710 = 80,290; taxable 75,290.
        // Federal tax 8,380.05 + 19,423 x 20.5% (3,981.72) = 12,361.77;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; net federal tax 9,151.08.
        // ON428: 51,446 x 5.05% (2,598.02) + 23,844 x 9.15% (2,181.73) =
        // 4,779.75; credits (12,399 + 3,217.50 + 1,049.12 = 16,665.62) x
        // 5.05% = 841.61; 3,938.14, under the 5,554 surtax threshold, and
        // the reduction (572 less the tax) is nothing; health premium 600 +
        // 25% of 3,290, at most 750. Ontario tax 4,688.14; total 13,839.22
        // less 13,000: 839.22.
        {"Ontario landlord",
         plus(employee("ON", "1974", "70000", "3867.50", "1049.12", "13000"),
              {"T4.box16A=60", "T776.allUnit1_gross_rent=24000", "T776.line8710=6000", "T776.line9180=3000",
               "T776.areaA_class_number1=1", "T776.start_UCC1=300000", "T776.rate1=4", "S3.P1_third_proceeds=26000",
               "S3.P1_third_ACB=10000", "LOSS.capital_amount5_1=5000", "LOSS.capital_thisyear=5000",
               "S7.RRSPLimit=20000", "RRSP(R).curr_year_amount=1000", "S7.line24600=1000"}),
         {{"T1.line12600", 3000},
          {"T1.line12700", 8000},
          {"T1.line12900", 0},
          {"T1.line20800", 0},
          {"T1.line22215", 710},
          {"T1.line23600", 80290},
          {"T1.line25300", 5000},
          {"T1.line26000", 75290},
          {"T1.line35000", 3210.69},
          {"T1.line40600", 9151.08},
          {"ON428.line58840", 841.61},
          {"ON428.line89", 750},
          {"T1.line42800", 4688.14},
          {"T1.line43500", 13839.22},
          {"T1.line48400_48500", 839.22}}},
        // British Columbia, age 45, pay 40,000 (CPP 36,500 x 5.95% =
        // 2,171.75: base 1,806.75, enhanced 365; EI 664) and shares sold
        // after June 24 at a gain of 400,000, taxable at one half: 200,000.
        // Net and taxable income 240,000 - 365 = 239,635.
        // Federal tax 35,815.30 + 66,430 x 29% (19,264.70) = 55,080.00. The
        // basic amount drops 1,549 x 66,430 / 73,547 = 1,399.11: 14,305.89;
        // credits (14,305.89 + 1,806.75 + 664 + 1,433 = 18,209.64) x 15% =
        // 2,731.45; tax 52,348.55.
        // Minimum tax: 239,635 + the other half of the gain 200,000 + half
        // the enhanced CPP deduction 182.50 = 439,817.50; less 173,205 =
        // 266,612.50 x 20.5% = 54,655.56; less half the credits (1,365.73):
        // 53,289.83, over the regular tax by 941.28: it applies.
        // BC428: 17,499.40 + 58,403 x 16.8% (9,811.70) = 27,311.10; credits
        // (12,580 + 1,806.75 + 664 = 15,050.75) x 5.06% = 761.57; 26,549.53;
        // BC minimum tax 941.28 x 33.7% = 317.21: 26,866.74.
        // Total 80,156.57 less 5,000 deducted: 75,156.57 owing.
        {"British Columbia capital gain under minimum tax",
         plus(employee("BC", "1979", "40000", "2171.75", "664", "5000"),
              {"S3.third_proceeds=500000", "S3.third_ACB=100000"}),
         {{"T1.line12700", 200000},
          {"T1.line26000", 239635},
          {"T1.line30000", 14305.89},
          {"T1.line35000", 2731.45},
          {"T691.part1_line83", 439817.50},
          {"T691.part1_line108", 53289.83},
          {"T1.line42000", 53289.83},
          {"BC428.line58840", 761.57},
          {"BC428.line69", 317.21},
          {"T1.line42800", 26866.74},
          {"T1.line43500", 80156.57},
          {"T1.line48400_48500", 75156.57}}},
        // Manitoba, age 60, pension 50,000 (T4A box 16) and a parent of 85,
        // infirm, living with them, net income 12,000, medical expenses
        // 2,000. Federal: caregiver 8,375 (12,000 is under 19,666);
        // medical 2,000 - 3% x 12,000 = 1,640; pension amount 2,000.
        // Tax 50,000 x 15% = 7,500; credits (15,705 + 8,375 + 2,000 +
        // 1,640 = 27,720) x 15% = 4,158; net federal tax 3,342.
        // MB428: 5,076 + 3,000 x 12.75% = 5,458.50; caregiver 3,605
        // (12,000 is under 12,312), the infirm dependant amount is nothing
        // (3,605 less 12,000 - 5,115); pension 1,000; medical 1,640; credits
        // (15,780 + 1,000 + 3,605 + 1,640 = 22,025) x 10.8% = 2,378.70;
        // tax 3,079.80; the family tax benefit 2,065 - 4,500 is nothing.
        {"Manitoba caregiver",
         {"ID.dec31_province=MB", "ID.single=X", "ID.DOB_year=1964", "T4A.box016=50000", "S5A.chart2_first_name=Pat",
          "S5A.chart2_relationship=parent", "S5A.chart2_year=1939", "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X",
          "S5A.chart2_net_income=12000", "S5A.chart2_claim30450=X", "S5A.chart2_claim33199=X",
          "S5A.line33199_line1=2000", "S5A.chart2_claim58400=X"},
         {{"T1.line30450", 8375},
          {"T1.line31400", 2000},
          {"T1.line33199", 1640},
          {"T1.line35000", 4158},
          {"T1.line42000", 3342},
          {"MB428.line58200", 0},
          {"MB428.line58400", 3605},
          {"MB428.line58729", 1640},
          {"MB428.line58840", 2378.70},
          {"T1.line42800", 3079.80},
          {"T1.line43500", 6421.80},
          {"T1.line48400_48500", 6421.80}}},
        // Ontario couple, both 40. The taxpayer: pay 100,000, CPP 3,867.50,
        // CPP2 188, EI 1,049.12: net and taxable income 100,000 - 838 =
        // 99,162. The spouse: interest 5,000, full-time student (8 months)
        // with tuition 6,000; their tax (750) is under their basic amount,
        // so they use none of it and transfer the lesser of 6,000 and 5,000;
        // 1,000 carries forward.
        // Federal tax 8,380.05 + 43,295 x 20.5% (8,875.48) = 17,255.53;
        // spouse amount 15,705 - 5,000 = 10,705; credits (15,705 + 10,705 +
        // 3,217.50 + 1,049.12 + 1,433 + 5,000 = 37,109.62) x 15% = 5,566.44;
        // net federal tax 11,689.09.
        // ON428: 2,598.02 + 47,716 x 9.15% (4,366.01) = 6,964.03; spouse
        // amount 11,581 - 5,000 = 6,581; no tuition transfer in Ontario;
        // credits (12,399 + 6,581 + 3,217.50 + 1,049.12 = 23,246.62) x 5.05%
        // = 1,173.95; 5,790.08; surtax 20% x 236.08 = 47.22; health premium
        // 750: 6,587.30. Total 18,276.39 less 22,000: refund 3,723.61.
        {"Ontario couple with a tuition transfer",
         {"ID.dec31_province=ON", "ID.married=X", "ID.DOB_year=1984", "T4.province=ON", "T4.box14=100000",
          "T4.box16=3867.50", "T4.box16A=188", "T4.box18=1049.12", "T4.box22=22000", "ID@2.DOB_year=1984",
          "T5@2.box13=5000", "T2202@2.year=2024", "T2202@2.tuition1=6000", "T2202@2.fullTime1=8",
          "S11@2.line32700=5000"},
         {{"T1@2.line32300", 0},
          {"S11@2.line25", 1000},
          {"T1.line30300", 10705},
          {"T1.line32600", 5000},
          {"T1.line35000", 5566.44},
          {"T1.line42000", 11689.09},
          {"ON428.line58120", 6581},
          {"ON428.line58640", 0},
          {"ON428.line58840", 1173.95},
          {"ON428.line66", 47.22},
          {"T1.line42800", 6587.30},
          {"T1.line43500", 18276.39},
          {"T1.line48400_48500", -3723.61},
          {"T1@2.line42000", 0}},
         true},
        // --- Quebec federal return, Ontario volunteer firefighter, Saskatchewan
        // pensioner with the OAS recovery, PEI single parent ---
        // Quebec, age 35, federal return only: pay 60,000. QPP 56,500 x 6.40%
        // = 3,616 (base 5.40% 3,051 on line 30800, enhanced 1% 565 deducted
        // on line 22215); QPIP 60,000 x 0.494% = 296.40 (line 31205); EI at
        // the Quebec rate 60,000 x 1.32% = 792. Net and taxable income
        // 59,435. Federal tax 8,380.05 + 3,568 x 20.5% (731.44) = 9,111.49;
        // credits (15,705 + 3,051 + 792 + 296.40 + 1,433 = 21,277.40) x 15% =
        // 3,191.61; basic federal tax 5,919.88. Refundable Quebec abatement
        // 16.5% of it: 976.78. Refund 6,000 + 976.78 - 5,919.88 = 1,056.90.
        {"Quebec federal return",
         {"ID.dec31_province=QC", "ID.single=X", "ID.DOB_year=1989", "T4.province=QC", "T4.box14=60000",
          "T4.box17=3616", "T4.box55=296.40", "T4.box18=792", "T4.box22=6000"},
         {{"T1.line22215", 565},
          {"T1.line26000", 59435},
          {"T1.line30800", 3051},
          {"T1.line31200", 792},
          {"T1.line31205", 296.40},
          {"T1.line31210", 0},
          {"T1.line35000", 3191.61},
          {"T1.line40600", 5919.88},
          {"T1.line42000", 5919.88},
          {"T1.line44000_QC", 976.78},
          {"T1.line43500", 5919.88},
          {"T1.line48400_48500", -1056.90}}},
        // Ontario, age 30, pay 50,000: CPP 46,500 x 5.95% = 2,766.75 (base
        // 2,301.75, enhanced 465), EI 830; union dues 700; moving expenses
        // 3,000 (under the 50,000 earned at the new work). Net and taxable
        // income 50,000 - 700 - 3,000 - 465 = 45,835.
        // Federal tax 45,835 x 15% = 6,875.25; credits (15,705 + 2,301.75 +
        // 830 + volunteer firefighters 6,000 + 1,433 + home buyers 10,000 +
        // digital news 500 = 36,769.75) x 15% = 5,515.46; net federal tax
        // 1,359.79.
        // ON428 has none of the three: 45,835 x 5.05% = 2,314.67; credits
        // (12,399 + 2,301.75 + 830 = 15,530.75) x 5.05% = 784.30; tax
        // 1,530.37, over the tax reduction (2 x 286). LIFT credit: 875 (under
        // 5.05% of the pay) less 5% x (45,835 - 32,500) = 666.75: 208.25;
        // 1,322.12. Health premium 300 + 6% x (45,835 - 36,000), at most
        // 450: 450. Line 42800 1,772.12. Total 3,131.91 less 6,000: refund
        // 2,868.09.
        {"Ontario volunteer firefighter and first home",
         plus(employee("ON", "1994", "50000", "2766.75", "830", "6000"),
              {"T4.box44=700", "T1-M.employed=X", "T1-M.distance_line1=300", "T1-M.distance_line2=5",
               "T1-M.line4=3000", "T1-M.line22=50000", "T1.line31220=6000", "T1.line31270=10000",
               "T1.line31350=500"}),
         {{"T1.line21200", 700},
          {"T1.line21900", 3000},
          {"T1.line26000", 45835},
          {"T1.line31220", 6000},
          {"T1.line31270", 10000},
          {"T1.line31350", 500},
          {"T1.line35000", 5515.46},
          {"T1.line42000", 1359.79},
          {"ON428.line58840", 784.30},
          {"ON428.line62140", 208.25},
          {"ON428.line88", 1322.12},
          {"ON428.line89", 450},
          {"T1.line42800", 1772.12},
          {"T1.line43500", 3131.91},
          {"T1.line48400_48500", -2868.09}}},
        // Saskatchewan, age 67: OAS 8,600 and a registered pension of 95,000
        // (22,000 deducted). Total income 103,600; OAS recovery 15% x
        // (103,600 - 90,997) = 1,890.45; net and taxable income 101,709.55.
        // Age amount 8,790 - 15% x (101,709.55 - 44,325) (8,607.68) = 182.32.
        // Federal tax 8,380.05 + 45,842.55 x 20.5% (9,397.72) = 17,777.77;
        // credits (15,705 + 182.32 + 2,000 = 17,887.32) x 15% = 2,683.10; net
        // federal tax 15,094.67.
        // SK428: 5,465.99 + 49,652.55 x 12.5% (6,206.57) = 11,672.56; the age
        // amount is gone at this income; credits (18,491 + senior
        // supplementary 1,487 + pension 1,000 = 20,978) x 10.5% = 2,202.69;
        // tax 9,469.87. Total 15,094.67 + 1,890.45 + 9,469.87 = 26,454.99
        // less 22,000: 4,454.99 owing.
        {"Saskatchewan pensioner with the OAS recovery",
         {"ID.dec31_province=SK", "ID.single=X", "ID.DOB_year=1957", "T4A(OAS).box18=8600", "T4A.box016=95000",
          "T4A.box022=22000"},
         {{"T1.line15000", 103600},
          {"T1.line23500", 1890.45},
          {"T1.line23600", 101709.55},
          {"T1.line30100", 182.32},
          {"T1.line35000", 2683.10},
          {"T1.line42000", 15094.67},
          {"T1.line42200", 1890.45},
          {"SK428.line58080", 0},
          {"SK428.line58220", 1487},
          {"SK428.line58360", 1000},
          {"SK428.line58840", 2202.69},
          {"T1.line42800", 9469.87},
          {"T1.line43500", 26454.99},
          {"T1.line48400_48500", 4454.99}}},
        // Prince Edward Island, single parent age 35 with children born in
        // 2020 and 2015: pay 30,000, CPP 26,500 x 5.95% = 1,576.75 (base
        // 1,311.75, enhanced 265), EI 498. Child care 5,000 and 3,000, under
        // the limits (8,000 + 5,000) and two-thirds of the pay: 8,000. Net
        // and taxable income 21,735.
        // Federal tax 3,260.25 under the credits ((15,705 + 15,705 + 1,311.75
        // + 498 + 1,433) x 15% = 5,197.91): nothing.
        // PE428: 21,735 x 9.65% = 2,097.43 under the credits (13,500 +
        // eligible dependant 11,466 + 1,311.75 + 498 = 26,775.75) x 9.65% =
        // 2,583.86: nothing.
        // Canada workers benefit for a family: 27% x (30,000 - 3,000) is over
        // the 2,739 maximum, and the income is under 29,833: 2,739.
        // Refund 2,000 + 2,739 = 4,739.
        {"Prince Edward Island single parent",
         plus(employee("PE", "1989", "30000", "1576.75", "498", "2000"),
              {"S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child", "S5A.chart2_year=2020",
               "S5A.chart2_claim30400=X", "T778.name_child1=Kid", "T778.year_child1=2020",
               "T778.expense_child1=5000", "T778.name_child2=Kid2", "T778.year_child2=2015",
               "T778.expense_child2=3000", "S6.q1_no=X", "S6.q2_no=X", "S6.q3_no=X", "S6.line38100_yes=X",
               "S6.line38102_yes=X"}),
         {{"T1.line21400", 8000},
          {"T1.line23600", 21735},
          {"T1.line30400", 15705},
          {"T1.line35000", 5197.91},
          {"T1.line42000", 0},
          {"PE428.line58160", 11466},
          {"PE428.line58840", 2583.86},
          {"T1.line42800", 0},
          {"T1.line43500", 0},
          {"T1.line45300", 2739},
          {"T1.line48400_48500", -4739}}},
        // --- British Columbia renter with RRSP and union dues, British
        // Columbia low income, Ontario with two employers, Nova Scotia
        // seniors, New Brunswick student, Alberta couple with an infirm
        // spouse ---
        // British Columbia, age 45, pay 72,000: CPP 3,867.50 (base 65,000 x
        // 4.95% = 3,217.50, enhanced 650), CPP2 (72,000 - 68,500) x 4% = 140,
        // EI 1,049.12. Union dues 900, an RRSP contribution of 6,000 (limit
        // 15,000), student loan interest 450, rent paid all year.
        // Net and taxable income 72,000 - 6,000 - 900 - 790 = 64,310.
        // Federal tax 8,380.05 + 8,443 x 20.5% (1,730.82) = 10,110.87;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 + 450 = 21,854.62) x
        // 15% = 3,278.19; net federal tax 6,832.68.
        // BC428: 47,937 x 5.06% (2,425.61) + 16,373 x 7.7% (1,260.72) =
        // 3,686.33; credits (12,580 + 3,217.50 + 1,049.12 + 450 = 17,296.62)
        // x 5.06% = 875.21; tax 2,811.12 (no reduction at this income).
        // Renter's tax credit 400 - 2% x (64,310 - 63,000) = 373.80; the
        // sales tax credit 75 - 2% x (64,310 - 15,000) is nothing.
        // Total 9,643.80 less 12,000 and 373.80: refund 2,730.
        {"British Columbia renter with RRSP and union dues",
         plus(employee("BC", "1979", "72000", "3867.50", "1049.12", "12000"),
              {"T4.box16A=140", "T4.box44=900", "S7.RRSPLimit=15000", "RRSP(R).curr_year_amount=6000",
               "T1.line31900=450", "BC479.rent_paid1=18000", "BC479.num_of_month1=12"}),
         {{"T1.line20800", 6000},
          {"T1.line21200", 900},
          {"T1.line22215", 790},
          {"T1.line26000", 64310},
          {"T1.line30800", 3217.50},
          {"T1.line31200", 1049.12},
          {"T1.line35000", 3278.19},
          {"T1.line42000", 6832.68},
          {"BC428.line58520", 450},
          {"BC428.line58840", 875.21},
          {"T1.line42800", 2811.12},
          {"T1.line43500", 9643.80},
          {"BC479.line13", 0},
          {"T1.line47900", 373.80},
          {"T1.line48400_48500", -2730}}},
        // British Columbia, age 30, pay 28,000: CPP 24,500 x 5.95% = 1,457.75
        // (base 1,212.75, enhanced 245), EI 464.80. Net income 27,755.
        // Federal: 4,163.25 less (15,705 + 1,212.75 + 464.80 + 1,433 =
        // 18,815.55) x 15% (2,822.33): 1,340.92.
        // BC428: 27,755 x 5.06% = 1,404.40 less (12,580 + 1,212.75 + 464.80 =
        // 14,257.55) x 5.06% (721.43) = 682.97; the tax reduction 547 - 3.56%
        // x (27,755 - 24,338) (121.65) = 425.35 leaves 257.62.
        // Canada workers benefit: 27% x (28,000 - 3,000) is over the 1,590
        // maximum; less 15% x (27,755 - 26,149) (240.90): 1,349.10.
        // Refund 2,000 + 1,349.10 - (1,340.92 + 257.62) = 1,750.56.
        {"British Columbia low income with the tax reduction",
         plus(employee("BC", "1994", "28000", "1457.75", "464.80", "2000"),
              {"S6.q2_no=X", "S6.q3_no=X", "S6.line38102_yes=X"}),
         {{"T1.line23600", 27755},
          {"T1.line42000", 1340.92},
          {"BC428.line58840", 721.43},
          {"T1.line42800", 257.62},
          {"T1.line45300", 1349.10},
          {"T1.line48400_48500", -1750.56}}},
        // Ontario, age 38, two employers: pay 50,000 (CPP 46,500 x 5.95% =
        // 2,766.75, EI 830, tax 9,000) and 40,000 (CPP 2,171.75, EI 664, tax
        // 6,000); neither took CPP2. Owed on 90,000: CPP 3,867.50 (base
        // 3,217.50, enhanced 650) and CPP2 (73,200 - 68,500) x 4% = 188, so
        // the overpayment is 4,938.50 - 4,055.50 = 883; EI 1,494 - 1,049.12
        // = 444.88. Line 22215 650 + 188 = 838; net income 89,162.
        // Federal tax 8,380.05 + 33,295 x 20.5% (6,825.48) = 15,205.53;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; net federal tax 11,994.84.
        // ON428: 2,598.02 + 37,716 x 9.15% (3,451.01) = 6,049.03; credits
        // (12,399 + 3,217.50 + 1,049.12 = 16,665.62) x 5.05% = 841.61;
        // 5,207.42, under the 5,554 surtax threshold; health premium 750.
        // Total 17,952.26 less 15,000, 883 and 444.88: 1,624.38 owing.
        {"Ontario with two employers",
         plus(employee("ON", "1986", "50000", "2766.75", "830", "9000"),
              {"T4#1.province=ON", "T4#1.box14=40000", "T4#1.box16=2171.75", "T4#1.box18=664",
               "T4#1.box22=6000"}),
         {{"T1.line22215", 838},
          {"T1.line26000", 89162},
          {"T1.line30800", 3217.50},
          {"T1.line31200", 1049.12},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 11994.84},
          {"ON428.line58840", 841.61},
          {"ON428.line88", 5207.42},
          {"ON428.line89", 750},
          {"T1.line42800", 5957.42},
          {"T1.line43500", 17952.26},
          {"T1.line44800", 883},
          {"T1.line45000", 444.88},
          {"T1.line48400_48500", 1624.38}}},
        // Nova Scotia, age 67: a pension of 20,000 (T4A box 16) and OAS
        // 8,600. Net and taxable income 28,600.
        // Federal: 4,290 less (15,705 + age 8,790 + pension 2,000 = 26,495) x
        // 15% (3,974.25): 315.75.
        // NS428: 28,600 x 8.79% = 2,513.94. Basic amount 8,481 + 3,000 - 6%
        // x 3,600 = 11,265; age amount 4,141 (under 30,828) + 1,465 - 2.93% x
        // 3,600 (105.48) = 5,500.52; pension 1,173. Credits 17,938.52 x 8.79%
        // = 1,576.80; tax 937.14; the low-income reduction 300 - 5% x 13,600
        // is nothing. 1,252.89 owing.
        {"Nova Scotia senior",
         {"ID.dec31_province=NS", "ID.single=X", "ID.DOB_year=1957", "T4A.box016=20000", "T4A(OAS).box18=8600"},
         {{"T1.line30100", 8790},
          {"T1.line31400", 2000},
          {"T1.line35000", 3974.25},
          {"T1.line42000", 315.75},
          {"NS428.line58040", 11265},
          {"NS428.line58080", 5500.52},
          {"NS428.line58360", 1173},
          {"NS428.line58840", 1576.80},
          {"NS428.line79", 0},
          {"T1.line42800", 937.14},
          {"T1.line48400_48500", 1252.89}}},
        // Nova Scotia, age 70: a pension of 30,000, OAS 8,600, CPP 10,000;
        // net income 48,600, where every amount is being reduced.
        // Federal age amount 8,790 - 15% x 4,275 = 8,148.75; 7,290 less
        // (15,705 + 8,148.75 + 2,000 = 25,853.75) x 15% (3,878.06): 3,411.94.
        // NS428: 2,600.96 + 19,010 x 14.95% (2,841.995, 2,842.00) = 5,442.96.
        // Basic amount 8,481 + 3,000 - 6% x 23,600 = 10,065; age amount
        // 4,141 - 15% x 17,772 (2,665.80) + 1,465 - 2.93% x 23,600 (691.48) =
        // 2,248.72; credits (10,065 + 2,248.72 + 1,173 = 13,486.72) x 8.79% =
        // 1,185.48; tax 4,257.48.
        {"Nova Scotia senior with reduced amounts",
         {"ID.dec31_province=NS", "ID.single=X", "ID.DOB_year=1954", "T4A.box016=30000", "T4A(OAS).box18=8600",
          "T4A(P).box20=10000"},
         {{"T1.line30100", 8148.75},
          {"T1.line42000", 3411.94},
          {"NS428.line58040", 10065},
          {"NS428.line58080", 2248.72},
          {"NS428.line58840", 1185.48},
          {"T1.line42800", 4257.48}}},
        // New Brunswick, age 24, a full-time student (8 months, tuition
        // 6,000); pay 35,000: CPP 31,500 x 5.95% = 1,874.25 (base 1,559.25,
        // enhanced 315), EI 581; student loan interest 300. Net and taxable
        // income 34,685.
        // Federal tax 5,202.75; credits before tuition 15,705 + 1,559.25 +
        // 581 + 1,433 + 300 = 19,578.25 leave 15,106.75 of income, so all
        // 6,000 of tuition is used: 25,578.25 x 15% = 3,836.74; net federal
        // tax 1,366.01.
        // NB428: 34,685 x 9.4% = 3,260.39; credits (13,044 + 1,559.25 + 581
        // + 300 + tuition 6,000 = 21,484.25) x 9.4% = 2,019.52; tax before
        // the low-income reduction 1,240.87.
        {"New Brunswick student",
         plus(employee("NB", "2000", "35000", "1874.25", "581", "3000"),
              {"T2202.year=2024", "T2202.tuition1=6000", "T2202.fullTime1=8", "T1.line31900=300"}),
         {{"T1.line26000", 34685},
          {"T1.line32300", 6000},
          {"T1.line35000", 3836.74},
          {"T1.line42000", 1366.01},
          {"NB428.line58520", 300},
          {"NB428.line58560", 6000},
          {"NB428.line58840", 2019.52},
          {"NB428.line58", 1240.87}}},
        // Alberta couple. The taxpayer, age 50: pay 90,000, CPP 3,867.50
        // (base 3,217.50, enhanced 650), CPP2 188, EI 1,049.12; net and
        // taxable income 89,162. The spouse, age 48, infirm: pay 4,000 (no
        // CPP), net income 4,000.
        // Federal tax 15,205.53 (as above); spouse amount 15,705 + 2,616 -
        // 4,000 = 14,321, and the caregiver amount for the spouse (8,375
        // less the 14,321) is nothing; credits (15,705 + 14,321 + 3,217.50 +
        // 1,049.12 + 1,433 = 35,725.62) x 15% = 5,358.84; net federal tax
        // 9,846.69.
        // AB428: 8,916.20; spouse amount 21,885 - 4,000 = 17,885; credits
        // (21,885 + 17,885 + 3,217.50 + 1,049.12 = 44,036.62) x 10% =
        // 4,403.66; tax 4,512.54. Total 14,359.23 less 18,000: refund
        // 3,640.77. The spouse's 600 is under their credits.
        {"Alberta couple with an infirm spouse",
         {"ID.dec31_province=AB", "ID.married=X", "ID.DOB_year=1974", "T4.province=AB", "T4.box14=90000",
          "T4.box16=3867.50", "T4.box16A=188", "T4.box18=1049.12", "T4.box22=18000", "ID@2.DOB_year=1976",
          "T4@2.province=AB", "T4@2.box14=4000", "S5.line51090=2616"},
         {{"T1@2.line23600", 4000},
          {"T1.line26000", 89162},
          {"T1.line30300", 14321},
          {"T1.line30425", 0},
          {"T1.line35000", 5358.84},
          {"T1.line42000", 9846.69},
          {"AB428.line58120", 17885},
          {"AB428.line58840", 4403.66},
          {"T1.line42800", 4512.54},
          {"T1.line43500", 14359.23},
          {"T1.line48400_48500", -3640.77},
          {"T1@2.line42000", 0},
          {"T1@2.line42800", 0}},
         true},

        // ---- Dividends with carrying charges (Ontario), a trust slip with
        // foreign income (Manitoba), a RRIF pensioner (Newfoundland and
        // Labrador), spousal support paid and received (British Columbia),
        // workers' compensation and social assistance (New Brunswick).

        // Ontario, age 55, pay 70,000: CPP 65,000 x 5.95% = 3,867.50 (base
        // 3,217.50, enhanced 650) and CPP2 1,500 x 4% = 60, so line 22215 is
        // 710. Eligible dividends 10,000 grossed up 38% = 13,800, other
        // 5,000 grossed up 15% = 5,750; interest 2,000; carrying charges 500.
        // Total 91,550, net and taxable income 90,340.
        // Federal tax 8,380.05 + 34,473 x 20.5% (7,066.97) = 15,447.02;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; dividend credit 13,800 x 15.0198% (2,072.73) + 5,750 x
        // 9.0301% (519.23) = 2,591.96; net federal tax 9,644.37.
        // ON428: 51,446 x 5.05% (2,598.02) + 38,894 x 9.15% (3,558.80) =
        // 6,156.82; credits (12,399 + 3,217.50 + 1,049.12 = 16,665.62) x
        // 5.05% = 841.61; dividend credit 13,800 x 10% (1,380) + 5,750 x
        // 2.9863% (171.71) = 1,551.71; 3,763.50, under the 5,554 surtax
        // threshold, and the tax reduction (2 x 286 less the tax) is nothing.
        // Health premium on 90,340 (72,600 to 200,000): 750. Ontario tax
        // 4,513.50.
        // Total 14,157.87 less 13,000 deducted: 1,157.87 owing.
        {"Ontario dividends and carrying charges",
         plus(employee("ON", "1969", "70000", "3867.50", "1049.12", "13000"),
              {"T4.box16A=60", "T5.box24=10000", "T5.box25=13800", "T5.box10=5000", "T5.box11=5750",
               "T5.box13=2000", "T1WS.carrying_charge2=500"}),
         {{"T1.line12000", 19550},
          {"T1.line12010", 5750},
          {"T1.line22100", 500},
          {"T1.line22215", 710},
          {"T1.line23600", 90340},
          {"T1.line35000", 3210.69},
          {"T1.line40425", 2591.96},
          {"T1.line42000", 9644.37},
          {"ON428.line61520", 1551.71},
          {"ON428.line89", 750},
          {"T1.line42800", 4513.50},
          {"T1.line43500", 14157.87},
          {"T1.line48400_48500", 1157.87}}},
        // The same Ontario return with pay 130,000, where the surtax applies
        // and the dividend credit comes off after it. CPP at the maximum
        // 3,867.50, CPP2 (73,200 - 68,500) x 4% = 188: line 22215 is 838.
        // Net and taxable income 151,550 - 838 - 500 = 150,212.
        // Federal tax 8,380.05 + 55,866 x 20.5% (11,452.53) + 38,479 x 26%
        // (10,004.54) = 29,837.12, less the same credits 3,210.69 and
        // dividend credit 2,591.96: 24,034.47.
        // ON428: 2,598.02 + 51,448 x 9.15% (4,707.49) + 47,106 x 11.16%
        // (5,257.03) + 212 x 12.16% (25.78) = 12,588.32; less the credits
        // 841.61: 11,746.71. Surtax 20% x 6,192.71 (1,238.54) + 36% x
        // 4,638.71 (1,669.94) = 2,908.48; 14,655.19 less the dividend credit
        // 1,551.71 = 13,103.48; health premium 750: Ontario tax 13,853.48.
        // Total 37,887.95 less 35,000 deducted: 2,887.95 owing.
        {"Ontario dividends under the surtax",
         plus(employee("ON", "1969", "130000", "3867.50", "1049.12", "35000"),
              {"T4.box16A=188", "T5.box24=10000", "T5.box25=13800", "T5.box10=5000", "T5.box11=5750",
               "T5.box13=2000", "T1WS.carrying_charge2=500"}),
         {{"T1.line22215", 838},
          {"T1.line26000", 150212},
          {"T1.line42000", 24034.47},
          {"ON428.line68", 2908.48},
          {"ON428.line71", 13103.48},
          {"T1.line42800", 13853.48},
          {"T1.line43500", 37887.95},
          {"T1.line48400_48500", 2887.95}}},
        // Manitoba, age 60: pension 40,000 (T4A box 016); a T3 with capital
        // gains 8,000 (half taxable: 4,000), eligible dividends 3,000
        // (taxable 4,140) and foreign non-business income 1,000 with 150
        // foreign tax. Net and taxable income 40,000 + 4,140 + 1,000 + 4,000
        // = 49,140.
        // Federal tax 49,140 x 15% = 7,371; credits (15,705 + pension 2,000)
        // x 15% = 2,655.75; dividend credit 4,140 x 15.0198% = 621.82.
        // Foreign tax credit: 1,000 / 49,140 of the tax before the dividend
        // credit (7,371 - 2,655.75 = 4,715.25) is 95.96, under the 150 paid.
        // Net federal tax 7,371 - 2,655.75 - 621.82 - 95.96 = 3,997.47.
        // MB428: 47,000 x 10.8% (5,076) + 2,140 x 12.75% (272.85) = 5,348.85;
        // credits (15,780 + pension 1,000) x 10.8% = 1,812.24; dividend
        // credit 4,140 x 8% = 331.20; 3,205.41. Provincial foreign tax
        // credit: the 54.04 the federal credit left, under 1,000 / 49,140 of
        // 3,205.41 (65.23). Manitoba tax 3,151.37 (the family tax benefit,
        // 2,065 less 9% of 49,140, is nothing).
        // Total 7,148.84 less 6,000 deducted: 1,148.84 owing.
        {"Manitoba trust slip with foreign income",
         {"ID.dec31_province=MB", "ID.single=X", "ID.DOB_year=1964", "T3.box21=8000", "T3.box49=3000",
          "T3.box50=4140", "T3.box51=621.82", "T3.add_box1_num=25", "T3.add_box1_amount=1000",
          "T3.add_box2_num=34", "T3.add_box2_amount=150", "T4A.box016=40000", "T4A.box022=6000"},
         {{"T1.line12100", 1000},
          {"T1.line12700", 4000},
          {"T1.line23600", 49140},
          {"T1.line31400", 2000},
          {"T1.line40425", 621.82},
          {"T1.line40500", 95.96},
          {"T1.line42000", 3997.47},
          {"MB428.line61520", 331.20},
          {"MB428.line73", 54.04},
          {"T1.line42800", 3151.37},
          {"T1.line43500", 7148.84},
          {"T1.line48400_48500", 1148.84}}},
        // Newfoundland and Labrador, age 71: RRIF 25,000 (pension income at
        // 65), OAS 8,600, CPP 9,000. Net and taxable income 42,600, under the
        // 44,325 where the age amount starts to shrink.
        // Federal tax 42,600 x 15% = 6,390; credits (15,705 + 8,790 + 2,000
        // = 26,495) x 15% = 3,974.25; net federal tax 2,415.75.
        // NL428: 42,600 x 8.7% = 3,706.20. Age amount 6,905 less 15% of
        // (42,600 - 37,842) = 713.70: 6,191.30. Credits (10,818 + 6,191.30 +
        // pension 1,000 = 18,009.30) x 8.7% = 1,566.81. The low-income
        // reduction (974 less 16% of the income above 23,390) is nothing:
        // Newfoundland and Labrador tax 2,139.39.
        // Total 4,555.14 less 2,500 deducted: 2,055.14 owing.
        {"Newfoundland and Labrador RRIF pensioner",
         {"ID.dec31_province=NL", "ID.single=X", "ID.DOB_year=1953", "T4RIF.box16=25000", "T4RIF.box28=2500",
          "T4A(OAS).box18=8600", "T4A(P).box20=9000"},
         {{"T1.line11500", 25000},
          {"T1.line23600", 42600},
          {"T1.line30100", 8790},
          {"T1.line31400", 2000},
          {"T1.line42000", 2415.75},
          {"NL428.line58080", 6191.30},
          {"NL428.line58840", 1566.81},
          {"T1.line42800", 2139.39},
          {"T1.line43500", 4555.14},
          {"T1.line48400_48500", 2055.14}}},
        // British Columbia, age 42, pay 60,000, paying spousal support
        // 12,000: CPP 56,500 x 5.95% = 3,361.75 (base 2,796.75, enhanced 565),
        // EI 996. Net and taxable income 60,000 - 565 - 12,000 = 47,435.
        // Federal tax 7,115.25; credits (15,705 + 2,796.75 + 996 + 1,433 =
        // 20,930.75) x 15% = 3,139.61; net federal tax 3,975.64.
        // BC428: 47,435 x 5.06% = 2,400.21; credits (12,580 + 2,796.75 + 996
        // = 16,372.75) x 5.06% = 828.46; the tax reduction (562 less 3.56% of
        // the income above 24,338) is nothing: BC tax 1,571.75.
        // Total 5,547.39 against 9,000 deducted: 3,452.61 refunded.
        {"British Columbia support paid",
         plus(employee("BC", "1982", "60000", "3361.75", "996", "9000"),
              {"T1.line21999=12000", "T1.line22000=12000"}),
         {{"T1.line22000", 12000},
          {"T1.line23600", 47435},
          {"T1.line35000", 3139.61},
          {"T1.line42000", 3975.64},
          {"T1.line42800", 1571.75},
          {"T1.line43500", 5547.39},
          {"T1.line48400_48500", -3452.61}}},
        // British Columbia, age 40, receiving that support: pay 30,000, CPP
        // 26,500 x 5.95% = 1,576.75 (base 1,311.75, enhanced 265), EI 498.
        // Net and taxable income 30,000 + 12,000 - 265 = 41,735.
        // Federal tax 6,260.25; credits (15,705 + 1,311.75 + 498 + 1,433 =
        // 18,947.75) x 15% = 2,842.16; net federal tax 3,418.09.
        // BC428: 41,735 x 5.06% = 2,111.79; credits (12,580 + 1,311.75 + 498
        // = 14,389.75) x 5.06% = 728.12; the tax reduction (562 less 3.56% of
        // 17,397 = 619.33) is nothing: BC tax 1,383.67.
        // Total 4,801.76 less 2,500 deducted: 2,301.76 owing.
        {"British Columbia support received",
         plus(employee("BC", "1984", "30000", "1576.75", "498", "2500"),
              {"T1.line12799=12000", "T1.line12800=12000"}),
         {{"T1.line12800", 12000},
          {"T1.line23600", 41735},
          {"T1.line35000", 2842.16},
          {"T1.line42000", 3418.09},
          {"T1.line42800", 1383.67},
          {"T1.line43500", 4801.76},
          {"T1.line48400_48500", 2301.76}}},
        // New Brunswick, age 50: workers' compensation 20,000 and social
        // assistance 5,000 (T5007) with pay 10,000: CPP 6,500 x 5.95% =
        // 386.75 (base 321.75, enhanced 65), EI 166. Net income 35,000 - 65
        // = 34,935; line 25000 takes the 25,000 back out: taxable income
        // 9,935.
        // Federal tax 1,490.25 under the credits ((15,705 + 321.75 + 166 +
        // 1,433 = 17,625.75) x 15% = 2,643.86): nothing. NB428: 9,935 x 9.4%
        // = 933.89 under (13,044 + 321.75 + 166 = 13,531.75) x 9.4% =
        // 1,271.98: nothing.
        // Canada workers benefit on the net income: 27% x (10,000 - 3,000)
        // is over the 1,590 maximum, less 15% of (34,935 - 26,149) = 1,317.90:
        // 272.10. Refund 200 + 272.10 = 472.10.
        {"New Brunswick workers' compensation and social assistance",
         plus(employee("NB", "1974", "10000", "386.75", "166", "200"),
              {"T5007.box10=20000", "T5007.box11=5000", "S6.q1_no=X", "S6.q2_no=X", "S6.q3_no=X"}),
         {{"T1.line14700", 25000},
          {"T1.line23600", 34935},
          {"T1.line25000", 25000},
          {"T1.line26000", 9935},
          {"T1.line35000", 2643.86},
          {"T1.line42000", 0},
          {"NB428.line58840", 1271.98},
          {"T1.line42800", 0},
          {"T1.line45300", 272.10},
          {"T1.line48400_48500", -472.10}}},
        // ---- Ontario couple with child care and medical expenses,
        // Saskatchewan single parent, Alberta couple adopting, Northwest
        // Territories with the northern residents deduction, Yukon pensioner ----
        // Ontario, age 40, pay 85,000: CPP 3,867.50 (base 65,000 x 4.95% =
        // 3,217.50, enhanced 650), CPP2 (73,200 - 68,500) x 4% = 188, EI
        // 1,049.12; net income 85,000 - 838 = 84,162. Medical 4,000 less 3% x
        // 84,162 (2,524.86): 1,475.14.
        // Federal tax 8,380.05 + 28,295 x 20.5% (5,800.48) = 14,180.53; no
        // spouse amount (the spouse's net income is over 15,705); credits
        // (15,705 + 3,217.50 + 1,049.12 + 1,433 + 1,475.14 = 22,879.76) x 15%
        // = 3,431.96; net federal tax 10,748.57.
        // ON428: 51,446 x 5.05% (2,598.02) + 32,716 x 9.15% (2,993.51) =
        // 5,591.53; credits (12,399 + 3,217.50 + 1,049.12 + 1,475.14 =
        // 18,140.76) x 5.05% = 916.11; 4,675.42, under the surtax; health
        // premium 750. Total 16,173.99 less 17,000: refund 826.01.
        // The spouse, age 38, pay 30,000: CPP 26,500 x 5.95% = 1,576.75 (base
        // 1,311.75, enhanced 265), EI 498. Child care for children of 3 and
        // 7, 6,000 and 4,000: under the limits (8,000 + 5,000) and two-thirds
        // of the pay (20,000): 10,000. Net income 30,000 - 265 - 10,000 =
        // 19,735. Federal tax 2,960.25 less (15,705 + 1,311.75 + 498 + 1,433
        // = 18,947.75) x 15% = 2,842.16: 118.09.
        // ON428: 19,735 x 5.05% = 996.62 less (12,399 + 1,311.75 + 498 =
        // 14,208.75) x 5.05% = 717.54: 279.08; the tax reduction 2 x 286 -
        // 279.08 = 292.92 takes all of it; no health premium under 20,000.
        {"Ontario couple with child care and medical expenses",
         {"ID.dec31_province=ON", "ID.married=X", "ID.DOB_year=1984", "T4.province=ON", "T4.box14=85000",
          "T4.box16=3867.50", "T4.box16A=188", "T4.box18=1049.12", "T4.box22=17000", "MEDICAL.amount1=4000",
          "ID@2.DOB_year=1986", "T4@2.province=ON", "T4@2.box14=30000", "T4@2.box16=1576.75", "T4@2.box18=498",
          "T4@2.box22=2500", "T778@2.name_child1=Kid", "T778@2.year_child1=2021", "T778@2.expense_child1=6000",
          "T778@2.name_child2=Kid2", "T778@2.year_child2=2017", "T778@2.expense_child2=4000"},
         {{"T1.line23600", 84162},
          {"T1.line30300", 0},
          {"T1.line33200", 1475.14},
          {"T1.line35000", 3431.96},
          {"T1.line42000", 10748.57},
          {"ON428.line58840", 916.11},
          {"ON428.line68", 0},
          {"ON428.line89", 750},
          {"T1.line42800", 5425.42},
          {"T1.line43500", 16173.99},
          {"T1.line48400_48500", -826.01},
          {"T1@2.line21400", 10000},
          {"T1@2.line23600", 19735},
          {"T1@2.line35000", 2842.16},
          {"T1@2.line42000", 118.09},
          {"ON428@2.line58840", 717.54},
          {"ON428@2.line80", 292.92},
          {"T1@2.line42800", 0},
          {"T1@2.line43500", 118.09}},
         true},
        // Saskatchewan, single parent age 33 with a child born in 2019: pay
        // 42,000, CPP 38,500 x 5.95% = 2,290.75 (base 1,905.75, enhanced
        // 385), EI 697.20; child care 5,000. Net income 42,000 - 385 - 5,000
        // = 36,615.
        // Federal tax 5,492.25; credits (15,705 + eligible dependant 15,705 +
        // 1,905.75 + 697.20 + 1,433 = 35,445.95) x 15% = 5,316.89; net
        // federal tax 175.36.
        // SK428: 36,615 x 10.5% = 3,844.58, under the credits (18,491 +
        // equivalent-to-spouse 18,491 + 1,905.75 + 697.20 = 39,584.95, before
        // the child amount, x 10.5% = 4,156.42): nothing.
        // Canada workers benefit for a family: 27% x 39,000 is over the
        // 2,739 maximum; less 15% x (36,615 - 29,833) = 1,017.30: 1,721.70.
        // Refund 4,500 - 175.36 + 1,721.70 = 6,046.34.
        {"Saskatchewan single parent",
         plus(employee("SK", "1991", "42000", "2290.75", "697.20", "4500"),
              {"S5A.chart2_first_name=Kid", "S5A.chart2_relationship=child", "S5A.chart2_year=2019",
               "S5A.chart2_claim30400=X", "T778.name_child1=Kid", "T778.year_child1=2019",
               "T778.expense_child1=5000", "S6.q1_no=X", "S6.q2_no=X", "S6.q3_no=X", "S6.line38100_yes=X",
               "S6.line38102_yes=X", "SK428.child1_name=Kid", "SK428.child1_DOB_year=2019", "SK428.line58209=1"}),
         {{"T1.line21400", 5000},
          {"T1.line23600", 36615},
          {"T1.line30400", 15705},
          {"T1.line35000", 5316.89},
          {"T1.line42000", 175.36},
          {"SK428.line58160", 18491},
          {"T1.line42800", 0},
          {"T1.line45300", 1721.70},
          {"T1.line48400_48500", -6046.34}}},
        // Alberta couple, 45 and 43; the taxpayer's pay 100,000: CPP 3,867.50
        // (base 3,217.50, enhanced 650), CPP2 188, EI 1,049.12; net income
        // 99,162; the spouse has no income. Adoption expenses 12,000, under
        // both maximums.
        // Federal tax 8,380.05 + 43,295 x 20.5% (8,875.48) = 17,255.53;
        // credits (15,705 + spouse 15,705 + 3,217.50 + 1,049.12 + 1,433 +
        // adoption 12,000 = 49,109.62) x 15% = 7,366.44; net federal tax
        // 9,889.09.
        // AB428: 99,162 x 10% = 9,916.20; credits (21,885 + spouse 21,885 +
        // 3,217.50 + 1,049.12 + 12,000 = 60,036.62) x 10% = 6,003.66; Alberta
        // tax 3,912.54. Total 13,801.63 less 21,000: refund 7,198.37.
        {"Alberta couple with adoption expenses",
         {"ID.dec31_province=AB", "ID.married=X", "ID.DOB_year=1979", "T4.province=AB", "T4.box14=100000",
          "T4.box16=3867.50", "T4.box16A=188", "T4.box18=1049.12", "T4.box22=21000", "ID@2.DOB_year=1981",
          "S5A.chart2_first_name=Baby", "S5A.chart2_relationship=child", "S5A.chart2_year=2024",
          "S5A.chart2_claim31300=X", "S5A.chart2_amount31300=12000", "S5A.chart2_claim58330=X",
          "S5A.chart2_amount58330=12000"},
         {{"T1.line23600", 99162},
          {"T1.line30300", 15705},
          {"T1.line31300", 12000},
          {"T1.line35000", 7366.44},
          {"T1.line42000", 9889.09},
          {"AB428.line58120", 21885},
          {"AB428.line58330", 12000},
          {"AB428.line58840", 6003.66},
          {"T1.line42800", 3912.54},
          {"T1.line43500", 13801.63},
          {"T1.line48400_48500", -7198.37}},
         true},
        // Northwest Territories, age 35, pay 65,000: CPP 61,500 x 5.95% =
        // 3,659.25 (base 3,044.25, enhanced 615), EI 1,049.12; net income
        // 64,385. Northern residents deduction, zone A all of 2024: 366 x
        // (11 + 11) = 8,052 (under 20% of net income); taxable 56,333.
        // Federal tax 8,380.05 + 466 x 20.5% (95.53) = 8,475.58; credits
        // (15,705 + 3,044.25 + 1,049.12 + 1,433 = 21,231.37) x 15% = 3,184.71;
        // net federal tax 5,290.87.
        // NT428: 50,597 x 5.9% (2,985.22) + 5,736 x 8.6% (493.30) = 3,478.52;
        // credits (17,373 + 3,044.25 + 1,049.12 = 21,466.37) x 5.9% =
        // 1,266.52; territorial tax 2,212. Total 7,502.87.
        {"Northwest Territories with the northern residents deduction",
         plus(employee("NT", "1989", "65000", "3659.25", "1049.12", "12000"),
              {"T2222.line1_1=366", "T2222.line2_1=366"}),
         {{"T1.line23600", 64385},
          {"T1.line25500", 8052},
          {"T1.line26000", 56333},
          {"T1.line35000", 3184.71},
          {"T1.line42000", 5290.87},
          {"NT428.line58040", 17373},
          {"NT428.line58840", 1266.52},
          {"T1.line42800", 2212},
          {"T1.line43500", 7502.87}}},
        // Yukon, age 70: a pension of 30,000 (T4A box 16, 3,500 deducted),
        // OAS 8,600 and CPP 10,000; net and taxable income 48,600.
        // Age amount 8,790 - 15% x (48,600 - 44,325) = 8,148.75.
        // Federal tax 7,290; credits (15,705 + 8,148.75 + 2,000 = 25,853.75)
        // x 15% = 3,878.06; net federal tax 3,411.94.
        // YT428: 48,600 x 6.4% = 3,110.40; the same amounts x 6.4% =
        // 1,654.64; territorial tax 1,455.76. Total 4,867.70 less 3,500:
        // 1,367.70 owing.
        {"Yukon pensioner",
         {"ID.dec31_province=YT", "ID.single=X", "ID.DOB_year=1954", "T4A.box016=30000", "T4A.box022=3500",
          "T4A(OAS).box18=8600", "T4A(P).box20=10000"},
         {{"T1.line15000", 48600},
          {"T1.line30100", 8148.75},
          {"T1.line31400", 2000},
          {"T1.line35000", 3878.06},
          {"T1.line42000", 3411.94},
          {"YT428.line58080", 8148.75},
          {"YT428.line58840", 1654.64},
          {"T1.line42800", 1455.76},
          {"T1.line43500", 4867.70},
          {"T1.line48400_48500", 1367.70}}},
        // --- Self-employment in Ontario, a move in British Columbia, home
        // accessibility at 66, a newcomer to Ontario, a first home and a
        // multigenerational renovation in PEI, the training credit in
        // Manitoba.
        // Ontario, age 40, business income 80,000 (sales 120,000, expenses
        // 40,000), no employment. CPP on self-employment: (68,500 - 3,500) x
        // 11.9% = 7,735 (base 9.9% = 6,435, enhanced 2% = 1,300) and CPP2
        // (73,200 - 68,500) x 8% = 376; line 42100 8,111. Credit (31000):
        // half the base, 3,217.50. Deduction (22200): the other half of
        // everything, 4,055.50, plus the own share of the enhanced parts
        // (650 + 188): 4,893.50; nothing on 22215 (no employment).
        // Net and taxable income 75,106.50.
        // Federal tax 8,380.05 + 19,239.50 x 20.5% (3,944.10) = 12,324.15;
        // credits (15,705 + 3,217.50) x 15% = 2,838.38; net 9,485.77.
        // ON428: 2,598.02 + 23,660.50 x 9.15% (2,164.94) = 4,762.96; credits
        // (12,399 + 3,217.50) x 5.05% = 788.63; tax 3,974.33 (under the
        // surtax threshold 5,554 and over the reduction 2 x 286; no LIFT
        // without employment income). Health premium 600 + 25% x 3,106.50,
        // at most 750: 750. Line 42800 4,724.33.
        // Total 9,485.77 + 8,111 + 4,724.33 = 22,321.10, nothing paid.
        {"Ontario self-employed",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1984", "T2125.part1=X", "T2125.line_A=120000",
          "T2125.line8810=40000"},
         {{"T1.line13500", 80000},
          {"T1.line42100", 8111},
          {"T1.line22200", 4893.50},
          {"T1.line22215", 0},
          {"T1.line23600", 75106.50},
          {"T1.line26000", 75106.50},
          {"T1.line31000", 3217.50},
          {"T1.line35000", 2838.38},
          {"T1.line42000", 9485.77},
          {"ON428.line58280", 3217.50},
          {"ON428.line58840", 788.63},
          {"ON428.line88", 3974.33},
          {"ON428.line89", 750},
          {"T1.line42800", 4724.33},
          {"T1.line43500", 22321.10},
          {"T1.line48400_48500", 22321.10}}},
        // British Columbia, age 35, pay 55,000: CPP 51,500 x 5.95% =
        // 3,064.25 (base 2,549.25, enhanced 515), EI 913. Moving expenses
        // 4,000, under the 55,000 earned at the new work; child support paid
        // 6,000 is not deductible. Net and taxable income 50,485.
        // Federal tax 50,485 x 15% = 7,572.75; credits (15,705 + 2,549.25 +
        // 913 + 1,433 = 20,600.25) x 15% = 3,090.04; net 4,482.71.
        // BC428: 47,937 x 5.06% (2,425.61) + 2,548 x 7.7% (196.20) =
        // 2,621.81; credits (12,580 + 2,549.25 + 913 = 16,042.25) x 5.06% =
        // 811.74; tax 1,810.07; the reduction 562 - 3.56% x (50,485 -
        // 24,338) is nothing. Total 6,292.78 less 8,000: refund 1,707.22.
        {"British Columbia move and child support",
         plus(employee("BC", "1989", "55000", "3064.25", "913", "8000"),
              {"T1-M.employed=X", "T1-M.distance_line1=300", "T1-M.distance_line2=5", "T1-M.line4=4000",
               "T1-M.line22=55000", "T1.line21999=6000"}),
         {{"T1.line21900", 4000},
          {"T1.line22000", 0},
          {"T1.line23600", 50485},
          {"T1.line35000", 3090.04},
          {"T1.line42000", 4482.71},
          {"BC428.line58840", 811.74},
          {"T1.line42800", 1810.07},
          {"T1.line43500", 6292.78},
          {"T1.line48400_48500", -1707.22}}},
        // British Columbia, age 66, a pension of 50,000 and home
        // accessibility expenses of 5,000. Age amount 8,790 - 15% x (50,000 -
        // 44,325) = 7,938.75; credits (15,705 + 7,938.75 + 2,000 + 5,000 =
        // 30,643.75) x 15% = 4,596.56; net federal tax 7,500 - 4,596.56 =
        // 2,903.44. BC428: 2,425.61 + 2,063 x 7.7% (158.85) = 2,584.46; age
        // amount 5,641 - 15% x (50,000 - 41,993) = 4,439.95; credits (12,580
        // + 4,439.95 + 1,000 = 18,019.95) x 5.06% = 911.81; tax 1,672.65.
        {"British Columbia home accessibility at 66",
         {"ID.dec31_province=BC", "ID.single=X", "ID.DOB_year=1958", "T4A.box016=50000", "T1WS.amount1=5000"},
         {{"T1.line30100", 7938.75},
          {"T1.line31285", 5000},
          {"T1.line35000", 4596.56},
          {"T1.line42000", 2903.44},
          {"BC428.line58080", 4439.95},
          {"BC428.line58840", 911.81},
          {"T1.line42800", 1672.65}}},
        // Ontario, age 40, resident from 1 July 2024 (184 of 366 days), with
        // 30,000 of foreign income before: the personal amounts are
        // prorated, CPP, EI and the employment amount are not. Pay 40,000:
        // CPP 36,500 x 5.95% = 2,171.75 (base 1,806.75, enhanced 365), EI
        // 664. Net and taxable income 39,635.
        // Federal: 15,705 x 184 / 366 = 7,895.41; credits (7,895.41 +
        // 1,806.75 + 664 + 1,433 = 11,799.16) x 15% = 1,769.87; tax 39,635 x
        // 15% = 5,945.25; net 4,175.38.
        // ON428: 12,399 x 184 / 366 = 6,233.38; credits (6,233.38 + 1,806.75
        // + 664 = 8,704.13) x 5.05% = 439.56; tax 2,001.57 - 439.56 =
        // 1,562.01, over the reduction; no LIFT credit for a year not spent
        // in Canada throughout. Health premium 300 + 6% x 3,635, at most
        // 450: 450. Line 42800 2,012.01.
        // Total 6,187.39 less 5,000: 1,187.39 owing.
        {"Ontario newcomer from 1 July",
         plus(employee("ON", "1984", "40000", "2171.75", "664", "5000"),
              {"ID.immigrant=X", "ID.entry_month=7", "ID.entry_day=1", "APPENDIX.line52930=30000"}),
         {{"T1.line23600", 39635},
          {"T1.line30000", 7895.41},
          {"T1.line30800", 1806.75},
          {"T1.line31200", 664},
          {"T1.line31260", 1433},
          {"T1.line35000", 1769.87},
          {"T1.line42000", 4175.38},
          {"ON428.line58040", 6233.38},
          {"ON428.line58840", 439.56},
          {"ON428.line62140", 0},
          {"ON428.line88", 1562.01},
          {"ON428.line89", 450},
          {"T1.line42800", 2012.01},
          {"T1.line43500", 6187.39},
          {"T1.line48400_48500", 1187.39}}},
        // Prince Edward Island, age 29, pay 48,000: CPP 44,500 x 5.95% =
        // 2,647.75 (base 2,202.75, enhanced 445), EI 796.80; a first home
        // (10,000) and a multigenerational renovation of 20,000. Net and
        // taxable income 47,555.
        // Federal tax 7,133.25; credits (15,705 + 2,202.75 + 796.80 + 1,433
        // + 10,000 = 30,137.55) x 15% = 4,520.63; net 2,612.62.
        // PE428: 3,151.30 + 14,899 x 13.63% (2,030.73) = 5,182.03; credits
        // (13,500 + 2,202.75 + 796.80 = 16,499.55) x 9.65% = 1,592.21; tax
        // 3,589.82. Total 6,202.44.
        // Renovation credit 20,000 x 15% = 3,000, refundable: 6,000 + 3,000
        // paid, refund 2,797.56.
        {"Prince Edward Island first home and multigenerational renovation",
         plus(employee("PE", "1995", "48000", "2647.75", "796.80", "6000"),
              {"T1.line31270=10000", "S12.amount1=20000"}),
         {{"T1.line23600", 47555},
          {"T1.line31270", 10000},
          {"T1.line35000", 4520.63},
          {"T1.line42000", 2612.62},
          {"PE428.line58840", 1592.21},
          {"T1.line42800", 3589.82},
          {"T1.line43500", 6202.44},
          {"T1.line45355", 3000},
          {"T1.line48400_48500", -2797.56}}},
        // Manitoba, age 27, pay 45,000: CPP 41,500 x 5.95% = 2,469.25 (base
        // 2,054.25, enhanced 415), EI 747; tuition 3,000 over four full-time
        // months and a training credit limit of 1,000. Training credit: the
        // lesser of 3,000 x 50% and 1,000 = 1,000, which leaves 2,000 of
        // tuition. Net and taxable income 44,585.
        // Federal tax 6,687.75; credits (15,705 + 2,054.25 + 747 + 1,433 +
        // 2,000 = 21,939.25) x 15% = 3,290.89; net 3,396.86.
        // MB428: 44,585 x 10.8% = 4,815.18; tuition 2,000 and education
        // amount 4 x 400 = 1,600; credits (15,780 + 2,054.25 + 747 + 3,600 =
        // 22,181.25) x 10.8% = 2,395.58; tax 2,419.60 (no family tax
        // benefit: 2,065 < 9% x 44,585).
        // Total 5,816.46 less 5,500 and the 1,000 credit: refund 683.54.
        {"Manitoba training credit and tuition",
         plus(employee("MB", "1997", "45000", "2469.25", "747", "5500"),
              {"T2202.year=2024", "T2202.tuition1=3000", "T2202.fullTime1=4", "CARRY.training_credit=1000",
               "S11.training_credit=X"}),
         {{"T1.line23600", 44585},
          {"T1.line32300", 2000},
          {"T1.line35000", 3290.89},
          {"T1.line42000", 3396.86},
          {"MB428.line58560", 3600},
          {"MB428.line58840", 2395.58},
          {"MB428.line61470", 0},
          {"T1.line42800", 2419.60},
          {"T1.line43500", 5816.46},
          {"T1.line45350", 1000},
          {"T1.line48400_48500", -683.54}}},
        // ---- Ontario donations and political contributions, British
        // Columbia donations carried forward, Alberta caregiver of an infirm
        // parent, Manitoba disability transfer from a son, Ontario just over
        // the surtax threshold ----
        // Ontario, age 52, pay 95,000: CPP 3,867.50 (base 3,217.50, enhanced
        // 650), CPP2 188, EI 1,049.12; net and taxable income 95,000 - 838 =
        // 94,162. Donations 6,000, federal political contributions 500,
        // Ontario political contributions 300.
        // Federal tax 8,380.05 + 38,295 x 20.5% (7,850.475) = 16,230.53;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; donations 200 x 15% + 5,800 x 29% = 30 + 1,682 = 1,712;
        // line 35000 4,922.69; line 40600 11,307.84. Political credit 400 x
        // 75% + 100 x 50% = 350: net federal tax 10,957.84.
        // ON428: 2,598.02 + 42,716 x 9.15% (3,908.51) = 6,506.53; credits
        // 16,665.62 x 5.05% = 841.61; donations 200 x 5.05% + 5,800 x 11.16%
        // = 10.10 + 647.28 = 657.38; tax 6,506.53 - 1,498.99 = 5,007.54,
        // under the surtax; health premium 750: 5,757.54.
        // ON479: political credit 300 x 75% = 225 (line 47900).
        // Total 16,715.38 less 20,000 and 225: refund 3,509.62.
        {"Ontario donations and political contributions",
         plus(employee("ON", "1972", "95000", "3867.50", "1049.12", "20000"),
              {"T4.box16A=188", "DONATION.chart01_amount2=6000", "APPENDIX.line40900_1=500", "ON479.line63110=300"}),
         {{"T1.line23600", 94162},
          {"T1.line34900", 1712},
          {"T1.line35000", 4922.69},
          {"T1.line40600", 11307.84},
          {"T1.line41000", 350},
          {"T1.line42000", 10957.84},
          {"ON428.line58969", 657.38},
          {"ON428.line68", 0},
          {"ON479.political", 225},
          {"T1.line42800", 5757.54},
          {"T1.line43500", 16715.38},
          {"T1.line47900", 225},
          {"T1.line48400_48500", -3509.62}}},
        // British Columbia, age 58, pay 48,000: CPP 44,500 x 5.95% = 2,647.75
        // (base 2,202.75, enhanced 445), EI 796.80; net and taxable income
        // 47,555. Donations 900 and 1,100 carried forward from 2023: 2,000,
        // under 75% of net income. BC political contributions 200.
        // Federal tax 7,133.25; credits (15,705 + 2,202.75 + 796.80 + 1,433
        // = 20,137.55) x 15% = 3,020.63; donations 30 + 1,800 x 29% = 552;
        // net federal tax 7,133.25 - 3,572.63 = 3,560.62.
        // BC428: 47,555 x 5.06% = 2,406.28; credits (12,580 + 2,202.75 +
        // 796.80 = 15,579.55) x 5.06% = 788.33; donations 200 x 5.06% +
        // 1,800 x 16.8% = 10.12 + 302.40 = 312.52; 1,305.43; the tax
        // reduction 547 - 3.56% x (47,555 - 24,338) is nothing; political
        // credit 100 x 75% + 100 x 50% = 125: 1,180.43.
        // Total 4,741.05 less 6,500: refund 1,758.95.
        {"British Columbia donations carried forward and political contributions",
         plus(employee("BC", "1966", "48000", "2647.75", "796.80", "6500"),
              {"DONATION.chart01_amount2=900", "DONATION.chart03_amount5=1100", "BC428.line60400=200"}),
         {{"S9.line34000", 2000},
          {"T1.line34900", 552},
          {"T1.line35000", 3572.63},
          {"T1.line42000", 3560.62},
          {"BC428.line58840", 788.33},
          {"BC428.line58969", 312.52},
          {"BC428.political", 125},
          {"T1.line42800", 1180.43},
          {"T1.line43500", 4741.05},
          {"T1.line48400_48500", -1758.95}}},
        // Alberta, age 45, pay 60,000: CPP 56,500 x 5.95% = 3,361.75 (base
        // 2,796.75, enhanced 565), EI 996; net and taxable income 59,435. His
        // infirm mother of 70 lives with him, net income 12,000, medical
        // expenses 5,000.
        // Federal: caregiver 8,375 (12,000 is under 19,666); her medical
        // expenses 5,000 - 3% x 12,000 = 4,640. Tax 8,380.05 + 3,568 x 20.5%
        // (731.44) = 9,111.49; credits (15,705 + 8,375 + 2,796.75 + 996 +
        // 1,433 + 4,640 = 33,945.75) x 15% = 5,091.86; net 4,019.63.
        // AB428: 59,435 x 10% = 5,943.50; caregiver 12,669 in full (2023's
        // 12,158 indexed by 4.2%; her 12,000 is far under the point where it
        // starts to fall); medical 4,640; credits (21,885 + 2,796.75 + 996 +
        // 12,669 + 4,640 = 42,986.75) x 10% = 4,298.68; tax 1,644.82.
        // Total 5,664.45 less 9,000: refund 3,335.55.
        {"Alberta caregiver of an infirm parent",
         plus(employee("AB", "1979", "60000", "3361.75", "996", "9000"),
              {"S5A.chart2_first_name=Mom", "S5A.chart2_relationship=parent", "S5A.chart2_year=1954",
               "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", "S5A.chart2_net_income=12000",
               "S5A.chart2_claim30450=X", "S5A.chart2_claim33199=X", "S5A.line33199_line1=5000",
               "S5A.chart2_claim58400=X"}),
         {{"T1.line30450", 8375},
          {"T1.line33199", 4640},
          {"T1.line35000", 5091.86},
          {"T1.line42000", 4019.63},
          {"AB428.line58400", 12669},
          {"AB428.line58729", 4640},
          {"AB428.line58840", 4298.68},
          {"T1.line42800", 1644.82},
          {"T1.line43500", 5664.45},
          {"T1.line48400_48500", -3335.55}}},
        // Manitoba, age 40, pay 55,000: CPP 51,500 x 5.95% = 3,064.25 (base
        // 2,549.25, enhanced 515), EI 913; net and taxable income 54,485. A
        // son of 20 with the disability tax credit and a net income of 3,000,
        // under his own basic amount: the whole disability amount transfers.
        // Federal tax 8,172.75; credits (15,705 + 2,549.25 + 913 + 1,433 +
        // 9,872 = 30,472.25) x 15% = 4,570.84; net 3,601.91.
        // MB428: 5,076 + 7,485 x 12.75% (954.34) = 6,030.34; disability
        // transferred 6,180; credits (15,780 + 2,549.25 + 913 + 6,180 =
        // 25,422.25) x 10.8% = 2,745.60; tax 3,284.74 (no family tax
        // benefit: 9% of 54,485 is over the amounts).
        // Total 6,886.65 less 8,000: refund 1,113.35.
        {"Manitoba disability transferred from a son",
         plus(employee("MB", "1984", "55000", "3064.25", "913", "8000"),
              {"S5A.chart2_first_name=Son", "S5A.chart2_relationship=child", "S5A.chart2_year=2004",
               "S5A.chart2_infirmity_yes=X", "S5A.chart2_net_income=3000", "S5A.chart2_claim31800=X"}),
         {{"T1.line31800", 9872},
          {"T1.line35000", 4570.84},
          {"T1.line42000", 3601.91},
          {"MB428.line58480", 6180},
          {"MB428.line58840", 2745.60},
          {"MB428.line61470", 0},
          {"T1.line42800", 3284.74},
          {"T1.line43500", 6886.65},
          {"T1.line48400_48500", -1113.35}}},
        // Ontario, age 35, pay 93,801 (CPP 3,867.50, CPP2 188, EI 1,049.12):
        // taxable income 92,963, chosen so that Ontario tax lands just over
        // the first surtax threshold.
        // Federal tax 8,380.05 + 37,096 x 20.5% (7,604.68) = 15,984.73;
        // credits 21,404.62 x 15% = 3,210.69; net 12,774.04.
        // ON428: 2,598.02 + 41,517 x 9.15% (3,798.81) = 6,396.83; credits
        // 16,665.62 x 5.05% = 841.61; tax 5,555.22; surtax (5,555.22 -
        // 5,554) x 20% = 0.24; 5,555.46; health premium 750: 6,305.46.
        // Total 19,079.50 less 14,000: 5,079.50 owing.
        {"Ontario just over the surtax threshold",
         plus(employee("ON", "1989", "93801", "3867.50", "1049.12", "14000"), {"T4.box16A=188"}),
         {{"T1.line26000", 92963},
          {"T1.line42000", 12774.04},
          {"ON428.line58840", 841.61},
          {"ON428.line62", 5555.22},
          {"ON428.line68", 0.24},
          {"ON428.line89", 750},
          {"T1.line42800", 6305.46},
          {"T1.line43500", 19079.50},
          {"T1.line48400_48500", 5079.50}}},
        // ---- Employment deductions: commission expenses, tradesperson's
        // tools, school supplies, union dues and RPP, clergy residence,
        // student loan interest (Ontario, BC, Nova Scotia, Manitoba).
        //
        // Ontario, age 40, commission salesperson, pay 70,000 (commissions
        // 40,000): CPP 65,000 x 5.95% = 3,867.50 (base 3,217.50, enhanced
        // 650) and CPP2 1,500 x 4% = 60, so line 22215 710. T777: advertising
        // 3,000 + car 5,000 (all employment kilometres) + half of 800 meals =
        // 8,400, under the commissions. Net and taxable income 60,890.
        // Federal tax 8,380.05 + 5,023 x 20.5% (1,029.72) = 9,409.77; credits
        // (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; net federal tax 6,199.08.
        // ON428: 2,598.02 + 9,444 x 9.15% (864.13) = 3,462.15; credits
        // (12,399 + 3,217.50 + 1,049.12 = 16,665.62) x 5.05% = 841.61; tax
        // 2,620.54 (no surtax, no reduction: 2 x 286 < tax; LIFT 875 - 5% x
        // 28,390 is nothing). Health premium 450 + 25% x 12,890, at most
        // 600: 600. Line 42800 3,220.54. Total 9,419.62 less 12,000: refund
        // 2,580.38.
        {"Ontario commission employee with employment expenses",
         plus(employee("ON", "1984", "70000", "3867.50", "1049.12", "12000"),
              {"T4.box16A=60", "T4.add_box1_num=42", "T4.add_box1_amount=40000", "T777.line8520=3000",
               "T777.line3=1000", "T777.line4=1000", "T777.line5=5000", "T777.line8523_1=800"}),
         {{"T1.line10120", 40000},
          {"T1.line22215", 710},
          {"T1.line22900", 8400},
          {"T1.line26000", 60890},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 6199.08},
          {"ON428.line58840", 841.61},
          {"ON428.line62140", 0},
          {"ON428.line89", 600},
          {"T1.line42800", 3220.54},
          {"T1.line43500", 9419.62},
          {"T1.line48400_48500", -2580.38}}},
        // British Columbia, age 30, tradesperson, pay 55,000: CPP 51,500 x
        // 5.95% = 3,064.25 (base 2,549.25, enhanced 515), EI 913. Tools
        // 2,800: 2,800 - 1,433 = 1,367, at most 1,000 on line 22900. Net and
        // taxable income 53,485.
        // Federal tax 8,022.75; credits (15,705 + 2,549.25 + 913 + 1,433 =
        // 20,600.25) x 15% = 3,090.04; net federal tax 4,932.71.
        // BC428: 47,937 x 5.06% (2,425.61) + 5,548 x 7.7% (427.20) =
        // 2,852.81; credits (12,580 + 2,549.25 + 913 = 16,042.25) x 5.06% =
        // 811.74; tax 2,041.07 (the reduction, 547 less 3.56% of the income
        // above 24,338, is nothing). Total 6,973.78 less 8,000: refund
        // 1,026.22.
        {"British Columbia tradesperson's tools",
         plus(employee("BC", "1994", "55000", "3064.25", "913", "8000"), {"T777.line1770=1000"}),
         {{"T1.line22900", 1000},
          {"T1.line23600", 53485},
          {"T1.line35000", 3090.04},
          {"T1.line42000", 4932.71},
          {"BC428.line58840", 811.74},
          {"BC428.line79", 0},
          {"T1.line42800", 2041.07},
          {"T1.line43500", 6973.78},
          {"T1.line48400_48500", -1026.22}}},
        // Nova Scotia, age 45, teacher, pay 68,000: CPP 64,500 x 5.95% =
        // 3,837.75 (base 3,192.75, enhanced 645), EI 1,049.12; RPP 4,000,
        // union dues 1,100. Net and taxable income 62,255. School supplies
        // 1,200, at most 1,000: 25% = 250 refundable (line 46900).
        // Federal tax 8,380.05 + 6,388 x 20.5% (1,309.54) = 9,689.59; credits
        // (15,705 + 3,192.75 + 1,049.12 + 1,433 = 21,379.87) x 15% =
        // 3,206.98; net federal tax 6,482.61.
        // NS428: 2,600.96 + 29,590 x 14.95% (4,423.71) + 3,075 x 16.67%
        // (512.60) = 7,537.27. Basic personal amount 8,481 + 3,000 - 6% x
        // 37,255 (2,235.30) = 9,245.70; credits (9,245.70 + 3,192.75 +
        // 1,049.12 = 13,487.57) x 8.79% = 1,185.56; tax 6,351.71.
        // Total 12,834.32 less 11,000 and 250: 1,584.32 owing.
        {"Nova Scotia teacher with school supplies, union dues and RPP",
         plus(employee("NS", "1979", "68000", "3837.75", "1049.12", "11000"),
              {"T4.box20=4000", "T4.box44=1100", "T1.line46800=1000"}),
         {{"T1.line20700", 4000},
          {"T1.line21200", 1100},
          {"T1.line23600", 62255},
          {"T1.line35000", 3206.98},
          {"T1.line42000", 6482.61},
          {"NS428.line58040", 9245.70},
          {"NS428.line58840", 1185.56},
          {"T1.line42800", 6351.71},
          {"T1.line43500", 12834.32},
          {"T1.line46900", 250},
          {"T1.line48400_48500", 1584.32}}},
        // Manitoba, age 50, clergy, pay 45,000: CPP 41,500 x 5.95% =
        // 2,469.25 (base 2,054.25, enhanced 415), EI 747. Residence
        // deduction: the more of a third of 45,000 (15,000) and 12 x 1,000
        // (10,000 at most), capped by the rental value 10,000: 10,000. Net
        // and taxable income 34,585.
        // Federal tax 5,187.75; credits (15,705 + 2,054.25 + 747 + 1,433 =
        // 19,939.25) x 15% = 2,990.89; net federal tax 2,196.86.
        // MB428: 34,585 x 10.8% = 3,735.18; credits (15,780 + 2,054.25 + 747
        // = 18,581.25) x 10.8% = 2,006.78; tax 1,728.40 (no family tax
        // benefit: 2,065 < 9% x 34,585). Total 3,925.26.
        // Workers benefit: 27% x (45,000 - 3,000) = 11,340, at most 1,590,
        // less 15% x (34,585 - 26,149) = 1,265.40: 324.60. Refund 5,000 +
        // 324.60 - 3,925.26 = 1,399.34.
        {"Manitoba clergy residence deduction",
         plus(employee("MB", "1974", "45000", "2469.25", "747", "5000"),
              {"T1223.line1=45000", "T1223.line3=12", "T1223.line6=10000"}),
         {{"T1.line23100", 10000},
          {"T1.line23600", 34585},
          {"T1.line35000", 2990.89},
          {"T1.line42000", 2196.86},
          {"MB428.line58840", 2006.78},
          {"MB428.line61470", 0},
          {"T1.line42800", 1728.40},
          {"T1.line43500", 3925.26},
          {"T1.line45300", 324.60},
          {"T1.line48400_48500", -1399.34}}},
        // Ontario, age 28, apprentice mechanic, pay 40,000: CPP 36,500 x
        // 5.95% = 2,171.75 (base 1,806.75, enhanced 365), EI 664. Tools
        // 2,500: 2,500 - 1,433 = 1,067, at most 1,000. Net and taxable
        // income 38,635; student loan interest 600.
        // Federal tax 5,795.25; credits (15,705 + 1,806.75 + 664 + 1,433 +
        // 600 = 20,208.75) x 15% = 3,031.31; net federal tax 2,763.94 (the
        // workers benefit ends at 26,149 + 1,590 / 15% = 36,749).
        // ON428: 38,635 x 5.05% = 1,951.07; credits (12,399 + 1,806.75 + 664
        // + 600 = 15,469.75) x 5.05% = 781.22; tax 1,169.85, above the
        // reduction 572. LIFT 875 - 5% x (38,635 - 32,500) = 568.25: 601.60.
        // Health premium 300 + 6% x 2,635, at most 450: 450. Line 42800
        // 1,051.60. Total 3,815.54 less 4,000: refund 184.46.
        {"Ontario apprentice with tools and student loan interest",
         plus(employee("ON", "1996", "40000", "2171.75", "664", "4000"),
              {"T777.line1770=1000", "T1.line31900=600"}),
         {{"T1.line22900", 1000},
          {"T1.line23600", 38635},
          {"T1.line35000", 3031.31},
          {"T1.line42000", 2763.94},
          {"ON428.line58840", 781.22},
          {"ON428.line80", 0},
          {"ON428.line62140", 568.25},
          {"ON428.line89", 450},
          {"T1.line42800", 1051.60},
          {"T1.line43500", 3815.54},
          {"T1.line45300", 0},
          {"T1.line48400_48500", -184.46}}},
        // --- Capital property: shares sold at a gain and at a loss in
        // Ontario, a cottage in British Columbia, an allowable business
        // investment loss in Alberta, net capital losses of other years in
        // Saskatchewan, qualified small business corporation shares with the
        // capital gains deduction in Ontario.
        // Ontario, age 50, pay 80,000: CPP 3,867.50 (base 3,217.50, enhanced
        // 650), CPP2 188, EI 1,049.12. Shares on a T5008: proceeds 30,000,
        // cost 18,000, outlays 200, gain 11,800; other shares on Schedule 3:
        // 5,000 - 9,000 = -4,000. Net gain 7,800, taxable 3,900. Net and
        // taxable income 80,000 + 3,900 - 838 = 83,062.
        // Federal tax 8,380.05 + 27,195 x 20.5% (5,574.98) = 13,955.03;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; net 10,744.34.
        // ON428: 2,598.02 + 31,616 x 9.15% (2,892.86) = 5,490.88; credits
        // (12,399 + 3,217.50 + 1,049.12 = 16,665.62) x 5.05% = 841.61; tax
        // 4,649.27, under the 5,554 surtax threshold, no reduction, no LIFT
        // credit (83,062 is far over 32,500 + 875 / 5%); health premium 750.
        // Ontario 5,399.27. Total 16,143.61 less 15,000: 1,143.61 owing.
        {"Ontario shares sold at a gain and at a loss",
         plus(employee("ON", "1974", "80000", "3867.50", "1049.12", "15000"),
              {"T4.box16A=188", "T5008.box21=30000", "T5008.box20=18000", "T5008.outlays=200",
               "S3.third_proceeds=5000", "S3.third_ACB=9000"}),
         {{"S3.line13200", 7800},
          {"T1.line12700", 3900},
          {"T1.line22215", 838},
          {"T1.line26000", 83062},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 10744.34},
          {"ON428.line58840", 841.61},
          {"ON428.line88", 4649.27},
          {"ON428.line89", 750},
          {"T1.line42800", 5399.27},
          {"T1.line43500", 16143.61},
          {"T1.line48400_48500", 1143.61}}},
        // British Columbia, age 62, a pension of 50,000 (T4A box 16, 8,000
        // deducted) and a cottage that was never a principal residence sold
        // for 400,000 (cost 250,000): gain 150,000, taxable 75,000. Net and
        // taxable income 125,000. No age amount before 65.
        // Federal tax 8,380.05 + 55,866 x 20.5% (11,452.53) + 13,267 x 26%
        // (3,449.42) = 23,282.00; credits (15,705 + 2,000) x 15% = 2,655.75;
        // net 20,626.25.
        // Minimum tax: 125,000 + the other half of the gain = 200,000; less
        // 173,205 = 26,795 x 20.5% (5,492.98) less half the credits
        // (1,327.88): 4,165.10, far under the regular tax: none.
        // BC428: 47,937 x 5.06% + 47,938 x 7.7% + 14,201 x 10.5% = 7,607.94
        // (7,607.9432) + 14,924 x 12.29% (1,834.16) = 9,442.10; credits
        // (12,580 + 1,000) x 5.06% = 687.15; tax 8,754.95, no reduction.
        // Total 29,381.20 less 8,000: 21,381.20 owing.
        {"British Columbia cottage",
         {"ID.dec31_province=BC", "ID.single=X", "ID.DOB_year=1962", "T4A.box016=50000", "T4A.box022=8000",
          "S3.forth_proceeds=400000", "S3.forth_ACB=250000"},
         {{"T1.line12700", 75000},
          {"T1.line26000", 125000},
          {"T1.line31400", 2000},
          {"T1.line35000", 2655.75},
          {"T1.line40400", 23282},
          {"T691.part1_line83", 200000},
          {"T691.part1_line108", 4165.10},
          {"T1.line42000", 20626.25},
          {"BC428.line58360", 1000},
          {"BC428.line58840", 687.15},
          {"T1.line42800", 8754.95},
          {"T1.line43500", 29381.20},
          {"T1.line48400_48500", 21381.20}}},
        // Alberta, age 45, pay 70,000: CPP 3,867.50 (base 3,217.50, enhanced
        // 650), CPP2 60, EI 1,049.12. A business investment loss of 20,000:
        // allowable half 10,000. Net and taxable income 70,000 - 710 - 10,000
        // = 59,290.
        // Federal tax 8,380.05 + 3,423 x 20.5% (701.72) = 9,081.77; credits
        // 21,404.62 x 15% = 3,210.69; net 5,871.08.
        // AB428: 5,929.00 less (21,885 + 3,217.50 + 1,049.12 = 26,151.62) x
        // 10% (2,615.16) = 3,313.84. Total 9,184.92 less 12,000: refund
        // 2,815.08.
        {"Alberta allowable business investment loss",
         plus(employee("AB", "1979", "70000", "3867.50", "1049.12", "12000"),
              {"T4.box16A=60", "LOSS.bussInvest_amount1=20000", "LOSS.bussInvest_thisyear=20000"}),
         {{"T1.line21699", 20000},
          {"T1.line21700", 10000},
          {"T1.line23600", 59290},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 5871.08},
          {"AB428.line58840", 2615.16},
          {"T1.line42800", 3313.84},
          {"T1.line43500", 9184.92},
          {"T1.line48400_48500", -2815.08}}},
        // Saskatchewan, age 55, pay 40,000: CPP 36,500 x 5.95% = 2,171.75
        // (base 1,806.75, enhanced 365), EI 664. A T3 capital gain of 12,000
        // (taxable 6,000) and 4,000 of net capital losses of other years
        // against it. Net income 40,000 + 6,000 - 365 = 45,635; taxable
        // 41,635.
        // Federal tax 6,245.25; credits (15,705 + 1,806.75 + 664 + 1,433 =
        // 19,608.75) x 15% = 2,941.31; net 3,303.94.
        // SK428: 41,635 x 10.5% (4,371.68) less (18,491 + 1,806.75 + 664 =
        // 20,961.75) x 10.5% (2,200.98) = 2,170.70. Total 5,474.64 less
        // 4,500: 974.64 owing.
        {"Saskatchewan net capital losses of other years",
         plus(employee("SK", "1969", "40000", "2171.75", "664", "4500"),
              {"T3.box21=12000", "LOSS.capital_amount5_1=4000", "LOSS.capital_thisyear=4000"}),
         {{"T1.line12700", 6000},
          {"T1.line23600", 45635},
          {"T1.line25300", 4000},
          {"T1.line26000", 41635},
          {"T1.line35000", 2941.31},
          {"T1.line42000", 3303.94},
          {"SK428.line58840", 2200.98},
          {"T1.line42800", 2170.70},
          {"T1.line43500", 5474.64},
          {"T1.line48400_48500", 974.64}}},
        // Ontario, age 60, pay 50,000: CPP 46,500 x 5.95% = 2,766.75 (base
        // 2,301.75, enhanced 465), EI 830. Qualified small business
        // corporation shares sold in September: gain 300,000, taxable
        // 150,000, all of it deducted (the limit after June 24 is 1,250,000 x
        // 50% = 625,000). Net income 199,535; taxable income 49,535.
        // The basic personal amount follows net income: 15,705 - 1,549 x
        // 26,330 / 73,547 (554.55) = 15,150.45.
        // Federal tax 7,430.25; credits (15,150.45 + 2,301.75 + 830 + 1,433
        // = 19,715.20) x 15% = 2,957.28; net 4,472.97.
        // Minimum tax: 49,535 + the other half of the gain 150,000 + half
        // the enhanced CPP 232.50 = 199,767.50, less 40% of the deduction
        // (60,000; the gain counts at 30%): 139,767.50, under the 173,205
        // exemption: none.
        // ON428: 49,535 x 5.05% (2,501.52) less (12,399 + 2,301.75 + 830 =
        // 15,530.75) x 5.05% (784.30) = 1,717.22; no reduction (572 is
        // less), no LIFT credit on a net income of 199,535; health premium
        // 600. Ontario 2,317.22. Total 6,790.19 less 7,000: refund 209.81.
        {"Ontario small business shares with the capital gains deduction",
         plus(employee("ON", "1964", "50000", "2766.75", "830", "7000"),
              {"S3.first_proceeds=400000", "S3.first_ACB=100000"}),
         {{"T1.line12700", 150000},
          {"T1.line23600", 199535},
          {"T1.line25400", 150000},
          {"T1.line26000", 49535},
          {"T1.line30000", 15150.45},
          {"T1.line35000", 2957.28},
          {"T691.part1_line94", 139767.50},
          {"T691.part1_line108", 0},
          {"T1.line42000", 4472.97},
          {"ON428.line58840", 784.30},
          {"ON428.line88", 1717.22},
          {"ON428.line89", 600},
          {"T1.line42800", 2317.22},
          {"T1.line43500", 6790.19},
          {"T1.line48400_48500", -209.81}}},
        // --- Savings plans and students: FHSA and RRSP deductions in
        // Ontario, a British Columbia student with a scholarship and an RESP
        // payment, a Home Buyers' Plan shortfall in Alberta, employment
        // expenses with the GST rebate in Saskatchewan, an Ontario RRIF
        // pensioner.
        // Ontario, age 29, pay 62,000: CPP 58,500 x 5.95% = 3,480.75 (base
        // 2,895.75, enhanced 585), EI 1,029.20. FHSA contributions 8,000 (the
        // annual limit) and RRSP contributions 3,000 (limit 10,000), both
        // deducted: net and taxable income 62,000 - 8,000 - 3,000 - 585 =
        // 50,415.
        // Federal tax 50,415 x 15% = 7,562.25; credits (15,705 + 2,895.75 +
        // 1,029.20 + 1,433 = 21,062.95) x 15% = 3,159.44; net 4,402.81.
        // ON428: 50,415 x 5.05% = 2,545.96 less (12,399 + 2,895.75 +
        // 1,029.20 = 16,323.95) x 5.05% (824.36) = 1,721.60; the 572
        // reduction is nothing, LIFT (875 less 5% of 50,415 - 32,500 =
        // 895.75) nothing; health premium 600. Ontario 2,321.60.
        // Total 6,724.41 less 10,000: refund 3,275.59.
        {"Ontario FHSA and RRSP",
         plus(employee("ON", "1995", "62000", "3480.75", "1029.20", "10000"),
              {"T4FHSA.box18=8000", "S15.line68930_yes=X", "S7.RRSPLimit=10000", "RRSP(R).prior_year_amount=3000"}),
         {{"T1.line20805", 8000},
          {"T1.line20800", 3000},
          {"T1.line22215", 585},
          {"T1.line26000", 50415},
          {"T1.line35000", 3159.44},
          {"T1.line42000", 4402.81},
          {"ON428.line58840", 824.36},
          {"ON428.line89", 600},
          {"T1.line42800", 2321.60},
          {"T1.line43500", 6724.41},
          {"T1.line48400_48500", -3275.59}}},
        // British Columbia, age 21, a full-time student for 8 months, tuition
        // 7,000; a scholarship of 8,000 (T4A box 105), all exempt with the
        // full-time enrolment; RESP educational assistance 6,000 (box 042,
        // line 13000); pay 12,000: CPP 8,500 x 5.95% = 505.75 (base 420.75,
        // enhanced 85), EI 199.20. Total income 18,000, net and taxable
        // 17,915.
        // Federal tax 2,687.25; credits before tuition 15,705 + 420.75 +
        // 199.20 + 1,433 = 17,757.95, so Schedule 11 claims 17,915 -
        // 17,757.95 = 157.05 and carries 6,842.95 forward. Net federal tax 0.
        // BC428: 17,915 x 5.06% = 906.50; credits before tuition 12,580 +
        // 420.75 + 199.20 = 13,199.95, so BC(S11) claims 17,915 - 13,199.95
        // = 4,715.05 and the credits are 17,915 x 5.06% = 906.50: BC tax 0.
        // B.C. sales tax credit 75 - 2% of (17,915 - 15,000) = 16.70. No
        // Canada workers benefit (a full-time student).
        // Refund 300 + 16.70 = 316.70.
        {"British Columbia student with a scholarship and an RESP payment",
         plus(employee("BC", "2003", "12000", "505.75", "199.20", "300"),
              {"T4A.add_box1_num=105", "T4A.add_box1_amount=8000", "T4A.add_box2_num=042",
               "T4A.add_box2_amount=6000", "T4A.education_amount_eligible=X", "T2202.year=2024",
               "T2202.tuition1=7000", "T2202.fullTime1=8", "S6.q1_yes=X"}),
         {{"T1.line13010", 0},
          {"T1.line13000", 6000},
          {"T1.line15000", 18000},
          {"T1.line26000", 17915},
          {"T1.line32300", 157.05},
          {"S11.line25", 6842.95},
          {"T1.line42000", 0},
          {"BC428.line58560", 4715.05},
          {"BC428.line58840", 906.50},
          {"T1.line42800", 0},
          {"T1.line45300", 0},
          {"T1.line47900", 16.70},
          {"T1.line48400_48500", -316.70}}},
        // Alberta, age 40, pay 85,000: CPP 3,867.50 (base 3,217.50, enhanced
        // 650), CPP2 (73,200 - 68,500) x 4% = 188, EI 1,049.12. HBP repayment
        // due 2,000, 1,000 repaid out of 6,000 of RRSP contributions: the
        // 1,000 shortfall is income (line 12900) and 5,000 is deducted.
        // Net and taxable income 86,000 - 5,000 - 838 = 80,162.
        // Federal tax 8,380.05 + 24,295 x 20.5% (4,980.48) = 13,360.53;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; net 10,149.84.
        // AB428: 8,016.20 less (21,885 + 3,217.50 + 1,049.12 = 26,151.62) x
        // 10% (2,615.16) = 5,401.04. Total 15,550.88 less 16,000: refund
        // 449.12.
        {"Alberta HBP repayment shortfall",
         plus(employee("AB", "1984", "85000", "3867.50", "1049.12", "16000"),
              {"T4.box16A=188", "CARRY.HBPRepay=2000", "CARRY.HBPBalance=10000", "S7.RRSPLimit=20000",
               "RRSP(R).prior_year_amount=6000", "S7.line24600=1000"}),
         {{"T1.line12900", 1000},
          {"T1.line20800", 5000},
          {"T1.line22215", 838},
          {"T1.line26000", 80162},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 10149.84},
          {"AB428.line58840", 2615.16},
          {"T1.line42800", 5401.04},
          {"T1.line48400_48500", -449.12}}},
        // Saskatchewan, age 50, pay 60,000: CPP 56,500 x 5.95% = 3,361.75
        // (base 2,796.75, enhanced 565), EI 996. Supplies 2,000 on form T777,
        // 1,800 of them with GST at 5%: GST370 rebate 1,800 x 5/105 = 85.71.
        // Net and taxable income 60,000 - 2,000 - 565 = 57,435.
        // Federal tax 8,380.05 + 1,568 x 20.5% (321.44) = 8,701.49; credits
        // (15,705 + 2,796.75 + 996 + 1,433 = 20,930.75) x 15% = 3,139.61;
        // net 5,561.88.
        // SK428: 52,057 x 10.5% (5,465.99) + 5,378 x 12.5% (672.25) =
        // 6,138.24 less (18,491 + 2,796.75 + 996 = 22,283.75) x 10.5%
        // (2,339.79) = 3,798.45. Total 9,360.33 less 9,000 and the 85.71
        // rebate: 274.62 owing.
        {"Saskatchewan employment expenses with the GST rebate",
         plus(employee("SK", "1974", "60000", "3361.75", "996", "9000"),
              {"T777.line8810=2000", "GST370.tax_year=2024", "GST370.line1=1800"}),
         {{"T1.line22900", 2000},
          {"T1.line26000", 57435},
          {"T1.line35000", 3139.61},
          {"T1.line42000", 5561.88},
          {"SK428.line58840", 2339.79},
          {"T1.line42800", 3798.45},
          {"T1.line45700", 85.71},
          {"T1.line48400_48500", 274.62}}},
        // Ontario, age 67, single: OAS 8,600, CPP 12,000, RRIF 30,000 (tax
        // 4,000). Net and taxable income 50,600, under the OAS recovery.
        // Federal tax 7,590; age amount 8,790 - 15% x (50,600 - 44,325) =
        // 7,848.75; pension amount 2,000 (RRIF at 65). Credits (15,705 +
        // 7,848.75 + 2,000 = 25,553.75) x 15% = 3,833.06; net 3,756.94.
        // ON428: 2,555.30; age amount 6,054 - 15% x (50,600 - 45,068) =
        // 5,224.20; pension 1,714; credits (12,399 + 5,224.20 + 1,714 =
        // 19,337.20) x 5.05% = 976.53; tax 1,578.77, no reduction; health
        // premium 600. Ontario 2,178.77. Total 5,935.71 less 4,000: 1,935.71
        // owing.
        {"Ontario RRIF pensioner",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1957", "T4A(OAS).box18=8600", "T4A(P).box20=12000",
          "T4RIF.box16=30000", "T4RIF.box28=4000"},
         {{"T1.line11500", 30000},
          {"T1.line30100", 7848.75},
          {"T1.line31400", 2000},
          {"T1.line42000", 3756.94},
          {"ON428.line58080", 5224.20},
          {"ON428.line58360", 1714},
          {"ON428.line58840", 976.53},
          {"ON428.line89", 600},
          {"T1.line42800", 2178.77},
          {"T1.line48400_48500", 1935.71}}},
        // ---- Ontario rental held to nil by CCA, British Columbia consultant
        // with a 2024 computer, Manitoba farm loss, Nova Scotia fisher ----
        // Ontario, age 45, pay 70,000: CPP 3,867.50 (base 3,217.50, enhanced
        // 650), CPP2 (70,000 - 68,500) x 4% = 60, EI 1,049.12. T776: rents
        // 24,000 less interest 8,000, property taxes 3,000, insurance 1,000
        // and repairs 2,000 = 10,000 before CCA; class 1 at 4% of 300,000 is
        // 12,000, held to the 10,000 (CCA cannot make a rental loss): net
        // rent 0. Net and taxable income 70,000 - 710 = 69,290.
        // Federal tax 8,380.05 + 13,423 x 20.5% (2,751.72) = 11,131.77;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; net federal tax 7,921.08.
        // ON428: 2,598.02 + 17,844 x 9.15% (1,632.73) = 4,230.75; credits
        // (12,399 + 3,217.50 + 1,049.12 = 16,665.62) x 5.05% = 841.61;
        // 3,389.14, under the surtax threshold; no reduction (572 is less);
        // LIFT 875 less 5% x (69,290 - 32,500) is nothing; health premium
        // 450 + 25% x (69,290 - 48,600), at most 600: 600. Ontario 3,989.14.
        // Total 11,910.22 less 13,000: refund 1,089.78.
        {"Ontario rental held to nil by CCA",
         plus(employee("ON", "1979", "70000", "3867.50", "1049.12", "13000"),
              {"T4.box16A=60", "T776.allUnit1_gross_rent=24000", "T776.line8710=8000", "T776.line9180=3000",
               "T776.line8690=1000", "T776.line8960=2000", "T776.areaA_class_number1=1", "T776.start_UCC1=300000",
               "T776.rate1=4"}),
         {{"T776.line9369", 10000},
          {"T776.line9936", 10000},
          {"T776.end_UCC1", 290000},
          {"T1.line12600", 0},
          {"T1.line22215", 710},
          {"T1.line26000", 69290},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 7921.08},
          {"ON428.line58840", 841.61},
          {"ON428.line88", 3389.14},
          {"ON428.line89", 600},
          {"T1.line42800", 3989.14},
          {"T1.line43500", 11910.22},
          {"T1.line48400_48500", -1089.78}}},
        // British Columbia, age 38, a consultant: fees 90,000, office
        // expenses 12,000. A computer (class 50, 55%) bought in 2024 for
        // 3,000 is accelerated investment incentive property; from 2024 its
        // relevant factor is 0 (1/2 only up to 2023) and the half-year rule
        // does not apply: CCA 3,000 x 55% = 1,650. Net before the home
        // 76,350; business use of the home 2,000: line 13700 74,350.
        // CPP on self-employment: (68,500 - 3,500) x 11.9% = 7,735 (base
        // 6,435, enhanced 1,300) and CPP2 4,700 x 8% = 376: line 42100 8,111;
        // credit half the base 3,217.50; deduction 3,217.50 + 1,300 + 376 =
        // 4,893.50. Net and taxable income 69,456.50.
        // Federal tax 8,380.05 + 13,589.50 x 20.5% (2,785.85) = 11,165.90;
        // credits (15,705 + 3,217.50) x 15% = 2,838.38; net 8,327.52.
        // BC428: 47,937 x 5.06% (2,425.61) + 21,519.50 x 7.7% (1,657.00) =
        // 4,082.61; credits (12,580 + 3,217.50) x 5.06% = 799.35; BC tax
        // 3,283.26 (the reduction is gone well before 69,456.50).
        // Total 8,327.52 + 8,111 + 3,283.26 = 19,721.78, nothing paid.
        {"British Columbia consultant with a 2024 computer",
         {"ID.dec31_province=BC", "ID.single=X", "ID.DOB_year=1986", "T2125.part2=X", "T2125.line_D=90000",
          "T2125.line8810=12000", "T2125.home_expense1=2000", "T2125.areaA_class_number1=50",
          "T2125.cost_of_addition1=3000", "T2125.AIIP_addition1=3000", "T2125.rate1=55"},
         {{"T2125.line9936", 1650},
          {"T2125.line9945", 2000},
          {"T1.line13700", 74350},
          {"T1.line42100", 8111},
          {"T1.line22200", 4893.50},
          {"T1.line31000", 3217.50},
          {"T1.line26000", 69456.50},
          {"T1.line35000", 2838.38},
          {"T1.line42000", 8327.52},
          {"BC428.line58840", 799.35},
          {"T1.line42800", 3283.26},
          {"T1.line43500", 19721.78},
          {"T1.line48400_48500", 19721.78}}},
        // Manitoba, age 55, pay 40,000 (CPP 36,500 x 5.95% = 2,171.75: base
        // 1,806.75, enhanced 365; EI 664) and a full-time farm: sales 60,000,
        // feed 75,000, a loss of 15,000 deducted in full. No CPP on a
        // self-employment loss. Total income 25,000; net and taxable 24,635.
        // Federal tax 24,635 x 15% = 3,695.25; credits (15,705 + 1,806.75 +
        // 664 + 1,433 = 19,608.75) x 15% = 2,941.31; net 753.94.
        // MB428: 24,635 x 10.8% = 2,660.58; credits (15,780 + 1,806.75 + 664
        // = 18,250.75) x 10.8% = 1,971.08; tax 689.50 (no family tax benefit:
        // 2,065 - 9% x 24,635 is negative).
        // Canada workers benefit: working income 40,000 (losses left out),
        // 27% x 37,000 over the 1,590 maximum; adjusted net income under the
        // 26,149 threshold: 1,590.
        // Total 1,443.44 less 5,000 and 1,590: refund 5,146.56.
        {"Manitoba farm loss against pay",
         plus(employee("MB", "1969", "40000", "2171.75", "664", "5000"), {"T2042.line9520=60000", "T2042.line9711=75000"}),
         {{"T1.line14100", -15000},
          {"T1.line15000", 25000},
          {"T1.line26000", 24635},
          {"T1.line42100", 0},
          {"T1.line35000", 2941.31},
          {"T1.line42000", 753.94},
          {"MB428.line58840", 1971.08},
          {"T1.line42800", 689.50},
          {"T1.line43500", 1443.44},
          {"T1.line45300", 1590},
          {"T1.line48400_48500", -5146.56}}},
        // Nova Scotia, age 48, a fisher: fish sold 50,000, fuel 20,000, net
        // 30,000. CPP on self-employment 26,500 x 11.9% = 3,153.50 (base
        // 2,623.50, enhanced 530); credit 1,311.75, deduction 1,311.75 + 530
        // = 1,841.75. Net and taxable income 28,158.25.
        // Federal tax 28,158.25 x 15% = 4,223.74; credits (15,705 +
        // 1,311.75 = 17,016.75) x 15% = 2,552.51; net 1,671.23.
        // NS428: basic amount 8,481 + 3,000 - 6% x 3,158.25 (189.50) =
        // 11,291.50; tax 28,158.25 x 8.79% = 2,475.11; credits (11,291.50 +
        // 1,311.75 = 12,603.25) x 8.79% = 1,107.83; tax 1,367.28; the
        // low-income reduction 300 - 5% x 13,158.25 is nothing.
        // Canada workers benefit: 1,590 - 15% x (28,158.25 - 26,149) (301.39)
        // = 1,288.61.
        // Total 1,671.23 + 3,153.50 + 1,367.28 = 6,192.01, less the benefit:
        // 4,903.40 owing.
        {"Nova Scotia fisher",
         {"ID.dec31_province=NS", "ID.single=X", "ID.DOB_year=1976", "T2121.income1=50000", "T2121.line9224=20000"},
         {{"T1.line14300", 30000},
          {"T1.line42100", 3153.50},
          {"T1.line22200", 1841.75},
          {"T1.line31000", 1311.75},
          {"T1.line26000", 28158.25},
          {"T1.line35000", 2552.51},
          {"T1.line42000", 1671.23},
          {"NS428.line58040", 11291.50},
          {"NS428.line58840", 1107.83},
          {"NS428.line79", 0},
          {"T1.line42800", 1367.28},
          {"T1.line43500", 6192.01},
          {"T1.line45300", 1288.61},
          {"T1.line48400_48500", 4903.40}}},
        // ---- Provincial refundable credits (line 47900): British Columbia
        // seniors' home renovation, sales tax and renter's credits; the Nova
        // Scotia volunteer firefighters credit; the Saskatchewan active
        // families benefit; the Yukon children's fitness credit.
        //
        // British Columbia, age 70, pension 30,000 and OAS 8,600; net and
        // taxable income 38,600. Federal tax 5,790; credits (15,705 + age
        // 8,790 + pension 2,000 = 26,495) x 15% = 3,974.25; net 1,815.75.
        // BC428: 38,600 x 5.06% = 1,953.16; credits (12,580 + age 5,641 +
        // pension 1,000 = 19,221) x 5.06% = 972.58; 980.58 less the tax
        // reduction 547 - 3.56% x (38,600 - 24,338) (507.73) = 39.27: 941.31.
        // BC479: sales tax credit 75 - 2% x 23,600 is nothing; renovation
        // 8,000 x 10% = 800. Owing 2,757.06 - 800 = 1,957.06.
        {"British Columbia senior's home renovation",
         {"ID.dec31_province=BC", "ID.single=X", "ID.DOB_year=1954", "T4A.box016=30000", "T4A(OAS).box18=8600",
          "BC(S12).amount1=8000"},
         {{"T1.line23600", 38600},
          {"T1.line35000", 3974.25},
          {"T1.line42000", 1815.75},
          {"BC428.line58840", 972.58},
          {"T1.line42800", 941.31},
          {"T1.line43500", 2757.06},
          {"BC479.line13", 0},
          {"BC479.line60480_1", 800},
          {"BC479.line42", 800},
          {"T1.line47900", 800},
          {"T1.line48400_48500", 1957.06}}},
        // The same senior with pension 8,000: net income 16,600, no federal
        // or BC tax (credits 3,974.25 and 972.58 exceed 2,490 and 839.96).
        // Renovation 12,500 less 1,000 reimbursed = 11,500, capped at 10,000:
        // 1,000. Sales tax credit 75 - 2% x (16,600 - 15,000) = 43. Refund
        // 1,043.
        {"British Columbia senior's sales tax credit, renovation over the cap",
         {"ID.dec31_province=BC", "ID.single=X", "ID.DOB_year=1954", "T4A.box016=8000", "T4A(OAS).box18=8600",
          "BC(S12).amount1=12500", "BC(S12).line2=1000"},
         {{"T1.line23600", 16600},
          {"T1.line42000", 0},
          {"T1.line42800", 0},
          {"BC(S12).line3", 10000},
          {"BC479.line13", 43},
          {"BC479.line60480_1", 1000},
          {"BC479.line42", 1043},
          {"T1.line48400_48500", -1043}}},
        // British Columbia renter, net income 70,000, rent for 12 months: the
        // renter's credit 400 less 2% x (70,000 - 63,000) (140) = 260; no
        // sales tax credit.
        {"British Columbia renter's credit reduced",
         {"ID.dec31_province=BC", "ID.single=X", "ID.DOB_year=1980", "T4A.box016=70000", "BC479.rent_paid1=18000",
          "BC479.num_of_month1=12"},
         {{"BC479.line13", 0}, {"BC479.line60576", 260}, {"BC479.line42", 260}, {"T1.line47900", 260}}},
        // Nova Scotia volunteer firefighter, age 34, pay 45,000: CPP 41,500 x
        // 5.95% = 2,469.25 (base 2,054.25, enhanced 415); EI 747. Net income
        // 44,585. Federal tax 6,687.75; credits (15,705 + 2,054.25 + 747 +
        // 1,433 = 19,939.25) x 15% = 2,990.89; net 3,696.86.
        // NS428: 29,590 x 8.79% (2,600.96) + 14,995 x 14.95% (2,241.75) =
        // 4,842.71; basic amount 8,481 + 3,000 - 6% x 19,585 (1,175.10) =
        // 10,305.90; credits (10,305.90 + 2,054.25 + 747 = 13,107.15) x 8.79%
        // = 1,152.12; tax 3,690.59. NS479: the 500 credit. Owing 7,387.45 -
        // 6,000 - 500 = 887.45.
        {"Nova Scotia volunteer firefighter",
         plus(employee("NS", "1990", "45000", "2469.25", "747", "6000"), {"NS479.line62400=500"}),
         {{"T1.line23600", 44585},
          {"T1.line35000", 2990.89},
          {"T1.line42000", 3696.86},
          {"NS428.line58040", 10305.90},
          {"NS428.line58840", 1152.12},
          {"T1.line42800", 3690.59},
          {"T1.line43500", 7387.45},
          {"NS479.line5", 500},
          {"T1.line47900", 500},
          {"T1.line48400_48500", 887.45}}},
        // Saskatchewan parent, pay 45,000 (as above): net income 44,585,
        // federal 3,696.86. SK428: 44,585 x 10.5% = 4,681.43; credits (18,491
        // + 2,054.25 + 747 = 21,292.25) x 10.5% = 2,235.69; tax 2,445.74.
        // Active families benefit (family net income under 60,000): fees 400
        // for one child, capped at 150; 250 less 150 refunded for a child with
        // a disability, 100 (under the 200 cap); 250. Refund 6,142.60 - 6,000
        // - 250 = -107.40.
        {"Saskatchewan active families benefit",
         plus(employee("SK", "1990", "45000", "2469.25", "747", "6000"),
              {"SK479.child_name1=Sam", "SK479.child_year1=2014", "SK479.amount_paid1=400", "SK479.child_name2=Ann",
               "SK479.child_year2=2012", "SK479.amount_paid2=250", "SK479.amount_received2=150",
               "SK479.disability2=X"}),
         {{"T1.line42000", 3696.86},
          {"SK428.line58840", 2235.69},
          {"T1.line42800", 2445.74},
          {"SK479.benefit1", 150},
          {"SK479.benefit2", 100},
          {"SK479.line59800", 250},
          {"T1.line47900", 250},
          {"T1.line48400_48500", -107.40}}},
        // Yukon, age 35, pay 50,000: CPP 46,500 x 5.95% = 2,766.75 (base
        // 2,301.75, enhanced 465); EI 830. Net income 49,535. Federal tax
        // 7,430.25; credits (15,705 + 2,301.75 + 830 + 1,433 = 20,269.75) x
        // 15% = 3,040.46; net 4,389.79. YT428: 49,535 x 6.4% = 3,170.24; the
        // same credits x 6.4% = 1,297.26; tax 1,872.98. Children's fitness
        // amount 500 x 6.4% = 32. Refund 6,262.77 - 6,500 - 32 = -269.23.
        {"Yukon children's fitness credit",
         plus(employee("YT", "1989", "50000", "2766.75", "830", "6500"),
              {"S5A.chart2_first_name=Sam", "S5A.chart2_relationship=child", "S5A.chart2_year=2015",
               "S5A.chart2_claim63800=X", "S5A.chart2_amount63800=500"}),
         {{"T1.line23600", 49535},
          {"T1.line35000", 3040.46},
          {"T1.line42000", 4389.79},
          {"YT428.line58840", 1297.26},
          {"T1.line42800", 1872.98},
          {"T1.line43500", 6262.77},
          {"YT479.line1", 32},
          {"T1.line47900", 32},
          {"T1.line48400_48500", -269.23}}},
        // ---- Ontario pensioner couple splitting a pension, Ontario senior
        // with the ON479 credits, Ontario LIFT credit with the workers
        // benefit, Ontario couple with the CARE credit, Ontario surtax ----
        // Ontario couple, both 70. The taxpayer: pension 40,000 (6,000
        // deducted), OAS 8,600, CPP 10,000; 10,000 of the pension goes to
        // the spouse (OAS 8,600, CPP 5,000) with a quarter of the tax
        // deducted, 1,500. Net income 48,600 and 23,600.
        // Federal, taxpayer: 48,600 x 15% = 7,290; age amount 8,790 - 15% x
        // (48,600 - 44,325) = 8,148.75; no spouse amount (23,600 is over
        // 15,705); pension amount 2,000 on the 30,000 kept. The spouse's tax
        // 3,540 is under their credits, so their age 8,790 and pension 2,000
        // amounts less (23,600 - 15,705) come across: 2,895. Credits
        // (15,705 + 8,148.75 + 2,000 + 2,895 = 28,748.75) x 15% = 4,312.31;
        // net federal tax 2,977.69.
        // ON428, taxpayer: 48,600 x 5.05% = 2,454.30; age amount 6,054 - 15%
        // x (48,600 - 45,068) = 5,524.20; pension 1,714; nothing transfers
        // (the spouse's 7,768 is under 23,600 - 12,399); credits (12,399 +
        // 5,524.20 + 1,714 = 19,637.20) x 5.05% = 991.68; 1,462.62 is over
        // the reduction 2 x 286; health premium at 48,600: 450 + 25% x 600 =
        // 600. Total 5,040.31 less 4,500: 540.31 owing.
        // The spouse: 23,600 x 5.05% = 1,191.80 less (12,399 + 6,054 +
        // 1,714 = 20,167) x 5.05% (1,018.43) = 173.37, all taken by the
        // reduction (572 - 173.37 = 398.63); health premium 6% x 3,600 =
        // 216. Refund 1,500 - 216 = 1,284.
        {"Ontario pensioner couple splitting a pension",
         {"ID.married=X", "ID.dec31_province=ON", "ID.DOB_year=1954", "ID@2.DOB_year=1954", "T4A.box016=40000",
          "T4A.box022=6000", "T4A(OAS).box18=8600", "T4A(P).box20=10000", "T4A(OAS)@2.box18=8600",
          "T4A(P)@2.box20=5000", "T1032.line22=10000"},
         {{"T1.line21000", 10000},
          {"T1@2.line11600", 10000},
          {"T1.line23600", 48600},
          {"T1.line30100", 8148.75},
          {"T1.line30300", 0},
          {"T1.line31400", 2000},
          {"T1.line32600", 2895},
          {"T1.line35000", 4312.31},
          {"T1.line42000", 2977.69},
          {"ON428.line58080", 5524.20},
          {"ON428.line58120", 0},
          {"ON428.line58360", 1714},
          {"ON428.line58640", 0},
          {"ON428.line58840", 991.68},
          {"ON428.line80", 0},
          {"ON428.line89", 600},
          {"T1.line42800", 2062.62},
          {"T1.line43500", 5040.31},
          {"T1.line43700", 4500},
          {"T1.line48400_48500", 540.31},
          {"T1@2.line23600", 23600},
          {"T1@2.line31400", 2000},
          {"T1@2.line35000", 3974.25},
          {"T1@2.line42000", 0},
          {"ON428@2.line58840", 1018.43},
          {"ON428@2.line80", 398.63},
          {"ON428@2.line88", 0},
          {"ON428@2.line89", 216},
          {"T1@2.line43500", 216},
          {"T1@2.line43700", 1500},
          {"T1@2.line48400_48500", -1284}},
         true},
        // Ontario, age 75, single: OAS 8,600, CPP 8,000, RRIF 7,400; medical
        // 3,000, transit 1,000. Net and taxable income 24,000.
        // Federal: 3,600 under (15,705 + 8,790 + 2,000 + medical 3,000 - 3% x
        // 24,000 = 2,280; 28,775) x 15% = 4,316.25: nothing.
        // ON428: 24,000 x 5.05% = 1,212 less (12,399 + 6,054 + 1,714 + 2,280
        // = 22,447) x 5.05% (1,133.57) = 78.43; the reduction 2 x 286 -
        // 78.43 = 493.57 takes it; no LIFT credit without pay; health premium
        // 6% x 4,000 = 240.
        // ON479: care at home 25% x 2,280 = 570 (family income under 35,000);
        // transit 15% x 1,000 = 150: 720. Refund 720 - 240 = 480.
        {"Ontario senior with medical and transit costs",
         {"ID.single=X", "ID.dec31_province=ON", "ID.DOB_year=1949", "T4A(OAS).box18=8600", "T4A(P).box20=8000",
          "T4RIF.box16=7400", "MEDICAL.amount1=3000", "ON479.line63100=1000"},
         {{"T1.line26000", 24000},
          {"T1.line33200", 2280},
          {"T1.line35000", 4316.25},
          {"T1.line42000", 0},
          {"ON428.line58769", 2280},
          {"ON428.line58840", 1133.57},
          {"ON428.line80", 493.57},
          {"ON428.line62140", 0},
          {"ON428.line88", 0},
          {"ON428.line89", 240},
          {"ON479.line63095", 570},
          {"ON479.line63100_1", 150},
          {"T1.line47900", 720},
          {"T1.line43500", 240},
          {"T1.line48400_48500", -480}}},
        // Ontario, age 30, pay 35,000: CPP 31,500 x 5.95% = 1,874.25 (base
        // 1,559.25, enhanced 315), EI 581. Net and taxable income 34,685.
        // Federal tax 5,202.75 less (15,705 + 1,559.25 + 581 + 1,433 =
        // 19,278.25) x 15% = 2,891.74: 2,311.01.
        // ON428: 34,685 x 5.05% = 1,751.59 less (12,399 + 1,559.25 + 581 =
        // 14,539.25) x 5.05% = 734.23: 1,017.36, over the reduction 2 x 286.
        // LIFT: 5.05% x 35,000 is over 875; less 5% x (34,685 - 32,500) =
        // 109.25: 765.75. 251.61 and the health premium 300: 551.61.
        // Workers benefit: 1,590 less 15% x (34,685 - 26,149) = 1,280.40:
        // 309.60. Refund 3,000 + 309.60 - 2,862.62 = 446.98.
        {"Ontario LIFT credit and workers benefit",
         employee("ON", "1994", "35000", "1874.25", "581", "3000"),
         {{"T1.line26000", 34685},
          {"T1.line35000", 2891.74},
          {"T1.line42000", 2311.01},
          {"ON428.line58840", 734.23},
          {"ON428.line80", 0},
          {"ON428.line62140", 765.75},
          {"ON428.line88", 251.61},
          {"ON428.line89", 300},
          {"T1.line42800", 551.61},
          {"T1.line45300", 309.60},
          {"T1.line43500", 2862.62},
          {"T1.line48400_48500", -446.98}}},
        // Ontario couple, 40 and 38, one child born 2022. The taxpayer: pay
        // 45,000, CPP 41,500 x 5.95% = 2,469.25 (base 2,054.25, enhanced
        // 415), EI 747; net income 44,585. The spouse: pay 20,000, CPP 16,500
        // x 5.95% = 981.75 (base 816.75, enhanced 165), EI 332; child care
        // 9,000, limited to 8,000 for a child under 7 (two-thirds of the pay
        // is 13,333): net income 20,000 - 165 - 8,000 = 11,835.
        // Federal, taxpayer: 44,585 x 15% = 6,687.75; spouse amount 15,705 -
        // 11,835 = 3,870; credits (15,705 + 3,870 + 2,054.25 + 747 + 1,433 =
        // 23,809.25) x 15% = 3,571.39; net 3,116.36.
        // ON428, taxpayer: 44,585 x 5.05% = 2,251.54; no spouse amount
        // (11,581 - 11,835); credits (12,399 + 2,054.25 + 747 = 15,200.25) x
        // 5.05% = 767.61: 1,483.93. The higher earner claims the child: the
        // reduction 2 x (286 + 529) - 1,483.93 = 146.07 leaves 1,337.86.
        // LIFT 875 less the greater of 5% x (44,585 - 32,500) = 604.25 and
        // 5% x (56,420 - 65,000): 270.75; 1,067.11 and the health premium
        // 450. Total 4,633.47 less 5,000: refund 366.53. No workers benefit:
        // family net income 56,420 is past the end of the family phase-out.
        // The spouse: no tax; LIFT 875 (nothing to take it from). CARE:
        // adjusted family income 44,585 + 11,835 + 8,000 = 64,420; 8,000 x
        // 47% (the chart's rate at that income) = 3,760. Refund 1,000 +
        // 3,760 = 4,760.
        {"Ontario couple with the CARE credit",
         {"ID.dec31_province=ON", "ID.married=X", "ID.DOB_year=1984", "T4.province=ON", "T4.box14=45000",
          "T4.box16=2469.25", "T4.box18=747", "T4.box22=5000", "ID@2.DOB_year=1986", "T4@2.province=ON",
          "T4@2.box14=20000", "T4@2.box16=981.75", "T4@2.box18=332", "T4@2.box22=1000", "T778@2.name_child1=Kid",
          "T778@2.year_child1=2022", "T778@2.expense_child1=9000", "ON428.line60969=1"},
         {{"T1.line23600", 44585},
          {"T1.line30300", 3870},
          {"T1.line35000", 3571.39},
          {"T1.line42000", 3116.36},
          {"ON428.line58840", 767.61},
          {"ON428.line80", 146.07},
          {"ON428.line62140", 270.75},
          {"ON428.line88", 1067.11},
          {"ON428.line89", 450},
          {"T1.line43500", 4633.47},
          {"T1.line45300", 0},
          {"T1.line48400_48500", -366.53},
          {"T1@2.line21400", 8000},
          {"T1@2.line23600", 11835},
          {"T1@2.line42000", 0},
          {"T1@2.line42800", 0},
          {"T1@2.line45300", 0},
          {"ON479@2.line63050", 3760},
          {"T1@2.line48400_48500", -4760}},
         true},
        // Ontario, age 45, pay 120,000: CPP 3,867.50 (base 3,217.50,
        // enhanced 650), CPP2 188, EI 1,049.12. Net and taxable income
        // 120,000 - 838 = 119,162.
        // Federal tax 8,380.05 + 55,866 x 20.5% (11,452.53) + 7,429 x 26%
        // (1,931.54) = 21,764.12 less (15,705 + 3,217.50 + 1,049.12 + 1,433 =
        // 21,404.62) x 15% = 3,210.69: 18,553.43.
        // ON428: the third column's base 7,305.52 (51,446 x 5.05% + 51,448 x
        // 9.15% = 7,305.515) + 16,268 x 11.16% (1,815.51) = 9,121.03, less
        // (12,399 + 3,217.50 + 1,049.12 = 16,665.62) x 5.05% = 841.61:
        // 8,279.42. Surtax 20% x (8,279.42 - 5,554) = 545.08 + 36% x
        // (8,279.42 - 7,108) = 421.71: 966.79; 9,246.21 and the health
        // premium 750. Total 28,549.64 less 30,000: refund 1,450.36.
        {"Ontario surtax at both rates",
         plus(employee("ON", "1979", "120000", "3867.50", "1049.12", "30000"), {"T4.box16A=188"}),
         {{"T1.line26000", 119162},
          {"T1.line42000", 18553.43},
          {"ON428.line51", 9121.03},
          {"ON428.line58840", 841.61},
          {"ON428.line66", 545.08},
          {"ON428.line67", 421.71},
          {"ON428.line68", 966.79},
          {"ON428.line88", 9246.21},
          {"ON428.line89", 750},
          {"T1.line42800", 9996.21},
          {"T1.line43500", 28549.64},
          {"T1.line48400_48500", -1450.36}}},
    };
    hand::checkHandReturns(cases);
}

} // namespace
} // namespace t1::driver
