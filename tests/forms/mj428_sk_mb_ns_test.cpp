// The Saskatchewan, Manitoba and Nova Scotia tax forms for multiple
// jurisdictions, worked by hand from the CRA's 2024 forms (SK428MJ,
// MB428MJ, NS428MJ, T2203 and the provinces' 428 forms) on a whole return:
// business (partnership) income APPENDIX line12200_1, allocated by the
// user on T2203 part 1, so that T2203 works each province's share and
// credit block itself. With no other income, net and taxable income are
// the business income, and each share is the province's column 2 over it.
#include "tests/forms/FormCases.h"

#include "model/FormData.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1::test {
namespace {

class MJ428Own : public FormCases {
protected:
    // A return of several jurisdictions: residence, business income and
    // its allocation, then the case's own entries.
    static Entries mj(const char* residence, const char* income, Entries more) {
        Entries e = {{"ID.dec31_province", residence}, {"ID.self_employ_province", "MJ"},
                     {"APPENDIX.line12200_1", income}};
        e.insert(e.end(), more.begin(), more.end());
        return e;
    }
    int printNum(const std::string& form) { return taxpayerAt(0)->form(form)->copy(0)->printNum(); }
};

TEST_F(MJ428Own, SaskatchewanTaxOnItsShare) {
    const FormCase cases[] = {
        // An Ontario resident: 40,000, of which 10,000 (25%) earned in
        // Saskatchewan. Chart: 40,000 x 10.5% = 4,200.00. Block: the basic
        // amount alone, 18,491 x 10.5% = 1,941.555 -> 1,941.56 (line 57930).
        // 4,200.00 - 1,941.56 = 2,258.44, x 25% = 564.61. Not a resident:
        // no recapture, no foreign tax credit, and the labour-sponsored
        // credits entered are not his. Political 500: 400 x 75% = 300 +
        // 100 x 50% = 50, 350. 564.61 - 350 = 214.61.
        {"Ontario resident",
         mj("ON", "40000",
            {{"T2203.column2_ON", "30000"}, {"T2203.column2_SK", "10000"}, {"SK428MJ.line63554", "500"},
             {"SK428MJ.line37", "500"}, {"SK428MJ.line38", "500"}}),
         {{"SK428MJ.line1", 40000}, {"SK428MJ.col1_line7", 4200}, {"SK428MJ.line13", 4200},
          {"SK428MJ.lineD_1", 1941.56}, {"SK428MJ.line18", 2258.44}, {"SK428MJ.line21", 0.25},
          {"SK428MJ.line22", 564.61}, {"SK428MJ.line29", 0}, {"SK428MJ.line32", 564.61}, {"SK428MJ.line35", 350},
          {"SK428MJ.line63557", 0}, {"SK428MJ.line46", 214.61}}},
        // A Saskatchewan resident: business 39,000 (29,000 in Saskatchewan,
        // 10,000 in Ontario) and a pension of 1,000 allocated to
        // Saskatchewan: 30,000 of 40,000 is 75%. The block adds the pension
        // amount 1,000 (at most 1,000): 19,491 x 10.5% = 2,046.555 ->
        // 2,046.56. 4,200.00 - 2,046.56 = 2,153.44, x 75% = 1,615.08. The
        // pension amount comes back for the other 25%: 1,000 x 10.5% = 105
        // x 25% = 26.25; 1,588.83. Political 350: 1,238.83. The labour-
        // sponsored credits 500 + 500 are at most 875: 363.83.
        {"Saskatchewan resident",
         mj("SK", "39000",
            {{"T4A.box016", "1000"}, {"T2203.column2_SK", "29000"}, {"T2203.column3_SK", "1000"},
             {"T2203.column2_ON", "10000"}, {"SK428MJ.line63554", "500"}, {"SK428MJ.line37", "500"},
             {"SK428MJ.line38", "500"}}),
         {{"SK428MJ.line1", 40000}, {"T2203.SK_line58360", 1000}, {"SK428MJ.lineD_1", 2046.56},
          {"SK428MJ.line22", 1615.08}, {"SK428MJ.line23", 105}, {"SK428MJ.line25", 105},
          {"SK428MJ.line28", 0.25}, {"SK428MJ.line29", 26.25}, {"SK428MJ.line30", 1588.83},
          {"SK428MJ.line63557", 875}, {"SK428MJ.line40", 363.83}, {"SK428MJ.line46", 363.83}}},
    };
    for (const FormCase& c : cases) run(c);
    EXPECT_EQ(printNum("SK428MJ"), 0);
    // Each labour-sponsored amount is at most 875.
    EXPECT_TRUE(enter("SK428MJ.line37", "875"));
    EXPECT_FALSE(enter("SK428MJ.line38", "875.01"));
    EXPECT_NEAR(value("SK428MJ.line63557"), 875, 0.005);
}

TEST_F(MJ428Own, ManitobaTaxOnItsShareAndTheFamilyTaxBenefit) {
    const FormCase cases[] = {
        // An Ontario resident: 20,000, of which 4,000 (20%) earned in
        // Manitoba. Chart: 20,000 x 10.8% = 2,160.00. Family tax benefit:
        // 2,065 less 9% of 20,000 = 1,800 is 265, which joins the block:
        // (15,780 + 265) x 10.8% = 1,732.86 (line 56930). 2,160.00 -
        // 1,732.86 = 427.14, x 20% = 85.428 -> 85.43. Political 100 x 75% =
        // 75: 10.43; labour-sponsored funds 5: 5.43.
        {"Ontario resident",
         mj("ON", "20000",
            {{"T2203.column2_ON", "16000"}, {"T2203.column2_MB", "4000"}, {"MB428MJ.line61794", "100"},
             {"MB428MJ.line60800", "5"}}),
         {{"MB428MJ.line9", 2160}, {"MB428MJ.A_line10", 2065}, {"MB428MJ.A_line11", 1800},
          {"MB428MJ.A_line12", 265}, {"T2203.MB_line61470", 265}, {"MB428MJ.lineD_1", 1732.86},
          {"MB428MJ.line16", 427.14}, {"MB428MJ.line20", 85.43}, {"MB428MJ.line27", 0}, {"MB428MJ.line28", 85.43},
          {"MB428MJ.line31", 75}, {"MB428MJ.line34", 5.43}, {"MB428MJ.line44", 5.43}}},
        // A Manitoba resident with 80% in Manitoba and the volunteer
        // firefighters' amount 3,000, a resident's own: (15,780 + 3,000 +
        // 265) x 10.8% = 2,056.86. 2,160.00 - 2,056.86 = 103.14, x 80% =
        // 82.512 -> 82.51. The 3,000 comes back for the other 20%: 3,000 x
        // 10.8% = 324 x 20% = 64.80; 17.71.
        {"Manitoba resident",
         mj("MB", "20000",
            {{"T1.line31220", "3000"}, {"T2203.column2_ON", "4000"}, {"T2203.column2_MB", "16000"}}),
         {{"T2203.MB_line58315", 3000}, {"MB428MJ.lineD_1", 2056.86}, {"MB428MJ.line20", 82.51},
          {"MB428MJ.line21", 324}, {"MB428MJ.line26", 0.2}, {"MB428MJ.line27", 64.80}, {"MB428MJ.line44", 17.71}}},
    };
    for (const FormCase& c : cases) run(c);
    EXPECT_TRUE(enter("MB428MJ.line60800", "1800"));
    EXPECT_FALSE(enter("MB428MJ.line60800", "1800.01"));
}

TEST_F(MJ428Own, NovaScotiaTaxOnItsShareReachesLine42800) {
    const FormCase cases[] = {
        // An Ontario resident: 40,000, of which 10,000 (25%) earned in Nova
        // Scotia. Chart: (40,000 - 29,590) x 14.95% = 1,556.295 -> 1,556.30
        // + 2,600.96 = 4,157.26. Block: the basic amount with its supplement
        // 3,000 less 6% of (40,000 - 25,000) = 900: 10,581 x 8.79% =
        // 930.0699 -> 930.07. 4,157.26 - 930.07 = 3,227.19, x 25% =
        // 806.7975 -> 806.80. No low-income reduction for a non-resident.
        // Political 200 x 75% = 150: 656.80; the food bank credit is a
        // resident's: none; venture capital 1,000 x 20% = 200: 456.80,
        // Nova Scotia's tax in T2203 part 5. Line 42800 adds the
        // residence's own tax (T1206 line 77, ON428MJ line 69): Ontario's
        // 75% of (40,000 x 5.05% = 2,020 less 12,399 x 5.05% = 626.15) =
        // 1,045.39 and the health premium 300 + 6% of 4,000 = 450 in full:
        // 1,495.39; 456.80 + 1,495.39 = 1,952.19.
        {"Ontario resident",
         mj("ON", "40000",
            {{"T2203.column2_ON", "30000"}, {"T2203.column2_NS", "10000"}, {"NS428MJ.line62100", "200"},
             {"NS428MJ.line62150", "100"}, {"NS428MJ.line62180_1", "1000"}}),
         {{"NS428MJ.col2_line7", 4157.26}, {"NS428MJ.lineD_1", 930.07}, {"NS428MJ.line16", 3227.19},
          {"NS428MJ.line20", 806.80}, {"NS428MJ.line28", 806.80}, {"NS428MJ.line44", 300}, {"NS428MJ.line52", 0},
          {"NS428MJ.line53", 806.80}, {"NS428MJ.line62100_1", 150}, {"NS428MJ.line62150_1", 0},
          {"NS428MJ.line62180", 200}, {"NS428MJ.line68", 456.80}, {"T2203.part5_line3", 456.80},
          {"T1206.line77", 1495.39}, {"T1.line42800", 1952.19}}},
        // A Nova Scotia resident: 20,000, 80% in Nova Scotia, a child under
        // 6 for 12 months: 1,200 on the block. Chart: 20,000 x 8.79% =
        // 1,758.00. Block: (11,481 + 1,200) x 8.79% = 1,114.6599 ->
        // 1,114.66. 1,758.00 - 1,114.66 = 643.34, x 80% = 514.672 ->
        // 514.67. The child amount comes back for the other 20%: 1,200 x
        // 8.79% = 105.48 x 20% = 21.096 -> 21.10; 493.57. Reduction: 300
        // less 5% of (20,000 - 15,000) = 250 is 50, in full: 443.57.
        {"Nova Scotia resident",
         mj("NS", "20000",
            {{"NS428MJ.child1_month1", "12"}, {"T2203.column2_NS", "16000"}, {"T2203.column2_ON", "4000"}}),
         {{"NS428MJ.total_month", 12}, {"T2203.NS_line58230", 1200}, {"NS428MJ.lineD_1", 1114.66},
          {"NS428MJ.line20", 514.67}, {"NS428MJ.line21", 105.48}, {"NS428MJ.line27", 21.10},
          {"NS428MJ.line28", 493.57}, {"NS428MJ.line51", 250}, {"NS428MJ.line52", 50}, {"NS428MJ.line68", 443.57}}},
    };
    for (const FormCase& c : cases) run(c);
}

} // namespace
} // namespace t1::test
