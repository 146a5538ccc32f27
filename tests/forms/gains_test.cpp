// Capital gains: Schedule 3 with the slips, S3A, T1170 and T2017 that feed
// it, the principal residence designation, the capital gains deduction with
// the cumulative net investment loss, and the loss carry-back. Amounts are
// worked by hand from the CRA's 2024 rules: one half of the net gains of the
// year is taxable (line 19900, carried on T1 line 12700), in both periods.
#include "tests/forms/SlipTestSupport.h"

#include "forms/slips/Getters.h"
#include "model/Entry.h"
#include "model/Session.h"

#include <algorithm>
#include <string>
#include <vector>

namespace t1::test {
namespace {

struct Entry {
    const char* form;
    const char* field;
    const char* text;
    int copy = 0;
};
struct Expect {
    const char* form;
    const char* field;
    double amount;
};

class Gains : public SlipTest {
protected:
    FormData* copyOf(const std::string& form, int copy = 0) { return slip(form, copy); }
    bool enter(const std::string& form, const std::string& name, const std::string& text, int copy = 0) {
        return enterIn(copyOf(form, copy), name, text);
    }
    // A value the form does not let the user type (a loss form's balance, a
    // carried amount), stored as the form that owns it would.
    void put(const std::string& form, const std::string& name, const std::string& text) {
        FieldData* f = field(form, name);
        ASSERT_NE(f, nullptr) << form << "." << name;
        TaxpayerScope scope(0);
        f->setFieldValue(text);
    }
    double v(const std::string& form, const std::string& name, int copy = 0) {
        FieldData* f = field(form, name, copy);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f ? f->numValue : -1e9;
    }
    void apply(const std::vector<Entry>& entries) {
        for (const Entry& e : entries) EXPECT_TRUE(enter(e.form, e.field, e.text, e.copy)) << e.form << "." << e.field;
    }
    void check(const std::vector<Expect>& expected) {
        for (const Expect& x : expected) EXPECT_NEAR(v(x.form, x.field), x.amount, 0.005) << x.form << "." << x.field;
    }
};

// ---------------------------------------------------------------- Schedule 3

TEST_F(Gains, DispositionsReachLine12700AtOneHalf) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        // 10,000 - 6,000 - 100 = 3,900 gain; taxable 3,900 x 50% = 1,950.
        {"shares sold at a gain",
         {{"S3", "third_proceeds", "10000"}, {"S3", "third_ACB", "6000"}, {"S3", "third_expenses", "100"}},
         {{"S3", "third_gain", 3900}, {"S3", "line13199", 10000}, {"S3", "line13200", 3900}, {"S3", "line21", 3900},
          {"S3", "line19900", 1950}, {"T1", "line12700", 1950}}},
        // 4,000 - 5,000 - 50 = -1,050: a net capital loss of 525 at one half;
        // line 12700 takes no loss.
        {"shares sold at a loss",
         {{"S3", "third_proceeds", "4000"}, {"S3", "third_ACB", "5000"}, {"S3", "third_expenses", "50"}},
         {{"S3", "line13200", -1050}, {"S3", "line19900", -525}, {"T1", "line12700", 0}}},
        // Before June 25: 1,000 - 400 - 100 = 500 on small business shares;
        // after: real estate 50,000 - 30,000 = 20,000. The same rate on both:
        // (500 + 20,000) x 50% = 10,250.
        {"both periods at one rate",
         {{"S3", "P1_first_proceeds", "1000"}, {"S3", "P1_first_ACB", "400"}, {"S3", "P1_first_expenses", "100"},
          {"S3", "forth_proceeds", "50000"}, {"S3", "forth_ACB", "30000"}},
         {{"S3", "line10683", 1000}, {"S3", "line10684", 500}, {"S3", "P1_line3b", 500}, {"S3", "line19699", 500},
          {"S3", "line13800", 20000}, {"S3", "line19700", 20000}, {"S3", "line19900", 10250},
          {"T1", "line12700", 10250}}},
        // A negative adjusted cost base raises the gain: 1,000 + 100 = 1,100.
        {"a negative adjusted cost base", {{"S3", "first_proceeds", "1000"}, {"S3", "first_ACB", "-100"}},
         {{"S3", "first_gain", 1100}, {"S3", "line10700", 1100}, {"S3", "line19900", 550}}},
        // Personal-use property: a loss of 2,000 counts for nothing unless
        // ticked as deductible; a gain of 700 counts.
        {"a personal-use loss is not deductible",
         {{"S3", "seventh_proceeds", "1000"}, {"S3", "seventh_ACB", "3000"}, {"S3", "P1_seventh_proceeds", "1700"},
          {"S3", "P1_seventh_ACB", "1000"}},
         {{"S3", "seventh_gain", 0}, {"S3", "line15800", 0}, {"S3", "line10697", 700}, {"S3", "line19900", 350}}},
        {"a personal-use loss ticked as deductible",
         {{"S3", "seventh_proceeds", "1000"}, {"S3", "seventh_ACB", "3000"}, {"S3", "personalLoss", "X"}},
         {{"S3", "seventh_gain", -2000}, {"S3", "line15800", -2000}, {"S3", "line19900", -1000}}},
        // Personal-use and listed personal property: the cost and the
        // proceeds are each at least 1,000. A boat that cost 600 sold for
        // 800: 1,000 - 1,000 = no gain. A painting that cost 400 sold for
        // 3,000: 3,000 - 1,000 - 100 = 1,900; taxable 950.
        {"a boat sold for 800 that cost 600",
         {{"S3", "seventh_proceeds", "800"}, {"S3", "seventh_ACB", "600"}},
         {{"S3", "seventh_gain", 0}, {"S3", "line15800", 0}, {"S3", "line19900", 0}}},
        {"a painting that cost less than 1,000",
         {{"S3", "eighth_proceeds", "3000"}, {"S3", "eighth_ACB", "400"}, {"S3", "eighth_expenses", "100"}},
         {{"S3", "eighth_gain", 1900}, {"S3", "lpp_losses", 1000}, {"S3", "line15900", 900},
          {"S3", "line19900", 450}}},
        // A ticked personal-use loss starts from proceeds of 1,000: 500 of
        // proceeds against 3,000 of cost is a loss of 2,000, not 2,500.
        {"a ticked personal-use loss on proceeds under 1,000",
         {{"S3", "seventh_proceeds", "500"}, {"S3", "seventh_ACB", "3000"}, {"S3", "personalLoss", "X"}},
         {{"S3", "seventh_gain", -2000}, {"S3", "line15800", -2000}}},
        // A listed personal property loss of the year (1,000 - 2,500 =
        // -1,500) offsets only that kind of gain: the 3,000 of shares stay
        // taxable, 1,500.
        {"a listed personal property loss against other gains",
         {{"S3", "eighth_proceeds", "1000"}, {"S3", "eighth_ACB", "2500"}, {"S3", "third_proceeds", "5000"},
          {"S3", "third_ACB", "2000"}},
         {{"S3", "eighth_gain", -1500}, {"S3", "line15900", 0}, {"S3", "line19900", 1500}}},
        // Listed personal property: 800 of gain, 1,000 of losses of other
        // years: 800 applied, nothing left taxable.
        {"listed personal property losses of other years",
         {{"S3", "eighth_proceeds", "2000"}, {"S3", "eighth_ACB", "1200"}},
         {{"S3", "eighth_gain", 800}, {"S3", "lpp_losses", 800}, {"S3", "line15900", 0}, {"S3", "line19900", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        put("LOSS", "personal_thisyear", "1000");
        apply(c.entries);
        check(c.expected);
    }
}

TEST_F(Gains, FurtherCopiesAddToTheFirstCopysSummary) {
    // Two copies: 3,000 and 1,000 of gains on shares; the totals show on
    // both, the summary on the first only: (3,000 + 1,000) x 50% = 2,000.
    apply({{"S3", "third_proceeds", "5000"}, {"S3", "third_ACB", "2000"}, {"S3", "third_proceeds", "1500", 1},
           {"S3", "third_ACB", "500", 1}});
    EXPECT_DOUBLE_EQ(v("S3", "line13200", 0), 4000);
    EXPECT_DOUBLE_EQ(v("S3", "line13200", 1), 4000);
    EXPECT_DOUBLE_EQ(v("S3", "line19900", 0), 2000);
    EXPECT_DOUBLE_EQ(v("S3", "line19900", 1), 0);
    EXPECT_DOUBLE_EQ(v("T1", "line12700"), 2000);
    // Deleting nothing, clearing the second copy's sale leaves 3,000 x 50%.
    EXPECT_TRUE(enter("S3", "third_proceeds", "", 1));
    EXPECT_TRUE(enter("S3", "third_ACB", "", 1));
    EXPECT_DOUBLE_EQ(v("T1", "line12700"), 1500);
}

TEST_F(Gains, AnswersOfLine17900AndTheFlippingQuestionExcludeEachOther) {
    EXPECT_TRUE(enter("S3", "box1", "X"));
    EXPECT_TRUE(enter("S3", "box2", "X"));
    EXPECT_EQ(field("S3", "box1")->value, "");
    EXPECT_TRUE(enter("S3", "under365_no", "X"));
    EXPECT_TRUE(enter("S3", "under365_yes", "X"));
    EXPECT_EQ(field("S3", "under365_no")->value, "");
}

// The taxable part of the gains on mortgages and the sixth group, never
// above the taxable capital gains: half of (4,000) + half of max(0, -300)
// = 2,000, capped at line 19900 = (4,000 - 300 - 700) x 50% = 1,500.
TEST_F(Gains, Line52300IsCappedByTheTaxableGains) {
    apply({{"S3", "second_mortgage_proceeds", "4000"}, {"S3", "sixth_proceeds", "700"}, {"S3", "sixth_ACB", "1000"},
           {"S3", "third_proceeds", "0"}, {"S3", "forth_proceeds", "100"}, {"S3", "forth_ACB", "800"}});
    EXPECT_DOUBLE_EQ(v("S3", "line19900"), 1500);
    EXPECT_DOUBLE_EQ(v("S3", "line52300"), 1500);
}

// ---------------------------------------------------------------- slips

TEST_F(Gains, SlipGainsReachSchedule3) {
    // A mutual fund's T3: box 21 of 1,200 without its split by period; its
    // T5008 redemption: proceeds 12,000, the dealer's cost 7,000 corrected
    // to an adjusted cost base of 8,500, outlays 25:
    // 12,000 - 8,500 - 25 = 3,475. Taxable (1,200 + 3,475) x 50% = 2,337.50.
    FormData* t3 = copyOf("T3");
    EXPECT_TRUE(enterIn(t3, "box21", "1200"));
    FormData* t5008 = copyOf("T5008");
    EXPECT_TRUE(enterIn(t5008, "box21", "12000"));
    EXPECT_TRUE(enterIn(t5008, "box20", "7000"));
    EXPECT_DOUBLE_EQ(v("T5008", "gain"), 5000);
    EXPECT_TRUE(enterIn(t5008, "ACB", "8500"));
    EXPECT_TRUE(enterIn(t5008, "outlays", "25"));
    check({{"T5008", "cost", 8500},
           {"T5008", "gain", 3475},
           {"S3", "line13199", 12000},
           {"S3", "line13200", 3475},
           {"S3", "line17600", 1200},
           {"S3", "line19900", 2337.5},
           {"T1", "line12700", 2337.5}});
    // An adjusted cost base entered as 0 counts: 12,000 - 25 = 11,975.
    EXPECT_TRUE(enterIn(t5008, "ACB", "0"));
    EXPECT_DOUBLE_EQ(v("S3", "line13200"), 11975);
    // A sale before June 25 moves to the first period's lines.
    EXPECT_TRUE(enterIn(t5008, "P1_sale", "X"));
    check({{"S3", "line13200", 0}, {"S3", "line10689", 12000}, {"S3", "line10690", 11975}});
    // Box 21 split by period: box 52 and 53 take over.
    EXPECT_TRUE(enterIn(t3, "box53", "800"));
    check({{"T3", "line17600", 800}, {"S3", "line17600", 800}});
}

TEST_F(Gains, PartnershipAndProfitSharingGainsByPeriod) {
    // T5013 box 151 of 3,000 for a fiscal period of the calendar year 2024
    // is a second-period gain; T4PS box 34 of 900 of which 400 before June 25.
    FormData* t5013 = copyOf("T5013");
    for (auto [f, t] : {std::pair{"box151", "3000"}, {"fiscal_start_year", "2024"}, {"fiscal_start_month", "1"},
                        {"fiscal_start_day", "1"}, {"fiscal_end_year", "2024"}, {"fiscal_end_month", "12"},
                        {"fiscal_end_day", "31"}})
        EXPECT_TRUE(enterIn(t5013, f, t)) << f;
    FormData* t4ps = copyOf("T4PS");
    EXPECT_TRUE(enterIn(t4ps, "box34", "900"));
    EXPECT_TRUE(enterIn(t4ps, "P1_box34", "400"));
    // (400) + (3,000 + 500) = 3,900, taxable 1,950.
    check({{"S3", "line17399", 400}, {"S3", "line17400", 3500}, {"S3", "line19900", 1950}});
    // A fiscal period ended June 24 puts box 151 in the first period.
    EXPECT_TRUE(enterIn(t5013, "fiscal_end_month", "6"));
    EXPECT_TRUE(enterIn(t5013, "fiscal_end_day", "24"));
    check({{"S3", "line17399", 3400}, {"S3", "line17400", 500}, {"S3", "line19900", 1950}});
}

// The partnership's gains eligible for the capital gains deduction (boxes
// 153 to 155 of the first period, 276 to 278 of the second) are parts of
// its capital gains of the period (boxes 270 and 271): they move to the
// shares, farm and mortgage lines T657 reads, the total unchanged. First
// period 5,000 of which 2,000 on small business shares; second 4,000 of
// which 1,000 on farm property and 500 on a mortgage foreclosure. Taxable
// (5,000 + 4,000) x 50% = 4,500.
TEST_F(Gains, PartnershipGainsEligibleForTheDeduction) {
    FormData* t5013 = copyOf("T5013");
    for (auto [f, t] : {std::pair{"box270", "5000"}, {"box153", "2000"}, {"box271", "4000"}, {"box277", "1000"},
                        {"box278", "500"}})
        EXPECT_TRUE(enterIn(t5013, f, t)) << f;
    check({{"S3", "line10684", 2000}, {"S3", "line17399", 3000}, {"S3", "line11000", 1000},
           {"S3", "line12400", 500}, {"S3", "line17400", 2500}, {"S3", "line19900", 4500},
           {"T657", "yr24P1_line1F", 2000}, {"T657", "yr24_line1G", 1000}, {"T657", "yr24_line1H", 500}});
}

// ---------------------------------------------------------------- S3A and T1170

TEST_F(Gains, MutualFundWorksheetRowsByPeriodAndShare) {
    // Row 3 (before June 25): 1,000 - 1,200 - 50 = -250. Row 26 (after):
    // 6,000 - 5,000 = 1,000, of which this return's share is 40%.
    apply({{"S3A", "proceed3", "1000"}, {"S3A", "ACB3", "1200"}, {"S3A", "expense3", "50"},
           {"S3A", "proceed26", "6000"}, {"S3A", "ACB26", "5000"}});
    check({{"S3A", "gain3", -250}, {"S3A", "line10690", -250}, {"S3A", "line13200", 1000},
           {"S3", "line10690", -250}, {"S3", "line13200", 1000}});
    EXPECT_TRUE(enter("S3A", "percentage", "40"));
    // 40% of -250 and of 1,000: -100 and 400; taxable 300 x 50% = 150.
    check({{"S3A", "line13200", 1000}, {"S3", "line10690", -100}, {"S3", "line13199", 2400},
           {"S3", "line13200", 400}, {"S3", "line19900", 150}});
    EXPECT_FALSE(enter("S3A", "percentage", "120"));
}

TEST_F(Gains, GiftsOfSecuritiesLeaveTheGainOnTheIneligiblePart) {
    // Proceeds 10,000, cost 4,000, outlays 500: gain 5,500. Eligible amount
    // of the gift 5,000: 5,500 x 5,000 / 10,000 = 2,750 exempt, 2,750 left.
    apply({{"T1170", "mutual_fund_col2_line1", "10000"}, {"T1170", "mutual_fund_col3_line1", "4000"},
           {"T1170", "mutual_fund_col4_line1", "500"}, {"T1170", "mutual_fund_col6_line1", "5000"}});
    check({{"T1170", "mutual_fund_col5_line1", 5500}, {"T1170", "mutual_fund_col7_line1", 2750},
           {"T1170", "line1", 2750}, {"S3", "line13199", 10000}, {"S3", "line13200", 2750},
           {"S3", "line19900", 1375}});
    // The whole gift eligible: nothing left; costs above the proceeds: no gain.
    apply({{"T1170", "mutual_fund_col6_line1", "10000"}, {"T1170", "P1_land_col2_line2", "1000"},
           {"T1170", "P1_land_col3_line2", "1500"}});
    check({{"T1170", "line1", 0}, {"T1170", "P1_land_col5_line2", 0}, {"S3", "line10692", 0}, {"S3", "line19900", 0}});
    EXPECT_EQ(copyOf("T1170")->printNum(), -1);
}

// ---------------------------------------------------------------- T2017

TEST_F(Gains, ReservesBroughtInAndClaimed) {
    // Last year's reserve on other property brought into income, 8,000;
    // this year's reserve claimed, 3,000: (8,000 - 3,000) x 50% = 2,500.
    apply({{"T2017", "line67030", "8000"}, {"T2017", "line67057", "3000"}});
    check({{"T2017", "line67060", 8000}, {"T2017", "line67059", 3000}, {"S3", "line19199", 8000},
           {"S3", "line19200", -3000}, {"S3", "line21", 5000}, {"S3", "line19900", 2500}});
    // A negative line 66935 lowers what is brought in.
    EXPECT_TRUE(enter("T2017", "line66935", "-1000"));
    check({{"T2017", "line24", -1000}, {"T2017", "line67060", 7000}, {"S3", "line19900", 2000}});
}

// ---------------------------------------------------------------- T2091(IND)

TEST_F(Gains, PrincipalResidenceDesignatedForPartOfTheYearsOwned) {
    // Owned 10 years, designated 5 (3 + 2): proceeds 500,000, cost 290,000,
    // outlays 10,000: gain 200,000; exempt 200,000 x (1 + 5) / 10 = 120,000;
    // 80,000 left, 70,000 of it after June 24: Schedule 3 (10,000 + 70,000)
    // x 50% = 40,000.
    apply({{"T2091(IND)", "line1", "3"}, {"T2091(IND)", "line2", "2"}, {"T2091(IND)", "line5", "10"},
           {"T2091(IND)", "line8", "500000"}, {"T2091(IND)", "line9", "10000"},
           {"T2091(IND)", "line10", "290000"}, {"T2091(IND)", "P1_line57", "10000"}});
    check({{"T2091(IND)", "line9956", 5}, {"T2091(IND)", "line18", 200000}, {"T2091(IND)", "line23", 120000},
           {"T2091(IND)", "line57", 80000}, {"S3", "line10697", 10000}, {"S3", "line15800", 70000},
           {"S3", "line19900", 40000}, {"T1", "line12700", 40000}});
    FormData* c = copyOf("T2091(IND)");
    EXPECT_EQ(c->field("netfile")->value, "2");
    const GetterTable* g = formGetters("T2091(IND)");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->find("line9956")(*c, 0).text, "05");
    // Designated for every year owned but one: (9 + 1) / 10 exempts all.
    EXPECT_TRUE(enter("T2091(IND)", "line1", "7"));
    check({{"T2091(IND)", "line57", 0}, {"S3", "line15800", 0}, {"S3", "line19900", 5000}});
}

TEST_F(Gains, TheDeceasedsDesignationCapsByItsSectionA) {
    // Section B selected alone leaves T1255's line 54 at line 24; its
    // worksheet counts every year owned (line 5 = 40, not 40 - 30).
    apply({{"T1255", "line1", "1"}, {"T1255", "line5", "4"}, {"T1255", "line8", "100000"},
           {"T1255", "line10", "60000"}, {"T1255", "part2_B", "X"}});
    // Gain 40,000, exempt 40,000 x 2 / 4 = 20,000.
    check({{"T1255", "line24", 20000}, {"T1255", "line54", 20000}, {"S3", "line15800", 20000}});
    EXPECT_TRUE(enter("T2091(IND)", "line5", "40"));
    EXPECT_TRUE(enter("T1255", "line5", "40"));
    check({{"T2091(IND)", "ws_line4", 10}, {"T1255", "ws_line4", 40}});
}

// ---------------------------------------------------------------- T657 and T936

TEST_F(Gains, SmallBusinessSharesDeductionWithACumulativeNetInvestmentLoss) {
    // Small business shares sold after June 24: 500,000 - 100,000 = 400,000,
    // taxable 200,000. Investment expenses of earlier years 25,000 and
    // income 5,000: CNIL 20,000 (the gain on the shares is not investment
    // income: chart A line 14 = 200,000 - 400,000 x 50% = 0).
    put("CARRY", "CNIL1", "25000");
    put("CARRY", "CNIL3", "5000");
    apply({{"S3", "first_proceeds", "500000"}, {"S3", "first_ACB", "100000"}});
    check({{"T936", "chartA_line14", 0}, {"T936", "lineC", 20000},
           // Annual gains limit: min(400,000 x 50%, 200,000) = 200,000.
           {"T657", "step1_line8", 200000}, {"T657", "step1_line18", 200000},
           // Cumulative gains limit: 200,000 - 20,000.
           {"T657", "step2_line17", 180000},
           // 2024 limit 625,000 left in full; taxable gain 200,000; claimed
           // within the cumulative limit.
           {"T657", "yr24_line1A", 625000}, {"T657", "yr24_line1M", 200000}, {"T657", "yr24_line1P", 200000},
           {"T657", "yr24_line1Q", 180000}, {"T1", "line25400", 180000}});
    // A net capital loss of other years of 50,000 claimed lowers the annual
    // limit to 150,000 (T936 chart A line 14 is 0).
    put("LOSS", "capital_thisyear", "50000");
    check({{"T1", "line25300", 50000}, {"T657", "step1_line15", 50000}, {"T657", "step1_line18", 150000},
           {"T657", "step2_line17", 130000}, {"T1", "line25400", 130000}});
}

TEST_F(Gains, BothPeriodsDrawOnOneLimit) {
    // Shares before June 25: 1,200,000 gain, taxable 600,000, more than the
    // first-period limit 508,418; after: 100,000, taxable 50,000. The second
    // period's limit 625,000 less the 508,418 used leaves 116,582.
    apply({{"S3", "P1_first_proceeds", "1300000"}, {"S3", "P1_first_ACB", "100000"},
           {"S3", "first_proceeds", "200000"}, {"S3", "first_ACB", "100000"}});
    check({{"T657", "yr24P1_line1K", 600000}, {"T657", "yr24P1_line1L", 508418}, {"T657", "yr24_line1B", 508418},
           {"T657", "yr24_line1E", 116582}, {"T657", "yr24_line1N", 50000}, {"T657", "yr24_line1P", 558418},
           {"T1", "line25400", 558418}});
    // Answering no for the second period leaves the first period's claim.
    EXPECT_TRUE(enter("T657", "yr24_part1_no", "X"));
    EXPECT_EQ(field("T657", "yr24_part1_yes")->value, "");
    check({{"T657", "yr24_line1Q", 0}, {"T1", "line25400", 508418}});
    // An entered claim of 0 claims nothing.
    EXPECT_TRUE(enter("T657", "yr24P1_line1O_1", "0"));
    EXPECT_DOUBLE_EQ(v("T1", "line25400"), 0);
}

// The earlier years' columns: answering no for every column part but
// `keep` (and those of 2024 in `keep` too).
class GainsColumns : public Gains {
protected:
    void onlyInUse(const std::vector<std::string>& keep) {
        std::vector<std::string> parts{"yr24P1_part1", "yr24_part1"};
        for (int y = 15; y <= 23; ++y)
            for (const char* part : {"_part1", "_part2"}) parts.push_back("yr" + std::to_string(y) + part);
        for (const std::string& p : parts)
            if (std::find(keep.begin(), keep.end(), p) == keep.end()) {
                EXPECT_TRUE(enter("T657", p + "_no", "X")) << p;
            }
    }
};

TEST_F(GainsColumns, ANewReturnUsesEveryColumnAndClaimsNothing) {
    // Each year's limit is half its lifetime exemption: 2015 813,600,
    // 2016 824,176, 2020 883,384, 2023 971,190; nothing to deduct.
    for (int y = 15; y <= 23; ++y)
        for (const char* part : {"_part1_yes", "_part2_yes"})
            EXPECT_EQ(field("T657", "yr" + std::to_string(y) + part)->value, "X") << y << part;
    check({{"T657", "yr15_line1A", 406800}, {"T657", "yr16_line1A", 412088}, {"T657", "yr20_line1A", 441692},
           {"T657", "yr23_line1A", 485595}, {"T657", "yr16_line2A", 0}, {"T657", "yr23_line1M", 0},
           {"T657", "yr23_line2L", 0}, {"T1", "line25400", 0}});
    EXPECT_EQ(slip("T657", 0)->printNum(), -1);
}

TEST_F(GainsColumns, A2020ColumnWithFurtherGainsIsBoundByTheYearsLimits) {
    // Only part 1 of 2020 in use. Farm or fishing reserve from last year
    // 100,000 brought in (T2017 line 6), further gains of the column 20,000.
    onlyInUse({"yr20_part1"});
    apply({{"T2017", "line66843", "100000"}, {"T657", "yr20_line1I_1", "20000"}});
    // Step 1: the reserve is the only gain: 100,000 x 50% = 50,000, which
    // is also the taxable capital gains, so both limits are 50,000.
    // Column: limit 883,384 x 50% = 441,692, nothing carried, no earlier
    // deduction; reserve 100,000 x 50% = 50,000, further gains 20,000 x 50%
    // = 10,000; 60,000 within the limit, then 50,000 within the two limits.
    check({{"T657", "step1_line18", 50000}, {"T657", "step2_line17", 50000}, {"T657", "yr20_line1B", 0},
           {"T657", "yr20_line1E", 441692}, {"T657", "yr20_line1H", 50000}, {"T657", "yr20_line1I", 10000},
           {"T657", "yr20_line1J", 60000}, {"T657", "yr20_line1M", 60000}, {"T657", "yr20_line1N", 50000},
           {"T1", "line25400", 50000}});
    EXPECT_EQ(slip("T657", 0)->printNum(), 0);
    // An entered claim of 0 claims nothing; clearing it restores 50,000.
    EXPECT_TRUE(enter("T657", "yr20_line1N_1", "0"));
    check({{"T657", "yr20_line1N", 0}, {"T1", "line25400", 0}});
    EXPECT_TRUE(enter("T657", "yr20_line1N_1", ""));
    EXPECT_NEAR(v("T1", "line25400"), 50000, 0.005);
}

TEST_F(GainsColumns, AnEarlierYearsDeductionLowersWhat2024Allows) {
    // Shares sold in 2021 with a reserve: 40,000 of it comes into income
    // this year (T2017 line 14), claimed in the 2021 column. Shares sold
    // after June 24, 2024: 700,000 - 100,000 = 600,000, taxable 300,000.
    // Deductions claimed in earlier years (after 2000): 400,000.
    onlyInUse({"yr21_part1", "yr24_part1"});
    apply({{"T2017", "line66883", "40000"},
           {"S3", "first_proceeds", "700000"},
           {"S3", "first_ACB", "100000"},
           {"T657", "step5_line18", "400000"}});
    // Step 1: (40,000 + 600,000) x 50% = 320,000, also the taxable gains:
    // annual and cumulative limits 320,000.
    check({{"T657", "step1_line18", 320000}, {"T657", "step2_line17", 320000}, {"T657", "step5_line19", 400000}});
    // 2021: limit 892,218 x 50% = 446,109 less 400,000 = 46,109 left; the
    // reserve's taxable 20,000 fits.
    check({{"T657", "yr21_line1A", 446109}, {"T657", "yr21_line1E", 46109}, {"T657", "yr21_line1K", 20000},
           {"T657", "yr21_line1M", 20000}, {"T657", "yr21_line1N", 20000}});
    // 2024 after June 24: 1,250,000 x 50% = 625,000, less the 20,000
    // carried from 2021 and the 400,000 of earlier years: 205,000 left of
    // the 300,000 taxable gain; with the 20,000, 225,000 claimed.
    check({{"T657", "yr24_line1B", 20000}, {"T657", "yr24_line1E", 205000}, {"T657", "yr24_line1N", 205000},
           {"T657", "yr24_line1P", 225000}, {"T657", "yr24_line1Q", 225000}, {"T1", "line25400", 225000}});
    // Before June 25 the limit is 1,016,836 x 50% = 508,418; answering yes
    // for that column makes it the one 2024 carries on from (its reserve
    // lines take the 40,000: 20,000 within 508,418 - 400,000 = 108,418).
    EXPECT_TRUE(enter("T657", "yr24P1_part1_yes", "X"));
    check({{"T657", "yr24P1_line1A", 508418}, {"T657", "yr24P1_line1E", 108418}, {"T657", "yr24P1_line1N", 20000},
           {"T657", "yr24_line1B", 20000}, {"T1", "line25400", 225000}});
    // With 2024 answered no for both periods the 2021 column is the claim.
    EXPECT_TRUE(enter("T657", "yr24P1_part1_no", "X"));
    EXPECT_TRUE(enter("T657", "yr24_part1_no", "X"));
    EXPECT_NEAR(v("T1", "line25400"), 20000, 0.005);
}

TEST_F(Gains, ReserveOnSmallBusinessSharesFrom2023GetsTheDeduction) {
    // Last year's reserve on small business shares, 10,000, brought in:
    // taxable 5,000 and a deduction of 5,000 within both limits.
    EXPECT_TRUE(enter("T2017", "line66883", "10000"));
    check({{"T2017", "line14", 10000}, {"T2017", "line15", 10000}, {"S3", "line19900", 5000},
           {"T657", "step1_line18", 5000}, {"T657", "yr24P1_line1J", 10000}, {"T657", "yr24P1_line1O", 5000},
           {"T1", "line25400", 5000}});
}

TEST_F(Gains, DeductionsOfPreviousYearsAndTheEntryLimits) {
    // 400 claimed at three quarters counts 300; 300 at two thirds counts 200.
    apply({{"T657", "step5_line2", "400"}, {"T657", "step5_line6", "300"}});
    EXPECT_DOUBLE_EQ(v("T657", "step5_line19"), 500);
    EXPECT_DOUBLE_EQ(v("T657", "yr24P1_line1E"), 508418 - 500);
    EXPECT_TRUE(enter("T657", "step2_line10", "2000"));
    EXPECT_FALSE(enter("T657", "step2_line10", "2000.01"));
    EXPECT_DOUBLE_EQ(v("T657", "step2_line10"), 2000);
    // Chart row 4: 500 less 700 is no amount, so column G keeps 300.
    apply({{"T657", "colA_line4", "300"}, {"T657", "colC_line4", "500"}, {"T657", "colD_line4", "700"}});
    EXPECT_DOUBLE_EQ(v("T657", "colG_line4"), 300);
    EXPECT_DOUBLE_EQ(v("T657", "step2_line12"), 300);
}

// The recovery of exploration and development expenses is part of line
// 13000: an entry above it is refused, and a later fall of line 13000
// lowers it once the return has settled.
TEST_F(Gains, RecoveryOfExplorationExpensesStaysWithinLine13000) {
    FormData* t3 = copyOf("T3");
    EXPECT_TRUE(enterIn(t3, "box22", "1000"));
    ASSERT_DOUBLE_EQ(v("T1", "line13000"), 1000);
    EXPECT_FALSE(enter("T936", "line68110", "1200"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 68110 can't be greater than line 13000 on form T1.");
    EXPECT_TRUE(enter("T936", "line68110", "1000"));
    EXPECT_DOUBLE_EQ(v("T936", "lineB"), 1000);
    EXPECT_TRUE(enterIn(t3, "box22", "600"));
    check({{"T936", "line68110", 600}, {"T936", "lineB", 600}});
}

// ---------------------------------------------------------------- T1A

TEST_F(Gains, NetCapitalLossCarriedBack) {
    // Shares sold for 10,000 that cost 16,000: net capital loss 3,000.
    apply({{"S3", "third_proceeds", "10000"}, {"S3", "third_ACB", "16000"}});
    check({{"T1A", "lineR", 3000}, {"T1A", "lineM", 3000}});
    EXPECT_TRUE(enter("T1A", "line66360", "1000"));
    EXPECT_FALSE(enter("T1A", "line66370", "2500")) << "1,000 + 2,500 is more than 3,000";
    EXPECT_EQ(ui->lastAlertBody(), "Exceed the total amount available to carry back.");
    EXPECT_TRUE(enter("T1A", "line66370", "2000"));
    check({{"T1A", "lineN", 3000}, {"T1A", "sectionIII_result", 0}});
    EXPECT_EQ(copyOf("T1A")->printNum(), 0);
    // A factor entered as 0 leaves nothing to carry back or forward.
    EXPECT_TRUE(enter("T1A", "lineS", "0"));
    check({{"T1A", "lineM", 0}, {"T1A", "sectionIII_result", 0}});
    // Nothing of it reaches this year's return.
    EXPECT_DOUBLE_EQ(v("T1", "line12700"), 0);
}

// Listed personal property sold before June 25 for 1,000 that cost 4,000:
// the year's loss of 3,000 may be carried back, as one of the later period.
// With 500 of such gains after June 24 the year's loss is 2,500.
TEST_F(Gains, ListedPersonalPropertyLossOfEitherPeriodCarriedBack) {
    apply({{"S3", "P1_eighth_proceeds", "1000"}, {"S3", "P1_eighth_ACB", "4000"}});
    check({{"T1A", "lineO", 3000}});
    EXPECT_TRUE(enter("T1A", "line66420", "1000"));
    apply({{"S3", "eighth_proceeds", "1500"}, {"S3", "eighth_ACB", "1000"}});
    check({{"T1A", "lineO", 2500}, {"T1A", "sectionIV_result", 1500}});
}

} // namespace
} // namespace t1::test
