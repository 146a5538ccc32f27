// Investment slips: T5 and T3 (with a share held jointly with the spouse),
// T5013 with its filing table and getters, the T5004 claim rows and T5003.
#include "tests/forms/SlipTestSupport.h"
#include "tests/support/ModelFixture.h"

#include "forms/slips/Getters.h"
#include "forms/slips/T5013.h"
#include "model/Entry.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"

#include <libxml/tree.h>

#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

// Types codes and amounts into tax slip forms and checks the computed fields, the advice shown and
// the values prepared for filing. Each test starts from blank slips and goes mostly through the
// entry path, so a typed value runs the form's recalculation before the next line reads a result.
// Slips share the session, which is how a claim form picks up amounts from other slips and how
// sums per return are read. For joint slips two linked copies are made first, since an entry in
// one has to reach the other. Alerts and field notes collect in the test's user interface object,
// so tests clear or count them before the entry under check.
class Investment : public SlipTest {
protected:
    bool enter(FormData* c, const std::string& name, const std::string& text) { return enterIn(c, name, text); }
    // Slots are numbered from 1. The code is typed before the amount, so the amount arrives in a
    // slot that already knows its box. A refused entry is reported here but does not stop the
    // test.
    void slot(FormData* c, int i, const std::string& code, const std::string& amount) {
        const std::string n = std::to_string(i);
        EXPECT_TRUE(enter(c, "add_box" + n + "_num", code));
        EXPECT_TRUE(enter(c, "add_box" + n + "_amount", amount));
    }
    // Gives the number used in calculations. On a joint slip this is the return's share, while
    // dispValue keeps the slip's full amount.
    static double v(FormData* c, const std::string& name) { return c->field(name)->numValue; }
    static std::string s(FormData* c, const std::string& name) { return c->field(name)->value; }
    // Two returns, each with copy 0 of `form` linked to the other's, as the
    // split command leaves them (40 % and 60 %).
    std::pair<FormData*, FormData*> jointSlip(const std::string& form) {
        // The session must have two returns before a slip is made for return index 1.
        session().taxpayerNumber = 2;
        FormData* mine = slip(form, 0, 0);
        FormData* theirs = slip(form, 0, 1);
        // The link has to run both ways, because entries are mirrored through spouseForm.
        mine->spouseForm = theirs;
        theirs->spouseForm = mine;
        // The spouse's 60 is set on the field and only the 40 is typed, so each copy ends with its
        // own percentage.
        theirs->field("percentage")->setFieldValue("60");
        EXPECT_TRUE(enter(mine, "percentage", "40"));
        return {mine, theirs};
    }
};

// ---------------------------------------------------------------- shared slips

TEST_F(Investment, JointT5ReachesEachReturnAsItsShare) {
    auto [mine, theirs] = jointSlip("T5");
    EXPECT_DOUBLE_EQ(v(mine, "percentage_internal"), 0.4);
    EXPECT_TRUE(enter(mine, "box13", "1000"));      // mirrored into the spouse's copy
    // Typed on one copy only; the checks on line17399 below expect both, 500 x 0.4 = 200 here and
    // 500 x 0.6 = 300 for the spouse.
    slot(mine, 1, "34", "500");
    EXPECT_DOUBLE_EQ(v(mine, "box13"), 400);
    EXPECT_DOUBLE_EQ(v(theirs, "box13"), 600);
    EXPECT_EQ(mine->field("box13")->dispValue, "1,000.00") << "the slip's full amount stays shown";
    // The last argument picks the return, so each sum must hold that return's share and not the
    // slip's 1,000.
    EXPECT_DOUBLE_EQ(getFieldSumValue("box13", "T5", 0), 400);
    EXPECT_DOUBLE_EQ(getFieldSumValue("box13", "T5", 1), 600);
    EXPECT_DOUBLE_EQ(v(mine, "line17399"), 200);
    EXPECT_DOUBLE_EQ(v(theirs, "line17399"), 300);
    // A new share rescales every share field and the readers.
    ui->alertsShown.clear();
    // Nothing is retyped in the boxes: box 13 goes from 400 to 1,000 because the share is worked
    // out again from the kept full amount.
    EXPECT_TRUE(enter(mine, "percentage", "100"));
    EXPECT_EQ(ui->lastAlertBody(),
              "You might need to adjust the percentage of corresponding T5 in your spousal return as well.");
    EXPECT_DOUBLE_EQ(v(theirs, "percentage_internal"), 0.6) << "the spouse's share is not changed";
    EXPECT_DOUBLE_EQ(v(mine, "box13"), 1000);
    EXPECT_DOUBLE_EQ(v(mine, "line17399"), 500);
    // An empty or zero percentage means the whole slip.
    EXPECT_TRUE(enter(mine, "percentage", "0"));
    EXPECT_DOUBLE_EQ(v(mine, "percentage_internal"), 1);
    // The limit is inclusive: 100 was accepted above, and the first hundredth over it is refused
    // with an alert.
    EXPECT_FALSE(enter(mine, "percentage", "100.01"));
    EXPECT_EQ(ui->lastAlertBody(), "Can't be greater than 100%.");
}

TEST_F(Investment, JointT3CountsEveryAmountAsTheShare) {
    // The slip: box 26 1,000, of which qualifying pension income (box 31)
    // 300 and eligible death benefits (box 35) 200, all within the tax-free
    // 10,000; lump-sum pension (box 22) 50. Its line 13000 is 50 + (1,000 -
    // 300 - 200) = 550, and the two returns (40 % and 60 %) report exactly
    // that between them.
    auto [mine, theirs] = jointSlip("T3");
    EXPECT_TRUE(enter(mine, "box26", "1000"));
    slot(mine, 1, "31", "300");
    slot(mine, 2, "35", "200");
    slot(mine, 3, "22", "50");
    // 40 %: 20 + (400 - 120 - 80) = 220
    EXPECT_DOUBLE_EQ(v(mine, "box31"), 120);
    EXPECT_DOUBLE_EQ(v(mine, "box35"), 80);
    EXPECT_DOUBLE_EQ(v(mine, "line13000"), 220);
    // 60 %: 30 + (600 - 180 - 120) = 330
    EXPECT_DOUBLE_EQ(v(theirs, "box26"), 600);
    EXPECT_DOUBLE_EQ(v(theirs, "box31"), 180);
    EXPECT_DOUBLE_EQ(v(theirs, "line13000"), 330);
    EXPECT_DOUBLE_EQ(v(mine, "line13000") + v(theirs, "line13000"), 550);
    // What others claimed of the tax-free amount is each return's own: 9,950
    // leaves 50 of it here, 20 + (280 - 50) = 250; the spouse's copy keeps
    // its own (none claimed by others: 330).
    EXPECT_TRUE(enter(mine, "death_benefit_claimed_by_others", "9950"));
    // Of this return's 80 in death benefits only 10,000 - 9,950 = 50 comes off, where before all
    // 80 did. The 280 is box 26 less box 31, 400 - 120.
    EXPECT_DOUBLE_EQ(v(mine, "line13000"), 250);
    EXPECT_EQ(s(theirs, "death_benefit_claimed_by_others"), "");
    EXPECT_DOUBLE_EQ(v(theirs, "line13000"), 330);
    // Cleared so that the checks below start again from the full tax-free amount.
    EXPECT_TRUE(enter(mine, "death_benefit_claimed_by_others", ""));
    // A communal organization's income: box 26, its death benefits with it,
    // goes to line 53650 instead; box 22's 20 stays on line 13000.
    EXPECT_TRUE(enter(mine, "communalOrganization", "X"));
    EXPECT_DOUBLE_EQ(v(mine, "line13000"), 20);
    EXPECT_DOUBLE_EQ(v(mine, "line53650"), 400);
    EXPECT_DOUBLE_EQ(v(theirs, "line53650"), 600);
    // Capital gains lines: 40 % of 100 - 30 - 60 = 40 - 12 - 24 = 4.
    slot(mine, 4, "52", "100");
    slot(mine, 5, "54", "30");
    slot(mine, 6, "58", "60");
    EXPECT_DOUBLE_EQ(v(mine, "line17599"), 4);
    // Box 54's share alone, 30 x 0.4.
    EXPECT_DOUBLE_EQ(v(mine, "line10686"), 12);
}

TEST_F(Investment, T3EntryAdviceAndCountrySplit) {
    FormData* c = slip("T3");
    // Alerts are compared with this count and not with zero, so whatever was shown while the slip
    // was made does not matter.
    const size_t alerts = ui->alertsShown.size();
    EXPECT_TRUE(enter(c, "add_box1_num", "24"));
    // Box 24 is the trust's business: a note of where it goes, no T2125,
    // beside the box rather than in an alert that would take the keys of
    // the amount typed next.
    EXPECT_EQ(ui->alertsShown.size(), alerts);
    // A hard assertion, since the next lines index into the list.
    ASSERT_EQ(ui->fieldNotes.size(), 1u);
    EXPECT_EQ(ui->fieldNotes[0].form, "T3");
    EXPECT_EQ(ui->fieldNotes[0].field, "add_box1_num");
    EXPECT_NE(ui->fieldNotes[0].text.find("line 13500"), std::string::npos);
    EXPECT_EQ(ui->fieldNotes[0].text.find("Please also use form T2125"), std::string::npos);
    EXPECT_TRUE(enter(c, "add_box1_amount", "400"));
    // Box 35's note the same way; the same code typed again is no news.
    EXPECT_TRUE(enter(c, "add_box2_num", "35"));
    ASSERT_EQ(ui->fieldNotes.size(), 2u);
    // Box 35 is entered as the slip shows it; the form applies the tax-free
    // amount itself.
    EXPECT_EQ(ui->fieldNotes[1].text.rfind("Enter box 35, eligible death benefits, as shown on the slip", 0), 0u);
    EXPECT_NE(ui->fieldNotes[1].text.find("Up to $10,000 of the death benefits for one death is tax-free"),
              std::string::npos);
    EXPECT_EQ(ui->fieldNotes[1].text.find("exceed"), std::string::npos);
    EXPECT_TRUE(enter(c, "add_box2_num", "35"));
    EXPECT_EQ(ui->fieldNotes.size(), 2u);
    EXPECT_EQ(ui->alertsShown.size(), alerts);
    // Empties the code so that slot 2 can be reused for box 33.
    EXPECT_TRUE(enter(c, "add_box2_num", ""));
    slot(c, 2, "33", "50");
    // The advice does not refuse the choice: the entry is accepted and both foreign amounts move
    // from country 0, which stands for no designation, to country 3.
    EXPECT_TRUE(enter(c, "foreign_country", "3"));
    EXPECT_EQ(ui->lastAlertBody(), "Don't designate foreign country if you only have foreign income from one country.");
    EXPECT_DOUBLE_EQ(v(c, "box24_country3"), 400);
    EXPECT_DOUBLE_EQ(v(c, "box33_country3"), 50);
    EXPECT_DOUBLE_EQ(v(c, "box24_country0"), 0);
    // Going back must empty country 3 as well as fill country 0, or the same 400 would count
    // twice.
    EXPECT_TRUE(enter(c, "foreign_country", "0"));
    EXPECT_DOUBLE_EQ(v(c, "box24_country0"), 400);
    EXPECT_DOUBLE_EQ(v(c, "box24_country3"), 0);
}

TEST_F(Investment, T5DeathOfSpouseAndCountries) {
    FormData* c = slip("T5");
    slot(c, 1, "19", "500");
    slot(c, 2, "191", "200");
    // Box 19's 500 takes the place of box 191's own 200 (500, not 700), and box 19 drops to 0 so
    // the amount is counted once.
    EXPECT_TRUE(enter(c, "death_of_spouse", "X"));
    EXPECT_DOUBLE_EQ(v(c, "box191"), 500) << "replaced, not added to";
    EXPECT_DOUBLE_EQ(v(c, "box19"), 0);
    // Removing the mark brings back both amounts, because they are worked out again from the
    // slots, which the mark leaves as typed.
    EXPECT_TRUE(enter(c, "death_of_spouse", ""));
    EXPECT_DOUBLE_EQ(v(c, "box19"), 500);
    EXPECT_DOUBLE_EQ(v(c, "box191"), 200);

    slot(c, 3, "15", "100");
    EXPECT_TRUE(enter(c, "foreign_country", "2"));
    EXPECT_DOUBLE_EQ(v(c, "box15_country2"), 100);
    EXPECT_DOUBLE_EQ(v(c, "box15_country0"), 0);
    // The slip has country fields 0 to 4. A choice outside them puts the amount in none, and the
    // earlier country 2 amount must go too.
    EXPECT_TRUE(enter(c, "foreign_country", "7"));
    for (int j = 0; j <= 4; ++j) EXPECT_DOUBLE_EQ(v(c, "box15_country" + std::to_string(j)), 0) << j;

    // Only the code of slot 3 changes; the 100 typed for box 15 stays in the slot and now counts
    // for the new box.
    EXPECT_TRUE(enter(c, "add_box3_num", "17-135"));
    EXPECT_EQ(ui->lastAlertBody(),
              "You need to use form T2125 to claim your royalties that have expenses associated with them.");
    EXPECT_DOUBLE_EQ(v(c, "box17-135"), 100);
}

// ---------------------------------------------------------------- T5013

TEST_F(Investment, T5013RecountTextSlotsAndCountries) {
    FormData* c = slip("T5013");
    slot(c, 1, "116", "1000");
    // The same code in two slots is summed, sign included: 1,000 - 300 = 700. The slots need not
    // be adjacent.
    slot(c, 5, "116", "-300");
    EXPECT_DOUBLE_EQ(v(c, "box116"), 700);
    EXPECT_DOUBLE_EQ(v(c, "earnedIncome"), 700);
    EXPECT_EQ(s(c, "netfile"), "1");
    // Text slots: box 189 gathers "4" and "B" in slot order.
    EXPECT_TRUE(enter(c, "other_box2_num", "189"));
    EXPECT_TRUE(enter(c, "other_box2", "4"));
    EXPECT_TRUE(enter(c, "other_box3_num", "189"));
    EXPECT_TRUE(enter(c, "other_box3", "B"));
    EXPECT_EQ(s(c, "box189"), "4B");
    ui->alertsShown.clear();
    // The text gathered in box 189 chooses which box 186 field receives the amount, so the text
    // slots are filled first here.
    slot(c, 2, "186", "1000");
    EXPECT_EQ(ui->lastAlertBody(), "Please add form T2038(IND) to claim Investment Tax Credit.");
    EXPECT_DOUBLE_EQ(v(c, "box186_4B"), 1000);
    EXPECT_DOUBLE_EQ(v(c, "box186_0"), 0);
    // With slot 3 emptied, box 189 is down to slot 2's text, which the next entry makes "5". The
    // amount then leaves the 4B field.
    EXPECT_TRUE(enter(c, "other_box3_num", ""));
    EXPECT_TRUE(enter(c, "other_box2", "5"));
    // Under code 5 the field holds 50 of the 1,000, that is 5 %, while under 4B it held the whole
    // amount.
    EXPECT_DOUBLE_EQ(v(c, "box186_5"), 50);
    EXPECT_DOUBLE_EQ(v(c, "box186_4B"), 0);
    EXPECT_FALSE(enter(c, "other_box4_num", "101")) << "text slots hold the text codes only";
    // Foreign income by country: set, not added.
    EXPECT_TRUE(enter(c, "foreign_country_code2", "USA"));
    slot(c, 3, "171", "40");
    ui->alertsShown.clear();
    EXPECT_TRUE(enter(c, "add_box3_code", "usa"));
    EXPECT_EQ(ui->alertsShown.size(), 1u) << "a foreign code is advised on even when designated";
    EXPECT_DOUBLE_EQ(v(c, "nonBusi431_country2"), 40);
    EXPECT_DOUBLE_EQ(v(c, "nonBusi431_country0"), 0);
    slot(c, 4, "171", "60");
    EXPECT_TRUE(enter(c, "add_box4_code", "USA"));
    EXPECT_DOUBLE_EQ(v(c, "box171"), 100);
    // Box 171 adds both slots, 40 + 60 = 100, but the country field keeps the later slot's 60.
    EXPECT_DOUBLE_EQ(v(c, "nonBusi431_country2"), 60);
    ui->alertsShown.clear();
    // A Canadian code gives no advice, and slot 3's 40 falls back to country 0.
    EXPECT_TRUE(enter(c, "add_box3_code", "CAD"));
    EXPECT_TRUE(ui->alertsShown.empty());
    EXPECT_DOUBLE_EQ(v(c, "nonBusi431_country0"), 40);
    EXPECT_EQ(s(c, "nonBusi431_country4"), "") << "country 4 is never written";
}

TEST_F(Investment, T5013IncomeByKindAndPeriods) {
    struct Row {
        const char* what;
        std::vector<std::pair<const char*, const char*>> slots;
        std::vector<std::pair<const char*, double>> expected;
    };
    const Row rows[] = {
        {"business before professional",
         {{"116", "10"}, {"120", "20"}, {"118", "1000"}, {"121", "2000"}, {"236", "5"}},
         {{"line13499", 1000}, {"line13699", 0}, {"line13500_1", 5}, {"line13900_1", 0}}},
        {"commission with its additions",
         {{"122", "10"}, {"123", "700"}, {"236", "5"}},
         {{"line13899", 700}, {"line13900_1", 5}, {"line14099", 0}}},
        {"farming", {{"101", "10"}, {"125", "800"}}, {{"line14099", 800}, {"line14299", 0}}},
        {"fishing", {{"126", "10"}, {"127", "900"}}, {{"line14299", 900}}},
        {"rental apart", {{"107", "-10"}, {"117", "400"}, {"116", "5"}, {"118", "30"}},
         {{"line12599", 400}, {"line13499", 30}}},
        {"positive parts only", {{"101", "-50"}, {"103", "40"}, {"124", "-500"}, {"237", "200"}},
         {{"only_income", 40}}},
        {"box 124 and 237 as one term", {{"124", "-500"}, {"237", "700"}, {"236", "30"}},
         {{"only_income", 230}}},
    };
    // A new copy for each row keeps one row's slots out of the next. After the loop the number is
    // one past the last copy used, so the period checks below also get a blank slip.
    int copy = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        FormData* c = slip("T5013", copy++);
        int i = 1;
        for (const auto& [code, amount] : r.slots) slot(c, i++, code, amount);
        for (const auto& [name, value] : r.expected) EXPECT_DOUBLE_EQ(v(c, name), value) << name;
        EXPECT_DOUBLE_EQ(v(c, "line13700_1") + v(c, "line14100_1") + v(c, "line14300_1"), 0);
    }

    // Capital gains of 2024 split at June 25.
    struct Period {
        const char* start[3];
        const char* end[3];
        double first, second;
    };
    // Box 151 goes to the second period unless the fiscal period ended before
    // June 25, also when the fiscal period spans that date.
    const Period periods[] = {{{"2024", "1", "1"}, {"2024", "12", "31"}, 10, 920},
                              {{"2024", "1", "1"}, {"2024", "6", "24"}, 910, 20},
                              {{"2024", "6", "25"}, {"2025", "3", "31"}, 10, 920},
                              {{"", "", ""}, {"", "", ""}, 10, 920}};
    FormData* c = slip("T5013", copy);
    slot(c, 1, "151", "900");
    slot(c, 2, "270", "10");
    slot(c, 3, "271", "20");
    for (const Period& p : periods) {
        const char* parts[] = {"year", "month", "day"};
        // One slip is reused, so all six date parts are overwritten before the result is read; the
        // mixed dates in between are not checked.
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(enter(c, std::string("fiscal_start_") + parts[k], p.start[k]));
            EXPECT_TRUE(enter(c, std::string("fiscal_end_") + parts[k], p.end[k]));
        }
        EXPECT_DOUBLE_EQ(v(c, "line17399"), p.first) << p.start[0] << "-" << p.end[1];
        EXPECT_DOUBLE_EQ(v(c, "line17400"), p.second) << p.start[0] << "-" << p.end[1];
    }
}

TEST_F(Investment, T5013Identification) {
    FormData* c = slip("T5013");
    EXPECT_EQ(s(c, "accounting_method_accrual"), "X");
    EXPECT_TRUE(enter(c, "accounting_method_cash", "X"));
    // The two accounting marks exclude each other, and accrual is the default on a new slip.
    EXPECT_EQ(s(c, "accounting_method_accrual"), "");
    EXPECT_TRUE(enter(c, "partnership_address1", "12 Main St,"));
    EXPECT_TRUE(enter(c, "partnership_address2", "Ottawa"));
    EXPECT_EQ(s(c, "partnership_address"), "12 Main St, Ottawa");
    EXPECT_FALSE(s(c, "sudo_field").empty());
    auto* sup = dynamic_cast<FormDataSup*>(c);
    ASSERT_NE(sup, nullptr);
    ASSERT_NE(sup->subFormList("T2043CC"), nullptr);
    // The list of attached sub-forms must exist from the start, even with nothing in it.
    EXPECT_TRUE(sup->subFormList("T2043CC")->empty());
    EXPECT_TRUE(session().taxpayers[0]->form("T5013")->isSupForm);
    EXPECT_EQ(session().taxpayers[0]->form("T5013")->formAlias, "Statement of Partnership Income");
}

TEST_F(Investment, T5013FilingTableAndGetters) {
    auto* c = dynamic_cast<FormDataSFD*>(slip("T5013"));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->fieldCount, 4);
    const char* codes[] = {"8299", "9659", "9946", "9951"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(c->getNetfileFieldName(r), codes[r]);
        EXPECT_EQ(c->getNetfileFieldType(r), "$");
        EXPECT_EQ(c->getNetfileFieldValueType(r), std::string("$line") + codes[r]);
    }
    // Turns a getter's answer into text that can be compared: flags become YES or NO, and a name
    // without a getter fails the check and gives "?".
    auto get = [&](const char* name) {
        auto a = callGetter(*c, name);
        EXPECT_TRUE(a.has_value()) << name;
        return a ? (a->isFlag ? std::string(a->yes ? "YES" : "NO") : a->text) : std::string("?");
    };
    EXPECT_EQ(FormT5013::getters().names().size(), 27u);
    EXPECT_FALSE(callGetter(*c, "trigger").has_value()) << "only the table's getters answer";

    // Only business income, no gross: line 8299 gives 1, line 9659 nothing.
    slot(c, 1, "116", "1000");
    EXPECT_EQ(get("line8299"), "1");
    // The code follows which income boxes are filled: 02 with business income in box 116, then 01
    // once box 107 has an amount, then 05 for farming on the other slip.
    EXPECT_EQ(get("business_code"), "02");
    EXPECT_EQ(get("line9659"), "0");
    slot(c, 2, "118", "25000.40");
    EXPECT_EQ(get("line8299"), "25000");
    slot(c, 3, "107", "5");
    EXPECT_EQ(get("business_code"), "01") << "rental first";

    FormData* farm = slip("T5013", 1);
    slot(farm, 1, "101", "500");
    EXPECT_EQ(callGetter(*farm, "line9659")->text, "1");
    EXPECT_EQ(callGetter(*farm, "business_code")->text, "05");
    slot(farm, 2, "126", "10");
    EXPECT_EQ(callGetter(*farm, "line9659")->text, "0");
    EXPECT_EQ(callGetter(*farm, "business_code")->text, "05");

    // Identification getters.
    struct Share {
        const char* entered;
        const char* answer;
    };
    // The answer is four digits, two for whole percent and two for hundredths, padded with zeros:
    // 5.05 becomes 0505. 100 does not fit that form, so the text is empty and the flag read next
    // is NO.
    for (const Share& sh : {Share{"12.5", "1250"}, Share{"5.05", "0505"}, Share{"100", ""}}) {
        EXPECT_TRUE(enter(c, "box005", sh.entered));
        EXPECT_EQ(get("percentage_of_partnership"), sh.answer) << sh.entered;
    }
    EXPECT_EQ(get("IsPercentageOfPartnership"), "NO");
    // Without a name the answer is a single space, not an empty string.
    EXPECT_EQ(get("business_name"), " ");
    EXPECT_TRUE(enter(c, "partnership_name", "Northern Lights Resource Partnership"));   // 36 characters
    // Cut to 30 characters.
    EXPECT_EQ(get("business_name"), "Northern Lights Resource Partn");
    EXPECT_TRUE(enter(c, "partnership_address1", "400 Long Avenue East Unit 1200,"));
    EXPECT_TRUE(enter(c, "partnership_address2", "Ottawa"));
    // The first address line is 30 characters without its comma. The short forms stop there, while
    // the long one keeps the comma and the city.
    EXPECT_EQ(get("street_address"), "400 Long Avenue East Unit 1200");
    EXPECT_EQ(get("business_address"), "400 Long Avenue East Unit 1200");
    EXPECT_EQ(get("business_address_long"), "400 Long Avenue East Unit 1200, Ottawa");
    EXPECT_EQ(get("IsBusinessAddress"), "YES");
    EXPECT_EQ(get("IsPartnershipId"), "YES");
    EXPECT_EQ(get("IsTaxShelterId"), "YES");
    EXPECT_TRUE(enter(c, "tax_shelter_id", "12345"));
    // The getter adds the TS prefix; the field itself keeps what was typed.
    EXPECT_EQ(get("tax_shelter_id_number"), "TS12345");
    // A tax shelter number turns the partnership number's flag off, though both flags were YES
    // while it was empty.
    EXPECT_EQ(get("IsPartnershipId"), "NO");
    EXPECT_EQ(get("accounting_method"), "1");
    EXPECT_EQ(get("IsLastYearBusiness"), "NO");
    EXPECT_TRUE(enter(c, "fiscal_start_year", "2024"));
    EXPECT_TRUE(enter(c, "fiscal_start_month", "1"));
    // A date is given only when year, month and day are all present; month and day are then padded
    // to two digits.
    EXPECT_EQ(get("period_from"), "");
    EXPECT_TRUE(enter(c, "fiscal_start_day", "1"));
    EXPECT_EQ(get("period_from"), "20240101");
    EXPECT_EQ(get("period_fromXML"), "2024-01-01");
}

TEST_F(Investment, T5013FilingValuesRoundOnceAndBuildTextNodes) {
    FormData* c = slip("T5013");
    slot(c, 1, "116", "1000");
    slot(c, 2, "118", "0.50");
    auto* sfd = dynamic_cast<FormDataSFD*>(c);
    // Half away from zero, once: 0.50 is 1, -0.50 is -1; no "-0".
    EXPECT_EQ(callGetter(*c, "line8299")->text, "1");
    EXPECT_EQ(*filingRowValue(*sfd, 0), "1");
    slot(c, 2, "118", "-0.50");
    EXPECT_EQ(callGetter(*c, "line8299")->text, "-1");
    // -0.30 rounds to zero and must lose its sign.
    slot(c, 3, "237", "-0.30");
    EXPECT_EQ(callGetter(*c, "line9951")->text, "0");
    EXPECT_FALSE(filingRowValue(*sfd, 3).has_value()) << "a 0 files nothing";
    EXPECT_FALSE(filingRowValue(*sfd, 1).has_value()) << "line 9659 answers 0";

    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr root = xmlNewNode(nullptr, BAD_CAST "SFD");
    // The document owns the root from here on, so freeing the document below also frees the nodes.
    xmlDocSetRootElement(doc, root);
    EXPECT_TRUE(enter(c, "partnership_name", "Smith & Sons"));
    addTextElement(root, "BusinessName", callGetter(*c, "business_name")->text);
    addTextElement(root, "Note", "a<b>c");
    // Two lines are written, 8299 and 9946; the other two rows answer 0 and are skipped.
    EXPECT_EQ(appendReturnLines(root, *sfd), 2);
    xmlChar* out = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc, &out, &size);
    // Copied with its size before xmlFree releases the buffer that libxml2 allocated.
    const std::string xml(reinterpret_cast<const char*>(out), static_cast<size_t>(size));
    xmlFree(out);
    xmlFreeDoc(doc);
    // Names are passed in as plain text, and the ampersand must come out escaped exactly once.
    EXPECT_NE(xml.find("<BusinessName>Smith &amp; Sons</BusinessName>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Note>a&lt;b&gt;c</Note>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<ReturnLine><FieldCode>8299</FieldCode><FieldValue>-1</FieldValue></ReturnLine>"),
              std::string::npos)
        << xml;
    // 1,000 - 0.30 = 999.70 files as 1000.
    EXPECT_NE(xml.find("<ReturnLine><FieldCode>9946</FieldCode><FieldValue>1000</FieldValue></ReturnLine>"),
              std::string::npos)
        << xml;
}

// ---------------------------------------------------------------- T5004, T5003

TEST_F(Investment, T5004RowsComeFromTheSlipsInOrder) {
    // The claim form exists before the slips are filled, so each check below also shows that it
    // follows later changes in them.
    FormData* claim = slip("T5004");
    FormData* p = slip("T5013");
    EXPECT_TRUE(enter(p, "partnership_name", "Alpha LP"));
    slot(p, 1, "104", "-500");
    slot(p, 2, "137", "200");
    // -1 while there is nothing to claim, 0 once rows exist. Losses on a T5013 count only when it
    // has a tax shelter number.
    EXPECT_EQ(claim->printNum(), -1) << "no tax shelter number yet";
    EXPECT_TRUE(enter(p, "tax_shelter_id", "12345"));
    // A loss is claimed as a positive amount: box 104's -500 becomes 500.
    EXPECT_DOUBLE_EQ(v(claim, "loss1"), 500);
    EXPECT_EQ(s(claim, "line1"), "12200");
    EXPECT_DOUBLE_EQ(v(claim, "loss2"), 200);
    EXPECT_EQ(s(claim, "line2"), "21700");
    EXPECT_EQ(s(claim, "tax_shelter_id_number2"), "12345");
    EXPECT_EQ(s(claim, "tax_shelter_name2"), "Alpha LP");
    EXPECT_DOUBLE_EQ(v(claim, "line67650"), 700);
    EXPECT_EQ(claim->printNum(), 0);

    // Farming loss net of box 124; a net gain gives no row.
    slot(p, 3, "101", "-300");
    slot(p, 4, "124", "100");
    // -300 + 100 leaves a loss of 200. Its row goes between the two existing ones, pushing the
    // 21700 row down to row 3.
    EXPECT_DOUBLE_EQ(v(claim, "loss2"), 200);
    EXPECT_EQ(s(claim, "line2"), "14100");
    EXPECT_EQ(s(claim, "line3"), "21700");
    // -300 + 400 is a gain of 100, so the farming row disappears and the 21700 row moves back up.
    slot(p, 4, "124", "400");
    EXPECT_EQ(s(claim, "line2"), "21700");

    // T5003 rows follow every T5013 row.
    FormData* t = slip("T5003");
    EXPECT_TRUE(enter(t, "box1", "TS0099"));
    EXPECT_TRUE(enter(t, "tax_shelter_name1", "Beta Films"));
    EXPECT_TRUE(enter(t, "box10", "150"));
    EXPECT_TRUE(enter(t, "box13", "40"));
    EXPECT_TRUE(enter(t, "box11", "70"));
    EXPECT_TRUE(enter(t, "box12", "221"));
    // Rows 3 to 5 come from boxes 10, 11 and 13 in that order, whatever order they were typed in.
    // Box 11's row carries the line code typed in box 12.
    const std::vector<std::pair<double, std::string>> rows = {
        {500, "12200"}, {200, "21700"}, {150, "22100"}, {70, "221"}, {40, "34900"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_DOUBLE_EQ(v(claim, "loss" + n), rows[i].first) << n;
        EXPECT_EQ(s(claim, "line" + n), rows[i].second) << n;
    }
    EXPECT_EQ(s(claim, "tax_shelter_name3"), "Beta Films");
    EXPECT_EQ(s(claim, "tax_shelter_id_number3"), "TS0099");
    // 500 + 200 + 150 + 70 + 40.
    EXPECT_DOUBLE_EQ(v(claim, "line67650"), 960);

    // Without its number the T5013 gives no rows; the rows move up and the
    // freed rows are cleared.
    EXPECT_TRUE(enter(p, "tax_shelter_id", ""));
    // Only the three T5003 rows are left, 150 + 70 + 40 = 260, so row 4 is the first that must be
    // blank, its name included.
    EXPECT_EQ(s(claim, "line1"), "22100");
    EXPECT_EQ(s(claim, "line4"), "");
    EXPECT_EQ(s(claim, "tax_shelter_name4"), "");
    EXPECT_DOUBLE_EQ(v(claim, "loss4"), 0);
    EXPECT_DOUBLE_EQ(v(claim, "line67650"), 260);
}

TEST_F(Investment, T5004TellsWhenMoreThanNineAmountsQualify) {
    FormData* claim = slip("T5004");
    FormData* p = slip("T5013");
    EXPECT_TRUE(enter(p, "tax_shelter_id", "777"));
    // Ten qualifying amounts of 1 to 10 on one slip, two more on a T5003.
    const char* codes[] = {"104", "114", "116", "120", "122", "101", "103", "107"};
    for (int i = 0; i < 8; ++i) slot(p, i + 1, codes[i], "-" + std::to_string(i + 1));
    slot(p, 9, "137", "9");
    // Nine amounts fill the form exactly. Clearing here means that the alert counted below can
    // only come from the tenth.
    ui->alertsShown.clear();
    slot(p, 10, "210", "10");
    EXPECT_DOUBLE_EQ(v(claim, "dropped_rows"), 1);
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_NE(ui->lastAlertBody().find("room for 9 claims"), std::string::npos) << ui->lastAlertBody();
    FormData* t = slip("T5003");
    // These rows need no number in box 1, unlike those of a T5013. Both fall past the ninth row
    // and raise the count from 1 to 3.
    EXPECT_TRUE(enter(t, "box10", "150"));
    EXPECT_TRUE(enter(t, "box13", "40"));
    EXPECT_DOUBLE_EQ(v(claim, "dropped_rows"), 3);
    // The ninth row is still box 137's; later amounts do not displace earlier ones, and the total
    // covers just the rows shown.
    EXPECT_EQ(s(claim, "line9"), "21700");
    EXPECT_DOUBLE_EQ(v(claim, "line67650"), 45) << "1 + 2 + ... + 9";
    ui->alertsShown.clear();
    // The amount changes but still three rows are left out, so there is nothing new to tell.
    EXPECT_TRUE(enter(t, "box13", "41"));
    EXPECT_TRUE(ui->alertsShown.empty()) << "told again only when more are left out";
}

TEST_F(Investment, T5004ReadsTheSlipsOfItsOwnReturn) {
    session().taxpayerNumber = 2;
    FormData* mine = slip("T5004", 0, 0);
    FormData* theirs = slip("T5004", 0, 1);
    FormData* t = slip("T5003", 0, 1);
    // The changed slip belongs to return 1 while return 0 is current. The claim must look up slips
    // by the return it belongs to, not by the one on screen.
    session().currTaxpayer = 0;   // the taxpayer's return on screen
    t->field("box10")->setFieldValue("150");
    EXPECT_DOUBLE_EQ(v(theirs, "loss1"), 150);
    EXPECT_DOUBLE_EQ(v(mine, "loss1"), 0);
    EXPECT_EQ(s(mine, "line1"), "");
}

TEST_F(Investment, T5003RoutesBox11ByItsCode) {
    FormData* c = slip("T5003");
    const char* lines[] = {"line12600", "line13500", "line14100", "line14300",
                           "line21700", "line22100", "line22400", "line23200"};
    // Lists every line that holds an amount, so comparing the whole list also catches an amount
    // left behind on the previous line. The local v hides the helper of that name, hence the
    // direct read of numValue.
    auto nonZero = [&] {
        std::vector<std::string> v;
        for (const char* l : lines)
            if (c->field(l)->numValue != 0) v.push_back(l);
        return v;
    };
    EXPECT_TRUE(enter(c, "box11", "2500"));
    EXPECT_TRUE(enter(c, "box12", "217"));
    EXPECT_EQ(nonZero(), std::vector<std::string>{"line21700"});
    EXPECT_DOUBLE_EQ(v(c, "line21700"), 2500);
    EXPECT_TRUE(enter(c, "box12", "221"));
    EXPECT_EQ(nonZero(), std::vector<std::string>{"line22100"});
    // Carrying charges reach the return's line 22100.
    EXPECT_DOUBLE_EQ(getFieldValue("line22100", "T1", 0, 0).num(), 2500);
    // The code is compared as a number, so 126.0 is 126.
    EXPECT_TRUE(enter(c, "box12", "126.0"));
    EXPECT_EQ(nonZero(), std::vector<std::string>{"line12600"});
    // A code outside the list, or a full five-digit line number, puts the amount on none of these
    // lines.
    for (const char* none : {"300", "12600"}) {
        EXPECT_TRUE(enter(c, "box12", none));
        EXPECT_TRUE(nonZero().empty()) << none;
    }
    FormData* other = slip("T5003", 1);
    EXPECT_TRUE(enter(other, "box11", "100"));
    EXPECT_TRUE(enter(other, "box12", "126"));
    // The loop above left this slip with a code that routes nowhere; it has to be 126 again for
    // the sum 2,500 + 100 = 2,600.
    EXPECT_TRUE(enter(c, "box12", "126"));
    EXPECT_DOUBLE_EQ(getFieldSumValue("line12600", "T5003", 0), 2600);
}

} // namespace
} // namespace t1::test
