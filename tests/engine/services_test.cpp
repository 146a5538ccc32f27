// Alerts, interview flags, province, date and text helpers.
#include "tests/support/ModelFixture.h"

#include "document/Session.h"
#include "forms/FormRules.h"
#include "forms/figures/Provinces.h"
#include "model/FormRules.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "platform/CoreDumps.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace t1::test {
namespace {

// These tests exercise the helpers that forms call: alert boxes, interview flags, province tables,
// dates, number and text parsing, opening addresses and turning core dumps off. The model tests
// use the fixture's scripted platform, which supplies the button presses and records what was
// shown, so a helper is judged by its return value and by that record. The province table, the
// form rules and the importing flag are shared state that a test sets before calling the helpers
// that read it.
TEST_F(TestModel, MessageBoxesAnswerByButton) {
    MsgBox("Done.");
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->alertsShown[0].message, " ");
    EXPECT_EQ(ui->alertsShown[0].body, "Done.");
    EXPECT_EQ(ui->alertsShown[0].buttons, (std::vector<std::string>{"OK"}));

    // Button positions, used up one per box in order: two for getMsgBox, then four for getMsgBox1.
    // Position 0 is Yes and returns 1, position 1 is No and returns 0, position 2 is Cancel and
    // returns -1.
    ui->alertAnswers = {0, 1, 0, 1, 2, 5};
    EXPECT_EQ(getMsgBox("Save?"), 1);
    EXPECT_EQ(getMsgBox("Save?"), 0);
    EXPECT_EQ(getMsgBox1("Save?"), 1);
    EXPECT_EQ(getMsgBox1("Save?"), 0);
    EXPECT_EQ(getMsgBox1("Save?"), -1);
    EXPECT_EQ(getMsgBox1("Save?"), 0) << "any other outcome";
    EXPECT_EQ(ui->alertsShown.back().buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));

    setMsgBox("Invalid amount.");
    EXPECT_EQ(ui->focusCalls, 1);
    EXPECT_EQ(ui->lastAlertBody(), "Invalid amount.");
    // During an import the user is not at the field, so the message has to name it.
    importing = true;
    importField = "line10100";
    setMsgBox("Invalid amount.");
    EXPECT_EQ(ui->lastAlertBody(), "Field validation error: line10100\n\nInvalid amount.");
}

TEST_F(TestModel, InterviewFlagsBySuffix) {
    // Both returns get the same tree, since a suffixed name may be looked up in either one. Online
    // sits at the third level and TooDeep at the fourth, just past the search.
    for (int r = 0; r < 2; ++r) {
        InterviewFlags* root = session().taxpayers[r]->interviewFlagsTree.get();
        InterviewFlags* student = root->addChild("Student");
        InterviewFlags* part = student->addChild("PartTime");
        part->addChild("Online")->addChild("TooDeep");
    }
    EXPECT_NE(session().taxpayers[0]->interviewFlags("Online"), nullptr) << "three levels are searched";
    EXPECT_EQ(session().taxpayers[0]->interviewFlags("TooDeep"), nullptr);

    setFlag("Student_2", true);
    EXPECT_TRUE(session().taxpayers[1]->interviewFlags("Student")->flag) << "_2 writes the spouse's also when single";
    EXPECT_FALSE(getFlag("Student_2")) << "_2 reads NO in a single return";
    setFlag("Student_3", true);
    EXPECT_TRUE(getFlag("Student_1"));
    // The earlier _2 write left this flag on. It is cleared directly so that the next _3 write
    // would be caught if it reached the second return.
    session().taxpayers[1]->interviewFlags("Student")->flag = false;
    setFlag("Student_3", true);
    EXPECT_FALSE(session().taxpayers[1]->interviewFlags("Student")->flag) << "_3 writes only return 0 when single";
    // With two taxpayers _3 writes both returns, and _2 now reads the second one's flag instead of
    // answering NO.
    session().taxpayerNumber = 2;
    setFlag("Student_3", true);
    EXPECT_TRUE(getFlag("Student_2"));

    // Clearing a flag clears those under it; setting leaves them.
    setFlag("PartTime", true);
    setFlag("Online", true);
    setFlag("Student", true);
    EXPECT_TRUE(getFlag("Online"));
    setFlag("Student", false);
    EXPECT_FALSE(getFlag("PartTime"));
    EXPECT_FALSE(getFlag("Online"));

    // An unknown suffix reads as false and raises an alert with the full name.
    EXPECT_FALSE(getFlag("Student_4"));
    EXPECT_EQ(ui->lastAlertBody(), "wrong flage name : Student_4");
    session().taxpayers[0]->interviewFlags("Student")->disabled = true;
    EXPECT_TRUE(getDisabled("Student_1"));
}

TEST(Helpers, ProvinceTables) {
    // The lookups below answer from whichever table was set last, so this must come first.
    setProvinceTable(prov::kEngineTable);
    EXPECT_EQ(lineFromProvMJ("ON"), "line52150");
    EXPECT_EQ(lineFromProvMJ("NR"), "line52220");
    EXPECT_EQ(lineFromProvMJ("MJ"), "");
    EXPECT_EQ(lineFromProvMJ(""), "");
    EXPECT_TRUE(isProvinceCode("QC"));
    EXPECT_FALSE(isProvinceCode("NR"));   // an allocation, not a residence
    EXPECT_TRUE(isSelfEmploymentCreditForm("ON479"));
    // The whole form name has to match; beginning with a listed name is not enough.
    EXPECT_FALSE(isSelfEmploymentCreditForm("ON479-A"));
    EXPECT_FALSE(isSelfEmploymentCreditForm("NL479"));
    EXPECT_EQ(allocationCreditForms("YT"), (std::vector<std::string>{"YT479", "YT(S14)"}));
    EXPECT_TRUE(allocationCreditForms("NR").empty());
    setProvinceTable({});
    EXPECT_FALSE(isProvinceCode("ON"));   // a model built without the table knows no province
}

// found matches a form to a visited province by the start of its name, except for forms the rules
// list as following none. Of the five addProv calls only one entry results: case is ignored,
// repeats are dropped and codes not two letters long are refused.
TEST(Helpers, VisitedProvinces) {
    setFormRules(modelFormRules());   // ABIL and ON-WSA follow no province
    VisitedProvince v;
    v.addProv("on");
    v.addProv("ON");
    v.addProv("On");
    v.addProv("O");
    v.addProv("ONT");
    EXPECT_EQ(v.count(), 1);
    EXPECT_EQ(v.at(0), "ON");
    EXPECT_TRUE(v.found("ON428"));
    EXPECT_FALSE(v.found("ON-WSA"));
    EXPECT_FALSE(v.found(""));
    v.addProv("AB");
    EXPECT_TRUE(v.found("AB428"));
    // Asked after AB was added, so the false comes from the form rules and not from an unvisited
    // province.
    EXPECT_FALSE(v.found("ABIL"));
    v.reset();
    EXPECT_FALSE(v.found("ON428"));
}

TEST(Helpers, Dates) {
    EXPECT_TRUE(isDate(2024, 2, 29));
    EXPECT_FALSE(isDate(2023, 2, 29));
    EXPECT_FALSE(isDate(2024, 2, 30));
    EXPECT_FALSE(isDate(2024, 13, 1));
    EXPECT_TRUE(isDate(2000, 2, 29));
    EXPECT_FALSE(isDate(1900, 2, 29));
    // 2024 is a leap year, so February 29 lies between the two dates and the difference is 2.
    EXPECT_EQ(DateSerial(2024, 3, 1).days - DateSerial(2024, 2, 28).days, 2);
    // DateSerial carries month 13 into January of the next year, while isDate above refuses it.
    EXPECT_EQ(DateSerial(2024, 13, 1), DateSerial(2025, 1, 1));
    EXPECT_EQ(DateSerial(1970, 1, 1).days, 0);
}

// Empty text counts as numeric, so a caller that needs a value must test for emptiness itself. A
// leading minus is accepted but a plus, a space, a thousands comma or an exponent is not. Fifteen
// digits pass and twenty-two do not.
TEST(Helpers, IsNumeric) {
    struct Case { const char* t; bool want; };
    const Case cases[] = {{"12.5", true}, {"007", true}, {"-3", true}, {"0.25", true}, {".5", true},
                          {"12.", true},  {"0", true},   {"", true},   {"abc", false}, {"1,000", false},
                          {"1e3", false}, {" 5", false}, {"+5", false}, {"1.2345678", false}, {"05", true},
                          // a chart cell's last two characters, and digits too long to be exact
                          {"00", true},    {"_1", false}, {"a2", false}, {"1.", true},  {"-1", true},
                          {"B", false},    {"1234567890123456789012", false}, {"123456789012345", true}};
    for (const auto& c : cases) EXPECT_EQ(isNumeric(c.t), c.want) << "'" << c.t << "'";
}

TEST(Helpers, TextAndAddresses) {
    platform::testing::ScriptedPlatform ui;
    EXPECT_EQ(Space(3), "&nbsp;&nbsp;&nbsp;");
    EXPECT_EQ(Space(0), "");
    EXPECT_TRUE(openURL("https://www.canada.ca/en/revenue-agency.html"));
    EXPECT_FALSE(openURL("file:///etc/passwd"));
    EXPECT_FALSE(openURL("javascript:alert(1)"));
    EXPECT_FALSE(openURL("https://x.example/'; rm -rf ~ '\n"));
    // Only the accepted address reached the platform; the three refused ones left no entry.
    EXPECT_EQ(ui.urlsOpened, (std::vector<std::string>{"https://www.canada.ca/en/revenue-agency.html"}));
    // 2 + 1/3 comes back rounded to eight decimals; the unrounded quotient would fail this
    // comparison.
    EXPECT_DOUBLE_EQ(FormData::Text2Decimal("2 1/3"), 2.33333333);
    EXPECT_DOUBLE_EQ(FormData::Text2Decimal("7/8"), 0.875);
    EXPECT_DOUBLE_EQ(FormData::Text2Decimal("3/4"), 0);
    NumberFormatter nf;
    nf.setFormat("#,##0");
    EXPECT_EQ(nf.stringFromNumber(1234567.5), "1,234,568");
    nf.setFormat("0000");
    EXPECT_EQ(nf.stringFromNumber(7), "0007");
}

// The crash happens in a forked child, which reports a failed step through its exit code, 3 or 4,
// and success by dying of the abort signal. The parent then checks both the wait status and the
// folder.
TEST(Platform, AProgramThatTurnsCoreDumpsOffLeavesNoCoreWhenItCrashes) {
    // mkdtemp writes the real name over the X's in place, so dir holds the created folder's path
    // afterwards.
    std::string dir = (std::filesystem::temp_directory_path() / "t1core.XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As a user whose shell allows core files, crashing in the folder.
        struct rlimit all {};
        ::getrlimit(RLIMIT_CORE, &all);
        // The soft limit is raised to the hard one first; if it were already 0, the absence of a
        // core would say nothing about turnCoreDumpsOff.
        all.rlim_cur = all.rlim_max;
        ::setrlimit(RLIMIT_CORE, &all);
        // _exit ends the child at once, so it never returns into the test runner and runs the
        // remaining tests a second time.
        if (::chdir(dir.c_str()) != 0 || !platform::turnCoreDumpsOff()) ::_exit(3);
        // The hard limit too: what the program starts cannot raise it.
        struct rlimit now {};
        ::getrlimit(RLIMIT_CORE, &now);
        if (now.rlim_cur != 0 || now.rlim_max != 0) ::_exit(4);
        // The default action is restored so that a handler inherited from the parent cannot step
        // in before the abort.
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_FALSE(WCOREDUMP(status));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace t1::test
