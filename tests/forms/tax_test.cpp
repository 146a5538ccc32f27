// The tax forms: pension splitting between spouses (T1032) and the federal
// and provincial foreign tax credits (T2209, T2036), worked by hand from
// the CRA's 2024 rules.
//
// 2024 federal figures used: 15% up to 55,867; basic personal amount
// 15,705; age amount 8,790 less 15% of net income above 44,325 (65 or
// older); pension income amount up to 2,000; half of the pension income
// that can be split may be allocated to the spouse.
#include "tests/forms/FormCases.h"

#include "model/Clearing.h"
#include "model/Session.h"

#include <string>
#include <tuple>
#include <vector>

namespace t1::test {
namespace {

using RetEntries = std::vector<std::tuple<int, std::string, std::string>>;
using RetExpected = std::vector<std::tuple<int, std::string, double>>;

class TaxForms : public FormCases {
protected:
    // An Ontario couple: the pensioner (first return) and the spouse, born
    // in the years given.
    void couple(int pensionerBorn, int spouseBorn) {
        // A couple shares one province: entered before the returns join.
        for (int ret = 0; ret < 2; ++ret) EXPECT_TRUE(enter("ID.dec31_province", "ON", ret));
        session().taxpayerNumber = 2;
        const int born[2] = {pensionerBorn, spouseBorn};
        for (int ret = 0; ret < 2; ++ret) {
            EXPECT_TRUE(enter("ID.married", "X", ret));
            EXPECT_TRUE(enter("ID.DOB_year", std::to_string(born[ret]), ret));
            EXPECT_TRUE(enter("ID.spouse_DOB_year", std::to_string(born[1 - ret]), ret));
        }
        recal_spouse();
    }
    void apply(const RetEntries& entries) {
        for (const auto& [ret, ref, text] : entries) EXPECT_TRUE(enter(ref, text, ret)) << ref << "@" << ret;
    }
    void check(const RetExpected& expected) {
        for (const auto& [ret, ref, x] : expected) EXPECT_NEAR(value(ref, ret), x, 0.005) << ref << "@" << ret;
    }
};

TEST_F(TaxForms, PensionSplitBetweenSpousesOf66And60ChangesBothReturns) {
    struct Case {
        const char* what;
        RetEntries entries;
        RetExpected expected;
    };
    const Case cases[] = {
        // The pensioner (66) has an RPP pension of 60,000 with 9,000 of tax
        // deducted; the spouse (60) an RPP pension of 10,000. Half may be
        // split: line 21 = 60,000 x 50% = 30,000; 20,000 is elected.
        // Pensioner: net income 60,000 - 20,000 = 40,000; tax 40,000 x 15%
        // = 6,000; credits (15,705 + age 8,790, as 40,000 < 44,325, +
        // pension 2,000) x 15% = 3,974.25; net federal tax 2,025.75. Tax
        // deducted 9,000 less 9,000 x 20,000 / 60,000 = 3,000 moved = 6,000.
        // Spouse: net income 10,000 + 20,000 = 30,000; tax 4,500; credits
        // (15,705 + 2,000) x 15% = 2,655.75; net federal tax 1,844.25; its
        // eligible pension income 10,000 + 20,000 = 30,000 (line 34), the
        // pension amount 2,000; tax deducted 3,000.
        {"split of 20,000",
         {{0, "T4A.box016", "60000"}, {0, "T4A.box022", "9000"}, {1, "T4A.box016", "10000"},
          {0, "T1032.line22", "20000"}},
         {{0, "T1032.line17", 60000}, {0, "T1032.line21", 30000}, {0, "T1032.line31", 40000},
          {0, "T1032.line32", 10000}, {0, "T1032.line34", 30000}, {0, "T1032.line68050", 3000},
          {0, "T1.line21000", 20000}, {0, "T1.line23600", 40000}, {0, "T1.line30100", 8790},
          {0, "T1.line31400", 2000}, {0, "T1.line35000", 3974.25}, {0, "T1.line42000", 2025.75},
          {0, "T1.line43700", 6000}, {1, "T1.line11600", 20000}, {1, "T1.line23600", 30000},
          {1, "T1.line31400", 2000}, {1, "T1.line35000", 2655.75}, {1, "T1.line42000", 1844.25},
          {1, "T1.line43700", 3000}}},
        // No election: the pensioner keeps it all. Net income 60,000; age
        // amount 8,790 - (60,000 - 44,325) x 15% = 6,438.75; tax 55,867 x
        // 15% + 4,133 x 20.5% = 9,227.32 (to the cent); credits (15,705 +
        // 6,438.75 + 2,000) x 15% = 3,621.56; net federal tax 5,605.76. The spouse:
        // tax 1,500 less (15,705 + 2,000) x 15% = 2,655.75: nothing.
        {"no election",
         {{0, "T4A.box016", "60000"}, {0, "T4A.box022", "9000"}, {1, "T4A.box016", "10000"}},
         {{0, "T1.line21000", 0}, {0, "T1.line23600", 60000}, {0, "T1.line30100", 6438.75},
          {0, "T1.line42000", 5605.76}, {0, "T1.line43700", 9000}, {1, "T1.line11600", 0},
          {1, "T1.line23600", 10000}, {1, "T1.line42000", 0}}},
        // A RRIF of 30,000 (eligible for the pensioner at 66, not for a
        // spouse under 65): the spouse (60, no pension of its own) counts
        // none of the 10,000 split as eligible pension income, so claims no
        // pension amount; the 10,000 goes to line 53440 of the APPENDIX.
        {"RRIF split to a spouse under 65",
         {{0, "T4RIF.box16", "30000"}, {0, "T1032.line22", "10000"}},
         {{0, "T1032.line17", 30000}, {0, "T1032.line21", 15000}, {0, "T1032.line33", 0},
          {0, "T1032.line53440", 10000}, {0, "T1.line31400", 2000}, {1, "T1.line11600", 10000},
          {1, "T1.line31400", 0}}},
        // Married for 6 months: line 19 = 6 / 12 of 40,000 = 20,000, of
        // which half (10,000) may be split.
        {"six months of marriage",
         {{0, "T4A.box016", "40000"}, {0, "T1032.line68030", "6"}},
         {{0, "T1032.line19", 20000}, {0, "T1032.line21", 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        couple(1958, 1964);
        apply(c.entries);
        check(c.expected);
    }
}

TEST_F(TaxForms, PensionSplitRefusesTooMuchAndAFullYearOfMonths) {
    couple(1958, 1964);
    ASSERT_TRUE(enter("T4A.box016", "40000"));
    // The most that may be split is 20,000.
    EXPECT_FALSE(enter("T1032.line22", "20000.01"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 22 cannot exceed line 21.");
    EXPECT_TRUE(enter("T1032.line22", "20000"));
    EXPECT_FALSE(enter("T1032.line68030", "12"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 68030 must be less than 12.");
    EXPECT_NEAR(value("T1032.line22"), 20000, 0.005);
}

// Foreign tax credits of an Ontario resident born in 1974 (no other credit
// than the basic personal amounts: federal 15,705, Ontario 12,399 at 5.05%;
// Ontario brackets 5.05% to 51,446 and 9.15% to 102,894; no surtax below
// 5,554 of Ontario tax).
TEST_F(TaxForms, ForeignTaxCreditsFederalAndOntario) {
    const FormCase cases[] = {
        // US dividends on a T5 (box 15: 10,000; box 16: 1,500 withheld)
        // with 50,000 of interest: net income 60,000. Federal tax 55,867 x
        // 15% + 4,133 x 20.5% = 9,227.32; less 15,705 x 15% = 2,355.75:
        // basic federal tax 6,871.57. Federal credit: the lesser of 1,500
        // and 10,000 / 60,000 x 6,871.57 = 1,145.26. Ontario tax 51,446 x
        // 5.05% + 8,554 x 9.15% = 3,380.71, less 12,399 x 5.05% = 626.15:
        // 2,754.56. Ontario credit: the lesser of 1,500 - 1,145.26 = 354.74
        // and 10,000 / 60,000 x 2,754.56 = 459.09.
        {"US dividends",
         {{"ID.dec31_province", "ON"}, {"ID.DOB_year", "1974"}, {"T5.box13", "50000"},
          {"T5.add_box1_num", "15"}, {"T5.add_box1_amount", "10000"}, {"T5.add_box2_num", "16"},
          {"T5.add_box2_amount", "1500"}},
         {{"T2209.line43100", 1500}, {"T2209.line43300", 10000}, {"T2209.line2_2", 60000},
          {"T2209.line12", 1145.26}, {"T1.line40500", 1145.26}, {"T2036.line3", 354.74},
          {"T2036.line4_3", 2754.56}, {"T2036.line5", 354.74}, {"ON428.line82", 354.74}}},
        // The same dividends with 3,000 (30%) withheld: tax on income from
        // property counts up to 15% of it, 1,500 (the other 1,500 is a
        // deduction, ITA 20(11)). The credits are those above: federal
        // 1,145.26, Ontario the lesser of 1,500 - 1,145.26 = 354.74 and
        // 459.09; counting the whole 3,000, Ontario would take 459.09.
        {"US dividends withheld above 15%",
         {{"ID.dec31_province", "ON"}, {"ID.DOB_year", "1974"}, {"T5.box13", "50000"},
          {"T5.add_box1_num", "15"}, {"T5.add_box1_amount", "10000"}, {"T5.add_box2_num", "16"},
          {"T5.add_box2_amount", "3000"}},
         {{"T2209.line43100", 1500}, {"T2209.line43300", 10000}, {"T2209.line12", 1145.26},
          {"T1.line40500", 1145.26}, {"T2036.line3", 354.74}, {"T2036.line5", 354.74},
          {"ON428.line82", 354.74}}},
        // Foreign employment income of 40,000 with 8,000 of foreign tax:
        // tax 6,000 less (15,705 + Canada employment 1,433) x 15% =
        // 2,570.70: basic federal tax 3,429.30, all of it the credit (the
        // income is the whole net income). Ontario: 40,000 x 5.05% = 2,020
        // less 626.15 = 1,393.85, the whole of it the credit (8,000 -
        // 3,429.30 = 4,570.70 left).
        {"foreign employment income",
         {{"ID.dec31_province", "ON"}, {"ID.DOB_year", "1974"},
          {"T2209.foreign_employment_income_not_from_slips", "40000"},
          {"T2209.foreign_tax_not_from_slips", "8000"}},
         {{"T1.line10400", 40000}, {"T1.line42900", 3429.30}, {"T1.line40500", 3429.30},
          {"T2036.line3", 4570.70}, {"T2036.line5", 1393.85}, {"ON428.line82", 1393.85}}},
        // A minimum tax carryover of 2,000 (line 40427) comes off line
        // 42900 but not off the tax the credit is limited by: interest
        // 90,000 and US dividends 10,000 (1,500 withheld). Federal tax
        // 17,427.32 less 2,355.75 less 2,000 = 13,071.57 on line 42900;
        // the limit is 10,000 / 100,000 x 15,071.57 = 1,507.16, so the
        // whole 1,500 is credited and nothing is left for Ontario.
        {"with a minimum tax carryover",
         {{"ID.dec31_province", "ON"}, {"ID.DOB_year", "1979"}, {"T5.box13", "90000"},
          {"T5#1.add_box1_num", "15"}, {"T5#1.add_box1_amount", "10000"}, {"T5#1.add_box2_num", "16"},
          {"T5#1.add_box2_amount", "1500"}, {"CARRY.AMT1", "2000"}},
         {{"T1.line40427", 2000}, {"T2209.line2_3", 15071.57}, {"T1.line40500", 1500}, {"T2036.line5", 0},
          {"T1.line42000", 11571.57}}},
        // No foreign tax paid: no income counted, no credit.
        {"no foreign tax",
         {{"ID.dec31_province", "ON"}, {"T2209.foreign_employment_income_not_from_slips", "40000"}},
         {{"T2209.line43300", 0}, {"T2209.line12", 0}, {"T1.line40500", 0}, {"T2036.line5", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

// A copy's results stand in the slot of its country number only.
TEST_F(TaxForms, ForeignCreditMovesWithTheCountryNumber) {
    ASSERT_TRUE(enter("ID.dec31_province", "ON"));
    ASSERT_TRUE(enter("T2209.foreign_employment_income_not_from_slips", "40000"));
    ASSERT_TRUE(enter("T2209.foreign_tax_not_from_slips", "8000"));
    ASSERT_TRUE(enter("T2209.foreign_country", "1"));
    EXPECT_NEAR(value("T2209.amountCountry1"), 3429.30, 0.005);
    ASSERT_TRUE(enter("T2209.foreign_country", "3"));
    EXPECT_EQ(value("T2209.amountCountry1"), 0);
    EXPECT_NEAR(value("T2209.amountCountry3"), 3429.30, 0.005);
    EXPECT_NEAR(value("T1.line40500"), 3429.30, 0.005);
    // The provincial copy of another country reads nothing from slot 3.
    EXPECT_EQ(value("T2036.line1"), 0);
    ASSERT_TRUE(enter("T2036.foreign_country", "3"));
    EXPECT_NEAR(value("T2036.amountCountry3"), 1393.85, 0.005);
    EXPECT_FALSE(enter("T2209.foreign_country", "5"));
    EXPECT_FALSE(enter("T2036.foreign_country", "7"));
}

// Alternative minimum tax (T691), 2024: basic exemption 173,205, rate
// 20.5%; an Ontario resident born in 1970, no credit but the basic
// personal amount (15,705, reduced above 173,205 of net income to 14,156 at
// 246,752 and above). Federal brackets: 26% from 111,733 (tax 19,832.58
// there), 33% from 246,752 (tax 57,143.93 there).
TEST_F(TaxForms, MinimumTaxOnLargeCapitalGainsAndItsCarryOver) {
    const FormCase cases[] = {
        // A trust's capital gain of 1,000,000 (T3 box 21) and 20,205 of
        // interest. Taxable capital gain 500,000: taxable income 520,205.
        // Part 1: line 1 = 520,205; line 23 adds the untaxed half of the
        // gain (line 20 = 1,000,000 less line 21 = 500,000) = 500,000;
        // line 94 = 1,020,205; line 96 = 1,020,205 - 173,205 = 847,000;
        // line 99 = 847,000 x 20.5% = 173,635; credits: line 35000 =
        // 14,156 x 15% = 2,123.40, half of it allowed (line 103 1,061.70);
        // line 108 = 173,635 - 1,061.70 = 172,573.30.
        // Regular tax: 57,143.93 + (520,205 - 246,752) x 33% = 147,383.42
        // less 2,123.40 = 145,260.02 (part 2 line 7, part 3 line 15).
        // Net minimum tax: 172,573.30 - 145,260.02 = 27,313.28; federal tax
        // is the minimum amount (line 67930 = 172,573.30), and the
        // 27,313.28 is carried forward (part 7 line 14 to part 8 line 17).
        {"liable for minimum tax",
         {{"ID.dec31_province", "ON"}, {"ID.DOB_year", "1970"}, {"T5.box13", "20205"}, {"T3.box21", "1000000"}},
         {{"T1.line12700", 500000}, {"T1.line26000", 520205}, {"T691.part1_line1", 520205},
          {"T691.part1_line23", 500000}, {"T691.part1_line94", 1020205}, {"T691.part1_line96", 847000},
          {"T691.part1_line99", 173635}, {"T691.part1_line103", 1061.70}, {"T691.part1_line108", 172573.30},
          {"T691.part2_line7", 145260.02}, {"T691.part3_line15", 145260.02}, {"T691.part5_line11", 27313.28},
          {"T691.line67930", 172573.30}, {"T1.line41700", 172573.30}, {"T691.part7_line1", 172573.30},
          {"T691.part7_line14", 27313.28}, {"T691.part8_line17", 27313.28}, {"CARRY.AMT3", 27313.28},
          {"T1.line40427", 0}}},
        // A later year: the 27,313.28 brought in, 150,000 of interest, no
        // minimum tax (line 94 = 150,000 is under the exemption). Tax
        // 19,832.58 + (150,000 - 111,733) x 26% = 29,782 less 15,705 x 15% =
        // 2,355.75: part 8 line 11 = 27,426.25, so all of the 27,313.28 is
        // applied (T1 line 40427); net federal tax 27,426.25 - 27,313.28 =
        // 112.97; nothing is left to carry forward.
        {"carry-over used in a later year",
         {{"ID.dec31_province", "ON"}, {"ID.DOB_year", "1970"}, {"T5.box13", "150000"}, {"CARRY.AMT1", "27313.28"}},
         {{"T691.part1_line108", 0}, {"T691.part5_line11", 0}, {"T691.part8_line11", 27426.25},
          {"T691.part8_line12", 27313.28}, {"T1.line40427", 27313.28}, {"CARRY.AMT2", 27313.28},
          {"T691.part2_line7", 112.97}, {"T1.line42000", 112.97}, {"T691.part8_line17", 0}}},
        // The same year with 10,000 chosen as the carry-over applied:
        // 17,313.28 stays for later years; tax 27,426.25 - 10,000.
        {"part of the carry-over applied",
         {{"ID.dec31_province", "ON"}, {"ID.DOB_year", "1970"}, {"T5.box13", "150000"}, {"CARRY.AMT1", "27313.28"},
          {"T691.part8_line12_1", "10000"}},
         {{"T691.part8_line12", 10000}, {"T1.line40427", 10000}, {"T1.line42000", 17426.25},
          {"T691.part8_line13", 17313.28}, {"T691.part8_line17", 17313.28}}},
        // The first case on the return of a person who died in the year: no
        // minimum tax (ITA 127.55), so the regular 145,260.02 stands, and
        // 10,000 brought in from earlier years comes off it in full.
        {"no minimum tax in the year of death",
         {{"ID.dec31_province", "ON"}, {"ID.DOB_year", "1970"}, {"T5.box13", "20205"}, {"T3.box21", "1000000"},
          {"ID.deceased_year", "2024"}, {"ID.deceased_month", "3"}, {"ID.deceased_day", "1"},
          {"CARRY.AMT1", "10000"}},
         {{"T691.part1_line108", 0}, {"T691.part5_line11", 0}, {"T1.line40427", 10000},
          {"T1.line42000", 135260.02}, {"T691.part8_line17", 0}, {"ON428.minimum_tax", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

// Investment tax credit (T2038(IND)): 150,000 of qualified property in
// Atlantic Canada earns 10% = 15,000 (line A), the specified percentage of
// ITA 127(9). An Alberta resident born in
// 1970, the figures of the minimum tax case above. The T691 reads the
// credit (part 3 line 12, part 5 lines 9 and 10) and the credit reads the
// T691 (part 5 lines 7 and 11, line 108): the two settle together.
TEST_F(TaxForms, InvestmentTaxCreditSettlesWithTheMinimumTax) {
    const FormCase cases[] = {
        // No minimum tax: 150,000 of interest, federal tax 27,426.25 (see
        // the carry-over case). Line I = the lesser of 15,000 and 27,426.25:
        // all 15,000 is deducted (T1 line 41200); net federal tax
        // 12,426.25; nothing refunded or left.
        {"regular tax",
         {{"ID.dec31_province", "AB"}, {"ID.DOB_year", "1970"}, {"T5.box13", "150000"},
          {"T2038(IND).line67120", "150000"}},
         {{"T2038(IND).lineA", 15000}, {"T2038(IND).lineH", 27426.25}, {"T2038(IND).lineI", 15000},
          {"T2038(IND).partD_line15", 15000}, {"T1.line41200", 15000}, {"T1.line42000", 12426.25},
          {"T691.part3_line12", 15000}, {"T691.part5_line11", 0}, {"T2038(IND).lineO", 0},
          {"T2038(IND).partF_line6", 0}}},
        // Minimum tax (the 1,000,000 gain): regular tax 145,260.02 less the
        // credit 15,000 (part 3 line 12) = 130,260.02; part 5 line 7 =
        // 172,573.30 - 130,260.02 = 42,313.28. The credit may not take the
        // tax below the minimum amount: line J = 145,260.02 - 172,573.30,
        // nil, so line K = 0 and, as line 7 (42,313.28) exceeds line I less
        // line K (15,000), the credit deducted is line K = 0. Part 5 line 10
        // = 15,000 - 0: net minimum tax 42,313.28 - 15,000 = 27,313.28, as
        // without the credit. Part E: line L = 15,000 - 0; line N = 15,000;
        // refund 40% = 6,000 (T1 line 45400); 9,000 carried forward.
        {"minimum tax",
         {{"ID.dec31_province", "AB"}, {"ID.DOB_year", "1970"}, {"T5.box13", "20205"}, {"T3.box21", "1000000"},
          {"T2038(IND).line67120", "150000"}},
         {{"T691.part3_line15", 130260.02}, {"T691.part5_line7", 42313.28}, {"T2038(IND).lineJ", 0},
          {"T2038(IND).lineK", 0}, {"T2038(IND).partD_line15", 0}, {"T1.line41200", 0},
          {"T691.part5_line10", 15000}, {"T691.part5_line11", 27313.28}, {"T1.line41700", 172573.30},
          {"T2038(IND).lineL", 15000}, {"T2038(IND).lineN", 15000}, {"T2038(IND).lineO", 6000},
          {"T1.line45400", 6000}, {"T2038(IND).partF_line6", 9000}}},
    };
    for (const FormCase& c : cases) run(c);
    // The credit applied to earlier years is at most line L (15,000).
    EXPECT_FALSE(enter("T2038(IND).line67200", "15000.01"));
    EXPECT_TRUE(enter("T2038(IND).line67210", "5000"));
    EXPECT_FALSE(enter("T2038(IND).line67200", "10000.01"));
    EXPECT_EQ(ui->lastAlertBody(), "Total can't be more than line H.");
    EXPECT_TRUE(enter("T2038(IND).line67200", "10000"));
    EXPECT_NEAR(value("T2038(IND).lineM"), 15000, 0.005);
}

// Resource pools (T1229): CCEE at 100%, CCDE at 30%, CCOGPE at 10%; the CDE
// area's additional deduction at 15%. A claim left empty is the most
// allowed.
TEST_F(TaxForms, ResourcePoolsClaimsAndTheirWayToTheReturn) {
    const FormCase cases[] = {
        // An opening CCEE of 10,000 is claimed in full (line 22400), and
        // 2,500 of depletion goes to line 23200; the minimum tax adds both
        // back (T691 part 9 line 1 = 12,500, line 67860).
        {"exploration expense and depletion",
         {{"T1229.CCEE_line1", "10000"}, {"T1229.partV_line1", "2500"}},
         {{"T1229.CCEE_lineB", 10000}, {"T1229.CCEE_line17", 0}, {"T1229.partIII_line4", 10000},
          {"T1.line22400", 10000}, {"T1.line23200", 2500}, {"T691.part9_line1", 12500},
          {"T691.line67860", 12500}}},
        // CCDE 2,000 less 200 = 1,800; claim 30% = 540. CDE area: base
        // 1,000, reductions 200 do not exceed additions 0 + 1,000, so 15% of
        // 1,000 = 150 more, which lowers only the closing balance: 1,800 -
        // 540 - 150 = 1,110. Line 22400 takes the 540.
        {"development expense and its area",
         {{"T1229.CDE_line1", "1000"}, {"T1229.CCDE_line1", "2000"}, {"T1229.CCDE_line10", "200"}},
         {{"T1229.CDE_lineF", 0}, {"T1229.CDE_line8", 150}, {"T1229.CDE_lineH", 150}, {"T1229.CCDE_lineA", 1800},
          {"T1229.CCDE_lineB", 540}, {"T1229.CCDE_line17", 1110}, {"T1.line22400", 540}}},
        // Reductions of 1,500 exceed additions plus the base by 500: the
        // area's base is 500, its deduction 75.
        {"area reduced",
         {{"T1229.CDE_line1", "1000"}, {"T1229.CCDE_line1", "2000"}, {"T1229.CCDE_line10", "1500"}},
         {{"T1229.CDE_lineF", 500}, {"T1229.CDE_lineG", 500}, {"T1229.CDE_line8", 75}}},
        // A CCOGPE of -1,000 carried into a CCDE of 600: -400, nothing
        // claimed, and the 400 is income on line 13000.
        {"negative pools",
         {{"T1229.CCOGPE_line10", "1000"}, {"T1229.CCDE_line1", "600"}},
         {{"T1229.CCOGPE_lineA", -1000}, {"T1229.CCDE_lineA", -400}, {"T1229.CCDE_lineB", 0},
          {"T1229.CCOGPE_lineB", 0}, {"T1229.CCDE_line17", 0}, {"T1.line13000", 400}}},
    };
    for (const FormCase& c : cases) run(c);

    // CCDE 1,000: at most 300; the claim entered counts up to that most, an
    // entered 0 claims nothing, and a deleted entry claims the most again.
    fresh();
    ASSERT_TRUE(enter("T1229.CCDE_line1", "1000"));
    const std::pair<const char*, double> claims[] = {{"", 300}, {"500", 300}, {"200", 200}, {"0", 0}, {"", 300}};
    for (const auto& [entry, claimed] : claims) {
        ASSERT_TRUE(enter("T1229.CCDE_line16", entry));
        EXPECT_NEAR(value("T1229.CCDE_lineB"), claimed, 0.005) << "entry '" << entry << "'";
    }
}

} // namespace
} // namespace t1::test
