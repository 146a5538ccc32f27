// t1calc: sets, gets, copies, returns and its refusals.
#include "document/ChangeLog.h"
#include "document/ReFile.h"
#include "document/Session.h"
#include "document/Resources.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tests/support/OpenFiles.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <optional>
#include <sstream>
#include <functional>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace t1::driver {
namespace {

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetModel();
        myAppDirectory = T1_BUILD_DIR;
    }
    void TearDown() override { resetModel(); }
    int call(std::vector<std::string> args) {
        out.clear();
        err.clear();
        return run(args, out, err);
    }
    platform::testing::ScriptedPlatform ui;
    std::string out, err;
};

TEST_F(DriverTest, RunsPrintWhatTheyGet) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {"set then get prints the stored text", {"--set", "T4.box14=52,000.50", "--get", "T4.box14"},
         "T4.box14=52000.50\n"},
        {"copies and returns are addressed",
         {"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=ON", "--set", "T4#2@2.box14=100", "--get",
          "T4#2@2.box14", "--get", "T4@1.box14"},
         "T4#2@2.box14=100\nT4@1.box14=\n"},
        // The taxpayer's identification entries lead; the spouse's return
        // then takes the province and the marital status.
        {"the couple is added as the application adds the spouse's return",
         {"--couple", "--set", "ID.dec31_province=ON", "--set", "ID.married=X", "--get", "ID@2.dec31_province", "--get",
          "ID@2.married", "--get", "ID.married"},
         "ID@2.dec31_province=ON\nID@2.married=X\nID.married=X\n"},
        // Net income 70,000 + 8,000 + 8,000 = 86,000; 30% x min(16,000,
        // 86,000 - 79,000) = 2,100, once for the two slips.
        {"the EI repayment of two slips is worked once",
         {"--set", "T4.box14=70000", "--set", "T4E.box14=8000", "--set", "T4E.box15=8000", "--set", "T4E.box7=30",
          "--set", "T4E#1.box14=8000", "--set", "T4E#1.box15=8000", "--set", "T4E#1.box7=30", "--get", "T1.line23500"},
         "T1.line23500=2100.000000\n"},
        // A spouse of 74 with a pension of 8,000: spouse amount 15,705 -
        // 8,000 = 7,705; the spouse's own credits (15,705 + 8,790 + 2,000)
        // exceed the income, so the age amount 8,790 and the pension amount
        // 2,000 pass to the taxpayer on Schedule 2: 10,790.
        {"a low-income spouse transfers the unneeded amounts",
         {"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1964", "--set",
          "ID@2.DOB_year=1950", "--set", "T4.box14=60001", "--set", "T4A@2.box016=8000", "--set", "T1.claim30300=X",
          "--get", "T1.line30300", "--get", "S2.line35200", "--get", "S2.line35500", "--get", "S2.line13", "--get",
          "T1.line32600"},
         "T1.line30300=7705.000000\nS2.line35200=8790.000000\nS2.line35500=2000.000000\nS2.line13=10790.000000\n"
         "T1.line32600=10790.000000\n"},
        // Ontario, interest of 80,000: tax 2,598.02 + 28,554 × 9.15% (2,612.69)
        // = 5,210.71, less credits 12,399 × 5.05% (626.15) = 4,584.56; no
        // surtax or reduction at that tax; health premium 750: 5,334.56. In
        // New Brunswick: 4,696.05 + 30,042 × 14% (4,205.88) = 8,901.93, less
        // 13,044 × 9.40% (1,226.14) = 7,675.79, no low-income reduction.
        {"the provincial tax follows the province of residence",
         {"--set", "ID.dec31_province=ON", "--set", "T5.box13=80000", "--get", "ON428.line90", "--get", "T1.line42800",
          "--set", "ID.dec31_province=NB", "--get", "NB428.line97", "--get", "T1.line42800"},
         "ON428.line90=5334.560000\nT1.line42800=5334.560000\nNB428.line97=7675.790000\nT1.line42800=7675.790000\n"},
        // A T5008 sale: proceeds 12,000, cost 7,000: a gain of 5,000 of
        // which one half, 2,500, is taxable.
        {"a T5008 sale reaches line 12700 at one half of its gain",
         {"--set", "T5008.box21=12000", "--set", "T5008.box20=7000", "--get", "S3.line13200", "--get",
          "T1.line12700"},
         "S3.line13200=5000.000000\nT1.line12700=2500.000000\n"},
        // Unused 2,000 + 10,000 contributed, limit 5,000: 5,000 deducted,
        // 12,000 - 5,000 = 7,000 carried forward.
        {"an RRSP deduction limited by the deduction limit",
         {"--set", "S7.RRSPLimit=5000", "--set", "RRSP(R).curr_year_amount=10000", "--set", "CARRY.RRSP1=2000",
          "--get", "T1.line20800", "--get", "S7.line21", "--get", "CARRY.RRSP3"},
         "T1.line20800=5000.000000\nS7.line21=7000.000000\nCARRY.RRSP3=7000.000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetModel();
        myAppDirectory = T1_BUILD_DIR;
        EXPECT_EQ(call(c.args), 0) << err;
        EXPECT_EQ(out, c.out);
    }
}

// A business statement from the command line: sales 60,000 less office
// expenses 10,000 on one T2125 copy (line 13500), professional fees 5,000
// on a second (line 13700).
TEST_F(DriverTest, BusinessStatementReachesTheReturn) {
    EXPECT_EQ(call({"--set", "T2125.part1=X", "--set", "T2125.line_A=60000", "--set", "T2125.line8810=10000", "--set",
                    "T2125#1.part2=X", "--set", "T2125#1.line_D=5000", "--get", "T2125.line9946", "--get",
                    "T1.line13500", "--get", "T1.line13700"}),
              0)
        << err;
    EXPECT_EQ(out, "T2125.line9946=50000.000000\nT1.line13500=50000.000000\nT1.line13700=5000.000000\n");
}

TEST_F(DriverTest, RefusalsExitTwoAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--set", "NOFORM.x=1"}, "Unknown form: NOFORM"},
        {{"--get", "T4.nofield"}, "Unknown field: T4.nofield"},
        {{"--set", "T4@2.box14=1"}, "needs --couple"},
        {{"--set", "T4.box14"}, "FORM.FIELD=TEXT"},
        {{"--get", "T4"}, "Malformed field reference"},
        {{"--set", "T4#x.box14=1"}, "Copy must be a number"},
        {{"--set", "T1#1.line15000=1"}, "can't have more than one copy"},
        {{"--open", "/no/such/folder/a.X24"}, "Cannot open /no/such/folder/a.X24: No such file or directory."},
        {{"--open", "/dev/null"}, "Cannot open /dev/null: not a regular file."},
        {{"--set", "T4.box14=1", "--save", ""}, "--save needs a file name"},
        // What the form view refuses: a calculated field, a child form on its own.
        {{"--set", "T1.line15000=1"}, "Field line15000 of form T1 is filled in by the program and can't be entered."},
        {{"--set", "T1139.line1=1"}, "You cannot directly add a child form (MOTOR, T1139 or T1175)."},
        {{"--set", "T4.box14=100000000000000000000"}, "Amount in this field can't be more than 999,999,999.99."},
        {{"--set", "ID.last_name=" + std::string(4001, 'a')}, "Text in this field can't be longer than 4,000 characters."},
        {{"--set", "ID.dec31_province=ZZ"},
         "Enter the code of the province or territory (AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK or YT)."},
        {{"--set", "T4.box14=1", "--save", "/no/such/folder/a.X24"},
         "Failed to save file.\n\nCannot save /no/such/folder/a.X24: the folder /no/such/folder does not exist (No "
         "such file or directory).\n"},
        {{"--bogus"}, "Unknown argument"},
        // The application's refusals hold: no marital status, no couple.
        {{"--couple", "--set", "ID.dec31_province=ON", "--get", "T4@2.box14"}, "Enter your marital status on form ID."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.args), 2) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST_F(DriverTest, ASaveOverAPipeIsRefusedAndThePipeKept) {
    std::string dir = (std::filesystem::temp_directory_path() / "t1calc.XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string fifo = dir + "/pipe.X24";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(call({"--set", "T4.box14=1", "--save", fifo}), 2);
    EXPECT_NE(err.find("Failed to save file.\n\n" + fifo + " is not a regular file"), std::string::npos) << err;
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
    std::filesystem::remove_all(dir);
}

TEST_F(DriverTest, SaveThenOpenGivesTheSameValues) {
    // The return file is built from the template of the source tree's help folder.
    setHelpDirectory((std::filesystem::path(T1_SOURCE_DIR) / "config" /
                      "HelpFiles")
                         .string());
    std::string dir = (std::filesystem::temp_directory_path() / "t1calc.XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string file = dir + "/couple.X24";
    EXPECT_EQ(call({"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=ON", "--set", "T4.box14=100",
                    "--set", "T4#1.box14=52,000.50", "--set", "T4@2.employer_name1=Acme", "--save", file}),
              0)
        << err;
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    EXPECT_EQ(call({"--open", file, "--get", "T4#1.box14", "--get", "T4@2.employer_name1", "--get", "T4.box14"}), 0)
        << err;
    EXPECT_EQ(out, "T4#1.box14=52000.50\nT4@2.employer_name1=Acme\nT4.box14=100.00\n");
    setHelpDirectory("");
    std::filesystem::remove_all(dir);
}

// What the program adds to a copy's notes stays within what a file holds:
// whether the foreign property notice fits or not, the notes come back
// from the file as they were saved, and the file opens without a word.
TEST_F(DriverTest, NotesSavedWithTheProgramsNoticeOpenAsTheyWere) {
    setHelpDirectory((std::filesystem::path(T1_SOURCE_DIR) / "config" / "HelpFiles").string());
    std::string dir = (std::filesystem::temp_directory_path() / "t1calc.XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string file = dir + "/notes.X24";
    std::string notes;
    while (notes.size() < 3500) notes += "My own notes. ";
    // 3,500 characters leave no room for the notice (some 690); 3,000 do.
    for (const size_t held : {size_t{3500}, size_t{3000}}) {
        const std::string mine = notes.substr(0, held - 1) + ".";
        resetModel();
        myAppDirectory = T1_BUILD_DIR;
        ASSERT_EQ(call({"--set", "ID.dec31_province=ON", "--set", "ID.AFRMsg=" + mine, "--set",
                        "ID.foreign_property_yes=X", "--save", file, "--get", "ID.AFRMsg"}),
                  0)
            << err;
        const std::string saved = out;
        if (held == 3500) {
            EXPECT_EQ(saved, "ID.AFRMsg=" + mine + "\n");
        } else {
            EXPECT_NE(saved.find("ID.AFRMsg=" + mine + "You answered \"yes\" to the question"), std::string::npos);
            EXPECT_GT(saved.size(), held + 600);
        }
        resetModel();
        myAppDirectory = T1_BUILD_DIR;
        ASSERT_EQ(call({"--open", file, "--get", "ID.AFRMsg", "--get", "ID.foreign_property_yes"}), 0) << err;
        EXPECT_EQ(err, "") << held;
        EXPECT_EQ(out, saved + "ID.foreign_property_yes=X\n") << held;
    }
    setHelpDirectory("");
    std::filesystem::remove_all(dir);
}

TEST_F(DriverTest, TheUnknownNamesOfAnOpenedFileAreToldOnStandardError) {
    std::string dir = (std::filesystem::temp_directory_path() / "t1calc.XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string file = dir + "/old.X24";
    {
        FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("<file><return><form name=\"NOFORM\"><formData index=\"1\"/></form><form name=\"T4\">"
                   "<formData index=\"1\"><field name=\"box14\" type=\"0\">5</field>"
                   "<field name=\"nofield\" type=\"0\">1</field></formData></form></return></file>",
                   f);
        std::fclose(f);
    }
    EXPECT_EQ(call({"--open", file, "--get", "T4.box14"}), 0) << err;
    EXPECT_EQ(out, "T4.box14=5\n");
    EXPECT_NE(err.find("Can't find form NOFORM."), std::string::npos) << err;
    EXPECT_NE(err.find("Can't find field nofield on form T4."), std::string::npos) << err;
    std::filesystem::remove_all(dir);
}

TEST_F(DriverTest, AFormBuiltOnFirstUseIsSwitchedOnBySetOrGet) {
    EXPECT_EQ(call({"--get", "SUM.nothing"}), 2);
    EXPECT_NE(err.find("Unknown field: SUM.nothing"), std::string::npos) << err;
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    EXPECT_EQ(call({"--set", "T1-M.line4=150", "--get", "T1-M.line4", "--get", "T1-M.line19"}), 0) << err;
    EXPECT_EQ(out, "T1-M.line4=150\nT1-M.line19=150.000000\n");
    // A look at the form, as opening it in the navigator, switches it on
    // and works its rows.
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    EXPECT_EQ(call({"--set", "T4.box14=1000", "--get", "SUM.employment_income1"}), 0) << err;
    EXPECT_EQ(out, "SUM.employment_income1=1000.000000\n");
}

// A folder of its own for a test's files, removed with it.
struct TempFolder {
    std::string path = [] {
        std::string dir = (std::filesystem::temp_directory_path() / "t1calc.XXXXXX").string();
        return ::mkdtemp(dir.data()) ? dir : std::string();
    }();
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DriverTest, ASaveOverAFileTheUserMayNotWriteIsRefusedAndANewNameSaves) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path.empty());
    const std::string a = tmp.file("a.X24");
    ASSERT_EQ(call({"--set", "T4.box14=1", "--save", a}), 0) << err;
    ASSERT_EQ(::chmod(a.c_str(), 0444), 0);   // made read-only by its owner (root or not)
    const std::string before = slurp(a);
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    EXPECT_EQ(call({"--open", a, "--set", "T4.box14=2", "--save", a}), 2);
    EXPECT_EQ(err, "Failed to save file.\n\nCannot save " + a +
                       ": you may not write this file (it is read-only for you): save it under another name. It was "
                       "left as it is.\n");
    EXPECT_EQ(slurp(a), before);
    EXPECT_EQ(call({"--open", a, "--set", "T4.box14=2", "--save", tmp.file("b.X24")}), 0) << err;
}

TEST_F(DriverTest, AnEntryOnAFiledReturnIsKeptForReFileAndStampsTheAmendedDate) {
    setHelpDirectory((std::filesystem::path(T1_SOURCE_DIR) / "config" / "HelpFiles").string());
    TempFolder tmp;
    ASSERT_FALSE(tmp.path.empty());
    const std::string saved = tmp.file("amended.X24");
    const std::string filed = std::string(T1_SOURCE_DIR) + "/tests/tools/fixtures/filed-return.X24";
    EXPECT_EQ(call({"--open", filed, "--set", "T4.box14=1500", "--get", "ID.returnAmended", "--save", saved}), 0)
        << err;
    EXPECT_EQ(out, "ID.returnAmended=" + todayText() + "\n");

    // Opened again, the change is in the ReFILE change list with its filed value.
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    EXPECT_EQ(call({"--open", saved, "--get", "T4.box14"}), 0) << err;
    EXPECT_EQ(out, "T4.box14=1500.00\n");
    std::vector<std::string> lines;
    for (const auto& [key, line] : changeList()) lines.push_back(line);
    EXPECT_EQ(lines, std::vector<std::string>{"Field Changed:\tT4(1) --> box14"});
    std::string before;
    ASSERT_TRUE(filedValueOf(session().taxpayers[0]->form("T4")->copy(0)->fields4ReFile, "box14", before));
    EXPECT_EQ(before, "1,000.00");
    setHelpDirectory("");
}

// The status line's "Opening file..." is cleared once the file is read:
// another program then saves the file, before t1calc's own save.
class SavedElsewhereWhileOpen final : public platform::StatusLine {
public:
    explicit SavedElsewhereWhileOpen(std::string path) : path_(std::move(path)), previous_(platform::services()) {
        platform::Services s = previous_;
        s.status = this;
        platform::install(s);
    }
    ~SavedElsewhereWhileOpen() override { platform::install(previous_); }
    void info(const std::string& text) override {
        if (text == "Opening file...") opening_ = true;
        if (text.empty() && opening_ && !done_) {
            done_ = true;
            std::ofstream(path_, std::ios::app) << "\n<!-- saved by another program -->\n";
        }
    }

private:
    std::string path_;
    platform::Services previous_;
    bool opening_ = false, done_ = false;
};

TEST_F(DriverTest, ASaveOverAFileChangedSinceItWasOpenedIsRefused) {
    setHelpDirectory((std::filesystem::path(T1_SOURCE_DIR) / "config" / "HelpFiles").string());
    TempFolder tmp;
    ASSERT_FALSE(tmp.path.empty());
    const std::string a = tmp.file("a.X24");
    ASSERT_EQ(call({"--set", "T4.box14=100", "--save", a}), 0) << err;
    // Unchanged since it was opened: saved over, also named another way.
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    EXPECT_EQ(call({"--open", a, "--set", "T4.box14=200", "--save", tmp.path + "/./a.X24"}), 0) << err;

    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    SavedElsewhereWhileOpen other(a);
    const std::string theirs = [&] {
        std::string t = slurp(a);
        return t + "\n<!-- saved by another program -->\n";
    }();
    EXPECT_EQ(call({"--open", a, "--set", "T4.box14=300", "--save", a}), 2);
    EXPECT_EQ(err, "Failed to save file.\n\n" + a +
                       " has been changed by another window or program since this return was opened or last saved "
                       "there: it was left as it is.\n");
    EXPECT_EQ(slurp(a), theirs);
    setHelpDirectory("");
}

TEST(Executable, ExitStatusAndOutput) {
    auto runCmd = [](const std::string& cmd, std::string& output) {
        output.clear();
        FILE* p = popen((cmd + " 2>&1").c_str(), "r");
        if (!p) return -1;
        std::array<char, 256> buf{};
        while (fgets(buf.data(), buf.size(), p)) output += buf.data();
        int st = pclose(p);
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    };
    std::string o;
    EXPECT_EQ(runCmd(std::string(T1CALC_PATH) + " --set 'T4.box14=1' --get 'T4.box14'", o), 0);
    EXPECT_EQ(o, "T4.box14=1\n");
    EXPECT_EQ(runCmd(std::string(T1CALC_PATH) + " --get 'T4.box99'", o), 2);
    EXPECT_NE(o.find("Unknown field: T4.box99"), std::string::npos);
}

// Whom a started t1calc runs as: a user, their own group and another group
// they belong to.
struct Credentials {
    uid_t uid;
    gid_t gid;
    gid_t shared = static_cast<gid_t>(-1);   // (none)
};

// A t1calc started on its own, its output (both streams) kept in a file.
struct Started {
    pid_t pid = -1;
    std::string output;
    int status = -1;

    Started(const std::vector<std::string>& args, const std::string& outputFile,
            std::optional<Credentials> as = std::nullopt)
        : output(outputFile) {
        std::vector<std::string> all{T1CALC_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Until its exec the child holds every descriptor of this process
        // (a lock the test holds included): the constructor returns once it
        // has run t1calc, when the pipe's end closes with the rest.
        int started[2];
        if (::pipe2(started, O_CLOEXEC) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
            const gid_t groups[] = {as ? as->gid : 0, as ? as->shared : 0};
            const size_t count = as && as->shared != static_cast<gid_t>(-1) ? 2 : 1;
            if (as && (::setgroups(count, groups) != 0 || ::setgid(as->gid) != 0 || ::setuid(as->uid) != 0))
                ::_exit(126);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(started[1]);
        char none = 0;
        while (::read(started[0], &none, 1) < 0 && errno == EINTR) {
        }
        ::close(started[0]);
    }
    int wait() {
        int st = 0;
        if (pid > 0 && ::waitpid(pid, &st, 0) == pid) status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        pid = -1;
        return status;
    }
    bool holdsOpen(const std::string& file) const { return t1::test::holdsOpen(pid, file); }
    ~Started() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            wait();
        }
    }
};

TEST(Executable, OfTwoOverlappingSavesOfAReturnOneLandsAndTheOtherIsRefused) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path.empty());
    const std::string f = tmp.file("a.X24");
    auto run = [](const std::vector<std::string>& args, const std::string& out) {
        Started p(args, out);
        return p.wait();
    };
    ASSERT_EQ(run({"--set", "ID.last_name=Start", "--save", f}, tmp.file("start.txt")), 0);
    const std::string before = slurp(f);

    // Two programs open the return, change it and save it while a third (this
    // test) is saving it: both wait for its save lock, having read the file.
    // When it lets go they race: one saves, the other finds the file changed.
    auto lock = std::make_unique<SaveLock>();
    ASSERT_EQ(lock->take(f), SaveLock::Outcome::Taken);
    Started a({"--open", f, "--set", "ID.city=Ottawa", "--set", "ID.last_name=Ayotte", "--save", f},
              tmp.file("a.txt"));
    Started b({"--open", f, "--set", "ID.last_name=Bouchard", "--save", f}, tmp.file("b.txt"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!(a.holdsOpen(saveLockFileOf(f)) && b.holdsOpen(saveLockFileOf(f))) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(a.holdsOpen(saveLockFileOf(f)) && b.holdsOpen(saveLockFileOf(f))) << "both wait for the lock";
    EXPECT_EQ(slurp(f), before);
    lock.reset();
    const int statusA = a.wait(), statusB = b.wait();

    // One landed; the other was refused, saying so, and changed nothing.
    const std::string refused = "Failed to save file.\n\n" + f +
                                " has been changed by another window or program since this return was opened or "
                                "last saved there: it was left as it is.\n";
    ASSERT_EQ((std::set<int>{statusA, statusB}), (std::set<int>{0, 2})) << slurp(a.output) << slurp(b.output);
    const bool aLanded = statusA == 0;
    EXPECT_EQ(slurp(aLanded ? a.output : b.output), "");
    EXPECT_EQ(slurp(aLanded ? b.output : a.output), refused);
    const std::string now = tmp.file("now.txt");
    ASSERT_EQ(run({"--open", f, "--get", "ID.last_name", "--get", "ID.city"}, now), 0);
    EXPECT_EQ(slurp(now), aLanded ? "ID.last_name=Ayotte\nID.city=Ottawa\n" : "ID.last_name=Bouchard\nID.city=\n");
    // No temporary file and no lock file is left beside it.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path))
        if (e.path().extension() != ".txt") names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"a.X24"});
}

// Eight t1calc processes open one return, each enter an amount of their own
// in it and save it, all at once. Of saves that overlap one lands and the
// others are refused; one that started after a save landed read that one's
// amount and keeps it. So a save that exits 0 finds its amount in the file
// at the end, and every other is refused, saying why.
struct EightSaves {
    static constexpr std::array<const char*, 8> kBoxes{"box14", "box16", "box17", "box18",
                                                       "box20", "box22", "box44", "box46"};
    std::vector<int> status;
    std::vector<std::string> said;
    std::vector<std::string> after;   // each box's amount at the end

    // heldFirst: a save of the test holds the file's lock until all eight
    // wait for it, then lets go, removing the lock file; they all make it
    // anew at once.
    EightSaves(const std::string& folder, const std::string& f,
               const std::function<std::optional<Credentials>(int)>& as, bool heldFirst = false) {
        std::vector<std::unique_ptr<Started>> savers;
        auto lock = std::make_unique<SaveLock>();
        if (heldFirst) EXPECT_EQ(lock->take(f), SaveLock::Outcome::Taken);
        for (int k = 0; k < 8; ++k)
            savers.push_back(std::make_unique<Started>(
                std::vector<std::string>{"--open", f, "--set", std::string("T4.") + kBoxes[k] + "=" + std::to_string(k + 1),
                                         "--save", f},
                folder + "/saver" + std::to_string(k) + ".txt", as(k)));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        for (auto& s : savers)
            while (heldFirst && !s->holdsOpen(saveLockFileOf(f)) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        lock.reset();
        for (auto& s : savers) {
            status.push_back(s->wait());
            said.push_back(slurp(s->output));
        }
        std::vector<std::string> look{"--open", f};
        for (const char* box : kBoxes) look.insert(look.end(), {"--get", std::string("T4.") + box});
        Started reader(look, folder + "/look.txt");
        EXPECT_EQ(reader.wait(), 0) << slurp(reader.output);
        std::istringstream lines(slurp(reader.output));
        for (std::string line; std::getline(lines, line);) after.push_back(line.substr(line.find('=') + 1));
    }
    // Every save landed with its amount kept, or was refused saying `refused`.
    void expectNoneLost(const std::string& refused) const {
        ASSERT_EQ(after.size(), kBoxes.size());
        for (size_t k = 0; k < kBoxes.size(); ++k) {
            if (status[k] == 0) {
                EXPECT_EQ(after[k], std::to_string(k + 1) + ".00") << kBoxes[k] << " landed and was lost";
            } else {
                EXPECT_EQ(status[k], 2) << said[k];
                EXPECT_EQ(said[k], refused);
                EXPECT_EQ(after[k], "") << kBoxes[k] << " was refused but is in the file";
            }
        }
    }
};

std::string refusedAsChanged(const std::string& f) {
    return "Failed to save file.\n\n" + f +
           " has been changed by another window or program since this return was opened or last saved there: it "
           "was left as it is.\n";
}

TEST(Executable, EightOverlappingSavesLoseNothingWhateverStandsAtTheLockName) {
    // Run as a user of no privilege, for whom a file of another's mode 0600 is
    // one they may not open (as root, every file may be opened).
    const std::optional<Credentials> saver =
        ::geteuid() == 0 ? std::optional<Credentials>(Credentials{61001, 61001}) : std::nullopt;
    TempFolder tmp;
    ASSERT_FALSE(tmp.path.empty());
    struct Kind {
        const char* what;   // what stands at the lock name, as the refusal names it ("" : nothing)
        std::function<void(const std::string& lock)> plant;
        std::filesystem::file_type stands;
    };
    using Type = std::filesystem::file_type;
    const std::string removeIt = ": remove it, or save under another name";
    const Kind kinds[] = {
        {"", [](const std::string&) {}, Type::not_found},
        {"is a folder", [](const std::string& lock) { std::filesystem::create_directory(lock); }, Type::directory},
        {"is a symbolic link", [](const std::string& lock) { std::filesystem::create_symlink("a.X24", lock); },
         Type::symlink},
        {"is a symbolic link", [](const std::string& lock) { std::filesystem::create_symlink("not-there", lock); },
         Type::symlink},
        {"is a pipe", [](const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, Type::fifo},
        // Another user's save may hold it: each save waits (20 seconds),
        // then is refused, and is not told to remove it.
        {"belongs to a save of another user (root) that may still be under way, and you may not open it "
         "(Permission denied): save under another name, or have it removed once no one is saving the file",
         [](const std::string& lock) {
             std::ofstream(lock) << "";
             ::chmod(lock.c_str(), 0);
         },
         Type::regular},
    };
    if (saver) ASSERT_EQ(::chmod(tmp.path.c_str(), 0755), 0);   // (the saver reaches its folder)
    int round = 0;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(std::string("at the lock name: ") + (*kind.what ? kind.what : "nothing"));
        const std::string folder = tmp.file("round" + std::to_string(round++));
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        if (saver) ASSERT_EQ(::chown(folder.c_str(), saver->uid, saver->gid), 0);
        const std::string f = folder + "/a.X24", lock = saveLockFileOf(f);
        ASSERT_EQ(Started({"--set", "T4.employer_name1=Acme", "--save", f}, folder + "/start.txt", saver).wait(), 0)
            << slurp(folder + "/start.txt");
        kind.plant(lock);
        if (!saver && kind.stands == Type::regular && ::access(lock.c_str(), R_OK) == 0)
            continue;   // (a user who may open every file)

        const EightSaves saves(folder, f, [&](int) { return saver; });
        const std::string what = kind.what;
        saves.expectNoneLost(what.empty() ? refusedAsChanged(f)
                                          : "Failed to save file.\n\nCannot save " + f +
                                                ": .a.X24.save-lock beside it, which keeps two saves of the file "
                                                "apart, " + what + (kind.stands == Type::regular ? "" : removeIt) +
                                                ". It was left as it is.\n");
        if (!*kind.what) EXPECT_GE(std::count(saves.status.begin(), saves.status.end(), 0), 1);
        // What stood there stands as it was, and no link was followed.
        EXPECT_EQ(std::filesystem::symlink_status(lock).type(), kind.stands);
        EXPECT_FALSE(std::filesystem::exists(folder + "/not-there"));
    }
}

TEST(Executable, EightOverlappingSavesByTwoUsersOfOneGroupLoseNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run t1calc as two users";
    // A return the group may write, in a folder both users may write: the
    // group's setgid folder (2775: its files get its group) of two users
    // whose own group it is, or one user's folder (0775, of the group) with
    // users each of a group of their own who belong to the shared one too.
    // The umask cuts bits from whatever is made at its name: a lock file
    // made so would shut the other user out for a moment, which the eight
    // saves meet when they all make it at once.
    constexpr gid_t kGroup = 61000;
    struct Way {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        Credentials users[2];
        mode_t umask;
    };
    const Way ways[] = {
        {"the group's setgid folder", 02775, 0, {{61001, kGroup}, {61002, kGroup}}, 022},
        {"one user's folder, users of their own groups", 0775, 61001, {{61001, 61001, kGroup}, {61002, 61002, kGroup}},
         022},
        {"the group's setgid folder, users of their own groups, umask 077", 02775, 0,
         {{61001, 61001, kGroup}, {61002, 61002, kGroup}}, 077},
    };
    TempFolder tmp;
    ASSERT_FALSE(tmp.path.empty());
    ASSERT_EQ(::chmod(tmp.path.c_str(), 0755), 0);
    int round = 0;
    for (const Way& way : ways) {
        const std::string folder = tmp.file("shared" + std::to_string(&way - ways));
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        ASSERT_EQ(::chown(folder.c_str(), way.folderOwner, kGroup), 0);
        ASSERT_EQ(::chmod(folder.c_str(), way.folderMode), 0);
        const std::string f = folder + "/a.X24";
        struct Umask {
            mode_t before;
            ~Umask() { ::umask(before); }
        } umask{::umask(way.umask)};
        for (int again = 0; again < 2; ++again, ++round) {
            SCOPED_TRACE(std::string(way.what) + ", round " + std::to_string(round));
            ASSERT_EQ(Started({"--set", "T4.employer_name1=Acme", "--save", f}, folder + "/start.txt", way.users[0])
                          .wait(),
                      0)
                << slurp(folder + "/start.txt");
            ASSERT_EQ(::chown(f.c_str(), static_cast<uid_t>(-1), kGroup), 0);
            ASSERT_EQ(::chmod(f.c_str(), 0660), 0);
            const EightSaves saves(
                folder, f, [&](int k) { return std::optional<Credentials>(way.users[k % 2]); }, true);
            saves.expectNoneLost(refusedAsChanged(f));
            // The file stays one the group may write, whoever saved it last.
            struct stat st {};
            ASSERT_EQ(::stat(f.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0660u);
            EXPECT_EQ(st.st_gid, kGroup);
            ASSERT_EQ(::unlink(f.c_str()), 0);
        }
        // No lock file and no temporary file is left.
        for (const auto& e : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(e.path().extension(), ".txt") << e.path();
    }
}

} // namespace
} // namespace t1::driver
