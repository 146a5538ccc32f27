// The identification form: part-year rate, spouse fields, entry checks,
// reactions to edits, the change of province and the page guard.
#include "tests/support/ModelFixture.h"

#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "forms/federal/ID.h"
#include "model/Entry.h"
#include "model/Helpers.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <string>
#include <vector>

namespace t1::test {
namespace {

// Fixture for the identification tests. The helpers take a return index, 0 for the first return
// and 1 for the spouse's. Setup that must not pass the entry checks goes through set, while
// behaviour under test goes through enter, whose result tells whether the entry was accepted.
class IDForm : public AppModel {
protected:
    void SetUp() override {
        AppModel::SetUp();
        // The links are shared state reached through a function, so they are emptied before each
        // test. A test that installs no callback then runs with empty ones.
        identificationLinks() = {};
    }
    void TearDown() override {
        // Several tests install lambdas that capture their own locals by reference. Those locals
        // are gone once the test body ends, so the links are emptied before the base class tears
        // the model down and could call one of them.
        identificationLinks() = {};
        AppModel::TearDown();
    }
    FieldData* id(const std::string& name, int ret = 0) { return field("ID", name, 0, ret); }
    // One user entry into the ID of a return, as the form view applies it.
    bool enter(const std::string& name, const std::string& text, int ret = 0) {
        // The scope makes the chosen return the current one while the entry is applied. Checks and
        // reactions that look at the current return would otherwise act on the wrong person when
        // ret is 1.
        TaxpayerScope s(ret);
        return applyUserEntry(*id(name, ret), text);
    }
    // Stores the value directly instead of going through applyUserEntry, so there is no accepted
    // or refused answer. Calculated fields still follow, which is what most tests read afterwards.
    void set(const std::string& form, const std::string& name, const std::string& v, int ret = 0) {
        field(form, name, 0, ret)->setFieldValue(v);
    }
    std::string val(const std::string& form, const std::string& name, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        // A missing field gives a text that no expectation uses, so a wrong name shows up as a
        // readable mismatch. The numeric helper below has no such guard and needs an existing
        // field.
        return f ? f->value.str() : "<missing>";
    }
    double numOf(const std::string& form, const std::string& name, int ret = 0) {
        return field(form, name, 0, ret)->numValue;
    }
    // Builds a form that waits for first use.
    void use(const std::string& form, int ret = 0) {
        formlist& fl = taxpayerAt(ret)->formList;
        fl.setFormUsed(fl.indexOf(form), true);
        // A fatal assertion inside a helper leaves only the helper. The test that called it
        // carries on, with the failure recorded.
        ASSERT_FALSE(taxpayerAt(ret)->form(form)->internalField) << form;
    }
    bool used(const std::string& form, int ret = 0) {
        formlist& fl = taxpayerAt(ret)->formList;
        return fl.getFormUsed(fl.indexOf(form));
    }
};

TEST_F(IDForm, NewCopyCountsTheWholeLeapYear) {
    EXPECT_EQ(id("entry_day")->value, "0");
    EXPECT_EQ(id("departure_day")->value, "0");
    // The two dates are 365 days apart, and the count below includes both the first and the last
    // day, hence 365 + 1 = 366.
    EXPECT_EQ(id("leave")->numValue - id("arrive")->numValue, 365);
    EXPECT_EQ(id("diff")->numValue, 366);
    EXPECT_EQ(id("rate")->numValue, 1);
    EXPECT_EQ(id("rate")->fieldDec, 10);
    EXPECT_EQ(id("country_code")->value, "CAN");
    EXPECT_TRUE(id("spouse_net_income")->noAutoClear);
    EXPECT_TRUE(id("spouse_UCCB_repayment")->noAutoClear);
    EXPECT_FALSE(id("rate")->spouse_field);
    EXPECT_TRUE(id("rateSpouse")->spouse_field);
    EXPECT_EQ(id("NAC")->pageNum, 1);
    EXPECT_EQ(id("FA_yes")->pageNum, 2);
    EXPECT_EQ(id("AFRMsg")->pageNum, 0);
    EXPECT_EQ(session().taxpayers[0]->form("ID")->copy(0)->printNum(), -1);
    EXPECT_EQ(session().taxpayers[0]->form("ID")->formNumber, "5000-R");
    // Building and calculating a fresh form must leave both fault counters of the engine at zero.
    EXPECT_EQ(engineFaults().missingSource, 0);
    EXPECT_EQ(engineFaults().undeclaredSource, 0);
}

TEST_F(IDForm, PartYearRate) {
    // One case of the rate. The days run from arrival to departure with both ends counted, and the
    // rate is days / 366, except that a resident share of 90% or more gives the full rate of 1. An
    // empty date stands for the start or the end of the year.
    struct Row {
        const char *entryMonth, *entryDay, *departMonth, *departDay;
        const char *resident, *nonResident;   // APPENDIX lines 52920 and 52930
        double diff;
        double rate;
    };
    // 2024 has 366 days: 1 July to 31 December is 184 days, 1 January to
    // 30 June 182, 29 February to 31 December 307.
    const Row rows[] = {
        {"", "", "", "", "", "", 366, 1},
        {"7", "1", "", "", "40", "60", 184, 0.5027322404},      // 184/366
        {"7", "1", "", "", "90", "10", 184, 1},                 // 90% earned while resident
        {"7", "1", "", "", "89.99", "10.01", 184, 0.5027322404},
        {"", "", "6", "30", "0", "100", 182, 0.4972677596},     // 182/366
        {"3", "15", "3", "15", "10", "90", 1, 0.0027322404},    // same day: one day, 1/366
        {"12", "31", "", "", "10", "90", 1, 0.0027322404},      // arrived on 31 December
        {"2", "29", "", "", "50", "50", 307, 0.8387978142},     // 307/366
        {"7", "", "", "", "40", "60", 366, 1},                  // no day: 1 January
        {"9", "1", "4", "30", "40", "60", 0, 0},                // left before arriving
        {"1", "2", "1", "3", "40", "60", 2, 0.0054644809},      // 2/366
    };
    // Each row writes all six inputs, blanks included, so nothing from the row before it carries
    // over.
    for (const Row& r : rows) {
        set("ID", "entry_month", r.entryMonth);
        set("ID", "entry_day", r.entryDay);
        set("ID", "departure_month", r.departMonth);
        set("ID", "departure_day", r.departDay);
        set("APPENDIX", "line52920", r.resident);
        set("APPENDIX", "line52930", r.nonResident);
        SCOPED_TRACE(std::string(r.entryMonth) + "/" + r.entryDay + " - " + r.departMonth + "/" + r.departDay);
        EXPECT_EQ(id("diff")->numValue, r.diff);
        // The expected figures are quotients rounded to ten decimals: 184/366 = 0.50273224043...
        // becomes 0.5027322404. The comparison is tight enough that an unrounded quotient would
        // fail.
        EXPECT_DOUBLE_EQ(id("rate")->numValue, r.rate);
    }
    // The rate is written with all ten of its decimals, so that a prorated
    // amount comes to the cent: from 1 September, 122 days, 15,705 x 122/366
    // = 5,235 (0.333333 would give 5,234.99).
    set("ID", "departure_month", "");
    set("ID", "departure_day", "");
    set("ID", "entry_month", "9");
    set("ID", "entry_day", "1");
    set("APPENDIX", "line52920", "40");
    set("APPENDIX", "line52930", "60");
    EXPECT_EQ(id("rate")->value, "0.3333333333");
    // 15,705 x 0.3333333333 = 5,234.9999995, which rounds to 5,235.00. The ten decimals are what
    // bring the product close enough.
    EXPECT_DOUBLE_EQ(roundTo(15705 * id("rate")->numValue, 2), 5235);
}

TEST_F(IDForm, MailingAddressAndYukonFirstNation) {
    // The province and postal code expected for a country. All three address groups are filled
    // beforehand, so a row shows which group the country picks and not merely which one has data.
    struct Row {
        const char* country;
        const char* prov;
        const char* postal;
    };
    set("ID", "province_CAN", "ON");
    set("ID", "postal_code_CAN", "k1a 0b1");
    set("ID", "province_USA", "CA");
    set("ID", "zip_code_USA", "90210");
    set("ID", "province_OTH", "Paris");
    set("ID", "postal_code_OTH", "75001");
    // An empty country reads the Canadian group, and a country other than CAN or USA reads the OTH
    // group. The Canadian postal code was entered in lower case and comes out in capitals.
    const Row rows[] = {{"CAN", "ON", "K1A 0B1"}, {"", "ON", "K1A 0B1"}, {"USA", "CA", "90210"},
                        {"FRA", "Paris", "75001"}};
    for (const Row& r : rows) {
        set("ID", "country_code", r.country);
        EXPECT_EQ(id("prov")->value, r.prov) << r.country;
        EXPECT_EQ(id("postal_code")->value, r.postal) << r.country;
    }
    set("ID", "country_code", "CAN");
    set("ID", "postal_code_CAN", "");
    // Emptying the source field must empty the result too, with no earlier code left behind.
    EXPECT_EQ(id("postal_code")->value, "");

    // Codes paired with the expected name. The last three have no name and must give an empty
    // text, which also proves that the name of the preceding code is cleared.
    const std::pair<const char*, const char*> names[] = {
        {"11001", "Carcross/Tagish"},
        {"11010", "Ta'an Kw\u00e4ch'\u00e4n"},
        {"11012", "Tr'ond\u00ebk Hw\u00ebch'in"},
        {"11013", "Vuntut Gwitchin"},
        {"11005", ""},
        {"11008", ""},
        {"99", ""},
    };
    for (const auto& [code, name] : names) {
        set("ID", "YT_first_nation_ID", code);
        EXPECT_EQ(id("YT_first_nation_name")->value, name) << code;
    }
}

TEST_F(IDForm, SpouseFieldsFollowTheOtherReturnWhenCoupled) {
    // Two taxpayers make the returns a couple. From here the spouse fields of return 0 are taken
    // from return 1 and not from what was typed into them.
    session().taxpayerNumber = 2;
    set("ID", "SIN", "046454286", 1);
    set("ID", "first_name", "Mary Ann", 1);
    set("ID", "DOB_year", "1958", 1);
    set("ID", "DOB_month", "4", 1);
    // The spouse's T1 lines as its own calculations left them.
    set("T1", "line11700", "1000", 1);
    set("T1", "line21300", "200", 1);
    set("T1", "line23600", "42000", 1);
    set("T1", "line23600_negative", "-700", 1);
    set("APPENDIX", "spouse_split_income", "500");
    EXPECT_EQ(val("ID", "spouse_SIN"), "046454286");
    // Only the first word of the given names is carried over.
    EXPECT_EQ(val("ID", "spouse_first_name"), "Mary");
    EXPECT_EQ(numOf("ID", "spouse_DOB_year"), 1958);
    EXPECT_EQ(numOf("ID", "spouse_DOB_month"), 4);
    EXPECT_EQ(numOf("ID", "spouse_net_income"), 42000);
    // The split income on this return's APPENDIX is added to the spouse's net income: 42,000 + 500
    // = 42,500.
    EXPECT_EQ(numOf("ID", "spouse_net_income_TOSI"), 42500);
    EXPECT_EQ(numOf("ID", "spouse_net_income_negative"), -700) << "a couple takes the spouse's own figure";
    // The same addition on the figure that may be below zero: -700 + 500 = -200.
    EXPECT_EQ(numOf("ID", "spouse_net_income_TOSI_negative"), -200);
    EXPECT_EQ(numOf("ID", "adjusted_spouse_UCCB"), 1000);

    // The rate for amounts transferred from the spouse.
    set("ID", "entry_month", "7");
    set("ID", "entry_day", "1");
    set("APPENDIX", "line52920", "40");
    set("APPENDIX", "line52930", "60");
    // Seen from return 1 the spouse is return 0, so this is return 0's part-year rate of 184/366.
    EXPECT_DOUBLE_EQ(numOf("ID", "rateSpouse", 1), 0.5027322404);
    EXPECT_DOUBLE_EQ(numOf("ID", "rateS2"), 0.5027322404) << "the spouse was resident all year";
    set("ID", "departure_month", "3", 1);
    set("ID", "departure_day", "31", 1);
    set("APPENDIX", "line52930", "100", 1);
    // January to March of a leap year is 31 + 29 + 31 = 91 days. The spouse's amounts are entirely
    // from the non-resident part, so the 90% exception does not lift the rate to 1.
    EXPECT_DOUBLE_EQ(numOf("ID", "rateSpouse"), 0.2486338798);   // 91/366
    // The spouse is now a part-year resident below the 90% share, and the rate for transferred
    // amounts becomes 1 although this return is still at 184/366.
    EXPECT_EQ(numOf("ID", "rateS2"), 1);
}

TEST_F(IDForm, SpouseFieldsHoldTheEntryOnASingleReturn) {
    set("ID", "spouse_SIN", "193456787");
    set("ID", "SIN", "046454286", 1);
    // Return 1 holds another number, but with no couple declared it must not replace the typed
    // one.
    EXPECT_EQ(val("ID", "spouse_SIN"), "193456787");

    // Entries about the spouse and the two results. The adjusted amount agrees with the smaller of
    // the UCCB and the net income, taken as at least 0, plus the repayment.
    struct Row {
        const char *net, *noadj, *uccb, *repayment;
        double adjusted, negative;
    };
    // Row by row: 0 + 200 = 200; 5,000 + 200 is more than the UCCB, so 1,000; 300 + 200 = 500. The
    // second row has different net and noadj figures to show that the net income is the one used,
    // as 100 + 200 would give 300.
    const Row rows[] = {
        {"-500", "-500", "1000", "200", 200, -500},   // income below 0 counts as 0
        {"5000", "100", "1000", "200", 1000, 5000},
        {"300", "300", "1000", "200", 500, 300},
    };
    for (const Row& r : rows) {
        set("ID", "spouse_net_income", r.net);
        set("ID", "spouse_net_income_noadj", r.noadj);
        set("ID", "spouse_UCCB", r.uccb);
        set("ID", "spouse_UCCB_repayment", r.repayment);
        EXPECT_EQ(numOf("ID", "adjusted_spouse_UCCB"), r.adjusted) << r.net;
        EXPECT_EQ(numOf("ID", "spouse_net_income_negative"), r.negative) << r.net;
    }
    // Without a spouse's return the rate of transferred amounts is this
    // return's unless the spouse earned 90% or more while resident.
    set("ID", "entry_month", "7");
    set("ID", "entry_day", "1");
    set("APPENDIX", "line52920", "40");
    set("APPENDIX", "line52930", "60");
    EXPECT_DOUBLE_EQ(numOf("ID", "rateS2"), 0.5027322404);
    set("APPENDIX", "spouse_line52920", "50");
    set("APPENDIX", "spouse_line52930", "50");
    // A spouse with half of the income outside the resident part gives 1, while the 95% share
    // below goes back to this return's own rate. The three checks cover no figures, under 90% and
    // over 90%.
    EXPECT_EQ(numOf("ID", "rateS2"), 1);
    set("APPENDIX", "spouse_line52920", "95");
    set("APPENDIX", "spouse_line52930", "5");
    EXPECT_DOUBLE_EQ(numOf("ID", "rateS2"), 0.5027322404);
}

// A change of the spouse's birth year starts on return 1, but the field that reacts belongs to
// return 0. The schedule to correct is the one of the field's owner, not the one of the current
// return.
TEST_F(IDForm, SpouseBirthYearActsOnTheReturnThatOwnsTheField) {
    session().taxpayerNumber = 2;
    set("S2", "line35200", "2000", 0);
    set("S2", "line35200", "3000", 1);
    set("S2", "line35700", "12000", 0);
    // The spouse's own return is current while its year of birth changes.
    {
        // Makes return 1 current on purpose. A reaction that used the current return would clear
        // the 3,000 there and leave the 2,000 on return 0.
        TaxpayerScope s(1);
        set("ID", "DOB_year", "1960", 1);
    }
    EXPECT_EQ(numOf("ID", "spouse_DOB_year"), 1960);
    // Born in 1960, the spouse is 64 at the end of 2024, so the amount goes to 0.
    EXPECT_EQ(numOf("S2", "line35200", 0), 0) << "under 65 at the end of the year";
    EXPECT_EQ(numOf("S2", "line35700", 0), 9872);
    EXPECT_EQ(numOf("S2", "line35200", 1), 3000) << "the spouse's own schedule is not touched";
}

TEST_F(IDForm, SpouseAgeLimitsTheTransfers) {
    // The form waits for first use and has to be built before its line can be set and read.
    use("AB(S2)");
    // What the spouse's year of birth does to the amounts: whether the age amount survives and
    // whether the other two are cut to their limits.
    struct Row {
        const char* year;
        bool ageAmountKept;
        bool capped;
    };
    // Both sides of each limit at the end of 2024: 65 and 64 for the age amount, 18 and 17 for the
    // caps. The caps apply from 18 up, and a spouse of 17 keeps the full 12,000 and 20,000.
    const Row rows[] = {{"1959", true, true}, {"1960", false, true}, {"2006", false, true}, {"2007", false, false}};
    // The amounts are refilled above their limits and the year is blanked for each row, since the
    // row before may have cut them and each entry has to be a change.
    for (const Row& r : rows) {
        set("S2", "line35200", "2000");
        set("S2", "line35700", "12000");
        set("AB(S2)", "line59070", "20000");
        set("ID", "spouse_DOB_year", "");
        EXPECT_TRUE(enter("spouse_DOB_year", r.year));
        EXPECT_EQ(numOf("S2", "line35200"), r.ageAmountKept ? 2000 : 0) << r.year;
        EXPECT_EQ(numOf("S2", "line35700"), r.capped ? 9872 : 12000) << r.year;
        EXPECT_EQ(numOf("AB(S2)", "line59070"), r.capped ? 16882 : 20000) << r.year;
    }
}

TEST_F(IDForm, EntryChecks) {
    // One entry with its expected outcome. The whole text of the refusal is compared, so each row
    // also proves which check stopped the entry.
    struct Row {
        const char* field;
        const char* entry;
        const char* refusal;   // nullptr: accepted
    };
    const char* const kLength = "The length of NETFILE Access Code must be 8.";
    const char* const kChars = "Only alphanumeric characters can be included in NETFILE Access Code.";
    const char* const kMove = "Year of move can only be 2024 or 2025.";
    const char* const kResidency = "The software does not support non-resident or emigrant returns.";
    const char* const kCode = "Enter the code of the province or territory (AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, "
                              "QC, SK or YT), or MJ for more than one jurisdiction.";
    const char* const kResidence = "Enter the code of the province or territory (AB, BC, MB, NB, NL, NS, NT, NU, ON, "
                                   "PE, QC, SK or YT).";
    // The access code rows separate the two checks: "Ab3d5F78 " fails on its characters and not on
    // its length, while the blank inside "Ab3d5F7 8" makes it nine long. Blanks alone count as no
    // code. Province codes are case-sensitive, and MJ is accepted for the business but not for a
    // residence.
    const Row rows[] = {
        {"move_year", "2023", kMove},   {"move_year", "2026", kMove},    {"move_year", "2024", nullptr},
        {"move_year", "2025", nullptr}, {"NAC", "Ab3d5F7", kLength},     {"NAC", "Ab3d-F78", kChars},
        {"NAC", "Ab3d5F78 ", kChars},   {"NAC", "Ab3d5F7 8", kLength},   {"NAC", "   ", nullptr},
        {"NAC", "Ab3d5F78", nullptr},   {"nonResident", "X", kResidency}, {"emigrant", "X", kResidency},
        {"resident", "X", nullptr},     {"self_employ_province", "ZZ", kCode},
        {"self_employ_province", "mj", kCode}, {"self_employ_province", "MJ", nullptr},
        {"self_employ_province", "", nullptr},
        // The province of residence and the current one: a code, and no other.
        {"dec31_province", "ZZ", kResidence},   {"dec31_province", "on", kResidence},
        {"dec31_province", "Ontario", kResidence}, {"dec31_province", "MJ", kResidence},
        {"dec31_province", "NR", kResidence},   {"dec31_province", "QC", nullptr},
        {"dec31_province", "", nullptr},        {"curr_province", "ZZ", kResidence},
        {"curr_province", "MJ", kResidence},    {"curr_province", "YT", nullptr},
    };
    for (const Row& r : rows) {
        // Taken again for each row, because accepted entries stay in the field and become the
        // value that a later refusal must leave alone.
        const std::string before = id(r.field)->value;
        // An accepted entry must add no alert. The count is compared, since the last alert may
        // still be one from an earlier row.
        const size_t alerts = ui->alertsShown.size();
        EXPECT_EQ(enter(r.field, r.entry), r.refusal == nullptr) << r.field << " '" << r.entry << "'";
        if (r.refusal) {
            EXPECT_EQ(ui->lastAlertBody(), r.refusal) << r.field << " '" << r.entry << "'";
            EXPECT_EQ(id(r.field)->value, before) << "a refused entry is not stored";
        } else {
            EXPECT_EQ(ui->alertsShown.size(), alerts) << r.field << " '" << r.entry << "'";
        }
    }

    // A business established only in another province than the residence
    // has its income allocated there: T2203, through MJ.
    set("ID", "dec31_province", "ON");
    // BC is a valid code and passes the list check. It is refused because the residence is ON, and
    // the message names the province that was typed.
    EXPECT_FALSE(enter("self_employ_province", "BC"));
    EXPECT_EQ(ui->lastAlertBody(),
              "Your business had its permanent establishment outside your province or territory of residence on "
              "December 31, 2024. Enter MJ (multiple jurisdictions) and allocate the business income to BC on Form "
              "T2203.");
    EXPECT_TRUE(enter("self_employ_province", "ON"));
    EXPECT_TRUE(enter("self_employ_province", "MJ"));

    const char* const kSameSIN = "Your SIN cannot be same as your spouse's.";
    set("ID", "spouse_SIN", "046454286");
    // The stored number has no dashes and the typed one has, so the comparison must look at the
    // digits only.
    EXPECT_FALSE(enter("SIN", "046-454-286"));
    EXPECT_EQ(ui->lastAlertBody(), kSameSIN);
    EXPECT_TRUE(enter("SIN", "193456787"));
    // The same check from the other side. It depends on the entry just above having been stored as
    // this person's number.
    EXPECT_FALSE(enter("spouse_SIN", "193-456-787"));
    EXPECT_EQ(ui->lastAlertBody(), kSameSIN);

    set("ID", "married", "X");
    set("T1", "line11700", "100");
    EXPECT_FALSE(enter("spouse_UCCB", "50"));
    EXPECT_EQ(ui->lastAlertBody(), "Your spouse can't claim UCCB since you've claimed (line 11700 of form T1).");
    EXPECT_TRUE(enter("spouse_UCCB", "0"));
    set("T1", "line11700", "");
    EXPECT_TRUE(enter("spouse_UCCB", "50"));

    // A couple shares the province of residence.
    session().taxpayerNumber = 2;
    set("ID", "dec31_province", "ON", 1);
    // Both returns are at ON, so BC would part the couple and is refused. Entering ON again
    // changes nothing and passes.
    EXPECT_FALSE(enter("dec31_province", "BC"));
    EXPECT_EQ(ui->lastAlertBody(), "You cannot change province of residence since you have spousal return.");
    EXPECT_TRUE(enter("dec31_province", "ON"));
}

TEST_F(IDForm, NetfileAccessCodeStaysSecret) {
    // Secrecy goes by form and field together: neither another field of ID nor the same field name
    // on another form is secret.
    EXPECT_TRUE(isSecretField("ID", "NAC"));
    EXPECT_FALSE(isSecretField("ID", "SIN"));
    EXPECT_FALSE(isSecretField("T1", "NAC"));
    EXPECT_TRUE(FormID::codeValid(""));
    // An accented letter does not count as alphanumeric here.
    EXPECT_FALSE(FormID::codeValid("Ab3d5F7\u00e9"));

    // One valid code and three refused ones: a dash, seven characters, and a trailing blank. They
    // share the same first four characters, so one search finds any of them wherever it was
    // written.
    for (const char* code : {"Qz81Wx22", "Qz81-x22", "Qz81Wx2", "Qz81Wx23 "}) enter("NAC", code);
    enter("NAC", "");
    auto seen = [&](const std::string& text) { return text.find("Qz81") != std::string::npos; };
    for (const auto& l : ui->logLines) EXPECT_FALSE(seen(l)) << l;
    for (const auto& s : ui->statusTexts) EXPECT_FALSE(seen(s)) << s;
    // Title and body are both searched, as a refusal could quote the entry in either.
    for (const auto& a : ui->alertsShown) EXPECT_FALSE(seen(a.message + a.body)) << a.body;
    // Shows that the three refusals did raise alerts. Without them the searches above would pass
    // for lack of anything to search.
    EXPECT_EQ(ui->alertsShown.size(), 3u) << "three refusals";
}

TEST_F(IDForm, ProvinceChangeSwitchesTheProvincialForms) {
    // Counters and lists filled by the callbacks below, which stand in for the program's windows.
    // They are captured by reference and must not be called after the test ends.
    int loads = 0, reviewsClosed = 0;
    std::vector<std::string> added, shown;
    IdentificationLinks& links = identificationLinks();
    links.loadID = [&] { ++loads; };
    links.closeReview = [&] { ++reviewsClosed; };
    links.addForm479 = [&](FormData* c, const std::string& p) {
        // The copy passed along must be the first T2203 of return 0, the one holding the amounts
        // set below.
        EXPECT_EQ(c, session().taxpayers[0]->form("T2203")->copy(0));
        added.push_back(p);
    };
    set("APPENDIX", "spouseNonResident", "X");
    set("S5", "chart2_amount58330", "100");
    set("T2203", "column2_NS", "1000");
    set("T2203", "column3_MB", "1000");

    EXPECT_TRUE(enter("dec31_province", "ON"));
    EXPECT_EQ(currProvince, "ON");
    EXPECT_EQ(val("ID", "dec31_province_internal"), "ON");
    EXPECT_TRUE(thisWorkBook->visitedProvince.found("ON428"));
    EXPECT_TRUE(used("ON428"));
    EXPECT_FALSE(used("BC428"));
    // The provinces with amounts on T2203 are passed on, whichever column holds the amount. NS was
    // set before MB, so the expected order is not the order of setting.
    EXPECT_EQ(added, (std::vector<std::string>{"MB", "NS"}));
    EXPECT_EQ(val("APPENDIX", "spouseNonResident"), "");
    EXPECT_EQ(numOf("S5", "chart2_amount58330"), 0);
    EXPECT_GT(ui->navigatorRebuilds, 0);
    // No interview callback is installed yet, so the change reloads the ID page, and does so
    // exactly once.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(reviewsClosed, 1);

    EXPECT_TRUE(enter("dec31_province", "BC"));
    EXPECT_EQ(currProvince, "BC");
    // Leaving a province takes its forms out of use, while the list of visited provinces keeps
    // them.
    EXPECT_FALSE(used("ON428"));
    EXPECT_TRUE(used("BC428"));
    EXPECT_TRUE(thisWorkBook->visitedProvince.found("ON479")) << "visited provinces are kept";

    // An interview page of another province gives way to the page after
    // "I4mn30"; otherwise the ID page is reloaded.
    std::string page;
    // Returns the variable by reference capture, so each row below chooses the page that is open
    // when the province changes.
    links.interviewPage = [&](int ret) {
        EXPECT_EQ(ret, 0);
        return page;
    };
    // Knows a single starting page. A lookup from any other page gives an empty name, which would
    // show up as a wrong entry in the list of shown pages.
    links.nextPage = [](const std::string& p) { return p == "I4mn30" ? std::string("I4mn31") : std::string(); };
    links.showInterviewPage = [&](const std::string& p) { shown.push_back(p); };
    // The open interview page, the province entered, and whether the interview has to move on.
    struct Row {
        const char* page;
        const char* province;
        bool moves;
    };
    // A page that ends in a province code moves when that province is not the new one: I4mn51BC
    // with ON moves, I4mn61AB with AB stays. I4mn4SK stays even with NS, though I4mn4xSK moves
    // with NB. The I5 and I6 pages move without naming a province, and I2mn3 stays.
    const Row rows[] = {
        {"I4mn51BC", "ON", true},  {"I4mn51ON", "AB", true},  {"I4mn61AB", "AB", false}, {"I4mn4xSK", "SK", false},
        {"I4mn4xSK", "NB", true},  {"I4mn4SK", "NS", false},  {"I5mn1", "NS", true},     {"I6", "MB", true},
        {"I2mn3", "NL", false},
    };
    for (const Row& r : rows) {
        page = r.page;
        shown.clear();
        const int before = loads;
        set("ID", "dec31_province", "");
        // The province was blanked just before, because two rows in a row enter AB and each entry
        // has to be a change.
        enter("dec31_province", r.province);
        EXPECT_EQ(shown, r.moves ? std::vector<std::string>{"I4mn31"} : std::vector<std::string>{}) << r.page;
        // Counted over both the blanking and the entry, so the blanking itself must not load the
        // page. Either the interview moves or the page is reloaded once, not both.
        EXPECT_EQ(loads - before, r.moves ? 0 : 1) << r.page;
    }
}

TEST_F(IDForm, MaritalStatusOnASingleReturn) {
    use("MB479");
    use("NT479");
    set("APPENDIX", "marriageChange", "X");
    set("APPENDIX", "singleLastYear", "X");
    set("APPENDIX", "currYearSeparation", "X");
    EXPECT_TRUE(enter("married", "X"));
    // Being married is not enough for the claim. It waits until an income of the spouse is given,
    // as the common-law case below shows with 5,000.
    EXPECT_EQ(val("T1", "claim30300"), "") << "no spouse's income given";
    EXPECT_EQ(numOf("MB479", "line7"), 195);
    for (const char* n : {"marriageChange", "singleLastYear", "currYearSeparation"}) EXPECT_EQ(val("APPENDIX", n), "");

    set("ID", "spouse_net_income", "5000");
    EXPECT_TRUE(enter("common_law", "X"));
    // The statuses exclude each other, so ticking one clears the one held before.
    EXPECT_EQ(val("ID", "married"), "");
    EXPECT_EQ(val("T1", "claim30300"), "X");

    // A single person has no spouse to transfer from.
    FieldData* transfer = field("S2", "line35700");
    // The flag is what marks the amount as the spouse's. The change to single must empty it
    // together with the provincial amounts.
    transfer->spouse_field = true;   // as the schedule declares its spouse's amounts
    transfer->setFieldValue("1500");
    set("PE428", "line63360", "300");
    set("NT479", "line62480", "400");
    set("APPENDIX", "marriedThisYear", "X");
    EXPECT_TRUE(enter("single", "X"));
    EXPECT_EQ(val("ID", "common_law"), "");
    EXPECT_EQ(val("T1", "claim30300"), "");
    EXPECT_EQ(val("APPENDIX", "marriedThisYear"), "");
    EXPECT_EQ(numOf("PE428", "line63360"), 0);
    EXPECT_EQ(numOf("NT479", "line62480"), 0);
    EXPECT_EQ(transfer->numValue, 0);
    // The displayed text is checked beside the number, as a cleared amount must not remain visible
    // as 1,500 or as a zero.
    EXPECT_EQ(transfer->dispValue, "");

    // The spouse's income decides the spouse amount claim.
    set("ID", "single", "");
    set("ID", "married", "X");
    // A typed 0 is an answer and an empty field is not, although both are worth 0 as numbers. The
    // claim has to go by whether there is an entry.
    EXPECT_TRUE(enter("spouse_net_income", "0"));
    EXPECT_EQ(val("T1", "claim30300"), "X") << "an entered income, even 0";
    EXPECT_TRUE(enter("spouse_net_income", ""));
    EXPECT_EQ(val("T1", "claim30300"), "");
}

TEST_F(IDForm, MaritalStatusIsFixedForACouple) {
    session().taxpayerNumber = 2;
    // The workbook holds the couple's status as a code, and the form is put back to it. Code 10 is
    // the one that ticks married.
    thisWorkBook->maritalStatus = 10;
    set("ID", "married", "X");
    set("T1", "claim30300", "X");
    // The entry itself is accepted, unlike a failed entry check. The reaction then shows the
    // message and restores the boxes, so the return value alone does not reveal the refusal.
    EXPECT_TRUE(enter("single", "X"));
    EXPECT_EQ(ui->lastAlertBody(), "You cannot change marital status since you have spousal return.");
    EXPECT_EQ(val("ID", "married"), "X");
    EXPECT_EQ(val("ID", "single"), "");
    EXPECT_EQ(val("T1", "claim30300"), "X") << "the status never changed";

    // A status code of the workbook and the box it must leave ticked.
    struct Row {
        int code;
        const char* ticked;   // nullptr: none
    };
    // Codes 0 and 7 match no status and must leave the six boxes empty, including the one just
    // ticked by the user.
    const Row rows[] = {{2, "common_law"}, {31, "widowed"}, {60, "single"}, {0, nullptr}, {7, nullptr}};
    for (const Row& r : rows) {
        thisWorkBook->maritalStatus = r.code;
        set("ID", "divorced", "");
        enter("divorced", "X");
        // Every box is read, so a second tick left behind would fail as well. The test for null
        // comes first in the condition, because a string cannot be compared with a null pointer.
        for (const char* m : {"married", "common_law", "widowed", "divorced", "separated", "single"})
            EXPECT_EQ(val("ID", m), r.ticked && std::string(m) == r.ticked ? "X" : "") << r.code << " " << m;
    }
}

TEST_F(IDForm, BirthYearZeroesAgeBoundCredits) {
    use("T1272");
    use("BC479");
    use("NT479");
    // The year entered and, for each form, whether its amount must have gone to 0.
    struct Row {
        const char* year;
        bool t1272, bc479, yt428, ns428, nt479;
    };
    // By the year of birth: T1272 goes to 0 from 2007 on and also when the year is blank; BC479
    // and NS428 from 2011 on; NT479 from 2007 on but not when blank; YT428 in every row except
    // 1980. The pairs 2006 and 2007, and 2010 and 2011, stand on either side of a limit.
    const Row rows[] = {
        {"2008", true, false, true, false, true},  {"2012", true, true, true, true, true},
        {"", true, false, true, false, false},      {"2006", false, false, true, false, false},
        {"2007", true, false, true, false, true},  {"2010", true, false, true, false, true},
        {"2011", true, true, true, true, true},    {"1980", false, false, false, false, false},
    };
    // The five amounts are set again for each row, since a zero left by the row before would pass
    // for a new one.
    for (const Row& r : rows) {
        set("T1272", "line61770", "100");
        set("BC479", "line60330", "100");
        set("YT428", "line63810", "100");
        set("NS428", "line61950", "100");
        set("NT479", "line7", "100");
        EXPECT_TRUE(enter("DOB_year", r.year));
        auto zeroed = [&](const char* f, const char* n) { return numOf(f, n) == 0; };
        EXPECT_EQ(zeroed("T1272", "line61770"), r.t1272) << r.year;
        EXPECT_EQ(zeroed("BC479", "line60330"), r.bc479) << r.year;
        EXPECT_EQ(zeroed("YT428", "line63810"), r.yt428) << r.year;
        EXPECT_EQ(zeroed("NS428", "line61950"), r.ns428) << r.year;
        EXPECT_EQ(zeroed("NT479", "line7"), r.nt479) << r.year;
    }
}

TEST_F(IDForm, NamesRetitleTheTaxpayerSelector) {
    std::vector<std::pair<int, std::string>> titles;
    // Records each call with its position, so the test sees how often the title is set and not
    // just how it ends.
    identificationLinks().retitleTaxpayer = [&](int item, const std::string& t) { titles.emplace_back(item, t); };
    enter("first_name", "Jean");
    enter("last_name", "Tremblay");
    enter("first_name", "");
    enter("last_name", "");
    enter("last_name", "Roy", 1);
    enter("last_name", "", 1);
    // One title for each of the six entries. The item is the return index plus one, and the blank
    // between the names stays even when one name is empty. Only when both are empty does the
    // numbered title come back.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Jean "}, {1, "Jean Tremblay"}, {1, " Tremblay"}, {1, "Taxpayer 1"}, {2, " Roy"}, {2, "Taxpayer 2"}};
    EXPECT_EQ(titles, expected);
}

TEST_F(IDForm, OtherReactions) {
    // One answer per group.
    enter("resident", "X");
    enter("immigrant", "X");
    EXPECT_EQ(val("ID", "resident"), "");
    enter("citizen_no", "X");
    enter("citizen_yes", "X");
    EXPECT_EQ(val("ID", "citizen_no"), "");

    // Foreign property: the notice is shown and kept for the user.
    enter("foreign_property_no", "X");
    enter("foreign_property_yes", "X");
    EXPECT_EQ(val("ID", "foreign_property_no"), "");
    const std::string notice = ui->lastAlertBody();
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the beginning of the text.
    EXPECT_EQ(notice.rfind("You answered \"yes\" to the question, \"Did you own or hold specified foreign property", 0),
              0u);
    EXPECT_NE(notice.find("if you have not already done so.\n\nThere are substantial penalties"), std::string::npos);
    // The kept copy ends with a blank line, which separates it from a note added after it.
    EXPECT_EQ(val("ID", "AFRMsg"), notice + "\n\n");
    // Answered again, the notice is shown again and kept once.
    enter("foreign_property_no", "X");
    enter("foreign_property_yes", "X");
    EXPECT_EQ(ui->lastAlertBody(), notice);
    EXPECT_EQ(val("ID", "AFRMsg"), notice + "\n\n");
    // The notes are a text of the return: the notice is kept while they stay
    // within 4,000 characters. Past that they are kept as they are, and the
    // person is told after the notice.
    const size_t room = 4000 - notice.size() - 2;
    // The first length fills the 4,000 characters exactly and the second passes them by one. The
    // third counts on the notice being longer than 498 characters, since 3,500 + 498 + 2 would
    // still fit.
    for (const size_t held : {room, room + 1, size_t{3500}}) {
        const std::string notes(held, 'n');
        set("ID", "AFRMsg", notes);
        enter("foreign_property_no", "X");
        // Alerts raised while answering no are dropped, so the counts below belong to the answer
        // yes alone.
        ui->alertsShown.clear();
        enter("foreign_property_yes", "X");
        if (held == room) {
            EXPECT_EQ(val("ID", "AFRMsg"), notes + notice + "\n\n");
            EXPECT_EQ(ui->alertsShown.size(), 1u);
            continue;
        }
        EXPECT_EQ(val("ID", "AFRMsg"), notes) << held;
        // Fatal on purpose, as the next check reads the first element of the list.
        ASSERT_EQ(ui->alertsShown.size(), 2u) << held;
        EXPECT_EQ(ui->alertsShown[0].body, notice);
        EXPECT_EQ(ui->lastAlertBody(),
                  "This note could not be added to the notes of form ID: they would be longer than 4,000 characters, "
                  "the most they hold. What they hold was kept as it is. To keep the note there, clear the notes "
                  "you have read, then answer the question again.");
    }
    set("ID", "AFRMsg", "");

    // Arrival: a reminder about the newcomers' incomes.
    enter("entry_day", "15");
    EXPECT_EQ(ui->lastAlertBody(),
              "Make sure to enter different types of income at section Newcomers to Canada on form APPENDIX.");

    // Online mail: declining the terms withdraws the address.
    ui->alertAnswers = {1};
    // Answer 1 is the second button, counted from 0. The address is stored by the entry and then
    // emptied by the reaction.
    enter("email_address", "jean@example.ca");
    EXPECT_EQ(ui->alertsShown.back().message, "Go green by going online!");
    EXPECT_EQ(ui->alertsShown.back().buttons, (std::vector<std::string>{"I agree", "I don't agree"}));
    EXPECT_NE(ui->lastAlertBody().find(std::string("Please add ") + kCRANoReplyAddress), std::string::npos);
    EXPECT_EQ(val("ID", "email_address"), "");
    // The same address again, with no refusal scripted this time, and it stays.
    enter("email_address", "jean@example.ca");
    EXPECT_EQ(val("ID", "email_address"), "jean@example.ca");

    // A deceased person's SIN is confirmed.
    const char* const kAsk = "Ensure the SIN information is for the deceased person.";
    enter("SIN", "046454286");
    EXPECT_NE(ui->lastAlertBody(), kAsk) << "no question while alive";
    ui->alertAnswers = {1};
    // The question also comes when the year of death is entered after the SIN. Answer 1 empties
    // the number already held.
    enter("deceased_year", "2024");
    EXPECT_EQ(ui->lastAlertBody(), kAsk);
    EXPECT_EQ(val("ID", "SIN"), "");
    ui->alertAnswers = {0};
    // The other order: the year of death is there and the SIN is entered. Answer 0 keeps the
    // number.
    enter("SIN", "046454286");
    EXPECT_EQ(ui->lastAlertBody(), kAsk);
    EXPECT_EQ(val("ID", "SIN"), "046454286");
}

TEST_F(IDForm, CheckIDAsksForTheBasicAnswersInOrder) {
    std::vector<std::string> spans;
    identificationLinks().setNamedSpan = [&](const std::string& s) { spans.push_back(s); };
    // The check stops at the first missing answer, so each call gives one message, and filling
    // that answer brings up the next one.
    EXPECT_FALSE(checkID());
    EXPECT_EQ(ui->lastAlertBody(), "Please select your marital status on Dec. 31.");
    set("ID", "separated", "X");
    set("ID", "DOB_year", "1970");
    set("ID", "DOB_month", "5");
    // The year and month are there but not the day. An incomplete date counts as missing.
    EXPECT_FALSE(checkID());
    EXPECT_EQ(ui->lastAlertBody(), "Please enter your date of birth.");
    set("ID", "DOB_day", "12");
    EXPECT_FALSE(checkID());
    EXPECT_EQ(ui->lastAlertBody(), "Please enter your province of residence on Dec. 31.");
    set("ID", "dec31_province", "QC");
    const size_t alerts = ui->alertsShown.size();
    EXPECT_TRUE(checkID());
    EXPECT_EQ(ui->alertsShown.size(), alerts);
    // One span for each of the three refusals, in the order asked. The call that passed added
    // none.
    EXPECT_EQ(spans, (std::vector<std::string>{"marital_status", "date_of_birth", "province"}));
    // The current return is the one checked.
    TaxpayerScope s(1);
    // Nothing was entered on return 1, so a check that read return 0 would pass here.
    EXPECT_FALSE(checkID());
}

// The notes a copy holds are told apart by whose they are: the program's own
// notice about an answer, notes an import of CRA data left, or both.
TEST_F(IDForm, TheProgramsOwnNotesAreToldFromImportedOnes) {
    // The notice is produced by the real reaction and not copied into the test, so a change of its
    // wording is followed by itself.
    enter("foreign_property_yes", "X");
    const std::string own = val("ID", "AFRMsg");
    // An empty text would make the combined cases below meaningless, so the test stops here if no
    // notice was kept.
    ASSERT_FALSE(own.empty());
    const std::string imported = "Box 85: Use form MEDICAL to enter premiums for private health services plans.\n\n";
    EXPECT_EQ(notesSource(own), NotesSource::Own);
    EXPECT_EQ(notesSource(imported), NotesSource::Imported);
    // Both orders are tried, because the notice can stand before or after the imported notes.
    EXPECT_EQ(notesSource(imported + own), NotesSource::Both);
    EXPECT_EQ(notesSource(own + imported), NotesSource::Both);
    // Its blank line gone (a file written by hand), the notice is still the program's.
    EXPECT_EQ(notesSource(own.substr(0, own.size() - 2)), NotesSource::Own);
}

} // namespace
} // namespace t1::test
