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
#include "model/Globals.h"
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
        taxpayerNumber = 2;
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

} // namespace
} // namespace t1::test
