// The menu commands with their guards and questions, the form commands,
// the chart, the related-fields sheet, the help window's pure parts and
// the update check, on the shared offscreen window.
#include "tests/app/Harness.h"

#include "app/Chart.h"
#include "app/Gate.h"
#include "app/MenuCommands.h"
#include "app/Pending.h"
#include "app/Sheets.h"
#include "app/ShellState.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/ViewNavigate.h"
#include "app/ViewSource.h"
#include "document/Resources.h"
#include "document/WorkBook.h"
#include "model/Clearing.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/HeldFields.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"
#include "print/view/PrintView.h"
#include "review/view/ReviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QLocale>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>

namespace t1app::test {
namespace {

using namespace t1;

// ---------------------------------------------------------------- pure parts

TEST(ChartScale, FollowsTheWorkedCases) {
    struct Case {
        std::array<double, 7> v;
        double U;
        int below, n;
        double bottom, top;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, 0.1, 0, 11, 0, 1},
        {{80000, 70000, 60000, 9000, 4000, 10000, -1000}, 10000, 1, 10, -10000, 80000},
        {{8000, 0, 0, 0, 0, 0, -3000}, 1000, 3, 12, -3000, 8000},
        {{500, 0, 0, 0, 0, 0, -20000}, 2000, 10, 11, -20000, 0},
        // 3 / 0.2 is a hair under 15 in binary; still 16 lines.
        {{300, 0, 0, 0, 0, 0, 0}, 20, 0, 16, 0, 300},
    };
    for (const Case& c : cases) {
        ChartScale k = chartScale(c.v);
        EXPECT_NEAR(k.U, c.U, 1e-9) << c.v[0];
        EXPECT_EQ(k.below, c.below) << c.v[0];
        EXPECT_EQ(k.n, c.n) << c.v[0];
        EXPECT_NEAR(k.bottom, c.bottom, 1e-6) << c.v[0];
        EXPECT_NEAR(k.top, c.top, 1e-6) << c.v[0];
    }
    EXPECT_EQ(chartDigits(0.5), 0);
    EXPECT_EQ(chartDigits(1), 1);
    EXPECT_EQ(chartDigits(99999), 5);
}

TEST(UpdateCheck, ReadsTheVersionPageStrictly) {
    EXPECT_EQ(versionFromPage("<html><input type='hidden' id='version' value='1.1.4 (2)'></html>"), "1.1.4 (2)");
    EXPECT_EQ(versionFromPage("<input id=\"x\" value=\"9\"><input id=\"version\" value=\"1.0.0 (1)\">"
                              "<input value=\"2.0.0 (0)\" id=\"version\">"),
              "2.0.0 (0)");
    EXPECT_FALSE(versionFromPage("<html><body>offline</body></html>").has_value());
    EXPECT_EQ(versionFromPage("<input id='versionx' value='1.1.4 (2)'>"), "");
    for (const char* bad : {"", "1.1.4", "1.1.4 (x)", "1.1 (2)", "1.1.4 (2) <script>", "1.1.4  (2)", "-1.1.4 (2)"})
        EXPECT_FALSE(parseReleaseVersion(bad).has_value()) << bad;

    Harness& h = Harness::get();
    h.answers.clear();
    h.alerts.clear();
    const ReleaseVersion running = runningVersion();
    ASSERT_EQ(running, (ReleaseVersion{1, 1, 4, 1}));
    struct Case {
        const char* reply;
        bool offered;
    } cases[] = {{"1.1.4 (2)", true}, {"1.1.4 (1)", false}, {"1.1.3 (9)", false}, {"2.0.0 (0)", true}};
    for (const Case& c : cases) {
        h.alerts.clear();
        h.answers = {1};   // "No" to the update
        int terminated = 0;
        std::string page = std::string("<input id='version' value='") + c.reply + "'>";
        Gate::run([&] { evaluateUpdateReply(page, [&] { ++terminated; }); });
        ASSERT_EQ(h.alerts.size(), 1u) << c.reply;
        EXPECT_EQ(h.alerts[0], c.offered ? "An update is ready. Vantorelle will now be closed in order to install the update."
                                         : "No update found. You are using the latest version of Vantorelle.")
            << c.reply;
        EXPECT_EQ(terminated, 0);
    }
    // A malformed answer and no answer at all.
    for (std::optional<std::string> body : {std::optional<std::string>("<input id='version' value='<b>9</b>'>"),
                                            std::optional<std::string>()}) {
        h.alerts.clear();
        Gate::run([&] { evaluateUpdateReply(body, {}); });
        EXPECT_EQ(h.alerts, (std::vector<std::string>{
                                "Unable to check updates. Please verify if Internet connection is available."}));
    }
    EXPECT_FALSE(closeByUpdate);
    // The address is a setting with an https default.
    EXPECT_EQ(updateCheckUrl().rfind("https://", 0), 0u);
    EXPECT_NE(updateCheckUrl().find("/mac/updates/2024/version.php"), std::string::npos);
}

TEST(ResultPages, EscapeWhatComesFromOutside) {
    SoapReply r;
    r.type = "Rejection";
    r.msgEn = "<script>alert(1)</script>";
    r.errors[0] = {"E1", "bad & worse", "fr"};
    r.errors[5] = {"E6", "x", "y"};
    r.errors[15] = {"E16", "x", "y"};
    ReturnFacts f;
    f.firstName = "<img src=x>";
    const std::string html = soapResultHtml(r, f);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
    EXPECT_NE(html.find("bad &amp; worse"), std::string::npos);
    EXPECT_NE(html.find("<p><strong>Rejection</strong></p>"), std::string::npos);
    size_t errors = 0;
    for (size_t p = html.find("Error code: "); p != std::string::npos; p = html.find("Error code: ", p + 1)) ++errors;
    EXPECT_EQ(errors, 3u);
    // A refund without an e-mail address: the green box with the refund sentence only.
    SoapReply ok;
    ok.type = "Confirmation";
    ReturnFacts refund;
    refund.refund = 120;
    const std::string conf = soapResultHtml(ok, refund);
    EXPECT_EQ(conf.rfind("<div style='border:1px solid lightgreen'><strong>Want to get your refund faster?", 0), 0u);
    EXPECT_EQ(conf.find("My Account"), std::string::npos);
    ReturnFacts none;
    EXPECT_EQ(soapResultHtml(ok, none).find("lightgreen"), std::string::npos);
    EXPECT_EQ(noaResultHtml("a<b", "c"), "<p>a&lt;b</p>\n<p>&nbsp;</p>\n<p>c</p>\n");
}

// ---------------------------------------------------------------- on the window

class Commands : public ::testing::Test {
protected:
    Harness& h = Harness::get();
    MenuCommands& cmd() { return *h.window().commands(); }
    QTemporaryDir dir;
    std::vector<std::string> panelsAsked;
    std::vector<std::optional<std::string>> panelAnswers;
    std::vector<std::string> notReady;

    void SetUp() override {
        h.freshModel();
        h.services().panels.scripted = [this](bool save, const std::string& title) -> std::optional<std::string> {
            panelsAsked.push_back((save ? "save:" : "open:") + title);
            if (panelAnswers.empty()) return std::nullopt;
            auto a = panelAnswers.front();
            panelAnswers.erase(panelAnswers.begin());
            return a;
        };
        featureNotReadyObserver() = [this](const std::string& n) { notReady.push_back(n); };
    }
    void TearDown() override {
        h.services().panels.scripted = nullptr;
        featureNotReadyObserver() = nullptr;
        h.answers.clear();
    }
    FieldData* field(const std::string& form, const std::string& name, int copy = 0, int ret = 0) {
        FormBase* d = taxpayerAt(ret)->form(form);
        FormData* c = d ? d->copy(static_cast<size_t>(copy)) : nullptr;
        return c ? c->field(name) : nullptr;
    }
    void enter(const std::string& form, const std::string& name, const std::string& text, int copy = 0) {
        FieldData* f = field(form, name, copy);
        ASSERT_NE(f, nullptr) << form << "." << name;
        Gate::run([&] { EXPECT_TRUE(applyUserEntry(*f, text)) << form << "." << name; });
        thisWorkBook->saved = false;   // as the form view does after an entry
    }
    void identify() {
        enter("ID", "first_name", "Anne");
        enter("ID", "married", "X");
        enter("ID", "DOB_year", "1980");
        enter("ID", "DOB_month", "5");
        enter("ID", "DOB_day", "17");
        enter("ID", "dec31_province", "ON");
    }
    bool show(const std::string& form, int copy = 0, int page = 0) {
        return h.loaded([&] { Gate::run([&] { h.edit().loadForm(form, copy, page); }); });
    }
    // Runs a command as the menu does and waits for any page it loads.
    void run(void (MenuCommands::*handler)()) {
        Gate::run([&] { (cmd().*handler)(); });
        h.settle();
    }
    std::string path(const char* name) { return dir.filePath(name).toStdString(); }
};

TEST_F(Commands, FileCommandsOnANewAndOnAChangedReturn) {
    // New on an unchanged return asks nothing.
    run(&MenuCommands::mnuFileNew_Click);
    EXPECT_TRUE(h.alerts.empty());
    EXPECT_TRUE(thisWorkBook->saved);

    // A change, then New: "Cancel" keeps it, "No" drops it.
    enter("T1", "line12800", "500");
    ASSERT_FALSE(thisWorkBook->saved);
    h.answers = {2};
    run(&MenuCommands::mnuFileNew_Click);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("Do you want to save the changes you made to newtaxfile.X24?", 0), 0u);
    EXPECT_EQ(field("T1", "line12800")->numValue, 500);
    h.alerts.clear();
    h.answers = {1};
    run(&MenuCommands::mnuFileNew_Click);
    EXPECT_EQ(h.alerts.size(), 1u);
    EXPECT_TRUE(field("T1", "line12800")->value.empty());
    EXPECT_TRUE(thisWorkBook->saved);

    // Save on a new return asks for a name; the file is written.
    enter("T1", "line12800", "700");
    panelAnswers = {path("a.X24")};
    run(&MenuCommands::mnuFileSave_Click);
    EXPECT_TRUE(QFile::exists(dir.filePath("a.X24")));
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_EQ(thisWorkBook->fileName, path("a.X24"));
    // Save As under another name; a cancelled panel changes nothing.
    panelAnswers = {path("b.X24")};
    run(&MenuCommands::mnuFileSaveAs_Click);
    EXPECT_TRUE(QFile::exists(dir.filePath("b.X24")));
    run(&MenuCommands::mnuFileSaveAs_Click);
    EXPECT_EQ(thisWorkBook->fileName, path("b.X24"));

    // A changed return, then Open: "Yes" saves first, then the chosen file is read.
    enter("T1", "line12800", "900");
    h.alerts.clear();
    h.answers = {0};
    panelAnswers = {path("a.X24")};
    run(&MenuCommands::mnuFileOpen_Click);
    EXPECT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(field("T1", "line12800")->numValue, 700);
    EXPECT_EQ(thisWorkBook->fileName, path("a.X24"));

    // Save for ReFILE marks the return ready and enables the change list.
    EXPECT_FALSE(cmd().validateMenuItem(QStringLiteral("ReFILE Change List")));
    panelAnswers = {path("a-R.X24")};
    run(&MenuCommands::mnuFileSaveReFile_Click);
    EXPECT_TRUE(QFile::exists(dir.filePath("a-R.X24")));
    EXPECT_EQ(field("ID", "ReFile")->value, "Ready");
    EXPECT_TRUE(cmd().validateMenuItem(QStringLiteral("ReFILE Change List")));
    currentReturn()->ReFileXML = "<reply/>";
    EXPECT_FALSE(cmd().validateMenuItem(QStringLiteral("ReFILE Change List")));

    // Carry Forward with a cancelled panel does nothing.
    const size_t asked = panelsAsked.size();
    run(&MenuCommands::mnuFileCarryForward_Click);
    EXPECT_EQ(panelsAsked.size(), asked + 1);
    EXPECT_EQ(panelsAsked.back(), "open:Carry Forward");
}

// A wait of the core (a save waiting for another save's lock) is a sheet
// over the window that says what it waits for: the window repaints and its
// timers run meanwhile, what would touch the model waits for the wait's
// end, and "Stop waiting" ends it at once.
TEST_F(Commands, AWaitSaysWhatItWaitsForKeepsTheWindowAnsweringAndEndsWhenStopped) {
    int paints = 0, ticks = 0;
    struct Paints final : QObject {
        int* n;
        explicit Paints(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*n;
            return false;
        }
    } painted(&paints);
    QWidget* central = h.window().centralWidget();
    central->installEventFilter(&painted);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        central->update();
    });
    tick.start(20);
    bool queuedRan = false;
    QPointer<QDialog> shown;
    Gate::run([&] {
        platform::Waits& waits = platform::waits();
        waits.begin("another save of a.X24 to end");
        shown = h.services().waits.sheet();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->parentWidget(), &h.window());
        EXPECT_EQ(shown->windowModality(), Qt::WindowModal);
        EXPECT_EQ(shown->windowTitle().toStdString(), "Waiting for another save of a.X24 to end");
        QLabel* text = shown->findChild<QLabel*>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().startsWith(QStringLiteral("Waiting for another save of a.X24 to end.")))
            << text->text().toStdString();
        QPushButton* stop = shown->findChild<QPushButton*>(QStringLiteral("stopWaiting"));
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->text().toStdString(), "Stop waiting");
        // What would touch the model meanwhile waits for the wait to end.
        Gate::run([&] { queuedRan = true; });
        int slices = 0;
        while (waits.keepWaiting(std::chrono::milliseconds(50)) && slices < 400) {
            ++slices;
            EXPECT_EQ(QApplication::activeModalWidget(), shown.data());
            if (slices == 8) stop->click();
        }
        EXPECT_EQ(slices, 8) << "Stop waiting ends the wait at once";
        EXPECT_FALSE(waits.keepWaiting(std::chrono::milliseconds(50)));
        EXPECT_FALSE(queuedRan);
        waits.end();
        EXPECT_FALSE(shown) << "the sheet goes with the wait";
    });
    tick.stop();
    central->removeEventFilter(&painted);
    h.settle();
    EXPECT_TRUE(queuedRan);
    EXPECT_GE(ticks, 10);
    EXPECT_GE(paints, 5);
    // Escape (or closing the sheet) stops a wait too; a new wait starts
    // afresh.
    Gate::run([&] {
        platform::Waits& waits = platform::waits();
        waits.begin("another save of b.X24 to end");
        ASSERT_TRUE(h.services().waits.sheet());
        EXPECT_TRUE(waits.keepWaiting(std::chrono::milliseconds(10)));
        h.services().waits.sheet()->reject();
        EXPECT_FALSE(waits.keepWaiting(std::chrono::milliseconds(10)));
        waits.end();
        EXPECT_EQ(h.services().waits.sheet(), nullptr);
    });
    // A save of a printed PDF says what stopping leaves: the PDF unwritten,
    // not changes unsaved.
    Gate::run([&] {
        platform::Waits& waits = platform::waits();
        const std::string what = "another save of a.pdf to end (its lock file, .a.pdf.save-lock, is bob's).\n\nStop "
                                 "waiting ends the wait: the PDF is not written, and a.pdf is left as it is.";
        waits.begin(what);
        QDialog* sheet = h.services().waits.sheet();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->windowTitle().toStdString(), "Waiting for another save of a.pdf to end");
        QLabel* text = sheet->findChild<QLabel*>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text().toStdString(), "Waiting for " + what);
        waits.end();
    });
}

// File > Save while another save holds the file's save lock: the window
// answers and shows the wait, and Stop waiting leaves the file as it was
// and the return unsaved with its changes. (The save waits through the
// platform's waits; a build whose save still sleeps through the wait is
// told apart and the case skipped.)
TEST_F(Commands, ASaveWaitingForAnotherSaveCanBeStoppedAndKeepsTheChanges) {
    enter("T1", "line12800", "700");
    panelAnswers = {path("a.X24")};
    run(&MenuCommands::mnuFileSave_Click);
    ASSERT_TRUE(thisWorkBook->saved);
    auto fileText = [&] {
        QFile f(dir.filePath("a.X24"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    };
    const std::string before = fileText();
    ASSERT_FALSE(before.empty());
    enter("T1", "line12800", "900");
    h.alerts.clear();
    // Another save holds the lock: another open of the lock file, locked.
    const std::string lock = saveLockFileOf(path("a.X24"));
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    std::thread holder([fd] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        ::close(fd);
    });
    int ticks = 0;
    std::string title;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        QDialog* sheet = h.services().waits.sheet();
        if (!sheet || !title.empty() || !sheet->isVisible()) return;
        title = sheet->windowTitle().toStdString();
        const int seen = ticks;
        // Pressed once the window has gone on answering a while.
        QTimer* press = new QTimer(sheet);
        QObject::connect(press, &QTimer::timeout, sheet, [&, sheet, seen] {
            if (ticks < seen + 5) return;
            if (auto* stop = sheet->findChild<QPushButton*>(QStringLiteral("stopWaiting"))) stop->click();
        });
        press->start(20);
    });
    watch.start(20);
    run(&MenuCommands::mnuFileSave_Click);
    watch.stop();
    holder.join();
    ASSERT_FALSE(title.empty()) << "the save slept through the lock's wait with nothing on screen";
    EXPECT_EQ(title, "Waiting for another save of a.X24 to end");
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(h.services().waits.sheet(), nullptr);
    EXPECT_FALSE(h.alerts.empty()) << "the save says it was not made";
    EXPECT_EQ(fileText(), before);
    EXPECT_FALSE(thisWorkBook->saved);
    EXPECT_EQ(field("T1", "line12800")->numValue, 900);
    EXPECT_EQ(thisWorkBook->fileName, path("a.X24"));
    // The lock let go of, Save writes the changes.
    h.alerts.clear();
    run(&MenuCommands::mnuFileSave_Click);
    EXPECT_TRUE(thisWorkBook->saved) << (h.alerts.empty() ? "" : h.alerts[0]);
    EXPECT_NE(fileText(), before);
}

TEST_F(Commands, ANameTypedWithoutTheExtensionIsSavedWithIt) {
    enter("T1", "line12800", "700");
    // A bare name, and a name with another dot, get ".X24"; one that has it
    // in any case keeps its own.
    for (auto [typed, written] : {std::pair{"smith", "smith.X24"}, {"smith.2024", "smith.2024.X24"},
                                  {"lower.x24", "lower.x24"}}) {
        panelAnswers = {path(typed)};
        run(&MenuCommands::mnuFileSaveAs_Click);
        EXPECT_TRUE(QFile::exists(dir.filePath(written))) << typed;
        EXPECT_FALSE(std::string(typed) != written && QFile::exists(dir.filePath(typed))) << typed;
        EXPECT_EQ(thisWorkBook->fileName, path(written)) << typed;
    }
    // The name with the extension added is an existing file: the user is
    // asked, and Cancel keeps that file and the document's name.
    const qint64 before = QFileInfo(dir.filePath("smith.X24")).size();
    enter("T1", "line12800", "123456");
    h.alerts.clear();
    h.answers = {1};
    panelAnswers = {path("smith")};
    run(&MenuCommands::mnuFileSaveAs_Click);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0], "\"smith.X24\" already exists. Do you want to replace it?");
    EXPECT_EQ(QFileInfo(dir.filePath("smith.X24")).size(), before);
    EXPECT_EQ(thisWorkBook->fileName, path("lower.x24"));
    // Replace writes it.
    h.answers = {0};
    panelAnswers = {path("smith")};
    run(&MenuCommands::mnuFileSaveAs_Click);
    EXPECT_EQ(thisWorkBook->fileName, path("smith.X24"));
    EXPECT_NE(QFileInfo(dir.filePath("smith.X24")).size(), before);
}

TEST_F(Commands, ACancelledOpenAndACarryForwardLeaveTheViewOnItsPage) {
    ASSERT_TRUE(show("T1", 0, 2));
    const std::string page = h.edit().loadedPage;
    const int loads = h.edit().loadsCompleted;
    thisWorkBook->saved = true;
    // File > Open, the panel cancelled.
    run(&MenuCommands::mnuFileOpen_Click);
    EXPECT_EQ(panelsAsked.back(), "open:Open");
    EXPECT_EQ(h.edit().loadedPage, page);
    EXPECT_EQ(h.edit().loadsCompleted, loads);
    EXPECT_EQ(platform::screen().form, "T1");
    // A carry-forward fills the return in and the page stays.
    const std::string prior =
        (std::filesystem::path(T1_SOURCE_DIR) / "tests" / "document" / "fixtures" / "prior.X23").string();
    panelAnswers = {prior};
    h.answers = {0, 0, 0, 0};
    run(&MenuCommands::mnuFileCarryForward_Click);
    EXPECT_EQ(field("ID", "SIN")->value, "046454286") << "the carry-forward ran";
    EXPECT_EQ(platform::screen().form, "T1");
    EXPECT_EQ(h.edit().loadedPage, page);
}

TEST_F(Commands, ARefusedPendingEntryStopsEveryCommand) {
    ASSERT_TRUE(show("T1"));
    h.type("line12800", "abc", /*leave*/ false);
    h.alerts.clear();
    run(&MenuCommands::mnuFilePrint_Click);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("Amount must be a number.\n\nT1, Line 12800", 0), 0u) << h.alerts[0];
    EXPECT_TRUE(notReady.empty());
    h.type("line12800", "", true);
}

// Every kind of refusal, left by Tab or still being typed when a command
// comes: nothing is stored, the page shows what the return holds with the
// focus back on the input, and nothing stays pending. Save then writes the
// return with the changes made before, and Quit asks its question and goes.
TEST_F(Commands, ARefusedEntryOfEveryKindLeavesTheStoredValueAndSaveAndQuitWork) {
    struct Case {
        const char* kind;
        const char* form;
        const char* field;
        const char* before;   // an accepted entry first: the change Save must keep
        std::string refused;
        std::string message;   // how the refusal begins
    };
    const Case cases[] = {
        {"range", "T1", "line12800", "250", "1000000000", "Amount in this field can't be more than 999,999,999.99."},
        {"not a number", "T1", "line12800", "300", "12x", "Amount must be a number.\n\nT1, Line 12800"},
        {"character", "ID", "first_name", "Anne", "Ann<e", "Invalid character \"<\" found in last field entered."},
        {"length", "ID", "last_name", "Roy", std::string(4001, 'A'),
         "Text in this field can't be longer than 4,000 characters."},
        {"date", "ID", "DOB_month", "5", "13", "Not a valid month."},
        // The form's own check: one death's tax-free amount is $10,000.
        {"the form's own check", "T4A", "death_benefit_claimed_by_others", "4000", "12000",
         "The tax-free amount of death benefits for one death is at most $10,000."},
    };
    QAction* save = cmd().action(QStringLiteral("Save"));
    ASSERT_NE(save, nullptr);
    QAction* quitItem = nullptr;
    for (QAction* a : h.window().menuBar()->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Quit")) quitItem = a;
    ASSERT_NE(quitItem, nullptr);
    // The close of the window, as File > Quit, Ctrl+Q and the close button
    // reach it (answered here without closing the shared window).
    auto quit = [&] {
        QCloseEvent e;
        QCoreApplication::sendEvent(&h.window(), &e);
        h.settle();
        return e.isAccepted();
    };
    auto fileText = [&] {
        QFile f(dir.filePath("refused.X24"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    };
    // The return is named once: every Save below writes that file.
    panelAnswers = {path("refused.X24")};
    run(&MenuCommands::mnuFileSave_Click);
    ASSERT_EQ(thisWorkBook->fileName, path("refused.X24"));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(show(c.form));
        FieldData* f = field(c.form, c.field);
        ASSERT_NE(f, nullptr);
        h.alerts.clear();
        h.type(c.field, c.before);
        ASSERT_TRUE(h.alerts.empty()) << h.alerts[0];
        ASSERT_FALSE(f->value.empty());
        ASSERT_FALSE(thisWorkBook->saved);
        const std::string stored = f->value;
        const std::string storedText = "name=\"" + std::string(c.field) + "\" type=\"0\">" + f->dispValue + "<";
        // Refused: its message, nothing stored, the stored value shown, the
        // focus back on the input.
        auto refusedAndPutBack = [&] {
            ASSERT_EQ(h.alerts.size(), 1u);
            EXPECT_EQ(h.alerts[0].rfind(c.message, 0), 0u) << h.alerts[0];
            EXPECT_EQ(f->value, stored);
            EXPECT_TRUE(Harness::waitFor([&] { return h.value(c.field) == h.edit().displayText(*f); }, 5000))
                << h.value(c.field).substr(0, 40);
            EXPECT_TRUE(Harness::waitFor([&] { return h.activeInput() == c.field; }, 5000));
            EXPECT_EQ(validation, 1);
            EXPECT_FALSE(validationError);
            EXPECT_EQ(h.edit().editForward().currValidField, "");
            h.alerts.clear();
        };

        // Left by Tab, then Quit: the save question comes (Cancel keeps the
        // window); then Save writes the earlier change.
        h.alerts.clear();
        h.type(c.field, c.refused);
        refusedAndPutBack();
        h.answers = {2};
        quitItem->trigger();
        h.settle();
        EXPECT_TRUE(h.window().isVisible());
        ASSERT_EQ(h.alerts.size(), 1u);
        EXPECT_EQ(h.alerts[0].rfind("Do you want to save the changes you made to", 0), 0u) << h.alerts[0];
        h.alerts.clear();
        save->trigger();
        h.settle();
        EXPECT_TRUE(h.alerts.empty());
        EXPECT_TRUE(thisWorkBook->saved);
        EXPECT_NE(fileText().find(storedText), std::string::npos) << storedText;

        // Still being typed when Save comes: the refusal says why nothing
        // was saved, and the next Save goes ahead.
        h.type(c.field, c.refused, /*leave*/ false);
        thisWorkBook->saved = false;
        save->trigger();
        h.settle();
        refusedAndPutBack();
        EXPECT_FALSE(thisWorkBook->saved);
        save->trigger();
        h.settle();
        EXPECT_TRUE(h.alerts.empty());
        EXPECT_TRUE(thisWorkBook->saved);

        // Still being typed when Quit comes: the refusal, then Quit again
        // goes ahead on the saved return; so does Quit after a refusal left
        // by Tab.
        h.type(c.field, c.refused, /*leave*/ false);
        EXPECT_FALSE(quit());
        refusedAndPutBack();
        EXPECT_TRUE(quit());
        EXPECT_TRUE(h.alerts.empty());
        h.type(c.field, c.refused);
        refusedAndPutBack();
        EXPECT_TRUE(quit());
        EXPECT_TRUE(h.alerts.empty());
        EXPECT_EQ(f->value, stored);
    }
}

TEST_F(Commands, GuardsAndQuestionsBeforeTheUnbuiltSubsystems) {
    // The review needs the identification first.
    run(&MenuCommands::mnuTaxReturnReviewTaxReturn_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"Please select your marital status on Dec. 31."}));
    EXPECT_TRUE(notReady.empty());
    identify();
    h.alerts.clear();
    run(&MenuCommands::mnuTaxReturnReviewTaxReturn_Click);
    EXPECT_TRUE(notReady.empty());
    ASSERT_NE(t1review::ReviewWindow::instance(), nullptr);
    EXPECT_TRUE(t1review::ReviewWindow::instance()->isVisible());
    t1review::ReviewWindow::instance()->close();

    // Print on the blank page: reviewed, but Done not given (the blank
    // return has Errors): the question, "Yes", then the page is refused.
    const std::string unticked = "There are Errors or unticked Review items. 2D barcode will not be printed.\nPlease "
                                 "first use menu Tax Return->Review Tax Return.\n\nContinue to print?";
    ASSERT_TRUE(show("BLANK"));
    h.alerts.clear();
    notReady.clear();
    run(&MenuCommands::mnuFilePrint_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{unticked, "First go to the form you want to print."}));
    EXPECT_TRUE(notReady.empty());

    // Print from ID prints the T1 page of the province after the review's
    // question, without another message.
    ASSERT_TRUE(show("ID"));
    h.alerts.clear();
    run(&MenuCommands::mnuFilePrint_Click);
    EXPECT_EQ(currPrintForm, "T1");
    EXPECT_TRUE(notReady.empty());
    EXPECT_TRUE(Harness::waitFor([] { return t1print::PrintRun::active() == 0; }, 60000));
    EXPECT_EQ(h.alerts, (std::vector<std::string>{unticked}));
    EXPECT_EQ(MenuCommands::printPageName("T1", 0, "ON"), "T1-ON");
    EXPECT_EQ(MenuCommands::printPageName("T1", 0, "NU"), "T1");
    EXPECT_EQ(MenuCommands::printPageName("S12", 1, "ON"), "S12A");
    EXPECT_EQ(MenuCommands::printPageName("T1135A", 0, "ON"), "T1135A-1");
    EXPECT_EQ(MenuCommands::styleVariant("605.1.15"), "Safari18");
    EXPECT_EQ(MenuCommands::styleVariant("604.9.9"), "Safari10");
    EXPECT_EQ(MenuCommands::styleVariant("601.1"), "Safari6");
    EXPECT_EQ(MenuCommands::styleVariant("1000.1"), "Safari4");

    // A residency refusal (the entry itself is refused; a return file can hold it).
    Gate::run([&] { field("ID", "emigrant")->setFieldValue("X"); });
    h.alerts.clear();
    run(&MenuCommands::mnuFilePrintAll_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"Tax return for a Non-resident or an Emigrant is not supported (form ID)."}));

    // ReFILE on a return never saved for ReFILE; T1135 not in use, before the feature check.
    h.alerts.clear();
    run(&MenuCommands::menuReFileCRAWeb_Click);
    run(&MenuCommands::menuT1135CRAWeb_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{
                            "This tax return is not ready for ReFILE.\n\nPlease use menu File->Save for ReFILE to start "
                            "an amended tax return.",
                            "Form T1135 is not used in the tax return."}));
    // In the return's list but not filled in: told what to fill in first,
    // by both of its commands.
    ASSERT_TRUE(show("T1135"));
    ASSERT_TRUE(formVisible(session().currTaxpayer, "T1135"));
    h.alerts.clear();
    run(&MenuCommands::menuT1135CRAWeb_Click);
    run(&MenuCommands::menuTaxReturnCreateT1135_Click);
    const std::string fillIn = "Form T1135 is in your return but not filled in yet. On form T1135, first tick "
                               "\"Individual\" as the reporting taxpayer and enter your specified foreign "
                               "property; then file it.";
    EXPECT_EQ(h.alerts, (std::vector<std::string>{fillIn, fillIn}));

    // NETFILE without an access code (on a return reviewed and saved, which
    // is asked first): "No" shows form ID and files nothing.
    ASSERT_TRUE(show("T1"));
    Gate::run([] {
        currentReturn()->returnReviewed = currentReturn()->reviewDone = true;
        thisWorkBook->taxFileSaved = true;
    });
    h.alerts.clear();
    notReady.clear();
    h.answers = {1};
    run(&MenuCommands::menuTaxReturnCRAWeb_Click);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("Are you sure you want to file your tax return without entering your Access code", 0), 0u);
    EXPECT_TRUE(notReady.empty());
    EXPECT_TRUE(Harness::waitFor([] { return platform::screen().form == "ID"; }));

    // A feature switched off.
    session().NetfileIsReady = false;
    h.alerts.clear();
    run(&MenuCommands::menuTaxReturnCreateNetfile_Click);
    session().NetfileIsReady = true;
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"This feature is not ready.\n\nPlease use menu Help->Check for Updates "
                                                  "to check if a new software release is available."}));

    // Change of address and direct deposit: the terms sheet; Agree opens
    // the CRA's sign-in page in the user's browser.
    std::vector<std::string> opened;
    h.services().browser.scripted = [&](const std::string& url) { opened.push_back(url); };
    const std::pair<void (MenuCommands::*)(), int> services[] = {{&MenuCommands::mnuTaxReturnChangeAddress_Click, 11},
                                                                 {&MenuCommands::mnuTaxReturnDirectDeposit_Click, 12}};
    for (const auto& [command, method] : services) {
        SCOPED_TRACE(method);
        opened.clear();
        const size_t notReadyBefore = notReady.size();
        run(command);
        EXPECT_EQ(AFRMethod, method);
        EXPECT_TRUE(cmd().sheets()->afrMsg()->isVisible());
        Gate::run([&] { cmd().sheets()->cmdAgree_Click(); });
        EXPECT_FALSE(cmd().sheets()->afrMsg()->isVisible());
        EXPECT_EQ(opened, (std::vector<std::string>{
                              "https://www.canada.ca/en/revenue-agency/services/e-services/cra-login-services.html"}));
        EXPECT_EQ(notReady.size(), notReadyBefore);
    }
    h.services().browser.scripted = [](const std::string&) {};

    // The split item follows the coupling.
    EXPECT_FALSE(cmd().validateMenuItem(QStringLiteral("Split T3/T5/S3A between Spouses")));
    EXPECT_TRUE(cmd().validateMenuItem(QStringLiteral("Print")));
}

TEST_F(Commands, AStubSubFormHangsUnderItsParentCopyWhichThenCannotBeDeleted) {
    identify();
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T1164"); }); }));
    EXPECT_EQ(platform::screen().form, "T1164");
    // The fuel charge chart is added for the farming statement on screen.
    h.alerts.clear();
    h.answers = {0};
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T2043CC"); }); }));
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("Do you want to add T2043CC as sub-form of T1164 (1)?", 0), 0u) << h.alerts[0];
    auto* farm = dynamic_cast<FormDataSup*>(taxpayerAt(0)->form("T1164")->copy(0));
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(farm->subFormList("T2043CC"), nullptr);
    EXPECT_EQ(farm->subFormList("T2043CC")->size(), 1u);
    const std::vector<std::string> rows = h.nav().rows();
    const auto at = std::find(rows.begin(), rows.end(), "T1164 (1)");
    ASSERT_NE(at, rows.end());
    ASSERT_NE(at + 1, rows.end());
    EXPECT_EQ(*(at + 1), "  T2043CC (1)");
    // The farming statement keeps its chart: it is not deleted.
    ASSERT_TRUE(show("T1164"));
    h.alerts.clear();
    run(&MenuCommands::mnuFormDelete_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"Form T1164 (1) can't be deleted since it has sub-form."}));
    EXPECT_EQ(taxpayerAt(0)->form("T1164")->formDatas.size(), 1u);
}

// A key table whose number a supplement's section still names stays, with
// the section's reference; once no row names it, it goes. An edit of a
// key row after filing stamps the supplement whose section names it.
TEST_F(Commands, AKeyTableASectionNamesIsNotDeleted) {
    identify();
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T1134KEY"); }); }));
    Taxpayer* tp = currentReturn();
    ASSERT_EQ(tp->form("T1134KEY")->formDatas.size(), 2u);
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T11341"); }); }));
    h.answers = {0};
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T11341s3"); }); }));
    ASSERT_EQ(platform::screen().form, "T11341s3");
    enter("T11341s3", "exempt_surplus_re_acct_num1_seq", "12");
    enter("T11341s3", "exempt_surplus_re_acct_num1_idx", "2");

    ASSERT_TRUE(show("T1134KEY", 1));
    h.alerts.clear();
    run(&MenuCommands::mnuFormDelete_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"Form T1134KEY (2) can't be deleted since form index 2 (or greater) "
                                                  "is used on form T11341s3 (1)."}));
    EXPECT_EQ(tp->form("T1134KEY")->formDatas.size(), 2u);
    EXPECT_EQ(field("T11341s3", "exempt_surplus_re_acct_num1_idx")->value, "2");

    // After filing, a change of corporation 2 of that key table stamps the supplement.
    Gate::run([&] { field("ID", "T1134Netfiled")->setFieldValue("2025-04-30"); });
    ASSERT_TRUE(show("T1134KEY", 1));
    h.type("corp_name2", "Nord Inc.");
    EXPECT_EQ(field("T11341", "T1134Amended")->value, todayText());
    Gate::run([&] { field("ID", "T1134Netfiled")->setFieldValue(""); });

    enter("T11341s3", "exempt_surplus_re_acct_num1_idx", "1");
    ASSERT_TRUE(show("T1134KEY", 1));
    h.alerts.clear();
    h.answers = {0};
    run(&MenuCommands::mnuFormDelete_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"T1134KEY (2) will be permanently deleted."}));
    EXPECT_EQ(tp->form("T1134KEY")->formDatas.size(), 1u);
}

TEST_F(Commands, FormDeleteOnSingleAndMultiCopyForms) {
    identify();
    // The blank page.
    ASSERT_TRUE(show("BLANK"));
    h.alerts.clear();
    run(&MenuCommands::mnuFormDelete_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"Please first go to the form you want to delete."}));

    // A form that is always part of the return.
    ASSERT_TRUE(show("T1"));
    h.alerts.clear();
    run(&MenuCommands::mnuFormDelete_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"You cannot delete form T1."}));

    // A single-copy form: "No" keeps it, "Yes" switches it off.
    Taxpayer* tp = currentReturn();
    const int ci = tp->formList.indexOf("RRSPHIST");
    ASSERT_GE(ci, 0);
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { cmd().selector("RRSPHIST"); }); }));
    EXPECT_TRUE(tp->formList.getFormUsed(ci));
    EXPECT_EQ(platform::screen().form, "RRSPHIST");
    h.alerts.clear();
    h.answers = {1};
    run(&MenuCommands::mnuFormDelete_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"RRSPHIST will be permanently deleted."}));
    EXPECT_TRUE(tp->formList.getFormUsed(ci));
    h.alerts.clear();
    h.answers = {0};
    run(&MenuCommands::mnuFormDelete_Click);
    EXPECT_FALSE(tp->formList.getFormUsed(ci));
    EXPECT_NE(platform::screen().form, "RRSPHIST");
    EXPECT_FALSE(thisWorkBook->saved);

    // A multi-copy slip with two copies: the second goes, the first stays.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T4"); }); }));
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T4"); }); }));
    FormBase* t4 = tp->form("T4");
    ASSERT_EQ(t4->formDatas.size(), 2u);
    ASSERT_EQ(platform::screen().form, "T4");
    ASSERT_EQ(platform::screen().copy, 1);
    enter("T4", "box14", "1000", 0);
    enter("T4", "box14", "2000", 1);
    h.alerts.clear();
    h.answers = {0};
    run(&MenuCommands::mnuFormDelete_Click);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"T4 (2) will be permanently deleted."}));
    ASSERT_EQ(t4->formDatas.size(), 1u);
    EXPECT_EQ(field("T4", "box14")->numValue, 1000);
    EXPECT_EQ(field("T1", "line10100")->numValue, 1000);
}

TEST_F(Commands, TheChartFollowsTheT1AfterAnEdit) {
    ASSERT_TRUE(show("T1"));
    Chart& chart = *h.window().chart()->chart();
    EXPECT_FALSE(h.window().chart()->setValues());   // nothing moved since the page load
    // Support payments received are total, net and taxable income alike.
    h.type("line12800", "1234");
    EXPECT_EQ(chart.value[0], 1234);
    EXPECT_EQ(chart.value[1], 1234);
    EXPECT_EQ(chart.value[2], 1234);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(chart.value[i], Chart::readAmounts()[i]) << i;
    // 1234: four digits, leading count 2, step 0.2 x 1000 = 200 a line, 11 lines, top 2000.
    EXPECT_NEAR(chart.scale.U, 200, 1e-9);
    EXPECT_EQ(chart.scale.n, 11);
    const int spacing = chart.height() / 10;
    EXPECT_EQ(chart.spacing, spacing);
    EXPECT_EQ(chart.barLength(0), static_cast<int>(std::trunc(1234.0 / 200 * spacing)));
    EXPECT_EQ(chart.barLength(3), 0);
    EXPECT_EQ(chart.lblUnitNums[1]->text(), "2000.00");
    EXPECT_EQ(chart.lblNumbers[0]->text(), QLocale::system().toString(1234.0, 'f', 2));
    EXPECT_FALSE(h.window().chart()->setValues());
}

TEST_F(Commands, ExportThenImportGivesTheSameValues) {
    identify();
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { cmd().selector("S3A"); }); }));
    ASSERT_EQ(platform::screen().form, "S3A");
    FieldData* pct = field("S3A", "percentage");
    ASSERT_NE(pct, nullptr);
    enter("S3A", "percentage", "25");
    const std::string before = pct->value;
    const double share = pct->numValue;
    ASSERT_FALSE(before.empty());

    panelAnswers = {path("s3a.IO4")};
    run(&MenuCommands::mnuFormExport_Click);
    ASSERT_TRUE(QFile::exists(dir.filePath("s3a.IO4")));
    enter("S3A", "percentage", "");
    ASSERT_TRUE(pct->value.empty());
    h.alerts.clear();
    panelAnswers = {path("s3a.IO4")};
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { cmd().mnuFormImport_Click(); }); }));
    EXPECT_TRUE(h.alerts.empty());
    // The share comes back as it was (the file holds it to four decimals).
    EXPECT_DOUBLE_EQ(pct->numValue, share);
    EXPECT_EQ(platform::screen().form, "S3A");

    // Export from a form outside the nine is refused.
    ASSERT_TRUE(show("T1"));
    h.alerts.clear();
    run(&MenuCommands::mnuFormExport_Click);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("Please first go to the form to be exported.", 0), 0u);
}

TEST_F(Commands, TheRelatedFieldsSheet) {
    ASSERT_TRUE(show("T1"));
    ViewSource& src = *cmd().viewSource();
    // An entered field has no sources: no sheet.
    Gate::run([&] { src.processEvent1("line12800"); });
    EXPECT_FALSE(src.viewSource()->isVisible());
    EXPECT_EQ(src.cmdHelp()->text(), "Help");

    enter("T1", "line12800", "300");
    Gate::run([&] { src.processEvent1("line15000"); });
    ASSERT_TRUE(src.viewSource()->isVisible());
    ASSERT_GT(src.rowCount(), 0);
    int row = -1;
    for (int i = 0; i < src.rowCount(); ++i) {
        bool bold = false;
        const std::string t = src.lineText(i, &bold);
        if (t.rfind("T1 – Line 12800", 0) == 0) {
            row = i;
            // A field that holds an amount is in bold, no marker beside it.
            EXPECT_TRUE(bold);
            // The field is named by its form and the words of its row.
            EXPECT_EQ(t, "T1 – Line 12800 (Support payments received: taxable amount)");
        }
        EXPECT_EQ(t.find("_QC"), std::string::npos) << t;
        EXPECT_EQ(t.find("-->"), std::string::npos) << t;
        EXPECT_EQ(t.find("<><><>"), std::string::npos) << t;
    }
    ASSERT_GE(row, 0);
    // The model sees every field listed as held, so the copies they belong
    // to outlive a return opened over them while the sheet lists them.
    std::vector<const FieldData*> held;
    forEachHeldField([&](const FieldData* f) { held.push_back(f); });
    EXPECT_GE(held.size(), static_cast<size_t>(src.rowCount()));
    EXPECT_EQ(std::count(held.begin(), held.end(), field("T1", "line12800")), 1);

    // OK with no line chosen closes the sheet and changes nothing.
    src.List1()->setCurrentRow(-1);
    const int loads = h.edit().loadsCompleted;
    Gate::run([&] { src.cmdOK_Click(); });
    h.settle();
    EXPECT_FALSE(src.viewSource()->isVisible());
    EXPECT_EQ(platform::screen().form, "T1");
    EXPECT_EQ(h.edit().loadsCompleted, loads);
    EXPECT_TRUE(h.alerts.empty());

    // A line on the page shown: marked at once, no reload.
    Gate::run([&] { src.processEvent1("line15000"); });
    src.List1()->setCurrentRow(row);
    Gate::run([&] { src.cmdOK_Click(); });
    h.settle();
    EXPECT_EQ(h.edit().loadsCompleted, loads);
    EXPECT_EQ(platform::screen().form, "T1");

    // Change-list lines: a deleted form, and a field the copy lacks.
    Gate::run([&] {
        src.showChangeList({"Form Deleted:\tT4(1)", "Field Changed:\tT1 --> noSuchField"});
    });
    EXPECT_EQ(src.cmdHelp()->text(), "Details");
    src.List1()->setCurrentRow(0);
    Gate::run([&] { src.cmdOK_Click(); });
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"The deleted form can't be jumped to."}));
    ASSERT_TRUE(show("T1", 0, 2));
    Gate::run([&] { src.showChangeList({"Field Changed:\tT1 --> noSuchField"}); });
    src.List1()->setCurrentRow(0);
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { src.cmdOK_Click(); }); }));
    EXPECT_EQ(platform::screen().form, "T1");
    EXPECT_EQ(platform::screen().page, 1);
    // An empty change list and OK: nothing.
    Gate::run([&] { src.showChangeList({}); });
    Gate::run([&] { src.cmdOK_Click(); });
    EXPECT_EQ(h.alerts.size(), 1u);

    std::string form;
    int copy = -1;
    formAndCopy("T4(2)", form, copy);
    EXPECT_EQ(form, "T4");
    EXPECT_EQ(copy, 1);
    formAndCopy("T1", form, copy);
    EXPECT_EQ(form, "T1");
    EXPECT_EQ(copy, 0);
}

TEST_F(Commands, HelpFAQOpensTheHelpWindowOnceAndReusesIt) {
    EXPECT_EQ(cmd().existingHelp(), nullptr);
    run(&MenuCommands::mnuHelpFAQ_Click);
    ViewHelp* first = cmd().existingHelp();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->lastFile.endsWith("HelpFiles/faq.htm"));
    run(&MenuCommands::mnuHelpFAQ_Click);
    EXPECT_EQ(cmd().existingHelp(), first);
    first->close();
}

} // namespace
} // namespace t1app::test
