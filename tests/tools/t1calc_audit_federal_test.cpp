// t1calc on whole returns that reach the federal special computations,
// worked by hand from the CRA's 2024 forms: the minimum tax (T691), CPP
// on employment and self-employment with the second contributions
// (Schedule 8, T2204), the EI overpayment, the foreign tax credit (T2209
// and the provincial credit), the refundable medical expense supplement,
// the Canada workers benefit (Schedule 6) and the OAS recovery.
//
// Federal 2024: 15% to 55,867 (8,380.05), 20.5% to 111,733 (19,832.58),
// 26% to 173,205 (35,815.30), 29% to 246,752 (57,143.93), 33% above; basic
// personal amount 15,705, falling to 14,156 between 173,205 and 246,752;
// Canada employment amount 1,433. CPP: 5.95% of earnings from 3,500 to
// 68,500 (4.95% base, a credit; 1% enhanced, a deduction), and 4% of the
// earnings from 68,500 to 73,200 (CPP2, a deduction); twice those rates on
// self-employment. EI 1.66%, at most 1,049.12.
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

TEST(DriverAuditFederal, MinimumTaxPaidAndNotPaid) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Alberta, age 60: interest 21,001 and shares sold at a gain of
        // 500,000, taxable at one half (250,000). Net and taxable income
        // 271,001, above 246,752: the basic amount is 14,156.
        // Federal tax 57,143.93 + 24,249 x 33% (8,002.17) = 65,146.10 less
        // 14,156 x 15% = 2,123.40: 63,022.70.
        // Minimum tax: 271,001 + the other half of the gain 250,000 =
        // 521,001, less the exemption 173,205 = 347,796 x 20.5% =
        // 71,298.18, less half the credits (1,061.70): 70,236.48, over the
        // regular tax by 7,213.78: it is the net federal tax.
        // AB428: 14,826.90 + 29,653 x 12% (3,558.36) + 59,308 x 13%
        // (7,710.04) + 33,771 x 14% (4,727.94) = 30,823.24; credits 21,885 x
        // 10% = 2,188.50; 28,634.74 and the Alberta minimum tax 35% of
        // 7,213.78 = 2,524.82: 31,159.56. Total 101,396.04, nothing paid.
        {"Alberta gain under the minimum tax",
         {"ID.dec31_province=AB", "ID.single=X", "ID.DOB_year=1964", "T5.box13=21001", "S3.third_proceeds=600000",
          "S3.third_ACB=100000"},
         {{"T1.line12700", 250000},
          {"T1.line26000", 271001},
          {"T1.line30000", 14156},
          {"T1.line35000", 2123.40},
          {"T691.part1_line83", 521001},
          {"T691.part1_line108", 70236.48},
          {"T1.line42000", 70236.48},
          {"T1.line42800", 31159.56},
          {"T1.line43500", 101396.04},
          {"T1.line48400_48500", 101396.04}}},
        // The same Alberta return with the interest replaced by 21,001 of
        // foreign dividends taxed 15% abroad (3,150.15). Foreign tax credit:
        // 21,001 / 271,001 x 63,022.70 = 4,883.89, so the 3,150.15 paid:
        // regular tax 59,872.55. Under the minimum tax the special foreign
        // tax credit is the greater of that credit and the lesser of two
        // thirds of the tax paid (2,100.10) and a share of the foreign
        // income: 3,150.15, so the net minimum tax is 67,086.33, over the
        // regular tax by the same 7,213.78. No provincial foreign tax credit
        // is left: AB428 is 31,159.56 again. Total 98,245.89.
        {"Alberta foreign dividends and a gain under the minimum tax",
         {"ID.dec31_province=AB", "ID.single=X", "ID.DOB_year=1964", "T5.add_box1_num=15",
          "T5.add_box1_amount=21001", "T5.add_box2_num=16", "T5.add_box2_amount=3150.15",
          "S3.third_proceeds=600000", "S3.third_ACB=100000"},
         {{"T1.line26000", 271001},
          {"T2209.line2", 4883.89},
          {"T1.line40500", 3150.15},
          {"T691.part1_line108", 70236.48},
          {"T691.part3_line15", 59872.55},
          {"T691.part4_line11", 3150.15},
          {"T1.line42000", 67086.33},
          {"T1.line42800", 31159.56},
          {"T1.line43500", 98245.89}}},
        // Saskatchewan, age 45: pay 150,000 (CPP 3,867.50, CPP2 188, EI
        // 1,049.12, tax 40,000) and a gain of 300,000 (taxable 150,000).
        // Line 22215 650 + 188 = 838; net and taxable income 299,162.
        // Federal tax 57,143.93 + 52,410 x 33% (17,295.30) = 74,439.23;
        // credits (14,156 + 3,217.50 + 1,049.12 + 1,433 = 19,855.62) x 15% =
        // 2,978.34; 71,460.89.
        // Minimum tax: 299,162 + 150,000 + half of line 22215 (419) =
        // 449,581, less 173,205 = 276,376 x 20.5% = 56,657.08, less half
        // the credits (1,489.17): 55,167.91, under the regular tax: none.
        // SK428: 17,550.61 + 150,428 x 14.5% (21,812.06) = 39,362.67;
        // credits (18,491 + 3,217.50 + 1,049.12 = 22,757.62) x 10.5% =
        // 2,389.55; 36,973.12. Total 108,434.01 less 40,000: 68,434.01.
        {"Saskatchewan gain over the minimum tax",
         hand::plus(hand::employee("SK", "1979", "150000", "3867.50", "1049.12", "40000"),
                          {"T4.box16A=188", "S3.third_proceeds=400000", "S3.third_ACB=100000"}),
         {{"T1.line22215", 838},
          {"T1.line26000", 299162},
          {"T1.line35000", 2978.34},
          {"T691.part1_line83", 449581},
          {"T691.part1_line108", 55167.91},
          {"T1.line42000", 71460.89},
          {"SK428.line58840", 2389.55},
          {"T1.line42800", 36973.12},
          {"T1.line43500", 108434.01},
          {"T1.line48400_48500", 68434.01}}},
        // The same Saskatchewan return with 5,000 of minimum tax carried
        // over from earlier years: the regular tax less the minimum amount,
        // 71,460.89 - 55,167.91 = 16,292.98, takes all of it (line 40427):
        // 66,460.89. SK428 takes off half of it (2,500): 34,473.12. Total
        // 100,934.01; nothing is left to carry forward.
        {"Saskatchewan minimum tax carried over",
         hand::plus(hand::employee("SK", "1979", "150000", "3867.50", "1049.12", "40000"),
                          {"T4.box16A=188", "S3.third_proceeds=400000", "S3.third_ACB=100000", "CARRY.AMT1=5000"}),
         {{"T691.part8_line11", 16292.98},
          {"T1.line40427", 5000},
          {"T1.line42000", 66460.89},
          {"T1.line42800", 34473.12},
          {"T1.line43500", 100934.01},
          {"T691.part8_line17", 0}}},
        // Manitoba, age 55: interest 30,001, a gain of 800,000 (taxable
        // 400,000) and gifts of 20,000. Net and taxable income 430,001.
        // Federal tax 57,143.93 + 183,249 x 33% (60,472.17) = 117,616.10.
        // Credits: 14,156 x 15% = 2,123.40 and the gifts 200 x 15% + 19,800
        // x 33% (all of it under the income above 246,752) = 6,564: 8,687.40;
        // 108,928.70.
        // Minimum tax: 830,001 - 173,205 = 656,796 x 20.5% = 134,643.18,
        // less half the other credits (1,061.70) and 80% of the gifts credit
        // (5,251.20): 128,330.28, over the regular tax by 19,401.58.
        // MB428: 11,833.50 + 330,001 x 17.4% (57,420.17) = 69,253.67;
        // credits 15,780 x 10.8% = 1,704.24; gifts 200 x 10.8% + 19,800 x
        // 17.4% = 3,466.80; 64,082.63 and half the federal excess 9,700.79:
        // 73,783.42. Total 202,113.70.
        {"Manitoba gifts under the minimum tax",
         {"ID.dec31_province=MB", "ID.single=X", "ID.DOB_year=1969", "T5.box13=30001", "S3.third_proceeds=900000",
          "S3.third_ACB=100000", "DONATION.chart01_amount2=20000"},
         {{"T1.line26000", 430001},
          {"T1.line34900", 6564},
          {"T1.line35000", 8687.40},
          {"T691.part1_line83", 830001},
          {"T691.part1_line103", 1061.70},
          {"T691.part1_line104", 5251.20},
          {"T691.part1_line108", 128330.28},
          {"T1.line42000", 128330.28},
          {"MB428.line58969", 3466.80},
          {"T1.line42800", 73783.42},
          {"T1.line43500", 202113.70}}},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

TEST(DriverAuditFederal, PensionPlanAndEmploymentInsurance) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Alberta, age 40, two employers who each took the second
        // contributions: pay 80,000 (CPP 3,867.50, CPP2 (73,200 - 68,500) x
        // 4% = 188, EI 1,049.12, tax 25,000) and 70,000 (CPP 3,867.50, CPP2
        // 1,500 x 4% = 60, EI 1,049.12, tax 20,000). Owed on 150,000: CPP
        // 3,867.50 (base 3,217.50, enhanced 650) and CPP2 188: the
        // overpayment (line 44800) is 7,983 - 4,055.50 = 3,927.50; EI 2,098.24
        // - 1,049.12 = 1,049.12 (line 45000). Line 22215 650 + 188 = 838;
        // net and taxable income 149,162.
        // Federal tax 19,832.58 + 37,429 x 26% (9,731.54) = 29,564.12;
        // credits (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; 26,353.43.
        // AB428: 14,826.90 + 893 x 12% (107.16) = 14,934.06; credits (21,885
        // + 3,217.50 + 1,049.12 = 26,151.62) x 10% = 2,615.16; 12,318.90.
        // Total 38,672.33 less 45,000, 3,927.50 and 1,049.12: refund
        // 11,304.29.
        {"Alberta with two employers over the second ceiling",
         hand::plus(hand::employee("AB", "1984", "80000", "3867.50", "1049.12", "25000"),
                          {"T4.box16A=188", "T4#1.province=AB", "T4#1.box14=70000", "T4#1.box16=3867.50",
                           "T4#1.box16A=60", "T4#1.box18=1049.12", "T4#1.box22=20000"}),
         {{"T1.line22215", 838},
          {"T1.line26000", 149162},
          {"T1.line30800", 3217.50},
          {"T1.line31200", 1049.12},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 26353.43},
          {"AB428.line58840", 2615.16},
          {"T1.line42800", 12318.90},
          {"T1.line43500", 38672.33},
          {"T1.line44800", 3927.50},
          {"T1.line45000", 1049.12},
          {"T1.line48400_48500", -11304.29}}},
        // Manitoba, age 40: pay 40,500 (CPP 37,000 x 5.95% = 2,201.50: base
        // 1,831.50, enhanced 370; EI 672.30; tax 6,000) and business income
        // 50,001 (sales 80,001, expenses 30,000). Schedule 8: the
        // self-employed earnings that still count are 68,500 - 40,500 =
        // 28,000: 11.9% = 3,332 (base 2,772, enhanced 560); CPP2 on
        // 73,200 - 68,500 = 4,700 at 8% = 376 (the pay is under 68,500).
        // Line 42100 3,708; line 31000 half the base, 1,386; line 22200 half
        // of everything (1,854) plus the own share of the enhanced parts
        // (280 + 188): 2,322. Line 22215 370. Net and taxable income 90,501
        // - 370 - 2,322 = 87,809.
        // Federal tax 8,380.05 + 31,942 x 20.5% (6,548.11) = 14,928.16;
        // credits (15,705 + 1,831.50 + 1,386 + 672.30 + 1,433 = 21,027.80) x
        // 15% = 3,154.17; 11,773.99.
        // MB428: 5,076 + 40,809 x 12.75% (5,203.15) = 10,279.15; credits
        // (15,780 + 1,831.50 + 1,386 + 672.30 = 19,669.80) x 10.8% =
        // 2,124.34; 8,154.81. Total 11,773.99 + 3,708 + 8,154.81 =
        // 23,636.80 less 6,000: 17,636.80 owing.
        {"Manitoba pay and business income",
         hand::plus(hand::employee("MB", "1984", "40500", "2201.50", "672.30", "6000"),
                          {"T2125.part1=X", "T2125.line_A=80001", "T2125.line8810=30000"}),
         {{"T1.line13500", 50001},
          {"T1.line22215", 370},
          {"T1.line42100", 3708},
          {"T1.line22200", 2322},
          {"T1.line23600", 87809},
          {"T1.line30800", 1831.50},
          {"T1.line31000", 1386},
          {"T1.line35000", 3154.17},
          {"T1.line42000", 11773.99},
          {"MB428.line58840", 2124.34},
          {"T1.line42800", 8154.81},
          {"T1.line43500", 23636.80},
          {"T1.line48400_48500", 17636.80}}},
        // New Brunswick, age 40: pay 28,500 (CPP 25,000 x 5.95% = 1,487.50:
        // base 1,237.50, enhanced 250; EI 473.10; tax 3,000) and business
        // income 50,001, with an agreement for EI special benefits.
        // Schedule 8: 68,500 - 28,500 = 40,000 x 11.9% = 4,760 (base 3,960,
        // enhanced 800) and CPP2 376: line 42100 5,136; line 31000 1,980;
        // line 22200 2,568 + 400 + 188 = 3,156. Schedule 13: (63,200 -
        // 28,500) x 1.66% = 576.02 (lines 31217 and 42120). Net and taxable
        // income 78,501 - 250 - 3,156 = 75,095.
        // Federal tax 8,380.05 + 19,228 x 20.5% (3,941.74) = 12,321.79;
        // credits (15,705 + 1,237.50 + 1,980 + 473.10 + 576.02 + 1,433 =
        // 21,404.62) x 15% = 3,210.69; 9,111.10.
        // NB428: 4,696.05 + 25,137 x 14% (3,519.18) = 8,215.23; credits
        // (13,044 + 1,237.50 + 1,980 + 473.10 + 576.02 = 17,310.62) x 9.4% =
        // 1,627.20; 6,588.03. Total 9,111.10 + 5,136 + 576.02 + 6,588.03 =
        // 21,411.15 less 3,000: 18,411.15 owing.
        {"New Brunswick business with EI on self-employment",
         hand::plus(hand::employee("NB", "1984", "28500", "1487.50", "473.10", "3000"),
                          {"T2125.part1=X", "T2125.line_A=50001", "S13.agreement=X"}),
         {{"T1.line22215", 250},
          {"T1.line42100", 5136},
          {"T1.line22200", 3156},
          {"T1.line31000", 1980},
          {"T1.line31217", 576.02},
          {"T1.line23600", 75095},
          {"T1.line35000", 3210.69},
          {"T1.line42000", 9111.10},
          {"NB428.line58840", 1627.20},
          {"T1.line42120", 576.02},
          {"T1.line42800", 6588.03},
          {"T1.line43500", 21411.15},
          {"T1.line48400_48500", 18411.15}}},
        // Ontario, born 10 July 2006: CPP counts from August, 5 months. Pay
        // 12,000, of which 6,000 pensionable (box 26): the exemption is
        // 3,500 x 5 / 12 = 1,458.33, so 4,541.67 x 4.95% = 224.81 (line
        // 30800) and x 1% = 45.42 (line 22215); the 270.23 deducted is
        // right: no overpayment. EI 12,000 x 1.66% = 199.20.
        {"Ontario employee turning 18",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=2006", "ID.DOB_month=7", "ID.DOB_day=10",
          "T4.province=ON", "T4.box14=12000", "T4.box26=6000", "T4.box16=270.23", "T4.box18=199.20"},
         {{"T1.line22215", 45.42},
          {"T1.line30800", 224.81},
          {"T1.line31200", 199.20},
          {"T1.line44800", 0}}},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

TEST(DriverAuditFederal, ForeignTaxCredit) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Nova Scotia, age 45, paid 50,000 by an employer in the United
        // States, which took 6,000 of American tax; no CPP or EI. Net and
        // taxable income 50,000.
        // Federal tax 7,500 less (15,705 + 1,433 = 17,138) x 15% = 2,570.70:
        // basic federal tax 4,929.30. Foreign tax credit: all the income is
        // foreign, so the limit is the whole basic federal tax, under the
        // 6,000 paid: 4,929.30. Net federal tax nil.
        // NS428: 2,600.96 + 20,410 x 14.95% (3,051.30) = 5,652.26. Basic
        // amount 8,481 + 3,000 - 6% x 25,000 = 9,981; credits 9,981 x 8.79%
        // = 877.33; 4,774.93. Provincial foreign tax credit: the 1,070.70
        // left over, under the whole provincial tax: 3,704.23 owing.
        {"Nova Scotia paid in the United States",
         {"ID.dec31_province=NS", "ID.single=X", "ID.DOB_year=1979", "T2209.foreign_country_name=United States",
          "T2209.foreign_employment_income_not_from_slips=50000", "T2209.foreign_tax_not_from_slips=6000"},
         {{"T1.line10400", 50000},
          {"T1.line23600", 50000},
          {"T1.line31260", 1433},
          {"T1.line35000", 2570.70},
          {"T2209.line43100", 6000},
          {"T2209.line43300", 50000},
          {"T1.line40500", 4929.30},
          {"T1.line42000", 0},
          {"NS428.line58040", 9981},
          {"T1.line42800", 3704.23},
          {"T1.line43500", 3704.23},
          {"T1.line48400_48500", 3704.23}}},
        // Nova Scotia, age 50, pay 60,000: CPP 56,500 x 5.95% = 3,361.75
        // (base 2,796.75, enhanced 565), EI 996; foreign dividends 10,000
        // on a T5 with 2,500 of foreign tax (25%). Tax on income from
        // property counts only up to 15% of it: 1,500. Net and taxable
        // income 69,435.
        // Federal tax 8,380.05 + 13,568 x 20.5% (2,781.44) = 11,161.49;
        // credits (15,705 + 2,796.75 + 996 + 1,433 = 20,930.75) x 15% =
        // 3,139.61; basic federal tax 8,021.88. Foreign tax credit: 10,000 /
        // 69,435 x 8,021.88 = 1,155.31, under 1,500. 6,866.57.
        // NS428: 7,024.67 + 10,255 x 16.67% (1,709.51) = 8,734.18. Basic
        // amount 8,481 + 3,000 - 6% x 44,435 (2,666.10) = 8,814.90; credits
        // (8,814.90 + 2,796.75 + 996 = 12,607.65) x 8.79% = 1,108.21;
        // 7,625.97. Provincial foreign tax credit: the 344.69 the federal
        // credit left of the 1,500, under 10,000 / 69,435 of 7,625.97
        // (1,098.29): 7,281.28. Total 14,147.85 less 12,000: 2,147.85 owing.
        {"Nova Scotia foreign dividends taxed over 15%",
         hand::plus(hand::employee("NS", "1974", "60000", "3361.75", "996", "12000"),
                          {"T5.add_box1_num=15", "T5.add_box1_amount=10000", "T5.add_box2_num=16",
                           "T5.add_box2_amount=2500"}),
         {{"T1.line12100", 10000},
          {"T1.line23600", 69435},
          {"T1.line35000", 3139.61},
          {"T2209.line43100", 1500},
          {"T2209.line43300", 10000},
          {"T2209.line2_3", 8021.88},
          {"T1.line40500", 1155.31},
          {"T1.line42000", 6866.57},
          {"NS428.line58040", 8814.90},
          {"NS428.line58840", 1108.21},
          {"NS428.line59", 344.69},
          {"T1.line42800", 7281.28},
          {"T1.line43500", 14147.85},
          {"T1.line48400_48500", 2147.85}}},
        // Prince Edward Island, age 40, self-employed: business income
        // 80,000 (sales 120,000, expenses 40,000), all earned in the United
        // States, which took 10,000 of business income tax. Schedule 8 as for
        // any self-employed person at the maximum: line 42100 8,111, line
        // 22200 4,893.50, line 31000 3,217.50. Net and taxable income
        // 75,106.50.
        // Federal tax 8,380.05 + 19,239.50 x 20.5% (3,944.10) = 12,324.15;
        // credits (15,705 + 3,217.50) x 15% = 2,838.38; basic federal tax
        // 9,485.77. Business foreign tax credit: the least of the 10,000
        // paid, 80,000 / 75,106.50 x 9,485.77 = 10,103.81 and the basic
        // federal tax left after the non-business credit (9,485.77):
        // 9,485.77. Net federal tax nil.
        // PE428 (no provincial credit for business income tax): 7,466.15 +
        // 10,793.50 x 16.65% (1,797.12) = 9,263.27; credits (13,500 +
        // 3,217.50) x 9.65% = 1,613.24; 7,650.03. Total 8,111 + 7,650.03 =
        // 15,761.03.
        {"Prince Edward Island business earned in the United States",
         {"ID.dec31_province=PE", "ID.single=X", "ID.DOB_year=1984", "T2125.part1=X", "T2125.line_A=120000",
          "T2125.line8810=40000", "T2209.foreign_country_name=United States",
          "T2209.net_foreign_business_income_not_from_slips=80000", "T2209.foreign_business_tax_not_from_slips=10000"},
         {{"T1.line23600", 75106.50},
          {"T1.line35000", 2838.38},
          {"T2209.line43400", 10000},
          {"T2209.line43900", 80000},
          {"T2209.line5", 10103.81},
          {"T2209.line11", 9485.77},
          {"T1.line40500", 9485.77},
          {"T1.line42000", 0},
          {"PE428.line58840", 1613.24},
          {"T1.line42800", 7650.03},
          {"T1.line43500", 15761.03}}},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

TEST(DriverAuditFederal, MedicalSupplementAndWorkersBenefit) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // British Columbia, age 30, pay 25,000: CPP 21,500 x 5.95% =
        // 1,279.25 (base 1,064.25, enhanced 215), EI 415; net income 24,785.
        // Medical 4,000 less 3% x 24,785 (743.55): 3,256.45.
        // Federal tax 3,717.75 less (15,705 + 1,064.25 + 415 + 1,433 +
        // 3,256.45 = 21,873.70) x 15% = 3,281.06 (3,281.055 rounded up):
        // 436.69.
        // BC428: 24,785 x 5.06% = 1,254.12 less (12,580 + 1,064.25 + 415 +
        // 3,256.45 = 17,315.70) x 5.06% = 876.17: 377.95, under the tax
        // reduction 562 - 3.56% x (24,785 - 24,338) = 546.09: nil.
        // Medical expense supplement: 25% x 3,256.45 = 814.11, under 1,464;
        // the income is under 32,419, so nothing is taken off.
        // Workers benefit: 27% x (25,000 - 3,000) is over the 1,590 maximum,
        // and the income is under 26,149: 1,590.
        // Refund 1,500 + 814.11 + 1,590 - 436.69 = 3,467.42.
        {"British Columbia medical supplement and workers benefit",
         hand::plus(hand::employee("BC", "1994", "25000", "1279.25", "415", "1500"),
                          {"MEDICAL.amount1=4000"}),
         {{"T1.line23600", 24785},
          {"T1.line33200", 3256.45},
          {"T1.line35000", 3281.06},
          {"T1.line42000", 436.69},
          {"T1.line42800", 0},
          {"T1.line45200", 814.11},
          {"T1.line45300", 1590},
          {"T1.line48400_48500", -3467.42}}},
        // Saskatchewan, age 45, pay 40,000: CPP 2,171.75 (base 1,806.75,
        // enhanced 365), EI 664; net income 39,635. Medical 5,000.10 less 3%
        // x 39,635 (1,189.05): 3,811.05.
        // Federal tax 5,945.25 less (15,705 + 1,806.75 + 664 + 1,433 +
        // 3,811.05 = 23,419.80) x 15% = 3,512.97: 2,432.28.
        // SK428: 39,635 x 10.5% = 4,161.68 less (18,491 + 1,806.75 + 664 +
        // 3,811.05 = 24,772.80) x 10.5% = 2,601.14: 1,560.54.
        // Supplement: 25% x 3,811.05 = 952.76 less 5% x (39,635 - 32,419) =
        // 360.80: 591.96. No workers benefit (the basic amount is gone at
        // 36,749). Refund 4,000 + 591.96 - 3,992.82 = 599.14.
        {"Saskatchewan medical supplement reduced",
         hand::plus(hand::employee("SK", "1979", "40000", "2171.75", "664", "4000"),
                          {"MEDICAL.amount1=5000.10"}),
         {{"T1.line33200", 3811.05},
          {"T1.line35000", 3512.97},
          {"T1.line42000", 2432.28},
          {"T1.line42800", 1560.54},
          {"T1.line45200", 591.96},
          {"T1.line45300", 0},
          {"T1.line48400_48500", -599.14}}},
        // Northwest Territories, age 34, pay 28,000: CPP 24,500 x 5.95% =
        // 1,457.75 (base 1,212.75, enhanced 245), EI 464.80; net income
        // 27,755. Medical 3,000 less 3% x 27,755 (832.65): 2,167.35.
        // Federal tax 4,163.25 less (15,705 + 1,212.75 + 464.80 + 1,433 +
        // 2,167.35 = 20,982.90) x 15% = 3,147.44 (3,147.435 rounded up):
        // 1,015.81. NT428: 27,755 x 5.9% = 1,637.55 less (17,373 + 1,212.75
        // + 464.80 + 2,167.35 = 21,217.90) x 5.9% = 1,251.86: 385.69.
        // Supplement 25% x 2,167.35 = 541.84, nothing taken off. Workers
        // benefit 1,590 less 15% x (27,755 - 26,149) = 240.90: 1,349.10.
        {"Northwest Territories medical supplement and reduced workers benefit",
         hand::plus(hand::employee("NT", "1990", "28000", "1457.75", "464.80", "2000"),
                          {"MEDICAL.amount1=3000"}),
         {{"T1.line23600", 27755},
          {"T1.line33200", 2167.35},
          {"T1.line35000", 3147.44},
          {"T1.line42000", 1015.81},
          {"NT428.line58840", 1251.86},
          {"T1.line42800", 385.69},
          {"T1.line45200", 541.84},
          {"T1.line45300", 1349.10}}},
        // Newfoundland and Labrador, age 35, eligible for the disability tax
        // credit, pay 15,000: CPP 11,500 x 5.95% = 684.25 (enhanced 115), EI
        // 249; net income 14,885. Federal tax nil. Workers benefit: the
        // basic amount 1,590 (27% x 12,000 is over it) and the disability
        // supplement 821 (27% x (15,000 - 1,150) is over it), the income
        // under both thresholds: 2,411.
        {"Newfoundland and Labrador workers benefit with the disability supplement",
         hand::plus(hand::employee("NL", "1989", "15000", "684.25", "249", "300"),
                          {"T1.claim31600=X", "S6.line38103_yes=X"}),
         {{"T1.line23600", 14885},
          {"T1.line31600", 9872},
          {"T1.line42000", 0},
          {"S6.line28", 1590},
          {"S6.line40", 821},
          {"T1.line45300", 2411}}},
        // New Brunswick, age 45, eligible for the disability tax credit, pay
        // 40,000: CPP 2,171.75 (base 1,806.75, enhanced 365), EI 664; net
        // income 39,635. Federal tax 5,945.25 less (15,705 + 1,806.75 + 664
        // + 1,433 + 9,872 = 29,480.75) x 15% = 4,422.11: 1,523.14.
        // Workers benefit: the basic amount is gone (1,590 - 15% x 13,486);
        // the supplement 821 less 15% x (39,635 - 36,748) = 433.05: 387.95.
        {"New Brunswick disability supplement reduced",
         hand::plus(hand::employee("NB", "1979", "40000", "2171.75", "664", "5000"),
                          {"T1.claim31600=X", "S6.line38103_yes=X"}),
         {{"T1.line35000", 4422.11},
          {"T1.line42000", 1523.14},
          {"S6.line28", 0},
          {"S6.line40", 387.95},
          {"T1.line45300", 387.95}}},
        // Manitoba couple, 40 and 38. The taxpayer: pay 36,000, CPP 32,500 x
        // 5.95% = 1,933.75 (base 1,608.75, enhanced 325), EI 597.60; net
        // income 35,675. The spouse: pay 14,000, CPP 624.75 (enhanced 105),
        // EI 232.40, and interest 1,000: net income 14,895.
        // Federal, taxpayer: 35,675 x 15% = 5,351.25; spouse amount 15,705 -
        // 14,895 = 810; credits (15,705 + 810 + 1,608.75 + 597.60 + 1,433 =
        // 20,154.35) x 15% = 3,023.15; 2,328.10.
        // MB428: 35,675 x 10.8% = 3,852.90; no spouse amount (9,134 is under
        // 14,895); credits (15,780 + 1,608.75 + 597.60 = 17,986.35) x 10.8%
        // = 1,942.53; 1,910.37 (the family tax benefit, 4,130 less 9% of
        // 50,570, is nothing).
        // Workers benefit for a family, claimed by the taxpayer: family
        // working income 50,000, so 27% x 47,000 is over the 2,739 maximum.
        // Adjusted family net income 50,570 less the secondary earner
        // exemption (the spouse's working income 14,000, under 15,955):
        // 36,570; 2,739 less 15% x (36,570 - 29,833) = 1,010.55: 1,728.45.
        // Refund 3,500 + 1,728.45 - 4,238.47 = 989.98.
        {"Manitoba couple with the secondary earner exemption",
         {"ID.dec31_province=MB", "ID.married=X", "ID.DOB_year=1984", "T4.province=MB", "T4.box14=36000",
          "T4.box16=1933.75", "T4.box18=597.60", "T4.box22=3500", "ID@2.DOB_year=1986", "T4@2.province=MB",
          "T4@2.box14=14000", "T4@2.box16=624.75", "T4@2.box18=232.40", "T4@2.box22=0", "T5@2.box13=1000",
          "S6.line38101_yes=X", "S6@2.line38101_yes=X", "S6@2.line38102_no=X"},
         {{"T1.line23600", 35675},
          {"T1@2.line23600", 14895},
          {"T1.line30300", 810},
          {"T1.line35000", 3023.15},
          {"T1.line42000", 2328.10},
          {"T1.line42800", 1910.37},
          {"S6.line14", 14000},
          {"T1.line45300", 1728.45},
          {"T1@2.line45300", 0},
          {"T1.line48400_48500", -989.98}},
         true},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

TEST(DriverAuditFederal, SocialBenefitsRepaid) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // New Brunswick, age 70: OAS 8,600 and a registered pension of
        // 150,000 (40,000 deducted). Total income 158,600; 15% x (158,600 -
        // 90,997) = 10,140.45 is more than the OAS, so all 8,600 comes back
        // (lines 23500 and 42200). Net and taxable income 150,000; no age
        // amount.
        // Federal tax 19,832.58 + 38,267 x 26% (9,949.42) = 29,782.00;
        // credits (15,705 + 2,000) x 15% = 2,655.75; 27,126.25.
        // NB428: 11,690.17 + 50,084 x 16% (8,013.44) = 19,703.61; credits
        // (13,044 + 1,000) x 9.4% = 1,320.14; 18,383.47.
        // Total 27,126.25 + 8,600 + 18,383.47 = 54,109.72 less 40,000:
        // 14,109.72 owing.
        {"New Brunswick pensioner repaying all the OAS",
         {"ID.dec31_province=NB", "ID.single=X", "ID.DOB_year=1954", "T4A(OAS).box18=8600", "T4A.box016=150000",
          "T4A.box022=40000"},
         {{"T1.line15000", 158600},
          {"T1.line23500", 8600},
          {"T1.line23600", 150000},
          {"T1.line30100", 0},
          {"T1.line35000", 2655.75},
          {"T1.line42000", 27126.25},
          {"T1.line42200", 8600},
          {"NB428.line58840", 1320.14},
          {"T1.line42800", 18383.47},
          {"T1.line43500", 54109.72},
          {"T1.line48400_48500", 14109.72}}},
        // Ontario, age 72: OAS 8,600, CPP 12,000 and a registered pension of
        // 130,000 (35,000 deducted). Total income 150,600; 15% x (150,600 -
        // 90,997) = 8,940.45 is more than the OAS: 8,600 comes back. Net and
        // taxable income 142,000.
        // Federal tax 19,832.58 + 30,267 x 26% (7,869.42) = 27,702.00 less
        // (15,705 + 2,000) x 15% = 2,655.75: 25,046.25.
        // ON428: 7,305.52 + 39,106 x 11.16% (4,364.23) = 11,669.75; no age
        // amount; credits (12,399 + pension 1,714 = 14,113) x 5.05% =
        // 712.71; 10,957.04. Surtax 20% x 5,403.04 (1,080.61) + 36% x
        // 3,849.04 (1,385.65) = 2,466.26: 13,423.30; health premium 750.
        // Total 25,046.25 + 8,600 + 14,173.30 = 47,819.55 less 35,000:
        // 12,819.55 owing.
        {"Ontario pensioner repaying all the OAS",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1952", "T4A(OAS).box18=8600", "T4A(P).box20=12000",
          "T4A.box016=130000", "T4A.box022=35000"},
         {{"T1.line15000", 150600},
          {"T1.line23500", 8600},
          {"T1.line23600", 142000},
          {"T1.line35000", 2655.75},
          {"T1.line42000", 25046.25},
          {"T1.line42200", 8600},
          {"ON428.line51", 11669.75},
          {"ON428.line58840", 712.71},
          {"ON428.line68", 2466.26},
          {"ON428.line89", 750},
          {"T1.line42800", 14173.30},
          {"T1.line43500", 47819.55},
          {"T1.line48400_48500", 12819.55}}},
        // Saskatchewan, age 66: OAS 8,600, a registered pension of 90,000
        // (20,000 deducted) and EI benefits of 5,000 at the 30% repayment
        // rate (500 deducted). Total income 103,600. EI repayment: 30% of
        // the lesser of 5,000 and 103,600 - 79,000: 1,500. OAS recovery on
        // the income after it: 15% x (102,100 - 90,997) = 1,665.45. Line
        // 23500 3,165.45; net and taxable income 100,434.55.
        // Age amount 8,790 - 15% x 56,109.55 (8,416.43) = 373.57.
        // Federal tax 8,380.05 + 44,567.55 x 20.5% (9,136.35) = 17,516.40;
        // credits (15,705 + 373.57 + 2,000 = 18,078.57) x 15% = 2,711.79;
        // 14,804.61.
        // SK428: 5,465.99 + 48,377.55 x 12.5% (6,047.19) = 11,513.18;
        // credits (18,491 + senior supplementary 1,487 + pension 1,000) x
        // 10.5% = 2,202.69; 9,310.49. Total 14,804.61 + 3,165.45 + 9,310.49 =
        // 27,280.55 less 20,500: 6,780.55 owing.
        {"Saskatchewan pensioner repaying EI and OAS",
         {"ID.dec31_province=SK", "ID.single=X", "ID.DOB_year=1958", "T4A(OAS).box18=8600", "T4A.box016=90000",
          "T4A.box022=20000", "T4E.box7=30", "T4E.box14=5000", "T4E.box15=5000", "T4E.box22=500"},
         {{"T1.line15000", 103600},
          {"T4E.repay_eng_line4", 1500},
          {"T1.line23500", 3165.45},
          {"T1.line23600", 100434.55},
          {"T1.line30100", 373.57},
          {"T1.line35000", 2711.79},
          {"T1.line42000", 14804.61},
          {"T1.line42200", 3165.45},
          {"SK428.line58840", 2202.69},
          {"T1.line42800", 9310.49},
          {"T1.line43500", 27280.55},
          {"T1.line48400_48500", 6780.55}}},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

TEST(DriverAuditFederal, SplitIncomeTax) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Alberta, age 25: pay 40,500 (CPP 2,201.50: base 1,831.50, enhanced
        // 370; EI 672.30; tax 5,000) and 20,000 of other than eligible
        // dividends from the family's corporation (taxable 23,000), all of it
        // split income. Total income 63,500; line 23200 takes off the split
        // income 23,000: net and taxable income 40,130.
        // Federal tax 40,130 x 15% = 6,019.50; tax on split income (line
        // 40424) 23,000 x 33% = 7,590; credits (15,705 + 1,831.50 + 672.30 +
        // 1,433 = 19,641.80) x 15% = 2,946.27; dividend tax credit 23,000 x
        // 9.0301% = 2,076.92. Net federal tax 6,019.50 + 7,590 - 2,946.27 -
        // 2,076.92 = 8,586.31, more than the split income tax after its
        // dividend credit (5,513.08).
        // AB428: 40,130 x 10% = 4,013; split income 23,000 x 15% = 3,450;
        // credits (21,885 + 1,831.50 + 672.30 = 24,388.80) x 10% = 2,438.88;
        // dividend credit 23,000 x 2.18% = 501.40: 4,522.72.
        // Total 13,109.03 less 5,000: 8,109.03 owing.
        {"Alberta dividends from the family corporation",
         hand::plus(hand::employee("AB", "1999", "40500", "2201.50", "672.30", "5000"),
                          {"T5.box10=20000", "T5.box11=23000", "T5.box12=2076.92", "T1206.line68330_1=23000",
                           "T1206.line68340_1=23000"}),
         {{"T1.line12000", 23000},
          {"T1.line23200", 23000},
          {"T1.line23600", 40130},
          {"T1.line35000", 2946.27},
          {"T1.line40424", 7590},
          {"T1.line40425", 2076.92},
          {"T1.line42000", 8586.31},
          {"T1.line42800", 4522.72},
          {"T1.line43500", 13109.03},
          {"T1.line48400_48500", 8109.03}}},
        // Alberta, age 21, with only the split income 23,000: net income nil.
        // Federal: 7,590 less the credits 15,705 x 15% = 2,355.75 and the
        // dividend credit 2,076.92 leaves 3,157.33 (line 42900), but the
        // split income tax after its dividend credit, 5,513.08, is the least
        // the net federal tax can be. AB428 likewise: 3,450 - 2,188.50 -
        // 501.40 = 760.10, raised to 3,450 - 501.40 = 2,948.60.
        {"Alberta split income alone",
         {"ID.dec31_province=AB", "ID.single=X", "ID.DOB_year=2003", "T5.box10=20000", "T5.box11=23000",
          "T5.box12=2076.92", "T1206.line68330_1=23000", "T1206.line68340_1=23000"},
         {{"T1.line23600", 0},
          {"T1.line40424", 7590},
          {"T1.line42900", 3157.33},
          {"T1206.line24", 5513.08},
          {"T1.line42000", 5513.08},
          {"AB428.line61510", 3450},
          {"T1.line42800", 2948.60}}},
    };
    for (const hand::HandReturn& c : cases) hand::checkHandReturn(c);
    resetModel();
}

} // namespace
} // namespace t1::driver
