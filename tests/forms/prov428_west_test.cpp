// The 428 forms of Alberta, British Columbia, Manitoba, Saskatchewan, the
// Northwest Territories, Nunavut and Yukon, on returns worked by hand from
// the CRA's 2024 forms.
//
// A case enters what a user (or the forms a 428 reads) would hold, as
// "FORM.field=text" ("FORM#2.field" for a second copy), in order, for a
// full-year resident of the province, and compares lines with the
// arithmetic shown beside them. Income is bank interest (T5 box 13), so
// net and taxable income equal it. The age amount and the dividend credit
// of the provincial worksheets are tested with them
// (prov_worksheets_test.cpp).
#include "tests/support/ModelFixture.h"

#include "model/Entry.h"
#include "model/Session.h"

#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

struct Case {
    const char* what;
    const char* province;
    std::vector<std::string> entries;
    std::vector<std::pair<const char*, double>> expected;
};

class West428Base : public AppModel {
protected:
    // "FORM#2.field" is the second copy of FORM.
    struct Ref {
        std::string form, field;
        int copy = 0;
    };
    static Ref parse(const std::string& ref) {
        Ref r;
        const size_t dot = ref.rfind('.');
        r.form = ref.substr(0, dot);
        r.field = ref.substr(dot + 1);
        if (const size_t hash = r.form.find('#'); hash != std::string::npos) {
            r.copy = std::stoi(r.form.substr(hash + 1)) - 1;
            r.form = r.form.substr(0, hash);
        }
        return r;
    }
    void enter(const std::string& entry) {
        const size_t eq = entry.find('=');
        const Ref r = parse(entry.substr(0, eq));
        FormBase* d = session().taxpayers[0]->form(r.form);
        ASSERT_NE(d, nullptr) << entry;
        while (d->formDatas.size() <= static_cast<size_t>(r.copy)) {
            const size_t before = d->formDatas.size();
            session().taxpayers[0]->addForm(r.form);
            if (d->formDatas.size() == before) session().taxpayers[0]->addForm(r.form);
        }
        FieldData* f = field(r.form, r.field, r.copy);
        ASSERT_NE(f, nullptr) << entry;
        f->setFieldValue(entry.substr(eq + 1));
    }
    double value(const std::string& ref) {
        const Ref r = parse(ref);
        FieldData* f = field(r.form, r.field, r.copy);
        EXPECT_NE(f, nullptr) << ref;
        return f ? f->numValue : -999999;
    }
    // A full-year resident: the province entered as the user enters it,
    // which works the province's form.
    void resident(const char* province) {
        FieldData* f = field("ID", "dec31_province");
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(applyUserEntry(*f, province));
    }
};

class West428 : public West428Base, public ::testing::WithParamInterface<Case> {};

TEST_P(West428, WorkedReturn) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.what);
    resident(c.province);
    for (const std::string& e : c.entries) enter(e);
    for (const auto& [ref, want] : c.expected) EXPECT_NEAR(value(ref), want, 0.001) << ref;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.province) + "_" + std::to_string(info.index);
}

// The tax on taxable income of each chart: an income at a threshold is
// taxed in the lower column; one dollar more starts the next column at its
// base tax. Incomes whose tax falls on a half cent are checked by column.
struct Bracket {
    const char* province;
    const char* chartSum;
    double income;
    double tax;
};

const Bracket kBrackets[] = {
    // Alberta: 10% to 148,269, 12% to 177,922, 13% to 237,230, 14% to
    // 355,845, 15% above.
    {"AB", "AB428.line52", 0, 0},
    {"AB", "AB428.line52", 148269, 14826.90},   // 148,269 x 10%
    {"AB", "AB428.line52", 148270, 14827.02},   // 14,826.90 + 1 x 12%
    {"AB", "AB428.line52", 177922, 18385.26},   // 14,826.90 + 29,653 x 12% (3,558.36)
    {"AB", "AB428.line52", 237230, 26095.30},   // 18,385.26 + 59,308 x 13% (7,710.04)
    {"AB", "AB428.line52", 355845, 42701.40},   // 26,095.30 + 118,615 x 14% (16,606.10)
    {"AB", "AB428.line52", 400000, 49324.65},   // 42,701.40 + 44,155 x 15% (6,623.25)
    // British Columbia: 5.06%, 7.7%, 10.5%, 12.29%, 14.7%, 16.8%, 20.5%.
    {"BC", "BC428.line61", 47937, 2425.61},     // 47,937 x 5.06% = 2,425.6122
    {"BC", "BC428.line61", 47938, 2425.69},     // 2,425.61 + 1 x 7.7% (0.077)
    {"BC", "BC428.line61", 95875, 6116.84},     // 2,425.61 + 47,938 x 7.7% (3,691.226)
    {"BC", "BC428.line61", 95876, 6116.95},     // 6,116.84 + 0.105
    {"BC", "BC428.line61", 110077, 7608.06},    // 7,607.94 + 1 x 12.29% (0.1229)
    {"BC", "BC428.line61", 133664, 10506.91},   // 7,607.94 + 23,588 x 12.29% (2,898.9652)
    {"BC", "BC428.line61", 133665, 10507.06},   // 10,506.91 + 0.147
    {"BC", "BC428.line61", 181232, 17499.41},   // 10,506.91 + 47,568 x 14.7% (6,992.496)
    {"BC", "BC428.line61", 181233, 17499.57},   // 17,499.40 + 0.168
    {"BC", "BC428.line61", 252752, 29514.76},   // 17,499.40 + 71,520 x 16.8% (12,015.36)
    {"BC", "BC428.line61", 300000, 39200.60},   // 29,514.76 + 47,248 x 20.5% (9,685.84)
    // Manitoba: 10.8% to 47,000, 12.75% to 100,000, 17.4% above.
    {"MB", "MB428.line58", 47000, 5076},        // 47,000 x 10.8%
    {"MB", "MB428.line58", 47001, 5076.13},     // 5,076 + 0.1275
    {"MB", "MB428.line58", 100000, 11833.50},   // 5,076 + 53,000 x 12.75% (6,757.50)
    {"MB", "MB428.line58", 100001, 11833.67},   // 11,833.50 + 0.174
    {"MB", "MB428.line58", 150000, 20533.50},   // 11,833.50 + 50,000 x 17.4% (8,700)
    // Saskatchewan: 10.5% to 52,057, 12.5% to 148,734, 14.5% above.
    {"SK", "SK428.line57", 52059, 5466.24},     // 5,465.99 + 2 x 12.5% (0.25)
    {"SK", "SK428.line57", 100001, 11458.99},   // 5,465.99 + 47,944 x 12.5% (5,993)
    {"SK", "SK428.line57", 148744, 17552.06},   // 17,550.61 + 10 x 14.5% (1.45)
    {"SK", "SK428.line57", 200000, 24984.18},   // 17,550.61 + 51,266 x 14.5% (7,433.57)
    // Northwest Territories: 5.9%, 8.6%, 12.2%, 14.05%.
    {"NT", "NT428.line52", 50597, 2985.22},     // 50,597 x 5.9% = 2,985.223
    {"NT", "NT428.line52", 50598, 2985.31},     // 2,985.22 + 0.086
    {"NT", "NT428.line52", 101198, 7336.91},    // 2,985.22 + 50,601 x 8.6% (4,351.686)
    {"NT", "NT428.line52", 101199, 7337.03},    // 7,336.91 + 0.122
    {"NT", "NT428.line52", 164525, 15062.80},   // 7,336.91 + 63,327 x 12.2% (7,725.894)
    {"NT", "NT428.line52", 164526, 15062.94},   // 15,062.80 + 0.1405
    {"NT", "NT428.line52", 200000, 20047.04},   // 15,062.80 + 35,475 x 14.05% (4,984.2375)
    // Nunavut: 4%, 7%, 9%, 11.5%.
    {"NU", "NU428.line53", 53268, 2130.72},     // 53,268 x 4%
    {"NU", "NU428.line53", 53269, 2130.79},     // 2,130.72 + 0.07
    {"NU", "NU428.line53", 106537, 5859.55},    // 2,130.72 + 53,269 x 7% (3,728.83)
    {"NU", "NU428.line53", 106538, 5859.64},    // 5,859.55 + 0.09
    {"NU", "NU428.line53", 173205, 11859.67},   // 5,859.55 + 66,668 x 9% (6,000.12)
    {"NU", "NU428.line53", 173305, 11871.17},   // 11,859.67 + 100 x 11.5% (11.50)
    // Yukon: 6.4%, 9%, 10.9%, 12.8%, 15% above 500,000.
    {"YT", "YT428.line50", 55867, 3575.49},     // 55,867 x 6.4% = 3,575.488
    {"YT", "YT428.line50", 55868, 3575.58},     // 3,575.49 + 0.09
    {"YT", "YT428.line50", 111733, 8603.43},    // 3,575.49 + 55,866 x 9% (5,027.94)
    {"YT", "YT428.line50", 111734, 8603.54},    // 8,603.43 + 0.109
    {"YT", "YT428.line50", 173205, 15303.88},   // 8,603.43 + 61,472 x 10.9% (6,700.448)
    {"YT", "YT428.line50", 173206, 15304.01},   // 15,303.88 + 0.128
    {"YT", "YT428.line50", 500000, 57133.64},   // 15,303.88 + 326,795 x 12.8% (41,829.76)
    {"YT", "YT428.line50", 600000, 72133.64},   // 57,133.64 + 100,000 x 15%
};

class West428Chart : public West428Base {};

TEST_F(West428Chart, TaxOnTaxableIncomeByBracket) {
    for (const Bracket& b : kBrackets) {
        SCOPED_TRACE(std::string(b.province) + " " + std::to_string(b.income));
        resident(b.province);
        enter("T1.line26000=" + std::to_string(b.income));
        EXPECT_NEAR(value(b.chartSum), b.tax, 0.001);
    }
}

TEST_F(West428Chart, AnIncomeAtAThresholdStaysInTheLowerColumn) {
    // Saskatchewan 52,057 and 148,734 and British Columbia 110,076 give a
    // tax that ends in half a cent: the column that takes them is checked.
    struct Row {
        const char* province;
        double income;
        const char* column;
        const char* next;
    };
    const Row rows[] = {
        {"SK", 52057, "SK428.col1_line1", "SK428.col2_line1"},
        {"SK", 148734, "SK428.col2_line1", "SK428.col3_line1"},
        {"BC", 110076, "BC428.col3_line1", "BC428.col4_line1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.column);
        resident(r.province);
        enter("T1.line26000=" + std::to_string(r.income));
        EXPECT_EQ(value(r.column), r.income);
        EXPECT_EQ(value(r.next), 0);
    }
}

// ---------------------------------------------------------------- Alberta

const Case kAlberta[] = {
    {"single, interest 60,000",
     "AB",
     {"T5.box13=60000"},
     {{"AB428.line1", 60000},
      {"AB428.line58040", 21885},
      {"AB428.line58800", 21885},
      {"AB428.line58840", 2188.50},   // 21,885 x 10%
      {"AB428.line52", 6000},         // 60,000 x 10%
      {"AB428.line59", 3811.50},      // 6,000 - 2,188.50
      {"AB428.line66", 3811.50}}},
    // Spouse amount: 21,885 less the spouse's net income, at most 21,885.
    {"spouse with net income 5,000",
     "AB",
     {"ID.married=X", "ID.spouse_net_income=5000", "T1.claim30300=X"},
     {{"AB428.line58120_3", 16885}, {"AB428.line58120", 16885}}},
    {"spouse with a net loss of 3,000: the amount stays at its maximum",
     "AB",
     {"ID.married=X", "ID.spouse_net_income=-3000", "T1.claim30300=X"},
     {{"AB428.line58120_3", 21885}, {"AB428.line58120", 21885}}},
    {"spouse with net income above the base",
     "AB",
     {"ID.married=X", "ID.spouse_net_income=22000", "T1.claim30300=X"},
     {{"AB428.line58120", 0}}},
    // The pension amount is at most 1,685.
    {"pension amount above the maximum",
     "AB",
     {"T1.line31400=2000"},
     {{"AB428.line58360", 1685}}},
    {"pension amount at the maximum", "AB", {"T1.line31400=1685"}, {{"AB428.line58360", 1685}}},
    // The eligible dependant's income is the one of the dependant claimed
    // (3,000), not the larger income of another dependant (8,000):
    // 21,885 - 3,000 = 18,885.
    {"eligible dependant: the claimed dependant's income",
     "AB",
     {"S5A.chart2_net_income=3000", "S5A.chart2_relationship=child", "S5A.chart2_year=2010", "S5A#2.chart2_net_income=8000",
      "S5A.chart2_claim30400=X"},
     {{"AB428.line58160_2", 3000}, {"AB428.line58160_3", 18885}, {"AB428.line58160", 18885}}},
    // Additional tax for minimum tax purposes: 35% of (10,000 - 4,000) =
    // 2,100, added to the 3,811.50 of the single return above.
    {"additional tax for minimum tax purposes",
     "AB",
     {"T5.box13=60000", "T691.part7_line1=10000", "T691.part7_line2=4000"},
     {{"AB428.line60_1", 6000}, {"AB428.line60", 2100}, {"AB428.line61", 5911.50}, {"AB428.line66", 5911.50}}},
    {"no additional tax when the federal amounts go the other way",
     "AB",
     {"T691.part7_line1=4000", "T691.part7_line2=10000"},
     {{"AB428.line60_1", 0}, {"AB428.line60", 0}}},
    // Donations: 60% of the first 200, 21% of the rest.
    {"donations", "AB", {"S9.line13=200", "S9.line14=1000"}, {{"AB428.donation1", 120}, {"AB428.donation2", 210}}},
    // Medical expenses count above 3% of net income, at most 2,828.
    {"medical threshold below its cap", "AB", {"T5.box13=50000"}, {{"AB428.line58689_1", 1500}}},
    {"medical threshold at its cap", "AB", {"T5.box13=100000"}, {{"AB428.line58689_1", 2828}}},
    // Political contributions above 2,300 earn the 1,000 maximum.
    {"political contributions above 2,300",
     "AB",
     {"T5.box13=60000", "AB428.line60030=2300.01"},
     {{"AB428.political", 1000}, {"AB428.line66", 2811.50}}},   // 3,811.50 - 1,000
};
INSTANTIATE_TEST_SUITE_P(Alberta, West428, ::testing::ValuesIn(kAlberta), caseName);

// ---------------------------------------------------------------- British Columbia

const Case kBritishColumbia[] = {
    // Net income 30,000: tax 30,000 x 5.06% = 1,518; credits 12,580 x
    // 5.06% = 636.548. The reduction is 547 - 3.56% x (30,000 - 24,338)
    // = 547 - 201.5672 = 345.43.
    {"tax reduction, net income 30,000",
     "BC",
     {"T5.box13=30000"},
     {{"BC428.line61", 1518},
      {"BC428.line58840", 636.55},
      {"BC428.line68", 881.45},     // 1,518 - 636.55
      {"BC428.line73", 547},
      {"BC428.line76", 5662},       // 30,000 - 24,338
      {"BC428.line78", 201.57},
      {"BC428.line79", 345.43},
      {"BC428.line80", 536.02},     // 881.45 - 345.43
      {"BC428.line91", 536.02}}},
    // Up to 24,338 the whole 547; more than the tax left brings it to 0.
    {"tax reduction, net income 20,000",
     "BC",
     {"T5.box13=20000"},
     {{"BC428.line68", 375.45}, {"BC428.line79", 547}, {"BC428.line80", 0}, {"BC428.line91", 0}}},
    {"tax reduction, net income 24,338", "BC", {"T5.box13=24338"}, {{"BC428.line76", 0}, {"BC428.line79", 547}}},
    // From 39,703 no reduction: 39,703 x 5.06% = 2,008.9718; 2,008.97 -
    // 636.55 = 1,372.42.
    {"no tax reduction from net income 39,703",
     "BC",
     {"T5.box13=39703"},
     {{"BC428.line73", 0}, {"BC428.line74", 0}, {"BC428.line79", 0}, {"BC428.line91", 1372.42}}},
    // Spouse amount: 11,850 less the spouse's net income, at most 10,772.
    {"spouse with net income 500",
     "BC",
     {"ID.married=X", "ID.spouse_net_income=500", "T1.claim30300=X"},
     {{"BC428.line58120", 10772}}},
    {"spouse with net income 5,000",
     "BC",
     {"ID.married=X", "ID.spouse_net_income=5000", "T1.claim30300=X"},
     {{"BC428.line58120", 6850}}},
    {"spouse with net income 12,000",
     "BC",
     {"ID.married=X", "ID.spouse_net_income=12000", "T1.claim30300=X"},
     {{"BC428.line58120", 0}}},
    // The claimed dependant's income (3,000), not the other's (8,000):
    // 11,850 - 3,000 = 8,850, under the 10,772 maximum.
    {"eligible dependant: the claimed dependant's income",
     "BC",
     {"S5A.chart2_net_income=3000", "S5A.chart2_relationship=child", "S5A.chart2_year=2010", "S5A#2.chart2_net_income=8000",
      "S5A.chart2_claim30400=X"},
     {{"BC428.line58160_2", 3000}, {"BC428.line58160", 8850}}},
    {"pension amount above the maximum", "BC", {"T1.line31400=2000"}, {{"BC428.line58360", 1000}}},
    // Volunteer firefighters and search and rescue: 3,000 when claimed
    // federally, whatever the amount there.
    {"volunteer amounts",
     "BC",
     {"T1.line31220=1", "T1.line31240=3000"},
     {{"BC428.line58315", 3000}, {"BC428.line58316", 3000}}},
    {"adoption expenses", "BC", {"T1.line31300=5000"}, {{"BC428.line58330", 5000}}},
    // Farmers' food donations: 25%, after the credits at 5.06%.
    {"farmers' food donations",
     "BC",
     {"BC428.line58980_1=1000"},
     {{"BC428.line58980", 250}, {"BC428.line61500", 886.55}}},   // 636.55 + 250
    // Logging tax credit: a third of the BC logging tax, at most half of
    // the federal logging tax credit.
    {"logging tax credit, the federal half is smaller",
     "BC",
     {"APPENDIX.BCLoggingTax=900", "T1.federal_logging_tax_credit=400"},
     {{"BC428.line81", 200}}},
    {"logging tax credit, a third of the BC tax",
     "BC",
     {"APPENDIX.BCLoggingTax=900", "T1.federal_logging_tax_credit=800"},
     {{"BC428.line81", 300}}},
    {"political contributions above 1,150",
     "BC",
     {"T5.box13=30000", "BC428.line60400=1150.01"},
     {{"BC428.political", 500}, {"BC428.line85", 36.02}}},   // 536.02 - 500
    {"employee investment credits together at most 2,000",
     "BC",
     {"BC428.line60450=1500", "BC428.line60470=800"},
     {{"BC428.line88", 2000}}},
    // 33.7% of the federal minimum tax.
    {"minimum tax", "BC", {"T691.part7_line14=1000"}, {{"BC428.line69", 337}}},
};
INSTANTIATE_TEST_SUITE_P(BritishColumbia, West428, ::testing::ValuesIn(kBritishColumbia), caseName);

// ---------------------------------------------------------------- Manitoba

const Case kManitoba[] = {
    // 40,000 x 10.8% = 4,320; credits 15,780 x 10.8% = 1,704.24. The
    // family tax benefit: 2,065 - 9% x 40,000 (3,600) is below 0.
    {"single, interest 40,000",
     "MB",
     {"T5.box13=40000"},
     {{"MB428.income", 40000},
      {"MB428.line58040", 15780},
      {"MB428.line12", 0},
      {"MB428.line58800", 15780},
      {"MB428.line58840", 1704.24},
      {"MB428.line82", 2615.76}}},   // 4,320 - 1,704.24
    // Family tax benefit: 2,065 - 9% x 10,000 = 1,165, which joins the
    // credit amounts: (15,780 + 1,165) x 10.8% = 1,830.06.
    {"family tax benefit, net income 10,000",
     "MB",
     {"T5.box13=10000"},
     {{"MB428.line10", 2065},
      {"MB428.line11", 900},
      {"MB428.line12", 1165},
      {"MB428.line61470", 1165},
      {"MB428.line58800", 16945},
      {"MB428.line58840", 1830.06},
      {"MB428.line82", 0}}},   // 1,080 of tax
    // Two dependants counted: 2 x 2,752 = 5,504; 2,065 + 5,504 - 9% x
    // 30,000 (2,700) = 4,869.
    {"family tax benefit with two dependants",
     "MB",
     {"T5.box13=30000", "MB428.line60720=2"},
     {{"MB428.line60720_1", 5504}, {"MB428.line10", 7569}, {"MB428.line12", 4869}}},
    // A spouse with no income: spouse amount 9,134, so the benefit counts
    // 2,065 for the spouse: 4,130 - 2,700 = 1,430.
    {"family tax benefit with a spouse",
     "MB",
     {"T5.box13=30000", "ID.married=X", "ID.spouse_net_income=0", "T1.claim30300=X"},
     {{"MB428.line58120", 9134}, {"MB428.line2", 2065}, {"MB428.line12", 1430}}},
    // The spouse's disability amount transferred on MB(S2) adds 2,752:
    // 2,065 + 2,065 + 2,752 = 6,882 - 2,700 = 4,182.
    {"family tax benefit with the spouse's disability amount",
     "MB",
     {"T5.box13=30000", "ID.married=X", "ID.spouse_net_income=0", "T1.claim30300=X", "MB(S2).line59070=6180",
      "MB(S2).line9=6180"},
     {{"MB428.line60710", 2752}, {"MB428.line10", 6882}, {"MB428.line12", 4182}}},
    // The spouse's income of 6,180 (no credits) takes back 6,180 of the
    // 12,360 transferred: line 9 = 6,180, no more than line 59090.
    {"no disability amount when the schedule's total does not exceed line 59090",
     "MB",
     {"ID.married=X", "MB(S2).line59070=6180", "MB(S2).line59090=6180", "MB(S2).line6=6180"},
     {{"MB428.line60710", 0}}},
    // 65 or older: the age amount counts 2,065; 4,130 - 9% x 10,000 = 3,230.
    {"family tax benefit of a senior",
     "MB",
     {"T5.box13=10000", "T1WS.line30100_line1=8790"},
     {{"MB428.line4", 2065}, {"MB428.line12", 3230}}},
    // The spouse counts only for a spouse amount above 0.50.
    {"spouse amount of 0.50",
     "MB",
     {"ID.married=X", "ID.spouse_net_income=9133.50", "T1.claim30300=X"},
     {{"MB428.line58120", 0.50}, {"MB428.line2", 0}}},
    {"spouse amount of 0.51",
     "MB",
     {"ID.married=X", "ID.spouse_net_income=9133.49", "T1.claim30300=X"},
     {{"MB428.line58120", 0.51}, {"MB428.line2", 2065}}},
    {"spouse with a net loss: the amount stays at 9,134",
     "MB",
     {"ID.married=X", "ID.spouse_net_income=-3000", "T1.claim30300=X"},
     {{"MB428.line58120_3", 9134}, {"MB428.line58120", 9134}}},
    {"pension amount above the maximum", "MB", {"T1.line31400=2000"}, {{"MB428.line58360", 1000}}},
    // Additional tax for minimum tax purposes: 50% of 6,000; the foreign
    // tax credit is then not taken.
    {"additional tax for minimum tax purposes",
     "MB",
     {"T691.part7_line1=10000", "T691.part7_line2=4000", "T2036.amountCountry0=500"},
     {{"MB428.line66", 3000}, {"MB428.line73", 0}}},
    {"political contributions above 2,325", "MB", {"MB428.line61794=2325.01"}, {{"MB428.political", 1000}}},
};
INSTANTIATE_TEST_SUITE_P(Manitoba, West428, ::testing::ValuesIn(kManitoba), caseName);

// ---------------------------------------------------------------- Saskatchewan

const Case kSaskatchewan[] = {
    // One dependent child: 18,491 + 7,015 = 25,506 x 10.5% = 2,678.13;
    // tax 50,000 x 10.5% = 5,250.
    {"single parent of one child, interest 50,000",
     "SK",
     {"T5.box13=50000", "SK428.line58209=1"},
     {{"SK428.line58040", 18491},
      {"SK428.line58210", 7015},
      {"SK428.line58800", 25506},
      {"SK428.line58840", 2678.13},
      {"SK428.line57", 5250},
      {"SK428.line81", 2571.87}}},   // 5,250 - 2,678.13
    {"two children", "SK", {"SK428.line58209=2"}, {{"SK428.line58210", 14030}}},
    {"two children, a full date of death",
     "SK",
     {"SK428.line58209=2", "ID.deceased_year=2024", "ID.deceased_month=6", "ID.deceased_day=15"},
     {{"SK428.line58210", 0}}},
    {"two children, a date of death without its day",
     "SK",
     {"SK428.line58209=2", "ID.deceased_year=2024", "ID.deceased_month=6"},
     {{"SK428.line58210", 14030}}},
    // The senior supplementary amount goes with the federal age amount.
    {"senior supplementary amount", "SK", {"T1WS.line30100_line1=8790"}, {{"SK428.line58220", 1487}}},
    {"no senior supplementary amount under 65", "SK", {"T5.box13=50000"}, {{"SK428.line58220", 0}}},
    // Spouse amount: 20,340 less the spouse's net income, at most 18,491.
    {"spouse with net income 1,000",
     "SK",
     {"ID.married=X", "ID.spouse_net_income=1000", "T1.claim30300=X"},
     {{"SK428.line58120", 18491}}},
    {"spouse with net income 5,000",
     "SK",
     {"ID.married=X", "ID.spouse_net_income=5000", "T1.claim30300=X"},
     {{"SK428.line58120", 15340}}},
    {"spouse with net income 20,340",
     "SK",
     {"ID.married=X", "ID.spouse_net_income=20340", "T1.claim30300=X"},
     {{"SK428.line58120", 0}}},
    {"pension amount above the maximum", "SK", {"T1.line31400=2000"}, {{"SK428.line58360", 1000}}},
    {"labour-sponsored credits together at most 875",
     "SK",
     {"SK428.line74=875", "SK428.line75=875"},
     {{"SK428.line63557", 875}}},
    {"political contributions above 1,275", "SK", {"SK428.line63554=1275.01"}, {{"SK428.political", 650}}},
    {"additional tax for minimum tax purposes",
     "SK",
     {"T691.part7_line1=10000", "T691.part7_line2=4000"},
     {{"SK428.line67", 3000}}},   // 50% of 6,000
};
INSTANTIATE_TEST_SUITE_P(Saskatchewan, West428, ::testing::ValuesIn(kSaskatchewan), caseName);

// ---------------------------------------------------------------- Northwest Territories

const Case kNorthwestTerritories[] = {
    // 40,000 x 5.9% = 2,360; credits 17,373 x 5.9% = 1,025.007.
    {"single, interest 40,000",
     "NT",
     {"T5.box13=40000"},
     {{"NT428.line58040", 17373}, {"NT428.line58840", 1025.01}, {"NT428.line52", 2360}, {"NT428.line66", 1334.99}}},
    {"spouse with net income 5,000",
     "NT",
     {"ID.married=X", "ID.spouse_net_income=5000", "T1.claim30300=X"},
     {{"NT428.line58120", 12373}}},   // 17,373 - 5,000
    {"spouse with a net loss: the amount stays at 17,373",
     "NT",
     {"ID.married=X", "ID.spouse_net_income=-3000", "T1.claim30300=X"},
     {{"NT428.line58120_3", 17373}, {"NT428.line58120", 17373}}},
    {"pension amount above the maximum", "NT", {"T1.line31400=2000"}, {{"NT428.line58360", 1000}}},
    // Political contributions: the first 100 in full; above 900 the 500
    // maximum.
    {"political contribution of 100", "NT", {"NT428.line62550=100"}, {{"NT428.political", 100}}},
    {"political contributions above 900",
     "NT",
     {"T5.box13=40000", "NT428.line62550=900.01"},
     {{"NT428.political", 500}, {"NT428.line66", 834.99}}},   // 1,334.99 - 500
    {"minimum tax", "NT", {"T691.part7_line14=1000"}, {{"NT428.line60", 450}}},   // 45%
};
INSTANTIATE_TEST_SUITE_P(NorthwestTerritories, West428, ::testing::ValuesIn(kNorthwestTerritories), caseName);

// ---------------------------------------------------------------- Nunavut

const Case kNunavut[] = {
    // Young children: rows with a name and a year of 2018 or later count
    // (2 here); 1,200 each. Credits (18,767 + 2,400) x 4% = 846.68; tax
    // 40,000 x 4% = 1,600.
    {"young children, interest 40,000",
     "NU",
     {"T5.box13=40000", "NU428.child1_name=Ann", "NU428.child1_year=2018", "NU428.child2_name=Ben",
      "NU428.child2_year=2020", "NU428.child3_name=Cal", "NU428.child3_year=2017", "NU428.child4_year=2019"},
     {{"NU428.line63710", 2},
      {"NU428.line58230", 2400},
      {"NU428.line58800", 21167},
      {"NU428.line58840", 846.68},
      {"NU428.line53", 1600},
      {"NU428.line66", 753.32}}},   // 1,600 - 846.68
    {"spouse with a net loss: the amount stays at 18,767",
     "NU",
     {"ID.married=X", "ID.spouse_net_income=-3000", "T1.claim30300=X"},
     {{"NU428.line58120_3", 18767}, {"NU428.line58120", 18767}}},
    {"spouse with net income 5,000",
     "NU",
     {"ID.married=X", "ID.spouse_net_income=5000", "T1.claim30300=X"},
     {{"NU428.line58120", 13767}}},
    // The pension amount has no cap of its own.
    {"pension amount", "NU", {"T1.line31400=2000"}, {{"NU428.line58360", 2000}}},
    // Tax 1,600 - 18,767 x 4% (750.68) = 849.32, less the 1,000 credit.
    {"a credit larger than the tax left",
     "NU",
     {"T5.box13=40000", "NU428.line62290=1000"},
     {{"NU428.line64", 849.32}, {"NU428.line66", 0}}},
};
INSTANTIATE_TEST_SUITE_P(Nunavut, West428, ::testing::ValuesIn(kNunavut), caseName);

// ---------------------------------------------------------------- Yukon

const Case kYukon[] = {
    // Yukon takes the federal amounts: the basic personal amount 15,705 at
    // a net income of 40,000. 15,705 x 6.4% = 1,005.12; tax 40,000 x 6.4%
    // = 2,560.
    {"single, interest 40,000",
     "YT",
     {"T5.box13=40000"},
     {{"YT428.line58040", 15705},
      {"YT428.line58840", 1005.12},
      {"YT428.line50", 2560},
      {"YT428.line57", 1554.88},
      {"YT428.line79", 1554.88}}},
    // The small business investment credit is claimed up to the tax left;
    // the rest may be carried back.
    {"small business credit above the tax",
     "YT",
     {"ID.DOB_year=1980", "T5.box13=40000", "YT428.line63810=10000"},
     {{"YT428.line65", 10000},
      {"YT428.line67", 1554.88},
      {"YT428.line70", 8445.12},   // 10,000 - 1,554.88
      {"YT428.line74", 0},
      {"YT428.line79", 0}}},
    // At 300,000 the tax is 15,303.88 + 126,795 x 12.8% (16,229.76) =
    // 31,533.64, less 14,156 x 6.4% (905.98): 30,627.66. The credit
    // claimed stops at 25,000.
    {"small business credit at its 25,000 maximum",
     "YT",
     {"ID.DOB_year=1980", "T5.box13=300000", "YT428.line63810=30000"},
     {{"YT428.line62", 30627.66},
      {"YT428.line67", 25000},
      {"YT428.line70", 5000},
      {"YT428.line74", 5627.66},
      {"YT428.line79", 5627.66}}},
    {"political contributions above 1,275", "YT", {"YT428.line63850=1275.01"}, {{"YT428.political", 650}}},
    {"minimum tax", "YT", {"T691.part7_line14=1000"}, {{"YT428.line58", 426.70}}},   // 42.67%
};
INSTANTIATE_TEST_SUITE_P(Yukon, West428, ::testing::ValuesIn(kYukon), caseName);

// ---------------------------------------------------------------- entry checks

TEST_F(West428Chart, EntriesAboveTheirLimitsAreRefused) {
    struct Row {
        const char* province;
        const char* form;
        const char* field;
        const char* entry;
        const char* refusal;   // nullptr: accepted
    };
    const Row rows[] = {
        {"MB", "MB428", "line60800", "1800", nullptr},
        {"MB", "MB428", "line60800", "1800.01", "Line 60800 can't be more than $1,800."},
        {"SK", "SK428", "line58357", "10000", nullptr},
        {"SK", "SK428", "line58357", "10000.01", "Line 58357 can't be greater than $10,000."},
        {"SK", "SK428", "line58317", "3000", nullptr},
        {"SK", "SK428", "line58317", "3000.01", "Line 58317 can't be greater than $3,000."},
        {"SK", "SK428", "line74", "875", nullptr},
        {"SK", "SK428", "line74", "875.01", "Line 71 can't be greater than $875."},
        {"SK", "SK428", "line75", "875.01", "Line 72 can't be greater than $875."},
        // The same limits on the forms of several jurisdictions.
        {"SK", "SK428MJ", "line38", "875.01", "Line 36 can't be greater than $875."},
        {"SK", "T2203", "SK_line58357", "10000.01", "Line 58357 can't be greater than $10,000."},
        {"SK", "T2203", "PE_line58500", "500", nullptr},
        {"SK", "T2203", "PE_line58500", "500.01", "Line 58500 can't be greater than $500."},
        {"NL", "NL428", "line61820", "75000.01", "Line 61820 can't be greater than $75,000."},
        {"ON", "T657", "step2_line10", "2000.01", "Line 10 of Step 2 can't be more than $2,000."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + " " + r.entry);
        resident(r.province);
        FieldData* f = field(r.form, r.field);
        ASSERT_NE(f, nullptr);
        const std::string before = f->value;
        const size_t alerts = ui->alertsShown.size();
        EXPECT_EQ(applyUserEntry(*f, r.entry), r.refusal == nullptr);
        if (r.refusal) {
            EXPECT_EQ(ui->lastAlertBody(), r.refusal);
            EXPECT_EQ(f->value, before);
        } else {
            EXPECT_EQ(ui->alertsShown.size(), alerts);
        }
    }
}

TEST_F(West428Chart, YukonSmallBusinessCreditChecks) {
    resident("YT");
    FieldData* claim = field("YT428", "line63810");
    ASSERT_NE(claim, nullptr);
    const char* const kAge = "You must be 19 years or older to claim the credit. (form ID)";
    // No year of birth, then born in 2006 (18 at the end of 2024): refused;
    // born in 2005: accepted.
    EXPECT_FALSE(applyUserEntry(*claim, "5000"));
    EXPECT_EQ(ui->lastAlertBody(), kAge);
    enter("ID.DOB_year=2006");
    EXPECT_FALSE(applyUserEntry(*claim, "5000"));
    enter("ID.DOB_year=2005");
    EXPECT_TRUE(applyUserEntry(*claim, "5000"));
    // No tax: all 5,000 is available to carry back, spread over the three
    // years; one cent more is refused on the line being entered.
    EXPECT_NEAR(value("YT428.line70"), 5000, 0.001);
    const char* const kCarry = "Check line 70 for the amount available to carry back.";
    EXPECT_TRUE(applyUserEntry(*field("YT428", "line63811"), "2000"));
    EXPECT_TRUE(applyUserEntry(*field("YT428", "line63812"), "2000"));
    EXPECT_FALSE(applyUserEntry(*field("YT428", "line63813"), "1000.01"));
    EXPECT_EQ(ui->lastAlertBody(), kCarry);
    EXPECT_TRUE(applyUserEntry(*field("YT428", "line63813"), "1000"));
}

} // namespace
} // namespace t1::test
