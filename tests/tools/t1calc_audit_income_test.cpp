// t1calc on whole returns whose income sources and deductions go beyond
// pay, worked by hand from the CRA's 2024 T1, forms and Alberta 428:
// self-employment with capital cost allowance over several classes (the
// accelerated first year, the half-year rule where it still applies, class
// 10.1's cost ceiling and the personal part) and motor vehicle expenses by
// business kilometres; business-use-of-home expenses held to the business
// income and carried forward; a co-owned rental whose allowance can't make
// a loss; capital gains with a reserve, listed personal property, a T3 and
// a T5008; a principal residence designated for part of the years; moving
// expenses carried forward; child care for two parents with an overnight
// camp; the northern residents deductions in zone B with travel; RRSP
// deductions with unused contributions and HBP and LLP repayments; FHSA
// room and contributions carried forward; a work space in the home under a
// T2200; a net capital loss carried back; pension splitting with the tax
// deducted.
//
// Federal 2024: 15% to 55,867 (8,380.05 on the first bracket), 20.5% to
// 111,733; basic personal amount 15,705; Canada employment amount up to
// 1,433. CPP on pay 5.95% above 3,500 (base 4.95% a credit, enhanced 1% a
// deduction); on self-employment 11.9%, half (5.95%) deducted on line
// 22200, the enhanced 1% on line 22215 and the base 4.95% a credit. EI
// 1.66%, at most 1,049.12. Capital gains included at one half.
// Alberta 2024: 10% to 148,269; basic personal amount 21,885.
//
// Most returns are an Alberta employee of 40 paid 64,000: CPP 60,500 x 5.95%
// = 3,599.75 (base 2,994.75, enhanced 605), EI 1,049.12 (the maximum).
// Federal credits (15,705 + 2,994.75 + 1,049.12 + 1,433 = 21,181.87) x 15% =
// 3,177.28; Alberta credits (21,885 + 2,994.75 + 1,049.12 = 25,928.87) x
// 10% = 2,592.89. With nothing else, net income 64,000 - 605 = 63,395.
#include "document/Session.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tests/tools/HandReturn.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t1::driver {
namespace {

// The Alberta employee paid 64,000, with 10,000 of tax deducted.
std::vector<std::string> incomeAuditAlbertan(const std::vector<std::string>& more) {
    return hand::plus(hand::employee("AB", "1984", "64000", "3599.75", "1049.12", "10000"), more);
}

// A consultant of 40 in the given province, fees 81,673, with office and
// professional fees, a car and three classes of property.
std::vector<std::string> incomeAuditConsultant(const char* prov) {
    return {std::string("ID.dec31_province=") + prov, "ID.single=X", "ID.DOB_year=1984", "T2125.part2=X",
            "T2125.line_D=81673", "T2125.line8810=3000", "T2125.line8860=1500", "T2125.chartA_line1=12000",
            "T2125.chartA_line2=20000", "T2125.chartA_line3=3000", "T2125.chartA_line5=2000",
            "T2125.chartA_line6=200", "T2125.chartA_line7=800", "T2125.areaA_class_number1=8",
            "T2125.start_UCC1=8000", "T2125.cost_of_addition1=4000", "T2125.AIIP_addition1=3000", "T2125.rate1=20",
            "T2125.areaA_class_number2=10.1", "T2125.cost_of_addition2=38850", "T2125.AIIP_addition2=38850",
            "T2125.rate2=30", "T2125.areaA_class_number3=50", "T2125.start_UCC3=1200", "T2125.rate3=55",
            "T2125.personal_part=4662"};
}

// ---------------------------------------------------------------- self-employment

TEST(DriverAuditIncome, SelfEmployment) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Alberta consultant of 40, professional fees 81,673, no other
        // income. Office 3,000, professional fees 1,500.
        // Chart A: 12,000 of 20,000 km for the business (60%); fuel 3,000,
        // insurance 2,000, licence 200, repairs 800 = 6,000; business part
        // 3,600.
        // Area A: class 8, UCC 8,000, additions 4,000 of which 3,000 are
        // accelerated property (factor 0 for 2024) and 1,000 a desk bought
        // from a relative (half-year rule): adjustment 1/2 x (4,000 - 3,000)
        // = 500, base 12,000 - 500 = 11,500, CCA 20% = 2,300, UCC at the end
        // 9,700. Class 10.1: a car of 50,000 bought in 2024, entered at the
        // ceiling 37,000 plus 5% GST = 38,850, accelerated: 30% = 11,655.
        // Class 50: UCC 1,200 at 55% = 660. Total 14,615; the personal part
        // of the car's CCA 40% x 11,655 = 4,662: line 9936 9,953.
        // Expenses 3,000 + 1,500 + 3,600 + 9,953 = 18,053; net income
        // 63,620.
        // Schedule 8: (63,620 - 3,500) = 60,120 x 11.9% = 7,154.28; the
        // employer's half 60,120 x 5.95% = 3,577.14 and the enhanced part of
        // the own half 601.20 are both deducted on line 22200 (4,178.34;
        // line 22215 is for the enhanced part on pay only); the base part
        // 2,975.94 is the credit on line 31000. Net income 63,620 - 4,178.34
        // = 59,441.66.
        // Federal: 8,380.05 + 3,574.66 x 20.5% (732.81) = 9,112.86; credits
        // (15,705 + 2,975.94 = 18,680.94) x 15% = 2,802.14; 6,310.72.
        // AB428: 5,944.17 less (21,885 + 2,975.94 = 24,860.94) x 10% =
        // 2,486.09: 3,458.08. Total 6,310.72 + 3,458.08 + CPP 7,154.28 =
        // 16,923.08.
        {"Alberta consultant with several classes and a car",
         incomeAuditConsultant("AB"),
         {{"T2125.chartA_line12", 6000},
          {"T2125.line9281", 3600},
          {"T2125.adjustment1", 500},
          {"T2125.CCA1", 2300},
          {"T2125.end_UCC1", 9700},
          {"T2125.CCA2", 11655},
          {"T2125.CCA3", 660},
          {"T2125.total_CCA", 14615},
          {"T2125.line9936", 9953},
          {"T2125.line9946", 63620},
          {"T1.line13700", 63620},
          {"T1.line22200", 4178.34},
          {"T1.line22215", 0},
          {"T1.line23600", 59441.66},
          {"T1.line31000", 2975.94},
          {"T1.line35000", 2802.14},
          {"T1.line42000", 6310.72},
          {"AB428.line58840", 2486.09},
          {"T1.line42800", 3458.08},
          {"T1.line42100", 7154.28},
          {"T1.line43500", 16923.08}}},
        // The same consultant in British Columbia: the business lines and
        // the federal tax as above. BC428: 47,937 x 5.06% (2,425.61) +
        // 11,504.66 x 7.7% (885.86) = 3,311.47; credits (12,580 + 2,975.94 =
        // 15,555.94) x 5.06% = 787.13; no BC tax reduction (net income far
        // over 24,338 + 562 / 3.56%): 2,524.34. Total 6,310.72 + 2,524.34 +
        // 7,154.28 = 15,989.34.
        {"British Columbia consultant with several classes and a car",
         incomeAuditConsultant("BC"),
         {{"T2125.line9936", 9953},
          {"T1.line13700", 63620},
          {"T1.line23600", 59441.66},
          {"T1.line42000", 6310.72},
          {"BC428.line58840", 787.13},
          {"T1.line42800", 2524.34},
          {"T1.line43500", 15989.34}}},
        // Alberta, age 40, a half partner in a store: sales 120,000 less
        // office costs 20,000 = 100,000, the half 50,000; less 2,020 of own
        // costs as a partner (line 9943) and 3,000 of home expenses (heat
        // only), under the 47,980 left: business income 44,980.
        // Schedule 8: 41,480 x 11.9% = 4,936.12; line 22200 41,480 x 6.95% =
        // 2,882.86; line 31000 41,480 x 4.95% = 2,053.26. Net income
        // 42,097.14. Federal: 6,314.57 less (15,705 + 2,053.26 = 17,758.26)
        // x 15% = 2,663.74: 3,650.83. AB428: 4,209.71 less (21,885 +
        // 2,053.26 = 23,938.26) x 10% = 2,393.83: 1,815.88. Total 3,650.83 +
        // 1,815.88 + 4,936.12 = 10,402.83.
        {"Alberta partner's share with own costs and a home office",
         {"ID.dec31_province=AB", "ID.single=X", "ID.DOB_year=1984", "T2125.part1=X", "T2125.line_A=120000",
          "T2125.line8810=20000", "T2125.percentage_of_partnership=50",
          "T2125.other_partnership_expense_amount1=2020", "T2125.home_expense1=3000"},
         {{"T2125.line_M", 50000},
          {"T2125.line_Q", 47980},
          {"T2125.line9945", 3000},
          {"T1.line13500", 44980},
          {"T1.line22200", 2882.86},
          {"T1.line31000", 2053.26},
          {"T1.line23600", 42097.14},
          {"T1.line42000", 3650.83},
          {"T1.line42800", 1815.88},
          {"T1.line43500", 10402.83}}},
        // The Alberta employee with a small business from home: sales 12,000,
        // office 4,000 and supplies 5,000, net before the home 3,000. Home:
        // heat 1,200, electricity 800, insurance 600, maintenance 400,
        // mortgage interest 6,000, property taxes 3,000 = 12,000, less the
        // personal part 10,200 = 1,800, plus 1,500 carried from 2023 =
        // 3,300. Held to the 3,000 of income: claimed 3,000, 300 carried
        // forward; business income 0, no CPP on it.
        // Net income 63,395. Federal: 8,380.05 + 7,528 x 20.5% (1,543.24) =
        // 9,923.29 less 3,177.28 = 6,746.01. AB428: 6,339.50 - 2,592.89 =
        // 3,746.61. Total 10,492.62 less 10,000: 492.62 owing.
        {"Alberta home business held to its income",
         incomeAuditAlbertan({"T2125.part1=X", "T2125.line_A=12000", "T2125.line8810=4000",
                              "T2125.line8811=5000", "T2125.home_expense1=1200", "T2125.home_expense2=800",
                              "T2125.home_expense3=600", "T2125.home_expense4=400", "T2125.home_expense5=6000",
                              "T2125.home_expense6=3000", "T2125.home_expense9=10200",
                              "T2125.home_expense12=1500"}),
         {{"T2125.line9369", 3000},
          {"T2125.home_expense_subtotal3", 3300},
          {"T2125.line9945", 3000},
          {"T2125.home_expense15", 300},
          {"T2125.line9946", 0},
          {"T1.line13500", 0},
          {"T1.line22200", 0},
          {"T1.line23600", 63395},
          {"T1.line42000", 6746.01},
          {"T1.line42800", 3746.61},
          {"T1.line43500", 10492.62},
          {"T1.line48400_48500", 492.62}}},
    };
    hand::checkHandReturns(cases);
}

// ---------------------------------------------------------------- rental and capital property

TEST(DriverAuditIncome, RentalAndCapitalProperty) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // The Alberta employee owns half of a rental house. Rents 30,000 less
        // interest 12,000, property taxes 4,000, insurance 1,500 and repairs
        // 2,500: 10,000, the half 5,000. CCA: class 1 400,000 x 4% = 16,000
        // and class 8 5,000 x 20% = 1,000, the half 8,500, held to the 5,000
        // of rental income: net rent 0. The 5,000 taken from class 1 in
        // proportion, 16,000 x 5,000 / 8,500 = 9,411.76 for the whole house
        // with the other owner's like claim: UCC at the end 390,588.24. Net
        // income 63,395, tax as the home business above: 6,746.01 and
        // 3,746.61.
        {"Alberta co-owned rental with the allowance held to the income",
         incomeAuditAlbertan({"T776.percentage_of_partnership=50", "T776.allUnit1_gross_rent=30000",
                              "T776.line8710=12000", "T776.line9180=4000", "T776.line8690=1500",
                              "T776.line8960=2500", "T776.areaA_class_number1=1", "T776.start_UCC1=400000",
                              "T776.rate1=4", "T776.areaA_class_number2=8", "T776.start_UCC2=5000",
                              "T776.rate2=20"}),
         {{"T776.line9369", 10000},
          {"T776.line9", 5000},
          {"T776.total_CCA", 8500},
          {"T776.line9936", 5000},
          {"T776.line9946", 0},
          {"T776.end_UCC1", 390588.24},
          {"T1.line12600", 0},
          {"T1.line23600", 63395},
          {"T1.line42000", 6746.01},
          {"T1.line42800", 3746.61}}},
        // The Alberta employee sells land after June 24 for 200,000 (cost
        // 100,000), 60,000 paid in 2024: reserve the lesser of 100,000 x
        // 140,000 / 200,000 = 70,000 and 4/5 of the gain (80,000): 70,000.
        // Last year's reserve of 20,000 on a 2023 sale comes back, 12,000
        // claimed again: 8,000 brought into income. A painting (listed
        // personal property) sold for 5,000, cost 2,000, less 1,000 of
        // listed personal property losses of other years: 2,000. A T3 capital
        // gain of 4,000; shares on a T5008 sold for 10,000, cost 14,000: a
        // loss of 4,000.
        // Gains 100,000 - 4,000 + 2,000 + 4,000 + 8,000 - 70,000 = 40,000,
        // taxable 20,000. Net income 83,395. Federal: 8,380.05 + 27,528 x
        // 20.5% (5,643.24) = 14,023.29 less 3,177.28 = 10,846.01. AB428:
        // 8,339.50 - 2,592.89 = 5,746.61.
        {"Alberta land sold with a reserve, a painting, a T3 and a T5008",
         incomeAuditAlbertan({"S3.forth_proceeds=200000", "S3.forth_ACB=100000", "T2017.line67057=70000",
                              "T2017.line66910=20000", "T2017.line66920=12000", "S3.eighth_proceeds=5000",
                              "S3.eighth_ACB=2000", "LOSS.personal_amount1=1000",
                              "LOSS.personal_thisyear=1000", "T3.box21=4000", "T5008.box21=10000",
                              "T5008.box20=14000"}),
         {{"S3.line13800", 100000},
          {"S3.lpp_losses", 1000},
          {"S3.line15900", 2000},
          {"S3.line13200", -4000},
          {"T2017.line67060", 8000},
          {"T2017.line67059", 70000},
          {"S3.line19900", 20000},
          {"T1.line12700", 20000},
          {"T1.line23600", 83395},
          {"T1.line42000", 10846.01},
          {"T1.line42800", 5746.61}}},
        // The Alberta employee sells the house owned 15 tax years (2010 to
        // 2024) for 600,000, cost 400,000, outlays 20,000: gain 180,000. It
        // is designated the principal residence for 10 years (a cottage took
        // the others): exemption 180,000 x (1 + 10) / 15 = 132,000; gain
        // 48,000, taxable 24,000. Net income 87,395. Federal: 8,380.05 +
        // 31,528 x 20.5% (6,463.24) = 14,843.29 less 3,177.28 = 11,666.01.
        // AB428: 8,739.50 - 2,592.89 = 6,146.61.
        {"Alberta home designated for part of the years",
         incomeAuditAlbertan({"T2091(IND).line9955=2010", "T2091(IND).line9954=600000", "T2091(IND).line1=10",
                              "T2091(IND).line5=15", "T2091(IND).line8=600000", "T2091(IND).line9=20000",
                              "T2091(IND).line10=400000"}),
         {{"T2091(IND).line18", 180000},
          {"T2091(IND).line23", 132000},
          {"T2091(IND).line57", 48000},
          {"T1.line12700", 24000},
          {"T1.line23600", 87395},
          {"T1.line42000", 11666.01},
          {"T1.line42800", 6146.61}}},
        // The Alberta employee sells shares for 10,000 that cost 20,000: a
        // net capital loss of 5,000 for 2024, nothing taxable, all of it
        // carried back to 2023 on a T1A. Net income 63,395.
        {"Alberta net capital loss carried back",
         incomeAuditAlbertan({"S3.third_proceeds=10000", "S3.third_ACB=20000", "T1A.line66380=5000"}),
         {{"S3.line19900", -5000},
          {"T1.line12700", 0},
          {"T1A.lineM", 5000},
          {"T1A.sectionIII_result", 0},
          {"T1.line23600", 63395},
          {"T1.line42000", 6746.01}}},
    };
    hand::checkHandReturns(cases);
}

// ---------------------------------------------------------------- deductions

TEST(DriverAuditIncome, Deductions) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Alberta, age 40, moved 295 km nearer a new job in September. The
        // old job paid 31,000 (CPP 27,500 x 5.95% = 1,636.25: base
        // 1,361.25, enhanced 275; EI 514.60), the new one 10,000 (CPP
        // 386.75: base 321.75, enhanced 65; EI 166). Moving costs: movers
        // 6,000, lodging 1,500, temporary living 1,000, the real estate
        // commission 4,000 = 12,500, held to the 10,000 earned at the new
        // place: 2,500 carried forward.
        // Net income 41,000 - 340 - 10,000 = 30,660. Federal: 4,599 less
        // (15,705 + 1,683 + 680.60 + 1,433 = 19,501.60) x 15% = 2,925.24:
        // 1,673.76. AB428: 3,066 less (21,885 + 1,683 + 680.60 = 24,248.60)
        // x 10% = 2,424.86: 641.14.
        {"Alberta move with expenses carried forward",
         hand::plus(hand::employee("AB", "1984", "31000", "1636.25", "514.60", "3000"),
                    {"T4#1.province=AB", "T4#1.box14=10000", "T4#1.box16=386.75", "T4#1.box18=166",
                     "T4#1.box22=1000", "T1-M.employed=X", "T1-M.distance_line1=300", "T1-M.distance_line2=5",
                     "T1-M.line4=6000", "T1-M.line7=1500", "T1-M.line8=1000", "T1-M.line13=4000",
                     "T1-M.line22=10000"}),
         {{"T1-M.line19", 12500},
          {"T1-M.line23", 10000},
          {"T1-M.carryForward", 2500},
          {"T1.line21900", 10000},
          {"T1.line23600", 30660},
          {"T1.line35000", 2925.24},
          {"T1.line42000", 1673.76},
          {"T1.line42800", 641.14}}},
        // Alberta couple of 40. The taxpayer is the employee paid 64,000; the
        // spouse is paid 30,000 (CPP 26,500 x 5.95% = 1,576.75: base
        // 1,311.75, enhanced 265; EI 498) and, the lower income, claims the
        // child care. Children: Ann, born 2019, day care 11,000; Ben, born
        // 2014, after-school care 2,000 and, on a second row, an overnight
        // camp of 3 weeks, 1,500, held to 3 x 125 = 375; Cal, born 2007 (17
        // in 2024, not eligible), 1,000. Ben is one child though he has two
        // rows: limit 8,000 + 5,000 = 13,000; paid (counted) 13,375;
        // two-thirds of 30,000 = 20,000: deduction 13,000.
        // Spouse: net income 30,000 - 265 - 13,000 = 16,735; federal 2,510.25
        // less (15,705 + 1,311.75 + 498 + 1,433 = 18,947.75) x 15% =
        // 2,842.16: no tax; Alberta none. Taxpayer: no federal spouse amount
        // (16,735 over 15,705), tax 6,746.01; the Alberta spouse amount
        // 21,885 - 16,735 = 5,150 (515.00): Alberta tax 3,746.61 - 515 =
        // 3,231.61.
        {"Alberta child care claimed by the lower-income parent",
         {"ID.dec31_province=AB", "ID.married=X", "ID.DOB_year=1984", "T4.province=AB", "T4.box14=64000",
          "T4.box16=3599.75", "T4.box18=1049.12", "T4.box22=10000", "ID@2.DOB_year=1984", "T4@2.province=AB",
          "T4@2.box14=30000", "T4@2.box16=1576.75", "T4@2.box18=498", "T4@2.box22=2000",
          "T778@2.name_child1=Ann", "T778@2.year_child1=2019", "T778@2.expense_child1=11000",
          "T778@2.name_child2=Ben", "T778@2.year_child2=2014", "T778@2.expense_child2=2000",
          "T778@2.name_child3=Ben", "T778@2.year_child3=2014", "T778@2.expense_child3=1500",
          "T778@2.number_of_weeks_child3=3", "T778@2.name_child4=Cal", "T778@2.year_child4=2007",
          "T778@2.expense_child4=1000"},
         {{"T778@2.line1_1", 1},
          {"T778@2.line3_1", 1},
          {"T778@2.line4", 13000},
          {"T778@2.line5", 13375},
          {"T778@2.line6", 20000},
          {"T1@2.line21400", 13000},
          {"T1.line21400", 0},
          {"T1@2.line23600", 16735},
          {"T1@2.line42000", 0},
          {"T1@2.line42800", 0},
          {"T1.line30300", 0},
          {"T1.line42000", 6746.01},
          {"AB428.line58120", 5150},
          {"T1.line42800", 3231.61}},
         true},
        // The Alberta employee lives all of 2024 (366 days) in zone B, alone
        // in the dwelling: 366 x 5.50 x 2 = 4,026, under 20% of 63,395. Two
        // trips paid by the employer: 1,000 of benefit, 1,200 spent, lowest
        // airfare 900: 900; 500 of benefit, 800 spent, airfare 700: 500. Zone
        // B half of 1,400: 700. Deduction 4,726; taxable income 58,669.
        // Federal: 8,380.05 + 2,802 x 20.5% (574.41) = 8,954.46 less
        // 3,177.28 = 5,777.18. AB428: 5,866.90 - 2,592.89 = 3,274.01.
        {"Alberta zone B resident with travel benefits",
         incomeAuditAlbertan({"T2222.zone_1=B", "T2222.line6_1=366", "T2222.line7_1=366",
                              "T2222.zone1=B", "T2222.col3_trip1=1000", "T2222.col4_trip1=1200",
                              "T2222.col5_trip1=900", "T2222.zone2=B", "T2222.col3_trip2=500",
                              "T2222.col4_trip2=800", "T2222.col5_trip2=700"}),
         {{"T2222.line67520", 4026},
          {"T2222.line13", 4026},
          {"T2222.line15", 700},
          {"T1.line25500", 4726},
          {"T1.line26000", 58669},
          {"T1.line42000", 5777.18},
          {"T1.line42800", 3274.01}}},
        // Northwest Territories, age 40, pay 20,000 (CPP 16,500 x 5.95% =
        // 981.75: base 816.75, enhanced 165; EI 332), all year in zone A
        // (366 days) alone in the dwelling: 366 x 11 x 2 = 8,052, held to 20%
        // of the net income 19,835: 3,967. One trip: 2,000 of benefit, 2,500
        // spent, lowest airfare 1,800: 1,800 in full in zone A. Deduction
        // 5,767; taxable income 14,068, under the credits: no federal tax.
        {"Northwest Territories zone A held to a fifth of net income",
         {"ID.dec31_province=NT", "ID.single=X", "ID.DOB_year=1984", "T4.province=NT", "T4.box14=20000",
          "T4.box16=981.75", "T4.box18=332", "T2222.zone_1=A", "T2222.line1_1=366", "T2222.line2_1=366",
          "T2222.zone1=A", "T2222.col3_trip1=2000", "T2222.col4_trip1=2500", "T2222.col5_trip1=1800"},
         {{"T2222.line67490", 8052},
          {"T2222.line12", 3967},
          {"T2222.line13", 3967},
          {"T2222.line67540", 1800},
          {"T1.line25500", 5767},
          {"T1.line26000", 14068},
          {"T1.line42000", 0}}},
        // The Alberta employee: RRSP deduction limit 15,000, unused
        // contributions of 3,000 from earlier years, 8,000 paid in 2024.
        // HBP repayment due 2,000, 1,200 designated; LLP repayment due 1,500,
        // 1,000 designated: 800 + 500 = 1,300 into income. Contributions left
        // to deduct 3,000 + 8,000 - 1,200 - 1,000 = 8,800, under the limit.
        // Total income 65,300; net 65,300 - 605 - 8,800 = 55,895. Federal:
        // 8,380.05 + 28 x 20.5% (5.74) = 8,385.79 less 3,177.28 = 5,208.51.
        // AB428: 5,589.50 - 2,592.89 = 2,996.61.
        {"Alberta RRSP with unused contributions and HBP and LLP repayments",
         incomeAuditAlbertan({"S7.RRSPLimit=15000", "CARRY.RRSP1=3000", "RRSP(R).prior_year_amount=8000",
                              "CARRY.HBPRepay=2000", "CARRY.HBPBalance=10000", "CARRY.LLPRepay=1500",
                              "CARRY.LLPBalance=6000", "S7.line24600=1200", "S7.line24620=1000"}),
         {{"S7.line10", 8800},
          {"T1.line20800", 8800},
          {"T1.line12900", 1300},
          {"T1.line23600", 55895},
          {"T1.line42000", 5208.51},
          {"T1.line42800", 2996.61}}},
        // The Alberta employee opened an FHSA in 2023, paid 5,000 into it and
        // deducted 2,000: 3,000 undeducted and 3,000 of room carried into
        // 2024. In 2024 10,000 paid in (T4FHSA box 18), under the room of
        // 8,000 + 3,000 = 11,000. Deductible 10,000 + 3,000 = 13,000, within
        // the lifetime 40,000 - 2,000; 6,000 deducted, 7,000 carried forward.
        // Net income 63,395 - 6,000 = 57,395. Federal: 8,380.05 + 1,528 x
        // 20.5% (313.24) = 8,693.29 less 3,177.28 = 5,516.01. AB428:
        // 5,739.50 - 2,592.89 = 3,146.61.
        {"Alberta FHSA deduction with room and contributions carried forward",
         incomeAuditAlbertan({"CARRY.FHSA1=3000", "S15.line9=3000", "T4FHSA.box18=10000", "S15.line28=3000",
                              "S15.line30=2000", "S15.line43_1=6000"}),
         {{"S15.line10", 11000},
          {"S15.line26", 10000},
          {"S15.line37", 13000},
          {"S15.line43", 6000},
          {"S15.line44", 7000},
          {"T1.line20805", 6000},
          {"T1.line23600", 57395},
          {"T1.line42000", 5516.01},
          {"T1.line42800", 3146.61}}},
        // The Alberta employee works from home under a T2200, the work space
        // 15% of a rented home used only for work: electricity 1,200, heat
        // 1,800, water 500, rent 24,000 = 27,500 x 15% = 4,125, under the
        // employment income of 64,000 less the 601 of supplies. Line 22900
        // 4,726; net income 58,669. Federal: 8,380.05 + 2,802 x 20.5%
        // (574.41) = 8,954.46 less 3,177.28 = 5,777.18. AB428: 5,866.90 -
        // 2,592.89 = 3,274.01.
        {"Alberta employee's work space in the home, detailed method",
         incomeAuditAlbertan({"T777.line8810=601", "T777.line17=1200", "T777.line18=1800", "T777.line19=500",
                              "T777.line20=24000", "T777.space_percent=15", "T777.designated=X",
                              "T777.line25_1=64000"}),
         {{"T777.subtotal1", 4125},
          {"T777.line25", 63399},
          {"T777.line9945", 4125},
          {"T1.line22900", 4726},
          {"T1.line23600", 58669},
          {"T1.line42000", 5777.18},
          {"T1.line42800", 3274.01}}},
        // Alberta pensioner of 67: a registered pension of 60,000 with 9,000
        // deducted and OAS 8,600. Half the pension, 30,000, is split with the
        // spouse of 65 (OAS 8,600), and the tax deducted goes with it:
        // 9,000 x 30,000 / 60,000 = 4,500. Each has a net income of 38,600.
        // Federal: 5,790 less (15,705 + age 8,790 + pension 2,000 = 26,495)
        // x 15% = 3,974.25: 1,815.75. AB428: 3,860 less (21,885 + age 6,099
        // + pension 1,685 = 29,669) x 10% = 2,966.90: 893.10. Each 2,708.85
        // less 4,500: refund 1,791.15.
        {"Alberta pension split with the tax deducted",
         {"ID.dec31_province=AB", "ID.married=X", "ID.DOB_year=1957", "T4A.box016=60000", "T4A.box022=9000",
          "T4A(OAS).box18=8600", "ID@2.DOB_year=1959", "T4A(OAS)@2.box18=8600", "T1032.line22=30000"},
         {{"T1032.line68040", 9000},
          {"T1032.line68050", 4500},
          {"T1.line21000", 30000},
          {"T1.line23600", 38600},
          {"T1.line42000", 1815.75},
          {"T1.line42800", 893.10},
          {"T1.line43700", 4500},
          {"T1.line48400_48500", -1791.15},
          {"T1@2.line11600", 30000},
          {"T1@2.line31400", 2000},
          {"T1@2.line42000", 1815.75},
          {"T1@2.line42800", 893.10},
          {"T1@2.line43700", 4500},
          {"T1@2.line48400_48500", -1791.15}},
         true},
    };
    hand::checkHandReturns(cases);
}

} // namespace
} // namespace t1::driver
