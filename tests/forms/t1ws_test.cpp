// The federal worksheet T1WS. Expected figures are worked by hand from the
// CRA's 2024 amounts in each test; the T1 and slip lines the worksheet reads
// are stored directly.
#include "tests/support/ModelFixture.h"

#include "forms/federal/T1WS.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <string>

namespace t1::test {
namespace {

class T1WSTest : public AppModel {
protected:
    void SetUp() override {
        AppModel::SetUp();
        // Forms whose own classes are not in yet start empty where the real
        // forms hold presets: the federal bracket limits of the T1 and the
        // identification form's full-year rate (ten decimals).
        for (int ret = 0; ret < 2; ++ret) {
            FieldData* c4 = field("T1", "col4_line2", 0, ret);
            FieldData* c5 = field("T1", "col5_line2", 0, ret);
            ASSERT_NE(c4, nullptr);
            ASSERT_NE(c5, nullptr);
            if (c4->value.empty()) c4->setFieldValue("173205");
            if (c5->value.empty()) c5->setFieldValue("246752");
            FieldData* rate = field("ID", "rate", 0, ret);
            ASSERT_NE(rate, nullptr);
            if (rate->fieldDec < 10) rate->fieldDec = 10;
            if (rate->value.empty()) rate->setFieldValue("1");
        }
    }

    void put(const std::string& form, const std::string& name, const std::string& value, int ret = 0,
             int copy = 0) {
        FieldData* f = field(form, name, copy, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        f->setFieldValue(value);
    }
    double ws(const std::string& name, int ret = 0) {
        FieldData* f = field("T1WS", name, 0, ret);
        EXPECT_NE(f, nullptr) << name;
        return f ? f->numValue : -1;
    }
    // Adds a copy of a multi-copy slip and answers its index. The first
    // use of an optional form only switches its first copy on.
    int addCopy(const std::string& form, int ret = 0) {
        TaxpayerScope scope(ret);
        FormBase* d = session().taxpayers[ret]->form(form);
        const size_t before = d->formDatas.size();
        session().taxpayers[ret]->addForm(form);
        if (d->formDatas.size() == before) session().taxpayers[ret]->addForm(form);
        return static_cast<int>(d->formDatas.size()) - 1;
    }
};

TEST_F(T1WSTest, NewReturnHoldsThe2024Constants) {
    EXPECT_EQ(ws("line30000_line1"), 14156);   // basic personal amount, minimum
    EXPECT_EQ(ws("line30000_line2"), 1549);    // the part reduced above 173,205
    EXPECT_EQ(ws("line30000_line9"), 15705);   // 14,156 + 1,549: the full 2024 amount
    EXPECT_EQ(ws("line30000_line4"), field("T1", "col4_line2")->numValue);
    EXPECT_EQ(ws("line23500_line16"), 90997);  // OAS recovery threshold
    EXPECT_EQ(ws("line30100_line3"), 44325);   // age amount threshold
    EXPECT_EQ(ws("line31600_line3"), 3373);    // disability supplement base
    EXPECT_EQ(ws("line45200_line12"), 32419);  // medical supplement threshold
    EXPECT_EQ(ws("line24901_line4"), 3);
    EXPECT_EQ(field("T1WS", "line24901_line8")->value, "1/6");
    EXPECT_DOUBLE_EQ(ws("line41000_col1_line4"), 0.75);
    EXPECT_DOUBLE_EQ(ws("line41000_col2_line4"), 0.50);
    EXPECT_DOUBLE_EQ(ws("line41000_col3_line4"), 0.3333);
    EXPECT_EQ(ws("line41000_col2_line2"), 400);
    EXPECT_EQ(ws("line41000_col3_line6"), 475);
    // Both returns, one copy each, never printed.
    for (int ret = 0; ret < 2; ++ret) {
        FormBase* d = session().taxpayers[ret]->form("T1WS");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->formNumber, "5000-D1");
        EXPECT_FALSE(d->internalField);
        ASSERT_EQ(d->formDatas.size(), 1u);
        EXPECT_EQ(d->copy(0)->printNum(), -1);
        EXPECT_EQ(d->copy(0)->fieldDatas.size(), 238u);
    }
    EXPECT_EQ(field("T1WS", "amount16")->pageNum, 4);
    EXPECT_EQ(field("T1WS", "line31400_lineA_1")->pageNum, 0);
    EXPECT_EQ(engineFaults().missingSource, 0);
}

TEST_F(T1WSTest, EnteredZeroCarryingChargeStaysVisible) {
    put("T1WS", "carrying_charge11", "0");
    put("T1WS", "carrying_charge2", "100");
    EXPECT_EQ(field("T1WS", "carrying_charge11")->dispValue, "0.00");
    put("T1WS", "carrying_charge2", "");
    EXPECT_EQ(field("T1WS", "carrying_charge11")->dispValue, "0.00");
    EXPECT_EQ(field("T1WS", "carrying_charge2")->dispValue, "");
}

// Old age security recovery (2024): 15% of net income above 90,997, at most
// the OAS received; the employment insurance repayment comes off net income
// first and is added to line 23500.
struct ClawbackCase {
    const char* what;
    const char* oas;         // T1 line 11300
    const char* netIncome;   // T1 line 23400 (with split income)
    const char* eiBenefits;  // T4E regular benefits repayable at 30%
    double base;             // line23500_line11 + line23500_line14
    double recovery;         // line23500_line19
    double total;            // line23500_line21
};

TEST_F(T1WSTest, SocialBenefitsRepayment) {
    const ClawbackCase cases[] = {
        {"at the threshold", "10000", "90997", "", 90997, 0, 0},
        // (100,997 - 90,997) x 15% = 1,500.00, more than the 1,200 received
        {"capped at the OAS", "1200", "100997", "", 100997, 1200, 1200},
        {"15% of the excess", "2000", "100997", "", 100997, 1500, 1500},
        // (125,000 - 90,997) x 15% = 5,100.45
        {"high income", "8618.38", "125000", "", 125000, 5100.45, 5100.45},
        // 2024 EI: 30% x min(89,000 - 79,000, 5,000 of regular benefits) = 1,500
        {"EI only", "", "89000", "5000", 87500, 0, 1500},
        // EI: 30% x min(100,997 - 79,000, 5,000) = 1,500;
        // 100,997 - 1,500 = 99,497; (99,497 - 90,997) x 15% = 1,275
        {"both", "8000", "100997", "5000", 99497, 1275, 2775},
        {"negative net income", "5000", "-20000", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("T1", "line11300", c.oas);
        put("T4E", "repay_eng_line0", c.eiBenefits);
        put("T1", "line23400", c.netIncome);
        put("T1", "line23400_TOSI", c.netIncome);
        EXPECT_DOUBLE_EQ(ws("line23500_line6"), numberOf(c.netIncome));
        EXPECT_DOUBLE_EQ(ws("line23500_line15"), c.base);
        EXPECT_DOUBLE_EQ(ws("line23500_line19"), c.recovery);
        EXPECT_DOUBLE_EQ(ws("line23500_line21"), c.total);
    }
}

TEST_F(T1WSTest, RecoveryCountsOnlyBenefitsNotAlreadyRepaid) {
    // OAS 5,000 + net federal supplements 0, of which 1,000 already withheld
    // as recovery tax on the T4A(OAS): 4,000 left to recover.
    // (130,997 - 90,997) x 15% = 6,000 -> 4,000.
    put("T1", "line11300", "5000");
    put("T4A(OAS)", "box20", "1000");
    put("T1", "line23400_TOSI", "130997");
    EXPECT_EQ(ws("line23500_line5"), 4000);
    EXPECT_EQ(ws("line23500_line21"), 4000);
    // Schedule 3 line 52300 comes off net income: 130,997 - 30,000 = 100,997
    // -> 1,500.
    put("S3", "line52300", "30000");
    EXPECT_EQ(ws("line23500_line21"), 1500);
    // UCCB and RDSP income come off, their repayments go back on:
    // 100,997 - 2,000 - 1,000 + 500 = 98,497 -> 1,125.
    put("T1", "line11700", "2000");
    put("T1", "line12500", "1000");
    put("T1", "line21300", "500");
    put("T1", "line23400_TOSI", "130997");
    EXPECT_EQ(ws("line23500_line15"), 98497);
    EXPECT_EQ(ws("line23500_line21"), 1125);
    // To the cent: RDSP income of 1,000.49 leaves 98,496.51; 7,499.51 x 15%
    // = 1,124.93.
    put("T1", "line12500", "1000.49");
    put("T1", "line23400_TOSI", "130997");
    EXPECT_DOUBLE_EQ(ws("line23500_line15"), 98496.51);
    EXPECT_DOUBLE_EQ(ws("line23500_line21"), 1124.93);
}

TEST_F(T1WSTest, EIRepaymentIsWorkedOnceOverEveryT4E) {
    // 30% of the lesser of the year's regular benefits (all slips) and the
    // net income above 79,000, once for the return; no OAS.
    struct Case {
        const char* what;
        const char* first;    // regular benefits of each of two slips
        const char* second;
        const char* netIncome;
        double repayment;
    };
    const Case cases[] = {
        // min(8,000 + 8,000, 82,000 - 79,000 = 3,000) x 30% = 900, not 2 x 900
        {"excess income is the lesser", "8000", "8000", "82000", 900},
        // min(600 + 400.50 = 1,000.50, 100,000 - 79,000) x 30% = 300.15
        {"benefits are the lesser", "600", "400.50", "100000", 300.15},
        {"at the base", "8000", "8000", "79000", 0},
    };
    const int second = addCopy("T4E");
    ASSERT_EQ(second, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("T4E", "repay_eng_line0", c.first);
        put("T4E", "repay_eng_line0", c.second, 0, second);
        put("T1", "line23400", c.netIncome);
        put("T1", "line23400_TOSI", c.netIncome);
        EXPECT_DOUBLE_EQ(ws("line23500_line7"), c.repayment);
        EXPECT_DOUBLE_EQ(ws("line23500_line21"), c.repayment);
    }
}

TEST_F(T1WSTest, EachReturnWorksItsOwnRepayment) {
    // The spouse's figures, stored while the taxpayer's return is current,
    // reach the spouse's worksheet only.
    session().taxpayerNumber = 2;
    ASSERT_EQ(session().currTaxpayer, 0);
    put("T1", "line11300", "7000", 1);
    put("T4E", "repay_eng_line0", "1000", 1);
    put("T1", "line23400", "110997", 1);
    put("T1", "line23400_TOSI", "110997", 1);
    // EI: min(1,000, 110,997 - 79,000) x 30% = 300;
    // 110,997 - 300 = 110,697; (110,697 - 90,997) x 15% = 2,955 + 300
    EXPECT_EQ(ws("line23500_line21", 1), 3255);
    EXPECT_EQ(ws("line23500_line21", 0), 0);
    EXPECT_EQ(ws("line23500_line7", 0), 0);
    // A second T4E in the spouse's return, added while the taxpayer's is
    // current, is counted in the spouse's return only: (1,000 + 666.67) x 30%
    // = 500.00.
    const int second = addCopy("T4E", 1);
    put("T4E", "repay_eng_line0", "666.67", 1, second);
    EXPECT_EQ(ws("line23500_line7", 1), 500);
    EXPECT_EQ(ws("line23500_line7", 0), 0);
}

TEST_F(T1WSTest, DividendsInterestAndCarryingCharges) {
    // Gross-up 2024: 15% for other than eligible dividends, 38% for eligible.
    put("T1WS", "dividend2_1", "1000");
    put("T1WS", "dividend5_1", "1000");
    EXPECT_EQ(ws("dividend2"), 1150);
    EXPECT_EQ(ws("dividend5"), 1380);
    EXPECT_EQ(ws("line12010"), 1150);
    EXPECT_EQ(ws("line12000"), 2530);
    // Slips show taxable amounts already: added as they are.
    put("T5", "box11", "115");
    put("T5", "box25", "138");
    EXPECT_EQ(ws("line12010"), 1265);
    EXPECT_EQ(ws("line12000"), 2783);

    put("T5", "box13", "100");
    const int second = addCopy("T5");
    put("T5", "box13", "250.50", 0, second);
    EXPECT_DOUBLE_EQ(ws("interest1"), 350.50);
    put("T1WS", "interest2", "49.50");
    EXPECT_EQ(ws("line12100"), 400);
    put("T1WS", "reported", "500");
    EXPECT_EQ(ws("line12100"), 0);

    put("T5013", "box210", "75");
    put("T1WS", "carrying_charge11", "100");
    put("T1WS", "other_expenses", "-300");
    EXPECT_EQ(ws("line22100"), -125);   // a plain sum, never floored
}

// The second period's deductions are reported at one third (the T4's box
// 91, a third of T1212 line 65210) on line 24900; the one-half rate of the
// whole of 2024 comes from line 24901, which adds a sixth of the benefits:
// 600 x 3 = 1,800 of benefit and 300 of T1212, 2,100 / 6 = 350. Line 24900
// holds 600 + 300 / 3 = 700; with line 24901 it is 1,050, half of 2,100.
// Losses on donated securities (2,000 x 1.5 = 3,000) leave no top-up.
TEST_F(T1WSTest, SecurityOptionsDeduction) {
    put("T4", "box91", "600");
    put("T4", "box91Adj", "600");
    put("T1212", "line65210", "300");
    EXPECT_EQ(ws("line24901_line3"), 700);    // 600 + 300 / 3
    EXPECT_EQ(ws("line24901_line5"), 2100);   // 700 x 3
    EXPECT_EQ(ws("line24901_line9"), 350);
    EXPECT_EQ(field("T1", "line24900")->numValue, 700);
    EXPECT_EQ(field("T1", "line24901")->numValue, 350);
    put("T1WS", "line24901_line6_1", "2000");
    EXPECT_EQ(ws("line24901_line6"), 3000);
    EXPECT_EQ(ws("line24901_line9"), 0);
}

// 2024 basic personal amount: 15,705, reduced by 1,549 x (income - 173,205)
// / (246,752 - 173,205) down to 14,156.
TEST_F(T1WSTest, BasicPersonalAmount) {
    struct Case {
        const char* income;
        double line5, line7, line9;
    } cases[] = {
        {"173205", 0, 0, 15705},
        // 36,795 / 73,547 = 50.02923%; x 1,549 = 774.95
        {"210000", 36795, 774.95, 14930.05},
        // 6,795 / 73,547 = 9.23899%; x 1,549 = 143.11
        {"180000", 6795, 143.11, 15561.89},
        {"246752", 73547, 1549, 14156},
        // 226,795 / 73,547 = 308.36744%: the reduction is not capped, the
        // amount stops at the minimum
        {"400000", 226795, 4776.61, 14156},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.income);
        put("T1", "line23600_TOSI_negative", c.income);
        EXPECT_DOUBLE_EQ(ws("line30000_line5"), c.line5);
        EXPECT_NEAR(ws("line30000_line7"), c.line7, 0.005);
        EXPECT_DOUBLE_EQ(ws("line30000_line9"), c.line9);
    }
    put("T1", "line23600_TOSI_negative", "210000");
    EXPECT_DOUBLE_EQ(ws("line30000_line6"), 0.5002923);
}

// 2024 age amount: 8,790 less 15% of net income above 44,325, for a person
// born in 1959 or earlier.
TEST_F(T1WSTest, AgeAmount) {
    put("T1", "line23600_TOSI_negative", "50000");
    put("ID", "DOB_year", "1959");
    EXPECT_EQ(ws("line30100_line1"), 8790);
    EXPECT_EQ(ws("line30100_line5"), 851.25);    // (50,000 - 44,325) x 15%
    EXPECT_EQ(ws("line30100_line6"), 7938.75);
    put("ID", "DOB_year", "1960");
    EXPECT_EQ(ws("line30100_line1"), 0);
    EXPECT_EQ(field("T1WS", "line30100_line1")->value, "0");
    EXPECT_EQ(ws("line30100_line6"), 0);
    put("ID", "DOB_year", "");
    EXPECT_EQ(ws("line30100_line6"), 0);
    // Half a year in Canada: 4,395 less 15% of (50,000 - 22,162.50)
    // = 4,395 - 4,175.63 = 219.37.
    put("ID", "DOB_year", "1950");
    put("ID", "rate", "0.5");
    put("T1", "line23600_TOSI_negative", "50000");   // the rate works net income again
    EXPECT_EQ(ws("line30100_line1"), 4395);
    EXPECT_EQ(ws("line30100_line3"), 22162.50);
    EXPECT_DOUBLE_EQ(ws("line30100_line6"), 219.37);
}

// 2024 disability supplement for a person under 18: 5,758 less care
// expenses above 3,373.
TEST_F(T1WSTest, DisabilitySupplement) {
    put("ID", "DOB_year", "2007");
    put("T1WS", "line31600_line2", "4000");
    EXPECT_EQ(ws("line31600_line1"), 0);   // not claimed
    put("T1", "claim31600", "X");
    EXPECT_EQ(ws("line31600_line1"), 5758);
    EXPECT_EQ(ws("line31600_line4"), 627);
    EXPECT_EQ(ws("line31600_line5"), 5131);
    put("ID", "DOB_year", "2006");
    EXPECT_EQ(ws("line31600_line5"), 0);
    put("ID", "DOB_year", "2010");
    put("ID", "rate", "0.5");
    EXPECT_EQ(ws("line31600_line1"), 2879);
    EXPECT_EQ(ws("line31600_line3"), 1686.50);
    EXPECT_EQ(ws("line31600_line5"), 2879 - (4000 - 1686.50));
}

TEST_F(T1WSTest, HomeAccessibilityAndPensionAmount) {
    put("T1WS", "amount1", "15000");
    put("T1WS", "amount16", "8000");
    put("T1WS", "line3", "5000");
    EXPECT_EQ(ws("line1"), 23000);
    EXPECT_EQ(ws("line2"), 20000);   // 2024 limit
    EXPECT_EQ(ws("line4"), 15000);

    put("T1", "line11500", "3000");
    put("T4RSP", "pensionAmount", "500");
    EXPECT_EQ(ws("line31400_lineA"), 3500);   // the T1 caps it at 2,000
    put("T4A", "SPP_pension", "3500");
    EXPECT_EQ(ws("line31400_line1"), -500);   // not floored
    EXPECT_EQ(ws("line31400_lineA"), 500);
    put("T1", "line11500_under65", "1200");
    put("T4RSP", "pensionAmount1", "100");
    EXPECT_EQ(ws("line31400_lineA"), 600);
    // Under 65 the plan's payments come off too: 1,200 - 3,500 is nothing,
    // and the annuity received on a spouse's death (100) stays.
    EXPECT_EQ(ws("line31400_lineA_1"), 100);
    put("T4A", "SPP_pension", "0");
    EXPECT_EQ(ws("line31400_lineA_1"), 1300);
}

// Federal political contribution credit: 75% of the first 400, 50% of the
// next 350, 33 1/3% (the chart's 33.33%) of the rest up to 1,275.
TEST_F(T1WSTest, PoliticalContributionCredit) {
    struct Case {
        const char* total;
        double col[3];
    } cases[] = {
        {"0", {0, 0, 0}},
        {"400", {300, 0, 0}},
        {"500", {0, 350, 0}},          // 300 + 100 x 50%
        {"1050", {0, 0, 574.99}},      // 475 + 300 x 33.33%
        {"1275", {0, 0, 649.98}},
        {"1500", {0, 0, 0}},           // the T1 takes 650
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        put("T1", "line40900", c.total);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(ws("line41000_col" + std::to_string(k + 1) + "_line7"), c.col[k]) << k + 1;
    }
    put("T1", "line40900", "500");
    EXPECT_EQ(ws("line41000_col2_line3"), 100);
    EXPECT_EQ(ws("line41000_col2_line5"), 50);
    EXPECT_EQ(field("T1WS", "line41000_col1_line1")->value, "0");
}

// 2024 refundable medical expense supplement: 25% of the medical expenses
// claimed, at most 1,464, less 5% of family net income above 32,419.
TEST_F(T1WSTest, MedicalExpenseSupplement) {
    put("T1", "line23600_TOSI_negative", "40000");
    put("T1", "line33200", "8000");
    EXPECT_EQ(ws("line45200_line13"), 7581);
    EXPECT_EQ(ws("line45200_line14"), 1464);
    EXPECT_EQ(ws("line45200_line15"), 379.05);
    EXPECT_EQ(ws("line45200_line16"), 1084.95);

    // Only a person resident all year: entered Canada on March 15 or left
    // it on October 31, nothing; entered on January 1 or a month alone, full.
    struct Residence {
        const char *entryMonth, *entryDay, *departureMonth, *departureDay;
        double supplement;
    };
    const Residence residences[] = {
        {"3", "15", "", "", 0},      {"1", "1", "", "", 1084.95}, {"6", "", "", "", 1084.95},
        {"", "", "10", "31", 0},     {"", "", "", "", 1084.95},
    };
    for (const Residence& r : residences) {
        put("ID", "entry_month", r.entryMonth);
        put("ID", "entry_day", r.entryDay);
        put("ID", "departure_month", r.departureMonth);
        put("ID", "departure_day", r.departureDay);
        EXPECT_EQ(ws("line45200_line16"), r.supplement)
            << r.entryMonth << "/" << r.entryDay << " to " << r.departureMonth << "/" << r.departureDay;
    }

    // The spouse's 10,000 raise the family income to 50,000:
    // 1,464 - 5% x 17,581 = 584.95. A spouse who died in 2023 counts as 0.
    put("ID", "spouse_net_income_TOSI_negative", "10000");
    EXPECT_EQ(ws("line45200_line11"), 50000);
    EXPECT_EQ(ws("line45200_line16"), 584.95);
    put("APPENDIX", "decease_year", "2023");
    EXPECT_EQ(ws("line45200_line2"), 0);
    put("APPENDIX", "decease_year", "");
    put("ID", "deceased_year", "2024");
    put("ID", "deceased_month", "5");
    EXPECT_EQ(ws("line45200_line2"), 10000);   // date incomplete
    put("ID", "deceased_day", "2");
    EXPECT_EQ(ws("line45200_line2"), 0);

    // A negative own income lowers the family income.
    put("T1", "line23600_TOSI_negative", "-5000");
    put("ID", "deceased_day", "");
    EXPECT_EQ(ws("line45200_line1"), -5000);
    EXPECT_EQ(ws("line45200_line11"), 5000);
}

} // namespace
} // namespace t1::test
