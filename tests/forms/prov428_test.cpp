// The provincial tax and credits forms 428, worked by hand from the CRA's
// 2024 forms. Income is entered as interest (T5 box 13), so that taxable
// income equals it; the amounts the T1 takes from worksheets not modelled
// here are put on the T1 line directly.
#include "tests/support/ModelFixture.h"

#include "model/Entry.h"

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
        if (!income.empty()) ASSERT_TRUE(enter("T5", "box13", income, ret));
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

} // namespace
} // namespace t1::test
