// The T1134 family: the summary, the key table of reporting entities and
// foreign affiliates, and how the other forms refer to its rows.
#include "tests/forms/FormCases.h"

#include "forms/foreign/T1134.h"
#include "forms/foreign/T11341.h"
#include "forms/foreign/T11341s1.h"
#include "forms/foreign/T11341s2.h"
#include "forms/foreign/T11341s3.h"
#include "forms/foreign/T11341s4.h"
#include "forms/foreign/T11341s5.h"
#include "forms/foreign/T1134KEY.h"
#include "forms/foreign/T1134s1.h"
#include "forms/foreign/T1134s2.h"
#include "forms/slips/Getters.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"
#include "platform/testing/ScriptedPlatform.h"

#include <string>

namespace t1::test {
namespace {

class T1134Forms : public FormCases {
protected:
    FormT1134& summary() {
        at("T1134.currency");   // builds the summary
        return *dynamic_cast<FormT1134*>(slip("T1134", 0));
    }
    FormT1134KEY& key(int copy) {
        at("T1134KEY#" + std::to_string(copy) + ".fa_name1");
        return *dynamic_cast<FormT1134KEY*>(slip("T1134KEY", copy));
    }
    std::string text(const std::string& ref) {
        FieldData* f = at(ref);
        return f ? f->value : std::string();
    }
    // The message of a refused entry, "" when it was accepted.
    std::string refusal(const std::string& ref, const std::string& typed) {
        const size_t before = ui->alertsShown.size();
        if (enter(ref, typed)) return ui->alertsShown.size() == before ? "" : "accepted with a message";
        return ui->lastAlertBody();
    }
};

// ---------------------------------------------------------------- summary

TEST_F(T1134Forms, SummaryTakesTheFilerFromTheIdentification) {
    struct Row {
        const char* first;
        const char* name;
        const char* initial;
        const char* initials;
    };
    const Row rows[] = {
        {"Ann Marie", "Ann", "Marie", "Ma"},   // the whole second word; the document takes two letters
        {"Ann", "Ann", "", ""},
        {"Ann  Marie", "Ann", "", ""},         // two blanks: the second piece is empty
        {"Ann Marie Louise", "Ann", "Marie", "Ma"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first);
        ASSERT_TRUE(enter("ID.first_name", r.first));
        EXPECT_EQ(text("T1134.first_name"), r.name);
        EXPECT_EQ(text("T1134.initial"), r.initial);
        EXPECT_EQ(summary().initials(), r.initials);
        EXPECT_EQ(text("T1134KEY.taxpayer_first_name"), r.name);
        EXPECT_EQ(text("T1134KEY.taxpayer_initial"), r.initial);
    }
    ASSERT_TRUE(enter("ID.last_name", "Tremblay"));
    ASSERT_TRUE(enter("ID.SIN", "046454286"));
    EXPECT_EQ(text("T1134.last_name"), "Tremblay");
    EXPECT_EQ(text("T1134.SIN"), "046454286");
}

TEST_F(T1134Forms, SummaryAddressAndPeriod) {
    FormT1134& s = summary();
    EXPECT_TRUE(s.IsOTHAddress());   // no country code yet counts as other
    ASSERT_TRUE(enter("T1134.country_code", "can"));
    EXPECT_TRUE(s.IsOTHAddress());
    EXPECT_FALSE(s.IsCANAddress());
    ASSERT_TRUE(enter("T1134.country_code", "CAN"));
    EXPECT_TRUE(s.IsCANAddress());
    EXPECT_FALSE(s.IsOTHAddress());

    ASSERT_TRUE(enter("T1134.province_OTH", "Bavaria"));
    ASSERT_TRUE(enter("T1134.province_CAN", "ON"));
    EXPECT_EQ(text("T1134.province_prt"), "ON");
    ASSERT_TRUE(enter("T1134.postal_code_OTH", "80331"));
    EXPECT_EQ(text("T1134.postal_code_prt"), "80331");
    ASSERT_TRUE(enter("T1134.zip_code_USA", "90210"));
    EXPECT_EQ(text("T1134.postal_code_prt"), "90210");
    ASSERT_TRUE(enter("T1134.postal_code_CAN", "K1A0B1"));
    EXPECT_EQ(text("T1134.postal_code_prt"), "K1A 0B1");

    // The taxation year starts in 2024 (preset); a date lacking its day is not written.
    ASSERT_TRUE(enter("T1134.from_month", "1"));
    EXPECT_EQ(s.periodFrom(), "");
    ASSERT_TRUE(enter("T1134.from_day", "5"));
    EXPECT_EQ(s.periodFrom(), "2024-01-05");
    ASSERT_TRUE(enter("T1134.street", "Rue Sainte-Catherine Ouest"));
    EXPECT_EQ(s.street(), "Rue Sainte-Catherine");   // 20 characters
}

TEST_F(T1134Forms, SummaryAnswersAndCurrency) {
    FormT1134& s = summary();
    EXPECT_EQ(s.groupReporting(), "");
    ASSERT_TRUE(enter("T1134.group", "X"));
    EXPECT_EQ(s.groupReporting(), "1");
    ASSERT_TRUE(enter("T1134.entity", "X"));   // ticking one answer clears the other
    EXPECT_EQ(text("T1134.group"), "");
    EXPECT_EQ(s.groupReporting(), "0");
    ASSERT_TRUE(enter("T1134.submit_chart_no", "X"));
    EXPECT_EQ(s.submitChart(), "0");

    const std::string message =
        "Functional Currency code should only be populated for 'Corporation or Partnership' T1134 transmissions.";
    ASSERT_TRUE(enter("T1134.corporation", "X"));
    EXPECT_EQ(refusal("T1134.currency", "USD"), "");
    EXPECT_EQ(refusal("T1134.individual", "X"), message);
    EXPECT_EQ(text("T1134.corporation"), "X");
    ASSERT_TRUE(enter("T1134.currency", ""));
    ASSERT_TRUE(enter("T1134.individual", "X"));
    EXPECT_EQ(text("T1134.corporation"), "");   // one kind of filer
    EXPECT_EQ(refusal("T1134.currency", "USD"), message);
    EXPECT_EQ(text("T1134.currency"), "");
}

TEST_F(T1134Forms, SummaryActionCodeFollowsTheFilingMarks) {
    struct Row {
        const char* filed;
        const char* changed;
        const char* amended;
        const char* code;
        const char* status;
    };
    const Row rows[] = {
        {"", "", "", "1", ""},
        {"", "", "X", "3", "AMENDED"},
        {"2025-04-01", "", "", "2", ""},
        {"2025-04-01", "2025-05-02", "", "3", "AMENDED"},
        {"2025-04-01", "2025-05-02", "X", "3", "AMENDED"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.filed) + "/" + r.changed + "/" + r.amended);
        at("ID.T1134Netfiled")->setFieldValue(r.filed);
        at("ID.T1134Amended")->setFieldValue(r.changed);
        at("T1134.amended")->setFieldValue(r.amended);
        EXPECT_EQ(summary().summaryActionCode(), r.code);
        EXPECT_EQ(text("T1134.amendStatus"), r.status);
    }
}

TEST_F(T1134Forms, SupplementsAttachedCountTheNamedAffiliates) {
    EXPECT_EQ(summary().suppAttached(), "");
    for (int i = 0; i < 3; ++i) slip("T11341", i);
    slip("T11341", 0)->field("fa_name")->setFieldValue("Alpha GmbH");
    slip("T11341", 2)->field("fa_name")->setFieldValue("Gamma SA");
    EXPECT_NEAR(value("T1134.supp_attached"), 2, 0.001);
    EXPECT_EQ(summary().suppAttached(), "2");
}

// ---------------------------------------------------------------- key table

TEST_F(T1134Forms, KeyRowsShowTheirEntities) {
    ASSERT_TRUE(enter("ID.first_name", "Marie"));
    ASSERT_TRUE(enter("ID.last_name", "Roy"));
    ASSERT_TRUE(enter("ID.SIN", "046454286"));
    key(0);
    key(1);
    ASSERT_TRUE(enter("T1134KEY.person_first_name1", "Paul"));   // the filer stays row 1 of the first table
    ASSERT_TRUE(enter("T1134KEY.person_first_name3", "Luc"));
    ASSERT_TRUE(enter("T1134KEY.person_initial3", "J"));
    ASSERT_TRUE(enter("T1134KEY.person_last_name3", "Roy"));
    ASSERT_TRUE(enter("T1134KEY.person_first_name4", "Eve"));
    ASSERT_TRUE(enter("T1134KEY.person_last_name4", "Roy"));
    ASSERT_TRUE(enter("T1134KEY.corp_name2", "Roy Holdings Inc."));
    ASSERT_TRUE(enter("T1134KEY.corp_BN2", "123456782RC0001"));
    ASSERT_TRUE(enter("T1134KEY.trust_name1", "Roy Family Trust"));
    ASSERT_TRUE(enter("T1134KEY.partnership_name10", "Roy LP"));
    ASSERT_TRUE(enter("T1134KEY.fa_name4", "Delta BV"));
    ASSERT_TRUE(enter("T1134KEY.fa_tax_id4", "nl123"));
    ASSERT_TRUE(enter("T1134KEY#1.person_first_name1", "Anne"));
    ASSERT_TRUE(enter("T1134KEY#1.person_last_name1", "Roy"));
    ASSERT_TRUE(enter("T1134KEY#1.person_SIN1", "130692544"));

    EXPECT_EQ(text("T1134KEY.re_name1"), "Marie Roy");
    EXPECT_EQ(text("T1134KEY.re_acct_num1"), "046-454-286");
    EXPECT_EQ(text("T1134KEY.re_name3"), "Luc J Roy");
    EXPECT_EQ(text("T1134KEY.re_name4"), "Eve Roy");
    EXPECT_EQ(text("T1134KEY.re_acct_num5"), "");
    EXPECT_EQ(text("T1134KEY.re_name12"), "Roy Holdings Inc.");
    EXPECT_EQ(text("T1134KEY.re_acct_num12"), "123456782RC0001");
    EXPECT_EQ(text("T1134KEY.re_name21"), "Roy Family Trust");
    EXPECT_EQ(text("T1134KEY.re_name40"), "Roy LP");
    EXPECT_EQ(text("T1134KEY.fa_name84"), "Delta BV");
    EXPECT_EQ(text("T1134KEY.fa_tax_id84"), "NL123");
    EXPECT_EQ(text("T1134KEY#1.re_name1"), "Anne Roy");
    EXPECT_EQ(text("T1134KEY#1.re_acct_num1"), "130-692-544");
}

TEST_F(T1134Forms, KeyRowsInUseAreNumberedInTheDocumentsOrder) {
    ASSERT_TRUE(enter("ID.SIN", "046454286"));
    FormT1134KEY& first = key(0);
    FormT1134KEY& second = key(1);
    ASSERT_TRUE(enter("T1134KEY.corp_name1", "Roy Holdings Inc."));
    ASSERT_TRUE(enter("T1134KEY.fa_name1", "Alpha GmbH"));
    ASSERT_TRUE(enter("T1134KEY#1.person_first_name1", "Anne"));
    ASSERT_TRUE(enter("T1134KEY#1.person_last_name2", "Roy"));
    // The entities' walk: each table's individuals, then its corporations.
    t1134::seqNum() = 0;
    std::string used;
    for (FormT1134KEY* k : {&first, &second}) {
        for (int i = 1; i <= 10; ++i) used += k->IsREIndividual(i) ? "I" : ".";
        for (int i = 1; i <= 10; ++i) used += k->IsRECorporation(i) ? "C" : ".";
    }
    EXPECT_EQ(used, "I.........C.........II..................");
    EXPECT_EQ(text("T1134KEY.person_SIN1"), "046454286");   // the filer is always in use
    EXPECT_NEAR(value("T1134KEY.re_seqNum1"), 1, 0.001);
    EXPECT_NEAR(value("T1134KEY.re_seqNum11"), 2, 0.001);
    EXPECT_NEAR(value("T1134KEY#1.re_seqNum1"), 3, 0.001);
    EXPECT_NEAR(value("T1134KEY#1.re_seqNum2"), 4, 0.001);
    // The affiliates are numbered apart, from 1 again.
    t1134::seqNum() = 0;
    EXPECT_TRUE(first.IsFA(1));
    EXPECT_FALSE(first.IsFA(2));
    EXPECT_FALSE(second.IsFA(1));
    EXPECT_NEAR(value("T1134KEY.fa_seqNum81"), 1, 0.001);
}

TEST_F(T1134Forms, KeyTableRefusesAnEntityTypedTwice) {
    ASSERT_TRUE(enter("ID.SIN", "046454286"));
    key(0);
    key(1);
    struct Row {
        const char* ref;
        const char* typed;
        const char* refusal;
    };
    const Row rows[] = {
        {"T1134KEY.person_SIN2", "046-454-286", "The same SIN has already existed on form T1134KEY (1)."},
        {"T1134KEY#1.person_SIN3", "130692544", ""},
        {"T1134KEY.person_SIN4", "130692544", "The same SIN has already existed on form T1134KEY (2)."},
        {"T1134KEY#1.corp_BN5", "123456782RC0001", ""},
        {"T1134KEY#1.corp_BN5", "123456782RC0001", ""},   // again into its own field
        {"T1134KEY.corp_BN1", "123456782rc0001",
         "The same Business Number has already existed on form T1134KEY (2)."},
        {"T1134KEY.trust_acct_num1", "T12345678", ""},
        {"T1134KEY#1.trust_acct_num2", "T12345678", "The same Trust Number has already existed on form T1134KEY (1)."},
        {"T1134KEY.fa_name1", "Alpha GmbH", ""},
        {"T1134KEY#1.fa_name3", "ALPHA gmbh",
         "The same Foreign Affiliate's Name has already existed on form T1134KEY (1)."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.ref) + "=" + r.typed);
        EXPECT_EQ(refusal(r.ref, r.typed), r.refusal);
    }
    EXPECT_EQ(text("T1134KEY.person_SIN2"), "");
}

// ---------------------------------------------------------------- references

class T1134References : public T1134Forms {
protected:
    // Two key tables: the first with affiliates 1 to 3, the second with one.
    void twoKeyTables() {
        key(0);
        key(1);
        ASSERT_TRUE(enter("T1134KEY.fa_name1", "Alpha GmbH"));
        ASSERT_TRUE(enter("T1134KEY.fa_name2", "Beta SARL"));
        ASSERT_TRUE(enter("T1134KEY.fa_name3", "Gamma BV"));
        ASSERT_TRUE(enter("T1134KEY.fa_tax_id3", "nl8812"));
        ASSERT_TRUE(enter("T1134KEY#1.fa_name1", "Delta Ltd"));
    }
    // Copy `i` of a sub-form of the summary, owned by the summary.
    FormDataSub* summarySub(const std::string& form, int i) {
        summary();
        at(form + "#" + std::to_string(i) + (form == "T1134s2" ? ".trigger" : ".lower_tier_fa_name1"));
        auto* c = dynamic_cast<FormDataSub*>(slip(form, i));
        summary().attachSubFormCopy(form, c);
        return c;
    }
    // Copy `i` of a section of the supplements, owned by supplement `owner`.
    FormDataSub* supplementSub(const std::string& form, int owner, int i) {
        at("T11341#" + std::to_string(owner) + ".void");
        at(form + "#" + std::to_string(i) + ".supp_num");
        auto* c = dynamic_cast<FormDataSub*>(slip(form, i));
        dynamic_cast<FormDataSup*>(slip("T11341", owner))->attachSubFormCopy(form, c);
        return c;
    }
    // Enters a row's key reference, the row half first.
    void refer(FormData* c, const std::string& base, const char* idx, const char* seq) {
        ASSERT_TRUE(enterIn(c, base + "_seq", seq)) << base;
        ASSERT_TRUE(enterIn(c, base + "_idx", idx)) << base;
    }
    std::string in(FormData* c, const std::string& name) {
        FieldData* f = c ? c->field(name) : nullptr;
        EXPECT_NE(f, nullptr) << name;
        return f ? f->value : std::string();
    }
    std::string refusalIn(FormData* c, const std::string& name, const std::string& typed) {
        const size_t before = ui->alertsShown.size();
        if (enterIn(c, name, typed)) return ui->alertsShown.size() == before ? "" : "accepted with a message";
        return ui->lastAlertBody();
    }
};

TEST_F(T1134References, SupplementNamesItsAffiliateFromTheKeyTable) {
    at("T11341.void");
    EXPECT_EQ(refusal("T11341.fa_name_idx", "1"),
              "First add form T1134KEY to enter each reporting entities (RE) and foreign affiliates (FA).");
    twoKeyTables();
    ASSERT_EQ(taxpayerAt(0)->form("T1134KEY")->formDatas.size(), 2u);
    EXPECT_EQ(refusal("T11341.fa_name_idx", "3"), "Form T1134KEY only have 2 copy(ies).");
    EXPECT_NE(refusal("T11341.fa_name_idx", "-1"), "");
    EXPECT_EQ(refusal("T11341.fa_name_idx", "0"), "");
    ASSERT_TRUE(enter("T11341.fa_name_seq", "83"));
    EXPECT_EQ(text("T11341.fa_name"), "");
    ASSERT_TRUE(enter("T11341.fa_name_idx", "1"));
    EXPECT_EQ(text("T11341.fa_name"), "Gamma BV");
    EXPECT_EQ(text("T11341.fa_tax_id"), "NL8812");
    EXPECT_EQ(text("T11341.fa_name1"), "Gamma BV");
    ASSERT_TRUE(enter("T1134KEY.fa_name3", "Gamma Holding BV"));   // the key table leads
    EXPECT_EQ(text("T11341.fa_name"), "Gamma Holding BV");
    ASSERT_TRUE(enter("T11341.fa_name_seq", "3"));   // the typed row the key row mirrors
    EXPECT_EQ(text("T11341.fa_name"), "Gamma Holding BV");
    ASSERT_TRUE(enter("T11341.fa_name_seq", "55"));   // no key row
    EXPECT_EQ(text("T11341.fa_name"), "");
}

TEST_F(T1134References, SupplementStatusNumberAndAnswers) {
    key(0);
    for (int i = 0; i < 3; ++i) at("T11341#" + std::to_string(i) + ".void");
    ASSERT_TRUE(enter("T11341#2.fa_name_idx", "1"));   // a change of the count renumbers
    EXPECT_NEAR(value("T11341#2.supp_num"), 3, 0.001);
    EXPECT_NEAR(value("T11341#0.supp_num"), 1, 0.001);

    at("ID.T1134Netfiled")->setFieldValue("2025-04-30");
    at("T11341.amendStatus");
    ASSERT_TRUE(enter("T11341.void_reason", "typed twice"));
    EXPECT_EQ(text("T11341.amendStatus"), "ADDITIONAL");   // added after the filing
    ASSERT_TRUE(enter("T11341.void", "X"));
    EXPECT_EQ(text("T11341.amendStatus"), "CANCELLED");

    ASSERT_TRUE(enter("T11341.fa_controlled_fa_yes", "X"));
    ASSERT_TRUE(enter("T11341.fa_controlled_fa_no", "X"));
    EXPECT_EQ(text("T11341.fa_controlled_fa_yes"), "");
    ASSERT_TRUE(enter("T11341.fa_employee_num5", "X"));
    ASSERT_TRUE(enter("T11341.fa_employee_num15", "x"));
    EXPECT_EQ(text("T11341.fa_employee_num5"), "");

    // Income 100 + 200 + 50 (the description of C); losses 70 + 30.
    for (const auto& [f, v] : {std::pair{"fapi_section_951", "100"}, {"fapi_share", "200"}, {"fapi_desc_C", "50"},
                               {"fapl_section_951", "70"}, {"facl_not_share", "30"}})
        ASSERT_TRUE(enter(std::string("T11341.") + f, v));
    EXPECT_NEAR(value("T11341.fapi_total"), 350, 0.005);
    EXPECT_NEAR(value("T11341.facl_total"), 100, 0.005);

    ASSERT_TRUE(enter("T11341.line1", "a"));
    ASSERT_TRUE(enter("T11341.line3", "b"));
    auto* s = dynamic_cast<FormT11341*>(slip("T11341", 0));
    EXPECT_EQ(s->line(), "a  b");
}

// Section 3.A shows the entities its rows refer to and lists their
// accounts, without gaps, for section 3.B.
TEST_F(T1134References, GroupEntitiesListTheirAccounts) {
    ASSERT_TRUE(enter("ID.first_name", "Jeanne"));
    ASSERT_TRUE(enter("ID.SIN", "046454286"));
    twoKeyTables();
    ASSERT_TRUE(enter("T1134KEY.person_first_name2", "Luc"));
    ASSERT_TRUE(enter("T1134KEY.person_SIN2", "130692544"));
    ASSERT_TRUE(enter("T1134KEY.trust_name1", "Roy Family Trust"));
    ASSERT_TRUE(enter("T1134KEY.trust_acct_num1", "T12345678"));
    at("T1134s1.trigger");
    auto* s1 = dynamic_cast<FormT1134s1*>(slip("T1134s1", 0));
    summary().attachSubFormCopy("T1134s1", s1);
    refer(s1, "person_first_name2", "1", "2");
    refer(s1, "trust_name1", "1", "21");
    EXPECT_EQ(in(s1, "person_first_name2"), "Luc");
    EXPECT_EQ(in(s1, "person_SIN2"), "130-692-544");
    EXPECT_EQ(in(s1, "trust_acct_num1"), "T12345678");
    EXPECT_EQ(in(s1, "acct_num1"), "130-692-544");
    EXPECT_EQ(in(s1, "acct_num2"), "T12345678");
    EXPECT_EQ(in(s1, "acct_num3"), "");
    refer(s1, "person_first_name1", "1", "1");   // the filer, from the key table's own fields
    EXPECT_EQ(in(s1, "person_first_name1"), "Jeanne");
    EXPECT_EQ(in(s1, "acct_num1"), "046454286");
    EXPECT_EQ(in(s1, "acct_num3"), "T12345678");
    // What the document reads of the rows.
    EXPECT_EQ(callGetter(*s1, "SIN,2")->text, "130692544");
    EXPECT_TRUE(callGetter(*s1, "IsTrustGroupOTHAddress,1")->yes);   // no country code is another country
    EXPECT_FALSE(callGetter(*s1, "IsCorporationGroup,1")->yes);
    EXPECT_EQ(callGetter(*s1, "section87,1")->text, "");
    EXPECT_EQ(refusalIn(s1, "trust_name2_seq", "21"), "");
    EXPECT_EQ(refusalIn(s1, "trust_name2_idx", "1"),
              "The same (formIdx=1)+(seqNum=21) combination has been used at Part I, Section 3.A.III on form "
              "T1134s1(1).");
}

// Deleting an affiliate's supplement renumbers the ones after it.
TEST_F(T1134References, DeletingASupplementRenumbersTheOthers) {
    twoKeyTables();
    for (int i = 0; i < 3; ++i) {
        const std::string s = "T11341#" + std::to_string(i) + ".";
        ASSERT_TRUE(enter(s + "fa_name_idx", "1"));
        ASSERT_TRUE(enter(s + "fa_name_seq", std::to_string(81 + i)));
    }
    EXPECT_NEAR(value("T1134.supp_attached"), 3, 0.001);
    EXPECT_NEAR(value("T11341#2.supp_num"), 3, 0.001);
    deleForm("T11341", 0);
    EXPECT_NEAR(value("T1134.supp_attached"), 2, 0.001);
    EXPECT_EQ(text("T11341#0.fa_name"), "Beta SARL");
    EXPECT_NEAR(value("T11341#0.supp_num"), 1, 0.001);
    EXPECT_NEAR(value("T11341#1.supp_num"), 2, 0.001);
}

TEST_F(T1134References, PairsAreUniqueWithinAGroupOfOneOwner) {
    twoKeyTables();
    FormDataSub* first = summarySub("T1134s3", 0);
    FormDataSub* second = summarySub("T1134s3", 1);
    ASSERT_TRUE(enterIn(first, "lower_tier_fa_name2_seq", "82"));
    ASSERT_TRUE(enterIn(first, "lower_tier_fa_name2_idx", "1"));
    EXPECT_EQ(in(first, "lower_tier_fa_name2"), "Beta SARL");
    auto* s3 = dynamic_cast<FormT1134s3*>(first);
    EXPECT_EQ(s3->lower_tier_fa_tax_id(2), "Not available");
    const std::string used =
        "The same (formIdx=1)+(seqNum=82) combination has been used at Part I, Section 3.E on form T1134s3(1).";
    ASSERT_TRUE(enterIn(second, "lower_tier_fa_name1_seq", "82"));
    EXPECT_EQ(refusalIn(second, "lower_tier_fa_name1_idx", "1"), used);
    EXPECT_EQ(refusalIn(second, "lower_tier_fa_name1_idx", "2"), "");   // another key table
    // Retyping a row's own pair is no repeat.
    EXPECT_EQ(refusalIn(first, "lower_tier_fa_name2_idx", "1"), "");
    EXPECT_EQ(refusalIn(first, "lower_tier_fa_name1_idx", "3"), "Form T1134KEY only have 2 copy(ies).");

    ASSERT_TRUE(enterIn(first, "lower_tier_fa_last_year2", "N"));
    EXPECT_TRUE(s3->answered("lower_tier_fa_last_year", 2));
    EXPECT_EQ(s3->answer("lower_tier_fa_last_year", 2), "0");
    EXPECT_FALSE(s3->answered("lower_tier_fa_trans", 2));
    EXPECT_EQ(s3->answer("lower_tier_fa_trans", 2), "");
}

TEST_F(T1134References, AffiliatesWithoutASupplementAreListedDormant) {
    twoKeyTables();
    auto* s2 = dynamic_cast<FormT1134s2*>(summarySub("T1134s2", 0));
    auto* other = dynamic_cast<FormT1134s2*>(summarySub("T1134s2", 1));
    refer(s2, "r_corp_fa_name1", "1", "83");
    refer(s2, "r_corp_fa_name3", "1", "81");
    refer(s2, "other_fa_name2", "2", "81");
    refer(s2, "other_fa_name3", "1", "83");   // Gamma again
    refer(other, "dormant_fa_name9", "1", "81");   // typed in the other copy
    // Amounts typed for Gamma, listed first, before the others are.
    ASSERT_TRUE(enterIn(s2, "r_corp_supp_not_file1", "Y"));
    EXPECT_EQ(in(s2, "dormant_fa_name1"), "Gamma BV");
    EXPECT_EQ(in(s2, "dormant_fa_name1_idx"), "1");
    EXPECT_EQ(in(s2, "dormant_fa_name1_seq"), "83");
    ASSERT_TRUE(enterIn(s2, "dormant_fa_cost_amount1", "5000"));
    ASSERT_TRUE(enterIn(s2, "dormant_fa_shares1", "X"));

    ASSERT_TRUE(enterIn(s2, "r_corp_supp_not_file3", "Y"));
    ASSERT_TRUE(enterIn(s2, "fa_supp_not_file2", "Y"));
    ASSERT_TRUE(enterIn(s2, "fa_supp_not_file3", "Y"));   // Gamma once only
    EXPECT_EQ(in(s2, "dormant_fa_name1"), "Gamma BV");
    EXPECT_EQ(in(s2, "dormant_fa_name2"), "Alpha GmbH");
    EXPECT_EQ(in(s2, "dormant_fa_name3"), "Delta Ltd");
    EXPECT_EQ(in(s2, "dormant_fa_name4"), "");
    // Alpha, listed here, leaves the row typed in the other copy.
    EXPECT_EQ(in(other, "dormant_fa_name9_idx"), "");
    EXPECT_EQ(in(other, "dormant_fa_name9"), "");
    EXPECT_EQ(s2->dormant_fa_seqNum(3), 0);   // no document written yet

    // Gamma leaves the list: Alpha moves up to row 1 without Gamma's amounts,
    // and Gamma's amounts are not carried to another affiliate.
    ASSERT_TRUE(enterIn(s2, "r_corp_supp_not_file1", "N"));
    ASSERT_TRUE(enterIn(s2, "fa_supp_not_file3", "N"));
    EXPECT_EQ(in(s2, "dormant_fa_name1"), "Alpha GmbH");
    EXPECT_EQ(in(s2, "dormant_fa_cost_amount1"), "");
    EXPECT_EQ(in(s2, "dormant_fa_shares1"), "");
    ASSERT_TRUE(enterIn(s2, "dormant_fa_gross_revenue2", "700"));   // typed for Delta, row 2
    // Gamma back first: every affiliate keeps what was typed for it.
    ASSERT_TRUE(enterIn(s2, "r_corp_supp_not_file1", "Y"));
    EXPECT_EQ(in(s2, "dormant_fa_name1"), "Gamma BV");
    EXPECT_EQ(in(s2, "dormant_fa_name3"), "Delta Ltd");
    EXPECT_NEAR(s2->field("dormant_fa_gross_revenue3")->numValue, 700, 0.005);
    EXPECT_EQ(in(s2, "dormant_fa_gross_revenue2"), "");

    // A typed row may not repeat an automatic one of its copy.
    EXPECT_EQ(refusalIn(s2, "dormant_fa_name7_seq", "83"), "");
    EXPECT_EQ(refusalIn(s2, "dormant_fa_name7_idx", "1"),
              "The same (formIdx=1)+(seqNum=83) combination has been used at Part I, Section 3.D on form T1134s2(1).");
    EXPECT_EQ(s2->taxId("r_corp_tax_id", 2), "Not available");
    EXPECT_EQ(s2->percent("fa_equity_percent", 1), "0.00");
    EXPECT_NEAR(s2->other_fa_seqNum(1), 0, 0.001);
}

// ---------------------------------------------------------------- supplement sections 3.A and 3.B

// Section 3.A: each surplus row shows the account number of the entity its
// reference names, and the document reads the rows through their getters.
TEST_F(T1134References, SurplusRowsShowTheirEntitiesAccounts) {
    ASSERT_TRUE(enter("ID.SIN", "046454286"));
    twoKeyTables();
    ASSERT_TRUE(enter("T1134KEY.person_first_name2", "Luc"));
    ASSERT_TRUE(enter("T1134KEY.person_SIN2", "130692544"));
    ASSERT_TRUE(enter("T1134KEY#1.corp_name3", "Nord Inc."));
    ASSERT_TRUE(enter("T1134KEY#1.corp_BN3", "123456789RC0001"));
    FormDataSub* s3 = supplementSub("T11341s3", 0, 0);
    FormDataSub* elsewhere = supplementSub("T11341s3", 1, 1);
    // The header follows the supplement.
    ASSERT_TRUE(enter("T11341.fa_name_seq", "81"));
    ASSERT_TRUE(enter("T11341.fa_name_idx", "1"));
    ASSERT_TRUE(enter("T11341.fa_to_year", "2024"));
    EXPECT_EQ(in(s3, "fa_name"), "Alpha GmbH");
    EXPECT_NEAR(s3->field("fa_to_year")->numValue, 2024, 0.001);
    EXPECT_NEAR(s3->field("supp_num")->numValue, 1, 0.001);
    EXPECT_EQ(in(elsewhere, "fa_name"), "");

    // Nothing entered: no row is reported.
    for (const char* test : {"IsExemptSurplus,1", "IsHybridSurplus,1", "IsTaxableSurplus,1",
                             "IsPreAcquisitionSurplus,1", "IsUpstreamLoanRules,1"})
        EXPECT_FALSE(callGetter(*s3, test)->yes) << test;
    EXPECT_EQ(callGetter(*s3, "exempt_surplus_re_acct_num,1")->text, "");

    // Corporation 3 of the second key table is key row 13 there.
    refer(s3, "exempt_surplus_re_acct_num1", "2", "13");
    ASSERT_TRUE(enterIn(s3, "exempt_surplus1", "250000"));
    EXPECT_EQ(in(s3, "exempt_surplus_re_acct_num1"), "123456789RC0001");
    EXPECT_TRUE(callGetter(*s3, "IsExemptSurplus,1")->yes);
    // The numbers the document's walk of the key tables gives: the filer 1,
    // individual 2 is 2, the second table's corporation 3 is 3.
    t1134::seqNum() = 0;
    for (FormT1134KEY* k : {&key(0), &key(1)}) {
        for (int i = 1; i <= 10; ++i) k->IsREIndividual(i);
        for (int i = 1; i <= 10; ++i) k->IsRECorporation(i);
    }
    EXPECT_EQ(callGetter(*s3, "exempt_surplus_re_acct_num_seqNum,1")->text, "3");
    // A social insurance number keeps its hyphens on the form, not in the document.
    refer(s3, "hybrid_surplus_re_acct_num1", "1", "2");
    EXPECT_EQ(in(s3, "hybrid_surplus_re_acct_num1"), "130-692-544");
    EXPECT_EQ(callGetter(*s3, "hybrid_surplus_re_acct_num,1")->text, "130692544");
    EXPECT_EQ(callGetter(*s3, "hybrid_surplus_re_acct_num_seqNum,1")->text, "2");
    // An affiliate's key row names no reporting entity; 0 names nothing.
    refer(s3, "taxable_surplus_re_acct_num1", "1", "83");
    EXPECT_EQ(in(s3, "taxable_surplus_re_acct_num1"), "");
    EXPECT_FALSE(callGetter(*s3, "IsTaxableSurplus,1")->yes);
    EXPECT_EQ(refusalIn(s3, "loan_rule_re_acct_num1_idx", "0"), "");

    EXPECT_EQ(refusalIn(s3, "exempt_surplus_re_acct_num2_idx", "3"), "Form T1134KEY only have 2 copy(ies).");
    EXPECT_NE(refusalIn(s3, "exempt_surplus_re_acct_num2_idx", "-1"), "");
    // One entity once per group of the supplement's sections; another group,
    // or another supplement, may name it again.
    ASSERT_TRUE(enterIn(s3, "exempt_surplus_re_acct_num2_seq", "13"));
    EXPECT_EQ(refusalIn(s3, "exempt_surplus_re_acct_num2_idx", "2"),
              "The same (formIdx=2)+(seqNum=13) combination has been used at Part II, Section 3.A.1, Exempt Surplus "
              "on form T11341s3(1).");
    ASSERT_TRUE(enterIn(s3, "loan_rule_re_acct_num2_seq", "2"));
    EXPECT_EQ(refusalIn(s3, "loan_rule_re_acct_num2_idx", "1"), "");
    EXPECT_EQ(refusalIn(s3, "hybrid_surplus_re_acct_num3_seq", "2"), "");
    EXPECT_EQ(refusalIn(s3, "hybrid_surplus_re_acct_num3_idx", "1"),
              "The same (formIdx=1)+(seqNum=2) combination has been used at Part II, Section 3.A.1, Hybrid Surplus "
              "on form T11341s3(1).");
    ASSERT_TRUE(enterIn(elsewhere, "exempt_surplus_re_acct_num1_seq", "13"));
    EXPECT_EQ(refusalIn(elsewhere, "exempt_surplus_re_acct_num1_idx", "2"), "");
}

// The answers of the upstream loan rules and the indicators drawn from them.
TEST_F(T1134References, UpstreamLoanAnswersGiveTheirIndicators) {
    key(0);
    auto* s3 = dynamic_cast<FormT11341s3*>(supplementSub("T11341s3", 0, 0));
    struct Case {
        const char *rule41, *s906, *s908, *rule42, *s42908;
        bool apply906, apply908, toEntity;
        const char* code908;   // what loan_rule41_section908 gives
    } cases[] = {
        {"Y", "N", "", "", "", true, true, false, ""},
        {"Y", "Y", "", "", "", true, false, false, ""},
        {"N", "", "N", "", "", false, true, false, "0"},   // an answer at all counts
        {"", "", "", "", "N", false, false, true, ""},
        {"", "", "Y", "Y", "", false, true, true, "1"},
        {"y", "", "", "", "", false, false, false, ""},     // answers are exact
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.rule41) + "/" + c.s906 + "/" + c.s908 + "/" + c.rule42 + "/" + c.s42908;
        ASSERT_TRUE(enterIn(s3, "loan_rule411", c.rule41));
        ASSERT_TRUE(enterIn(s3, "loan_rule41_section9061", c.s906));
        ASSERT_TRUE(enterIn(s3, "loan_rule41_section9081", c.s908));
        ASSERT_TRUE(enterIn(s3, "loan_rule421", c.rule42));
        ASSERT_TRUE(enterIn(s3, "loan_rule42_section9081", c.s42908));
        EXPECT_EQ(s3->IsSubsection90_6_ApplyIndicator(1), c.apply906) << what;
        EXPECT_EQ(s3->IsSubsection90_8_ApplyIndicator(1), c.apply908) << what;
        EXPECT_EQ(s3->IsLoanToReportingEntityIndicator(1), c.toEntity) << what;
        EXPECT_EQ(callGetter(*s3, "loan_rule41_section908,1")->text, c.code908) << what;
    }
    EXPECT_EQ(callGetter(*s3, "loan_rule41,1")->text, "");
    ASSERT_TRUE(enterIn(s3, "taxable_surplus_election59011", "N"));
    EXPECT_EQ(callGetter(*s3, "taxable_surplus_election5901,1")->text, "0");
    EXPECT_EQ(callGetter(*s3, "acquisition_surplus_election59116,1")->text, "");
}

// Section 3.B: the names beside the account numbers (the filer's full name
// for key row 1 of the first table in 3.B.2 and 3.B.5), the rows reported
// only on the supplement's answers, and the provisions each row reports.
TEST_F(T1134References, TransactionRowsNameTheirEntitiesAndProvisions) {
    ASSERT_TRUE(enter("ID.first_name", "Jeanne Marie"));
    ASSERT_TRUE(enter("ID.last_name", "Tremblay"));
    ASSERT_TRUE(enter("ID.SIN", "046454286"));
    twoKeyTables();
    ASSERT_TRUE(enter("T1134KEY#1.person_first_name1", "Paul"));
    ASSERT_TRUE(enter("T1134KEY#1.person_last_name1", "Roy"));
    ASSERT_TRUE(enter("T1134KEY#1.person_SIN1", "130692544"));
    auto* t = dynamic_cast<FormT11341s4*>(supplementSub("T11341s4", 0, 0));
    auto* t2 = dynamic_cast<FormT11341s4*>(supplementSub("T11341s4", 0, 1));
    auto* elsewhere = dynamic_cast<FormT11341s4*>(supplementSub("T11341s4", 1, 2));

    refer(t, "acquisition_re_acct_num1", "1", "1");
    refer(t, "trans_re_acct_num1", "1", "1");
    refer(t, "fa_other_type_re_acct_num2", "2", "1");
    EXPECT_EQ(in(t, "acquisition_re_name1"), "Jeanne Marie Tremblay");
    EXPECT_EQ(in(t, "acquisition_re_acct_num1"), "046-454-286");
    EXPECT_EQ(in(t, "trans_re_name1"), "Jeanne Tremblay");   // the key row's own name
    EXPECT_EQ(in(t, "fa_other_type_re_name2"), "Paul Roy");
    ASSERT_TRUE(enter("T1134KEY#1.person_last_name1", "Roy-Smith"));
    EXPECT_EQ(in(t, "fa_other_type_re_name2"), "Paul Roy-Smith");
    EXPECT_EQ(callGetter(*t, "acquisition_re_acct_num,1")->text, "046454286");

    // 3.B.2 and 3.B.5 rows go only with their question answered yes; 3.B.1
    // rows on their reference alone.
    EXPECT_TRUE(t->IsTransactionInvolvedEntity(1));
    EXPECT_FALSE(t->IsForeignAffiliateTransactionInvolvedEntity(1));
    EXPECT_FALSE(t->IsOtherTransactionInvolvedEntityList(2));
    ASSERT_TRUE(enter("T11341.re_fa_share_yes", "X"));
    ASSERT_TRUE(enter("T11341.fa_other_type_yes", "X"));
    EXPECT_TRUE(t->IsForeignAffiliateTransactionInvolvedEntity(1));
    EXPECT_FALSE(t->IsForeignAffiliateTransactionInvolvedEntity(2));
    EXPECT_TRUE(t->IsOtherTransactionInvolvedEntityList(2));

    // Provisions: the indicators of rows 1 and 2 of the first copy and of
    // row 2 of the second, in the order 88(3), 88(3.1), 88(3.3), 88(3.5), 51.
    auto provisions = [&](FormT11341s4* c, int r) {
        std::string s;
        for (const char* m : {"provision883", "provision8831", "provision8833", "provision8835", "provision51"})
            s += c->provisionIndicator(m, r) ? "Y" : ".";
        return s;
    };
    EXPECT_EQ(provisions(t, 1), ".....");   // no question answered
    ASSERT_TRUE(enterIn(t, "provision8831", "X"));   // a mark whose question is not answered
    EXPECT_EQ(callGetter(*t, "provision883,1")->text, "1");
    EXPECT_EQ(callGetter(*t, "provision883,2")->text, "");
    ASSERT_TRUE(enter("T11341.re_sub_883_yes", "X"));
    EXPECT_EQ(provisions(t, 1), "Y....");
    ASSERT_TRUE(enterIn(t, "provision8831", ""));
    EXPECT_EQ(provisions(t, 2), "Y....");   // nothing marked: every row reports the answered provisions
    ASSERT_TRUE(enter("T11341.re_sub_8831_yes", "X"));
    EXPECT_EQ(provisions(t, 2), "YYYY.");
    ASSERT_TRUE(enterIn(t, "provision512", "X"));   // 51 unanswered: not counted
    EXPECT_EQ(provisions(t, 1), "YYYY.");
    // A mark in another supplement's section changes nothing here.
    ASSERT_TRUE(enter("T11341#1.re_sub_883_yes", "X"));
    ASSERT_TRUE(enterIn(elsewhere, "provision8831", "X"));
    EXPECT_EQ(provisions(t, 1), "YYYY.");
    // One row marked: each row reports only what it is marked for.
    ASSERT_TRUE(enterIn(t2, "provision88332", "X"));
    EXPECT_EQ(provisions(t2, 2), "..Y..");
    EXPECT_EQ(provisions(t, 1), ".....");
    EXPECT_EQ(provisions(t, 2), ".....");
    ASSERT_TRUE(enter("T11341.re_section_51_yes", "X"));
    EXPECT_EQ(provisions(t, 2), "....Y");

    ASSERT_TRUE(enterIn(t, "re_surplus_percent_change1", "Y"));
    EXPECT_EQ(callGetter(*t, "re_surplus_percent_change,1")->text, "1");
    EXPECT_FALSE(t->IsEquityAndSurplusEntitlementChange(1));   // no reference on the row
    ASSERT_TRUE(enterIn(t, "percent_re_acct_num1_seq", "1"));
    EXPECT_EQ(refusalIn(t, "percent_re_acct_num1_idx", "2"), "");
    EXPECT_TRUE(t->IsEquityAndSurplusEntitlementChange(1));
    ASSERT_TRUE(enterIn(t2, "trans_re_acct_num3_seq", "1"));
    EXPECT_EQ(refusalIn(t2, "trans_re_acct_num3_idx", "1"),
              "The same (formIdx=1)+(seqNum=1) combination has been used at Part II, Section 3.B.1 on form "
              "T11341s4(1).");
}

// ---------------------------------------------------------------- supplement sections 1.B to 1.D and Part III

// Section 1.B: a row's reference shows the entity's name and its account in
// the one column of its kind; the kind and answer getters the document reads.
TEST_F(T1134References, ShareholdingRowsShowTheirEntitiesByKind) {
    twoKeyTables();
    ASSERT_TRUE(enter("T1134KEY.person_first_name2", "Luc"));
    ASSERT_TRUE(enter("T1134KEY.person_last_name2", "Roy"));
    ASSERT_TRUE(enter("T1134KEY.person_SIN2", "130692544"));
    ASSERT_TRUE(enter("T1134KEY#1.corp_name2", "Sud Ltée"));
    ASSERT_TRUE(enter("T1134KEY#1.corp_BN2", "123456789RC0001"));
    ASSERT_TRUE(enter("T1134KEY.trust_name5", "Roy Family Trust"));
    ASSERT_TRUE(enter("T1134KEY.trust_acct_num5", "T12345678"));
    FormDataSub* s1 = supplementSub("T11341s1", 0, 0);
    calExternal("T11341s1", 0);   // as the navigator does once it has attached the copy
    ASSERT_TRUE(enter("T11341.fa_name_seq", "82"));
    ASSERT_TRUE(enter("T11341.fa_name_idx", "1"));
    EXPECT_EQ(in(s1, "fa_name"), "Beta SARL");
    EXPECT_NEAR(s1->field("supp_num")->numValue, 1, 0.001);
    // A section copy not yet owned by a supplement shows an empty header.
    at("T11341s1#1.supp_num");
    FormData* loose = slip("T11341s1", 1);
    EXPECT_EQ(in(loose, "supp_num"), "");
    EXPECT_EQ(in(loose, "fa_name"), "");
    EXPECT_NEAR(loose->field("fa_from_year")->numValue, 0, 0.001);

    // The getters of each kind column, in the order SIN, BN, trust, partnership.
    auto kinds = [&](const char* prefix, int r) {
        std::string k;
        for (const char* g : {"SocialInsuranceNumber", "BusinessNumber", "TrustNumber", "PartnershipNumber"})
            k += callGetter(*s1, std::string(prefix) + g + "," + std::to_string(r))->yes ? "Y" : ".";
        return k;
    };
    struct Case {
        const char* idx;
        const char* seq;
        const char* name;
        const char *bn, *sin, *trust;
        const char* kinds;
    } cases[] = {
        {"2", "12", "Sud Ltée", "123456789RC0001", "", "", ".Y.."},   // corporation 2 of the second table
        {"1", "2", "Luc Roy", "", "130-692-544", "", "Y..."},
        {"1", "25", "Roy Family Trust", "", "", "T12345678", "..Y."},
        {"1", "85", "", "", "", "", "...."},   // an affiliate's row names no entity
        {"0", "2", "", "", "", "", "Y..."},    // unresolved: nothing shown, the kind is the row number's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.idx) + "/" + c.seq);
        refer(s1, "re_name1", c.idx, c.seq);
        refer(s1, "low_tier_re_name2", c.idx, c.seq);
        EXPECT_EQ(in(s1, "re_name1"), c.name);
        EXPECT_EQ(in(s1, "re_BN1"), c.bn);
        EXPECT_EQ(in(s1, "re_SIN1"), c.sin);
        EXPECT_EQ(in(s1, "re_trust_number1"), c.trust);
        EXPECT_EQ(in(s1, "re_partnership_number1"), "");
        EXPECT_EQ(in(s1, "low_tier_re_name2"), c.name);
        EXPECT_EQ(in(s1, "low_tier_re_trust_number2"), c.trust);
        EXPECT_EQ(kinds("IsAccount", 1), c.kinds);
        EXPECT_EQ(kinds("IsLowestTierAccount", 2), c.kinds);
        EXPECT_EQ(callGetter(*s1, "IsDirectShareholders,1")->yes, *c.name != 0);
        EXPECT_EQ(callGetter(*s1, "IsLowestTierCanadianShareholder,2")->yes, *c.name != 0);
    }
    refer(s1, "re_name1", "1", "2");
    EXPECT_EQ(callGetter(*s1, "re_SIN,1")->text, "130692544");
    ASSERT_TRUE(enter("T1134KEY.person_SIN2", "046454286"));   // the key table leads
    EXPECT_EQ(in(s1, "re_SIN1"), "046-454-286");
    EXPECT_FALSE(callGetter(*s1, "IsDirectShareholders,2")->yes);

    // Answers: exactly Y or N; the election's amount goes on Y alone.
    struct Answer {
        const char* typed;
        const char* code;
        bool election;
    } answers[] = {{"Y", "1", true}, {"N", "0", false}, {"", "", false}, {"y", "", false}};
    for (const Answer& a : answers) {
        ASSERT_TRUE(enterIn(s1, "fa_final_year1", a.typed));
        ASSERT_TRUE(enterIn(s1, "sec_931_elect1", a.typed));
        EXPECT_EQ(callGetter(*s1, "fa_final_year,1")->text, a.code) << a.typed;
        EXPECT_EQ(callGetter(*s1, "sec_931_elect,1")->text, a.code) << a.typed;
        EXPECT_EQ(callGetter(*s1, "IsSubsection93_1_Election,1")->yes, a.election) << a.typed;
    }
    // Shares: any entity's account, the percentage as entered.
    EXPECT_EQ(callGetter(*s1, "re_common_share_percent,1")->text, "0.00");
    ASSERT_TRUE(enterIn(s1, "re_common_share_percent1", "50"));
    EXPECT_NEAR(s1->field("re_common_share_percent1")->numValue, 0.5, 1e-9);
    EXPECT_EQ(callGetter(*s1, "re_common_share_percent,1")->text, "50.00");
    refer(s1, "re_prefer_share_acct_num3", "2", "12");
    EXPECT_EQ(in(s1, "re_prefer_share_acct_num3"), "123456789RC0001");
    EXPECT_TRUE(callGetter(*s1, "IsPreferredSharesInformation,3")->yes);
    EXPECT_FALSE(callGetter(*s1, "IsCommonSharesInformation,3")->yes);
    // Key walk: the filer 1, Luc 2, the trust 3 (first table), then corporation 2 of the second table 4.
    t1134::seqNum() = 0;
    for (FormT1134KEY* k : {&key(0), &key(1)}) {
        for (int i = 1; i <= 10; ++i) k->IsREIndividual(i);
        for (int i = 1; i <= 10; ++i) k->IsRECorporation(i);
        for (int i = 1; i <= 10; ++i) k->IsRETrust(i);
    }
    EXPECT_EQ(callGetter(*s1, "re_prefer_share_acct_num_seqNum,3")->text, "4");
    EXPECT_EQ(callGetter(*s1, "re_name_seqNum,1")->text, "2");
}

// The entry checks of every section: a key copy that exists, with the key
// table in use, and each pair once per group of one supplement.
TEST_F(T1134References, SectionReferencesAreCheckedAndUniquePerGroup) {
    FormDataSub* s1 = supplementSub("T11341s1", 0, 0);
    EXPECT_EQ(refusalIn(s1, "re_name1_idx", "1"),
              "First add form T1134KEY to enter each reporting entities (RE) and foreign affiliates (FA).");
    EXPECT_EQ(refusalIn(s1, "re_name1_idx", "0"),
              "First add form T1134KEY to enter each reporting entities (RE) and foreign affiliates (FA).");
    EXPECT_EQ(refusalIn(s1, "re_name1_seq", "2"), "");
    key(0);
    FormDataSub* s1b = supplementSub("T11341s1", 0, 1);
    FormDataSub* s1c = supplementSub("T11341s1", 1, 2);
    FormDataSub* s2 = supplementSub("T11341s2", 0, 0);
    FormDataSub* s5 = supplementSub("T11341s5", 0, 0);
    FormDataSub* s5b = supplementSub("T11341s5", 0, 1);
    FormDataSub* s5c = supplementSub("T11341s5", 1, 2);
    for (FormDataSub* c : {s1, s2, s5}) {
        const std::string idx = c == s1 ? "re_common_share_acct_num1_idx" : "re_acct_num1_idx";
        EXPECT_EQ(refusalIn(c, idx, "2"), "Form T1134KEY only have 1 copy(ies).") << c->formName();
        EXPECT_EQ(refusalIn(c, idx, "0"), "") << c->formName();
    }

    auto used = [](const char* pair, const char* where, const char* form) {
        return std::string("The same (formIdx=1)+(seqNum=") + pair + ") combination has been used at " + where +
               " on form " + form + ".";
    };
    // 1.B: row 1 of 1.B.II in the first copy; row 2 of the second copy repeats it.
    refer(s1, "re_common_share_acct_num1", "1", "2");
    ASSERT_TRUE(enterIn(s1b, "re_common_share_acct_num2_seq", "2"));
    EXPECT_EQ(refusalIn(s1b, "re_common_share_acct_num2_idx", "1"), used("2", "Part II, Section 1.B.II", "T11341s1(1)"));
    ASSERT_TRUE(enterIn(s1b, "re_common_share_acct_num2_idx", "0"));
    EXPECT_EQ(refusalIn(s1b, "re_common_share_acct_num2_seq", "2"), "");   // half a pair is not checked
    ASSERT_TRUE(enterIn(s1b, "re_prefer_share_acct_num2_seq", "2"));
    EXPECT_EQ(refusalIn(s1b, "re_prefer_share_acct_num2_idx", "1"), "");   // another group
    ASSERT_TRUE(enterIn(s1c, "re_common_share_acct_num2_seq", "2"));
    EXPECT_EQ(refusalIn(s1c, "re_common_share_acct_num2_idx", "1"), "");   // another supplement
    refer(s1, "re_name1", "1", "2");
    ASSERT_TRUE(enterIn(s1, "low_tier_re_name1_seq", "2"));
    EXPECT_EQ(refusalIn(s1, "low_tier_re_name1_idx", "1"), "");
    ASSERT_TRUE(enterIn(s1b, "re_name3_seq", "2"));
    EXPECT_EQ(refusalIn(s1b, "re_name3_idx", "1"), used("2", "Part II, Section 1.B.I", "T11341s1(1)"));

    // 1.C and 1.D are groups of their own.
    refer(s2, "re_acct_num1", "1", "5");
    refer(s2, "fa_dump_re_acct_num1", "1", "5");
    ASSERT_TRUE(enterIn(s2, "re_acct_num3_seq", "5"));
    EXPECT_EQ(refusalIn(s2, "re_acct_num3_idx", "1"), used("5", "Part II, Section 1.C", "T11341s2(1)"));
    ASSERT_TRUE(enterIn(s2, "fa_dump_re_acct_num2_idx", "1"));
    EXPECT_EQ(refusalIn(s2, "fa_dump_re_acct_num2_seq", "5"), used("5", "Part II, Section 1.D", "T11341s2(1)"));

    // Part III: thirty rows a copy; a two-digit row meets row 3 of another copy.
    refer(s5, "re_acct_num3", "1", "25");
    ASSERT_TRUE(enterIn(s5b, "re_acct_num12_seq", "25"));
    EXPECT_EQ(refusalIn(s5b, "re_acct_num12_idx", "1"), used("25", "Part III, Section 3.III", "T11341s5(1)"));
    ASSERT_TRUE(enterIn(s5c, "re_acct_num12_seq", "25"));
    EXPECT_EQ(refusalIn(s5c, "re_acct_num12_idx", "1"), "");
    ASSERT_TRUE(enterIn(s1, "re_prefer_share_acct_num3_seq", "25"));
    EXPECT_EQ(refusalIn(s1, "re_prefer_share_acct_num3_idx", "1"), "");
}

// Sections 1.C and 1.D, and Part III: the account numbers, percentages and
// answers as the document reads them.
TEST_F(T1134References, OtherInformationAndParticipatingRowsAsFiled) {
    key(0);
    ASSERT_TRUE(enter("T1134KEY.person_first_name5", "Anne"));
    ASSERT_TRUE(enter("T1134KEY.person_SIN5", "130692544"));
    ASSERT_TRUE(enter("T1134KEY.trust_name5", "Roy Family Trust"));
    ASSERT_TRUE(enter("T1134KEY.trust_acct_num5", "T12345678"));
    FormDataSub* s2 = supplementSub("T11341s2", 0, 0);
    FormDataSub* s5 = supplementSub("T11341s5", 0, 0);

    refer(s2, "re_acct_num1", "1", "5");
    EXPECT_EQ(in(s2, "re_acct_num1"), "130-692-544");
    EXPECT_EQ(callGetter(*s2, "re_acct_num,1")->text, "130692544");
    EXPECT_TRUE(callGetter(*s2, "IsForeignAffiliateOtherInformation,1")->yes);
    ASSERT_TRUE(enterIn(s2, "fa_equity_year_start1", "100"));
    EXPECT_EQ(callGetter(*s2, "fa_equity_year_start,1")->text, "100.00");
    EXPECT_EQ(callGetter(*s2, "fa_equity_year_end,1")->text, "0.00");
    // The debt goes to the document only when it was not reported on a T106.
    struct Debt {
        const char* t106;
        bool amountFiled;
        const char* code;
    } debts[] = {{"N", true, "0"}, {"Y", false, "1"}, {"", false, ""}};
    for (const Debt& d : debts) {
        ASSERT_TRUE(enterIn(s2, "re_debt_on_T1062", d.t106));
        ASSERT_TRUE(enterIn(s2, "fa_debt_on_T1062", d.t106));
        EXPECT_EQ(callGetter(*s2, "IsGrossDebtReportingEntityOwedToForeignAffiliateAmount,2")->yes, d.amountFiled);
        EXPECT_EQ(callGetter(*s2, "IsGrossDebtForeignAffiliateOwedToReportingEntityAmount,2")->yes, d.amountFiled);
        EXPECT_EQ(callGetter(*s2, "re_debt_on_T106,2")->text, d.code);
    }
    ASSERT_TRUE(enterIn(s2, "re_track_interest_sub95112", "Y"));
    EXPECT_EQ(callGetter(*s2, "re_track_interest_sub9511,2")->text, "1");
    ASSERT_TRUE(enterIn(s2, "fa_dump_re_acct_num2_seq", "0"));
    ASSERT_TRUE(enterIn(s2, "fa_dump_re_acct_num2_idx", "1"));
    EXPECT_EQ(in(s2, "fa_dump_re_acct_num2"), "");
    EXPECT_FALSE(callGetter(*s2, "IsForeignAffiliateDumpingRules,2")->yes);
    ASSERT_TRUE(enterIn(s2, "fa_sub_21237dii2", "N"));
    EXPECT_EQ(callGetter(*s2, "fa_sub_21237dii,2")->text, "0");

    refer(s5, "re_acct_num30", "1", "25");
    EXPECT_EQ(in(s5, "re_acct_num30"), "T12345678");
    EXPECT_TRUE(callGetter(*s5, "IsReportingEntityParticipatingPercentage,30")->yes);
    EXPECT_FALSE(callGetter(*s5, "IsReportingEntityParticipatingPercentage,29")->yes);
    ASSERT_TRUE(enter("T1134KEY.trust_acct_num5", "T87654321"));   // the key table leads
    EXPECT_EQ(callGetter(*s5, "re_acct_num,30")->text, "T87654321");
    ASSERT_TRUE(enterIn(s5, "re_percent30", "25.5"));
    EXPECT_EQ(callGetter(*s5, "re_percent,30")->text, "25.50");
    EXPECT_EQ(callGetter(*s5, "re_percent,1")->text, "0.00");
    for (auto [typed, code] : {std::pair{"Y", "1"}, {"N", "0"}, {"", ""}, {"n", ""}}) {
        ASSERT_TRUE(enterIn(s5, "re_percent_change30", typed));
        EXPECT_EQ(callGetter(*s5, "re_percent_change,30")->text, code) << typed;
    }
}

} // namespace
} // namespace t1::test
