// The provincial schedules 2 and 11. Every expected figure is worked by
// hand from the CRA's 2024 provincial forms in the comment beside it:
//   Ontario: basic 12,399, age 6,054, pension up to 1,714, disability
//   10,017, first bracket 5.05% up to 51,446;
//   Alberta: basic 21,885, age 6,099, pension up to 1,685, disability
//   16,882, 10% up to 148,269;
//   British Columbia: basic 12,580, age 5,641, pension up to 1,000,
//   disability 9,435, 5.06% up to 47,937.
#include "tests/support/ModelFixture.h"

#include "model/Clearing.h"
#include "model/Entry.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <cstdio>
#include <string>

namespace t1::test {
namespace {

class ProvSchedules : public AppModel {
protected:
    void put(const std::string& form, const std::string& name, double v, int ret = 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        put(form, name, std::string(buf), ret);
    }
    void put(const std::string& form, const std::string& name, const std::string& v, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        TaxpayerScope scope(ret);
        f->setFieldValue(v);
    }
    double get(const std::string& form, const std::string& name, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f ? f->numValue : -999999;
    }
    bool enter(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        TaxpayerScope scope(ret);
        FieldData* f = field(form, name, 0, ret);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f && applyUserEntry(*f, text);
    }
    std::string refusal(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        const size_t before = ui->alertsShown.size();
        const bool ok = enter(form, name, text, ret);
        if (ok) return ui->alertsShown.size() == before ? "" : "accepted with a message";
        return ui->lastAlertBody();
    }
    void person(int ret, int born, const std::string& province) {
        put("ID", "DOB_year", std::to_string(born), ret);
        if (ret == 0) {
            EXPECT_TRUE(enter("ID", "dec31_province", province, ret));
            return;
        }
        // The spouse's return takes the taxpayer's province.
        put("ID", "dec31_province", province, ret);
        put("ID", "dec31_province_internal", province, ret);
        // A full-year resident: the part-year factor stored anew works the
        // spouse's provincial amounts, as adding the spouse's return does.
        put("ID", "rate", "0", ret);
        put("ID", "rate", "1", ret);
    }
    void couple() {
        session().taxpayerNumber = 2;
        for (int ret = 0; ret < 2; ++ret) put("ID", "married", "X", ret);
        recal_spouse();
    }
    // Switches a form built on first use on, as opening it does.
    void use(const std::string& form, int ret = 0) {
        TaxpayerScope scope(ret);
        formlist& fl = taxpayerAt(ret)->formList;
        fl.setFormUsed(fl.indexOf(form), true);
    }
};

// ---------------------------------------------------------------- Schedule 2

// A couple: the taxpayer (born 1964) earns 60,001 of employment income;
// the spouse (born 1950, 74) has a pension of 8,000 and the disability
// amount, whose certificate the taxpayer designates. The spouse's own
// provincial credits (the basic amount) exceed the spouse's income, so
// every amount passes: age (full, income below the threshold), pension
// (the federal 2,000 capped at the province's amount) and disability.
TEST_F(ProvSchedules, CoupleTransfersAgeAndDisabilityAmounts) {
    struct Case {
        const char* code;
        double age, pension, disability, basic;
    };
    const Case cases[] = {
        // ON: line 4 = 6,054 + 1,714 + 10,017 = 17,785; line 5 = 8,000;
        // line 6 = 12,399; line 59120 = max(0, 8,000 - 12,399) = 0.
        {"ON", 6054, 1714, 10017, 12399},
        // AB: 6,099 + 1,685 + 16,882 = 24,666; line 6 = 21,885.
        {"AB", 6099, 1685, 16882, 21885},
        // BC: 5,641 + 1,000 + 9,435 = 16,076; line 7 = 12,580.
        {"BC", 5641, 1000, 9435, 12580},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        AppModel::TearDown();
        AppModel::SetUp();
        const std::string p = c.code;
        const std::string s2 = p + "(S2)";
        person(0, 1964, p);
        couple();
        person(1, 1950, p);
        put("T4", "box14", 60001, 0);
        put("T4A", "box016", 8000, 1);
        put("T1", "claim31600", "X", 1);
        put("APPENDIX", "spouseT2201", "X", 0);
        // The spouse's provincial age amount, from the worksheet: full at
        // a net income of 8,000.
        put(p + "428WS", "line58080_line7", c.age, 1);
        use(s2);
        EXPECT_DOUBLE_EQ(get(s2, "line59020"), c.age);
        EXPECT_DOUBLE_EQ(get(s2, "line59050"), c.pension);
        EXPECT_DOUBLE_EQ(get(s2, "line59070"), c.disability);
        const bool shapeA = p != "BC";
        const char* total = shapeA ? "line4" : "line5";
        const char* income = shapeA ? "line5" : "line6";
        const char* credits = shapeA ? "line6" : "line7";
        const char* result = shapeA ? "line8" : "line9";
        EXPECT_DOUBLE_EQ(get(s2, total), c.age + c.pension + c.disability);
        EXPECT_DOUBLE_EQ(get(s2, income), 8000);
        EXPECT_DOUBLE_EQ(get(p + "428", "line58040", 1), c.basic);
        EXPECT_DOUBLE_EQ(get(s2, credits), c.basic);
        EXPECT_DOUBLE_EQ(get(s2, "line59120"), 0);
        EXPECT_DOUBLE_EQ(get(s2, result), c.age + c.pension + c.disability);
        EXPECT_DOUBLE_EQ(get(p + "428", "line58640"), c.age + c.pension + c.disability);
        // The spouse's pension grows to 60,000: above Ontario's first bracket
        // the income counts as the tax over the lowest rate.
        if (p == "ON") {
            // Spouse's Ontario tax 2,598.02 + 9.15% x (60,000 - 51,446) =
            // 2,598.02 + 782.69 = 3,380.71; / 5.05% = 66,944.75.
            put("T4A", "box016", 60000, 1);
            EXPECT_NEAR(get(s2, income), 66944.75, 0.01);
            // 66,944.75 - 12,399 = 54,545.75 (rounded to 54,546 on the
            // whole-dollar line) leaves nothing to transfer.
            EXPECT_DOUBLE_EQ(get(s2, result), 0);
        }
    }
}

// A single return: the spouse's amounts are entered and checked.
TEST_F(ProvSchedules, EntriesOnASingleReturnAreChecked) {
    person(0, 1964, "ON");
    put("ID", "married", "X");
    put("ID", "spouse_DOB_year", "1959");
    use("ON(S2)");
    struct Row {
        const char* field;
        const char* entry;
        const char* refusal;
    };
    const Row rows[] = {
        {"line59020", "0", ""},
        {"line59020", "6054", ""},
        {"line59020", "6054.01", "Line 59020 can't be more than $6,054."},
        {"line59070", "10017", ""},
        {"line59070", "10018", "Line 59070 can't be more than $10,017."},
        {"line5", "20000", ""},
        {"line6", "12399", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(refusal("ON(S2)", r.field, r.entry), r.refusal) << r.field << " " << r.entry;
    // 6,054 + 0 + 10,017 = 16,071; less (20,000 - 12,399 = 7,601) = 8,470.
    EXPECT_DOUBLE_EQ(get("ON(S2)", "line8"), 8470);
    EXPECT_DOUBLE_EQ(get("ON428", "line58640"), 8470);

    // A spouse born in 1960 is too young for the age amount; born in 2007
    // the disability amount with the supplement (15,860) is allowed.
    put("ID", "spouse_DOB_year", "1960");
    EXPECT_EQ(refusal("ON(S2)", "line59020", "100"), "Your spouse must be 65 or older to claim the credit. (Form ID)");
    put("ID", "spouse_DOB_year", "2007");
    EXPECT_EQ(refusal("ON(S2)", "line59070", "15860"), "");
    EXPECT_EQ(refusal("ON(S2)", "line59070", "15861"), "Line 59070 can't be more than $15,860.");
    // Not married: the marital status message.
    put("ID", "married", "");
    EXPECT_NE(refusal("ON(S2)", "line5", "100").find("You must be married or living common-law"), std::string::npos);
}

// The children's amounts a spouse transfers stop at 22 children: 22 x 7,015
// = 154,330 in Saskatchewan, 22 x 1,200 = 26,400 in Nunavut.
TEST_F(ProvSchedules, ChildrenAmountsStopAtTwentyTwoChildren) {
    const struct {
        const char* province;
        const char* form;
        const char* field;
        const char* most;
        const char* over;
        const char* refusal;
    } rows[] = {
        {"SK", "SK(S2)", "line59010", "154330", "154330.01",
         "You can't claim more than 22 children (maximum $7,015 for each child)."},
        {"NU", "NU(S2)", "line59000", "26400", "26400.01",
         "You can't claim more than 22 children (maximum $1,200 for each child)."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.province);
        person(0, 1964, r.province);
        put("ID", "married", "X");
        use(r.form);
        EXPECT_EQ(refusal(r.form, r.field, r.most), "");
        EXPECT_EQ(refusal(r.form, r.field, r.over), r.refusal);
    }
}

// ---------------------------------------------------------------- Schedule 2 twins

// The twin of a province that is not the province of residence reads the
// spouse's credit block of T2203, 428MJ and schedule 11 twin; set directly
// here. An Alberta couple with income allocated to the Northwest
// Territories: the spouse (born 1950) has 20,000 of taxable income there
// (below 50,597, so the income itself), an age amount of 8,498, a
// disability amount of 14,088 and transfers 2,000 of tuition;
//   line 5 = 8,498 + 0 + 14,088 + 2,000 = 24,586;
//   line 10 = 17,373 + 1,000 = 18,373; line 11 = 20,000 - 18,373 = 1,627;
//   line 12 = 24,586 - 1,627 = 22,959.
TEST_F(ProvSchedules, TwinReadsTheCreditBlockOfAnotherProvince) {
    person(0, 1964, "AB");
    couple();
    person(1, 1950, "AB");
    for (int ret = 0; ret < 2; ++ret) put("T2203", "column2_NT", "1", ret);
    put("APPENDIX", "spouseT2201", "X", 0);
    put("T1", "claim31600", "X", 1);
    put("T2203", "NT_line58080", 8498, 1);
    put("T2203", "line56800", 14088, 1);
    put("NT(S11)MJ", "line17", 2000, 1);
    put("NT428MJ", "line1", 20000, 1);
    put("NT428MJ", "col2_line2", 50597, 1);
    put("NT428MJ", "col1_line4", "5.9", 1);
    put("T2203", "NT_line58040", 17373, 1);
    put("T2203", "NT_line58240", 1000, 1);
    // The taxpayer's own Territories tax (3,000) is more than the block's
    // credits without the spouse's at the lowest rate (17,373 x 5.9% =
    // 1,025.01): the couple test lets the transfer through.
    put("NT428MJ", "line11", 3000, 0);
    put("NT428MJ", "col1_line4", "5.9", 0);
    put("T2203", "NT_subtotal_noSpouse", 17373, 0);
    use("NT(S2)MJ");
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line1"), 8498);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line3"), 14088);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line4"), 2000);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line5"), 24586);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line6"), 20000);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line10"), 18373);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line11"), 1627);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line12"), 22959);
    // Printed while T2203 allocates income to the Territories.
    EXPECT_EQ(taxpayerAt(0)->form("NT(S2)MJ")->copy(0)->printNum(), 0);
    // The spouse's own tuition transfer marked for someone else: none.
    put("NT(S11)MJ", "line17_1", "X", 1);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line4"), 0);
    // The block's credits alone cover the taxpayer's tax (60,000 x 5.9% =
    // 3,540 >= 3,000): nothing is transferred.
    put("T2203", "NT_subtotal_noSpouse", 60000, 0);
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line12"), 0);
}

// Where the province is the province of residence the twin works what the
// schedule 2 works: an Ontario couple as in the first case transfers the
// same 17,785 (age 6,054, pension 1,714, disability 10,017). A move to
// Alberta switches the twin to the Ontario block of T2203, empty here.
TEST_F(ProvSchedules, TwinOfTheResidenceProvinceFollowsTheSchedule) {
    person(0, 1964, "ON");
    couple();
    person(1, 1950, "ON");
    put("T4", "box14", 60001, 0);
    put("T4A", "box016", 8000, 1);
    put("T1", "claim31600", "X", 1);
    put("APPENDIX", "spouseT2201", "X", 0);
    put("ON428WS", "line58080_line7", 6054, 1);
    use("ON(S2)");
    use("ON(S2)MJ");
    EXPECT_DOUBLE_EQ(get("ON(S2)", "line8"), 17785);
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line1"), 6054);
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line2"), 1714);
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line3"), 10017);
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line5"), 8000);
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line6"), 12399);
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line11"), 17785);

    for (int ret = 0; ret < 2; ++ret) {
        put("T2203", "column2_ON", "1", ret);
        put("ID", "dec31_province", "AB", ret);
        put("ID", "dec31_province_internal", "AB", ret);
    }
    // Each line now reads the spouse's Ontario block on T2203.
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line1"), get("T2203", "ON_line58080", 1));
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line3"), get("T2203", "line56320", 1));
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line6"), get("T2203", "ON_line58040", 1));
    EXPECT_DOUBLE_EQ(get("ON(S2)MJ", "line5"), get("ON428MJ", "line1", 1));
}

// On a single return the twin's spouse lines are entered and checked with
// the schedule's limits, named by the twin's own lines.
TEST_F(ProvSchedules, TwinEntriesAreChecked) {
    person(0, 1964, "AB");
    put("ID", "married", "X");
    put("ID", "spouse_DOB_year", "1959");
    use("NT(S2)MJ");
    use("NU(S2)MJ");
    struct Row {
        const char* form;
        const char* field;
        const char* entry;
        const char* refusal;
    };
    const Row rows[] = {
        {"NT(S2)MJ", "line1", "8498", ""},
        {"NT(S2)MJ", "line1", "8498.01", "Line 1 can't be more than $8,498."},
        {"NT(S2)MJ", "line3", "14089", "Line 3 can't be more than $14,088."},
        {"NT(S2)MJ", "line4", "5000.01", "Line 4 can't be more than $5,000."},
        {"NT(S2)MJ", "line6", "20000", ""},
        {"NU(S2)MJ", "line2", "11981", "Line 2 can't be more than $11,980."},
    };
    for (const Row& r : rows) EXPECT_EQ(refusal(r.form, r.field, r.entry), r.refusal) << r.form << " " << r.field;
    // 8,498 entered, income 20,000 and no credits entered: 8,498 - 20,000 < 0.
    EXPECT_DOUBLE_EQ(get("NT(S2)MJ", "line12"), 0);
}

// ---------------------------------------------------------------- Schedule 11

// Ontario gives no amount for the current year: the schedule claims the
// amount carried forward up to the room Ontario tax leaves, and carries
// the rest forward. Interest of 20,000: line 2 = 20,000 (below 51,446);
// line 3 = the basic amount 12,399; room 7,601.
TEST_F(ProvSchedules, OntarioClaimsTheCarryForwardUpToTheRoom) {
    struct Case {
        double carried, claimed, next;
    };
    const Case cases[] = {
        {10000, 7601, 2399},   // 10,000 - 7,601
        {5000, 5000, 0},       // all of it fits
        {0, 0, 0},
    };
    person(0, 1990, "ON");
    put("T5", "box13", 20000);
    use("ON(S11)");
    for (const Case& c : cases) {
        put("CARRY", "provincialTuition1", c.carried);
        EXPECT_DOUBLE_EQ(get("ON(S11)", "line2"), 20000);
        EXPECT_DOUBLE_EQ(get("ON(S11)", "line3"), 12399);
        EXPECT_DOUBLE_EQ(get("ON(S11)", "line4"), 7601);
        EXPECT_DOUBLE_EQ(get("ON(S11)", "line5"), c.claimed) << c.carried;
        EXPECT_DOUBLE_EQ(get("ON(S11)", "line8"), c.next) << c.carried;
        EXPECT_DOUBLE_EQ(get("ON428", "line58560"), c.claimed) << c.carried;
        EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition2"), c.claimed) << c.carried;
        EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition3"), c.next) << c.carried;
    }
    // With 10,000 carried forward the Ontario tax is nil: 20,000 x 5.05% =
    // 1,010 less (12,399 + 7,601) x 5.05% = 1,010.
    put("CARRY", "provincialTuition1", 10000);
    EXPECT_DOUBLE_EQ(get("ON428", "line58560"), 7601);

    // Moving to Alberta switches the schedule the carry-forward follows:
    // line 2 = 20,000, line 3 = 21,885, no room; all 10,000 goes forward.
    EXPECT_TRUE(enter("ID", "dec31_province", "AB"));
    use("AB(S11)");
    EXPECT_DOUBLE_EQ(get("AB(S11)", "line4"), 0);
    EXPECT_DOUBLE_EQ(get("AB(S11)", "line5"), 0);
    EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition2"), 0);
    EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition3"), 10000);
}

// Nova Scotia, the full shape: a student (interest of 15,000) with 1,000
// carried forward, fees of 12,000 and 8 months full-time.
//   line 5 = 12,000 + 8 x 200 = 13,600; line 6 = 14,600;
//   line 7 = 15,000 (below 29,590); line 8 = the basic amount 11,481
//   (8,481 and the 3,000 supplement, income at most 25,000), from NS428WS;
//   room 3,519: 1,000 of the carry-forward, then 2,519 of this year;
//   line 13 = 3,519; line 16 = 14,600 - 3,519 = 11,081;
//   transfer base min(13,600, 5,000) = 5,000; limit 5,000 - 2,519 = 2,481.
TEST_F(ProvSchedules, NovaScotiaTuitionUsedTransferredAndCarriedForward) {
    person(0, 2003, "NS");
    put("T5", "box13", 15000);
    put("CARRY", "provincialTuition1", 1000);
    put("T2202", "tuition1", 12000);
    put("T2202", "fullTime1", 8);
    use("NS(S11)");
    EXPECT_DOUBLE_EQ(get("NS428", "line58040"), 11481);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line59140"), 12000);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line59180"), 1600);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line6"), 14600);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line9"), 3519);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line10"), 1000);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line12"), 2519);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line13"), 3519);
    EXPECT_DOUBLE_EQ(get("NS428", "line58560"), 3519);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line19"), 2481);
    EXPECT_EQ(refusal("NS(S11)", "line59200", "2481.01"), "Line 59200 can't be greater than line 19.");
    EXPECT_EQ(refusal("NS(S11)", "line59200", "2481"), "");
    // 11,081 - 2,481 = 8,600 carried to next year.
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line21"), 8600);
    EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition3"), 8600);

    // More income uses more of this year's amount: interest 15,500, room
    // 4,019, this year's claim 3,019, limit 5,000 - 3,019 = 1,981; the
    // transfer entered comes down to it and never goes back up.
    put("T5", "box13", 15500);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line19"), 1981);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line59200"), 1981);
    put("T5", "box13", 15000);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line19"), 2481);
    EXPECT_DOUBLE_EQ(get("NS(S11)", "line59200"), 1981);
}

// British Columbia has no education amounts: the tuition alone, on lines
// numbered without them. Interest of 15,000: line 4 = 15,000 (below
// 47,937); line 5 = the basic amount 12,580; room 2,420, all of it this
// year's tuition of 6,000; limit min(6,000, 5,000) - 2,420 = 2,580; a
// transfer of 2,580 leaves 6,000 - 2,420 - 2,580 = 1,000 to carry forward.
TEST_F(ProvSchedules, BritishColumbiaTuitionWithoutEducationAmounts) {
    person(0, 2003, "BC");
    put("T5", "box13", 15000);
    put("T2202", "tuition1", 6000);
    put("T2202", "fullTime1", 8);
    use("BC(S11)");
    EXPECT_DOUBLE_EQ(get("BC(S11)", "line3"), 6000);
    EXPECT_DOUBLE_EQ(get("BC(S11)", "line6"), 2420);
    EXPECT_DOUBLE_EQ(get("BC(S11)", "line9"), 2420);
    EXPECT_DOUBLE_EQ(get("BC(S11)", "line10"), 2420);
    EXPECT_DOUBLE_EQ(get("BC428", "line58560"), 2420);
    EXPECT_DOUBLE_EQ(get("BC(S11)", "line16"), 2580);
    EXPECT_EQ(refusal("BC(S11)", "line59200", "2581"), "Line 59200 can't be greater than line 16.");
    EXPECT_EQ(refusal("BC(S11)", "line59200", "2580"), "");
    EXPECT_DOUBLE_EQ(get("BC(S11)", "line18"), 1000);
    EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition3"), 1000);
}

// Nunavut: each month of study earns an education amount and a textbook
// amount (part-time 120 and 20, full-time 400 and 65). With the mark of
// federal line 32005 every month counts as full-time.
TEST_F(ProvSchedules, NunavutEducationAndTextbookAmountsByMonth) {
    struct Case {
        double part, full;
        bool mark;
        double partAmount, fullAmount;
    };
    const Case cases[] = {
        // 4 x (120 + 20) = 560; 3 x (400 + 65) = 1,395.
        {4, 3, false, 560, 1395},
        // Marked: 0 part-time; 7 x 465 = 3,255.
        {4, 3, true, 0, 3255},
    };
    person(0, 2003, "NU");
    use("NU(S11)");
    for (const Case& c : cases) {
        put("T2202", "partTime1", c.part);
        put("T2202", "fullTime1", c.full);
        put("S11", "line32005", c.mark ? "X" : "");
        EXPECT_DOUBLE_EQ(get("NU(S11)", "line4_1"), c.mark ? 0 : c.part);
        EXPECT_DOUBLE_EQ(get("NU(S11)", "line7_1"), c.mark ? c.part + c.full : c.full);
        EXPECT_DOUBLE_EQ(get("NU(S11)", "line59160"), c.partAmount) << c.mark;
        EXPECT_DOUBLE_EQ(get("NU(S11)", "line59180"), c.fullAmount) << c.mark;
        EXPECT_DOUBLE_EQ(get("NU(S11)", "line9"), c.partAmount + c.fullAmount) << c.mark;
    }
}

// A Nunavut student (interest of 22,000) with 1,000 carried forward, fees
// of 4,000 and 8 months full-time:
//   line 59180 = 8 x 400 + 8 x 65 = 3,720; line 9 = 7,720; line 10 = 8,720;
//   line 11 = 22,000 (below 53,268); line 12 = the basic amount 18,767;
//   room 3,233: 1,000 carried forward, then 2,233 of this year;
//   line 17 = 3,233; line 20 = 8,720 - 3,233 = 5,487;
//   limit min(7,720, 5,000) - 2,233 = 2,767.
// A transfer of 2,767 leaves 5,487 - 2,767 = 2,720 to carry forward.
TEST_F(ProvSchedules, NunavutTuitionUsedTransferredAndCarriedForward) {
    person(0, 2003, "NU");
    put("T5", "box13", 22000);
    put("CARRY", "provincialTuition1", 1000);
    put("T2202", "tuition1", 4000);
    put("T2202", "fullTime1", 8);
    use("NU(S11)");
    EXPECT_DOUBLE_EQ(get("NU428", "line58040"), 18767);
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line59180"), 3720);
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line10"), 8720);
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line11"), 22000);
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line13"), 3233);
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line14"), 1000);
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line16"), 2233);
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line17"), 3233);
    // 22,000 x 4% = 880 less (18,767 + 3,233) x 4% = 880: no Nunavut tax.
    EXPECT_DOUBLE_EQ(get("NU428", "line58560"), 3233);
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line23"), 2767);
    EXPECT_EQ(refusal("NU(S11)", "line59200", "2767.01"), "Line 59200 can't be greater than line 23.");
    EXPECT_EQ(refusal("NU(S11)", "line59200", "2767"), "");
    EXPECT_DOUBLE_EQ(get("NU(S11)", "line25"), 2720);
    EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition2"), 1000);
    EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition3"), 2720);
}

// Yukon takes this year's tuition from the fees paid in Canada and abroad,
// with no education amounts. A student (interest of 20,000) with 500
// carried forward, fees of 3,000 in Canada and 2,000 abroad:
//   line 59140 = 5,000; line 5 = 5,500; line 6 = 20,000 (below 55,867);
//   line 7 = the basic amount 15,705; room 4,295: 500, then 3,795;
//   line 12 = 4,295; line 15 = 5,500 - 4,295 = 1,205;
//   limit min(5,000, 5,000) - 3,795 = 1,205.
TEST_F(ProvSchedules, YukonTuitionFromTheFeesPaid) {
    person(0, 2003, "YT");
    put("T5", "box13", 20000);
    put("CARRY", "provincialTuition1", 500);
    put("T2202", "tuition1", 3000);
    put("T2202", "fullTime1", 8);
    put("TL11ABCD", "foreign", "X");
    put("TL11ABCD", "tuition1", 2000);
    use("YT(S11)");
    EXPECT_DOUBLE_EQ(get("YT428", "line58040"), 15705);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line2"), 3000);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line3"), 2000);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line59140"), 5000);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line5"), 5500);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line8"), 4295);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line9"), 500);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line11"), 3795);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line12"), 4295);
    EXPECT_DOUBLE_EQ(get("YT428", "line58560"), 4295);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line18"), 1205);
    EXPECT_EQ(refusal("YT(S11)", "line59200", "1205.01"), "Line 59200 can't be greater than line 18.");
    EXPECT_EQ(refusal("YT(S11)", "line59200", "1205"), "");
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line20"), 0);

    // Interest of 20,500: room 4,795, this year's claim 4,295, limit
    // 5,000 - 4,295 = 705; the transfer comes down to it, and stays there
    // when the income goes back: line 20 = 1,205 - 705 = 500.
    put("T5", "box13", 20500);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line18"), 705);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line59200"), 705);
    put("T5", "box13", 20000);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line59200"), 705);
    EXPECT_DOUBLE_EQ(get("YT(S11)", "line20"), 500);
    EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition3"), 500);
}

// ---------------------------------------------------------------- Schedule 11 twins

// The amount carried forward that a twin starts from. Alberta and
// Saskatchewan give no amount for the year: their twins take their own
// carry-forward only while the province is the province of residence (as
// Ontario's block takes ON(S11)), never the federal one. The Island's twin
// takes its own while resident, else the lesser of the federal amount and
// that of the province of residence (Quebec: the federal one). The other
// twins take the federal amount. Provincial 4,000, federal 3,000.
TEST_F(ProvSchedules, TwinsStartFromTheAmountCarriedForward) {
    struct Case {
        const char* twin;
        const char* home;
        double line1;
    };
    const Case cases[] = {
        {"AB(S11)MJ", "AB", 4000}, {"AB(S11)MJ", "BC", 0},
        {"SK(S11)MJ", "SK", 4000}, {"SK(S11)MJ", "ON", 0},
        {"PE(S11)MJ", "PE", 4000}, {"PE(S11)MJ", "NS", 3000}, {"PE(S11)MJ", "QC", 3000},
        {"NL(S11)MJ", "NL", 3000}, {"NL(S11)MJ", "AB", 3000},
    };
    person(0, 2000, "AB");
    // T2203 puts the four provinces in use.
    for (const char* p : {"AB", "SK", "PE", "NL"}) put("T2203", std::string("column2_") + p, "1");
    put("CARRY", "provincialTuition1", 4000);
    put("CARRY", "federalTuition1", 3000);
    for (const char* twin : {"AB(S11)MJ", "SK(S11)MJ", "PE(S11)MJ", "NL(S11)MJ"}) use(twin);
    for (const Case& c : cases) {
        put("ID", "dec31_province", c.home);
        put("ID", "dec31_province_internal", c.home);
        EXPECT_DOUBLE_EQ(get(c.twin, "line1"), c.line1) << c.twin << " " << c.home;
    }
    // Below the federal amount the Island takes the provincial one.
    put("CARRY", "provincialTuition1", 2000);
    EXPECT_DOUBLE_EQ(get("PE(S11)MJ", "line1"), 2000);
}

// A student resident in Alberta with income allocated to Newfoundland and
// Labrador, its 428MJ and block on T2203 set directly: 15,000 allocated
// (below 43,198), the basic amount 10,818; federal carry-forward 1,000,
// fees 12,000 and 8 months full-time:
//   line 5 = 12,000 + 8 x 200 = 13,600; line 6 = 14,600;
//   room 15,000 - 10,818 = 4,182: 1,000, then 3,182; line 13 = 4,182;
//   limit min(13,600, 5,000) - 3,182 = 1,818.
TEST_F(ProvSchedules, TwinClaimsAndTransfersForAnotherProvince) {
    person(0, 2000, "AB");
    put("T2203", "column2_NL", "1");
    put("CARRY", "federalTuition1", 1000);
    put("CARRY", "provincialTuition1", 9000);
    put("T2202", "tuition1", 12000);
    put("T2202", "fullTime1", 8);
    put("NL428MJ", "line1", 15000);
    put("NL428MJ", "col2_line2", 43198);
    put("NL428MJ", "col1_line4", "8.7");
    put("T2203", "NL_line58040", 10818);
    use("NL(S11)MJ");
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line1"), 1000);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line5"), 13600);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line6"), 14600);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line9"), 4182);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line10"), 1000);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line12"), 3182);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line13"), 4182);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line16"), 1818);
    EXPECT_EQ(refusal("NL(S11)MJ", "line17", "1818.01"), "Line 17 can't be greater than line 16.");
    EXPECT_EQ(refusal("NL(S11)MJ", "line17", "1818"), "");
    // Resident elsewhere, the split income of the province's own row of
    // T1206 counts (500): room 4,682, this year's claim 3,682, limit 1,318;
    // the transfer comes down to it.
    put("T1206", "line82C_prov5", 500);
    put("T1206", "line57C", 200);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line7"), 15500);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line16"), 1318);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line17"), 1318);
    // Resident in the province, its own split income (200) counts (T1206
    // works its lines again for the new province: line 57C is put again).
    put("ID", "dec31_province", "NL");
    put("ID", "dec31_province_internal", "NL");
    put("T1206", "line57C", 200);
    EXPECT_DOUBLE_EQ(get("NL(S11)MJ", "line7"), 15200);
    // The twin never changes what is carried to next year.
    EXPECT_DOUBLE_EQ(get("CARRY", "provincialTuition1"), 9000);
    // Printed while T2203 allocates income to the province.
    EXPECT_EQ(taxpayerAt(0)->form("NL(S11)MJ")->copy(0)->printNum(), 0);
}

// Manitoba's twin bounds its transfer also by the spouse's transfer limit
// (line 17, entered here on a single return). Fees of 3,000 and no room
// (the basic amount 15,780 covers 15,000 allocated): nothing is claimed,
// so the form's own limit is min(3,000, 5,000) - 0 = 3,000.
TEST_F(ProvSchedules, ManitobaTwinTransferWithinBothLimits) {
    person(0, 2000, "AB");
    put("T2203", "column2_MB", "1");
    put("ID", "married", "X");
    put("T2202", "tuition1", 3000);
    put("MB428MJ", "line1", 15000);
    put("MB428MJ", "col2_line2", 47000);
    put("MB428MJ", "col1_line4", "10.8");
    put("T2203", "MB_line58040", 15780);
    use("MB(S11)MJ");
    EXPECT_DOUBLE_EQ(get("MB(S11)MJ", "line13"), 0);
    EXPECT_DOUBLE_EQ(get("MB(S11)MJ", "line16"), 3000);
    // Resident in Alberta: the spouse has no provincial transfer.
    EXPECT_DOUBLE_EQ(get("MB(S11)MJ", "line17"), 0);
    EXPECT_EQ(refusal("MB(S11)MJ", "line18", "1"), "Line 18 can't be greater than the lesser of line 16 and line 17.");
    EXPECT_TRUE(enter("MB(S11)MJ", "line17", "1200"));
    EXPECT_EQ(refusal("MB(S11)MJ", "line18", "1200.01"), "Line 18 can't be greater than the lesser of line 16 and line 17.");
    EXPECT_EQ(refusal("MB(S11)MJ", "line18", "1200"), "");
    // A lower spouse's limit brings the transfer down at once.
    EXPECT_TRUE(enter("MB(S11)MJ", "line17", "500"));
    EXPECT_DOUBLE_EQ(get("MB(S11)MJ", "line18"), 500);
}

} // namespace
} // namespace t1::test
