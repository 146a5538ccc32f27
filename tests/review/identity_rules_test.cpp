// The identification, residency and filing-eligibility rules on small
// returns: each case shows the rows a rule adds (kind and field) or that it
// adds none.
#include "forms/FormsState.h"
#include "model/Session.h"
#include "review/RuleKit.h"
#include "tests/review/ReviewFixture.h"

namespace t1::test {
namespace {

using Rows = std::vector<std::string>;

// Enters a few fields on an empty return, runs one rule by its name and compares the rows it adds.
// In an expected row E is an Error, R a Review, and the rest is the form and field to jump to.
// runTable() covers the bulk of the cases; where two faults share a field, or the wording matters,
// a test calls fresh(), enter() and check() itself and reads the texts. Some rules also depend on
// state outside the forms, namely currProvince and the session's taxpayerNumber, and tests that
// change these put them back.
class IdentityRules : public ReviewModel {};

// Gathers short rules that look at one or two fields each.
TEST_F(IdentityRules, SinEmailAndProvinceOfSelfEmployment) {
    // A SIN starting with 0 is accepted for a newcomer, but an entry date counts only when both
    // month and day are there, so month 3 alone still gives the Error. Provinces must match one of
    // the listed codes exactly: "on" and "Ontario" fail just as "ZZ" does. With no home province
    // but ON for self-employment, two rows come out, as the empty value also differs from ON.
    runTable({
        {"SIN from 0, entry month without a day", "EPSSIN",
         {{"ID", "SIN", "046454286"}, {"ID", "entry_month", "3"}}, {"E ID.SIN"}},
        {"SIN from 0 of a newcomer", "EPSSIN",
         {{"ID", "SIN", "046454286"}, {"ID", "entry_month", "3"}, {"ID", "entry_day", "15"}}, {}},
        {"SIN from 1", "EPSSIN", {{"ID", "SIN", "146454286"}}, {}},
        {"confirmation left empty", "EPSSIN", {{"ID", "email_address", "a@b.ca"}}, {"E ID.email_confirm"}},
        {"no e-mail at all", "EPSSIN", {}, {}},
        {"province differs", "EPSProvince1",
         {{"ID", "self_employ_province", "ON"}, {"ID", "dec31_province", "BC"}}, {"E ID.self_employ_province"}},
        {"several provinces", "EPSProvince1",
         {{"ID", "self_employ_province", "MJ"}, {"ID", "dec31_province", "BC"}}, {}},
        {"same province", "EPSProvince1",
         {{"ID", "self_employ_province", "BC"}, {"ID", "dec31_province", "BC"}}, {}},
        // The province of residence, whatever brought it.
        {"no province of residence", "EPSProvince1", {}, {"E ID.dec31_province"}},
        {"an unknown province of residence", "EPSProvince1", {{"ID", "dec31_province", "ZZ"}}, {"E ID.dec31_province"}},
        {"a province's name", "EPSProvince1", {{"ID", "dec31_province", "Ontario"}}, {"E ID.dec31_province"}},
        {"a code in lower case", "EPSProvince1", {{"ID", "dec31_province", "on"}}, {"E ID.dec31_province"}},
        {"an allocation's code", "EPSProvince1", {{"ID", "dec31_province", "NR"}}, {"E ID.dec31_province"}},
        {"Quebec", "EPSProvince1", {{"ID", "dec31_province", "QC"}}, {}},
        {"Nunavut", "EPSProvince1", {{"ID", "dec31_province", "NU"}}, {}},
        {"neither province", "EPSProvince1", {{"ID", "self_employ_province", "ON"}},
         {"E ID.dec31_province", "E ID.self_employ_province"}},
        {"prior years unanswered", "EPSPriorYear", {}, {"R APPENDIX.priorYear"}},
        {"prior years answered", "EPSPriorYear", {{"APPENDIX", "NoPriorYear", "X"}}, {}},
        {"instalments unanswered", "EPSInstalment", {}, {"R APPENDIX.refundCarry"}},
        {"instalments answered", "EPSInstalment", {{"APPENDIX", "noRefundCarry", "X"}}, {}},
        {"foreign property unanswered", "EPSF266", {}, {"E ID.foreign_property_yes"}},
        {"foreign property answered", "EPSF266", {{"ID", "foreign_property_no", "X"}}, {}},
    });
    // The table compares fields alone; this repeats the differing-province case to fix the
    // wording, including its line break.
    fresh();
    enter({{"ID", "self_employ_province", "ON"}, {"ID", "dec31_province", "BC"}});
    Rows texts;
    check("EPSProvince1", &texts);
    EXPECT_EQ(texts, Rows{"You claimed different province or territory of self-employment than the province or territory "
                          "where you reside on December 31 2024.\nPlease select Multiple Jurisdictions instead."});
    // An empty and an unknown province give the same row in the table, so the text is what tells
    // the two apart.
    for (const char* home : {"", "ZZ"}) {
        fresh();
        enter({{"ID", "dec31_province", home}});
        // Empties the list so that the comparison sees just the texts of this pass.
        texts.clear();
        check("EPSProvince1", &texts);
        // The empty string is false when its first character is tested, which picks the "not
        // entered" text; "ZZ" picks the other.
        EXPECT_EQ(texts, Rows{*home ? "The province or territory of residence on December 31 2024 on form ID is not one "
                                      "of AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK and YT. Your provincial tax "
                                      "and credits depend on it."
                                    : "The province or territory where you resided on December 31 2024 is not entered "
                                      "on form ID. Your provincial tax and credits depend on it."});
    }
}

// Covers dates that do not exist, dates in the future and the lines that an entry date calls for.
// A date with a part missing is not judged: day 30 of 1980 without a month passes.
TEST_F(IdentityRules, Dates) {
    // The scripted clock's today is 1 March 2025.
    runTable({
        {"30 February", "EPSDOB", {{"ID", "DOB_year", "1980"}, {"ID", "DOB_month", "2"}, {"ID", "DOB_day", "30"}},
         {"E ID.DOB_year"}},
        {"29 February of a leap year", "EPSDOB",
         {{"ID", "DOB_year", "1980"}, {"ID", "DOB_month", "2"}, {"ID", "DOB_day", "29"}}, {}},
        {"a part missing", "EPSDOB", {{"ID", "DOB_year", "1980"}, {"ID", "DOB_day", "30"}}, {}},
        {"move tomorrow", "EPSMoveDate", {{"ID", "move_year", "2025"}, {"ID", "move_month", "3"}, {"ID", "move_day", "2"}},
         {"E ID.move_year"}},
        {"move today", "EPSMoveDate", {{"ID", "move_year", "2025"}, {"ID", "move_month", "3"}, {"ID", "move_day", "1"}},
         {}},
        {"move on no date", "EPSMoveDate",
         {{"ID", "move_year", "2023"}, {"ID", "move_month", "2"}, {"ID", "move_day", "29"}}, {"E ID.move_year"}},
        {"entry on 31 April, nothing else", "EPSEntryDate", {{"ID", "entry_month", "4"}, {"ID", "entry_day", "31"}},
         {"E ID.entry_month", "E APPENDIX.line52920", "R ID.entry_month"}},
        {"line 52920 entered as 0, 52930 empty", "EPSEntryDate",
         {{"ID", "entry_month", "4"}, {"ID", "entry_day", "15"}, {"APPENDIX", "line52920", "0"}},
         {"E APPENDIX.line52930", "R ID.entry_month"}},
        {"both lines entered, pension income", "EPSEntryDate",
         {{"ID", "entry_month", "4"}, {"ID", "entry_day", "15"}, {"APPENDIX", "line52920", "0"},
          {"APPENDIX", "line52930", "1000"}, {"T1", "line11500", "1200"}},
         {"R T1.line11500", "R ID.entry_month"}},
        {"no entry day", "EPSEntryDate", {{"ID", "entry_month", "4"}}, {}},
    });
    // A move date that does not exist and one in the future both point at move_year, so the
    // wording is checked for the future one: 2 March 2025 is one day past the scripted today.
    fresh();
    enter({{"ID", "move_year", "2025"}, {"ID", "move_month", "3"}, {"ID", "move_day", "2"}});
    Rows texts;
    check("EPSMoveDate", &texts);
    EXPECT_EQ(texts, Rows{"Date of move on form ID can't be greater than today."});
}

// For the entry date, a month without a day is again treated as no date, so the immigrant with
// month 5 alone gets an Error. In the income cases the sign does not matter: a loss of 500
// contradicts the tick for no income. An empty return without that tick is an Error too, so
// silence is not taken as a confirmation.
TEST_F(IdentityRules, ResidencyMailingAddressAndIncome) {
    runTable({
        {"foreign address, no status", "EPSGlobal", {{"ID", "country_code", "USA"}},
         {"E ID.resident", "E ID.foreignMailing_yes"}},
        {"foreign address on file, resident", "EPSGlobal",
         {{"ID", "country_code", "USA"}, {"ID", "resident", "X"}, {"ID", "foreignMailing_yes", "X"}}, {}},
        {"Canada but a foreign address on file", "EPSGlobal",
         {{"ID", "country_code", "CAN"}, {"ID", "foreignMailing_yes", "X"}}, {"E ID.foreignMailing_yes"}},
        {"factual resident without T1248", "EPSGlobal", {{"ID", "factualResident", "X"}}, {"E T1248.factual"}},
        {"immigrant without a date of entry", "EPSGlobal", {{"ID", "immigrant", "X"}, {"ID", "entry_month", "5"}},
         {"E ID.immigrant"}},
        {"no income, not confirmed", "EPSNoIncome", {}, {"E APPENDIX.noIncome"}},
        {"no income, confirmed", "EPSNoIncome", {{"APPENDIX", "noIncome", "X"}}, {}},
        {"a loss counts as income", "EPSNoIncome", {{"T1", "line13000", "-500"}, {"APPENDIX", "noIncome", "X"}},
         {"E APPENDIX.noIncome"}},
        {"income, not confirmed", "EPSNoIncome", {{"T1", "line10100", "30000"}}, {}},
    });
}

TEST_F(IdentityRules, NorthernResidenceQuestions) {
    // Naming both communities gives two findings, one for the clash and one for the citizen
    // question that the second community opens. Answering the citizen question without that
    // community is an Error on the community field, even when the answer is no.
    runTable({
        {"both communities", "EPSNT", {{"ID", "NT_first_nation_yes", "X"}, {"ID", "NT_first_nation1_yes", "X"}},
         {"E ID.NT_first_nation_yes", "E ID.NT_first_nation2_yes"}},
        {"citizen question without Deline", "EPSNT", {{"ID", "NT_first_nation2_no", "X"}},
         {"E ID.NT_first_nation1_yes"}},
        {"Deline, citizen answered", "EPSNT", {{"ID", "NT_first_nation1_yes", "X"}, {"ID", "NT_first_nation2_yes", "X"}},
         {}},
    });
    // currProvince is a global that the Yukon rule reads. It is kept here and put back at the end
    // so that later tests do not run as Yukon residents.
    const std::string saved = currProvince;
    for (const char* prov : {"YT", "ON"}) {
        fresh();
        currProvince = prov;
        // The same empty return gives an Error in Yukon and nothing in Ontario, which shows that
        // the rule depends on the province and not on the answers.
        EXPECT_EQ(check("EPSYT"), currProvince == "YT" ? Rows{"E ID.YT_first_nation_yes"} : Rows{}) << prov;
    }
    fresh();
    currProvince = "YT";
    // Having answered no, the taxpayer may enter neither an identification number nor a citizen
    // answer. Each of the two is reported, and both rows lead to the yes box, so the count matters
    // as well as the field.
    enter({{"ID", "YT_first_nation_no", "X"}, {"ID", "YT_first_nation_ID", "11"}, {"ID", "YT_citizen_yes", "X"}});
    Rows texts;
    EXPECT_EQ(check("EPSYT", &texts), (Rows{"E ID.YT_first_nation_yes", "E ID.YT_first_nation_yes"}));
    EXPECT_EQ(texts.at(0),
              "Enter identification number of Self-Governing First Nation only if you reside on the Settlement Land of "
              "a Self-Governing Yukon First Nation.");
    fresh();
    currProvince = "YT";
    enter({{"ID", "YT_first_nation_yes", "X"}});
    // A yes calls for both follow-up answers, and each one missing has its own row.
    EXPECT_EQ(check("EPSYT"), (Rows{"E ID.YT_first_nation_ID", "E ID.YT_citizen_yes"}));
    currProvince = saved;
}

// A date of death with a part missing is an Error. With two returns in the session the rule looks
// at both of them.
TEST_F(IdentityRules, DeathOnOneOrBothReturns) {
    enter({{"ID", "deceased_year", "2024"}});
    EXPECT_EQ(check("EPSDeceased"), Rows{"E ID.deceased_year"});
    // The last two numbers are the copy and the taxpayer, both counted from 0, so this goes on the
    // second return. There is no fresh() before it: the year alone stays on the first return, and
    // each return now has an incomplete date.
    enter({{"ID", "deceased_month", "7", 0, 1}});
    session().taxpayerNumber = 2;
    EXPECT_EQ(check("EPSDeceased"), (Rows{"E ID.deceased_year", "E ID.deceased_year"}));
    {
        // Making the spouse the current taxpayer changes nothing: the rule still covers both
        // returns and gives two rows, not three or one.
        TaxpayerScope spouse(1);
        EXPECT_EQ(check("EPSDeceased"), (Rows{"E ID.deceased_year", "E ID.deceased_year"}));
    }
    // Puts the session back to one return after the couple's checks.
    session().taxpayerNumber = 1;
}

TEST_F(IdentityRules, ProvinceOfSelfEmploymentForTheSelfEmploymentRules) {
    review::ReviewList l;
    review::Review r(l);
    // EPSProvince takes a line number and no Review, so it cannot be called through check(). It
    // adds to whichever Review is current, and this scope makes r the current one, which writes
    // into l.
    review::CurrentReview scope(r);
    EXPECT_TRUE(review::EPSProvince("13500"));
    ASSERT_EQ(l.rows().size(), 1u);
    EXPECT_EQ(l.rows()[0].text,
              "You claimed self-employment income on line 13500 but did not enter the province or territory of "
              "self-employment on form ID.");
    set("ID", "self_employ_province", "ON");
    // Without this the finding of the first call would still be in the list and hide whether the
    // second call added one.
    l.clear();
    review::EPSProvince("13500");
    EXPECT_TRUE(l.rows().empty());
}

} // namespace
} // namespace t1::test
