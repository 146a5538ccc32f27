// t1calc on whole returns in special situations, worked by hand from the
// CRA's 2024 T1, schedules, 428, 479 and T2203 forms: newcomers whose
// personal amounts are prorated by the days of residence (and one whose
// income before arriving keeps them whole), final returns of a deceased
// person (amounts not prorated, RRIF and RRSP amounts deemed received on
// death, CPP contributions to the month of death), business income earned
// in two provinces, the Northwest Territories cost of living credit at a
// higher income, the Yukon research credit, instalments, an election to
// stop CPP on self-employment and its revocation, CPP from an 18th
// birthday, a CPT30 given to an employer, Ontario under the 2024 minimum
// tax and its carryover, the Canada training credit with the tuition it
// leaves, and the disability amount of an adult dependant who is also the
// eligible dependant.
//
// Federal 2024: 15% to 55,867, 20.5% to 111,733 (8,380.05 on the first
// band), 26% to 173,205 (19,832.58 on the first two); basic personal
// amount 15,705; age amount 8,790 less 15% of net income above 44,325;
// Canada employment amount up to 1,433. CPP on employment 5.95% of
// earnings above 3,500 up to 68,500 (4.95% base, a credit; 1% enhanced, a
// deduction), CPP2 4% from 68,500 to 73,200; on self-employment twice
// those rates. EI 1.66%, at most 1,049.12. 2024 has 366 days.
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

// An Alberta employee, age 34, pay 25,100 (CPP 21,600 x 5.95% = 1,285.20:
// base 1,069.20, enhanced 216; EI 416.66), who arrived on 1 September.
std::vector<std::string> specialAlbertaNewcomer() {
    return hand::plus(hand::employee("AB", "1990", "25100", "1285.20", "416.66", "2000"),
                      {"ID.immigrant=X", "ID.entry_month=9", "ID.entry_day=1"});
}

// ---------------------------------------------------------------- part-year residents

TEST(DriverAuditSpecial, PartYearResidents) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Resident from 1 September: 122 of 366 days, a third of the year.
        // Net world income before arriving 40,000, none of it Canadian, so
        // the personal amounts are prorated; CPP, EI and the employment
        // amount are not. Net and taxable income 25,100 - 216 = 24,884.
        // Federal: 15,705 / 3 = 5,235; credits (5,235 + 1,069.20 + 416.66 +
        // 1,433 = 8,153.86) x 15% = 1,223.08; tax 24,884 x 15% = 3,732.60;
        // 2,509.52.
        // AB428: 21,885 / 3 = 7,295; credits (7,295 + 1,069.20 + 416.66 =
        // 8,780.86) x 10% = 878.09; tax 2,488.40 - 878.09 = 1,610.31.
        // Total 4,119.83 less 2,000 deducted: 2,119.83 owing.
        {"Alberta newcomer with the personal amounts prorated",
         hand::plus(specialAlbertaNewcomer(), {"APPENDIX.line52930=40000"}),
         {{"ID.rate", 1.0 / 3},
          {"T1.line23600", 24884},
          {"T1.line30000", 5235},
          {"T1.line30800", 1069.20},
          {"T1.line31260", 1433},
          {"T1.line35000", 1223.08},
          {"T1.line42000", 2509.52},
          {"AB428.line58040", 7295},
          {"AB428.line58840", 878.09},
          {"T1.line42800", 1610.31},
          {"T1.line43500", 4119.83},
          {"T1.line48400_48500", 2119.83}}},
        // The same newcomer whose income before arriving was 9,000 from
        // Canada and 1,000 from abroad: Canadian sources gave 90% of it, so
        // nothing is prorated.
        // Federal: credits (15,705 + 1,069.20 + 416.66 + 1,433 = 18,623.86)
        // x 15% = 2,793.58; 3,732.60 - 2,793.58 = 939.02.
        // AB428: credits (21,885 + 1,069.20 + 416.66 = 23,370.86) x 10% =
        // 2,337.09; 2,488.40 - 2,337.09 = 151.31.
        // Total 1,090.33 less 2,000: refund 909.67.
        {"Alberta newcomer whose income before arriving was Canadian",
         hand::plus(specialAlbertaNewcomer(), {"APPENDIX.line52920=9000", "APPENDIX.line52930=1000"}),
         {{"ID.rate", 1},
          {"T1.line30000", 15705},
          {"T1.line35000", 2793.58},
          {"T1.line42000", 939.02},
          {"AB428.line58040", 21885},
          {"AB428.line58840", 2337.09},
          {"T1.line42800", 151.31},
          {"T1.line48400_48500", -909.67}}},
    };
    hand::checkHandReturns(cases);
}

// ---------------------------------------------------------------- final returns

TEST(DriverAuditSpecial, FinalReturnsOfADeceasedPerson) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Ontario, born 1948, died 15 June 2024: CPP 9,000 (line 11400), a
        // registered pension of 20,000 (line 11500) and a RRIF of 60,000
        // deemed received on death (T4RIF box 18, line 13000), 8,000 tax
        // deducted. Net and taxable income 89,000. The amounts of the year
        // of death are not prorated.
        // Federal: tax 8,380.05 + 33,133 x 20.5% (6,792.265) = 15,172.32;
        // age amount 8,790 - 15% x 44,675 = 2,088.75; pension amount 2,000
        // (the RRIF on death is not pension income); credits (15,705 +
        // 2,088.75 + 2,000 = 19,793.75) x 15% = 2,969.06; 12,203.26.
        // ON428: 2,598.02 + 37,554 x 9.15% (3,436.19) = 6,034.21; age amount
        // 6,054 - 15% x (89,000 - 45,068) is nothing; credits (12,399 +
        // 1,714) x 5.05% = 712.71; 5,321.50, under the surtax's 5,554; no
        // reduction. Health premium on 89,000: 750. Line 42800 6,071.50.
        // Total 18,274.76 less 8,000: 10,274.76 owing.
        {"Ontario final return with a RRIF deemed received on death",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1948", "ID.deceased_year=2024", "ID.deceased_month=6",
          "ID.deceased_day=15", "T4A(P).box20=9000", "T4A.box016=20000", "T4RIF.box18=60000", "T4A.box022=8000"},
         {{"T1.line11400", 9000},
          {"T1.line11500", 20000},
          {"T1.line13000", 60000},
          {"T1.line23600", 89000},
          {"T1.line30000", 15705},
          {"T1.line30100", 2088.75},
          {"T1.line31400", 2000},
          {"T1.line35000", 2969.06},
          {"T1.line42000", 12203.26},
          {"ON428.line58080", 0},
          {"ON428.line58360", 1714},
          {"ON428.line58840", 712.71},
          {"ON428.line89", 750},
          {"T1.line42800", 6071.50},
          {"T1.line43500", 18274.76},
          {"T1.line48400_48500", 10274.76}}},
        // Saskatchewan, born 1970, died 20 June 2024, pay 36,000 to then and
        // an RRSP of 80,000 deemed received on death (T4RSP box 34, line
        // 12900; 24,000 withheld). CPP counts the months to the death: six,
        // so line B 36,600, line C 34,250, line D 1,750; line 4 1,750, line
        // 7 32,500; base 1,608.75, enhanced 325, CPP2 70, as deducted. EI
        // 597.60. Net income 116,000 - 395 = 115,605.
        // Federal: 19,832.58 + 3,872 x 26% (1,006.72) = 20,839.30; credits
        // (15,705 + 1,608.75 + 597.60 + 1,433 = 19,344.35) x 15% = 2,901.65;
        // 17,937.65.
        // SK428: 5,465.99 + 63,548 x 12.5% (7,943.50) = 13,409.49; credits
        // (18,491 + 1,608.75 + 597.60 = 20,697.35) x 10.5% = 2,173.22;
        // 11,236.27. Total 29,173.92 less 29,000: 173.92 owing.
        {"Saskatchewan final return with an RRSP deemed received on death",
         hand::plus(hand::employee("SK", "1970", "36000", "1933.75", "597.60", "5000"),
                    {"T4.box16A=70", "ID.deceased_year=2024", "ID.deceased_month=6", "ID.deceased_day=20",
                     "T4RSP.box34=80000", "T4RSP.box30=24000"}),
         {{"S8.line_A", 6},
          {"S8.line_C", 34250},
          {"S8.line_D", 1750},
          {"T1.line12900", 80000},
          {"T1.line22215", 395},
          {"T1.line23600", 115605},
          {"T1.line30000", 15705},
          {"T1.line30800", 1608.75},
          {"T1.line35000", 2901.65},
          {"T1.line42000", 17937.65},
          {"SK428.line58840", 2173.22},
          {"T1.line42800", 11236.27},
          {"T1.line43500", 29173.92},
          {"T1.line48400_48500", 173.92}}},
    };
    hand::checkHandReturns(cases);
}

// ---------------------------------------------------------------- two provinces

TEST(DriverAuditSpecial, BusinessIncomeInTwoProvinces) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Alberta resident, age 44, a business of 100,000 with permanent
        // establishments in Alberta (60,000 earned there) and Saskatchewan
        // (40,000). CPP on self-employment: 65,000 x 11.9% = 7,735 and CPP2
        // 4,700 x 8% = 376: line 31000 3,217.50 (half the base); line 22200
        // 3,867.50 + 650 + 376 = 4,893.50; line 42100 8,111. Net and taxable
        // income 95,106.50.
        // T2203: net income is less than the business income, so each
        // province gets its share of it: Alberta 57,063.90 (60%),
        // Saskatchewan 38,042.60 (40%).
        // Federal: 8,380.05 + 39,239.50 x 20.5% (8,044.10) = 16,424.15;
        // credits (15,705 + 3,217.50 = 18,922.50) x 15% = 2,838.38;
        // 13,585.77.
        // AB428MJ: 9,510.65 less (21,885 + 3,217.50) x 10% = 2,510.25:
        // 7,000.40, x 60% = 4,200.24.
        // SK428MJ: 5,465.99 + 43,049.50 x 12.5% (5,381.19) = 10,847.18 less
        // (18,491 + 3,217.50) x 10.5% = 2,279.39: 8,567.79, x 40% =
        // 3,427.12. Line 42800 7,627.36.
        // Total 13,585.77 + 8,111 + 7,627.36 = 29,324.13 owing.
        {"Alberta business with an establishment in Saskatchewan",
         {"ID.dec31_province=AB", "ID.single=X", "ID.DOB_year=1980", "ID.self_employ_province=MJ", "T2125.part1=X",
          "T2125.line_A=100000", "T2203.column2_AB=60000", "T2203.column2_SK=40000"},
         {{"T1.line22200", 4893.50},
          {"T1.line31000", 3217.50},
          {"T1.line23600", 95106.50},
          {"T2203.line52180", 57063.90},
          {"T2203.line52170", 38042.60},
          {"T2203.column5_AB", 60},
          {"T2203.column5_SK", 40},
          {"T1.line35000", 2838.38},
          {"T1.line42000", 13585.77},
          {"T1.line42100", 8111},
          {"AB428MJ.line9", 9510.65},
          {"AB428MJ.line38", 4200.24},
          {"SK428MJ.line9", 10847.18},
          {"SK428MJ.line46", 3427.12},
          {"T1.line42800", 7627.36},
          {"T1.line43500", 29324.13},
          {"T1.line48400_48500", 29324.13}}},
        // The same business run from British Columbia, with 60,000 earned
        // there and 40,000 in Ontario: BC 60%, Ontario 40%. Federal as above.
        // BC428MJ: 2,425.61 + 47,169.50 x 7.7% (3,632.05) = 6,057.66 less
        // (12,580 + 3,217.50) x 5.06% = 799.35: 5,258.31 (the BC tax
        // reduction is gone at this income), x 60% = 3,154.99.
        // ON428MJ: 2,598.02 + 43,660.50 x 9.15% (3,994.94) = 6,592.96 less
        // (12,399 + 3,217.50) x 5.05% = 788.63: 5,804.33; surtax 20% x
        // 250.33 = 50.07; 5,854.40, no reduction, x 40% = 2,341.76; no
        // health premium for a person who did not live in Ontario.
        // Line 42800 5,496.75; total 13,585.77 + 8,111 + 5,496.75 =
        // 27,193.52 owing.
        {"British Columbia business with an establishment in Ontario",
         {"ID.dec31_province=BC", "ID.single=X", "ID.DOB_year=1980", "ID.self_employ_province=MJ", "T2125.part1=X",
          "T2125.line_A=100000", "T2203.column2_BC=60000", "T2203.column2_ON=40000"},
         {{"T2203.line52190", 57063.90},
          {"T2203.line52150", 38042.60},
          {"T1.line42000", 13585.77},
          {"BC428MJ.line61", 3154.99},
          {"ON428MJ.line68", 0},
          {"ON428MJ.line69", 2341.76},
          {"T1.line42800", 5496.75},
          {"T1.line48400_48500", 27193.52}}},
    };
    hand::checkHandReturns(cases);
}

// ---------------------------------------------------------------- the territories' credits

TEST(DriverAuditSpecial, TerritoriesCreditsOnTheReturn) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Northwest Territories, age 44, pay 120,000: CPP 3,867.50 (base
        // 3,217.50, enhanced 650), CPP2 188, EI 1,049.12; net income 119,162.
        // Federal: 19,832.58 + 7,429 x 26% (1,931.54) = 21,764.12; credits
        // (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 15% =
        // 3,210.69; 18,553.43.
        // NT428: 2,985.22 + 4,351.69 + 17,964 x 12.2% (2,191.61) = 9,528.52;
        // credits (17,373 + 3,217.50 + 1,049.12 = 21,639.62) x 5.9% =
        // 1,276.74; 8,251.78.
        // NT479: the basic credit is at its most past 66,000 (762 + 18,000
        // x 1% = 942); the supplement (350 for the person, less the basic
        // credit) is nothing.
        // Refund 30,000 + 942 - 26,805.21 = 4,136.79.
        {"Northwest Territories cost of living credit at its most",
         hand::plus(hand::employee("NT", "1980", "120000", "3867.50", "1049.12", "30000"), {"T4.box16A=188"}),
         {{"T1.line23600", 119162},
          {"T1.line42000", 18553.43},
          {"T1.line42800", 8251.78},
          {"NT479.line62460", 942},
          {"NT479.line62510", 942},
          {"T1.line47900", 942},
          {"T1.line48400_48500", -4136.79}}},
        // Yukon, age 44, pay 70,100: CPP 3,867.50 (base 3,217.50, enhanced
        // 650), CPP2 1,600 x 4% = 64, EI 1,049.12; net income 69,386. Research
        // in Yukon: 10,000 of eligible expenditures, 2,000 of them paid to
        // Yukon University.
        // Federal: 8,380.05 + 13,519 x 20.5% (2,771.40) = 11,151.45 less
        // 3,210.69 (as above): 7,940.76.
        // YT428: 3,575.49 + 13,519 x 9% (1,216.71) = 4,792.20; credits
        // (15,705 + 3,217.50 + 1,049.12 + 1,433 = 21,404.62) x 6.4% =
        // 1,369.90; 3,422.30.
        // T1232: 10,000 x 15% + 2,000 x 5% = 1,600, to YT479 and line 47900.
        // Refund 12,000 + 1,600 - 11,363.06 = 2,236.94.
        {"Yukon research and development credit",
         hand::plus(hand::employee("YT", "1980", "70100", "3867.50", "1049.12", "12000"),
                    {"T4.box16A=64", "T1232.line1=10000", "T1232.line3_1=2000"}),
         {{"T1.line23600", 69386},
          {"T1.line42000", 7940.76},
          {"YT428.line58840", 1369.90},
          {"T1.line42800", 3422.30},
          {"T1232.line8", 1600},
          {"YT479.line63840", 1600},
          {"YT479.line5", 1600},
          {"T1.line47900", 1600},
          {"T1.line48400_48500", -2236.94}}},
    };
    hand::checkHandReturns(cases);
}

// ---------------------------------------------------------------- instalments and CPP elections

TEST(DriverAuditSpecial, InstalmentsAndCppElections) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const std::vector<std::string> manitobaInvestor = {"ID.dec31_province=MB", "ID.single=X", "ID.DOB_year=1980",
                                                       "T5.box13=80267"};
    // Ontario, born March 1958, self-employed (48,100) and drawing a CPP
    // retirement pension of 9,000 (T4A(P), twelve months).
    const std::vector<std::string> ontarioPensioner = {
        "ID.dec31_province=ON", "ID.single=X",          "ID.DOB_year=1958",   "ID.DOB_month=3",
        "T2125.part1=X",        "T2125.line_A=48100",   "T4A(P).box14=9000", "T4A(P).box20=9000",
        "T4A(P).box23=12"};
    const hand::HandReturn cases[] = {
        // Manitoba, interest 80,267, instalments 20,000.
        // Federal: 8,380.05 + 24,400 x 20.5% (5,002) = 13,382.05 less
        // 15,705 x 15% = 2,355.75: 11,026.30.
        // MB428: 5,076 + 33,267 x 12.75% (4,241.54) = 9,317.54 less 15,780 x
        // 10.8% = 1,704.24: 7,613.30. Total 18,639.60: refund 1,360.40.
        {"Manitoba instalments over the tax",
         hand::plus(manitobaInvestor, {"T1.line47600=20000"}),
         {{"T1.line42000", 11026.30},
          {"T1.line42800", 7613.30},
          {"T1.line43500", 18639.60},
          {"T1.line47600", 20000},
          {"T1.line48200", 20000},
          {"T1.line48400_48500", -1360.40}}},
        // The same with instalments of 15,000: 3,639.60 owing.
        {"Manitoba instalments short of the tax",
         hand::plus(manitobaInvestor, {"T1.line47600=15000"}),
         {{"T1.line43500", 18639.60}, {"T1.line48200", 15000}, {"T1.line48400_48500", 3639.60}}},
        // The pensioner elects on Schedule 8 to stop contributing from July
        // (line 50372): six months. Line B 36,600, C 34,250, D 1,750; the
        // self-employment income prorated: 48,100 x 6 / 12 = 24,050; line 9
        // 22,300: 9.9% 2,207.70, 2% 446. Line 42100 2,653.70, line 31000
        // 1,103.85, line 22200 1,549.85. Net income 57,100 - 1,549.85 =
        // 55,550.15.
        // Federal: age amount 8,790 - 15% x 11,225.15 = 7,106.23; credits
        // (15,705 + 7,106.23 + 1,103.85 = 23,915.08) x 15% = 3,587.26; tax
        // 8,332.52; 4,745.26.
        // ON428: 2,598.02 + 4,104.15 x 9.15% (375.53) = 2,973.55; age amount
        // 6,054 - 15% x 10,482.15 = 4,481.68; credits (12,399 + 4,481.68 +
        // 1,103.85 = 17,984.53) x 5.05% = 908.22; 2,065.33; health premium
        // 600: 2,665.33. Total 10,064.29 owing.
        {"Ontario self-employed pensioner who stops CPP from July",
         hand::plus(ontarioPensioner, {"S8.line50372=7"}),
         {{"S8.line_A", 6},
          {"S8.line_C", 34250},
          {"S8.line_D", 1750},
          {"S8.part5_line1", 24050},
          {"T1.line42100", 2653.70},
          {"T1.line31000", 1103.85},
          {"T1.line22200", 1549.85},
          {"T1.line23600", 55550.15},
          {"T1.line30100", 7106.23},
          {"T1.line42000", 4745.26},
          {"ON428.line58080", 4481.68},
          {"T1.line42800", 2665.33},
          {"T1.line48400_48500", 10064.29}}},
        // The same pensioner revokes an earlier election in October (line
        // 50374): three months, October to December. 48,100 x 3 / 12 =
        // 12,025 less 875: 11,150; 9.9% 1,103.85, 2% 223. Line 42100
        // 1,326.85, line 31000 551.93, line 22200 774.93. Net income
        // 56,325.07.
        // Federal: 8,380.05 + 458.07 x 20.5% (93.90) = 8,473.95; age amount
        // 8,790 - 15% x 12,000.07 = 6,989.99; credits (15,705 + 6,989.99 +
        // 551.93 = 23,246.92) x 15% = 3,487.04; 4,986.91.
        // ON428: 2,598.02 + 4,879.07 x 9.15% (446.43) = 3,044.45; age amount
        // 6,054 - 15% x 11,257.07 = 4,365.44; credits (12,399 + 4,365.44 +
        // 551.93 = 17,316.37) x 5.05% = 874.48; 2,169.97 + 600 = 2,769.97.
        // Total 9,083.73 owing.
        {"Ontario self-employed pensioner who takes CPP up again in October",
         hand::plus(ontarioPensioner, {"S8.line50374=10"}),
         {{"S8.line_A", 3},
          {"S8.part5_line1", 12025},
          {"T1.line42100", 1326.85},
          {"T1.line31000", 551.93},
          {"T1.line22200", 774.93},
          {"T1.line23600", 56325.07},
          {"T1.line30100", 6989.99},
          {"T1.line42000", 4986.91},
          {"ON428.line58080", 4365.44},
          {"T1.line42800", 2769.97},
          {"T1.line48400_48500", 9083.73}}},
        // Ontario, born October 2006, self-employed (20,000): CPP from the
        // month after the 18th birthday, two months. The income prorated:
        // 20,000 x 2 / 12 = 3,333.33, less 3,500 x 2 / 12 = 583.33: 2,750;
        // 9.9% 272.25, 2% 55. Line 42100 327.25, line 31000 136.13, line
        // 22200 191.13.
        {"Ontario self-employed person who turns 18 in October",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=2006", "ID.DOB_month=10", "T2125.part1=X",
          "T2125.line_A=20000"},
         {{"S8.line_A", 2},
          {"S8.line_D", 583.33},
          {"S8.part5_line1", 3333.33},
          {"T1.line42100", 327.25},
          {"T1.line31000", 136.13},
          {"T1.line22200", 191.13}}},
        // Ontario, born August 1957, pay 60,000, a CPP pension of 10,000
        // (line 11400; not pension income for line 31400), who gave the
        // employer a CPT30 in March: contributions stop from April, three
        // months. Box 26 holds the 15,000 earned to then; the employer
        // deducted 1,200. Line B 18,300, C 17,125, D 875; line 7 14,125:
        // base 699.19, enhanced 141.25, 840.44 required; 359.56 overpaid
        // (line 44800). EI 996. Net income 70,000 - 141.25 = 69,858.75.
        // Federal: 8,380.05 + 13,991.75 x 20.5% (2,868.31) = 11,248.36; age
        // amount 8,790 - 15% x 25,533.75 = 4,959.94; credits (15,705 +
        // 4,959.94 + 699.19 + 996 + 1,433 = 23,793.13) x 15% = 3,568.97;
        // 7,679.39.
        // ON428: 2,598.02 + 18,412.75 x 9.15% (1,684.77) = 4,282.79; age
        // amount 6,054 - 15% x 24,790.75 = 2,335.39; credits (12,399 +
        // 2,335.39 + 699.19 + 996 = 16,429.58) x 5.05% = 829.69; 3,453.10;
        // health premium 600: 4,053.10. Total 11,732.49 less 9,000 and the
        // 359.56: 2,372.93 owing.
        {"Ontario employee who stops CPP with a CPT30 in March",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1957", "ID.DOB_month=8", "T4.province=ON",
          "T4.box14=60000", "T4.box26=15000", "T4.box16=1200", "T4.box18=996", "T4.box22=9000",
          "T4A(P).box14=10000", "T4A(P).box20=10000", "T4A(P).box23=12", "S8.CPT30_year=2024",
          "S8.CPT30_month=3"},
         {{"S8.line_A", 3},
          {"S8.line_B", 18300},
          {"S8.line_C", 17125},
          {"S8.line_D", 875},
          {"T1.line30800", 699.19},
          {"T1.line22215", 141.25},
          {"T1.line44800", 359.56},
          {"T1.line23600", 69858.75},
          {"T1.line31400", 0},
          {"T1.line30100", 4959.94},
          {"T1.line35000", 3568.97},
          {"T1.line42000", 7679.39},
          {"ON428.line58080", 2335.39},
          {"ON428.line58840", 829.69},
          {"T1.line42800", 4053.10},
          {"T1.line48400_48500", 2372.93}}},
    };
    hand::checkHandReturns(cases);
}

// ---------------------------------------------------------------- Ontario and the minimum tax

TEST(DriverAuditSpecial, OntarioMinimumTax) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Ontario, age 50, capital gains dividends of 400,000: taxable
        // capital gain 200,000, net and taxable income 200,000.
        // Federal: 35,815.30 + 26,795 x 29% (7,770.55) = 43,585.85; basic
        // amount 15,705 - 1,549 x 26,795 / 73,547 = 15,140.66, credit
        // 2,271.10; 41,314.75.
        // T691: adjusted taxable income with all of the gain, 400,000, less
        // the 173,205 exemption: 226,795 x 20.5% = 46,492.98, less half the
        // credits (1,135.55): 45,357.43, over the regular tax by 4,042.68.
        // ON428: 12,562.54 + 50,000 x 12.16% (6,080) = 18,642.54 less 12,399
        // x 5.05% (626.15): 18,016.39; surtax 20% x 12,462.39 (2,492.48) +
        // 36% x 10,908.39 (3,927.02) = 6,419.50.
        // Ontario's minimum tax: 4,042.68 x 24.63% = 995.71; with it the
        // tax is 19,012.10, whose surtax would be 2,691.62 + 4,285.48 =
        // 6,977.10, 557.60 over the surtax paid: 1,553.31 added.
        // Ontario tax 18,016.39 + 6,419.50 + 1,553.31, no reduction in a
        // year of minimum tax, health premium 750: 26,739.20.
        // Total 72,096.63 owing.
        {"Ontario capital gain under the 2024 minimum tax",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1974", "T5.box18=400000"},
         {{"T1.line12700", 200000},
          {"T1.line30000", 15140.66},
          {"T1.line40600", 41314.75},
          {"T691.part1_line83", 400000},
          {"T691.part1_line108", 45357.43},
          {"T691.part5_line11", 4042.68},
          {"T1.line42000", 45357.43},
          {"ON428.line65", 18016.39},
          {"ON428.line68", 6419.50},
          {"ON428WS.minimum_tax_line1", 995.71},
          {"ON428WS.minimum_tax_line9", 557.60},
          {"ON428WS.minimum_tax_line10", 1553.31},
          {"T1.line42800", 26739.20},
          {"T1.line48400_48500", 72096.63}}},
        // Ontario, age 50, interest 150,000 and a minimum tax carryover of
        // 3,000 from earlier years; no minimum tax this year (adjusted
        // taxable income under the exemption), so all 3,000 apply.
        // Federal: 19,832.58 + 38,267 x 26% (9,949.42) = 29,782 less
        // 2,355.75: 27,426.25, less the 3,000: 24,426.25.
        // ON428: 150,000 is the top of the third column: 7,305.52 + 47,106 x
        // 11.16% (5,257.03) = 12,562.55 less 626.15: 11,936.40; carryover
        // 3,000 x 33.67% = 1,010.10: 10,926.30; surtax 20% x 5,372.30
        // (1,074.46) + 36% x 3,818.30 (1,374.59) = 2,449.05; health premium
        // 750: 14,125.35. Total 38,551.60 owing.
        {"Ontario minimum tax carryover applied",
         {"ID.dec31_province=ON", "ID.single=X", "ID.DOB_year=1974", "T5.box13=150000", "CARRY.AMT1=3000"},
         {{"T691.part8_line12", 3000},
          {"T1.line40427", 3000},
          {"T1.line42000", 24426.25},
          {"ON428.line59", 1010.10},
          {"ON428.line61", 10926.30},
          {"ON428.line68", 2449.05},
          {"T1.line42800", 14125.35},
          {"T1.line48400_48500", 38551.60}}},
    };
    hand::checkHandReturns(cases);
}

// A Nova Scotia employee with pay of 55,000 (CPP 3,064.25, EI 913), tuition
// of 6,000 over four full-time months and a training credit limit of 1,250.
std::vector<std::string> specialNovaScotiaStudent(const char* born) {
    return hand::plus(hand::employee("NS", born, "55000", "3064.25", "913", "7000"),
                      {"T2202.year=2024", "T2202.tuition1=6000", "T2202.fullTime1=4", "CARRY.training_credit=1250",
                       "S11.training_credit=X"});
}

// ---------------------------------------------------------------- training credit, disabled dependant

TEST(DriverAuditSpecial, TrainingCreditAndADisabledDependant) {
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    const hand::HandReturn cases[] = {
        // Nova Scotia, age 30, pay 55,000: CPP 51,500 x 5.95% = 3,064.25
        // (base 2,549.25, enhanced 515), EI 913; net income 54,485. Tuition
        // 6,000 (four full-time months) and a training credit limit of 1,250
        // built up over five years: the credit is the lesser of 1,250 and
        // half the fees, 1,250, and the federal tuition amount is what is
        // left of the fees, 4,750.
        // Federal: credits (15,705 + 2,549.25 + 913 + 1,433 + 4,750 =
        // 25,350.25) x 15% = 3,802.54; tax 8,172.75; 4,370.21.
        // NS428: the basic amount 8,481 + 3,000 - 6% x 29,485 = 9,711.90.
        {"Nova Scotia training credit from a limit built up over the years",
         specialNovaScotiaStudent("1994"),
         {{"T1.line23600", 54485},
          {"T1.line32300", 4750},
          {"T1.line35000", 3802.54},
          {"T1.line42000", 4370.21},
          {"T1.line45350", 1250},
          {"NS428.line58040", 9711.90}}},
        // The credit is for a person 26 to 65 at the end of the year: at 25
        // and at 66 there is none and the whole 6,000 is the tuition amount;
        // at 26 and at 65 the 1,250 is claimed.
        {"Training credit at 25",
         specialNovaScotiaStudent("1999"),
         {{"T1.line45350", 0}, {"T1.line32300", 6000}}},
        {"Training credit at 26",
         specialNovaScotiaStudent("1998"),
         {{"T1.line45350", 1250}, {"T1.line32300", 4750}}},
        {"Training credit at 65",
         specialNovaScotiaStudent("1959"),
         {{"T1.line45350", 1250}, {"T1.line32300", 4750}}},
        {"Training credit at 66",
         specialNovaScotiaStudent("1958"),
         {{"T1.line45350", 0}, {"T1.line32300", 6000}}},
        // Alberta single parent, age 49, pay 60,000: CPP 56,500 x 5.95% =
        // 3,361.75 (base 2,796.75, enhanced 565), EI 996; net income
        // 59,435. A son of 25 with an impairment, who holds a disability
        // certificate and has a net income of 12,000, is the eligible
        // dependant.
        // Line 30400: 15,705 + 2,616 (infirm) - 12,000 = 6,321. Line 30425:
        // 28,041 - 12,000 = 16,041, at most 8,375, less the 6,321: 2,054.
        // Line 31800: the son's taxable income is under his basic amount, so
        // all of the disability amount, 9,872, is transferred.
        // Federal: tax 8,380.05 + 3,568 x 20.5% (731.44) = 9,111.49; credits
        // (15,705 + 6,321 + 2,054 + 2,796.75 + 996 + 1,433 + 9,872 =
        // 39,177.75) x 15% = 5,876.66; 3,234.83.
        // AB428: eligible dependant 21,885 - 12,000 = 9,885.
        {"Alberta eligible dependant with a disability, age 25",
         hand::plus(hand::employee("AB", "1975", "60000", "3361.75", "996", "9000"),
                    {"S5A.chart2_first_name=Sam", "S5A.chart2_relationship=child", "S5A.chart2_year=1999",
                     "S5A.chart2_infirmity_yes=X", "S5A.FCA_yes=X", "S5A.chart2_net_income=12000",
                     "S5A.chart2_claim30400=X", "S5A.chart2_claim31800=X"}),
         {{"T1.line23600", 59435},
          {"T1.line30400", 6321},
          {"T1.line30425", 2054},
          {"T1.line31800", 9872},
          {"T1.line35000", 5876.66},
          {"T1.line42000", 3234.83},
          {"AB428.line58160", 9885}}},
    };
    hand::checkHandReturns(cases);
}

} // namespace
} // namespace t1::driver
