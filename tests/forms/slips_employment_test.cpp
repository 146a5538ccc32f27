// Employment, pension and benefit slips: T4 (with its contribution and
// insurable-earnings lines), T4E, T4PS, T4A, T4A(P), T4A-RCA, T5007, RL-1.
// 2024 figures: maximum pensionable earnings 68,500, additional maximum
// 73,200, EI repayment threshold 79,000 at 30 %.
#include "tests/forms/SlipTestSupport.h"
#include "tests/support/ModelFixture.h"

#include "model/Entry.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Expected = std::vector<std::pair<std::string, double>>;

// Fixture for slip tests that run data the way a user would: text goes into the boxes of a
// numbered slip copy, the model recalculates, and the test reads numValue from the slip or from
// another form. enter, enterAll, expectAll and value work on slip copies; setOther writes a field
// of another form, such as a Schedule 8 limit or a birth date. Copies stay filled for the whole
// test, and the other forms are shared by them, so the order of entries and of setOther calls
// matters.
class Employment : public SlipTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the setOther calls below look up fields in the
        // model.
        AppModel::SetUp();
        // The limits are written into S8 directly, so capped results can be traced to these
        // numbers: a box 26 of 80,000 comes out as 73,200. If one of these fields is missing,
        // setOther fails fatally inside SetUp and GoogleTest skips the test body.
        setOther("S8", "CPPMaxPensionableEarning", "68500");
        setOther("S8", "CPPAddMaxPensionableEarning", "73200");
        setOther("S8", "prorate", "1");
    }
    // Passes on whether the entry was accepted, so a test can also expect a refusal, as
    // T4APDeathBenefit does for a box 21 of 13.
    bool enter(const std::string& form, const std::string& name, const std::string& text, int copy = 0) {
        return enterIn(slip(form, copy), name, text);
    }
    // Types the entries in list order. A refused entry is reported with its name and text, and the
    // remaining ones are still typed.
    void enterAll(const std::string& form, const Entries& e, int copy) {
        for (const auto& [name, text] : e) EXPECT_TRUE(enter(form, name, text, copy)) << name << "=" << text;
    }
    // Compares only the fields listed, and only their numValue; text values need their own check.
    // The ASSERT for a missing field leaves this helper, not the calling test, so the rest of the
    // list is skipped while the test goes on.
    void expectAll(const std::string& form, const Expected& x, int copy) {
        for (const auto& [name, value] : x) {
            FieldData* f = slip(form, copy)->field(name);
            ASSERT_NE(f, nullptr) << name;
            EXPECT_DOUBLE_EQ(f->numValue, value) << form << "#" << copy << "." << name;
        }
    }
    // A field of another form, as that form would hold it.
    void setOther(const std::string& form, const std::string& name, const std::string& text) {
        // Goes straight to setFieldValue instead of through enterIn, so there is no accepted or
        // refused result to check.
        FieldData* f = field(form, name);
        ASSERT_NE(f, nullptr) << form << "." << name;
        f->setFieldValue(text);
    }
    // The field must exist: the pointer is used without the null check that expectAll makes.
    double value(const std::string& form, const std::string& name, int copy = 0) {
        return slip(form, copy)->field(name)->numValue;
    }
};

// One row of a table test: what labels the failures, entries are typed in order, and expected
// names only the fields the row is about.
struct SlipCase {
    const char* what;
    Entries entries;
    Expected expected;
};

// ---------------------------------------------------------------- T4

TEST_F(Employment, T4PensionableAndInsurableEarnings) {
    // The row index is also the T4 copy number, so each row starts on a slip of its own. Traced:
    // commission of 5,000 against a box 26 of 40,000 gives 5,000, while self-employment of 6,000
    // against 4,000 gives 4,000. Exempt income with CPP withheld adds up to 20,000 + 1,500 =
    // 21,500 in line5554, but box14noQC_1 keeps the 20,000 alone.
    const SlipCase cases[] = {
        {"box 26 given, no self-employment",
         {{"box14", "42000"}, {"box26", "40000"}},
         {{"line5554", 40000}, {"line5554_1", 0}, {"line54780", 42000}, {"PPIP_insurable_earning", 42000}}},
        {"commission (81) with box 26: the smaller of the two",
         {{"box26", "40000"}, {"add_box1_num", "81"}, {"add_box1_amount", "5000"}},
         {{"line5554", 0}, {"line5554_1", 5000}}},
        {"self-employment (82) above nothing",
         {{"box26", "4000"}, {"add_box1_num", "82"}, {"add_box1_amount", "6000"}},
         {{"line5554", 0}, {"line5554_1", 4000}}},
        // What the slip deducted counts as deducted, pensionable earnings or
        // not: Schedule 8 refunds what the year's earnings do not require.
        {"contributions kept above the pensionable earnings",
         {{"box16", "3000"}},
         {{"line5554", 0}, {"CPPQPPContribution", 3000}, {"line50340", 3000}}},
        {"box 81 does not change the contributions",
         {{"box16", "3000"}, {"add_box2_num", "81"}, {"add_box2_amount", "100"}},
         {{"CPPQPPContribution", 3000}, {"line50340", 3000}}},
        {"tax-exempt income counted for CPP when withheld",
         {{"box14", "20000"}, {"add_box1_num", "71"}, {"add_box1_amount", "1500"},
          {"CPP_withheld_on_tax_exempt_income", "X"}, {"box16", "500"}},
         {{"line5554", 21500}, {"line50340", 500}, {"box14noQC", 21500}, {"box14noQC_1", 20000}}},
        {"exempt from CPP and EI",
         {{"box14", "42000"}, {"box16", "2000"}, {"CPP_exempt", "X"}, {"EI_exempt", "X"}, {"box18", "600"}},
         {{"line5554", 0}, {"CPPQPPContribution", 0}, {"line50340", 0}, {"line50339", 0}, {"line54780", 0},
          {"EIpremium", 0}, {"line50339Count", 0}}},
        {"ON slip without box 16: RC381 line capped at the additional maximum",
         {{"province", "ON"}, {"box26", "80000"}},
         {{"line50339", 0}, {"line50339_RC381", 73200}, {"line50339Count", 0}}},
        {"ON slip with box 16 and earnings",
         {{"province", "ON"}, {"box14", "90000"}, {"box16", "3867.50"}},
         {{"line50339", 73200}, {"line50339Count", 1}, {"line5548Count", 0}}},
        {"QC slip with QPP",
         {{"province", "QC"}, {"box14", "45000"}, {"box17", "2500"}},
         {{"line50329", 45000}, {"line50339", 0}, {"line5548Count", 1}, {"line50339Count", 0},
          {"box14noQC", 0}}},
        {"no province and no RCMP counts for neither",
         {{"box14", "45000"}},
         {{"line5548Count", 0}, {"line50339Count", 0}}},
        {"employment code 11 with box 81 only",
         {{"employment_code", "11"}, {"box16", "120"}, {"box18", "60"}, {"add_box1_num", "81"},
          {"add_box1_amount", "9000"}},
         {{"line54780", 9000}, {"line53470", 9000}}},
        {"business income (81) under another code and no agreement",
         {{"employment_code", "12"}, {"box14", "30000"}, {"add_box1_num", "81"}, {"add_box1_amount", "5000"}},
         {{"line54780", 0}}},
        {"box 24 rules insurable earnings; PPIP from box 56",
         {{"box14", "70000"}, {"box24", "65700"}, {"box56", "94000"}, {"province", "QC"}},
         {{"line54780", 65700}, {"PPIP_insurable_earning", 94000}, {"PPIP_insurable_earning_QC", 94000}}},
        {"employer ID 2",
         {{"employer_id", "2"}, {"box18", "800"}},
         {{"EI1", 0}, {"EI2", 800}, {"EI3", 0}}},
        {"P2 rate not used",
         {{"P2RateNotUsed", "X"}, {"add_box1_num", "91"}, {"add_box1_amount", "1200"}},
         {{"box91", 1200}, {"box91Adj", 0}}},
        {"fishing income with tax deducted",
         {{"box22", "100"}, {"add_box1_num", "78"}, {"add_box1_amount", "2500"}},
         {{"line53450", 2500}}},
    };
    int copy = 0;
    for (const SlipCase& c : cases) {
        // Puts the row's label into any failure message raised by the two helpers during this
        // pass.
        SCOPED_TRACE(c.what);
        enterAll("T4", c.entries, copy);
        expectAll("T4", c.expected, copy);
        ++copy;
    }
    // The agreement of Schedule 13 lets business income count.
    setOther("S13", "agreement", "X");
    // Copy 12 is the row with employment code 12, where line54780 was 0 for want of the agreement.
    // It now takes the 30,000 of box 14, without the 5,000 of box 81 on top. A row inserted before
    // that one shifts the index. The agreement is set after the loop because S13 is shared and the
    // row needs it absent.
    expectAll("T4", {{"line54780", 30000}}, 12);
}

// Checks that line50341 follows box 16A and line50331 follows box 17A slip by slip, with no cap
// taken from the other slip.
TEST_F(Employment, T4SecondContributionsAsDeducted) {
    // Each slip's second contributions are what it deducted: two slips of
    // 40,000 each, neither above 68,500 on its own, keep their 400 of box
    // 16A and box 17A; RC381 compares them with the year's earnings.
    enterAll("T4", {{"box14", "40000"}, {"box16", "1500"}, {"box16A", "400"}, {"box17", "100"},
                    {"box17A", "400"}}, 0);
    expectAll("T4", {{"line50341", 400}, {"line50331", 400}}, 0);
    enterAll("T4", {{"box14", "40000"}, {"box16", "1500"}, {"box16A", "400"}}, 1);
    // Copy 0 is read again because the two slips now total 80,000, above both limits; its 400 must
    // survive the arrival of the second slip.
    expectAll("T4", {{"line50341", 400}, {"line50331", 400}}, 0);
    expectAll("T4", {{"line50341", 400}}, 1);
    // Without box 16 on a slip, its second contribution line is 0.
    ASSERT_TRUE(enter("T4", "box16", "", 1));
    // Box 16A of copy 1 still holds its 400; only box 16 was emptied. The line drops to 0 on that
    // copy, and the next check shows that copy 0 is untouched.
    expectAll("T4", {{"line50341", 0}}, 1);
    expectAll("T4", {{"line50341", 400}}, 0);
}

TEST_F(Employment, T4RC381EarningsFollowTheEighteenthBirthday) {
    // 73,200 / 12 months after the 18th birthday, on a Quebec slip.
    struct Row {
        const char* year;
        const char* month;
        double expected;
    };
    // Born in June 2006: 18 in June 2024, six months left, 73,200 x 6 / 12 = 36,600, which is
    // below the 50,000 earned. Born in January 2007: still 17 at the end of 2024, so 0. Born in
    // June 2005: 18 since 2023, so the full 73,200 applies and the 50,000 passes uncapped.
    const Row rows[] = {{"2006", "6", 36600}, {"2007", "1", 0}, {"2005", "6", 50000}};
    // The slip is filled once, before the loop. The rows change only the birth date, so the line
    // must recalculate from a change on another form.
    enterAll("T4", {{"province", "QC"}, {"box26", "50000"}}, 0);
    for (const Row& r : rows) {
        setOther("ID", "DOB_year", r.year);
        setOther("ID", "DOB_month", r.month);
        EXPECT_DOUBLE_EQ(value("T4", "line50329_RC381"), r.expected) << r.year;
    }
}

// The same two boxes give different premiums: a Quebec resident gets box 18 alone, 700, and an
// Ontario resident gets box 18 plus box 55, 700 + 300 = 1,000.
TEST_F(Employment, T4PremiumsDependOnTheProvinceOfResidence) {
    // The province is the return's own, from its identification.
    field("ID", "dec31_province_internal")->setFieldValue("QC");
    enterAll("T4", {{"box18", "700"}, {"box55", "300"}}, 0);
    EXPECT_DOUBLE_EQ(value("T4", "EIpremium", 0), 700);
    // The Quebec result has to be read before this line, since the province belongs to the whole
    // return and not to one slip.
    field("ID", "dec31_province_internal")->setFieldValue("ON");
    enterAll("T4", {{"box18", "700"}, {"box55", "300"}}, 1);
    EXPECT_DOUBLE_EQ(value("T4", "EIpremium", 1), 1000);
    EXPECT_DOUBLE_EQ(value("T4", "line50270", 1), 300);
}

TEST_F(Employment, T4AdvisesOnEntries) {
    // Drops whatever was shown earlier, so that the counts below include only the alerts of this
    // test's entries.
    ui->alertsShown.clear();
    ASSERT_TRUE(enter("T4", "add_box3_num", "85"));
    ASSERT_TRUE(enter("T4", "add_box3_amount", "240"));
    // Number and amount together bring one alert, not two. The ASSERT ends the test if the alert
    // is missing, before its text is read.
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->lastAlertBody(), "Use form MEDICAL to enter premiums for private health services plans.");
    // The advice does not block the entry: the slot's amount still reaches box85.
    EXPECT_DOUBLE_EQ(value("T4", "box85"), 240);
    ASSERT_TRUE(enter("T4", "CPP_exempt", "X"));
    EXPECT_EQ(ui->alertsShown.size(), 2u);
    ASSERT_TRUE(enter("T4", "CPP_exempt", ""));
    EXPECT_EQ(ui->alertsShown.size(), 2u) << "clearing the tick says nothing";
}

// ---------------------------------------------------------------- T4E, T4PS

TEST_F(Employment, T4ERepaymentChart) {
    // Net income 90,000: 30 % of the lesser of 6,000 - 1,000 and
    // 90,000 - 79,000 is 0.3 x 5,000 = 1,500.
    enterAll("T4E", {{"box7", "30"}, {"box14", "6000"}, {"box15", "6000"}, {"add_box1_num", "30"},
                     {"add_box1_amount", "1000"}}, 0);
    // Net income is written straight into the T1 line, so the chart can be tested without building
    // a return that earns 90,000.
    setOther("T1", "line23400", "90000");
    expectAll("T4E", {{"repay_eng_line0", 5000}, {"repay_eng_line1", 90000}, {"repay_eng_line2", 11000},
                      {"repay_eng_line3", 5000}, {"repay_eng_line4", 1500}, {"repay_fre_line4", 1500}}, 0);
    // Below the threshold nothing is repaid.
    setOther("T1", "line23400", "75000");
    expectAll("T4E", {{"repay_eng_line2", 0}, {"repay_eng_line4", 0}}, 0);
    // No rate on the slip: nothing whatever the income.
    setOther("T1", "line23400", "90000");
    ASSERT_TRUE(enter("T4E", "box7", ""));
    expectAll("T4E", {{"repay_eng_line0", 0}, {"repay_eng_line4", 0}}, 0);
    // Box 18 from the slots comes off the benefits.
    enterAll("T4E", {{"add_box2_num", "18"}, {"add_box2_amount", "250"}, {"add_box3_num", "18"},
                     {"add_box3_amount", "50"}}, 0);
    // Two slots with the same box number add up: 250 + 50 = 300, and 6,000 - 300 = 5,700.
    expectAll("T4E", {{"box18", 300}, {"line11900", 5700}, {"earnedIncome", 5700}}, 0);
    // The slot still carries box number 18, so only the amount is retyped. Box 18 becomes 250 +
    // 7,000 = 7,250, more than the 6,000 of benefits, and both lines stop at 0 rather than going
    // to -1,250.
    ASSERT_TRUE(enter("T4E", "add_box3_amount", "7000"));
    expectAll("T4E", {{"line11900", 0}, {"earnedIncome", 0}}, 0);
}

// The T4PS's taxable dividends: box 25 eligible (38% gross-up already in the
// amount), box 31 other than eligible. 1,000 eligible taxable at 1,380 and
// 200 other at 230: line 12010 holds the 230 alone, line 12000 both
// (1,610), and the federal credit is 1,380 x 15.0198% + 230 x 9.0301% =
// 207.27 + 20.77 = 228.04.
TEST_F(Employment, T4PSDividendsReachTheirLines) {
    enterAll("T4PS", {{"box24", "1000"}, {"box25", "1380"}, {"box30", "200"}, {"box31", "230"}}, 0);
    EXPECT_DOUBLE_EQ(field("T1", "line12010")->numValue, 230);
    EXPECT_DOUBLE_EQ(field("T1", "line12000")->numValue, 1610);
    // The unrounded sum is about 228.0425, so this check also requires the line to be rounded to
    // the cent.
    EXPECT_DOUBLE_EQ(field("T1", "line40425")->numValue, 228.04);
}

// box41_1 carries the amount of box 41 only while the answer is yes.
TEST_F(Employment, T4PSBox40AnswersAreExclusive) {
    enterAll("T4PS", {{"box40_yes", "X"}, {"box41", "1200"}}, 0);
    EXPECT_DOUBLE_EQ(value("T4PS", "box41_1"), 1200);
    // Ticking no must clear yes by itself. Box 41 is not retyped, so the 0 in box41_1 comes from
    // the changed answer alone.
    ASSERT_TRUE(enter("T4PS", "box40_no", "X"));
    EXPECT_EQ(slip("T4PS")->field("box40_yes")->value, "");
    EXPECT_DOUBLE_EQ(value("T4PS", "box41_1"), 0);
    EXPECT_EQ(slip("T4PS")->field("box34")->fieldSubType, 7);
    EXPECT_EQ(slip("T4PS")->field("box38")->fieldSubType, 7);
    EXPECT_EQ(slip("T4PS")->field("box35")->fieldSubType, 0);
}

// ---------------------------------------------------------------- T4A

TEST_F(Employment, T4AAnnuitiesGoToExactlyOnePlace) {
    struct Row {
        const char* age65;     // T1WS line30100_line1: non-zero at 65 or over
        const char* death;
        double l11500, l11500_1, l13000, nonPension;
    };
    // The death tick is decided before age: with it, the 2,000 goes to line11500_1 at either age.
    // Without it, age chooses between line11500 and line13000, and nonPensionAmount follows the
    // latter. The zeros in each row show that the amount is not counted twice.
    const Row rows[] = {{"8790", "", 2000, 0, 0, 0}, {"0", "", 0, 0, 2000, 2000}, {"8790", "X", 0, 2000, 0, 0},
                        {"0", "X", 0, 2000, 0, 0}};
    int copy = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(copy);
        // The age line is shared by the copies, so it is set before the slip is filled and the
        // slip is checked before the next row changes it.
        setOther("T1WS", "line30100_line1", r.age65);
        enterAll("T4A", {{"death_of_spouse", r.death}, {"box024", "2000"}}, copy);
        expectAll("T4A", {{"line11500", r.l11500}, {"line11500_1", r.l11500_1}, {"line13000", r.l13000},
                          {"nonPensionAmount", r.nonPension}}, copy);
        ++copy;
    }
    // A single return never calculates the spouse's age test.
    expectAll("T4A", {{"spouse_nonPensionAmount", 2000}}, 0);
}

// Seven slots are filled, two of them with box 105, to show where each box number leads.
TEST_F(Employment, T4AOtherInformationAmounts) {
    enterAll("T4A", {{"add_box1_num", "105"}, {"add_box1_amount", "1000"}, {"add_box2_num", "105"},
                     {"add_box2_amount", "500"}, {"add_box3_num", "196"}, {"add_box3_amount", "300"},
                     {"add_box4_num", "028"}, {"add_box4_amount", "400"}, {"add_box5_num", "197"},
                     {"add_box5_amount", "2000"}, {"add_box6_num", "130"}, {"add_box6_amount", "100"},
                     {"add_box7_num", "040"}, {"add_box7_amount", "50"}},
             0);
    expectAll("T4A", {{"box105", 1500}, {"educationAmount", 1500}, {"tuitionAssistance", 300},
                      {"line13000", 550}, {"covid_benefit", 2000}, {"earnedIncome", 2100}, {"line68270", 50},
                      {"line68280", 50}, {"line53450", 0}},
             0);
    ASSERT_TRUE(enter("T4A", "education_amount_eligible", "X"));
    ASSERT_TRUE(enter("T4A", "no130", "X"));
    expectAll("T4A", {{"educationAmount", 0}, {"tuitionAssistance", 0}, {"line13000", 150}}, 0);
    // Tax withheld: every income box that is taxed at source (box 105,
    // 196 and 197 are not).
    ASSERT_TRUE(enter("T4A", "box022", "90"));
    expectAll("T4A", {{"line53450", 400 + 100 + 50}}, 0);
    // Box 022 is emptied first, so that the 777 below can only come from amount_tax_withheld,
    // which goes into the line as typed.
    ASSERT_TRUE(enter("T4A", "box022", ""));
    ASSERT_TRUE(enter("T4A", "amount_tax_withheld", "777"));
    expectAll("T4A", {{"line53450", 777}}, 0);
}

// Saskatchewan Pension Plan payments (T4A box 016, ticked) qualify for the
// pension amount from 65 on, as RRSP and RRIF payments do: 5,000, at most
// 2,000. At 60 they don't.
// So does the tax deducted from them, for pension splitting.
TEST_F(Employment, SaskatchewanPensionPlanQualifiesFrom65) {
    ASSERT_TRUE(enter("ID", "DOB_year", "1954"));
    enterAll("T4A", {{"box016", "5000"}, {"SPP", "X"}, {"box022", "100"}}, 0);
    EXPECT_DOUBLE_EQ(value("T1", "line31400"), 2000);
    EXPECT_DOUBLE_EQ(value("T4A", "pension_tax"), 100);
    // Born in 1954 is 70 in 2024, born in 1964 is 60. The slip stays as it was, so both results
    // have to be withdrawn because of the birth year alone.
    ASSERT_TRUE(enter("ID", "DOB_year", "1964"));
    EXPECT_DOUBLE_EQ(value("T1", "line31400"), 0);
    EXPECT_DOUBLE_EQ(value("T4A", "pension_tax"), 0);
}

// Under 65, United States social security (12,000, 15% of it deducted on
// line 25600) is no pension income for the pension amount; a pension
// plan's life annuity (T4A box 016, 1,500) is. At 65 both count, 85% of
// the social security: 10,200 + 1,500, at most 2,000.
TEST_F(Employment, PensionAmountUnder65) {
    // 62 in 2024, so the under-65 rule applies.
    ASSERT_TRUE(enter("ID", "DOB_year", "1962"));
    ASSERT_TRUE(enter("APPENDIX", "line11500_1", "12000"));
    EXPECT_DOUBLE_EQ(value("T1", "line11500"), 12000);
    EXPECT_DOUBLE_EQ(value("T1", "line31400"), 0);
    enterAll("T4A", {{"box016", "1500"}}, 0);
    // 1,500 is below the maximum of 2,000, so the figure shows that the annuity alone was counted.
    EXPECT_DOUBLE_EQ(value("T1", "line31400"), 1500);
    // 65 in 2024, the first age at which both incomes count.
    ASSERT_TRUE(enter("ID", "DOB_year", "1959"));
    EXPECT_DOUBLE_EQ(value("T1", "line31400"), 2000);
}

// The pension's tax is box 022 less the part marked as non-pension, and 0 at the least: 1,500 -
// 300 = 1,200, but 1,500 - 2,000 gives 0. Without pension income in box 016 there is no pension
// tax, whatever was withheld.
TEST_F(Employment, T4APensionTax) {
    struct Row {
        Entries entries;
        double tax;
    };
    const Row rows[] = {{{{"box016", "10000"}, {"box022", "1500"}, {"non_pension_tax", "2000"}}, 0},
                        {{{"box016", "10000"}, {"box022", "1500"}, {"non_pension_tax", "300"}}, 1200},
                        {{{"box016", "10000"}, {"box022", "1500"}}, 1500},
                        {{{"box022", "1500"}}, 0},
                        {{{"SPP", "X"}, {"box016", "800"}}, 0}};
    int copy = 0;
    for (const Row& r : rows) {
        enterAll("T4A", r.entries, copy);
        EXPECT_DOUBLE_EQ(value("T4A", "pension_tax", copy), r.tax) << copy;
        ++copy;
    }
    // Copy 4 is the last row, the one with the SPP tick.
    EXPECT_DOUBLE_EQ(value("T4A", "SPP_pension", 4), 800);
    ui->alertsShown.clear();
    // A commission of 0 is accepted silently; the advice about T2125 appears only with a real
    // amount.
    ASSERT_TRUE(enter("T4A", "box020", "0"));
    EXPECT_TRUE(ui->alertsShown.empty());
    ASSERT_TRUE(enter("T4A", "box020", "1200"));
    EXPECT_EQ(ui->lastAlertBody(), "You need to use form T2125 to calculate your net commission income.");
}

// ---------------------------------------------------------------- T4A(P)

TEST_F(Employment, T4APExemptMonths) {
    // 2024: the CPP window is births from 1954 to 1959, the QPP
    // self-employment window 1952 to 1959.
    struct Row {
        const char* what;
        const char* born;
        Entries s8;
        Entries slip;
        double cpp, qpp, selfEmploy, selfEmployQPP;
    };
    const Entries retired = {{"box14", "800"}, {"box23", "12"}};
    // Takes the first list by value and appends to that copy, so the shared lists can be reused by
    // later rows.
    auto with = [](Entries a, const Entries& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Both elections are dated March so that only the counting differs: CPT30 counts from the
    // month after, April to December, 9 months; Schedule 8 counts March itself, 10 months.
    const Entries cpt30 = {{"CPT30_year", "2024"}, {"CPT30_month", "3"}};
    const Entries s8 = {{"S8_year", "2024"}, {"S8_month", "3"}};
    // The four numbers are the months for CPP, QPP, and self-employment under each. Retirement
    // months are bounded by box 23, so 9 becomes 6 in the row with a box 23 of 6. Disability
    // months are added and the sum stops at a full year: 9 + 8 = 17 gives 12, while QPP keeps only
    // the 8.
    const Row rows[] = {
        {"disability only", "1980", {}, {{"box16", "5000"}, {"box21", "4"}}, 4, 4, 4, 4},
        {"disability months need an amount", "1980", {}, {{"box21", "4"}}, 0, 0, 0, 0},
        {"CPT30 election in March", "1958", cpt30, retired, 9, 0, 9, 0},
        {"Schedule 8 election comes first", "1958", with(cpt30, s8), retired, 10, 0, 10, 10},
        {"retirement months bound R", "1958", cpt30, {{"box14", "800"}, {"box23", "6"}}, 6, 0, 6, 0},
        {"a QPP slip has no CPP retirement months", "1958", cpt30, with(retired, {{"QPP", "X"}}), 0, 0, 0, 0},
        {"at most 12", "1958", cpt30, with(retired, {{"box16", "5000"}, {"box21", "8"}}), 12, 8, 12, 8},
        {"born 71 years before", "1953", s8, retired, 0, 0, 0, 10},
        {"born 73 years before", "1951", s8, retired, 0, 0, 0, 0},
        {"no election", "1958", {}, retired, 0, 0, 0, 0},
    };
    // Also lists election and revocation fields that no row fills in, so a row starts from an S8
    // without any election.
    const char* const elections[] = {"S8_year", "S8_month", "line50372", "line50374", "CPT30_year",
                                     "CPT30_month", "CPT30_revoke_year", "CPT30_revoke_month"};
    int copy = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The slips are separate copies but S8 is shared, so the election of the row before must
        // be blanked first; otherwise "no election" would inherit one.
        for (const char* e : elections) setOther("S8", e, "");
        for (const auto& [name, text] : r.s8) setOther("S8", name, text);
        setOther("ID", "DOB_year", r.born);
        enterAll("T4A(P)", r.slip, copy);
        expectAll("T4A(P)", {{"exemptMonth", r.cpp}, {"exemptMonthQPP", r.qpp},
                             {"exemptMonth_selfEmploy", r.selfEmploy},
                             {"exemptMonth_selfEmployQPP", r.selfEmployQPP}},
                  copy);
        ++copy;
    }
}

TEST_F(Employment, T4APDeathBenefit) {
    enterAll("T4A(P)", {{"box20", "3000"}, {"box18", "2500"}, {"box22", "100"}}, 0);
    expectAll("T4A(P)", {{"line11400", 3000}, {"line13000", 0}, {"line53450", 2500}}, 0);
    // A date of death without its day leaves the benefit in line 11400.
    setOther("ID", "deceased_year", "2024");
    setOther("ID", "deceased_month", "5");
    expectAll("T4A(P)", {{"line11400", 3000}}, 0);
    setOther("ID", "deceased_day", "9");
    expectAll("T4A(P)", {{"line11400", 500}, {"line13000", 0}}, 0);
    enterAll("T4A(P)", {{"beneficiary", "X"}, {"box20", "3000"}, {"box18", "3500"}}, 1);
    expectAll("T4A(P)", {{"line11400", 0}, {"line13000", 3500}}, 1);

    EXPECT_FALSE(enter("T4A(P)", "box21", "13"));
    // Only the last alert is kept for comparison, so its text is read before the next refused
    // entry.
    EXPECT_EQ(ui->lastAlertBody(), "Box 21 can't be greater than 12.");
    EXPECT_FALSE(enter("T4A(P)", "box23", "13"));
    EXPECT_EQ(ui->lastAlertBody(), "Box 23 can't be greater than 12.");
    // 12 is the highest value accepted. With no QPP tick on the slip, the months go to box23_CPP.
    EXPECT_TRUE(enter("T4A(P)", "box23", "12"));
    EXPECT_DOUBLE_EQ(value("T4A(P)", "box23_CPP"), 12);
    EXPECT_TRUE(slip("T4A(P)")->field("box14")->noAutoClear);
}

// ---------------------------------------------------------------- small slips

TEST_F(Employment, SmallSlips) {
    struct Row {
        const char* form;
        Entries entries;
        Expected expected;
    };
    // For T4A-RCA, tax follows the T4A rule: 900 - 300 = 600, and 0 without box 17. MB_rate takes
    // box 14 as a percentage, 75 to 0.75, only for issuer MB with an amount in box 11. On RL-1,
    // line53490 is the smaller of box A and box E, and both lines stay 0 when box E is empty.
    const Row rows[] = {
        {"T4A-RCA", {{"box16", "4000"}, {"no_income_include", "X"}}, {{"box16_1", 0}}},
        {"T4A-RCA", {{"box16", "4000"}}, {{"box16_1", 4000}}},
        {"T4A-RCA", {{"box22", "900"}}, {{"pension_tax", 0}}},
        {"T4A-RCA", {{"box17", "10000"}, {"box22", "900"}, {"non_pension_tax", "1200"}}, {{"pension_tax", 0}}},
        {"T4A-RCA", {{"box17", "10000"}, {"box22", "900"}, {"non_pension_tax", "300"}}, {{"pension_tax", 600}}},
        {"T5007", {{"box10", "8000"}, {"indian", "X"}}, {{"exemptIncome", 8000}, {"box10_1", 0}}},
        {"T5007", {{"box10", "8000"}}, {{"exemptIncome", 0}, {"box10_1", 8000}}},
        {"T5007", {{"box11", "0"}, {"issuer", "MB"}, {"box14", "75"}}, {{"MB_rate", 2.00}}},
        {"T5007", {{"box11", "5000"}, {"issuer", "MB"}}, {{"MB_rate", 1.01}}},
        {"T5007", {{"box11", "5000"}, {"issuer", "MB"}, {"box14", "75"}}, {{"MB_rate", 0.75}}},
        {"T5007", {{"box11", "5000"}, {"issuer", "ON"}, {"box14", "75"}}, {{"MB_rate", 2.00}}},
        {"RL-1", {{"boxA", "40000"}, {"boxE", "6000"}}, {{"line53490", 6000}, {"line53500", 40000}}},
        {"RL-1", {{"boxA", "200"}, {"boxE", "300"}}, {{"line53490", 200}, {"line53500", 200}}},
        {"RL-1", {{"boxA", "40000"}}, {{"line53490", 0}, {"line53500", 0}}},
    };
    // Counts copies per form: operator[] starts a new form at 0, and the increment gives its next
    // row a fresh slip.
    std::map<std::string, int> copies;
    for (const Row& r : rows) {
        const int copy = copies[r.form]++;
        SCOPED_TRACE(std::string(r.form) + "#" + std::to_string(copy));
        enterAll(r.form, r.entries, copy);
        expectAll(r.form, r.expected, copy);
    }
    // Copy 0 comes from the first T5007 row, which types no issuer, so any text here would have
    // been left by the slip itself.
    EXPECT_EQ(slip("T5007")->field("issuer")->value, "") << "the preset is cleared again";
    // A bare 0.5 is refused just like 0%: it is read as half a percent, not as 50 %.
    for (const char* bad : {"0.5", "0%"}) {
        EXPECT_FALSE(enter("T5007", "box14", bad)) << bad;
        EXPECT_EQ(ui->lastAlertBody(), "Box 14 can't be less than 1%.");
    }
    // Exactly 1% is allowed, and the percent sign may be typed.
    EXPECT_TRUE(enter("T5007", "box14", "1%"));
}

TEST_F(Employment, EverySlipCopiesTheSIN) {
    // The field that holds the number has a different name from slip to slip, hence the pairs.
    const std::pair<const char*, const char*> sinFields[] = {
        {"T4", "SIN"},       {"T4E", "box12"},    {"T4PS", "box12"},   {"T4A", "SIN"},
        {"T4A(P)", "box12"}, {"T4A(OAS)", "box12"}, {"T4A-RCA", "box24"}, {"T5007", "box12"},
        {"RL-1", "SIN"}};
    // Requests the second copy before the number is typed, so the change has to reach two copies
    // of each form, not just the first.
    for (const auto& [form, name] : sinFields) slip(form, 1);
    setOther("ID", "SIN", "046454286");
    for (const auto& [form, name] : sinFields)
        for (int copy = 0; copy < 2; ++copy)
            EXPECT_EQ(slip(form, copy)->field(name)->dispValue, "046-454-286") << form << "#" << copy;
}

} // namespace
} // namespace t1::test
