// The main window, offscreen, with the application's own forms and pages:
// start-up, the road of an edit through the page, a refused entry, copies
// from the navigator, the spouse's return, the search, the page tabs and
// the mends of the form view.
#include "tests/app/Harness.h"

#include "app/AppDelegate.h"
#include "app/EditForward.h"
#include "app/InterviewPane.h"
#include "app/Gate.h"
#include "app/MenuCommands.h"
#include "app/SafePage.h"
#include "app/ShellState.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "app/ViewSearch.h"
#include "app/ViewSource.h"
#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "interview/view/InterviewView.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QMetaMethod>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace t1app::test {
namespace {

using namespace t1;

class Window : public ::testing::Test {
protected:
    Harness& h = Harness::get();
    void SetUp() override { h.freshModel(); }

    FieldData* field(const std::string& form, const std::string& name, int copy = 0, int ret = 0) {
        FormBase* d = taxpayerAt(ret)->form(form);
        FormData* c = d ? d->copy(static_cast<size_t>(copy)) : nullptr;
        return c ? c->field(name) : nullptr;
    }
    // An entry as the user makes it, straight into the model.
    void enter(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        Gate::run([&] { EXPECT_TRUE(applyUserEntry(*f, text)) << form << "." << name; });
    }
    // Enough of the identification form for the navigator to open forms.
    void identify() {
        enter("ID", "first_name", "Anne");
        enter("ID", "married", "X");
        enter("ID", "DOB_year", "1980");
        enter("ID", "DOB_month", "5");
        enter("ID", "DOB_day", "17");
        enter("ID", "dec31_province", "ON");
        ASSERT_EQ(currProvince, "ON");
    }
    bool show(const std::string& form, int copy = 0, int page = 0) {
        return h.loaded([&] { Gate::run([&] { h.edit().loadForm(form, copy, page); }); });
    }
    bool contains(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    std::string shown(FieldData* f) { return h.edit().displayText(*f); }
};

TEST_F(Window, StartUpShowsTheIdentificationFormFromTheWorkingFolder) {
    EXPECT_EQ(platform::screen().form, "ID");
    EXPECT_EQ(h.edit().loadedPage, "ID");
    EXPECT_TRUE(initDone);
    EXPECT_EQ(h.value("first_name"), "");   // the input is there and empty
    // The working copy lies in the user's cache folder; the tests' cache,
    // settings and data folders are their own.
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    ASSERT_FALSE(privateFolder.isEmpty());
    for (auto where : {QStandardPaths::GenericCacheLocation, QStandardPaths::GenericConfigLocation,
                       QStandardPaths::AppDataLocation})
        EXPECT_TRUE(QStandardPaths::writableLocation(where).startsWith(privateFolder + "/"))
            << QStandardPaths::writableLocation(where).toStdString();
    EXPECT_TRUE(QSettings().fileName().startsWith(privateFolder + "/")) << QSettings().fileName().toStdString();
    EXPECT_TRUE(h.edit().installDir.startsWith(QDir(cache).absolutePath() + "/Vantorelle24/01.01.04.0001/config/"))
        << h.edit().installDir.toStdString();
    EXPECT_TRUE(QFile::exists(h.edit().installDir + "../timeStamp.cfg"));
    EXPECT_TRUE(QFile::exists(h.edit().formDir + "T1-5-ON.htm"));
    // The navigator lists the forms always in the return.
    auto rows = h.nav().rows();
    EXPECT_TRUE(contains(rows, "ID"));
    EXPECT_TRUE(contains(rows, "T1"));
    EXPECT_EQ(h.nav().selectedRow(), "ID");
    EXPECT_EQ(h.nav().widgets().cmbTaxpayer->itemText(2).toStdString(), "Add spouse return");
    // The bridge offers the pages its four calls and nothing else.
    const QMetaObject* mo = h.edit().editForward().bridge()->metaObject();
    std::vector<std::string> own;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) own.push_back(mo->method(i).name().toStdString());
    std::sort(own.begin(), own.end());
    EXPECT_EQ(own, (std::vector<std::string>{"eventBlur", "eventDblclick", "eventInput", "eventSelect"}));
}

TEST_F(Window, AnAmountTypedIntoThePageReachesTheModelAndTheTotalComesBack) {
    ASSERT_TRUE(show("T1"));
    ASSERT_EQ(h.edit().loadedPage, "T1");
    ASSERT_TRUE(thisWorkBook->saved);
    // Support payments received (line 12800) are part of total income
    // (line 15000); with no other income the total is the payment itself.
    h.type("line12800", "1234");
    FieldData* total = field("T1", "line15000");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(field("T1", "line12800")->numValue, 1234);
    EXPECT_EQ(total->numValue, 1234);
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("line15000") == shown(total); }));
    EXPECT_NE(h.value("line15000"), "");
    EXPECT_FALSE(thisWorkBook->saved);
    // A computed line is read-only on the page.
    EXPECT_EQ(h.js("document.getElementsByName('line15000')[0].readOnly").toBool(), true);
    EXPECT_TRUE(h.alerts.empty());
    // A page script that makes it writable and enters into it stores
    // nothing: the page shows the total again.
    thisWorkBook->saved = true;
    h.js(QStringLiteral("document.getElementsByName('line15000')[0].removeAttribute('readonly');true"));
    h.type("line15000", "999999");
    EXPECT_EQ(total->numValue, 1234);
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("line15000") == shown(total); }));
}

TEST_F(Window, ARefusedEntryShowsItsMessageAndPutsTheStoredValueBack) {
    ASSERT_TRUE(show("T1"));
    h.type("line12800", "abc");
    // The refusal names the line and shows a form that is accepted.
    const std::string refusal = "Amount must be a number.\n\nT1, Line 12800 (Support payments received: taxable "
                                "amount): enter an amount such as 1,234.56 or 1234.56.";
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0], refusal);
    EXPECT_TRUE(field("T1", "line12800")->value.empty());
    // The page shows what the return holds, the focus is back on the input
    // and nothing is left pending.
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("line12800").empty(); }, 3000));
    EXPECT_TRUE(Harness::waitFor([&] { return h.activeInput() == "line12800"; }, 3000));
    EXPECT_EQ(validation, 1);
    EXPECT_EQ(h.edit().editForward().currValidField, "");

    // Another input takes its edit at once; tabbing through the refused
    // one checks nothing again.
    h.type("line12799", "5");
    EXPECT_EQ(field("T1", "line12799")->numValue, 5);
    h.js(QStringLiteral("document.getElementsByName('line12800')[0].focus();"
                        "document.getElementsByName('line12800')[0].blur();true"));
    h.settle();
    EXPECT_EQ(h.alerts, (std::vector<std::string>{refusal}));

    // A correct entry is stored and the total follows.
    h.type("line12800", "250");
    EXPECT_EQ(field("T1", "line15000")->numValue, 250);
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("line15000") == shown(field("T1", "line15000")); }));
}

TEST_F(Window, ARefusedEntryLeftByTabOffThePageTakesTheKeysTypedNext) {
    // Tab from the page's last input (Shift+Tab from its first) leaves the
    // page for another widget of the window, the interview pane among them.
    struct Case {
        const char* input;
        bool last;
        const char* refused;
        const char* message;
    };
    const Case cases[] = {
        {"death_benefit_claimed_by_others", true, "12000",
         "The tax-free amount of death benefits for one death is at most $10,000."},
        {"payer_name1", false, "Ann<e", "Invalid character \"<\" found in last field entered."},
    };
    ASSERT_TRUE(show("T4A"));
    QWebEngineView* form = h.edit().view();
    QWebEnginePage* pane = h.window().interview()->widget()->findChild<QWebEngineView*>()->page();
    auto paneScript = [&](const QString& script) {
        QVariant n;
        bool done = false;
        pane->runJavaScript(script, [&](const QVariant& v) {
            n = v;
            done = true;
        });
        Harness::waitFor([&] { return done; }, 5000);
        return n;
    };
    // A key as the person types it: to the widget that has the focus.
    auto key = [](int code, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget();
        if (!to) return;
        QKeyEvent press(QEvent::KeyPress, code, mods, text);
        QKeyEvent release(QEvent::KeyRelease, code, mods, text);
        QCoreApplication::sendEvent(to, &press);
        QCoreApplication::sendEvent(to, &release);
    };
    auto inForm = [&] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == form || form->isAncestorOf(f));
    };
    const QString editable = QStringLiteral("Array.prototype.filter.call(document.getElementsByTagName('input'),"
                                            "function(i){return !i.readOnly&&i.type!=='hidden';})");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const QString end = c.last ? QStringLiteral("a[a.length-1]") : QStringLiteral("a[0]");
        ASSERT_EQ(h.js("(function(){var a=" + editable + ";return " + end + ".name;})()").toString().toStdString(),
                  c.input);
        // The interview pane counts the keys that reach it.
        paneScript(QStringLiteral("if (window.keysHere === undefined) document.addEventListener('keydown',"
                                  "function(){++window.keysHere;},true);window.keysHere=0;true"));
        h.type(c.input, c.refused, /*leave*/ false);
        ASSERT_TRUE(inForm());
        h.alerts.clear();
        if (c.last) key(Qt::Key_Tab, QStringLiteral("\t"));
        else key(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }, 10000));
        h.settle();
        EXPECT_EQ(h.alerts[0], c.message);
        EXPECT_TRUE(field("T4A", c.input)->value.empty());
        // After OK the input shows the stored value and has the focus, of
        // the window and of the page.
        EXPECT_TRUE(Harness::waitFor([&] { return h.value(c.input).empty(); }, 5000));
        EXPECT_TRUE(Harness::waitFor([&] { return inForm(); }, 5000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        EXPECT_TRUE(Harness::waitFor(
            [&] { return h.activeInput() == c.input && h.js(QStringLiteral("document.hasFocus()")).toBool(); }, 5000));
        // What is typed next goes into it, and none of it to the interview.
        key(Qt::Key_7, QStringLiteral("7"));
        key(Qt::Key_5, QStringLiteral("5"));
        EXPECT_TRUE(Harness::waitFor([&] { return h.value(c.input) == "75"; }, 5000)) << h.value(c.input);
        h.settle();
        EXPECT_TRUE(h.edit().editForward().hasTyped());
        EXPECT_EQ(h.edit().editForward().typedName(), c.input);
        EXPECT_EQ(h.edit().editForward().typedText(), "75");
        EXPECT_EQ(paneScript(QStringLiteral("window.keysHere")).toInt(), 0);
        EXPECT_EQ(h.alerts.size(), 1u);
        h.type(c.input, "", /*leave*/ true);
    }
}

TEST_F(Window, ARefusedEntryLeftByAClickElsewhereInTheWindowIsToldOnce) {
    // The person types a refused amount and, without leaving it, clicks
    // another part of the window: the interview page, an interview tab, the
    // forms list, a Quick Jump item. The alerts are the toolkit's own, which
    // take the focus and run a loop of their own while they are up.
    auto scripted = h.services().alerts.scripted;
    h.services().alerts.scripted = nullptr;
    std::vector<std::string> shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool()) return;
        box->setProperty("seen", true);
        shown.push_back((box->informativeText().isEmpty() ? box->text() : box->informativeText()).toStdString());
        // Read for a moment, then OK.
        QTimer::singleShot(150, box, [box] { box->done(0); });
    });
    answer.start(20);
    InterviewPane* interview = h.window().interview();
    ASSERT_NE(interview, nullptr);
    auto* paneView = interview->widget()->findChild<QWebEngineView*>();
    auto* tabs = interview->widget()->findChild<QTabBar*>();
    QListWidget* forms = h.nav().widgets().lstTaxReturn;
    ASSERT_TRUE(paneView && tabs && forms);
    auto* view = dynamic_cast<InterviewView*>(interview);
    ASSERT_NE(view, nullptr);
    Gate::run([&] { view->showQuickJump(); });
    auto* jump = qobject_cast<QTreeWidget*>(interview->quickJumpDock()->widget());
    ASSERT_NE(jump, nullptr);
    ASSERT_GT(jump->topLevelItemCount(), 0);
    ASSERT_TRUE(Harness::waitFor([&] { return jump->isVisible(); }, 5000));

    const std::string refusal = "Amount must be a number.\n\nT1, Line 12800 (Support payments received: taxable "
                                "amount): enter an amount such as 1,234.56 or 1234.56.";
    struct Target {
        const char* what;
        std::function<QWidget*()> widget;
        std::function<QPoint()> at;
    };
    const Target targets[] = {
        {"the interview page", [&] { return paneView->focusProxy() ? paneView->focusProxy() : paneView; },
         [&] { return QPoint(40, 40); }},
        {"an interview tab", [&] { return static_cast<QWidget*>(tabs); }, [&] { return tabs->tabRect(2).center(); }},
        {"the forms list", [&] { return forms->viewport(); },
         [&] { return forms->visualItemRect(forms->item(std::min(2, forms->count() - 1))).center(); }},
        {"a Quick Jump item", [&] { return jump->viewport(); },
         [&] { return jump->visualItemRect(jump->topLevelItem(0)).center(); }},
    };
    for (const Target& t : targets) {
        for (bool slow : {false, true}) {
            SCOPED_TRACE(std::string(t.what) + (slow ? ", a slow click" : ", a quick click"));
            ASSERT_TRUE(show("T1"));
            h.type("line12800", "abc", /*leave*/ false);
            shown.clear();
            QWidget* w = t.widget();
            const QPoint at = t.at();
            if (slow) {
                // The button held a moment, as a person clicks.
                QTest::mousePress(w, Qt::LeftButton, {}, at);
                Harness::waitFor([] { return false; }, 150);
                if (!QApplication::activeModalWidget()) QTest::mouseRelease(w, Qt::LeftButton, {}, at);
            } else {
                QTest::mouseClick(w, Qt::LeftButton, {}, at);
            }
            ASSERT_TRUE(Harness::waitFor([&] { return !shown.empty(); }, 10000));
            // Whatever else comes, in time.
            Harness::waitFor([] { return false; }, 1500);
            h.settle();
            EXPECT_EQ(std::count(shown.begin(), shown.end(), refusal), 1)
                << shown.size() << " alerts, the first: " << shown.front();
            EXPECT_TRUE(field("T1", "line12800")->value.empty());
            EXPECT_TRUE(Harness::waitFor([&] { return h.value("line12800").empty(); }, 5000));
            // Nothing stays pending: the next entry goes in at once.
            h.type("line12800", "250");
            EXPECT_EQ(field("T1", "line12800")->numValue, 250);
            h.type("line12800", "");
            h.settle();
        }
    }
    answer.stop();
    interview->quickJumpDock()->hide();
    h.services().alerts.scripted = scripted;
}

TEST_F(Window, LeavingANameOnTheIdentificationGivesTheNextFieldTheFocus) {
    // The user types a name, tabs on and goes on typing where the focus is.
    struct Case {
        const char* field;
        const char* next;
        const char* name;
    };
    const Case cases[] = {{"first_name", "last_name", "Anne"}, {"last_name", "SIN", "Smith"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const QString to = "document.getElementsByName('" + QString(c.next) + "')[0]";
        ASSERT_TRUE(h.js("!!" + to).toBool()) << c.next;
        h.type(c.field, c.name, /*leave*/ false);
        h.js(to + ".focus();true");
        h.settle();
        EXPECT_EQ(field("ID", c.field)->value, c.name);
        EXPECT_EQ(h.activeInput(), c.next);
        // What is typed there next stays.
        h.js("(function(){var e=document.activeElement;e.value='X1';"
             "e.dispatchEvent(new Event('input',{bubbles:true}));return true;})()");
        h.settle();
        EXPECT_EQ(h.value(c.next), "X1");
        h.js(to + ".value='';" + to + ".dispatchEvent(new Event('input',{bubbles:true}));" + to + ".blur();true");
        h.settle();
    }
}

TEST_F(Window, ChoosingTheProvinceKeepsThePlaceOnThePage) {
    ASSERT_EQ(h.edit().loadedPage.rfind("ID", 0), 0u);
    h.js(QStringLiteral("window.scrollTo(0, 400);true"));
    ASSERT_TRUE(Harness::waitFor([&] { return h.edit().view()->page()->scrollPosition().y() > 300; }, 5000));
    ASSERT_TRUE(h.loaded([&] {
        h.js(QStringLiteral("(function(){var e=document.getElementsByName('dec31_province')[0];e.focus();"
                            "e.value='ON';e.dispatchEvent(new Event('change',{bubbles:true}));return true;})()"));
    }));
    EXPECT_EQ(h.edit().loadedPage, "ID-ON");
    EXPECT_TRUE(Harness::waitFor([&] { return h.js(QStringLiteral("window.scrollY")).toDouble() > 300; }, 3000))
        << h.js(QStringLiteral("window.scrollY")).toDouble();
    // The focus is on the next field, as it would be without the new page.
    EXPECT_TRUE(Harness::waitFor([&] { return h.activeInput() == "curr_province"; }, 3000)) << h.activeInput();
}

TEST_F(Window, CheckBoxesShadedFieldsAndTabAnswerTheKeys) {
    auto key = [&](const char* name, const char* k) {
        h.js(QStringLiteral("(function(){var e=document.getElementsByName('%1')[0];e.focus();"
                            "e.dispatchEvent(new KeyboardEvent('keydown',{key:'%2',bubbles:true,cancelable:true}));"
                            "return true;})()")
                 .arg(name, k));
        h.settle();
    };
    // A check box: typed text never lands in it; Space toggles, X ticks,
    // Delete clears.
    struct Case {
        const char* key;
        const char* stored;
    } cases[] = {{"a", ""}, {" ", "X"}, {"X", "X"}, {"7", "X"}, {" ", ""}, {"x", "X"}, {"Delete", ""}};
    ASSERT_TRUE(show("ID", 0, 2));
    for (const Case& c : cases) {
        key("election_canada_yes", c.key);
        EXPECT_EQ(field("ID", "election_canada_yes")->value, c.stored) << "after '" << c.key << "'";
        EXPECT_EQ(h.value("election_canada_yes"), c.stored) << "after '" << c.key << "'";
    }

    // A shaded line: Tab passes it by, and a digit typed into it shows where
    // its amount comes from instead of being lost.
    ASSERT_TRUE(show("T1"));
    EXPECT_EQ(h.js(QStringLiteral("document.getElementsByName('line15000')[0].tabIndex")).toInt(), -1);
    EXPECT_EQ(h.js(QStringLiteral("document.getElementsByName('line12800')[0].tabIndex")).toInt(), 0);
    ViewSource& src = *h.window().commands()->viewSource();
    ASSERT_FALSE(src.viewSource()->isVisible());
    key("line15000", "5");
    EXPECT_TRUE(Harness::waitFor([&] { return src.viewSource()->isVisible(); }, 3000));
    EXPECT_EQ(h.value("line15000"), shown(field("T1", "line15000")));
    Gate::run([&] { src.cmdCancel_Click(); });
}

TEST_F(Window, TheIdentificationAsksOnlyTheQuestionsOfTheProvince) {
    EXPECT_FALSE(otherProvincesQuestion("ID", "YT_first_nation_yes", ""));
    EXPECT_FALSE(otherProvincesQuestion("ID", "PO_box", "ON"));
    EXPECT_FALSE(otherProvincesQuestion("T1", "YT_first_nation_yes", "ON"));
    identify();   // an Ontario resident
    ASSERT_TRUE(show("ID", 0, 2));
    auto shownRow = [&](const char* name) {
        return h.js(QStringLiteral("(function(){var e=document.getElementsByName('%1')[0];"
                                   "return !!e && e.closest('tr').offsetParent !== null;})()")
                        .arg(name))
            .toBool();
    };
    EXPECT_TRUE(shownRow("donor_yes"));
    EXPECT_TRUE(shownRow("citizen_yes"));
    for (const char* other : {"YT_first_nation_yes", "YT_citizen_yes", "NL_Inuit_land_yes", "NT_first_nation_yes"})
        EXPECT_FALSE(shownRow(other)) << other;
}

TEST_F(Window, FilingAloneTheSpousesFiguresAreTypedOnTheIdentification) {
    // A single return (no spouse's return added): the spouse's net income
    // and SIN take an entry, as the headless driver allows.
    identify();
    ASSERT_TRUE(show("ID"));
    ASSERT_EQ(session().taxpayerNumber, 1);
    ASSERT_TRUE(h.js(QStringLiteral("!!document.getElementsByName('spouse_net_income')[0]")).toBool());
    EXPECT_TRUE(Harness::waitFor([&] {
        return !h.js(QStringLiteral("document.getElementsByName('spouse_net_income')[0].readOnly")).toBool();
    }, 3000));
    h.type("spouse_net_income", "12345");
    EXPECT_EQ(field("ID", "spouse_net_income")->numValue, 12345);
    h.type("spouse_SIN", "046454286");
    EXPECT_EQ(field("ID", "spouse_SIN")->value, "046454286");
    EXPECT_TRUE(h.alerts.empty()) << h.alerts.front();
}

TEST_F(Window, DialogsCarryTheApplicationsName) {
    auto scripted = h.services().alerts.scripted;
    h.services().alerts.scripted = nullptr;
    QString title;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->done(0);
        }
    });
    watch.start(20);
    h.services().alerts.runAlert("", "", "A message.", {"OK"});
    watch.stop();
    EXPECT_EQ(title.toStdString(), "Vantorelle");
    EXPECT_EQ(h.window().windowTitle().left(16).toStdString(), "Vantorelle 2024 ");

    // A question whose safe answer is No (replacing a file another program
    // changed): Enter answers No.
    QString enterPresses;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->defaultButton()) return;
        enterPresses = box->defaultButton()->text();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
    });
    press.start(20);
    EXPECT_EQ(getMsgBoxNo("Replace the file?"), 0);
    press.stop();
    EXPECT_EQ(enterPresses.toStdString(), "No");
    press.start(20);
    EXPECT_EQ(getMsgBox("Go on?"), 1);   // an ordinary question: Enter answers Yes
    press.stop();
    EXPECT_EQ(enterPresses.toStdString(), "Yes");
    h.services().alerts.scripted = scripted;
}

// The T3's note for a code goes beside the box, where it takes no keys: the
// amount typed straight after the code reaches its box, and no alert stands
// in the way.
TEST_F(Window, AnAdviceOnACodeTakesNoKeysFromWhatIsTypedNext) {
    identify();
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T3"); }); }));
    h.alerts.clear();
    // Typed as a quick typist does: the code, then Tab, the amount and Tab
    // before the program has answered anything.
    h.type("add_box1_num", "24", /*leave*/ false);
    h.js(QStringLiteral("(function(){var a=document.getElementsByName('add_box1_amount')[0];"
                        "a.focus();a.value='400';a.dispatchEvent(new Event('input',{bubbles:true}));a.blur();"
                        "return true;})()"));
    h.settle();
    EXPECT_TRUE(h.alerts.empty()) << h.alerts.front();
    EXPECT_EQ(field("T3", "add_box1_num")->value, "24");
    EXPECT_EQ(field("T3", "add_box1_amount")->numValue, 400);
    // The note stands under the code's box, as text.
    EXPECT_TRUE(Harness::waitFor([&] {
        return h.js(QStringLiteral("(function(){var n=document.getElementById('t1Note');"
                                   "return n ? n.textContent : '';})()"))
            .toString()
            .contains(QStringLiteral("goes on line 13500 of your return"));
    }));
    EXPECT_NE(h.js(QStringLiteral("document.activeElement ? document.activeElement.id : ''")).toString(),
              QStringLiteral("t1Note"));
    // A click closes it.
    h.js(QStringLiteral("document.getElementById('t1Note').click()"));
    EXPECT_TRUE(Harness::waitFor(
        [&] { return !h.js(QStringLiteral("!!document.getElementById('t1Note')")).toBool(); }));
}

TEST_F(Window, AGuardCommitsTheEntryBeingTypedBeforeActing) {
    ASSERT_TRUE(show("T1"));
    // Typed but not left: the page tab commits it first.
    h.type("line12800", "400", /*leave*/ false);
    ASSERT_TRUE(h.edit().editForward().hasTyped());
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().tabPage_Click(1); }); }));
    EXPECT_EQ(field("T1", "line12800")->numValue, 400);
    EXPECT_EQ(h.edit().loadedPage, "T1-2");
    EXPECT_EQ(platform::screen().page, 2);
    EXPECT_EQ(h.edit().selectedTab(), 1);
    // A refused entry keeps the page where it is.
    h.type("line21999", "x1", /*leave*/ false);
    const int loads = h.edit().loadsCompleted;
    Gate::run([&] { h.edit().tabPage_Click(0); });
    h.settle();
    EXPECT_EQ(h.edit().loadsCompleted, loads);
    EXPECT_EQ(platform::screen().page, 2);
    EXPECT_FALSE(h.alerts.empty());
}

TEST_F(Window, PageTabsOfTheFivePageReturn) {
    ASSERT_TRUE(show("T1"));
    EXPECT_EQ(h.edit().tabLabels(), (std::vector<std::string>{"Page1", "Page2", "Page3", "Page4", "Page5"}));
    EXPECT_EQ(h.edit().selectedTab(), 0);
    // Clicking the tab shown does nothing.
    const int loads = h.edit().loadsCompleted;
    Gate::run([&] { h.edit().tabPage_Click(0); });
    h.settle();
    EXPECT_EQ(h.edit().loadsCompleted, loads);
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().tabPage_Click(4); }); }));
    EXPECT_EQ(h.edit().loadedPage, "T1-5");   // no province yet
    EXPECT_EQ(h.edit().selectedTab(), 4);
}

TEST_F(Window, APageWithoutAFieldIsNotAPage) {
    // Schedule 8 holds nothing on its first page: it opens at the second,
    // which its first tab names, and the tabs count only pages shown.
    identify();
    ASSERT_TRUE(show("S8"));
    const std::vector<int> pages = h.edit().pagesShown();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), 2);
    EXPECT_EQ(platform::screen().page, 2);
    EXPECT_EQ(h.edit().loadedPage, "S8-2");
    EXPECT_EQ(h.edit().selectedTab(), 0);
    const auto tabs = h.edit().tabLabels();
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabs.front(), "Page1");
    EXPECT_EQ(tabs.size(), std::min<size_t>(pages.size(), ViewEdit::kTabs));
    EXPECT_TRUE(Harness::waitFor([&] {
        return h.js(QStringLiteral("document.querySelector('.fpage').textContent")).toString() ==
               QStringLiteral("Page 1 of %1").arg(pages.size());
    }, 3000));
    // The second tab is the third page.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().tabPage_Click(1); }); }));
    EXPECT_EQ(platform::screen().page, pages[1]);
    EXPECT_EQ(h.edit().selectedTab(), 1);
}

TEST_F(Window, AddingT4CopiesFromTheNavigator) {
    identify();
    auto& slip = *h.nav().widgets().cmbSlip;
    const int t4 = slip.findData(QStringLiteral("T4"));
    ASSERT_GT(t4, 0);
    // Each picker entry shows the form's title beside its code.
    EXPECT_EQ(slip.itemText(t4).toStdString(), "T4  Statement of Remuneration Paid");
    auto& forms = *h.nav().widgets().cmbForm;
    const int s3 = forms.findData(QStringLiteral("S3"));
    ASSERT_GT(s3, 0);
    EXPECT_EQ(forms.itemText(s3).toStdString(), "S3  Capital Gains (or Losses) in 2024");
    // The first choice switches the slip on and shows its first copy.
    slip.setCurrentIndex(t4);
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().cmbSlip_click(); }); }));
    EXPECT_EQ(platform::screen().form, "T4");
    EXPECT_EQ(platform::screen().copy, 0);
    EXPECT_TRUE(contains(h.nav().rows(), "T4 (1)"));
    // The second adds a copy and shows it.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().cmbSlip_click(); }); }));
    EXPECT_EQ(platform::screen().copy, 1);
    EXPECT_EQ(taxpayerAt(0)->form("T4")->formDatas.size(), 2u);
    EXPECT_TRUE(contains(h.nav().rows(), "T4 (2)"));
    EXPECT_EQ(h.nav().selectedRow(), "T4 (2)");
    EXPECT_EQ(h.edit().loadedPage, "T4");
    // Each slip's box 14 adds into employment income (line 10100).
    h.type("box14", "30000");
    FieldData* second = field("T4", "box14", 1);
    EXPECT_EQ(second->numValue, 30000);
    EXPECT_TRUE(field("T4", "box14", 0)->value.empty());
    EXPECT_EQ(field("T1", "line10100")->numValue, 30000);
    // Opening the first copy's row shows it.
    auto& list = *h.nav().widgets().lstTaxReturn;
    h.nav().idForm("T4 (1)");
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().lstTaxReturn_dblClick(); }); }));
    EXPECT_EQ(platform::screen().form, "T4");
    EXPECT_EQ(platform::screen().copy, 0);
    h.type("box14", "12000.50");
    EXPECT_EQ(field("T1", "line10100")->numValue, 42000.50);
    // The row of the form on screen, in any case, only says where the user is.
    ASSERT_TRUE(show("T1"));
    list.addItem(QStringLiteral(" t1"));
    list.setCurrentRow(list.count() - 1);
    const int loads = h.edit().loadsCompleted;
    Gate::run([&] { h.nav().lstTaxReturn_dblClick(); });
    h.settle();
    ASSERT_FALSE(h.alerts.empty());
    EXPECT_EQ(h.alerts.back(), "You are currently at form t1.");
    EXPECT_EQ(h.edit().loadsCompleted, loads);
}

TEST_F(Window, TheNavigatorNeedsTheIdentificationFirst) {
    auto& slip = *h.nav().widgets().cmbSlip;
    slip.setCurrentIndex(slip.findData(QStringLiteral("T4")));
    Gate::run([&] { h.nav().cmbSlip_click(); });
    h.settle();
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0], "Please select your marital status on Dec. 31.");
    EXPECT_EQ(platform::screen().form, "ID");
    EXPECT_FALSE(contains(h.nav().rows(), "T4 (1)"));
    // The missing block is marked on the identification page.
    EXPECT_TRUE(Harness::waitFor([&] {
        return h.js("Array.prototype.filter.call(document.getElementsByTagName('td'), function (t) {"
                    " return t.id.split(' ').indexOf('marital_status') >= 0 &&"
                    " (t.getAttribute('style') || '').indexOf('#F0C2D2') >= 0; }).length")
                   .toInt() > 0;
    }));
}

TEST_F(Window, AJumpWaitsForItsFormToLoad) {
    h.edit().formDelay = "T1";
    h.edit().fieldDelay = "line12800";
    h.edit().colorDelay = 1;
    h.edit().showFieldDelay = true;
    ASSERT_TRUE(show("T1"));
    EXPECT_FALSE(h.edit().showFieldDelay);
    EXPECT_TRUE(Harness::waitFor([&] {
        return h.js("document.getElementsByName('line12800')[0].getAttribute('style')").toString().startsWith(
            "background:#FFFF99;");
    }));
    // Another field's mark takes the place of the first.
    Gate::run([&] { h.edit().showField("T1", "line12799", 2); });
    EXPECT_TRUE(Harness::waitFor([&] {
        return h.js("document.getElementsByName('line12799')[0].getAttribute('style')").toString().startsWith(
                   "background:#99FF99;") &&
               !h.js("document.getElementsByName('line12800')[0].getAttribute('style')").toString().startsWith(
                   "background");
    }));
}

TEST_F(Window, ZoomOfTheFormShownLastsUntilTheNextForm) {
    ASSERT_TRUE(show("T1"));
    ASSERT_GE(h.edit().zoom.zoomIndex("T1"), 0);   // zoom.lst lists the T1
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().setScrRate1(2); }); }));
    EXPECT_NEAR(h.edit().view()->zoomFactor(), 1.21, 1e-9);
    ASSERT_TRUE(show("T1WS"));   // not listed: the normal size
    EXPECT_NEAR(h.edit().view()->zoomFactor(), 1.0, 1e-9);
}

TEST_F(Window, QuittingAsksAboutUnsavedChanges) {
    AppDelegate& d = *h.window().delegate();
    EXPECT_TRUE(d.applicationShouldTerminate());
    EXPECT_TRUE(h.alerts.empty());
    thisWorkBook->saved = false;
    h.answers = {2};   // Cancel
    EXPECT_FALSE(d.applicationShouldTerminate());
    h.answers = {1};   // No: leave without saving
    EXPECT_TRUE(d.applicationShouldTerminate());
    EXPECT_EQ(h.alerts.size(), 2u);
    // Quitting to install an update opens the install page once.
    std::vector<std::string> opened;
    h.services().browser.scripted = [&](const std::string& u) { opened.push_back(u); };
    d.applicationWillTerminate();
    EXPECT_TRUE(opened.empty());
    closeByUpdate = true;
    d.applicationWillTerminate();
    closeByUpdate = false;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/mac/updates/2024/install_update.htm"), std::string::npos);
    h.services().browser.scripted = [](const std::string&) {};
}

TEST_F(Window, AddingTheSpouseReturnShowsTheSpousesIdentification) {
    // A single person cannot add a spouse.
    auto& who = *h.nav().widgets().cmbTaxpayer;
    Gate::run([&] { h.nav().chooseTaxpayer(1); });
    h.settle();
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0], "Enter your marital status on form ID.");
    EXPECT_EQ(who.currentIndex(), 1);
    EXPECT_EQ(session().taxpayerNumber, 1);

    identify();
    enter("ID", "spouse_SIN", "046454286");
    enter("ID", "spouse_first_name", "Marc");
    enter("ID", "spouse_DOB_year", "1979");
    enter("ID", "street", "12 Elm St");
    enter("ID", "city", "Ottawa");
    enter("ID", "province_CAN", "ON");
    enter("ID", "postal_code_CAN", "K1A0B1");
    h.alerts.clear();
    h.answers = {0};   // "Yes" to adding the spouse's return
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().chooseTaxpayer(1); }); }));
    ASSERT_FALSE(h.alerts.empty());
    EXPECT_NE(h.alerts[0].find("Please confirm you want to add spouse return."), std::string::npos);
    EXPECT_EQ(session().taxpayerNumber, 2);
    EXPECT_EQ(session().currTaxpayer, 1);
    EXPECT_EQ(thisWorkBook->maritalStatus, 10);
    EXPECT_EQ(platform::screen().form, "ID");
    // The spouse's identification, from what the taxpayer entered.
    EXPECT_EQ(field("ID", "first_name", 0, 1)->value, "Marc");
    EXPECT_EQ(field("ID", "married", 0, 1)->value, "X");
    // All of the address: the street, the city, the province and the postal code.
    EXPECT_EQ(field("ID", "street", 0, 1)->value, "12 Elm St");
    EXPECT_EQ(field("ID", "city", 0, 1)->value, "Ottawa");
    EXPECT_EQ(field("ID", "province_CAN", 0, 1)->value, field("ID", "province_CAN", 0, 0)->value);
    EXPECT_EQ(field("ID", "prov", 0, 1)->value, field("ID", "prov", 0, 0)->value);
    EXPECT_NE(field("ID", "prov", 0, 1)->value, "");
    EXPECT_EQ(field("ID", "postal_code", 0, 1)->value, "K1A 0B1");
    EXPECT_EQ(field("ID", "DOB_month", 0, 1)->numValue, 0);
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("first_name") == "Marc"; }));
    EXPECT_EQ(h.value("SIN"), shown(field("ID", "SIN", 0, 1)));
    EXPECT_NE(h.value("SIN"), "");
    EXPECT_EQ(who.count(), 3);
    EXPECT_EQ(who.currentIndex(), 2);
    EXPECT_NE(who.itemText(2).toStdString(), "Add spouse return");
    EXPECT_TRUE(h.window().mnuFormSpouse->isEnabled());
    // The spouse's provincial forms are on.
    EXPECT_TRUE(contains(h.nav().rows(), "ON428"));

    // Back to the taxpayer.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().chooseTaxpayer(0); }); }));
    EXPECT_EQ(session().currTaxpayer, 0);
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("first_name") == "Anne"; }));
}

TEST_F(Window, TheSpousesT1032SaysWhoseElectionItIsAndOpensAtLine22) {
    identify();
    enter("ID", "last_name", "Roy");
    enter("ID", "spouse_SIN", "046454286");
    enter("ID", "spouse_first_name", "Marc");
    enter("ID", "spouse_DOB_year", "1950");
    h.answers = {0};   // "Yes" to adding the spouse's return
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().chooseTaxpayer(1); }); }));
    ASSERT_EQ(session().currTaxpayer, 1);
    enter("ID", "DOB_month", "3", 1);
    enter("ID", "DOB_day", "9", 1);
    const std::string notice = "This T1032 is Marc's election: line 22 splits Marc's pension income to Anne Roy. "
                               "Anne Roy's election belongs on T1032 in Anne Roy's return.";
    const std::string& status = h.services().status.text;
    auto atLine22 = [&] {
        return Harness::waitFor([&] {
            return h.activeInput() == "line22" &&
                   h.js("var r = document.getElementsByName('line22')[0].getBoundingClientRect();"
                        " r.top >= 0 && r.bottom <= window.innerHeight")
                       .toBool();
        });
    };

    // Switched on in the spouse's return: the page of line 22, which has the focus.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T1032"); }); }));
    EXPECT_EQ(platform::screen().form, "T1032");
    FieldData* line22 = field("T1032", "line22", 0, 1);
    ASSERT_NE(line22, nullptr);
    EXPECT_GT(line22->pageNum, 1);
    EXPECT_EQ(platform::screen().page, line22->pageNum);
    EXPECT_TRUE(atLine22());
    EXPECT_EQ(status, notice);
    // A page asked for is shown as asked; the notice stays with the form.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().tabPage_Click(0); }); }));
    EXPECT_EQ(platform::screen().page, 1);
    EXPECT_EQ(status, notice);
    // Opened again from its row in the list, after another form.
    ASSERT_TRUE(show("T1"));
    EXPECT_EQ(status, "");
    h.nav().idForm("T1032");
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().lstTaxReturn_dblClick(); }); })) << (h.alerts.empty() ? "" : h.alerts.back());
    EXPECT_EQ(platform::screen().page, line22->pageNum);
    EXPECT_TRUE(atLine22());
    EXPECT_EQ(status, notice);

    // The taxpayer's own T1032 opens at its start, with nothing to say.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().chooseTaxpayer(0); }); }));
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T1032"); }); }));
    EXPECT_EQ(platform::screen().form, "T1032");
    EXPECT_EQ(platform::screen().page, 1);
    EXPECT_EQ(status, "");
    EXPECT_NE(h.activeInput(), "line22");
}

TEST_F(Window, FormSearchNarrowsTheCatalogue) {
    currProvince = "ON";
    auto forms = [](const std::string& s) {
        std::vector<std::string> out;
        for (const auto& r : ViewSearch::rowsFor(s)) out.push_back(r.form);
        return out;
    };
    const auto all = forms("");
    EXPECT_TRUE(contains(all, "T1"));
    EXPECT_TRUE(contains(all, "ON428"));
    EXPECT_FALSE(contains(all, "AB428"));
    EXPECT_FALSE(contains(all, "ON428MJ"));
    EXPECT_FALSE(contains(all, "S10"));
    EXPECT_EQ(forms("remuneration"), forms("REMUNERATION"));
    EXPECT_TRUE(contains(forms("remuneration"), "T4"));
    // Titles keep "_" for blanks: a blank between two words finds nothing.
    EXPECT_FALSE(contains(forms("Remuneration Paid"), "T4"));
    EXPECT_TRUE(contains(forms("Remuneration_Paid"), "T4"));
    currProvince = "QC";
    EXPECT_TRUE(contains(forms(""), "S10"));
    currProvince = "ON";
    // The sheet opens the chosen form.
    identify();
    auto& s = *h.window().search();
    s.showSearch();
    s.Text1->setText("remuneration");
    ASSERT_FALSE(s.tableDatas.empty());
    int row = 0;
    while (s.tableDatas[row].form != "T4") ++row;
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { s.ListView1_dblClick(row); }); }));
    EXPECT_EQ(platform::screen().form, "T4");
    EXPECT_FALSE(s.isVisible());

    // Enter opens the form selected in the list, and from the text the
    // first one listed; it never just closes the sheet.
    auto enter = [](QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    };
    ASSERT_TRUE(show("T1"));
    s.showSearch();
    s.Text1->setText("remuneration");
    s.ListView1->setCurrentCell(row, 0);
    s.ListView1->setFocus();
    ASSERT_TRUE(h.loaded([&] { enter(s.ListView1); }));
    EXPECT_EQ(platform::screen().form, "T4");
    EXPECT_FALSE(s.isVisible());
    ASSERT_TRUE(show("T1"));
    s.showSearch();
    s.Text1->setText("T2125");
    ASSERT_FALSE(s.tableDatas.empty());
    const std::string first = s.tableDatas[0].form;
    ASSERT_TRUE(h.loaded([&] { enter(s.Text1); }));
    EXPECT_EQ(platform::screen().form, first);
    EXPECT_FALSE(s.isVisible());
}

TEST_F(Window, UserSeparatorsApplyOnlyAtThePage) {
    identify();
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T4"); }); }));
    const std::string dec = decimalSep, grp = groupSep;
    decimalSep = ",";
    groupSep = "\u00A0";   // the no-break space
    h.type("box14", "50\u00A0000,50");
    FieldData* box = field("T4", "box14");
    EXPECT_EQ(box->numValue, 50000.5);
    EXPECT_EQ(box->value.find(','), std::string::npos);   // the model keeps its own form
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("box14") == "50\u00A0000,50"; }));
    decimalSep = dec;
    groupSep = grp;
}

TEST_F(Window, TextFromTheModelIsNeverReadAsMarkup) {
    FieldData* f = field("ID", "street");
    Gate::run([&] { f->setFieldValue("<b>12</b> & <i>Elm</i>"); });
    Gate::run([&] { h.edit().restoreValue(); });
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("street") == "<b>12</b> & <i>Elm</i>"; }));
    EXPECT_EQ(h.js("document.getElementsByTagName('b').length").toInt(), 0);
}

// A page of the working folder written by the test.
QString testPage(Harness& h, const char* name, const char* html) {
    const QString path = h.edit().formDir + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(html);
    return path;
}

TEST_F(Window, AnInputWithoutAFieldIsLoggedAndTheRestIsFilled) {
    Gate::run([&] { field("T1", "line12800")->setFieldValue("77"); });
    const QString page = testPage(h, "zz_missing.htm",
                                  "<html><head><link rel=stylesheet href=form.css></head><body><table><tr><td>"
                                  "<input name='nosuch' size=5><input name='line12800' size=5></td></tr></table>"
                                  "</body></html>");
    platform::screen().form = "T1";
    platform::screen().copy = 0;
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().loadUrl(page); }); }));
    FieldData* f = field("T1", "line12800");
    EXPECT_EQ(f->numValue, 77);
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("line12800") == shown(f); }));
    const auto& log = h.services().log.recent;
    EXPECT_NE(std::find(log.begin(), log.end(), "Can't find field nosuch"), log.end());
}

TEST_F(Window, TheLateEndOfASupersededLoadIsNotTakenForTheNextOne) {
    ASSERT_TRUE(show("T1"));
    QWebEnginePage* page = h.edit().view()->page();
    for (const char* next : {"SUM", "T1WS"}) {
        SCOPED_TRACE(next);
        const int before = h.edit().loadsCompleted;
        Gate::run([&] { h.edit().loadForm(next); });
        // The end of the load before it, arriving only now: the engine may
        // report a load's end after the next load has started.
        emit page->loadFinished(true);
        ASSERT_TRUE(Harness::waitFor([&] { return h.edit().loadsCompleted > before; }));
        // The load counted is the one asked for, once.
        EXPECT_TRUE(h.js(QStringLiteral("location.pathname")).toString().endsWith(
            "/" + QString::fromStdString(h.edit().loadedPage) + ".htm"));
        h.settle();
        Harness::waitFor([] { return false; }, 1000);
        EXPECT_EQ(h.edit().loadsCompleted, before + 1);
    }
}

TEST_F(Window, ALoadWhoseEndTheEngineDoesNotReportStillEnds) {
    ASSERT_TRUE(show("T1"));
    QWebEnginePage* page = h.edit().view()->page();
    const int before = h.edit().loadsCompleted;
    Gate::run([&] { h.edit().loadForm("SUM"); });
    // The load it superseded ends as failed, and the engine says nothing
    // more: the new load's own end is never reported.
    emit page->loadFinished(false);
    {
        const QSignalBlocker quiet(page);
        EXPECT_TRUE(Harness::waitFor([&] { return h.edit().loadsCompleted > before; }, 20000));
    }
    EXPECT_EQ(h.edit().loadsCompleted, before + 1);
    EXPECT_TRUE(h.js(QStringLiteral("location.pathname")).toString().endsWith(
        "/" + QString::fromStdString(h.edit().loadedPage) + ".htm"));
}

TEST_F(Window, APageWithoutABodyIsReloadedAFewTimesThenReported) {
    const QString page =
        testPage(h, "zz_nobody.htm", "<html><frameset cols='*'><frame src='about:blank'></frameset></html>");
    bool failed = false;
    auto c = QObject::connect(&h.edit(), &ViewEdit::pageFailed, [&] { failed = true; });
    Gate::run([&] { h.edit().loadUrl(page); });
    EXPECT_TRUE(Harness::waitFor([&] { return failed; }, 20000));
    QObject::disconnect(c);
    const auto& log = h.services().log.recent;
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("arrived without a body 4 times") != std::string::npos;
    }));
}

TEST_F(Window, ThePageLoadsNothingFromTheNetworkAndLinksGoToTheBrowser) {
    std::vector<std::string> opened;
    h.services().browser.scripted = [&](const std::string& u) { opened.push_back(u); };
    const QString page = testPage(h, "zz_links.htm",
                                  "<html><body><img id=i src='https://example.org/x.png'>"
                                  "<a id=a href='https://www.canada.ca/en.html'>cra</a>"
                                  "<a id=f href='file:///etc/passwd'>f</a></body></html>");
    platform::screen().form = "T1";
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().loadUrl(page); }); }));
    // The remote picture never arrives.
    EXPECT_TRUE(Harness::waitFor([&] { return h.js("document.getElementById('i').complete").toBool(); }));
    EXPECT_EQ(h.js("document.getElementById('i').naturalWidth").toInt(), 0);
    h.js("document.getElementById('f').click()");
    h.js("document.getElementById('a').click()");
    EXPECT_TRUE(Harness::waitFor([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.canada.ca/en.html"}));
    h.services().browser.scripted = [](const std::string&) {};
}

TEST_F(Window, AWindowCloseWhileTheModelIsBusyComesOnceItIsFree) {
    thisWorkBook->saved = false;
    h.answers = {2};   // Cancel: the window stays
    {
        Gate::Busy busy;   // as while an alert is up
        for (int i = 0; i < 2; ++i) {
            QCloseEvent e;
            QCoreApplication::sendEvent(&h.window(), &e);
            EXPECT_FALSE(e.isAccepted());
        }
        EXPECT_TRUE(h.alerts.empty());
    }
    // Then the close is asked once: the save question.
    EXPECT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }, 5000));
    h.settle();
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("Do you want to save the changes you made to", 0), 0u) << h.alerts[0];
    EXPECT_TRUE(h.window().isVisible());
}

TEST_F(Window, AReturnFileNamedOnTheCommandLineIsOpened) {
    identify();
    enter("ID", "last_name", "Tremblay");
    QTemporaryDir dir;
    const std::string file = dir.filePath("anne.X24").toStdString();
    bool saved = false;
    Gate::run([&] { saved = thisWorkBook->saveTaxFileLocal(file); });
    ASSERT_TRUE(saved);
    h.freshModel();
    ASSERT_EQ(field("ID", "first_name")->value, "");
    bool opened = false;
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { opened = h.window().delegate()->openFile(file); }); }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(field("ID", "last_name")->value, "Tremblay");
    EXPECT_EQ(platform::screen().form, "ID");
    EXPECT_TRUE(Harness::waitFor([&] { return h.value("last_name") == "Tremblay"; }));
    EXPECT_EQ(h.nav().widgets().cmbTaxpayer->itemText(1).toStdString(), "Anne Tremblay");
    // An empty name opens nothing.
    Gate::run([&] { opened = h.window().delegate()->openFile(""); });
    EXPECT_FALSE(opened);
}

TEST_F(Window, AFileTheSystemHandsOverTakesNothingOfTheReturnLeft) {
    // A return with support payments of 1,234, saved.
    enter("T1", "line12800", "1234");
    QTemporaryDir dir;
    const std::string file = dir.filePath("support.X24").toStdString();
    bool saved = false;
    Gate::run([&] { saved = thisWorkBook->saveTaxFileLocal(file); });
    ASSERT_TRUE(saved);
    // Another return, 400 typed on its line 12800 and not left, when the
    // system hands the file over: the entry is that return's, so the save
    // question is asked ("No"), and none of it reaches the file opened.
    h.freshModel();
    ASSERT_TRUE(show("T1"));
    h.type("line12800", "400", /*leave*/ false);
    h.answers = {1};
    bool opened = false;
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { opened = h.window().delegate()->openFile(file); }); }));
    EXPECT_TRUE(opened);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("Do you want to save the changes", 0), 0u) << h.alerts[0];
    Gate::run([&] { EXPECT_TRUE(validateField()); });
    EXPECT_EQ(field("T1", "line12800")->numValue, 1234);
    EXPECT_EQ(field("T1", "line15000")->numValue, 1234);
}

TEST(CloseDown, TheEditingControllerLetsGoOfABrowserViewThatIsGone) {
    // The window deletes its widgets before the controllers it owns: the
    // controller must not reach the deleted browser view then.
    Harness::get();
    ViewEdit::Widgets w;
    auto* view = new QWebEngineView;
    w.view = view;
    auto edit = std::make_unique<ViewEdit>(w);
    ASSERT_EQ(edit->view(), view);
    delete view;
    EXPECT_EQ(edit->view(), nullptr);
    edit->setFocus();
    edit.reset();
}

TEST(CloseDown, PagesMadeOnTheFormViewsProfileGoBeforeIt) {
    // The help window and the terms dialog show pages on the form view's
    // profile and may outlive its controller: their pages must not be left
    // on a profile that is gone.
    Harness::get();
    ViewEdit::Widgets w;
    auto edit = std::make_unique<ViewEdit>(w);
    auto* helpView = new QWebEngineView;
    QPointer<SafePage> page = edit->makePage(helpView);
    helpView->setPage(page);
    edit.reset();
    EXPECT_TRUE(page.isNull());
    EXPECT_NE(helpView->page(), nullptr);   // a blank page of its own
    delete helpView;
}

TEST(Screenshot, MainWindow) {
    const QString file = qEnvironmentVariable("T1_SCREENSHOT");
    if (file.isEmpty()) GTEST_SKIP() << "T1_SCREENSHOT names the picture to take";
    Harness& h = Harness::get();
    h.freshModel();
    Harness::waitFor([] { return false; }, 1500);
    EXPECT_TRUE(h.window().grab().save(file));
    // The return with an amount typed in.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().loadForm("T1"); }); }));
    h.type("line12800", "1234");
    Harness::waitFor([] { return false; }, 1000);
    QString second = file;
    second.insert(second.lastIndexOf('.'), "-T1");
    EXPECT_TRUE(h.window().grab().save(second));
    // The pages with charts of several columns.
    const std::pair<const char*, int> pages[] = {{"T1", 3}, {"T1WS", 6}, {"SUM", 1}, {"ID", 1}};
    for (const auto& shown : pages) {
        // Named copies: a lambda may not capture a structured binding (clang).
        const char* form = shown.first;
        const int page = shown.second;
        ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().loadForm(form, 0, page); }); }));
        if (std::string(form) != "ID") h.js(QStringLiteral("window.scrollTo(0, document.body.scrollHeight);true"));
        else h.js(QStringLiteral("window.scrollTo(0, 250);true"));
        Harness::waitFor([] { return false; }, 800);
        QString name = file;
        name.insert(name.lastIndexOf('.'), QStringLiteral("-%1-%2").arg(form).arg(page));
        EXPECT_TRUE(h.window().grab().save(name));
    }
}

} // namespace
} // namespace t1app::test
