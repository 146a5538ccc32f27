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

struct HandReturn {
    const char* what;
    std::vector<std::string> sets;
    std::vector<std::pair<std::string, double>> lines;
};

std::vector<std::string> employee(const char* prov, const char* born, const char* pay, const char* cpp,
                                  const char* ei, const char* taxDeducted) {
    return {std::string("ID.dec31_province=") + prov,
            "ID.single=X",
            std::string("ID.DOB_year=") + born,
            std::string("T4.province=") + prov,
            std::string("T4.box14=") + pay,
            std::string("T4.box16=") + cpp,
            std::string("T4.box18=") + ei,
            std::string("T4.box22=") + taxDeducted};
}

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DriverHandReturns, SinglePersonReturnsInSixProvinces) {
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
    };
    for (const HandReturn& c : cases) {
        SCOPED_TRACE(c.what);
        resetModel();
        std::vector<std::string> args;
        for (const std::string& s : c.sets) args.insert(args.end(), {"--set", s});
        for (const auto& [line, value] : c.lines) args.insert(args.end(), {"--get", line});
        std::string out, err;
        ASSERT_EQ(run(args, out, err), 0) << err;
        std::map<std::string, std::string> got;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) {
            const auto eq = l.find('=');
            if (eq != std::string::npos) got[l.substr(0, eq)] = l.substr(eq + 1);
        }
        for (const auto& [line, value] : c.lines) {
            ASSERT_TRUE(got.count(line)) << line;
            EXPECT_NEAR(std::strtod(got[line].c_str(), nullptr), value, 0.001) << line;
        }
    }
    resetModel();
}

} // namespace
} // namespace t1::driver
