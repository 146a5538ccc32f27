// The federal credit schedules: S2, S5, S9 and its donation worksheet,
// MEDICAL, S11 and S12. Every expected figure is worked by hand from the
// CRA's 2024 rules in the comment beside it:
//   basic personal amount 15,705; age amount 8,790 less 15% of net income
//   above 44,325; pension income amount up to 2,000; disability amount
//   9,872; Canada employment amount up to 1,433; first bracket 15% up to
//   55,867, then 20.5%; spouse amount 15,705 (+2,616 for an infirm spouse)
//   less the spouse's net income; caregiver amount for the spouse 28,041
//   less the spouse's net income, at most 8,375, less the spouse amount;
//   gifts 15% on the first 200, 29% above, 33% on the part paid out of
//   taxable income above 246,752, within 75% of net income; medical
//   expenses above the lesser of 3% of net income and 2,759; Canada
//   training credit half the fees, up to the limit, for ages 26 to 65;
//   tuition transfer at most 5,000 less the year's amount used.
#include "tests/support/ModelFixture.h"

#include "forms/FormsState.h"
#include "model/Clearing.h"
#include "model/Entry.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1::test {
namespace {

class Credits : public AppModel {
protected:
    void put(const std::string& form, const std::string& name, double v, int ret = 0, int copy = 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        put(form, name, std::string(buf), ret, copy);
    }
    void put(const std::string& form, const std::string& name, const std::string& v, int ret = 0, int copy = 0) {
        FieldData* f = field(form, name, copy, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        f->setFieldValue(v);
    }
    double get(const std::string& form, const std::string& name, int ret = 0, int copy = 0) {
        FieldData* f = field(form, name, copy, ret);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f ? f->numValue : -999999;
    }
    // One user entry, as the form view applies it (checked, then stored).
    bool enter(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        TaxpayerScope scope(ret);
        FieldData* f = field(form, name, 0, ret);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f && applyUserEntry(*f, text);
    }
    // A full-year resident of Ontario born in the year given.
    void person(int ret, int born, const char* province = "ON") {
        put("ID", "dec31_province", province, ret);
        currProvince = province;
        put("ID", "dec31_province_internal", province, ret);
        put("ID", "DOB_year", std::to_string(born), ret);
        put("ID", "rate", "1", ret);
    }
    // The spouse's return joins, as "Add spouse return" does: every spouse
    // field is worked from the other return.
    void couple() {
        session().taxpayerNumber = 2;
        for (int ret = 0; ret < 2; ++ret) put("ID", "married", "X", ret);
        recal_spouse();
    }
    // Adds a copy of a form of several copies (the first use of a form only
    // switches its first copy on).
    void addCopy(const std::string& form, int ret = 0) {
        TaxpayerScope scope(ret);
        FormBase* d = session().taxpayers[ret]->form(form);
        const size_t before = d->formDatas.size();
        session().taxpayers[ret]->addForm(form);
        if (d->formDatas.size() == before) session().taxpayers[ret]->addForm(form);
    }
    void use(const std::string& form, int ret = 0) {
        formlist& fl = taxpayerAt(ret)->formList;
        fl.setFormUsed(fl.indexOf(form), true);
    }
    // The refusal shown for the last entry, or "" when it was accepted.
    std::string refusal(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        const size_t before = ui->alertsShown.size();
        const bool ok = enter(form, name, text, ret);
        if (ok) return ui->alertsShown.size() == before ? "" : "accepted with a message";
        return ui->lastAlertBody();
    }
};

// ---------------------------------------------------------------- Schedule 2

TEST_F(Credits, SpouseTransfersUnneededAmounts) {
    // Ontario couple: the taxpayer (born 1964) earns 60,001; the spouse
    // (born 1950, 74) has a private pension.
    couple();
    person(0, 1964);
    person(1, 1950);
    put("T4", "box14", 60001, 0);
    struct Case {
        const char* what;
        double pension;
        bool disabled, certificateDesignated;
        double line6, line7, line36100, line13;
    };
    const Case cases[] = {
        // Net income 8,000: own credits 15,705 + 8,790 + 2,000 = 26,495 far
        // exceed it. Line 11 = 15,705 (basic amount only), line 36100 =
        // max(0, 8,000 - 15,705) = 0; line 6 = 8,790 + 2,000 = 10,790.
        {"age and pension amounts", 8000, false, false, 10790, 8000, 0, 10790},
        // Net income 30,000 (age amount still full): line 36100 = 30,000 -
        // 15,705 = 14,295; line 6 = 8,790 + 2,000 + 9,872 = 20,662;
        // line 13 = 20,662 - 14,295 = 6,367.
        {"with the disability amount", 30000, true, true, 20662, 30000, 14295, 6367},
        // Without the certificate designated, the disability amount stays:
        // line 6 = 10,790 < 14,295, nothing is transferred.
        {"disability amount not designated", 30000, true, false, 10790, 30000, 14295, 0},
    };
    for (const Case& c : cases) {
        put("T4A", "box016", c.pension, 1);
        put("T1", "claim31600", c.disabled ? "X" : "", 1);
        // The taxpayer's APPENDIX designates the spouse's approved certificate.
        put("APPENDIX", "spouseT2201", c.certificateDesignated ? "X" : "", 0);
        EXPECT_DOUBLE_EQ(get("S2", "line6"), c.line6) << c.what;
        EXPECT_DOUBLE_EQ(get("S2", "line7"), c.line7) << c.what;
        EXPECT_DOUBLE_EQ(get("S2", "line11"), 15705) << c.what;
        EXPECT_DOUBLE_EQ(get("S2", "line36100"), c.line36100) << c.what;
        EXPECT_DOUBLE_EQ(get("S2", "line13"), c.line13) << c.what;
        EXPECT_DOUBLE_EQ(get("T1", "line32600"), c.line13) << c.what;
    }

    // Above the first bracket the spouse's income counts as the tax on it
    // over 15%: pension 60,001, tax 8,380.05 + 20.5% x 4,134 = 9,227.52,
    // so line 7 = 9,227.52 / 0.15 = 61,516.80.
    put("T4A", "box016", 60001, 1);
    EXPECT_DOUBLE_EQ(get("S2", "line7"), 61516.80);
}

TEST_F(Credits, EachReturnWorksItsOwnCreditsWhicheverIsInView) {
    // The same couple as above, spouse pension 8,000. The spouse's return
    // is in view while its pension changes; the taxpayer's schedules still
    // read the spouse's return as the other one.
    couple();
    person(0, 1964);
    person(1, 1950);
    put("T4", "box14", 60001, 0);
    put("T1", "claim30300", "X", 0);
    session().currTaxpayer = 1;
    put("T4A", "box016", 8000, 1);
    // Taxpayer: spouse amount 15,705 - 8,000 = 7,705; transfer 10,790.
    EXPECT_DOUBLE_EQ(get("T1", "line30300", 0), 7705);
    EXPECT_DOUBLE_EQ(get("S2", "line13", 0), 10790);
    // Spouse: the taxpayer (60) has neither an age nor a pension amount,
    // and the spouse did not claim a spouse amount.
    EXPECT_DOUBLE_EQ(get("S2", "line6", 1), 0);
    EXPECT_DOUBLE_EQ(get("S2", "line13", 1), 0);
    EXPECT_DOUBLE_EQ(get("T1", "line30300", 1), 0);
    // The spouse's own credits: 15,705 + 8,790 + 2,000 = 26,495.
    EXPECT_DOUBLE_EQ(get("T1", "line30100", 1), 8790);
    EXPECT_DOUBLE_EQ(get("T1", "line31400", 1), 2000);

    session().currTaxpayer = 0;
    put("T4A", "box016", 9000, 1);
    EXPECT_DOUBLE_EQ(get("T1", "line30300", 0), 6705);   // 15,705 - 9,000
    EXPECT_DOUBLE_EQ(get("S2", "line13", 0), 10790);
}

TEST_F(Credits, CoupleTransferDroppedWhenOwnCreditsCoverTheTax) {
    // Both low incomes: the taxpayer (60) earns 10,000, so the federal tax
    // 1,500 is covered by 15% x (15,705 + 1,433) = 2,570.70 of own credits,
    // and Ontario transfers nothing: the federal transfer goes too.
    couple();
    person(0, 1964);
    person(1, 1950);
    put("T4", "box14", 10000, 0);
    put("T4A", "box016", 8000, 1);
    EXPECT_DOUBLE_EQ(get("S2", "line6"), 10790);
    EXPECT_DOUBLE_EQ(get("S2", "line13"), 0);
    // Ontario's own transfer keeps it.
    put("ON428", "line58640", 500, 0);
    EXPECT_DOUBLE_EQ(get("S2", "line13"), 10790);
}

TEST_F(Credits, SpouseAmountsEnteredOnASingleReturnAreChecked) {
    person(0, 1964);
    const char* const kMarried =
        "You must be married or living common-law to claim the credit (form ID).\n"
        "If your marital status changed in this tax year, designate it on form APPENDIX.";
    const char* const kNoBirth = "Date of birth for your spouse on form ID has not been entered.";
    struct Row {
        const char *spouseBorn, *married, *field, *entry, *refusal;
    };
    const Row rows[] = {
        {"", "X", "line35200", "8790", kNoBirth},
        {"1960", "X", "line35200", "100", "Your spouse must be 65 or older to claim the credit. (Form ID)"},
        {"1959", "X", "line35200", "8790", ""},
        {"1959", "X", "line35200", "8791", "Line 35200 can't be more than $8,790."},
        {"1959", "", "line35200", "8790", kMarried},
        {"1959", "", "line35200", "0", ""},
        {"1959", "", "line35300", "57552", ""},
        {"1959", "", "line35300", "57553", "You can't claim more than 22 children (maximum $2,616 for each child)."},
        {"1959", "X", "line35500", "2001", "Line 35500 can't be more than $2,000."},
        {"1959", "", "line35500", "2000", kMarried},
        {"2007", "X", "line35700", "12000", ""},
        {"2006", "X", "line35700", "12000", "Line 35700 can't be more than $9,872."},
        {"2007", "X", "line35700", "15631", "Line 35700 can't be more than $15,630."},
        {"1959", "X", "line36000", "5001", "Line 36000 can't be more than $5,000."},
        {"1959", "", "line36000", "5000", kMarried},
        {"1959", "", "line8", "15705", kMarried},
        {"1959", "X", "line8", "15705", ""},
    };
    for (const Row& r : rows) {
        put("ID", "spouse_DOB_year", r.spouseBorn);
        put("ID", "married", r.married);
        EXPECT_EQ(refusal("S2", r.field, r.entry), r.refusal) << r.field << " " << r.entry << " born " << r.spouseBorn;
    }
    // A single return keeps what the user entered.
    for (const char* f : {"line35200", "line35300", "line35500", "line35700", "line36000", "line8"}) put("S2", f, "");
    EXPECT_TRUE(enter("S2", "line7", "20000"));
    EXPECT_TRUE(enter("S2", "line8", "15705"));
    EXPECT_TRUE(enter("S2", "line9", "1000"));
    EXPECT_TRUE(enter("S2", "line35200", "8790"));
    // Line 11 = 15,705 + 1,000; line 36100 = 20,000 - 16,705 = 3,295;
    // line 13 = 8,790 - 3,295 = 5,495.
    EXPECT_DOUBLE_EQ(get("S2", "line36100"), 3295);
    EXPECT_DOUBLE_EQ(get("S2", "line13"), 5495);
    EXPECT_DOUBLE_EQ(get("T1", "line32600"), 5495);
}

// ---------------------------------------------------------------- Schedule 5

TEST_F(Credits, SpouseAndCaregiverAmounts) {
    person(0, 1970);
    put("ID", "married", "X");
    struct Case {
        const char* what;
        const char *claim, *spouseIncome, *infirm;
        double spouseAmount, caregiver;
    };
    const Case cases[] = {
        {"spouse income not entered", "X", "", "", 0, 0},
        {"not claimed", "", "5000", "", 0, 0},
        {"an entered 0 counts", "X", "0", "", 15705, 0},
        {"spouse income 5,000", "X", "5000", "", 10705, 0},   // 15,705 - 5,000
        // Infirm: 18,321 - 5,000 = 13,321; caregiver min(28,041 - 5,000,
        // 8,375) = 8,375 less 13,321: nothing.
        {"infirm, income 5,000", "X", "5000", "2616", 13321, 0},
        // 18,321 - 10,000 = 8,321; 8,375 - 8,321 = 54.
        {"infirm, income 10,000", "X", "10000", "2616", 8321, 54},
        // No spouse amount; 28,041 - 20,000 = 8,041 under the cap.
        {"infirm, income 20,000", "X", "20000", "2616", 0, 8041},
        {"infirm, income 30,000", "X", "30000", "2616", 0, 0},
    };
    for (const Case& c : cases) {
        put("T1", "claim30300", c.claim);
        put("ID", "spouse_net_income", c.spouseIncome);
        put("S5", "line51090", c.infirm);
        EXPECT_DOUBLE_EQ(get("S5", "line30300_line5"), c.spouseAmount) << c.what;
        EXPECT_DOUBLE_EQ(get("T1", "line30300"), c.spouseAmount) << c.what;
        EXPECT_DOUBLE_EQ(get("S5", "line30425_line5"), c.caregiver) << c.what;
        EXPECT_DOUBLE_EQ(get("T1", "line30425"), c.caregiver) << c.what;
    }
    // The infirm spouse's addition is the caregiver amount of 2,616 at most.
    EXPECT_EQ(refusal("S5", "line51090", "5000"), "Line 51090 can't be greater than $2,616.");
    EXPECT_EQ(refusal("S5", "line51090", "2616"), "");
}

// ---------------------------------------------------------------- Schedule 9 and the worksheet

TEST_F(Credits, DonationCreditRates) {
    person(0, 1970);
    struct Case {
        double income, gifts, carriedForward, line34000, credit;
    };
    const Case cases[] = {
        {50000, 150, 0, 150, 22.50},                 // 150 x 15%
        // 200 x 15% + 9,800 x 29% = 30 + 2,842.
        {100000, 10000, 0, 10000, 2872},
        // Taxable income 250,000 is 3,248 above 246,752: 3,248 x 33% =
        // 1,071.84, 6,552 x 29% = 1,900.08, plus 30.
        {250000, 10000, 0, 10000, 3001.92},
        // Limited to 75% of 100,000; 200 x 15% + 74,800 x 29% = 21,722.
        {100000, 80000, 0, 75000, 21722},
        // 5,000 given, 3,000 kept for a later year: 30 + 1,800 x 29% = 552.
        {100000, 5000, 3000, 2000, 552},
    };
    for (const Case& c : cases) {
        put("T4", "box14", c.income);
        put("DONATION", "chart01_amount2", c.gifts);
        put("DONATION", "chart04_carry", c.carriedForward);
        EXPECT_DOUBLE_EQ(get("S9", "line34000"), c.line34000) << c.gifts;
        EXPECT_DOUBLE_EQ(get("S9", "line23"), c.credit) << c.gifts;
        EXPECT_DOUBLE_EQ(get("T1", "line34900"), c.credit) << c.gifts;
    }
    // In the year of death the limit is the whole net income: 80,000 of
    // gifts on 100,000 count in full, 30 + 79,800 x 29% = 23,172.
    put("T4", "box14", 100000);
    put("DONATION", "chart04_carry", 0);
    put("DONATION", "chart01_amount2", 80000);
    put("ID", "deceased_year", "2024");
    put("ID", "deceased_month", "6");
    put("ID", "deceased_day", "15");
    EXPECT_DOUBLE_EQ(get("S9", "line34000"), 80000);
    EXPECT_DOUBLE_EQ(get("T1", "line34900"), 23172);
    put("ID", "deceased_year", "");
    EXPECT_DOUBLE_EQ(get("S9", "line34000"), 75000);
    // Gifts of property not made out of high income stay at 29%.
    put("T4", "box14", 250000);
    put("DONATION", "chart04_carry", 0);
    put("DONATION", "chart01_amount2", 10000);
    put("S9", "line34210", 9800);
    EXPECT_DOUBLE_EQ(get("S9", "line_F"), 0);
    EXPECT_DOUBLE_EQ(get("S9", "line23"), 2872);
}

TEST_F(Credits, DonationsOfEarlierYearsCarryForwardAndTransfers) {
    person(0, 1970);
    put("T4", "box14", 100000);
    // Unclaimed gifts of 2023 (row 5) 1,000, this year's 2,000 (coded 2, a
    // government entity: still a gift of the year), and 300 of cultural
    // gifts; 3,200 carried forward comes out of the 3,000 first, then 200
    // out of the cultural gifts.
    put("DONATION", "chart03_amount5", 1000);
    put("DONATION", "chart31_number1", "2");
    put("DONATION", "chart31_amount1", 2000);
    put("DONATION", "chart02_amount2", 300);
    EXPECT_DOUBLE_EQ(get("DONATION", "chart01_total"), 2000);
    EXPECT_DOUBLE_EQ(get("S9", "line32900"), 2000);
    EXPECT_DOUBLE_EQ(get("S9", "line1"), 0);
    EXPECT_TRUE(enter("DONATION", "chart04_carry", "3200"));
    EXPECT_DOUBLE_EQ(get("DONATION", "chart04_available"), 3300);   // 1,000 + 300 + 2,000
    EXPECT_DOUBLE_EQ(get("DONATION", "transfer1_available"), 0);    // 1,000 + 2,000 - 3,000
    EXPECT_DOUBLE_EQ(get("DONATION", "transfer2_available"), 100);  // 300 - 200
    EXPECT_DOUBLE_EQ(get("S9", "line5"), 0);
    EXPECT_DOUBLE_EQ(get("S9", "line34200"), 100);
    EXPECT_DOUBLE_EQ(get("S9", "line23"), 15);   // 100 x 15%

    EXPECT_EQ(refusal("DONATION", "chart04_carry", "3300.01"),
              "You can't carry forward more donations than the amount available.");
    EXPECT_EQ(refusal("DONATION", "transferTo2", "100.01"),
              "You can't transfer more Canadian donations than the amount available.");
    EXPECT_EQ(refusal("DONATION", "transferTo2", "100"), "");

    // A receipt goes: the carry-forward is lowered to what is left.
    put("DONATION", "chart31_amount1", 0);
    EXPECT_DOUBLE_EQ(get("DONATION", "chart04_available"), 1300);
    EXPECT_DOUBLE_EQ(get("DONATION", "chart04_carry"), 1300);
    // ... but not during a batch (opening a file, carrying forward).
    put("DONATION", "chart04_carry", 1300);
    inBatch = true;
    put("DONATION", "chart03_amount5", 500);
    inBatch = false;
    EXPECT_DOUBLE_EQ(get("DONATION", "chart04_available"), 800);
    EXPECT_DOUBLE_EQ(get("DONATION", "chart04_carry"), 1300);
}

TEST_F(Credits, GiftsToUSCharitiesAreLimited) {
    person(0, 1970);
    // U.S. income 10,000: limit 7,500. U.S. gifts 9,000 of which 1,000
    // are not limited: 8,000 cut to 7,500, allowed 8,500, 500 carried.
    put("DONATION", "US_net_income", 10000);
    put("DONATION", "chart01_number2", "3");
    put("DONATION", "chart01_amount2_1", 9000);
    put("DONATION", "unrestricted_US_donation", 1000);
    EXPECT_DOUBLE_EQ(get("DONATION", "US_donation_limit"), 7500);
    EXPECT_DOUBLE_EQ(get("DONATION", "allow_US_donation"), 8500);
    EXPECT_DOUBLE_EQ(get("DONATION", "US_donation_carry"), 500);
    // Schedule 9 line 33300 shows the allowed share: 9,000 x 8,500 / 9,000.
    EXPECT_DOUBLE_EQ(get("S9", "line33300"), 8500);
    EXPECT_DOUBLE_EQ(get("S9", "line1_3"), 8500);
    // More unrestricted than given: all of it.
    put("DONATION", "unrestricted_US_donation", 9500);
    EXPECT_DOUBLE_EQ(get("DONATION", "allow_US_donation"), 9000);
}

TEST_F(Credits, SlipGiftsFillTheFirstRow) {
    person(0, 1970);
    put("T4", "box46", 500);
    EXPECT_DOUBLE_EQ(get("DONATION", "chart01_amount1"), 500);
    EXPECT_DOUBLE_EQ(get("DONATION", "chart01_amount1_1"), 0);
    put("DONATION", "chart01_number1", "4");
    EXPECT_DOUBLE_EQ(get("DONATION", "chart01_amount1"), 0);
    EXPECT_DOUBLE_EQ(get("DONATION", "chart01_amount1_1"), 500);
}

TEST_F(Credits, SpouseDonationTransferRaisesTheClaim) {
    couple();
    person(0, 1970);
    person(1, 1970);
    put("T4", "box14", 50000, 0);
    put("T4", "box14", 50000, 1);
    put("DONATION", "chart01_amount2", 1000, 1);
    EXPECT_TRUE(enter("DONATION", "transferTo1", "250", 1));
    EXPECT_DOUBLE_EQ(get("DONATION", "transferFrom1", 0), 250);
    EXPECT_DOUBLE_EQ(get("S9", "line5", 0), 250);
    EXPECT_DOUBLE_EQ(get("S9", "line5", 1), 750);
    // 200 x 15% + 50 x 29% = 44.50; 30 + 550 x 29% = 189.50.
    EXPECT_DOUBLE_EQ(get("S9", "line23", 0), 44.50);
    EXPECT_DOUBLE_EQ(get("S9", "line23", 1), 189.50);
}

// ---------------------------------------------------------------- medical expenses

TEST_F(Credits, MedicalExpenseLimits) {
    person(0, 1970);
    // Before the form is switched on it gives nothing.
    EXPECT_DOUBLE_EQ(get("MEDICAL", "total"), 0);
    use("MEDICAL");
    struct Case {
        const char *field, *entry, *tick;
        double allowed, ontario;
    };
    const Case cases[] = {
        {"cost1", "15000", "", 10000, 5000},    // federal limit 10,000, Ontario the rest
        {"cost1", "20000", "", 10000, 7147},    // Ontario's extra at most 7,147
        {"cost1", "10000", "", 10000, 0},
        {"cost1", "15000", "X", 15000, 0},      // no disability amount: in full
        {"van1", "30000", "", 5000, 1000},      // 20% = 6,000, at most 5,000
        {"van1", "50000", "", 5000, 3573},
        {"moving1", "2500", "", 2000, 500},
        {"moving1", "5000", "", 2000, 1429},
    };
    const char* allowedOf[] = {"cost", "van", "moving"};
    const char* ontarioOf[] = {"ONcost", "ONvan", "ONmoving"};
    for (const Case& c : cases) {
        for (const char* f : {"cost1", "van1", "moving1"}) put("MEDICAL", f, "");
        put("MEDICAL", "no_disability", c.tick);
        put("MEDICAL", c.field, c.entry);
        const int k = c.field[0] == 'c' ? 0 : c.field[0] == 'v' ? 1 : 2;
        EXPECT_DOUBLE_EQ(get("MEDICAL", allowedOf[k]), c.allowed) << c.field << " " << c.entry;
        EXPECT_DOUBLE_EQ(get("MEDICAL", ontarioOf[k]), c.ontario) << c.field << " " << c.entry;
        EXPECT_DOUBLE_EQ(get("MEDICAL", "total"), c.allowed) << c.field << " " << c.entry;
    }
    // On the return of a person who died in the year, attendant care counts
    // up to 20,000: 25,000 paid gives 20,000, and Ontario's extra above it.
    for (const char* f : {"cost1", "van1", "moving1"}) put("MEDICAL", f, "");
    put("MEDICAL", "no_disability", "");
    put("ID", "deceased_year", "2024");
    put("MEDICAL", "cost1", "25000");
    EXPECT_DOUBLE_EQ(get("MEDICAL", "cost"), 20000);
    EXPECT_DOUBLE_EQ(get("MEDICAL", "ONcost"), 5000);
    put("ID", "deceased_year", "2023");
    EXPECT_DOUBLE_EQ(get("MEDICAL", "cost"), 10000);
}

TEST_F(Credits, MedicalExpensesAboveTheThreshold) {
    person(0, 1970);
    use("MEDICAL");
    for (int i = 1; i <= 30; ++i) put("MEDICAL", "amount" + std::to_string(i), 100);   // 3,000
    put("MEDICAL", "moving1", 1000);                                                    // 4,000
    struct Case {
        double income, line33099_1, line33200;
    };
    const Case cases[] = {
        {50000, 1500, 2500},    // 3% of 50,000 = 1,500 < 2,759
        {91966.67, 2759, 1241}, // 3% = 2,759.00
        {100000, 2759, 1241},   // 3% = 3,000: the 2,759 cap
    };
    for (const Case& c : cases) {
        put("T4", "box14", c.income);
        EXPECT_DOUBLE_EQ(get("MEDICAL", "subtotal"), 3000);
        EXPECT_DOUBLE_EQ(get("T1", "line33099"), 4000);
        EXPECT_NEAR(get("T1", "line33099_1"), c.line33099_1, 0.005) << c.income;
        EXPECT_NEAR(get("T1", "line33200"), c.line33200, 0.005) << c.income;
    }
}

// ---------------------------------------------------------------- Schedule 11

TEST_F(Credits, TuitionUsedTransferredAndCarriedForward) {
    // A student born 2004 in Ontario earns 20,000 and pays 6,000 of fees.
    person(0, 2004);
    put("T4", "box14", 20000);
    put("T2202", "tuition1", 6000);
    put("T2202", "fullTime1", 8);
    put("T2202", "partTime1", 6);
    EXPECT_DOUBLE_EQ(get("S11", "line32000"), 6000);
    EXPECT_DOUBLE_EQ(get("S11", "line32020"), 8);
    EXPECT_DOUBLE_EQ(get("S11", "line32010"), 4);   // 12 months at most
    EXPECT_DOUBLE_EQ(get("S11", "line2"), 0);       // 20 years old: no training credit
    // Room: 20,000 - (15,705 + 1,433) = 2,862, all from this year's 6,000.
    EXPECT_DOUBLE_EQ(get("S11", "line13"), 2862);
    EXPECT_DOUBLE_EQ(get("S11", "line17"), 2862);
    EXPECT_DOUBLE_EQ(get("T1", "line32300"), 2862);
    // Transfer at most min(6,000, 5,000) - 2,862 = 2,138.
    EXPECT_DOUBLE_EQ(get("S11", "line23"), 2138);
    EXPECT_EQ(refusal("S11", "line32700", "2138.01"), "Line 32700 can't be more than line 23.");
    EXPECT_EQ(refusal("S11", "line32700", "2138"), "");
    // Carried forward: 6,000 - 2,862 - 2,138 = 1,000.
    EXPECT_DOUBLE_EQ(get("S11", "line25"), 1000);

    // Unused amounts of earlier years go first: 3,000 of them.
    put("CARRY", "federalTuition1", 3000);
    EXPECT_DOUBLE_EQ(get("S11", "line14"), 2862);
    EXPECT_DOUBLE_EQ(get("S11", "line16"), 0);
    // The room for the transfer grows (5,000 - 0), the entry stays 2,138;
    // carried forward: 9,000 - 2,862 - 2,138 = 4,000.
    EXPECT_DOUBLE_EQ(get("S11", "line23"), 5000);
    EXPECT_DOUBLE_EQ(get("S11", "line25"), 4000);

    // The fees shrink to 1,000: the transfer follows the room.
    put("CARRY", "federalTuition1", 0);
    put("T2202", "tuition1", 1000);
    EXPECT_DOUBLE_EQ(get("S11", "line16"), 1000);
    EXPECT_DOUBLE_EQ(get("S11", "line23"), 0);
    EXPECT_DOUBLE_EQ(get("S11", "line32700"), 0);
}

TEST_F(Credits, TuitionTransferredToAParentGoesToNoSpouse) {
    couple();
    person(0, 1970);
    person(1, 2000);
    put("T4", "box14", 60001, 0);
    put("T2202", "tuition1", 4000, 1);
    // The spouse has no income: all 4,000 can go, to the couple's S2.
    EXPECT_TRUE(enter("S11", "line32700", "4000", 1));
    EXPECT_DOUBLE_EQ(get("S2", "line36000", 0), 4000);
    put("S11", "line32700_1", "X", 1);
    EXPECT_DOUBLE_EQ(get("S2", "line36000", 0), 0);
}

TEST_F(Credits, CanadaTrainingCredit) {
    struct Case {
        int born;
        const char *entryMonth, *entryDay, *claim;
        double line2, line5;
    };
    const Case cases[] = {
        {1994, "", "", "", 3000, 1250},      // 30: half of 6,000, limit 1,250
        {1994, "", "", "0", 3000, 0},        // an entered 0 claims nothing
        {1998, "", "", "", 3000, 1250},      // 26
        {1999, "", "", "", 0, 0},            // 25
        {1959, "", "", "", 3000, 1250},      // 65
        {1958, "", "", "", 0, 0},            // 66
        {1994, "1", "1", "", 3000, 1250},    // arrived on 1 January: resident all year
        {1994, "1", "2", "", 0, 0},          // arrived on 2 January
        {1994, "3", "", "", 3000, 1250},     // a month alone says nothing
    };
    for (const Case& c : cases) {
        person(0, c.born);
        put("ID", "entry_month", c.entryMonth);
        put("ID", "entry_day", c.entryDay);
        put("CARRY", "training_credit", 1250);
        put("S11", "training_credit", "X");
        put("T2202", "tuition1", 6000);
        put("S11", "line5_1", c.claim);
        EXPECT_DOUBLE_EQ(get("S11", "line2"), c.line2) << c.born << " " << c.entryMonth << "/" << c.entryDay;
        EXPECT_DOUBLE_EQ(get("S11", "line5"), c.line5) << c.born << " " << c.entryMonth << "/" << c.entryDay;
        EXPECT_DOUBLE_EQ(get("T1", "line45350"), c.line5) << c.born;
        EXPECT_DOUBLE_EQ(get("S11", "line6"), 6000 - c.line5) << c.born;
    }
}

// ---------------------------------------------------------------- Schedule 12

TEST_F(Credits, MultigenerationalRenovation) {
    person(0, 1970);
    EXPECT_DOUBLE_EQ(get("S12", "line4"), 50000);
    EXPECT_DOUBLE_EQ(get("S12", "line9"), 0.15);
    put("S12", "amount1", 40000);
    put("S12", "amount2", 20000);
    EXPECT_DOUBLE_EQ(get("S12", "line3"), 50000);   // 60,000, at most 50,000
    EXPECT_DOUBLE_EQ(get("S12", "line10"), 7500);
    put("S12", "line5", 20000);                      // limit left 30,000
    EXPECT_DOUBLE_EQ(get("S12", "line7"), 30000);
    put("S12", "line2", 70000);                      // more deducted than spent
    EXPECT_DOUBLE_EQ(get("S12", "line3"), 0);

    // A second renovation adds in every copy; no limit across copies.
    put("S12", "line2", "");
    put("S12", "line5", "");
    put("S12", "line4", 60000);
    put("S12", "amount2", 30000);                    // 70,000: still 50,000
    addCopy("S12");
    put("S12", "amount1", 20000, 0, 1);
    EXPECT_DOUBLE_EQ(get("S12", "line45354", 0, 0), 70000);
    EXPECT_DOUBLE_EQ(get("S12", "line45354", 0, 1), 70000);
    EXPECT_DOUBLE_EQ(get("T1", "line45355"), 10500);   // 70,000 x 15%
}


// ---------------------------------------------------------------- Schedule 6

TEST_F(Credits, WorkersBenefitParametersHoldThe2024AmountsFromTheStart) {
    // Nothing recalculated yet: the federal amounts of a single person.
    EXPECT_DOUBLE_EQ(get("S6", "line17"), 3000);
    EXPECT_DOUBLE_EQ(get("S6", "line19"), 0.27);
    EXPECT_DOUBLE_EQ(get("S6", "line21"), 1590);
    EXPECT_DOUBLE_EQ(get("S6", "line24"), 26149);
    EXPECT_DOUBLE_EQ(get("S6", "line26"), 0.15);
    EXPECT_DOUBLE_EQ(get("S6", "line30"), 1150);
    EXPECT_DOUBLE_EQ(get("S6", "line32"), 0.27);
    EXPECT_DOUBLE_EQ(get("S6", "line36"), 36748);
    EXPECT_DOUBLE_EQ(get("S6", "line38"), 0.15);
    EXPECT_EQ(field("S6", "line38102_yes")->value, "X");

    // A family and the reconfigured provinces.
    struct Case {
        const char* province;
        const char *dependant, *spouse, *spouseDisabled;
        double line17, line19, line21, line24, line38;
    };
    const Case cases[] = {
        {"ON", "X", "", "", 3000, 0.27, 2739, 29833, 0.15},
        {"ON", "", "X", "X", 3000, 0.27, 2739, 29833, 0.075},
        {"AB", "", "", "", 2760, 0.21, 1704, 25472, 0.15},
        {"NU", "X", "", "X", 6000, 0.14, 2371, 35957, 0.06},
        {"QC", "", "", "", 2400, 0.373, 3705.38, 13829.82, 0.20},
        {"QC", "X", "X", "X", 3600, 0.239, 3702.59, 21456.77, 0.10},
    };
    for (const Case& c : cases) {
        person(0, 1980, c.province);
        put("S6", "line38100_yes", c.dependant);
        put("S6", "line38101_yes", c.spouse);
        put("S6", "line38104_yes", c.spouseDisabled);
        EXPECT_DOUBLE_EQ(get("S6", "line17"), c.line17) << c.province << c.dependant << c.spouse;
        EXPECT_DOUBLE_EQ(get("S6", "line19"), c.line19) << c.province << c.dependant << c.spouse;
        EXPECT_DOUBLE_EQ(get("S6", "line21"), c.line21) << c.province << c.dependant << c.spouse;
        EXPECT_DOUBLE_EQ(get("S6", "line24"), c.line24) << c.province << c.dependant << c.spouse;
        EXPECT_DOUBLE_EQ(get("S6", "line38"), c.line38) << c.province << c.dependant << c.spouse;
    }
}

TEST_F(Credits, WorkersBenefitSingleAndWithTheDisabilitySupplement) {
    // Ontario, born 1984: employment 10,000 and a pension 20,000, so
    // working income 10,000 and adjusted net income 30,000.
    person(0, 1984);
    put("T4", "box14", 10000);
    put("T4A", "box016", 20000);
    // Basic: (10,000 - 3,000) x 27% = 1,890, at most 1,590; less
    // (30,000 - 26,149) x 15% = 577.65: 1,012.35.
    EXPECT_DOUBLE_EQ(get("S6", "line15"), 30000);
    EXPECT_DOUBLE_EQ(get("S6", "line20"), 1890);
    EXPECT_DOUBLE_EQ(get("S6", "line27"), 577.65);
    EXPECT_DOUBLE_EQ(get("S6", "line28"), 1012.35);
    EXPECT_DOUBLE_EQ(get("T1", "line45300"), 1012.35);
    // Supplement: (10,000 - 1,150) x 27% = 2,389.50, at most 821; net
    // income under 36,748: 821 in full. 1,012.35 + 821 = 1,833.35.
    put("S6", "line38103_yes", "X");
    EXPECT_DOUBLE_EQ(get("S6", "line33"), 2389.50);
    EXPECT_DOUBLE_EQ(get("S6", "line40"), 821);
    EXPECT_DOUBLE_EQ(get("S6", "line42"), 1833.35);
    EXPECT_DOUBLE_EQ(get("T1", "line45300"), 1833.35);
    // Advance payments of 500 (basic) and 200 (supplement) are reported.
    put("RC210", "box10", 500);
    put("RC210", "box11", 200);
    EXPECT_DOUBLE_EQ(get("S6", "line49"), 700);
    EXPECT_DOUBLE_EQ(get("T1", "line41500"), 700);
}

TEST_F(Credits, WorkersBenefitEligibility) {
    struct Case {
        const char* what;
        int born;
        const char *entryMonth, *entryDay, *dependant;
        double fullTimeMonths;
        double eligible;
        const char* answeredYes = "";   // a question of the first page answered yes
    };
    const Case cases[] = {
        {"an adult", 1990, "", "", "", 0, 1},
        {"arrived on 1 January", 1990, "1", "1", "", 0, 1},
        {"arrived on 2 January", 1990, "1", "2", "", 0, 0},
        {"18 at the end of the year", 2006, "", "", "", 0, 0},
        {"18 with an eligible dependant", 2006, "", "", "X", 0, 1},
        {"19", 2005, "", "", "", 0, 1},
        {"a student for 4 months", 1990, "", "", "", 4, 0},
        {"a student for 3 months", 1990, "", "", "", 3, 1},
        {"a student with a dependant", 1990, "", "", "X", 4, 1},
        // Each of the three questions answered yes makes the person ineligible.
        {"a full-time student, by the first question", 1990, "", "", "", 0, 0, "q1_yes"},
        {"in prison for 90 days or more", 1990, "", "", "", 0, 0, "q2_yes"},
        {"exempt as an officer of another country", 1990, "", "", "", 0, 0, "q3_yes"},
        {"the first question answered no", 1990, "", "", "", 0, 1, "q1_no"},
    };
    for (const Case& c : cases) {
        person(0, c.born);
        put("ID", "entry_month", c.entryMonth);
        put("ID", "entry_day", c.entryDay);
        put("S6", "line38100_yes", c.dependant);
        for (const char* q : {"q1_yes", "q2_yes", "q3_yes", "q1_no"}) put("S6", q, "");
        if (c.answeredYes[0]) put("S6", c.answeredYes, "X");
        put("T2202", "fullTime1", c.fullTimeMonths);
        put("T4", "box14", 10000);
        EXPECT_DOUBLE_EQ(get("S6", "eligible"), c.eligible) << c.what;
        // Working income 10,000: 1,590 (the single maximum) or 2,739 with a
        // dependant ((10,000 - 3,000) x 27% = 1,890), when eligible.
        const double basic = c.dependant[0] ? 1890 : 1590;
        EXPECT_DOUBLE_EQ(get("S6", "line28"), c.eligible ? basic : 0) << c.what;
    }
}

TEST_F(Credits, WorkersBenefitOfACouple) {
    // Ontario couple born 1985: the taxpayer earns 20,000, the spouse 5,000.
    // The taxpayer claims the basic amount for the family.
    couple();
    person(0, 1985);
    person(1, 1985);
    put("S6", "line38102_yes", "", 1);
    put("T4", "box14", 20000, 0);
    put("T4", "box14", 5000, 1);
    put("S6", "line38101_yes", "X", 0);
    // Column 2 takes the spouse's return: family working income 25,000.
    EXPECT_DOUBLE_EQ(get("S6", "line1_col2"), 5000);
    EXPECT_DOUBLE_EQ(get("S6", "line6"), 25000);
    // Net income 20,000 + 5,000, less the secondary earner exemption: the
    // spouse earns less, min(5,000, 5,000) = 5,000; 20,000.
    EXPECT_DOUBLE_EQ(get("S6", "line14"), 5000);
    EXPECT_DOUBLE_EQ(get("S6", "line15"), 20000);
    // (25,000 - 3,000) x 27% = 5,940, at most 2,739; 20,000 is under the
    // family threshold 29,833: 2,739.
    EXPECT_DOUBLE_EQ(get("S6", "line42"), 2739);
    EXPECT_DOUBLE_EQ(get("T1", "line45300"), 2739);
    EXPECT_DOUBLE_EQ(get("S6", "line42", 1), 0);
    // Without the eligible spouse answer, column 2 is 0 and the single
    // amounts apply: 1,590 less (20,000 - 26,149 < 0) nothing.
    put("S6", "line38101_yes", "", 0);
    EXPECT_DOUBLE_EQ(get("S6", "line1_col2"), 0);
    EXPECT_DOUBLE_EQ(get("S6", "line42"), 1590);
    // The second of the couple to claim the basic amount is refused.
    EXPECT_FALSE(field("S6", "line38102_yes")->value.empty());
    EXPECT_TRUE(enter("S6", "line38102_yes", "X", 1));
    EXPECT_EQ(ui->lastAlertBody(), "You cannot claim the credit since your spouse has claimed. (form S6)");
    EXPECT_EQ(field("S6", "line38102_yes", 0, 1)->value, "");
}

// ---------------------------------------------------------------- Schedules 13 and 10

TEST_F(Credits, EIPremiumsOnSelfEmployment) {
    struct Case {
        const char *province, *agreement;
        double insurable, premiums;
    };
    const Case cases[] = {
        {"ON", "X", 0, 1049.12},     // 63,200 x 1.66%
        {"QC", "X", 0, 834.24},      // 63,200 x 1.32%
        {"ON", "X", 60000, 53.12},   // (63,200 - 60,000) x 1.66%
        {"ON", "X", 63200, 0},
        {"ON", "", 0, 0},            // no agreement
    };
    for (const Case& c : cases) {
        person(0, 1980, c.province);
        put("S13", "agreement", c.agreement);
        put("T2125", "line13500", 80000);
        put("T4", "box24", c.insurable);
        EXPECT_DOUBLE_EQ(get("S13", "line9"), c.premiums) << c.province << " " << c.insurable;
        EXPECT_DOUBLE_EQ(get("T1", "line31217"), c.premiums) << c.province << " " << c.insurable;
    }
}

TEST_F(Credits, QuebecEIAndParentalInsurancePremiums) {
    person(0, 1980, "QC");
    use("S10");   // as the province of residence switches it on
    // Self-employment income 100,000: QPIP on 94,000 at 0.878% = 825.32,
    // of which 43.736% (360.96) is deducted and the rest, 464.36, credited.
    put("S8", "sl_line27", 100000);
    EXPECT_DOUBLE_EQ(get("S10", "line5"), 94000);
    EXPECT_DOUBLE_EQ(get("S10", "line7"), 825.32);
    EXPECT_DOUBLE_EQ(get("S10", "line9"), 360.96);
    EXPECT_DOUBLE_EQ(get("S10", "line12"), 464.36);
    EXPECT_DOUBLE_EQ(get("T1", "line31215"), 464.36);
    // Moving out of Quebec leaves nothing of the plan on the T1.
    person(0, 1980, "NS");
    EXPECT_DOUBLE_EQ(get("T1", "line31215"), 0);
    EXPECT_DOUBLE_EQ(get("T1", "line22300"), 0);
    person(0, 1980, "QC");
    EXPECT_DOUBLE_EQ(get("T1", "line31215"), 464.36);
    // Under 2,000 of self-employment and insurable employment income
    // together, no premium: 1,900 alone pays nothing; with 1,000 of
    // employment earnings beside it, 1,900 x 0.878% = 16.68.
    put("S8", "sl_line27", 1900);
    EXPECT_DOUBLE_EQ(get("S10", "line7"), 0);
    put("T4", "PPIP_insurable_earning", 1000);
    EXPECT_DOUBLE_EQ(get("S10", "line7"), 16.68);
    put("T4", "PPIP_insurable_earning", "");
    // EI premiums (1,000 deducted): all of them come back on earnings of
    // 2,000 or less; just above, the premiums kept are no more than the
    // earnings above 2,000 (2,010 x 1.32% = 26.53, but only 10 is kept).
    struct Case {
        double insurable, line20, line22, overpayment, credit;   // credit: T1 line 31200
    };
    const Case cases[] = {
        {1999.99, 0, 0, 1000, 0},
        {2000, 0, 0, 1000, 0},
        {2010, 2010, 26.53, 990, 10},
        {70000, 63200, 834.24, 165.76, 834.24},   // at most 63,200
    };
    for (const Case& c : cases) {
        put("T4", "box24", c.insurable);
        put("T4", "box18", 1000);
        EXPECT_DOUBLE_EQ(get("S10", "line20"), c.line20) << c.insurable;
        EXPECT_NEAR(get("S10", "line22"), c.line22, 0.005) << c.insurable;
        EXPECT_DOUBLE_EQ(get("S10", "line25"), c.overpayment) << c.insurable;
        EXPECT_DOUBLE_EQ(get("T1", "line31200"), c.credit) << c.insurable;
    }
}

// ---------------------------------------------------------------- the dependant form

TEST_F(Credits, SingleParentClaimsAnEligibleDependant) {
    // A single parent in Ontario; the child, born 2015, has no income.
    person(0, 1985);
    put("ID", "single", "X");
    put("T4", "box14", 40000);
    EXPECT_EQ(field("S5A", "chart2_claim30500")->value, "30500");   // a new dependant starts ticked
    put("S5A", "chart2_relationship", "child");
    put("S5A", "chart2_year", "2015");
    put("S5A", "chart2_net_income", "0");
    EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
    // The full basic amount 15,705 less the child's net income 0.
    EXPECT_DOUBLE_EQ(get("S5A", "line30400_line5"), 15705);
    EXPECT_DOUBLE_EQ(get("T1", "line30400"), 15705);
    // An infirm child: 2,616 on line 30500, so nothing added to line 30400.
    put("S5A", "FCA_yes", "X");
    EXPECT_DOUBLE_EQ(get("S5A", "chart2_amount30500"), 2616);
    EXPECT_DOUBLE_EQ(get("S5A", "chart2_line30499"), 1);
    EXPECT_DOUBLE_EQ(get("S5A", "line51100"), 0);
    // Without line 30500 the addition goes to line 30400: 15,705 + 2,616.
    put("S5A", "chart2_claim30500", "");
    EXPECT_DOUBLE_EQ(get("S5A", "line51100"), 2616);
    EXPECT_DOUBLE_EQ(get("T1", "line30400"), 18321);
    EXPECT_EQ(field("S5A", "line30400_relationship")->value, "child");

    // Ticking the same dependant again is accepted; a second one is refused.
    EXPECT_EQ(refusal("S5A", "chart2_claim30400", "X"), "");
    addCopy("S5A");
    FieldData* second = field("S5A", "chart2_claim30400", 1);
    ASSERT_NE(second, nullptr);
    {
        TaxpayerScope scope(0);
        EXPECT_FALSE(applyUserEntry(*second, "X"));
    }
    EXPECT_EQ(ui->lastAlertBody(), "You can only claim line 30400 for one dependant.");
}

TEST_F(Credits, CaregiverAmountsForDependants) {
    person(0, 1980);
    put("ID", "single", "X");
    put("T4", "box14", 60000);
    struct Case {
        const char* what;
        const char *relationship, *born, *infirm, *claim30400, *claim30450, *income;
        double line30400, line30425, line30450;
    };
    const Case cases[] = {
        // A parent supported because of an impairment: 15,705 + 2,616 -
        // 12,000 = 6,321 on line 30400; min(28,041 - 12,000, 8,375) less
        // 6,321 = 2,054 on line 30425.
        {"infirm parent, eligible dependant", "parent", "1960", "X", "X", "", "12000", 6321, 2054, 0},
        // Net income 8,020: 18,321 - 8,020 = 10,301 covers all 8,375.
        {"infirm parent, low income", "parent", "1960", "X", "X", "", "8020", 10301, 0, 0},
        // Another infirm dependant: 28,041 - 20,000 = 8,041; 10,000 leaves
        // more than the most, 8,375.
        {"infirm grandparent", "grandparent", "1950", "X", "", "X", "20000", 0, 0, 8041},
        {"infirm grandparent, low income", "grandparent", "1950", "X", "", "X", "10000", 0, 0, 8375},
        {"not infirm", "grandparent", "1950", "", "", "X", "10000", 0, 0, 0},
    };
    for (const Case& c : cases) {
        put("S5A", "chart2_relationship", c.relationship);
        put("S5A", "chart2_year", c.born);
        put("S5A", "chart2_infirmity_yes", c.infirm);
        put("S5A", "FCA_yes", c.infirm);
        put("S5A", "chart2_claim30400", c.claim30400);
        put("S5A", "chart2_claim30450", c.claim30450);
        put("S5A", "chart2_net_income", c.income);
        EXPECT_DOUBLE_EQ(get("T1", "line30400"), c.line30400) << c.what;
        EXPECT_DOUBLE_EQ(get("T1", "line30425"), c.line30425) << c.what;
        EXPECT_DOUBLE_EQ(get("T1", "line30450"), c.line30450) << c.what;
    }
}

// The caregiver amount for an eligible dependant 18 or older is for a net
// income of 8,397 (14,156 + 2,616 - 8,375) to 28,041; a part-year resident's
// prorated amounts would otherwise leave some below it.
TEST_F(Credits, CaregiverAmountForAnEligibleDependantNeedsTheLowestIncome) {
    person(0, 1980);
    put("ID", "single", "X");
    put("T4", "box14", 60000);
    put("ID", "rate", "0.5");
    put("S5A", "chart2_relationship", "parent");
    put("S5A", "chart2_year", "1960");
    put("S5A", "chart2_infirmity_yes", "X");
    put("S5A", "FCA_yes", "X");
    put("S5A", "chart2_claim30400", "X");
    struct Case {
        const char* income;
        double line30425;
    };
    const Case cases[] = {
        // Below 8,397: nothing, though 8,375 x 0.5 = 4,187.50 exceeds the
        // line 30400 amount (15,705 + 2,616) x 0.5 - 8,396 = 764.50.
        {"8396", 0},
        // At 8,397: 4,187.50 - (9,160.50 - 8,397 = 763.50) = 3,424.
        {"8397", 3424},
    };
    for (const Case& c : cases) {
        put("S5A", "chart2_net_income", c.income);
        EXPECT_DOUBLE_EQ(get("S5A", "line30425_line5"), c.line30425) << c.income;
    }
}

TEST_F(Credits, DisabilityAndMedicalExpensesOfADependant) {
    person(0, 1980);
    put("S5A", "chart2_relationship", "child");
    put("S5A", "chart2_year", "2012");
    put("S5A", "chart2_claim31800", "X");
    // Supplement 5,758 less (5,000 - 3,373) = 4,131; 9,872 + 4,131.
    put("S5A", "line31600_line2", 5000);
    EXPECT_DOUBLE_EQ(get("S5A", "chart2_amount31800"), 14003);
    EXPECT_DOUBLE_EQ(get("T1", "line31800"), 14003);
    EXPECT_DOUBLE_EQ(get("S5A", "disability_child"), 1);
    put("S5A", "line31600_line2", 10000);   // the supplement is used up
    EXPECT_DOUBLE_EQ(get("S5A", "chart2_amount31800"), 9872);

    // Medical expenses: 5,000 + 10,000 + 5,000 + 2,000 less the lesser of
    // 3% of 50,000 and 2,759: 20,500.
    put("S5A", "chart2_net_income", 50000);
    put("S5A", "line33199_line1", 5000);
    put("S5A", "line33199_cost1", 12000);
    put("S5A", "line33199_van1", 30000);
    put("S5A", "line33199_moving1", 2500);
    EXPECT_DOUBLE_EQ(get("S5A", "chart2_amount33199"), 0);   // not claimed
    put("S5A", "chart2_claim33199", "X");
    EXPECT_DOUBLE_EQ(get("S5A", "chart2_amount33199"), 20500);
    EXPECT_DOUBLE_EQ(get("T1", "line33199"), 20500);
}

TEST_F(Credits, ProvincialDependantWorksheets) {
    struct Case {
        const char* what;
        const char *province, *relationship, *born, *claim, *income;
        const char* field;
        double expected;
    };
    const Case cases[] = {
        // Nova Scotia's amount for infirm dependants: 18,575 less net income,
        // at most 4,898.
        {"NS 58400, income 20,000", "NS", "parent", "1950", "chart2_claim58400", "20000", "chart58400_line5", 0},
        {"NS 58400, income 15,000", "NS", "parent", "1950", "chart2_claim58400", "15000", "chart58400_line5", 3575},
        {"NS 58400, income 5,000", "NS", "parent", "1950", "chart2_claim58400", "5000", "chart58400_line5", 4898},
        // The Northwest Territories' caregiver amount: 13,929 - 5,000, at most
        // 5,758 (the territory's 2024 maximum).
        {"NT 58200", "NT", "parent", "1950", "chart2_claim30450", "5000", "chart58200_line5", 5758},
        // Ontario's caregiver amount: 25,838 - 22,000.
        {"ON 58185", "ON", "parent", "1950", "chart2_claim30450", "22000", "chart58185_line5", 3838},
        // Alberta's disability amount for a child: 16,882 plus 12,669 less
        // (5,000 - 3,455) = 11,124: 28,006.
        {"AB 58480", "AB", "child", "2012", "chart2_claim31800", "0", "chart58480_line7_2", 28006},
    };
    for (const Case& c : cases) {
        person(0, 1980, c.province);
        for (const char* tick : {"chart2_claim58400", "chart2_claim30450", "chart2_claim31800"}) put("S5A", tick, "");
        put("S5A", "chart2_relationship", c.relationship);
        put("S5A", "chart2_year", c.born);
        put("S5A", "chart2_infirmity_yes", "X");
        put("S5A", "line31600_line2", 5000);
        put("S5A", "chart2_net_income", c.income);
        put("S5A", c.claim, "X");
        EXPECT_DOUBLE_EQ(get("S5A", c.field), c.expected) << c.what;
    }
}

TEST_F(Credits, OntarioCaregiverAmountNeedsAnImpairment) {
    // A parent of 66 with 11,000 of net income, claimed on line 30400. Not
    // infirm: no Ontario caregiver amount. Infirm: 25,838 - 11,000, at most
    // 5,844, less Ontario's eligible dependant amount (11,581 - 11,000 =
    // 581): 5,263.
    person(0, 1990, "ON");
    put("ID", "single", "X");
    put("S5A", "chart2_relationship", "parent");
    put("S5A", "chart2_year", "1958");
    put("S5A", "chart2_net_income", "11000");
    put("S5A", "FCA_no", "X");
    put("S5A", "chart2_infirmity_no", "X");
    put("S5A", "chart2_claim30400", "X");
    EXPECT_DOUBLE_EQ(get("ON428", "line58160"), 581);
    EXPECT_DOUBLE_EQ(get("S5A", "chart58185_line5"), 0);
    put("S5A", "chart2_infirmity_no", "");
    put("S5A", "chart2_infirmity_yes", "X");
    EXPECT_DOUBLE_EQ(get("S5A", "chart58185_line5"), 5263);
    EXPECT_DOUBLE_EQ(get("ON428", "line58185"), 5263);
}

TEST_F(Credits, DependantEntryChecks) {
    person(0, 1980, "ON");
    struct Row {
        const char *born, *relationship, *field, *entry, *refusal;
    };
    const Row rows[] = {
        {"2010", "child", "chart2_amount32400", "5000", ""},
        {"2010", "child", "chart2_amount32400", "5000.01", "You can claim maximum $5,000 for each child."},
        {"2010", "child", "chart2_amount58600", "6000", ""},
        {"2006", "child", "chart2_claim30450", "X", ""},
        {"2007", "child", "chart2_claim30450", "X", "You can't claim line 30450 for a dependant under 18."},
        {"", "child", "chart2_claim30450", "X", ""},
        {"1962", "parent", "chart2_claim58400", "X", "You can't claim line 58400 for a parent/grandparent under 65."},
        {"1962", "sister", "chart2_claim58400", "X", ""},
        {"2010", "child", "chart2_amount31300", "19067", "The maximum claim for each child is $19066."},
        {"2010", "child", "chart2_amount58330", "16000", "The maximum claim for each child is $15,127 for ON."},
        {"2005", "child", "chart2_amount58365", "100",
         "You can only claim line 58365 for a dependant under 18 at the start of this tax year."},
        {"2006", "child", "chart2_amount58365", "1000", ""},
        {"2006", "child", "chart2_amount58365", "1000.01", "You can claim maximum $1,000 for each child."},
        {"2010", "child", "chart2_amount63800", "1000", ""},
        {"2010", "child", "chart2_amount63800", "1000.01",
         "The maximum claim for each child is $1000.\nFor child with disabilities and under 18, first claim line 31800."},
        {"2010", "child", "chart2_amount58326", "500.01",
         "The maximum claim for each child is $500.\nFor child with disabilities and under 18, first claim line 31800."},
    };
    for (const Row& r : rows) {
        put("S5A", "chart2_year", r.born);
        put("S5A", "chart2_relationship", r.relationship);
        put("S5A", r.field, "");
        EXPECT_EQ(refusal("S5A", r.field, r.entry), r.refusal) << r.field << " " << r.entry;
    }
    // Outside Ontario the provincial tuition transfer is at most 5,000.
    person(0, 1980, "AB");
    EXPECT_EQ(refusal("S5A", "chart2_amount58600", "6000"), "You can claim maximum $5,000 for each child.");
}

// ---------------------------------------------------------------- RC360

TEST_F(Credits, SaskatchewanGraduateRetention) {
    person(0, 1995, "SK");
    // Program 1: the lesser of 5,000 and 3,000, at 10%: 300; with 100
    // carried in, 400 available against 250 of Saskatchewan tax.
    put("RC360", "line59710", 5000);
    put("RC360", "line59720", 3000);
    put("RC360", "line7", 100);
    put("SK428", "line79", 250);
    EXPECT_DOUBLE_EQ(get("RC360", "line6"), 300);
    EXPECT_DOUBLE_EQ(get("RC360", "line10"), 250);
    EXPECT_DOUBLE_EQ(get("RC360", "line13"), 150);
    // A return of several jurisdictions takes its own form's tax.
    put("ID", "self_employ_province", "MJ");
    put("SK428MJ", "line42", 120);
    EXPECT_DOUBLE_EQ(get("RC360", "line10"), 120);
}

} // namespace
} // namespace t1::test
