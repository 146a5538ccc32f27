// The provincial tax forms for multiple jurisdictions (the 428MJ forms),
// worked by hand from the CRA's 2024 forms. Income is entered as interest
// (T5 box 13), so that taxable income equals it. The allocation of T2203
// (each province's allocation line, share and credit block total) is put
// where T2203 puts it, so that each case shows the 428MJ forms alone.
#include "tests/forms/FormCases.h"

#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Session.h"

#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

// One province's part of the T2203 allocation.
struct Allocation {
    const char* code;          // "ON"
    const char* line;          // its T2203 allocation line
    const char* creditTotal;   // its credit block's total on T2203
    double share;              // the fraction of income allocated to it
    double credits;            // its credit block's total
};

class MJ428 : public FormCases {
protected:
    // A T2203 amount put as T2203 holds it (a share as a fraction).
    void put(const std::string& name, double x, int ret = 0) {
        FieldData* f = at("T2203." + name, ret);
        ASSERT_NE(f, nullptr) << name;
        TaxpayerScope scope(ret);
        f->setFieldValue(std::to_string(f->fieldType == kPercent ? x * 100 : x));
    }
    void allocate(std::initializer_list<Allocation> provinces, double income, int ret = 0) {
        put("line1", income, ret);
        for (const Allocation& a : provinces) {
            put(a.line, income * a.share, ret);
            put(std::string("column5_") + a.code, a.share, ret);
            put(a.creditTotal, a.credits, ret);
        }
    }
    // A resident of `province` with this taxable income, income allocated
    // to Ontario and British Columbia; the Ontario worksheet in use.
    void onAndBc(const char* province, const char* income, double onShare, int ret = 0) {
        fresh();
        ASSERT_TRUE(enter("ID.dec31_province", province, ret));
        ASSERT_TRUE(enter("T5.box13", income, ret));
        (void)at("ON(WS)MJ.OHP_line1", ret);   // in use, as T2203 switches them on
        (void)at("BC(WS)MJ.line20_line0", ret);
        allocate({{"ON", "line52150", "line57920", onShare, 700}, {"BC", "line52190", "line57950", 1 - onShare, 600}},
                 std::stod(income), ret);
    }
    FormData* copyOf(const std::string& form) {
        FormBase* d = taxpayerAt(0)->form(form);
        return d ? d->copy(0) : nullptr;
    }
    void coupleSharingReduction(const char* province, const Allocation& half, const char* income,
                                const char* basic);
    void expect(const Expected& expected) {
        for (const auto& [ref, x] : expected) EXPECT_NEAR(value(ref), x, 0.005) << ref;
    }
};

TEST_F(MJ428, OntarioResidentWithBritishColumbiaEstablishment) {
    // Taxable income 100,001; Ontario 60% (credit block 700), British
    // Columbia 40% (credit block 600).
    onAndBc("ON", "100001", 0.6);
    expect({
        // Ontario: bracket 2, 48,555 x 9.15% = 4,442.78 + 2,598.02 = 7,040.80;
        // less 700 = 6,340.80; x 60% = 3,804.48.
        {"ON428MJ.line1", 100001},
        {"ON428MJ.col2_line7", 7040.80},
        {"ON428MJ.line9", 7040.80},
        {"ON428MJ.lineD_1", 700},
        {"ON428MJ.line11", 6340.80},
        {"ON428MJ.line13", 3804.48},
        {"ON428MJ.line29", 3804.48},
        // Surtax on the whole tax: 20% x (6,340.80 - 5,554) = 157.36, none at
        // 36% below 7,108; x 60% = 94.42 (94.416).
        {"ON428MJ.line37", 6340.80},
        {"ON428MJ.line38", 157.36},
        {"ON428MJ.line39", 0},
        {"ON428MJ.line41", 94.42},
        {"ON428MJ.line42", 3898.90},
        // Reduction: 286 x 60% = 171.60, doubled 343.20, below the tax.
        {"ON428MJ.line47", 171.60},
        {"ON428MJ.line55", 343.20},
        {"ON428MJ.line57", 0},
        // Health premium in full: income 100,001 is in the 750 band.
        {"ON428MJ.line67", 3898.90},
        {"ON428MJ.line68", 750},
        {"ON428MJ.line69", 4648.90},
        // British Columbia: bracket 3, 4,126 x 10.5% = 433.23 + 6,116.84 =
        // 6,550.07; less 600 = 5,950.07; x 40% = 2,380.03 (2,380.028). Not a
        // resident: no recapture, no reduction above the cut-off.
        {"BC428MJ.col3_line7", 6550.07},
        {"BC428MJ.line16", 6550.07},
        {"BC428MJ.line23", 5950.07},
        {"BC428MJ.line27", 2380.03},
        {"BC428MJ.line35", 0},
        {"BC428MJ.line36", 2380.03},
        {"BC428MJ.line39", 0},
        {"BC428MJ.line61", 2380.03},
    });
    EXPECT_EQ(copyOf("ON428MJ")->printNum(), 2);
    EXPECT_EQ(copyOf("BC428MJ")->printNum(), 0);
    EXPECT_EQ(copyOf("ON428-AMJ")->printNum(), -1);   // no LIFT credit
}

TEST_F(MJ428, BritishColumbiaResidentGetsBackWhatTheShareCut) {
    // Taxable income 30,000; British Columbia 60%, Ontario 40%. The block's
    // pension amount 1,000 comes back in full: 1,000 x 5.06% = 50.60, x 40%.
    onAndBc("BC", "30000", 0.4);
    put("BC_line58360", 1000);
    expect({
        // T2203 works the block again once the pension amount is on it:
        // (12,580 + 1,000) x 5.06% = 687.15 (687.148).
        // 30,000 x 5.06% = 1,518.00; less 687.15 = 830.85; x 60% = 498.51.
        {"BC428MJ.line16", 1518},
        {"BC428MJ.line23", 830.85},
        {"BC428MJ.line27", 498.51},
        {"BC428MJ.line29", 50.60},
        {"BC428MJ.line33", 0.6},
        {"BC428MJ.line34", 0.4},
        {"BC428MJ.line35", 20.24},
        {"BC428MJ.line36", 478.27},
        // Reduction: 547 less 3.56% x (30,000 - 24,338) = 201.57 is 345.43;
        // x 60% = 207.26 (207.258).
        {"BC428MJ.line42", 5662},
        {"BC428MJ.line44", 201.57},
        {"BC428MJ.line45", 345.43},
        {"BC428MJ.line47", 207.26},
        {"BC428MJ.line61", 271.01},
        // Ontario for a non-resident: 30,000 x 5.05% = 1,515 less 700 = 815,
        // x 40% = 326; no surtax, no reduction, no health premium.
        {"ON428MJ.line13", 326},
        {"ON428MJ.line22", 326},
        {"ON428MJ.line47", 114.40},
        {"ON428MJ.line57", 0},
        {"ON428MJ.line68", 0},
        {"ON428MJ.line69", 326},
    });
}

TEST_F(MJ428, OntarioReductionAndLiftCreditAtTheShare) {
    // Employment income 20,000, Ontario 50% (credit block 700).
    const auto work = [&](const char* month, const char* day) {
        fresh();
        ASSERT_TRUE(enter("ID.dec31_province", "ON"));
        if (*month) {
            ASSERT_TRUE(enter("ID.entry_month", month));
            ASSERT_TRUE(enter("ID.entry_day", day));
        }
        ASSERT_TRUE(enter("T4.box14", "20000"));
        (void)at("ON(WS)MJ.OHP_line1");
        allocate({{"ON", "line52150", "line57920", 0.5, 700}, {"BC", "line52190", "line57950", 0.5, 600}},
                 value("T1.line26000"));
    };
    work("", "");
    ASSERT_DOUBLE_EQ(value("T1.line26000"), 20000);
    expect({
        // 20,000 x 5.05% = 1,010 less 700 = 310, x 50% = 155.
        {"ON428MJ.line13", 155},
        // Reduction 286 x 50% = 143, doubled 286; 286 - 155 = 131.
        {"ON428MJ.line55", 286},
        {"ON428MJ.line57", 131},
        {"ON428MJ.line58", 24},
        // LIFT: 20,000 x 5.05% = 1,010, at most 875; income below 32,500.
        {"ON428-AMJ.line5", 875},
        {"ON428-AMJ.line20", 875},
        {"ON428MJ.line62140", 875},
        {"ON428MJ.line64", 437.50},
        {"ON428MJ.line65", 0},
        {"ON428MJ.line68", 0},   // no premium at 20,000
        {"ON428MJ.line69", 0},
    });
    EXPECT_EQ(copyOf("ON428-AMJ")->printNum(), 2);
    // Came to Canada on 1 January: the credit stays; on 15 March it is gone.
    work("1", "1");
    expect({{"ON428MJ.line62140", 875}});
    work("3", "15");
    expect({{"ON428MJ.line62140", 0}, {"ON428MJ.line69", 24}});
}

TEST_F(MJ428, ChartGuardAndThresholds) {
    const FormCase cases[] = {
        // No income allocated to Ontario: nothing is taxed there.
        {"no allocation", {{"ID.dec31_province", "ON"}, {"T5.box13", "60000"}},
         {{"ON428MJ.line1", 0}, {"ON428MJ.line9", 0}, {"ON428MJ.line69", 0}, {"BC428MJ.line61", 0}}},
    };
    for (const FormCase& c : cases) run(c);
    EXPECT_EQ(copyOf("ON428MJ")->printNum(), -1);
    EXPECT_EQ(copyOf("BC428MJ")->printNum(), -1);
    // At a threshold the income stays in the lower column: 51,446 x 5.05% =
    // 2,598.02; a cent more is the second column's 2,598.02 + 0.00.
    struct Edge {
        const char* income;
        const char* column;
        double tax;
    };
    const Edge edges[] = {
        {"51446", "ON428MJ.col1_line7", 2598.02},
        {"51446.01", "ON428MJ.col2_line7", 2598.02},
        {"47937", "BC428MJ.col1_line7", 2425.61},   // 47,937 x 5.06%
        {"252752.01", "BC428MJ.col7_line7", 29514.76},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.income);
        onAndBc("ON", e.income, 0.5);
        EXPECT_NEAR(value(e.column), e.tax, 0.005);
    }
}

TEST_F(MJ428, AlbertaShareAndWhatAResidentGetsBack) {
    struct Case {
        const char* residence;
        const char* income;
        double abShare;
        Expected expected;
    };
    const Case cases[] = {
        // Not a resident: 100,001 x 10% = 10,000.10 less 600 = 9,400.10, x 40%.
        {"ON", "100001", 0.4, {{"AB428MJ.line18", 9400.10}, {"AB428MJ.line20", 3760.04}, {"AB428MJ.line27", 0},
                               {"AB428MJ.line38", 3760.04}}},
        // A resident with 60% in Alberta and a pension amount 1,000 on the
        // block: 1,000 x 10% = 100 comes back for the other 40% (40.00).
        // T2203 works the block again with the pension amount on it:
        // (21,885 + 1,000) x 10% = 2,288.50. 30,000 x 10% = 3,000 less
        // 2,288.50 = 711.50, x 60% = 426.90; less 40 = 386.90.
        {"AB", "30000", 0.6, {{"AB428MJ.line20", 426.90}, {"AB428MJ.line21", 100}, {"AB428MJ.line26", 0.4},
                              {"AB428MJ.line27", 40}, {"AB428MJ.line38", 386.90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.residence);
        fresh();
        ASSERT_TRUE(enter("ID.dec31_province", c.residence));
        ASSERT_TRUE(enter("T5.box13", c.income));
        allocate({{"AB", "line52180", "line57940", c.abShare, 600}, {"ON", "line52150", "line57920", 1 - c.abShare, 0}},
                 std::stod(c.income));
        put("AB_line58360", *c.residence == 'A' ? 1000 : 0);
        expect(c.expected);
    }
}

// A couple, both residents of `province` with income allocated half to it
// and half to Ontario, no credit block; only the spouse has income and
// claims the low-income reduction line `basic` is set back to 0 on.
void MJ428::coupleSharingReduction(const char* province, const Allocation& half, const char* income,
                                   const char* basic) {
    fresh();
    for (int ret = 0; ret < 2; ++ret) {
        TaxpayerScope scope(ret);
        ASSERT_TRUE(enter("ID.dec31_province", province, ret));
    }
    session().taxpayerNumber = 2;
    for (int ret = 0; ret < 2; ++ret) {
        TaxpayerScope scope(ret);
        at("ID.married", ret)->setFieldValue("X");
        at("ID.self_employ_province", ret)->setFieldValue("MJ");
    }
    {
        TaxpayerScope scope(1);
        ASSERT_TRUE(enter("T5.box13", income, 1));
        at(basic, 1)->setFieldValue("0");   // claimed once per couple
    }
    {
        // The taxpayer's claim, worked again now that the returns are a couple.
        TaxpayerScope scope(0);
        FieldData* claim = at(basic, 0);
        const std::string v = claim->value;
        claim->setFieldValue("0");
        claim->setFieldValue(v);
    }
    for (int ret = 0; ret < 2; ++ret)
        allocate({half, {"ON", "line52150", "line57920", 0.5, 0}}, ret == 0 ? 0 : std::stod(income), ret);
}

TEST_F(MJ428, NewBrunswickReductionTheTaxCannotUseGoesToTheSpouse) {
    // The taxpayer has no income: the family income 21,000 is below 21,343,
    // so the whole reduction 781 is left for the spouse, whose tax 21,000 x
    // 9.40% = 1,974.00, at 50% 987.00, it lowers to 206.00.
    coupleSharingReduction("NB", {"NB", "line52130", "line56940", 0.5, 0}, "21000", "NB428MJ.line61570");
    // The taxpayer: no tax, the reduction unused.
    EXPECT_NEAR(value("NB428MJ.line39", 0), 21000, 0.005);
    EXPECT_NEAR(value("NB428MJ.line50", 0), 781, 0.005);
    EXPECT_NEAR(value("NB428MJ.line55", 0), 781, 0.005);
    EXPECT_NEAR(value("NB428MJ.line62", 0), 0, 0.005);
    // The spouse takes it against the tax on the share.
    EXPECT_NEAR(value("NB428MJ.line20", 1), 987, 0.005);
    EXPECT_NEAR(value("NB428MJ.line61560", 1), 781, 0.005);
    EXPECT_NEAR(value("NB428MJ.line33", 1), 206, 0.005);
    EXPECT_NEAR(value("NB428MJ.line62", 1), 206, 0.005);
    // The reduction and the spouse's transfer exclude each other.
    EXPECT_FALSE(enter("NB428MJ.line61560", "100", 0));
    EXPECT_FALSE(enter("NB428MJ.line61670", "2000.01", 0));
}

TEST_F(MJ428, NewfoundlandReductionTheTaxCannotUseGoesToTheSpouse) {
    // The taxpayer has no income and no tax: the whole reduction 974 (no
    // spouse amount claimed, threshold 23,390) is left for the spouse, whose
    // tax 30,000 x 8.7% = 2,610.00, at 50% 1,305.00, it lowers to 331.00.
    coupleSharingReduction("NL", {"NL", "line52100", "line57890", 0.5, 0}, "30000", "NL428MJ.line61870");
    expect({{"NL428MJ.line64", 23390}, {"NL428MJ.line68", 974}, {"NL428MJ.line69", 0}, {"NL428MJ.line72", 974}});
    EXPECT_NEAR(value("NL428MJ.line27", 1), 1305, 0.005);
    EXPECT_NEAR(value("NL428MJ.line61860", 1), 974, 0.005);
    EXPECT_NEAR(value("NL428MJ.line69", 1), 331, 0.005);
    EXPECT_NEAR(value("NL428MJ.line61860", 0), 0, 0.005);
    EXPECT_FALSE(enter("NL428MJ.line61820", "75000.01", 0));
    EXPECT_FALSE(enter("NL428MJ.line61860", "100", 0));
}

// A resident of `residence` with interest income `income`, allocated to
// `province` (its share and credit block total) and the rest to Ontario.
// `before` are lines of the province's T2203 credit block (those a resident
// gets back in full).
struct NorthCase {
    const char* what;
    const char* residence;
    const char* income;
    Allocation province;
    std::vector<std::pair<const char*, double>> before;
    Entries entries;
    Expected expected;
};

TEST_F(MJ428, TerritoriesAndIslandTaxOnTheirShare) {
    const NorthCase cases[] = {
        // Not a resident: 100,001 in bracket 2, (100,001 - 50,597) x 8.6% =
        // 4,248.74 + 2,985.22 = 7,233.96; less 800 = 6,433.96; x 40% =
        // 2,573.58 (2,573.584). Nothing comes back; political credit 50 (the
        // first 100 in full): 2,523.58.
        {"NT, not a resident", "ON", "100001", {"NT", "line52200", "line57980", 0.4, 800}, {},
         {{"NT428MJ.line62550", "50"}},
         {{"NT428MJ.line1", 100001}, {"NT428MJ.col2_line7", 7233.96}, {"NT428MJ.line16", 6433.96},
          {"NT428MJ.line20", 2573.58}, {"NT428MJ.line27", 0}, {"NT428MJ.line28", 2573.58}, {"NT428MJ.line32", 50},
          {"NT428MJ.line33", 2523.58}}},
        // A resident, 70% in the territory: 30,000 x 5.9% = 1,770 less 1,200 =
        // 570, x 70% = 399.00. The pension amount 1,000 x 5.9% = 59 comes back
        // for the other 30%: 17.70; 381.30. Political credit on 500: 100 +
        // (500 - 100) x 50% = 300; tax 81.30.
        {"NT, a resident", "NT", "30000", {"NT", "line52200", "line57980", 0.7, 1200}, {{"NT_line58360", 1000}},
         {{"NT428MJ.line62550", "500"}},
         {{"NT428MJ.line9", 1770}, {"NT428MJ.line20", 399}, {"NT428MJ.line21", 59}, {"NT428MJ.line26", 0.3},
          {"NT428MJ.line27", 17.70}, {"NT428MJ.line30", 381.30}, {"NT428MJ.line32", 300},
          {"NT428MJ.line33", 81.30}}},
        // A resident, 80% in Nunavut: (60,000 - 53,268) x 7% = 471.24 +
        // 2,130.72 = 2,601.96; less 900 = 1,701.96; x 80% = 1,361.57
        // (1,361.568). Young children 1,200 and pension 1,000 at 4% = 88, 20%
        // of it 17.60 comes back: 1,343.97; less the firefighters' credit 100.
        {"NU, a resident", "NU", "60000", {"NU", "line52230", "line57990", 0.8, 900},
         {{"NU_line58230", 1200}, {"NU_line58360", 1000}},
         {{"NU428MJ.line62290", "100"}},
         {{"NU428MJ.col2_line7", 2601.96}, {"NU428MJ.line18", 1701.96}, {"NU428MJ.line20", 1361.57},
          {"NU428MJ.line21", 88}, {"NU428MJ.line27", 17.60}, {"NU428MJ.line30", 1343.97},
          {"NU428MJ.line32", 1243.97}}},
        // A resident, 60% in Yukon: (120,000 - 111,733) x 10.9% = 901.10 +
        // 8,603.43 = 9,504.53; less 1,500 = 8,004.53; x 60% = 4,802.72
        // (4,802.718). Pension 1,000 x 6.4% = 64, 40% of it 25.60: 4,777.12.
        // Small business credit 2,000, all of it used: 2,777.12; political
        // credit on 300 at 75% = 225: 2,552.12.
        {"YT, a resident", "YT", "120000", {"YT", "line52210", "line56950", 0.6, 1500}, {{"YT_line58360", 1000}},
         {{"ID.DOB_year", "1980"}, {"YT428MJ.line63810", "2000"}, {"YT428MJ.line63850", "300"}},
         {{"YT428MJ.col3_line7", 9504.53}, {"YT428MJ.line16", 8004.53}, {"YT428MJ.line20", 4802.72},
          {"YT428MJ.line21", 64}, {"YT428MJ.line27", 25.60}, {"YT428MJ.line31", 4777.12}, {"YT428MJ.line36", 2000},
          {"YT428MJ.line39", 0}, {"YT428MJ.line43", 2777.12}, {"YT428MJ.line47", 225}, {"YT428MJ.line48", 2552.12}}},
        // A resident, 50% on the Island: 25,000 x 9.65% = 2,412.50 less 1,400
        // = 1,012.50, x 50% = 506.25. Pension 1,000 x 9.65% = 96.50, half of
        // it 48.25 comes back: 458.00. Reduction 350 less 5% x (25,000 -
        // 21,500) = 175 is 175, x 50% = 87.50: 370.50. Political credit on 200:
        // 75 + (200 - 100) x 50% = 125; equity credit 100: 145.50.
        {"PE, a resident", "PE", "25000", {"PE", "line52110", "line57900", 0.5, 1400}, {{"PE_line58360", 1000}},
         {{"PE428MJ.line63420", "200"}, {"PE428MJ.line63500", "100"}},
         {{"PE428MJ.col1_line7", 2412.50}, {"PE428MJ.line16", 1012.50}, {"PE428MJ.line20", 506.25},
          {"PE428MJ.line21", 96.50}, {"PE428MJ.line27", 48.25}, {"PE428MJ.line28", 458}, {"PE428MJ.line35", 25000},
          {"PE428MJ.line43", 350}, {"PE428MJ.line48", 175}, {"PE428MJ.line49", 175}, {"PE428MJ.line52", 87.50},
          {"PE428MJ.line53", 370.50}, {"PE428MJ.line57", 125}, {"PE428MJ.line61", 100}, {"PE428MJ.line62", 145.50},
          {"PE428MJ.line66", 0}}},
    };
    for (const NorthCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        ASSERT_TRUE(enter("ID.dec31_province", c.residence));
        ASSERT_TRUE(enter("T5.box13", c.income));
        const std::string code = c.province.code;
        (void)at(code + "(WS)MJ.line13_line0");   // in use, as T2203 switches them on
        allocate({c.province, {"ON", "line52150", "line57920", 1 - c.province.share, 0}}, std::stod(c.income));
        // T2203 works the block's total again once its lines change: the
        // total is put back as the case has it.
        for (const auto& [line, x] : c.before) put(line, x);
        put(c.province.creditTotal, c.province.credits);
        for (const auto& [ref, text] : c.entries) EXPECT_TRUE(enter(ref, text)) << ref;
        expect(c.expected);
        EXPECT_EQ(copyOf(code + "428MJ")->printNum(), 0);
    }
}

TEST_F(MJ428, TerritoriesAndIslandEntryChecks) {
    // No income allocated: the forms are not printed.
    fresh();
    ASSERT_TRUE(enter("ID.dec31_province", "ON"));
    ASSERT_TRUE(enter("T5.box13", "50000"));
    for (const char* form : {"PE428MJ", "NT428MJ", "NU428MJ", "YT428MJ"}) {
        EXPECT_EQ(copyOf(form)->printNum(), -1) << form;
        EXPECT_NEAR(value(std::string(form) + ".line9"), 0, 0.005) << form;
    }
    // Nunavut's firefighters' credit is a resident's: set back to 0.
    ASSERT_TRUE(enter("NU428MJ.line62290", "500"));
    EXPECT_NEAR(value("NU428MJ.line62290"), 0, 0.005);
    // The Yukon small business credit needs a date of birth 19 years back,
    // and nothing can be carried back beyond line 39 (all of the 1,000 here:
    // no income is allocated to Yukon, so no tax takes any of it).
    EXPECT_FALSE(enter("YT428MJ.line63810", "1000"));
    ASSERT_TRUE(enter("ID.DOB_year", "2006"));
    EXPECT_FALSE(enter("YT428MJ.line63810", "1000"));
    ASSERT_TRUE(enter("ID.DOB_year", "2005"));
    EXPECT_TRUE(enter("YT428MJ.line63810", "1000"));
    EXPECT_NEAR(value("YT428MJ.line39"), 1000, 0.005);
    EXPECT_TRUE(enter("YT428MJ.line63811", "600"));
    EXPECT_FALSE(enter("YT428MJ.line63812", "400.01"));
    EXPECT_TRUE(enter("YT428MJ.line63812", "400"));
    // The Island's basic reduction and the spouse's transfer exclude each other.
    EXPECT_FALSE(enter("PE428MJ.line63360", "100"));
    // Political contributions at the Northwest Territories' limits: 100 in
    // full; 900 on the worksheet, 100 + (900 - 100) x 50% = 500; above 900
    // the most, 500 (the worksheet works while the territory has income).
    (void)at("NT(WS)MJ.line13_line0");
    allocate({{"NT", "line52200", "line57980", 0.5, 0}, {"ON", "line52150", "line57920", 0.5, 0}}, 50000);
    const std::pair<const char*, double> political[] = {{"100", 100}, {"900", 500}, {"900.01", 500}};
    for (const auto& [entry, credit] : political) {
        ASSERT_TRUE(enter("NT428MJ.line62550", entry));
        EXPECT_NEAR(value("NT428MJ.line32"), credit, 0.005) << entry;
    }
}

TEST_F(MJ428, IslandReductionTheTaxCannotUseGoesToTheSpouse) {
    // The taxpayer has no income: the family income 21,000 is below 21,500,
    // so the basic and spouse reductions 350 + 350 = 700 are left unused. The
    // spouse's tax 21,000 x 9.65% = 2,026.50, at 50% 1,013.25, takes the 700
    // at the Island's share, 350: 663.25.
    coupleSharingReduction("PE", {"PE", "line52110", "line57900", 0.5, 0}, "21000", "PE428MJ.line63370");
    expect({{"PE428MJ.line35", 21000}, {"PE428MJ.line63390", 350}, {"PE428MJ.line49", 700},
            {"PE428MJ.line53", 0}, {"PE428MJ.line66", 700}});
    EXPECT_NEAR(value("PE428MJ.line20", 1), 1013.25, 0.005);
    EXPECT_NEAR(value("PE428MJ.line63360", 1), 700, 0.005);
    EXPECT_NEAR(value("PE428MJ.line52", 1), 350, 0.005);
    EXPECT_NEAR(value("PE428MJ.line53", 1), 663.25, 0.005);
    EXPECT_NEAR(value("PE428MJ.line63360", 0), 0, 0.005);
}

} // namespace
} // namespace t1::test
