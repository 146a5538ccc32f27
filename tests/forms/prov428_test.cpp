// The provincial tax and credits forms 428, worked by hand from the CRA's
// 2024 forms. Income is entered as interest (T5 box 13), so that taxable
// income equals it; the amounts the T1 takes from worksheets not modelled
// here are put on the T1 line directly.
#include "tests/support/ModelFixture.h"

#include "model/Entry.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <cmath>
#include <string>

namespace t1::test {
namespace {

class Prov428 : public AppModel {
protected:
    // One user entry, as the form view applies it.
    bool enter(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        EXPECT_NE(f, nullptr) << form << "." << name;
        if (!f) return false;
        TaxpayerScope s(ret);
        return applyUserEntry(*f, text);
    }
    // A value put where a form not modelled here would put it.
    void put(const std::string& form, const std::string& name, const std::string& v, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        TaxpayerScope s(ret);
        f->setFieldValue(v);
    }
    double at(const std::string& form, const std::string& name, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f ? f->numValue : NAN;
    }
    // A resident of the province with this taxable income.
    void resident(const char* province, const std::string& income, int ret = 0) {
        ASSERT_TRUE(enter("ID", "dec31_province", province, ret));
        if (!income.empty()) { ASSERT_TRUE(enter("T5", "box13", income, ret)); }
    }
};

// ---------------------------------------------------------------- New Brunswick

TEST_F(Prov428, NewBrunswickTaxAtAndAroundEachThreshold) {
    // Brackets 9.40% to 49,958, 14% to 99,916, 16% to 185,064, 19.5% above.
    // The basic personal amount 13,044 × 9.40% = 1,226.14 comes off; the
    // low-income reduction (781 less 3% of income above 21,343) is gone
    // above 21,343 + 781 / 3% = 47,376.33.
    struct Case {
        const char* income;
        double tax;     // line 54
        double final;   // line 97
    };
    const Case cases[] = {
        {"0", 0, 0},
        {"49958", 4696.05, 3469.91},            // 49,958 × 9.40% = 4,696.05; − 1,226.14
        {"49958.01", 4696.05, 3469.91},         // second column: + 0.01 × 14%
        {"60000", 6101.93, 4875.79},            // 4,696.05 + 10,042 × 14% (1,405.88)
        {"99916", 11690.17, 10464.03},          // 4,696.05 + 49,958 × 14% (6,994.12)
        {"99916.01", 11690.17, 10464.03},
        {"185064", 25313.85, 24087.71},         // 11,690.17 + 85,148 × 16% (13,623.68)
        {"200000", 28226.37, 27000.23},         // 25,313.85 + 14,936 × 19.5% (2,912.52)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        resident("NB", c.income);
        EXPECT_DOUBLE_EQ(at("NB428", "line1"), std::stod(c.income));
        EXPECT_DOUBLE_EQ(at("NB428", "line54"), c.tax);
        EXPECT_DOUBLE_EQ(at("NB428", "line61500"), 1226.14);
        EXPECT_DOUBLE_EQ(at("NB428", "line97"), c.final);
        EXPECT_DOUBLE_EQ(at("T1", "line42800"), c.final);
    }
}

TEST_F(Prov428, NewBrunswickCreditAmounts) {
    resident("NB", "30000");
    EXPECT_DOUBLE_EQ(at("NB428", "line58040"), 13044);
    // Spouse amount: 11,246 less the spouse's net income, at most 10,223,
    // and only once the spouse's income is entered.
    ASSERT_TRUE(enter("T1", "claim30300", "X"));
    EXPECT_DOUBLE_EQ(at("NB428", "line58120"), 0);
    ASSERT_TRUE(enter("ID", "spouse_net_income", "2000"));
    EXPECT_DOUBLE_EQ(at("NB428", "line58120"), 9246);
    ASSERT_TRUE(enter("ID", "spouse_net_income", "0"));
    EXPECT_DOUBLE_EQ(at("NB428", "line58120"), 10223);
    // Pension income amount: at most 1,000. Volunteer amounts: 5,000 each.
    put("T1", "line31400", "3000");
    put("T1", "line31220", "3000");
    EXPECT_DOUBLE_EQ(at("NB428", "line58360"), 1000);
    EXPECT_DOUBLE_EQ(at("NB428", "line58315"), 5000);
    EXPECT_DOUBLE_EQ(at("NB428", "line58316"), 0);
    // Medical expenses above 3% of net income (900); gifts 200 at 9.40%
    // and 1,000 at 17.95%.
    put("T1", "line33099", "2000");
    put("S9", "line13", "200");
    put("S9", "line14", "1000");
    EXPECT_DOUBLE_EQ(at("NB428", "line58689_2"), 1100);
    EXPECT_DOUBLE_EQ(at("NB428", "line58969"), 198.30);   // 18.80 + 179.50
    // 13,044 + 10,223 + 1,000 + 5,000 + 1,100 = 30,367 × 9.40% = 2,854.498
    EXPECT_DOUBLE_EQ(at("NB428", "line58800"), 30367);
    EXPECT_DOUBLE_EQ(at("NB428", "line61500"), 3052.80);  // 2,854.50 + 198.30
}

TEST_F(Prov428, NewBrunswickLowIncomeReduction) {
    // Single, 25,000: 781 − 3% × (25,000 − 21,343) = 781 − 109.71 = 671.29.
    // Tax 25,000 × 9.40% = 2,350 − 1,226.14 = 1,123.86 − 671.29 = 452.57.
    resident("NB", "25000");
    EXPECT_DOUBLE_EQ(at("NB428", "line83"), 3657);
    EXPECT_DOUBLE_EQ(at("NB428", "line86"), 671.29);
    EXPECT_DOUBLE_EQ(at("NB428", "line97"), 452.57);

    // With a spouse (net income 0) claimed: 781 more, 1,562 in all, less
    // 109.71 = 1,452.29. Credits (13,044 + 10,223) × 9.40% = 2,187.10 leave
    // 162.90 of tax; the 1,289.39 the tax cannot absorb goes to the spouse.
    ASSERT_TRUE(enter("ID", "married", "X"));
    ASSERT_TRUE(enter("T1", "claim30300", "X"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", "0"));
    EXPECT_DOUBLE_EQ(at("NB428", "line61580"), 781);
    EXPECT_DOUBLE_EQ(at("NB428", "line80"), 1562);
    EXPECT_DOUBLE_EQ(at("NB428", "line86"), 1452.29);
    EXPECT_DOUBLE_EQ(at("NB428", "line87"), 0);
    EXPECT_DOUBLE_EQ(at("NB428", "line90"), 1289.39);
    EXPECT_DOUBLE_EQ(at("NB428", "line97"), 0);

    // A spouse in prison: no spouse reduction.
    ASSERT_TRUE(enter("NB428", "spouse_in_prison", "X"));
    EXPECT_DOUBLE_EQ(at("NB428", "line80"), 781);
}

TEST_F(Prov428, NewBrunswickReductionTheTaxCannotUseGoesToTheSpouse) {
    // A couple in New Brunswick: the taxpayer with 10,000, the spouse with
    // 15,000; the family income 25,000 leaves 781 − 109.71 = 671.29 of the
    // taxpayer's reduction. The taxpayer's tax (940 less 1,226.14) is 0, so
    // all of it passes to the spouse, whose tax 1,410 − 1,226.14 = 183.86
    // it wipes out.
    for (int ret = 0; ret < 2; ++ret) resident("NB", "", ret);
    session().taxpayerNumber = 2;
    put("NB428", "line61570", "0", 1);
    for (int ret = 0; ret < 2; ++ret) put("ID", "married", "X", ret);
    for (int ret = 0; ret < 2; ++ret) ASSERT_TRUE(enter("T5", "box13", ret == 0 ? "10000" : "15000", ret));
    EXPECT_DOUBLE_EQ(at("NB428", "line75", 0), 25000);
    EXPECT_DOUBLE_EQ(at("NB428", "line86", 0), 671.29);
    EXPECT_DOUBLE_EQ(at("NB428", "line90", 0), 671.29);
    EXPECT_DOUBLE_EQ(at("NB428", "line61560", 1), 671.29);
    EXPECT_DOUBLE_EQ(at("NB428", "line67", 1), 183.86);
    EXPECT_DOUBLE_EQ(at("NB428", "line97", 1), 0);
    // With the transfer, the spouse cannot claim a reduction of their own.
    EXPECT_FALSE(enter("NB428", "line61570", "781", 1));
    EXPECT_EQ(ui->lastAlertBody(), "You can't claim both line 61560 and 61570.");
}

TEST_F(Prov428, LowIncomeReductionIsClaimedOncePerCouple) {
    for (int ret = 0; ret < 2; ++ret) resident("NS", "20000", ret);
    session().taxpayerNumber = 2;
    put("NS428", "line61950", "0", 1);
    // The taxpayer claims (the preset 300): the spouse's claim is set back.
    ASSERT_TRUE(enter("NS428", "line61950", "300", 1));
    EXPECT_EQ(ui->lastAlertBody(), "You cannot claim the credit since your spouse has claimed.");
    EXPECT_DOUBLE_EQ(at("NS428", "line61950", 1), 0);
    // Once the taxpayer gives it up, the spouse may claim it.
    ASSERT_TRUE(enter("NS428", "line61950", "0", 0));
    ASSERT_TRUE(enter("NS428", "line61950", "300", 1));
    EXPECT_DOUBLE_EQ(at("NS428", "line61950", 1), 300);
}

TEST_F(Prov428, NewBrunswickEntryChecks) {
    resident("NB", "");
    EXPECT_FALSE(enter("NB428", "line61670", "2000.01"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 61670 can't be greater than $2000.");
    EXPECT_TRUE(enter("NB428", "line61670", "2000"));
    // The basic reduction (preset 781) and the spouse's transfer exclude
    // each other.
    EXPECT_FALSE(enter("NB428", "line61560", "100"));
    EXPECT_EQ(ui->lastAlertBody(), "You can't claim both line 61560 and 61570.");
}

// ---------------------------------------------------------------- Ontario

TEST_F(Prov428, OntarioTaxSurtaxAndHealthPremium) {
    // Brackets 5.05% to 51,446, 9.15% to 102,894, 11.16% to 150,000, 12.16%
    // to 220,000, 13.16% above. Credits 12,399 × 5.05% = 626.15. Surtax 20%
    // of the tax above 5,554 and 36% of the tax above 7,108.
    struct Case {
        const char* income;
        double tax;        // line 51
        double surtax;     // line 68
        double premium;    // line 89
        double final;      // line 90
    };
    const Case cases[] = {
        // 51,446 × 5.05% = 2,598.02; less 626.15 = 1,971.87; the premium at
        // 51,446 is 600 (48,600 to 72,000).
        {"51446", 2598.02, 0, 600, 2571.87},
        {"51446.01", 2598.02, 0, 600, 2571.87},
        // 2,598.02 + 28,554 × 9.15% (2,612.69); 4,584.56 after credits; no
        // surtax; premium 750 (72,600 to 200,000).
        {"80000", 5210.71, 0, 750, 5334.56},
        // At 102,894 the second column still holds it: 2,598.02 + 51,448 ×
        // 9.15% (4,707.49) = 7,305.51; 6,679.36 after credits; first surtax
        // 20% × 1,125.36 = 225.07.
        {"102894", 7305.51, 225.07, 750, 7654.43},
        // 7,305.52 + 47,106 × 11.16% (5,257.03) = 12,562.55; 11,936.40 after
        // credits; surtax 20% × 6,382.40 = 1,276.48 and 36% × 4,828.40 =
        // 1,738.22.
        {"150000", 12562.55, 3014.70, 750, 15701.10},
        // 21,074.54 + 30,000 × 13.16% (3,948) = 25,022.54; 24,396.39 after
        // credits; surtax 20% × 18,842.39 = 3,768.48 and 36% × 17,288.39 =
        // 6,223.82; premium 900.
        {"250000", 25022.54, 9992.30, 900, 35288.69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        resident("ON", c.income);
        EXPECT_DOUBLE_EQ(at("ON428", "line51"), c.tax);
        EXPECT_DOUBLE_EQ(at("ON428", "line61500"), 626.15);
        EXPECT_DOUBLE_EQ(at("ON428", "line68"), c.surtax);
        EXPECT_DOUBLE_EQ(at("ON428", "line89"), c.premium);
        EXPECT_DOUBLE_EQ(at("ON428", "line90"), c.final);
        EXPECT_DOUBLE_EQ(at("T1", "line42800"), c.final);
    }
}

// An amount worked out is stored as the form shows it, to the cent: the
// basic personal amount 12,399 x 5.05% = 626.1495 is 626.15 in the file as
// on the page. Every province's line 58840 (credits at the lowest rate) the
// same.
TEST_F(Prov428, AmountsAreStoredToTheCent) {
    resident("ON", "20000");
    EXPECT_EQ(field("ON428", "line58840")->value, "626.150000");
    for (const char* p : {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "PE", "SK", "YT"}) {
        resident(p, "");
        const FieldData* f = field(std::string(p) + "428", "line58840");
        ASSERT_NE(f, nullptr) << p;
        EXPECT_EQ(numberOf(f->value), f->numValue) << p << ": " << f->value;
    }
}

TEST_F(Prov428, OntarioHealthPremiumBands) {
    // 6% above 20,000 up to 300, 6% above 36,000 up to 450, 25% above 48,000
    // up to 600, 25% above 72,000 up to 750, 25% above 200,000 up to 900.
    const std::pair<const char*, double> cases[] = {
        {"20000", 0},    {"22000", 120},  {"25000", 300},  {"36000", 300},  {"36100", 306},
        {"38500", 450},  {"48000", 450},  {"48300", 525},  {"48600", 600},  {"72000", 600},
        {"72300", 675},  {"200000", 750}, {"200300", 825}, {"200600", 900}, {"300000", 900},
    };
    for (const auto& [income, premium] : cases) {
        SCOPED_TRACE(income);
        resident("ON", income);
        EXPECT_DOUBLE_EQ(at("ON428", "line89"), premium);
    }
}

TEST_F(Prov428, OntarioTaxReductionWithDependants) {
    // 20,000 × 5.05% = 1,010 less 626.15 = 383.85. The reduction is twice
    // 286 (572) less the tax: 188.15, leaving 195.70.
    resident("ON", "20000");
    EXPECT_DOUBLE_EQ(at("ON428", "line73"), 383.85);
    EXPECT_DOUBLE_EQ(at("ON428", "line78"), 572);
    EXPECT_DOUBLE_EQ(at("ON428", "line80"), 188.15);
    EXPECT_DOUBLE_EQ(at("ON428", "line90"), 195.70);
    // A dependant under 19: 2 × (286 + 529) = 1,630 covers the whole tax.
    ASSERT_TRUE(enter("ON428", "line60969", "1"));
    EXPECT_DOUBLE_EQ(at("ON428", "line78"), 1630);
    EXPECT_DOUBLE_EQ(at("ON428", "line80"), 1246.15);
    EXPECT_DOUBLE_EQ(at("ON428", "line90"), 0);
}

TEST_F(Prov428, OntarioLiftCredit) {
    struct Case {
        const char* what;
        const char* employment;
        const char* spouseIncome;   // nullptr: single
        double single;              // ON428-A line 20
        double couple;              // ON428-A line 41
    };
    const Case cases[] = {
        // 20,000 × 5.05% = 1,010, at most 875; income below 32,500.
        {"single, low income", "20000", nullptr, 875, 0},
        // 875 less 5% × (40,000 − 32,500) = 375: 500.
        {"single, 40,000", "40000", nullptr, 500, 0},
        // 5% × 17,500 = 875: nothing left at 50,000.
        {"single, 50,000", "50000", nullptr, 0, 0},
        // Own 30,000 below 32,500; family 70,000 is 5,000 above 65,000: 875 − 250.
        {"couple", "30000", "40000", 0, 625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resident("ON", "");
        ASSERT_TRUE(enter("T4", "box14", c.employment));
        if (c.spouseIncome) {
            ASSERT_TRUE(enter("ID", "married", "X"));
            ASSERT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
        }
        EXPECT_DOUBLE_EQ(at("ON428-A", "line20"), c.single);
        EXPECT_DOUBLE_EQ(at("ON428-A", "line41"), c.couple);
        EXPECT_DOUBLE_EQ(at("ON428", "line62140"), c.single + c.couple);
    }
    // Not for a newcomer who arrived after 1 January.
    ASSERT_TRUE(enter("ID", "entry_month", "3"));
    ASSERT_TRUE(enter("ID", "entry_day", "2"));
    EXPECT_DOUBLE_EQ(at("ON428", "line62140"), 0);
}

// ---------------------------------------------------------------- Newfoundland and Labrador

TEST_F(Prov428, NewfoundlandTaxAndLowIncomeReduction) {
    // Eight brackets from 8.7% to 21.8%; credits 10,818 × 8.7% = 941.17.
    // The reduction, 974 less 16% of income above 23,390, is gone above
    // 29,477.50.
    struct Case {
        const char* income;
        double tax;     // line 63
        double final;   // line 105
    };
    const Case cases[] = {
        // 2,175 − 941.17 = 1,233.83; reduction 974 − 16% × 1,610 (257.60).
        {"25000", 2175, 517.43},
        {"43198", 3758.23, 2817.06},            // 43,198 × 8.7% = 3,758.226
        {"43198.01", 3758.23, 2817.06},
        {"100000", 12171.38, 11230.21},         // 10,021.79 + 13,605 × 15.8% (2,149.59)
        {"1103478", 218491.06, 217549.89},      // 100,970.65 + 551,739 × 21.3% (117,520.41)
        {"1200000", 239532.86, 238591.69},      // 218,491.06 + 96,522 × 21.8% (21,041.80)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        resident("NL", c.income);
        EXPECT_DOUBLE_EQ(at("NL428", "line63"), c.tax);
        EXPECT_DOUBLE_EQ(at("NL428", "line61500"), 941.17);
        EXPECT_DOUBLE_EQ(at("NL428", "line105"), c.final);
        EXPECT_DOUBLE_EQ(at("T1", "line42800"), c.final);
    }
}

TEST_F(Prov428, NewfoundlandCreditAmounts) {
    resident("NL", "30000");
    // Spouse: 9,725 less 2,000 = 7,725; at most 8,840.
    ASSERT_TRUE(enter("T1", "claim30300", "X"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", "2000"));
    EXPECT_DOUBLE_EQ(at("NL428", "line58120"), 7725);
    ASSERT_TRUE(enter("ID", "spouse_net_income", "0"));
    EXPECT_DOUBLE_EQ(at("NL428", "line58120"), 8840);
    // Pension at most 1,000; volunteer 3,000; the adoption amount whole.
    put("T1", "line31400", "1500");
    put("T1", "line31240", "1");
    put("T1", "line21400", "400");
    EXPECT_DOUBLE_EQ(at("NL428", "line58360"), 1000);
    EXPECT_DOUBLE_EQ(at("NL428", "line58316"), 3000);
    EXPECT_DOUBLE_EQ(at("NL428", "line58320"), 400);
    // 10,818 + 8,840 + 3,000 + 400 + 1,000 = 24,058 × 8.7% = 2,093.046
    EXPECT_DOUBLE_EQ(at("NL428", "line58800"), 24058);
    EXPECT_DOUBLE_EQ(at("NL428", "line61500"), 2093.05);
}

// ---------------------------------------------------------------- Nova Scotia

TEST_F(Prov428, NovaScotiaTaxReductionAndCredits) {
    // The worksheet's basic amount at its ceiling, 11,481 × 8.79% = 1,009.18.
    struct Case {
        const char* income;
        double tax;     // line 49
        double final;   // line 95
    };
    const Case cases[] = {
        // 1,758 − 1,009.18 = 748.82; reduction 300 − 5% × 5,000 = 50.
        {"20000", 1758, 698.82},
        {"29590", 2600.96, 1591.78},             // 29,590 × 8.79% = 2,600.961
        {"29590.01", 2600.96, 1591.78},
        {"60000", 7161.36, 6152.18},             // 7,024.67 + 820 × 16.67% (136.69)
        {"150000", 22637.46, 21628.28},          // 12,662.46 + 57,000 × 17.5%
        {"200000", 33137.46, 32128.28},          // 22,637.46 + 50,000 × 21%
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        resident("NS", c.income);
        put("NS428WS", "line58040_line9", "11481");
        EXPECT_DOUBLE_EQ(at("NS428", "line49"), c.tax);
        EXPECT_DOUBLE_EQ(at("NS428", "line61500"), 1009.18);
        EXPECT_DOUBLE_EQ(at("NS428", "line95"), c.final);
        EXPECT_DOUBLE_EQ(at("T1", "line42800"), c.final);
    }
}


TEST_F(Prov428, NovaScotiaBasicReductionIsForAnAdultASpouseOrAParent) {
    // 16,000 of income: 1,406.40 − 1,009.18 = 397.22 before the reduction;
    // the basic 300 less 5% × 1,000 leaves 250. A single person of 18 with
    // no child has no reduction; at 19, or as a parent of 18 (one child:
    // 300 + 165 − 50 = 415), it counts.
    struct Case {
        const char* born;
        const char* children;   // line 60999
        double reduction;       // line 79
        double tax;             // line 42800
    };
    const Case cases[] = {
        {"2006", "0", 0, 397.22},
        {"2005", "0", 250, 147.22},
        {"2006", "1", 415, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.born);
        resident("NS", "16000");
        ASSERT_TRUE(enter("ID", "DOB_year", c.born));
        ASSERT_TRUE(enter("NS428", "line61950", "300"));
        ASSERT_TRUE(enter("NS428", "line60999", c.children));
        EXPECT_DOUBLE_EQ(at("NS428", "line79"), c.reduction);
        EXPECT_DOUBLE_EQ(at("T1", "line42800"), c.tax);
    }
}
TEST_F(Prov428, NovaScotiaOwnCredits) {
    resident("NS", "20000");
    put("NS428WS", "line58040_line9", "11481");
    // Young children: 12 and 5 months at 100 a month.
    ASSERT_TRUE(enter("NS428", "child1_month1", "12"));
    ASSERT_TRUE(enter("NS428", "child2_month1", "5"));
    EXPECT_DOUBLE_EQ(at("NS428", "line58230"), 1700);
    // Pension at most 1,173; medical expenses above 3% of income (600).
    put("T1", "line31400", "2000");
    EXPECT_DOUBLE_EQ(at("NS428", "line58360"), 1173);
    // Political contributions: 75%, at most 750 (reached at 1,000).
    const std::pair<const char*, double> political[] = {
        {"80", 60}, {"500", 375}, {"1000", 750}, {"1500", 750}, {"3000", 750}};
    for (const auto& [given, credit] : political) {
        ASSERT_TRUE(enter("NS428", "line62100", given));
        EXPECT_DOUBLE_EQ(at("NS428", "line62100_1"), credit) << given;
    }
    // The age tax credit for low-income seniors: 65 or older, under 24,000.
    ASSERT_TRUE(enter("NS428", "line62100", "0"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1950"));
    EXPECT_DOUBLE_EQ(at("NS428", "line94"), 1000);
    // The low-income tax reduction starts at 14.
    ASSERT_TRUE(enter("ID", "DOB_year", "2012"));
    EXPECT_FALSE(enter("NS428", "line61950", "300"));
    EXPECT_EQ(ui->lastAlertBody(), "You must be 14 or older to claim line 61950.");
}

// The age tax credit for low-income seniors: taxable income under 24,000,
// the cents counted (23,999.50 is under it; 24,000 is not).
TEST_F(Prov428, NovaScotiaSeniorsCreditTestsTheIncomeToTheCent) {
    resident("NS", "");
    ASSERT_TRUE(enter("ID", "DOB_year", "1950"));
    for (const auto& [income, credit] : {std::pair{"23999.50", 1000.0}, std::pair{"24000", 0.0}}) {
        ASSERT_TRUE(enter("T5", "box13", income));
        EXPECT_DOUBLE_EQ(at("NS428", "line94"), credit) << income;
    }
}

// ---------------------------------------------------------------- Prince Edward Island

TEST_F(Prov428, PrinceEdwardIslandTaxAndLowIncomeReduction) {
    // Credits 13,500 × 9.65% = 1,302.75. The reduction, 350 less 5% of
    // income above 21,500, is gone at 28,500.
    struct Case {
        const char* income;
        double tax;     // line 55
        double final;   // line 97
    };
    const Case cases[] = {
        {"21500", 2074.75, 422},                 // 2,074.75 − 1,302.75 − 350
        {"28500", 2750.25, 1447.50},
        {"32656", 3151.30, 1848.55},             // 32,656 × 9.65% = 3,151.304
        {"64313", 7466.15, 6163.40},             // 3,151.30 + 31,657 × 13.63% (4,314.85)
        {"140000", 20540.54, 19237.79},          // 14,240.54 + 35,000 × 18%
        {"140000.01", 20540.54, 19237.79},
        {"150000", 22415.54, 21112.79},          // 20,540.54 + 10,000 × 18.75%
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        resident("PE", c.income);
        EXPECT_DOUBLE_EQ(at("PE428", "line55"), c.tax);
        EXPECT_DOUBLE_EQ(at("PE428", "line61500"), 1302.75);
        EXPECT_DOUBLE_EQ(at("PE428", "line97"), c.final);
        EXPECT_DOUBLE_EQ(at("T1", "line42800"), c.final);
    }
}

TEST_F(Prov428, PrinceEdwardIslandCreditsAndReductionForASpouse) {
    resident("PE", "21500");
    // Spouse: 12,613 less 1,000 = 11,613, at most 11,466.
    ASSERT_TRUE(enter("ID", "married", "X"));
    ASSERT_TRUE(enter("T1", "claim30300", "X"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", "1000"));
    EXPECT_DOUBLE_EQ(at("PE428", "line58120"), 11466);
    // The spouse's reduction 350, and 250 for a spouse born in 1959; the
    // family income 22,500 takes 5% × 1,000 = 50 off the 950.
    EXPECT_DOUBLE_EQ(at("PE428", "line63390"), 350);
    ASSERT_TRUE(enter("ID", "spouse_DOB_year", "1959"));
    EXPECT_DOUBLE_EQ(at("PE428", "line63400"), 250);
    EXPECT_DOUBLE_EQ(at("PE428", "line87"), 900);
    // Tax 2,074.75 less (13,500 + 11,466) × 9.65% = 2,409.22: nothing left,
    // so the whole reduction can go to the spouse.
    EXPECT_DOUBLE_EQ(at("PE428", "line97"), 0);
    EXPECT_DOUBLE_EQ(at("PE428", "line101"), 900);
    // The teacher school supply amount is at most 500.
    EXPECT_FALSE(enter("PE428", "line58500", "500.01"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 58500 can't be greater than $500.");
    EXPECT_TRUE(enter("PE428", "line58500", "500"));
}

// ---------------------------------------------------------------- every province

TEST_F(Prov428, OnlyTheProvinceOfResidenceIsCounted) {
    // An infirm dependant's amount (S5A) counts only for a resident of the
    // province; T1 line 42800 follows the province of residence.
    resident("NB", "60000");
    put("S5A", "chart58200_line5", "5000");
    EXPECT_DOUBLE_EQ(at("NB428", "line58200"), 5000);
    EXPECT_DOUBLE_EQ(at("T1", "line42800"), at("NB428", "line97"));
    ASSERT_TRUE(enter("ID", "dec31_province", "PE"));
    EXPECT_DOUBLE_EQ(at("PE428", "line58200"), 5000);
    EXPECT_DOUBLE_EQ(at("T1", "line42800"), at("PE428", "line97"));
    ASSERT_TRUE(enter("ID", "dec31_province", "QC"));
    EXPECT_DOUBLE_EQ(at("T1", "line42800"), 0);
}

} // namespace
} // namespace t1::test
