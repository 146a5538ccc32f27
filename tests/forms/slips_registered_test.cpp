// Registered-plan, tuition and entry-only slips: T4RSP, T4RIF, T4FHSA,
// T2202 and TL11ABCD, T5008, T1204 and T101.
#include "tests/forms/SlipTestSupport.h"
#include "tests/support/ModelFixture.h"

#include "model/Entry.h"

#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Expected = std::vector<std::pair<std::string, double>>;

// Shared helpers for tests that enter text on a slip and read its calculated fields back. They use
// EXPECT rather than ASSERT, so one refused entry or wrong amount is reported by name and the
// remaining ones are still checked.
class Registered : public SlipTest {
protected:
    // Returns whether the entry was accepted. This is the user's path; setFieldValue, used below
    // for the worksheet and identification fields, writes a value without the entry check.
    bool enter(FormData* c, const std::string& name, const std::string& text) { return enterIn(c, name, text); }
    void enterAll(FormData* c, const Entries& e) {
        for (const auto& [name, text] : e) EXPECT_TRUE(enter(c, name, text)) << name << "=" << text;
    }
    void expectAll(FormData* c, const Expected& x) {
        for (const auto& [name, value] : x) EXPECT_DOUBLE_EQ(c->field(name)->numValue, value) << name;
    }
};

// One row of a table test. The loops give each row its own copy of the slip, so entries don't leak
// from row to row and a row's position in the table is also its copy number.
struct Case {
    const char* what;
    Entries entries;
    Expected expected;
};

TEST_F(Registered, T4RSPSplitsItsBoxes) {
    field("T1WS", "line30100_line1")->setFieldValue("8790");   // 65 or older
    const Case cases[] = {
        {"a negative box 28 is a deduction",
         {{"box28", "-500"}, {"box16", "1000"}},
         {{"line12900", 0}, {"line23200", 500}, {"pensionAmount", 1000}, {"nonPensionAmount", 0},
          {"spouse_nonPensionAmount", 1000}}},
        {"income boxes in line 12900",
         {{"box20", "100"}, {"box22", "200"}, {"box26", "300"}, {"box28", "50"}, {"box30", "40"}},
         {{"line12900", 650}, {"line12900_1", 0}, {"line23200", 0}, {"pension_tax", 0}}},
        {"a spouse's plan",
         {{"box20", "100"}, {"box22", "200"}, {"box26", "300"}, {"box28", "50"}, {"box24_yes", "X"}},
         {{"line12900", 50}, {"line12900_1", 600}}},
        {"after the death of the spouse",
         {{"box16", "1000"}, {"death_of_spouse", "X"}, {"box30", "40"}},
         {{"pensionAmount", 0}, {"pensionAmount1", 1000}, {"nonPensionAmount", 0}, {"spouse_nonPensionAmount", 0},
          {"pension_tax", 40}}},
    };
    int copy = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormData* s = slip("T4RSP", copy++);
        enterAll(s, c.entries);
        expectAll(s, c.expected);
    }
    // Under 65 the pension is not pension income.
    field("T1WS", "line30100_line1")->setFieldValue("0");
    // Copy 0 still holds the 1,000 entered in box 16 by the first row. Changing the worksheet
    // alone must move it from pensionAmount to nonPensionAmount, with nothing entered again on the
    // slip.
    expectAll(slip("T4RSP", 0), {{"pensionAmount", 0}, {"nonPensionAmount", 1000}});
}

TEST_F(Registered, T4RSPAnswersAndAdvice) {
    FormData* s = slip("T4RSP");
    // Starts the count from zero, so the sizes checked below cover only the alerts raised by this
    // test's entries.
    ui->alertsShown.clear();
    EXPECT_TRUE(enter(s, "box24_no", "X"));
    // Yes and no exclude each other: ticking one clears the other. Only the yes answer brings up
    // the advice, so the count stays at 1 when the answer goes back to no.
    EXPECT_TRUE(enter(s, "box24_yes", "X"));
    EXPECT_EQ(s->field("box24_no")->value, "");
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->lastAlertBody(),
              "Your spouse or common-law partner may have to include in income part or all of the amounts in "
              "boxes 20, 22, or 26.\nUse form T2205 to calculate the income.");
    EXPECT_TRUE(enter(s, "box24_no", "X"));
    EXPECT_EQ(s->field("box24_yes")->value, "");
    EXPECT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_TRUE(enter(s, "box34", "0"));
    EXPECT_EQ(ui->alertsShown.size(), 1u);
    field("ID", "spouse_SIN")->setFieldValue("046454286");
    EXPECT_EQ(s->field("box36")->dispValue, "046-454-286");
}

TEST_F(Registered, T4RIFRoutesBox22AndBox18) {
    // D = deceased_RRIF, S = death_of_spouse.
    const Case cases[] = {
        {"neither", {{"box22", "800"}, {"box18", "300"}}, {{"line13000", 1100}, {"line130001", 0}, {"line130002", 0}}},
        {"S only", {{"box22", "800"}, {"box18", "300"}, {"death_of_spouse", "X"}},
         {{"line13000", 800}, {"line130001", 0}, {"line130002", 0}}},
        {"D only", {{"box22", "800"}, {"box18", "300"}, {"deceased_RRIF", "X"}},
         {{"line13000", 0}, {"line130001", 0}, {"line130002", 800}}},
        {"D and S", {{"box22", "800"}, {"box18", "300"}, {"deceased_RRIF", "X"}, {"death_of_spouse", "X"}},
         {{"line13000", 0}, {"line130001", 800}, {"line130002", 0}}},
        {"spouse contributed", {{"box16", "1000"}, {"box20", "500"}, {"box24", "70"}, {"box26", "X"}},
         {{"box16_1", 1000}, {"box20_1", 500}, {"box24_1", 70}, {"line130002", 0}}},
        {"own fund", {{"box16", "1000"}, {"box20", "500"}}, {{"box16_1", 0}, {"line130002", 1500}}},
        {"negative box 22", {{"box22", "-200"}, {"box28", "30"}},
         {{"line23200", 200}, {"line13000", 0}, {"line53450", -200}}},
        {"no tax deducted", {{"box22", "800"}}, {{"line53450", 0}}},
        // Payments received because of the spouse's death are pension
        // income at any age: 1,000 + 500.
        {"S with payments", {{"box16", "1000"}, {"box20", "500"}, {"death_of_spouse", "X"}},
         {{"line130001", 1500}, {"line130002", 0}}},
        {"D and S with payments", {{"box16", "1000"}, {"box22", "800"}, {"deceased_RRIF", "X"}, {"death_of_spouse", "X"}},
         {{"line130001", 1800}, {"line130002", 0}, {"line13000", 0}}},
    };
    int copy = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormData* s = slip("T4RIF", copy++);
        enterAll(s, c.entries);
        expectAll(s, c.expected);
    }
    // Pension tax: box 28 when the pension part exceeds the worksheet's amount.
    FormData* s = slip("T4RIF", 3);
    // Copy 3 has a pension part of 800 from box 22, so the whole 120 counts as pension tax.
    EXPECT_TRUE(enter(s, "box28", "120"));
    expectAll(s, {{"pension_tax", 120}, {"line53450", 0}});
    // 900 is more than copy 3's 800, so its pension tax falls back to 0.
    field("T1WS", "line31400_line4")->setFieldValue("900");
    expectAll(s, {{"pension_tax", 0}});
    // Copy 5 holds 1,000 + 500 = 1,500 of an own fund. That is above the 900 still on the
    // worksheet, yet its tax counts only once the age amount is entered below.
    FormData* own = slip("T4RIF", 5);
    EXPECT_TRUE(enter(own, "box28", "60"));
    expectAll(own, {{"pension_tax", 0}, {"line53450", 0}});
    field("T1WS", "line30100_line1")->setFieldValue("8790");
    expectAll(own, {{"pension_tax", 60}});
}

TEST_F(Registered, T4RIFPaymentsOnASpousesDeathArePensionIncomeUnder65) {
    // The annuitant is under 65 (no age amount on the worksheet): the RRIF
    // payments of an own fund go to line 13000, those received because of
    // the spouse's death to line 11500.
    field("T1WS", "line30100_line1")->setFieldValue("0");
    FormData* own = slip("T4RIF", 0);
    enterAll(own, {{"box16", "2000"}});
    FormData* survivor = slip("T4RIF", 1);
    enterAll(survivor, {{"box16", "1000"}, {"box20", "500"}, {"death_of_spouse", "X"}});
    EXPECT_DOUBLE_EQ(field("T1", "line11500")->numValue, 1500);
    EXPECT_DOUBLE_EQ(field("T1", "line13000")->numValue, 2000);
}

TEST_F(Registered, T4FHSALines) {
    // Own account: 1,000 + 200 = 1,200 and 500 - 100 = 400. After the death box 26's 200 changes
    // sides, giving 1,000 and 400 + 200 = 600, and line53450 takes both, 1,600.
    const Case cases[] = {
        {"own account", {{"box22", "1000"}, {"box26", "200"}, {"box24", "500"}, {"box28", "-100"}},
         {{"line12905", 1200}, {"line12906", 400}, {"line53450", 0}}},
        {"after the death of the spouse",
         {{"box22", "1000"}, {"box26", "200"}, {"box24", "500"}, {"box28", "-100"}, {"death_of_spouse", "X"},
          {"box30", "50"}},
         {{"line12905", 1000}, {"line12906", 600}, {"line53450", 1600}}},
    };
    int copy = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormData* s = slip("T4FHSA", copy++);
        enterAll(s, c.entries);
        expectAll(s, c.expected);
    }
    // Sums the line over both copies made by the loop: 1,200 + 1,000.
    EXPECT_DOUBLE_EQ(getFieldSumValue("line12905", "T4FHSA", 0), 2200);
    EXPECT_EQ(slip("T4FHSA")->field("box28")->fieldSubType, 7);
}

TEST_F(Registered, TuitionCertificates) {
    for (const char* form : {"T2202", "TL11ABCD"}) {
        SCOPED_TRACE(form);
        FormData* c = slip(form);
        // Rows are skipped on purpose: empty ones count as zero, so part time is 4.5 + 3 = 7.5.
        enterAll(c, {{"tuition1", "1200"}, {"tuition2", "800"}, {"partTime1", "4.5"}, {"partTime3", "3"},
                     {"fullTime2", "8"}});
        expectAll(c, {{"tuitionTotal", 2000}, {"tuitionTotal_domestic", 2000}, {"tuitionTotal_foreign", 0},
                      {"partTimeTotal", 7.5}, {"fullTimeTotal", 8}});
        // The mark moves the whole total between domestic and foreign without splitting it, and
        // clearing it moves the total back.
        EXPECT_TRUE(enter(c, "foreign", "X"));
        expectAll(c, {{"tuitionTotal_domestic", 0}, {"tuitionTotal_foreign", 2000}});
        EXPECT_TRUE(enter(c, "foreign", ""));
        expectAll(c, {{"tuitionTotal_domestic", 2000}, {"tuitionTotal_foreign", 0}});
        EXPECT_TRUE(c->field("tuition4")->inChart);
        // The chart ends at row 4; looking up a name the form lacks gives nullptr.
        EXPECT_EQ(c->field("tuition5"), nullptr);
    }
    // 8 from each of the two forms, which the loop filled alike.
    EXPECT_DOUBLE_EQ(getFieldSumValue("fullTimeTotal", "T2202", 0) + getFieldSumValue("fullTimeTotal", "TL11ABCD", 0),
                     16);
    EXPECT_EQ(slip("TL11ABCD")->field("schoolType"), nullptr);
    // Both keep the key of a certificate brought in by the CRA data import.
    EXPECT_NE(slip("TL11ABCD")->field("CRATDDHTML"), nullptr);
}

TEST_F(Registered, EntryOnlySlipsCopyTheSINIntoEveryCopy) {
    // These copies are made before the SIN is entered, so they show that a change reaches existing
    // copies. Copy 2 of the T5008 is made afterwards and covers the other order.
    FormData* a = slip("T5008", 1);
    FormData* b = slip("T1204", 1);
    field("ID", "SIN")->setFieldValue("046454286");
    for (FormData* c : {slip("T5008", 0), a, slip("T1204", 0), b})
        EXPECT_EQ(c->field("box12")->dispValue, "046-454-286");
    FormData* fresh = slip("T5008", 2);
    EXPECT_EQ(fresh->field("box12")->dispValue, "046-454-286") << "a new copy shows it at once";
    EXPECT_EQ(fresh->field("box21")->fieldSubType, 7);
    EXPECT_EQ(fresh->field("box20")->fieldSubType, 0);
}

TEST_F(Registered, SlipsNeverPrint) {
    for (const char* form : {"T4", "T4E", "T4PS", "T4A", "T4A(P)", "T4A(OAS)", "T4A-RCA", "T5007", "RL-1", "T5013",
                             "T5", "T3", "T101", "T4RSP", "T4RIF", "T4FHSA", "T2202", "TL11ABCD", "T5003", "T5008",
                             "T1204"})
        EXPECT_EQ(slip(form)->printNum(), -1) << form;
    // The T101 computes nothing: every field but the import's key is
    // entered on the slip's page.
    for (FieldData* f : slip("T101")->fieldDatas) {
        // The import's key is exempt from both checks below.
        if (f->fieldName == "CRATDDHTML") continue;
        EXPECT_EQ(f->pageNum, 1) << f->fieldName;
        // An empty source list means the field depends on no other field.
        EXPECT_TRUE(f->calculationLocal.srcField.empty()) << f->fieldName;
    }
}

} // namespace
} // namespace t1::test
