// The 428 worksheets of the twelve provinces and territories, on returns
// worked by hand from the CRA's 2024 forms and worksheets. Income is bank
// interest (T5 box 13), so net and taxable income equal it; dividends are
// their taxable amounts (T5 box 25 eligible, box 11 other than eligible).
#include "tests/forms/FormCases.h"

#include <string>

namespace t1::test {
namespace {

class ProvWorksheets : public FormCases {
protected:
    // A full-year resident of `province` born in `born`, with `interest`.
    Entries person(const char* province, const char* born, const char* interest) {
        return {{"ID.dec31_province", province}, {"ID.DOB_year", born}, {"T5.box13", interest}};
    }
    static Entries plus(Entries a, const Entries& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// The age amount of a person of 65 or more, less 15% of net income above
// the province's threshold, on the 428's line 58080.
TEST_F(ProvWorksheets, AgeAmountIsReducedByNetIncomeAboveTheThreshold) {
    struct Row {
        const char* province;
        const char* income;
        double amount;
    };
    const Row rows[] = {
        {"ON", "40000", 6054},      // at most 45,068: the whole amount
        {"ON", "60000", 3814.20},   // 6,054 − 15% × (60,000 − 45,068) = 6,054 − 2,239.80
        {"ON", "86000", 0},         // 15% × 40,932 = 6,139.80: nothing left, never below 0
        {"AB", "40000", 6099},
        {"AB", "60000", 3909},      // 6,099 − 15% × 14,600 (2,190)
        {"BC", "40000", 5641},
        {"BC", "60000", 2939.95},   // 5,641 − 15% × 18,007 (2,701.05)
        {"MB", "20000", 3728},
        {"MB", "40000", 1890.35},   // 3,728 − 15% × 12,251 (1,837.65)
        {"NB", "40000", 5878},
        {"NB", "60000", 3442.45},   // 5,878 − 15% × 16,237 (2,435.55)
        {"NL", "30000", 6905},
        {"NL", "60000", 3581.30},   // 6,905 − 15% × 22,158 (3,323.70)
        {"NT", "40000", 8498},
        {"NT", "60000", 6146.75},   // 8,498 − 15% × 15,675 (2,351.25)
        {"NU", "40000", 11980},
        {"NU", "60000", 9628.75},   // 11,980 − 2,351.25
        {"PE", "30000", 5595},
        {"PE", "60000", 1656},      // 5,595 − 15% × 26,260 (3,939)
        {"SK", "40000", 5633},
        {"SK", "60000", 2922.95},   // 5,633 − 15% × 18,067 (2,710.05)
        // Nova Scotia adds the age supplement, 1,465 less 2.93% of taxable
        // income above 25,000; together at most 5,606.
        {"NS", "20000", 5606},      // 4,141 + 1,465
        {"NS", "60000", 439.50},    // 4,141 − 15% × 29,172 < 0; 1,465 − 2.93% × 35,000 (1,025.50)
        // Yukon takes the federal age amount: 8,790 − 15% × (60,000 − 44,325).
        {"YT", "60000", 6438.75},
    };
    for (const Row& r : rows) {
        const std::string p = r.province;
        run({r.income, person(r.province, "1955", r.income), {{p + "428.line58080", r.amount}}});
    }
    // Under 65 at the end of the year: no age amount, whatever the income.
    for (const char* p : {"ON", "AB", "NS", "SK"})
        run({p, person(p, "1980", "20000"), {{std::string(p) + "428.line58080", 0}}});
}

// The dividend tax credit on the 428's line 61520: eligible dividends at
// the province's eligible rate; with other than eligible dividends, those
// at their own rate and the rest at the eligible rate (each to the cent).
TEST_F(ProvWorksheets, DividendTaxCreditOnEligibleAndOtherDividends) {
    struct Row {
        const char* province;
        double eligibleOnly;   // taxable eligible dividends of 1,380
        double withOther;      // and 400 of other than eligible dividends
    };
    const Row rows[] = {
        {"ON", 138.00, 149.95},    // 1,380 × 10%; + 400 × 2.9863% (11.95)
        {"AB", 112.06, 120.78},    // 1,380 × 8.12% = 112.056; + 400 × 2.18% (8.72)
        {"BC", 165.60, 173.44},    // 1,380 × 12%; + 400 × 1.96% (7.84)
        {"MB", 110.40, 113.53},    // 1,380 × 8%; + 400 × 0.7835% = 3.134
        {"NB", 193.20, 204.20},    // 1,380 × 14%; + 400 × 2.75% (11)
        {"NL", 86.94, 99.74},      // 1,380 × 6.3%; + 400 × 3.2% (12.80)
        {"NS", 122.13, 134.09},    // 1,380 × 8.85%; + 400 × 2.99% (11.96)
        {"NT", 158.70, 182.70},    // 1,380 × 11.5%; + 400 × 6% (24)
        {"NU", 76.04, 86.48},      // 1,380 × 5.51% = 76.038; + 400 × 2.61% (10.44)
        {"PE", 144.90, 150.10},    // 1,380 × 10.5%; + 400 × 1.3% (5.20)
        {"SK", 151.80, 161.88},    // 1,380 × 11%; + 400 × 2.519% = 10.076
        {"YT", 165.88, 168.56},    // 1,380 × 12.02% = 165.876; + 400 × 0.67% (2.68)
    };
    for (const Row& r : rows) {
        const std::string line = std::string(r.province) + "428.line61520";
        const Entries base = plus(person(r.province, "1980", "30000"), {{"T5.box25", "1380"}});
        run({r.province, base, {{line, r.eligibleOnly}, {"T1.line12000", 1380}}});
        run({r.province, plus(base, {{"T5.box11", "400"}}), {{line, r.withOther}, {"T1.line12000", 1780}}});
    }
}

// The political contribution credit at each band: 75%, 50% and 33.33% of
// the contributions in the band, on top of the bands below; above the top
// band the 428's maximum.
TEST_F(ProvWorksheets, PoliticalContributionsAtEachBand) {
    struct Row {
        const char* province;
        const char* line;
        const char* given;
        double credit;
    };
    const Row rows[] = {
        {"AB", "line60030", "200", 150},          // 75% × 200
        {"AB", "line60030", "1100", 600},         // 150 + 50% × 900
        {"AB", "line60030", "2300", 999.96},      // 600 + 33.33% × 1,200 (399.96)
        {"AB", "line60030", "2300.01", 1000},
        {"BC", "line60400", "100", 75},
        {"BC", "line60400", "550", 300},          // 75 + 50% × 450
        {"BC", "line60400", "1150", 499.98},      // 300 + 33.33% × 600 (199.98)
        {"MB", "line61794", "400", 300},
        {"MB", "line61794", "1050", 574.99},      // 475 + 33.33% × 300 (99.99)
        {"MB", "line61794", "2325", 999.95},      // 475 + 33.33% × 1,575 = 524.9475
        {"NB", "line61550", "200", 150},
        {"NB", "line61550", "1075", 499.98},      // 325 + 33.33% × 525 = 174.9825
        {"NB", "line61550", "1075.01", 500},
        {"NL", "line61750", "100", 75},
        {"NL", "line61750", "550", 300},
        {"NL", "line61750", "1150", 499.98},
        {"PE", "line63420", "300", 175},          // 75 + 50% × 200
        {"PE", "line63420", "1150", 499.98},
        {"SK", "line63554", "400", 300},
        {"SK", "line63554", "1275", 649.98},      // 475 + 33.33% × 525
        {"SK", "line63554", "1276", 650},
        {"YT", "line63850", "750", 475},          // 300 + 50% × 350
        {"YT", "line63850", "1275", 649.98},
        {"NT", "line62550", "100", 100},          // all of the first 100
        {"NT", "line62550", "500", 300},          // 100 + 50% × 400
        {"NT", "line62550", "900", 500},
        {"NT", "line62550", "0", 0},
    };
    for (const Row& r : rows) {
        const std::string p = r.province;
        run({r.given, plus(person(r.province, "1980", "80000"), {{p + "428." + r.line, r.given}}),
             {{p + "428.political", r.credit}}});
    }
}

// The disability supplement of a person under 18: the province's
// supplement less care expenses above its threshold, added to the
// disability amount on line 58440.
TEST_F(ProvWorksheets, DisabilitySupplementLessCareExpenses) {
    struct Row {
        const char* province;
        const char* care;
        double supplement;   // worksheet line 58440 line 5
        double amount;       // 428 line 58440
    };
    const Row rows[] = {
        {"ON", "5000", 4265, 14282},     // 5,843 − (5,000 − 3,422); 10,017 + 4,265
        {"ON", "9265", 0, 10017},        // 5,843 − 5,843
        {"AB", "5000", 11124, 28006},    // 12,669 − (5,000 − 3,455); 16,882 + 11,124
        {"NS", "3000", 2795, 10136},     // 3,449 − (3,000 − 2,346); 7,341 + 2,795
        {"NT", "5000", 4131, 18219},     // 5,758 − (5,000 − 3,373); 14,088 + 4,131
        {"SK", "1000", 10894, 21788},    // care below 3,191: the whole supplement
    };
    for (const Row& r : rows) {
        const std::string p = r.province;
        run({r.care,
             plus(person(r.province, "2010", "0"),
                  {{"T1.claim31600", "X"}, {"T1WS.line31600_line2", r.care}}),
             {{p + "428WS.line58440_line5", r.supplement}, {p + "428.line58440", r.amount}}});
    }
}

// Ontario's minimum tax chart: 24.63% of the federal minimum tax, and the
// Ontario surtax that it adds.
TEST_F(ProvWorksheets, OntarioMinimumTaxAndTheSurtaxItBrings) {
    // Interest of 50,000: Ontario tax 50,000 × 5.05% = 2,525 less the basic
    // personal amount 12,399 × 5.05% (626.15) = 1,898.85, no surtax. The
    // minimum tax 1,000 × 24.63% = 246.30 brings it to 2,145.15, still
    // below 5,554.
    run({"no surtax", plus(person("ON", "1980", "50000"), {{"T691.part5_line11", "1000"}}),
         {{"ON428.line65", 1898.85}, {"ON428WS.minimum_tax_line4", 2145.15}, {"ON428WS.minimum_tax_line9", 0},
          {"ON428.minimum_tax", 246.30}}});
    // Interest of 150,000: 7,305.52 + 47,106 × 11.16% (5,257.03) = 12,562.55,
    // less 626.15 = 11,936.40. Surtax 20% × 6,382.40 + 36% × 4,828.40 =
    // 1,276.48 + 1,738.22 = 3,014.70. With the 246.30: 12,182.70, surtax
    // 20% × 6,628.70 (1,325.74) + 36% × 5,074.70 (1,826.89) = 3,152.63;
    // 137.93 more, 384.23 in all.
    run({"surtax", plus(person("ON", "1980", "150000"), {{"T691.part5_line11", "1000"}}),
         {{"ON428.line65", 11936.40}, {"ON428.line68", 3014.70}, {"ON428WS.minimum_tax_line7", 3152.63},
          {"ON428WS.minimum_tax_line9", 137.93}, {"ON428.minimum_tax", 384.23}}});
    run({"no minimum tax", person("ON", "1980", "150000"), {{"ON428.minimum_tax", 0}}});
}

// Nova Scotia's supplements: 3,000 each to the basic, spouse and eligible
// dependant amounts, less 6% of taxable income above 25,000.
TEST_F(ProvWorksheets, NovaScotiaBasicAndSpouseSupplements) {
    const struct {
        const char* income;
        double basic;
    } basics[] = {
        {"25000", 11481},   // 8,481 + 3,000
        {"50000", 9981},    // 3,000 − 6% × 25,000 (1,500)
        {"75000", 8481},    // 6% × 50,000 = 3,000: no supplement
    };
    for (const auto& b : basics) run({b.income, person("NS", "1980", b.income), {{"NS428.line58040", b.basic}}});
    // Spouse's net income 2,000, taxable income 40,000: 9,329 − 2,000 =
    // 7,329; supplement 3,000 − 6% × 15,000 (900) = 2,100, less the spouse's
    // 2,000 = 100; 7,429.
    run({"spouse", plus(person("NS", "1980", "40000"),
                        {{"ID.married", "X"}, {"T1.claim30300", "X"}, {"ID.spouse_net_income", "2000"}}),
         {{"NS428WS.line58120_line3", 7329}, {"NS428WS.line58120_line12", 100}, {"NS428.line58120", 7429}}});
    // Spouse's net income 0, taxable income 20,000: 8,481 (line 2 is at
    // least 848) and the whole supplement: 11,481.
    run({"spouse without income", plus(person("NS", "1980", "20000"),
                                       {{"ID.married", "X"}, {"T1.claim30300", "X"}, {"ID.spouse_net_income", "0"}}),
         {{"NS428.line58120", 11481}}});
}

// British Columbia's gifts: 5.06% on the first 200, 20.5% on the rest as
// far as taxable income passes 252,752, 16.8% beyond.
TEST_F(ProvWorksheets, BritishColumbiaGiftsAboveTwoHundredAtTheHighIncomeRate) {
    // Taxable income 260,000: 7,248 above 252,752, so all 800 at 20.5%
    // (164) + 200 × 5.06% (10.12) = 174.12.
    run({"high income", plus(person("BC", "1980", "260000"), {{"S9.line12", "1000"}}),
         {{"BC428WS.line58969_line8", 164}, {"BC428.line58969", 174.12}}});
    // Taxable income 250,000: 800 × 16.8% (134.40) + 10.12 = 144.52.
    run({"below the top bracket", plus(person("BC", "1980", "250000"), {{"S9.line12", "1000"}}),
         {{"BC428.line58969", 144.52}}});
    run({"small gift", plus(person("BC", "1980", "50000"), {{"S9.line12", "150"}}), {{"BC428.line58969", 7.59}}});
}

} // namespace
} // namespace t1::test
