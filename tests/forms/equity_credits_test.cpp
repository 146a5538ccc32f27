// The provincial equity and venture capital credit forms and the Manitoba
// credit forms T1294 and T1299, worked by hand from the CRA's 2024 forms.
// "Rich" returns have 1,000,000 of interest (T5 box 13), so the province's
// tax (well over 150,000 in each province) never limits the claims; returns
// without income have no tax, so nothing can be claimed.
#include "tests/forms/FormCases.h"

#include <string>

namespace t1::test {
namespace {

using EquityCredits = FormCases;

Entries with(Entries base, const Entries& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}
Entries rich(const char* province) { return {{"ID.dec31_province", province}, {"T5.box13", "1000000"}}; }
Entries poor(const char* province) { return {{"ID.dec31_province", province}}; }

TEST_F(EquityCredits, CarryBackShape) {
    const FormCase cases[] = {
        // 100,000 + 40,000 = 140,000, at most 125,000 a year; 15,000 unused,
        // all of it carried back (5,000 to each year): nothing left.
        {"T1258 over the annual maximum, carried back",
         with(rich("NB"), {{"T1258.line61690", "100000"}, {"T1258.line2", "40000"},
                           {"T1258.line61700", "5000"}, {"T1258.line61710", "5000"}, {"T1258.line61720", "5000"}}),
         {{"T1258.line3", 140000}, {"T1258.line4", 125000}, {"T1258.line6", 125000}, {"T1258.line9", 15000},
          {"T1258.line13", 15000}, {"T1258.line14", 0}, {"NB428.line96", 125000}}},
        // Part of the unused 15,000 carried back: 4,000; 11,000 carried forward.
        {"T1258 part carried back",
         with(rich("NB"), {{"T1258.line61690", "100000"}, {"T1258.line2", "40000"}, {"T1258.line61710", "4000"}}),
         {{"T1258.line13", 4000}, {"T1258.line14", 11000}}},
        // No New Brunswick tax: nothing claimed, the whole credit unused.
        {"T1258 without tax",
         with(poor("NB"), {{"T1258.line61690", "30000"}}),
         {{"T1258.line5", 0}, {"T1258.line6", 0}, {"T1258.line9", 30000}, {"NB428.line96", 0}}},
        // 20,000 is over the 17,500 maximum: 2,500 unused.
        {"T1285 over the annual maximum",
         with(rich("NS"), {{"T1285.line62200", "20000"}}),
         {{"T1285.line4", 17500}, {"T1285.line6", 17500}, {"T1285.line9", 2500}, {"NS428.line88", 17500}}},
        {"T1285 at the maximum", with(rich("NS"), {{"T1285.line62200", "17500"}}),
         {{"T1285.line6", 17500}, {"T1285.line9", 0}}},
        // 45,000 + 15,000 = 60,000, at most 50,000; a carry-back of 10,000
        // uses the rest.
        {"T1272 over the annual maximum",
         with(rich("NL"), {{"ID.DOB_year", "1980"}, {"T1272.line61770", "45000"}, {"T1272.line2", "15000"},
                           {"T1272.line61800", "10000"}}),
         {{"T1272.line4", 50000}, {"T1272.line6", 50000}, {"T1272.line9", 10000}, {"T1272.line14", 0},
          {"NL428.line78", 50000}}},
        // The entered limit: 0 claims nothing, 10,000 claims 10,000, and a
        // limit above what can be claimed changes nothing.
        {"T1297 claim chosen as 0", with(rich("NL"), {{"T1297.line61740", "30000"}, {"T1297.line6_1", "0"}}),
         {{"T1297.line6", 0}, {"T1297.line9", 30000}, {"NL428.line80", 0}}},
        {"T1297 claim chosen as 10000", with(rich("NL"), {{"T1297.line61740", "30000"}, {"T1297.line6_1", "10000"}}),
         {{"T1297.line6", 10000}, {"T1297.line9", 20000}, {"NL428.line80", 10000}}},
        {"T1297 claim chosen above the limit",
         with(rich("NL"), {{"T1297.line61740", "60000"}, {"T1297.line6_1", "55000"}}),
         {{"T1297.line4", 50000}, {"T1297.line6", 50000}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(EquityCredits, ShortShape) {
    const FormCase cases[] = {
        // No annual maximum on T224: 75,000 + 20,000 all claimed.
        {"T224 without a maximum", with(rich("NS"), {{"T224.line62300", "75000"}, {"T224.line2", "20000"}}),
         {{"T224.line3", 95000}, {"T224.line5", 95000}, {"T224.line8", 0}, {"NS428.line92", 95000}}},
        // T225: at most 112,500 a year, 137,500 unused.
        {"T225 over the annual maximum", with(rich("NS"), {{"T225.line62250", "250000"}}),
         {{"T225.line5", 112500}, {"T225.line8", 137500}, {"NS428.line90", 112500}}},
        {"T224 without tax", with(poor("NS"), {{"T224.line62300", "1000"}}),
         {{"T224.line5", 0}, {"T224.line8", 1000}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(EquityCredits, ManitobaShape) {
    const FormCase cases[] = {
        // 20,000 + 10,000 = 30,000, at most 27,000; the 10,000 of line 60835
        // is refunded on MB479, the rest (17,000) claimed against the tax;
        // 20,000 - 17,000 = 3,000 unused.
        {"T1256", with(rich("MB"), {{"T1256.line1", "20000"}, {"T1256.line60835", "10000"}}),
         {{"T1256.line3", 27000}, {"T1256.line4", 10000}, {"T1256.line5", 17000}, {"T1256.line7", 17000},
          {"T1256.line10", 3000}, {"MB428.line60830", 17000}, {"MB479.line61484", 10000}}},
        {"T1256 only refundable", with(rich("MB"), {{"T1256.line60835", "27000"}}),
         {{"T1256.line5", 0}, {"T1256.line7", 0}, {"MB428.line60830", 0}}},
        {"T1256 claim chosen as 0",
         with(rich("MB"), {{"T1256.line1", "20000"}, {"T1256.line60835", "10000"}, {"T1256.line7_1", "0"}}),
         {{"T1256.line7", 0}, {"T1256.line10", 20000}}},
        // 50,000 + 60,000 + 30,000 = 140,000, at most 120,000: 20,000 unused;
        // a claim chosen as 80,000 leaves 60,000.
        {"T1256-1", with(rich("MB"), {{"T12561.line1", "50000"}, {"T12561.line60855", "60000"},
                                       {"T12561.line60856", "30000"}}),
         {{"T12561.line3", 140000}, {"T12561.line4", 120000}, {"T12561.line6", 120000}, {"T12561.line9", 20000},
          {"MB428.line60850", 120000}}},
        {"T1256-1 claim chosen", with(rich("MB"), {{"T12561.line1", "50000"}, {"T12561.line60855", "60000"},
                                                    {"T12561.line60856", "30000"}, {"T12561.line6_1", "80000"}}),
         {{"T12561.line6", 80000}, {"T12561.line9", 60000}}},
        // T1256-2: 40,000 for the year: 27,000 refunded, 13,000 claimed
        // against the tax (within 67,500 - 27,000 = 40,500).
        {"T1256-2 over the refundable part", with(rich("MB"), {{"T12562.line2", "40000"}}),
         {{"T12562.line60940", 40000}, {"T12562.line6", 27000}, {"T12562.line10", 13000}, {"T12562.line13", 40500},
          {"T12562.line14", 13000}, {"T12562.line17", 0}, {"MB479.line61490", 27000}, {"MB428.line60860", 13000}}},
        // 50,000 brought forward and 27,000 for the year: 77,000 available,
        // 27,000 refunded, 40,500 claimed, 50,000 - 40,500 = 9,500 unused.
        {"T1256-2 within the yearly maximum", with(rich("MB"), {{"T12562.line1", "50000"}, {"T12562.line3", "27000"}}),
         {{"T12562.line5", 77000}, {"T12562.line6", 27000}, {"T12562.line10", 50000}, {"T12562.line14", 40500},
          {"T12562.line17", 9500}}},
        {"T1256-2 all refundable", with(rich("MB"), {{"T12562.line2", "20000"}}),
         {{"T12562.line6", 20000}, {"T12562.line10", 0}, {"T12562.line14", 0}, {"T12562.line17", 0}}},
        {"T1256-2 claim chosen as 0",
         with(rich("MB"), {{"T12562.line1", "5000"}, {"T12562.line2", "1000"}, {"T12562.line14_1", "0"}}),
         {{"T12562.line14", 0}, {"T12562.line17", 5000}}},
        {"T1256-2 without tax", with(poor("MB"), {{"T12562.line1", "5000"}, {"T12562.line2", "1000"}}),
         {{"T12562.line6", 1000}, {"T12562.line14", 0}, {"T12562.line17", 5000}, {"MB479.line61490", 1000}}},
    };
    for (const FormCase& c : cases) run(c);
}

// Each credit is limited by the tax left after the one before it on the
// 428 form: Nova Scotia T1285, T225, then T224; Manitoba T1256, T1256-1,
// T1256-2.
TEST_F(EquityCredits, ChainedOnTheTaxLeft) {
    fresh();
    for (const auto& [ref, text] : with(rich("NS"), {{"T1285.line62200", "17500"}, {"T225.line62250", "200000"},
                                                     {"T224.line62300", "75000"}, {"T224.line2", "100000"}}))
        ASSERT_TRUE(enter(ref, text)) << ref;
    const double left = value("NS428.line87");
    ASSERT_GT(left, 17500 + 112500);
    EXPECT_NEAR(value("T225.line4"), left - 17500, 0.005);
    EXPECT_NEAR(value("T224.line4"), left - 17500 - 112500, 0.005);
    // T224 takes what tax is left: 175,000 of credit is more than that.
    EXPECT_NEAR(value("T224.line5"), left - 17500 - 112500, 0.005);
    EXPECT_NEAR(value("NS428.line93"), 0, 0.005);

    fresh();
    for (const auto& [ref, text] : with(rich("MB"), {{"T1256.line1", "27000"}, {"T12561.line1", "100000"},
                                                     {"T12562.line1", "50000"}}))
        ASSERT_TRUE(enter(ref, text)) << ref;
    EXPECT_NEAR(value("T12561.line5"), value("MB428.line74") - 27000, 0.005);
    EXPECT_NEAR(value("T12562.line7"), value("MB428.line74") - 127000, 0.005);
}

// On a multiple-jurisdiction return the tax left is the 428MJ form's,
// whatever the 428 form holds (the 428MJ form's line reads 0 here).
TEST_F(EquityCredits, MultipleJurisdictionsReadThe428MJ) {
    run({"T1258 on MJ", with(rich("NB"), {{"ID.self_employ_province", "MJ"}, {"T1258.line61690", "1000"}}),
         {{"T1258.line5", 0}, {"T1258.line6", 0}, {"T1258.line9", 1000}}});
}

TEST_F(EquityCredits, EntryChecks) {
    const struct {
        const char* what;
        Entries before;
        const char* ref;
        const char* text;
        bool taken;
        const char* message = nullptr;   // the refusal's words, worded from the limit
    } cases[] = {
        // Unused 10,000 (no tax): 4,000 + 3,000 + 3,000 is taken, a cent more is not.
        {"T1258 carry-backs equal to line 9",
         with(poor("NB"), {{"T1258.line61690", "10000"}, {"T1258.line61700", "4000"}, {"T1258.line61710", "3000"}}),
         "T1258.line61720", "3000", true},
        {"T1258 carry-backs over line 9",
         with(poor("NB"), {{"T1258.line61690", "10000"}, {"T1258.line61700", "4000"}, {"T1258.line61710", "3000"}}),
         "T1258.line61720", "3000.01", false},
        {"T1258 carry-back over its limit", with(poor("NB"), {{"T1258.line61690", "200000"}}), "T1258.line61700",
         "125000.01", false, "Total cannot be more than line 9. Line 61700 cannot be more than $125,000.00."},
        {"T1258 carry-back at its limit", with(poor("NB"), {{"T1258.line61690", "200000"}}), "T1258.line61700",
         "125000", true},
        // T1272 has no limit of each carry-back entry.
        {"T1272 carry-back of 60,000", with(poor("NL"), {{"ID.DOB_year", "1980"}, {"T1272.line61770", "70000"}}),
         "T1272.line61780", "60000", true},
        {"T1297 carry-back over its limit", with(poor("NL"), {{"T1297.line61740", "70000"}}), "T1297.line61830",
         "50000.01", false, "Total can't be more than line 9. Line 61830 can't be more than $50,000.00"},
        {"T1285 carry-back over its limit", with(poor("NS"), {{"T1285.line62200", "20000"}}), "T1285.line62201",
         "17500.01", false, "Total cannot be more than line 9. Line 62201 cannot be more than $17,500.00."},
        // The direct equity credit needs a person 18 or older: born in 2006
        // at the latest.
        {"T1272 born 2006", with(poor("NL"), {{"ID.DOB_year", "2006"}}), "T1272.line61770", "100", true},
        {"T1272 born 2007", with(poor("NL"), {{"ID.DOB_year", "2007"}}), "T1272.line61770", "100", false},
        {"T1272 no year of birth", poor("NL"), "T1272.line61770", "100", false},
        {"T224 at its limit", poor("NS"), "T224.line62300", "75000", true},
        {"T224 over its limit", poor("NS"), "T224.line62300", "75000.01", false,
         "Line 62300 cannot be more than $75,000."},
        {"T225 over its limit", poor("NS"), "T225.line62250", "250000.01", false,
         "Line 62250 cannot be more than $250,000."},
        {"T1256 over its limit", poor("MB"), "T1256.line60835", "27000.01", false, "Can't be more than $27,000.00."},
        {"T1256-1 line 60855 at its limit", poor("MB"), "T12561.line60855", "202500", true},
        {"T1256-1 line 60855 over its limit", poor("MB"), "T12561.line60855", "202500.01", false},
        {"T1256-1 line 60856 over its limit", poor("MB"), "T12561.line60856", "225000.01", false,
         "Line 60856 can't be more than $225,000."},
        {"T1256-2 line 2 over its limit", poor("MB"), "T12562.line2", "202500.01", false,
         "Can't be more than $202,500.00."},
        {"T1256-2 line 3 over its limit", poor("MB"), "T12562.line3", "27000.01", false, "Can't be more than $27,000."},
        {"T1256-2 line 3 at its limit", poor("MB"), "T12562.line3", "27000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        for (const auto& [ref, text] : c.before) ASSERT_TRUE(enter(ref, text)) << ref;
        EXPECT_EQ(enter(c.ref, c.text), c.taken);
        if (c.message) { EXPECT_EQ(ui->lastAlertBody(), c.message); }
    }
}

TEST_F(EquityCredits, PrintsForItsProvinceWithACredit) {
    const struct {
        const char* what;
        Entries entries;
        const char* form;
        int print;
    } cases[] = {
        {"NB resident with a credit", with(poor("NB"), {{"T1258.line61690", "1000"}}), "T1258", 0},
        {"not a NB resident", with(poor("NS"), {{"T1258.line61690", "1000"}}), "T1258", -1},
        {"built but empty", with(poor("NB"), {{"T1258.line61690", "0"}}), "T1258", -1},
        // T1272 tests the claim, not the credit: no tax, no claim, no print.
        {"T1272 without a claim", with(poor("NL"), {{"ID.DOB_year", "1980"}, {"T1272.line61770", "1000"}}), "T1272", -1},
        {"T1272 with a claim", with(rich("NL"), {{"ID.DOB_year", "1980"}, {"T1272.line61770", "1000"}}), "T1272", 0},
        {"T1256-2 with a credit", with(poor("MB"), {{"T12562.line1", "1000"}}), "T12562", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        for (const auto& [ref, text] : c.entries) ASSERT_TRUE(enter(ref, text)) << ref;
        FormData* copy = slip(c.form, 0);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->printNum(), c.print);
    }
}

TEST_F(EquityCredits, ManitobaGreenEnergyAndBookPublishing) {
    const FormCase cases[] = {
        // 15% x 20,000 = 3,000; 7.5% x 10,000 = 750; 10% x 5,000 = 500.
        {"T1294", with(poor("MB"), {{"T1294.line1_1", "20000"}, {"T1294.line2_1", "10000"}, {"T1294.line3_1", "5000"}}),
         {{"T1294.line1", 3000}, {"T1294.line2", 750}, {"T1294.line3", 500}, {"T1294.line4", 4250},
          {"MB479.line61380", 4250}}},
        // 33.33 x 7.5% = 2.49975, kept to the cent.
        {"T1294 cents", with(poor("MB"), {{"T1294.line2_1", "33.33"}}), {{"T1294.line2", 2.50}}},
        // 10,000 + 65% x 20,000 = 23,000; x 3/4 = 17,250; + 1,000 = 18,250;
        // 40% = 7,300; 15% x 2,000 = 300; 7,600 in all.
        {"T1299",
         with(poor("MB"), {{"T1299.line1", "10000"}, {"T1299.line2", "20000"}, {"T1299.line6", "3"},
                           {"T1299.line7", "4"}, {"T1299.line10", "1000"}, {"T1299.line14", "2000"}}),
         {{"T1299.line4", 13000}, {"T1299.line5", 23000}, {"T1299.line8", 17250}, {"T1299.line11", 18250},
          {"T1299.line13", 7300}, {"T1299.line16", 300}, {"T1299.line17", 7600}, {"MB479.line61430", 7600}}},
        // No line 7: nothing prorated; 40% of line 10 alone.
        {"T1299 without a ratio", with(poor("MB"), {{"T1299.line1", "10000"}, {"T1299.line10", "1000"}}),
         {{"T1299.line8", 0}, {"T1299.line13", 400}, {"T1299.line17", 400}}},
        // 5 of 4: 125% of the base.
        {"T1299 ratio above 1",
         with(poor("MB"), {{"T1299.line1", "4000"}, {"T1299.line6", "5"}, {"T1299.line7", "4"}}),
         {{"T1299.line8", 5000}}},
    };
    for (const FormCase& c : cases) run(c);
}

} // namespace
} // namespace t1::test
