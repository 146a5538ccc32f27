// The interview view, offscreen, driving real pages of the interview folder
// through their bridge: the first page, a flag ticked on a page, the form the
// flag opens in the form view, refusals of outside pages, buttons of
// subsystems still to come.
#include "tests/app/Harness.h"

#include "app/Gate.h"
#include "app/MenuCommands.h"
#include "app/Pending.h"
#include "app/Sheets.h"
#include "app/ShellState.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "cra/Builder.h"
#include "cra/view/CraView.h"
#include "document/WorkBook.h"
#include "interview/Interview.h"
#include "interview/PageTree.h"
#include "interview/view/InterviewView.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"
#include "review/Findings.h"
#include "review/Run.h"
#include "review/view/ReviewWindow.h"
#include "tests/interview/RawNames.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDockWidget>
#include <QSplitter>
#include <QToolButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace t1app::test {
namespace {

using namespace t1;

class Interview : public ::testing::Test {
protected:
    Harness& h = Harness::get();
    InterviewView& view() { return static_cast<InterviewView&>(*h.window().interview()); }
    QWebEnginePage* page() { return view().widget()->findChild<QWebEngineView*>()->page(); }

    void SetUp() override {
        h.freshModel();
        // The first page of a fresh model may take long on a loaded machine.
        ASSERT_TRUE(decorated("I1mn1", 60000));
    }
    bool decorated(const std::string& page, int ms = 20000) {
        return Harness::waitFor([&] { return view().decoratedPage == page && !Gate::busy() && Gate::waiting() == 0; },
                                ms);
    }
    // Runs a script in the page's own world, as the user's click would.
    QVariant js(const QString& script) {
        QVariant result;
        bool done = false;
        page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        Harness::waitFor([&] { return done; }, 10000);
        return result;
    }
    // Clicks the element and waits for the page the click leads to.
    bool click(const QString& selector, const std::string& next) {
        const int before = view().decorations;
        js("document.querySelector(" + QStringLiteral("'%1'").arg(selector) + ").click()");
        return Harness::waitFor([&] { return view().decorations > before; }) && decorated(next);
    }
    bool forward(const std::string& next) { return click(QStringLiteral("img[title=FORWARD]"), next); }
    void enter(const std::string& form, const std::string& name, const std::string& text) {
        FieldData* f = taxpayerAt(0)->form(form)->copy(0)->field(name);
        ASSERT_NE(f, nullptr) << name;
        Gate::run([&] { EXPECT_TRUE(applyUserEntry(*f, text)) << name; });
    }
    void identify() {
        enter("ID", "single", "X");
        enter("ID", "DOB_year", "1980");
        enter("ID", "DOB_month", "5");
        enter("ID", "DOB_day", "17");
        enter("ID", "dec31_province", "ON");
    }
};

TEST_F(Interview, AFlagTickedOnAPageOpensItsFormInTheFormView) {
    // The page marks itself once its script has applied the decoration,
    // which on a loaded machine may come a little after the view hears of it.
    const auto marked = [&] {
        return js(QStringLiteral("document.documentElement.getAttribute('data-t1-decorated')")).toString() == "1";
    };
    for (int i = 0; i < 100 && !marked(); ++i) Harness::waitFor([] { return false; }, 100);
    EXPECT_TRUE(marked());
    // Forward with an incomplete identification stays on it.
    ASSERT_TRUE(forward("I1mn2"));
    ASSERT_TRUE(forward("I2mn1"));
    h.alerts.clear();
    js(QStringLiteral("document.querySelector('img[title=FORWARD]').click()"));
    ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }));
    EXPECT_EQ(view().decoratedPage, "I2mn1");
    EXPECT_EQ(h.alerts.back(), "Please select your marital status on Dec. 31.");

    identify();
    ASSERT_TRUE(forward("I2mn4"));
    EXPECT_EQ(platform::screen().form, "BLANK");
    // The form pane beside a page without a form shows nothing, no name.
    EXPECT_EQ(h.edit().loadedPage, "BLANK");
    EXPECT_TRUE(Harness::waitFor(
        [&] { return h.js(QStringLiteral("document.body ? document.body.innerText.trim() : 'none'")).toString() == ""; },
        5000));
    EXPECT_EQ(view().sections()->currentIndex(), 1);   // the identification section
    // The box reflects the flag; ticking it sets the flag and reloads the page.
    EXPECT_FALSE(js(QStringLiteral("document.getElementById('maritalStatus').checked")).toBool());
    ASSERT_TRUE(click(QStringLiteral("#maritalStatus"), "I2mn4"));
    EXPECT_TRUE(getFlag("maritalStatus"));
    EXPECT_TRUE(js(QStringLiteral("document.getElementById('maritalStatus').checked")).toBool());
    // Forward now leads to the page the flag opens, and its form to the form view.
    ASSERT_TRUE(forward("I2mn41"));
    ASSERT_TRUE(Harness::waitFor([&] { return h.edit().loadedPage == "APPENDIX"; }));
    EXPECT_EQ(platform::screen().form, "APPENDIX");
    EXPECT_TRUE(interview::pageTree(0)->getShowed("I2mn41"));
    // Back returns to the flag page; Quick Jump lists the visited pages.
    ASSERT_TRUE(click(QStringLiteral("img[title=BACK]"), "I2mn4"));
    js(QStringLiteral("document.querySelector('img[title=\"QUICK JUMP\"]').click()"));
    ASSERT_TRUE(Harness::waitFor([&] { return view().quickJumpDock()->isVisible(); }));
    auto* tree = view().quickJumpDock()->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->findItems(QStringLiteral("Marital Status Change"), Qt::MatchRecursive).isEmpty());
}

TEST_F(Interview, AnAnswerTickedOnAPageIsAChangeToSave) {
    QTemporaryDir dir;
    std::vector<std::string> panels;
    std::optional<std::string> panelAnswer;
    h.services().panels.scripted = [&](bool, const std::string& title) {
        panels.push_back(title);
        return std::exchange(panelAnswer, std::nullopt);
    };
    auto marked = [&] { return h.window().windowTitle().endsWith(QStringLiteral(" *")); };
    // File > Open, "Cancel" to its question: whether the save question came.
    auto openAsks = [&] {
        h.alerts.clear();
        h.answers = {2};
        Gate::run([&] { h.window().commands()->mnuFileOpen_Click(); });
        h.settle();
        h.answers.clear();
        return h.alerts.size() == 1 && h.alerts[0].rfind("Do you want to save the changes", 0) == 0;
    };
    // Walking to the page changes nothing.
    identify();
    ASSERT_TRUE(forward("I1mn2"));
    ASSERT_TRUE(forward("I2mn1"));
    ASSERT_TRUE(forward("I2mn4"));
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_FALSE(marked());

    // Ticked: the return is unsaved, the title says so and Open asks.
    ASSERT_TRUE(click(QStringLiteral("#maritalStatus"), "I2mn4"));
    EXPECT_TRUE(getFlag("maritalStatus"));
    EXPECT_TRUE(marked());
    EXPECT_TRUE(openAsks()) << (h.alerts.empty() ? std::string("no alert") : h.alerts[0]);
    EXPECT_TRUE(getFlag("maritalStatus"));
    // Unticked back (confirmed): still a change until it is saved.
    h.answers = {0};
    ASSERT_TRUE(click(QStringLiteral("#maritalStatus"), "I2mn4"));
    EXPECT_FALSE(getFlag("maritalStatus"));
    EXPECT_TRUE(marked());
    EXPECT_TRUE(openAsks());
    // Saved: no mark, and Open goes straight to its panel.
    panelAnswer = dir.filePath("answer.X24").toStdString();
    Gate::run([&] { h.window().commands()->mnuFileSave_Click(); });
    h.settle();
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_FALSE(marked());
    EXPECT_FALSE(openAsks());
    EXPECT_TRUE(h.alerts.empty()) << h.alerts[0];
    EXPECT_EQ(panels.back(), "Open");
    h.services().panels.scripted = nullptr;
}

TEST_F(Interview, SayingThereIsASpouseAddsTheSpousesReturn) {
    enter("ID", "married", "X");
    enter("ID", "DOB_year", "1980");
    enter("ID", "DOB_month", "5");
    enter("ID", "DOB_day", "17");
    enter("ID", "dec31_province", "ON");
    enter("ID", "spouse_first_name", "Paul");
    Gate::run([&] { view().loadPage("I2mn2", true); });
    ASSERT_TRUE(decorated("I2mn2"));
    ASSERT_TRUE(click(QStringLiteral("#spouse_togetherYes"), "I2mn2"));
    EXPECT_TRUE(getFlag("spouse_together"));
    ASSERT_TRUE(forward("I2mn1"));
    EXPECT_EQ(session().taxpayerNumber, 2);
    EXPECT_EQ(session().currTaxpayer, 1);
    EXPECT_EQ(getFieldValue("first_name", "ID", 0, 1).str(), "Paul");
    // The spouse's page: its own background, the navigator on the spouse.
    EXPECT_NE(js(QStringLiteral("document.body.getAttribute('style')")).toString().indexOf("#FFFFC0"), -1);
    EXPECT_EQ(h.nav().widgets().cmbTaxpayer->currentIndex(), 2);
    const std::string item = h.nav().widgets().cmbTaxpayer->itemText(2).toStdString();
    EXPECT_TRUE(item.find("Taxpayer 2") != std::string::npos || item.find("Paul") != std::string::npos) << item;
}

TEST_F(Interview, FormListAddsCopiesAndTheBinDeletesThem) {
    identify();
    Gate::run([&] { view().loadPage("I3mn002", true); });
    ASSERT_TRUE(decorated("I3mn002"));
    FormBase* t4 = taxpayerAt(0)->form("T4");
    const size_t before = t4->formDatas.size();
    auto entries = [&] {
        return js(QStringLiteral("document.getElementById('form_T4').getElementsByTagName('li').length")).toInt();
    };
    js(QStringLiteral("document.getElementById('frm_T4').click()"));
    h.settle();
    js(QStringLiteral("document.getElementById('frm_T4').click()"));
    h.settle();
    ASSERT_TRUE(Harness::waitFor([&] { return entries() == static_cast<int>(t4->formDatas.size()); }));
    EXPECT_GT(t4->formDatas.size(), before);
    const size_t copies = t4->formDatas.size();
    // The new copy is open in the form pane, ready for its amounts.
    EXPECT_TRUE(Harness::waitFor([&] {
        return platform::screen().form == "T4" && platform::screen().copy == static_cast<int>(copies) - 1;
    }));
    // Drag the last entry onto the bin and confirm.
    h.answers = {0};
    js(QStringLiteral("var l=document.getElementById('form_T4').getElementsByTagName('a');var a=l[l.length-1];"
                      "a.dispatchEvent(new DragEvent('dragstart',{bubbles:true}));"
                      "document.getElementById('bin').dispatchEvent(new DragEvent('drop',{bubbles:true,cancelable:true}));"));
    ASSERT_TRUE(Harness::waitFor([&] { return t4->formDatas.size() == copies - 1; }));
    ASSERT_TRUE(decorated("I3mn002"));
    EXPECT_NE(h.alerts.back().find("will be permanently deleted."), std::string::npos);
}

TEST_F(Interview, TheArrowsTakeTheFocusAndAnswerEnterAndSpace) {
    // Each arrow is reached with Tab (it takes the focus) and acts on the
    // key as on a click.
    for (const char* arrow : {"BACK", "QUICK JUMP", "FORWARD"})
        EXPECT_TRUE(js(QStringLiteral("(function(){var e=document.querySelector('img[title=\"%1\"]');e.focus();"
                                      "return document.activeElement===e;})()")
                           .arg(arrow))
                        .toBool())
            << arrow;
    auto press = [&](const char* arrow, const char* key, const std::string& next) {
        const int before = view().decorations;
        js(QStringLiteral("(function(){var e=document.querySelector('img[title=\"%1\"]');e.focus();"
                          "e.dispatchEvent(new KeyboardEvent('keydown',{key:'%2',bubbles:true,cancelable:true}));"
                          "return true;})()")
               .arg(arrow, key));
        return Harness::waitFor([&] { return view().decorations > before; }) && decorated(next);
    };
    ASSERT_TRUE(press("FORWARD", "Enter", "I1mn2"));
    ASSERT_TRUE(press("BACK", " ", "I1mn1"));
}

TEST_F(Interview, NamesOfTheReturnShowAsTextAndRunNothing) {
    identify();
    const std::string first = "<img src=x onerror=\"document.title='ran';document.body.dataset.ran='1'\">";
    const std::string last = "<b>Roy</b> & Co";
    // As a return file holds them (free text is kept as the file has it).
    Gate::run([&] {
        FormData* id = taxpayerAt(0)->form("ID")->copy(0);
        id->field("first_name")->setFieldValue(first);
        id->field("last_name")->setFieldValue(last);
    });
    // A page as written and a page generated from its template.
    for (const char* page : {"I2mn1", "I4mn30"}) {
        SCOPED_TRACE(page);
        Gate::run([&] { view().loadPage(page, true); });
        ASSERT_TRUE(decorated(page));
        const auto caption = [&] { return js(QStringLiteral("document.getElementById('couple1').textContent")); };
        ASSERT_TRUE(Harness::waitFor([&] { return caption().toString().toStdString() == first + " " + last; }, 10000))
            << caption().toString().toStdString();
        EXPECT_EQ(js(QStringLiteral("document.querySelectorAll('#couple1 *').length")).toInt(), 0);
        // Time for an image's error handler to have run, had one been made.
        Harness::waitFor([] { return false; }, 500);
        EXPECT_NE(js(QStringLiteral("document.title")).toString(), QStringLiteral("ran"));
        EXPECT_FALSE(js(QStringLiteral("document.body.dataset.ran === '1'")).toBool());
    }
}

TEST_F(Interview, TheReviewButtonOpensTheReview) {
    identify();
    h.alerts.clear();
    Gate::run([&] { view().loadPage("I6mn1", true); });
    ASSERT_TRUE(decorated("I6mn1"));
    js(QStringLiteral("document.getElementById('review').click()"));
    ASSERT_TRUE(Harness::waitFor([&] {
        auto* w = t1review::ReviewWindow::instance();
        return w && w->isVisible() && currentReturn()->returnReviewed;
    }));
    EXPECT_TRUE(h.alerts.empty());
    t1review::ReviewWindow::instance()->close();
}

// Every button of the closing pages says what it does and runs the command
// it names. The filing commands end in the filing entry, whose method code
// tells the command apart: 2 files the return, 1 saves its NETFILE file,
// 12 and 11 the same for form T1135, 62 files form T1134.
TEST_F(Interview, TheClosingPagesButtonsDoWhatTheySay) {
    identify();
    // A return ready to file: reviewed and saved, with an access code and an
    // e-mail address (so the only question is the My Account notice), and
    // the two foreign forms in use.
    for (const char* form : {"T1135", "T1134"}) {
        // Shown once (a form built on first use), then ticked as filed by an individual.
        ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().loadForm(form); }); }));
        enter(form, "individual", "X");
    }
    Gate::run([] {
        taxpayerAt(0)->form("ID")->copy(0)->field("NAC")->setFieldValue("AB12CD34");
        taxpayerAt(0)->form("ID")->copy(0)->field("email_address")->setFieldValue("anne@example.ca");
        currentReturn()->returnReviewed = currentReturn()->reviewDone = true;
        thisWorkBook->taxFileSaved = true;
    });
    std::vector<std::string> ran;
    registerFeature("netfile", [&](MainWindow&, const std::string& code) { ran.push_back("netfile " + code); });
    registerFeature("showNOA", [&](MainWindow&, const std::string&) { ran.push_back("showNOA"); });
    h.services().panels.scripted = [&](bool, const std::string& title) -> std::optional<std::string> {
        ran.push_back("panel " + title);
        return std::nullopt;
    };
    struct Restore {
        Harness& h;
        ~Restore() {
            t1cra::registerCraView();
            h.services().panels.scripted = nullptr;
        }
    } restore{h};

    const auto code = [](int method) { return "netfile " + std::to_string(method); };
    struct Button {
        const char* id;
        std::string label, runs;
    };
    const std::vector<std::pair<const char*, std::vector<Button>>> pages = {
        {"I6mn1",
         {{"review", "Review the return", ""}, {"carryForward", "Bring forward last year's amounts", "panel Carry Forward"}}},
        {"I6mn4",
         {{"CRAWeb", "File my return with NETFILE", code(cra::kT1Send)},
          {"netfile", "Save my return as a NETFILE file without sending it", code(cra::kT1Create)}}},
        {"I6mn6",
         {{"downloadNOA", "Download my notice of assessment from the CRA", ""},
          {"showNOA", "Open a notice of assessment saved in a file", "showNOA"}}},
        {"I6mn5",
         {{"CRAWebT1135", "File form T1135 with NETFILE", code(cra::kT1135Send)},
          {"netfileT1135", "Save form T1135 as a NETFILE file without sending it", code(cra::kT1135Create)}}},
        {"I6mn7", {{"CRAWebT1134", "File form T1134 with NETFILE", code(cra::kT1134Send)}}},
    };
    for (const auto& entry : pages) {
        const std::string name = entry.first;
        const std::vector<Button>& buttons = entry.second;
        SCOPED_TRACE(name);
        Gate::run([&] { view().loadPage(name, true); });
        ASSERT_TRUE(decorated(name));
        // The page's buttons, in order, with their words.
        const QJsonArray shown =
            QJsonDocument::fromJson(js(QStringLiteral("JSON.stringify([...document.querySelectorAll('button')]"
                                                      ".map(b => [b.id, b.textContent]))"))
                                        .toString()
                                        .toUtf8())
                .array();
        ASSERT_EQ(shown.size(), static_cast<qsizetype>(buttons.size()));
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(shown[static_cast<qsizetype>(i)].toArray()[0].toString().toStdString(), buttons[i].id);
            EXPECT_EQ(shown[static_cast<qsizetype>(i)].toArray()[1].toString().toStdString(), buttons[i].label);
        }
        for (const Button& b : buttons) {
            if (b.runs.empty()) continue;
            SCOPED_TRACE(b.id);
            ran.clear();
            h.alerts.clear();
            js(QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(b.id)));
            ASSERT_TRUE(Harness::waitFor([&] { return !ran.empty() && !Gate::busy(); }, 10000))
                << (h.alerts.empty() ? std::string("no alert") : h.alerts.back());
            EXPECT_EQ(ran, std::vector<std::string>{b.runs});
            // Filing the return asks only the My Account question first.
            EXPECT_EQ(h.alerts.size(), b.runs == code(cra::kT1Send) ? 1u : 0u);
        }
    }
    // Downloading the notice of assessment starts at the CRA's terms.
    Gate::run([&] { view().loadPage("I6mn6", true); });
    ASSERT_TRUE(decorated("I6mn6"));
    AFRMethod = 0;
    ran.clear();
    js(QStringLiteral("document.getElementById('downloadNOA').click()"));
    Sheets* sheets = h.window().commands()->sheets();
    ASSERT_TRUE(Harness::waitFor([&] { return sheets->afrMsg() && sheets->afrMsg()->isVisible(); }, 10000));
    EXPECT_EQ(AFRMethod, 2);
    Gate::run([&] { sheets->cmdDisagree_Click(); });
    EXPECT_TRUE(ran.empty());
}

TEST_F(Interview, TheReturnSummaryPageShowsTheRefund) {
    identify();
    // An Ontario employee: 52,000 with 9,000 tax deducted. CPP (52,000 -
    // 3,500) x 5.95% = 2,885.75, of which 1% (485) is deducted on line 22215;
    // EI 52,000 x 1.66% = 863.20. Taxable income 51,515.
    // Federal: 51,515 x 15% = 7,727.25 less (15,705 + 2,400.75 + 863.20 +
    // 1,433) x 15% = 3,060.29: 4,666.96.
    // Ontario: 2,598.02 + (51,515 - 51,446) x 9.15% = 2,604.33 less
    // (12,399 + 2,400.75 + 863.20) x 5.05% = 790.98, plus the health premium
    // of 600: 2,413.35. Payable 7,080.31; refund 9,000 - 7,080.31 = 1,919.69.
    for (const auto& [box, text] : std::vector<std::pair<const char*, const char*>>{
             {"box14", "52000"}, {"province", "ON"}, {"box16", "2885.75"}, {"box18", "863.20"}, {"box22", "9000"}})
        enter("T4", box, text);
    // Reached as a person does, from the refundable credits' topics, with
    // the educator credit and the instalments ticked, through their pages
    // with Quick Jump open (which narrows the form view).
    Gate::run([&] { view().loadPage("I5mn1", true); });
    ASSERT_TRUE(decorated("I5mn1"));
    for (const char* flag : {"educator", "instalment"})
        ASSERT_TRUE(click(QStringLiteral("#%1").arg(QLatin1String(flag)), "I5mn1")) << flag;
    // Whether the line's input lies within the form view's window.
    const auto inView = [&](const char* line) {
        return h.js(QStringLiteral("(function(){var e=document.getElementsByName('%1')[0];if(!e)return false;"
                                   "var r=e.getBoundingClientRect();return r.top>=0&&r.bottom<=window.innerHeight;})()")
                        .arg(QLatin1String(line)))
            .toBool();
    };
    view().quickJumpDock()->show();
    for (const auto& page : {std::pair{"I5mn4", "line46900"}, std::pair{"I5mn6", "line47600"}}) {
        ASSERT_TRUE(forward(page.first));
        EXPECT_TRUE(Harness::waitFor([&] { return platform::screen().form == "T1" && inView(page.second); }))
            << page.first << ": " << platform::screen().form << " page " << platform::screen().page;
    }
    view().quickJumpDock()->hide();
    ASSERT_TRUE(forward("I5mn10"));
    // The form view beside it shows the T1's page with the refund and the
    // balance owing, not its first page, and the two lines in its window
    // (the page opens at its top, far above them).
    EXPECT_TRUE(Harness::waitFor([&] {
        return platform::screen().form == "T1" &&
               h.js(QStringLiteral("document.getElementsByName('line48400').length + "
                                   "document.getElementsByName('line48500').length"))
                       .toInt() == 2;
    })) << platform::screen().form << " page " << platform::screen().page;
    // (Looked at together, once the view has settled on the lines.)
    EXPECT_TRUE(Harness::waitFor([&] {
        return inView("line48400") && inView("line48500") && h.js(QStringLiteral("window.scrollY")).toDouble() > 0;
    })) << h.js(QStringLiteral("window.scrollY")).toDouble();
    const auto shown = [&](const char* line) {
        return js(QStringLiteral("document.getElementById('fieldvalue_%1').textContent").arg(QLatin1String(line)))
            .toString()
            .toStdString();
    };
    ASSERT_TRUE(Harness::waitFor([&] { return shown("line48400") == "1,919.69"; }, 10000)) << shown("line48400");
    EXPECT_EQ(shown("line15000"), "52,000.00");
    EXPECT_EQ(shown("line43500"), "7,080.31");
    EXPECT_EQ(shown("line43700"), "9,000.00");
    EXPECT_EQ(shown("line48500"), "");
}

// The page names the person as the identification form does: a name
// changed there is on the page at once, without the page being loaded again.
TEST_F(Interview, ThePageNamesThePersonAsTheIdentificationDoes) {
    identify();
    enter("ID", "first_name", "Anne");
    enter("ID", "last_name", "Roy");
    Gate::run([&] { view().loadPage("I2mn1", true); });
    ASSERT_TRUE(decorated("I2mn1"));
    const auto caption = [&] {
        return js(QStringLiteral("document.getElementById('couple1').textContent")).toString().toStdString();
    };
    EXPECT_EQ(caption(), "Anne Roy");
    const int decorations = view().decorations;
    enter("ID", "first_name", "Annie");
    EXPECT_TRUE(Harness::waitFor([&] { return caption() == "Annie Roy"; })) << caption();
    EXPECT_EQ(view().decorations, decorations);
}

TEST_F(Interview, AGeneratedPageIsWrittenFromItsTemplateForThisReturn) {
    identify();
    Gate::run([&] { view().loadPage("I4mn30", true); });
    ASSERT_TRUE(decorated("I4mn30"));
    const QString text = js(QStringLiteral("document.body.innerText")).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("Provincial or territorial tax credits follow")));
    EXPECT_FALSE(text.contains(QStringLiteral("Spouse or common-law partner amount")));
}

TEST_F(Interview, APageNotWrittenYetStillLeadsOn) {
    identify();
    // "I2mn3" is generated from a template that is not there: said, and a
    // plain page takes its place; "I3mn003" has no file at all.
    const QString folder = h.edit().interviewDir;
    const QString tmpl = folder + "templat/I2mn3.htm", page = folder + "I3mn003.htm";
    ASSERT_TRUE(QFile::rename(tmpl, tmpl + ".away") && QFile::rename(page, page + ".away"));
    struct Restore {
        QString a, b;
        ~Restore() {
            QFile::remove(a);
            QFile::rename(a + ".away", a);
            QFile::remove(b);
            QFile::rename(b + ".away", b);
        }
    } restore{tmpl, page};
    Gate::run([&] { view().loadPage("I2mn4", true); });
    ASSERT_TRUE(decorated("I2mn4"));
    h.alerts.clear();
    ASSERT_TRUE(forward("I2mn3"));
    ASSERT_FALSE(h.alerts.empty());
    EXPECT_NE(h.alerts.back().find("I2mn3"), std::string::npos);
    ASSERT_TRUE(forward("I3mn003"));
    EXPECT_TRUE(js(QStringLiteral("document.body.innerText")).toString().contains(QStringLiteral("Auto-Fill My Return")));
}

// A person doing their own return: single, in Ontario, one T4, RRSP
// contributions and tuition. Forward from the start, ticking what applies
// and answering where the pages ask, to the closing pages; no page shows a
// raw name, and the review finds no Error.
TEST_F(Interview, ASingleOntarioEmployeeReachesTheClosingPages) {
    // Flag names and field names of every form: none may be read on a page.
    const std::set<std::string> names = t1::test::flagAndFieldNames(*taxpayerAt(0));

    identify();
    // The rest of the identification form beside the first pages.
    for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
             {"first_name", "Anne"}, {"last_name", "Martin"}, {"SIN", "130692544"}, {"street", "12 Elm St"},
             {"city", "Ottawa"}, {"province_CAN", "ON"}, {"postal_code_CAN", "K1A0B1"}})
        enter("ID", field, text);
    std::vector<std::string> seen{"I1mn1"}, faults;
    for (int step = 0; step < 80 && seen.back() != "I5mn1"; ++step) {
        const std::string at = seen.back();
        const QString text = js(QStringLiteral("document.body.innerText")).toString();
        if (!text.contains(QRegularExpression(QStringLiteral("\\w")))) faults.push_back(at + ": empty page");
        for (const std::string& w : t1::test::rawNames(text.toStdString(), names)) faults.push_back(at + ": " + w);
        // What this person answers where the pages ask.
        auto tick = [&](const char* id) {
            ASSERT_TRUE(click(QStringLiteral("#%1").arg(QLatin1String(id)), at)) << at << " " << id;
        };
        // A question that ticks its answer on a form: the page shows it
        // ticked once the page comes back.
        auto answer = [&](const char* id) {
            const QString sel = QStringLiteral("[id=\"%1\"]").arg(QLatin1String(id));
            ASSERT_TRUE(click(sel, at)) << at << " " << id;
            EXPECT_TRUE(js(QStringLiteral("document.querySelector('%1').checked").arg(sel)).toBool()) << id;
        };
        if (at == "I2mn3") {
            for (const char* id : {"ans:ID:citizen:yes", "ans:ID:election_canada:yes", "ans:ID:foreign_property:no",
                                   "ans:APPENDIX:propertyFlip:no"})
                answer(id);
        }
        if (at == "I4mn37") {
            for (const char* id : {"ans:S6:q1:no", "ans:S6:q2:no", "ans:S6:q3:no", "ans:S6:line38102:yes"}) answer(id);
        }
        if (at == "I3mn001") tick("Employement");
        if (at == "I3mn002") {
            // A slip added: its list on the page shows the copy.
            for (const char* slip : {"T4", "T2202"}) {
                js(QStringLiteral("document.getElementById('frm_%1').click()").arg(QLatin1String(slip)));
                h.settle();
                ASSERT_TRUE(Harness::waitFor([&] {
                    return js(QStringLiteral("document.getElementById('form_%1').getElementsByTagName('li').length")
                                  .arg(QLatin1String(slip)))
                               .toInt() == 1;
                })) << slip;
            }
            // The slip as the employer sent it: 2024 CPP (52,000 - 3,500) x
            // 5.95% = 2,885.75, EI 52,000 x 1.66% = 863.20.
            for (const auto& [box, text] : std::vector<std::pair<const char*, const char*>>{
                     {"box14", "52000"}, {"province", "ON"}, {"box16", "2885.75"}, {"box18", "863.20"},
                     {"box22", "7000"}, {"box24", "52000"}, {"box26", "52000"}})
                enter("T4", box, text);
            enter("T2202", "tuition1", "6500");
        }
        if (at == "I3mn31") tick("RRSP");
        if (at == "I3mn311") tick("RRSPDeduction_1");
        if (at == "I3mn312") {
            enter("S7", "RRSPLimit", "9000");
            enter("S7", "line2", "4000");
        }
        if (at == "I4mn20") {
            // The federal education and textbook amounts ended in 2017.
            EXPECT_EQ(js(QStringLiteral("document.getElementById('tuition').parentNode.textContent.trim()"))
                          .toString()
                          .toStdString(),
                      "Tuition amounts");
            tick("tuition");
        }
        const int before = view().decorations;
        js(QStringLiteral("document.querySelector('img[title=FORWARD]').click()"));
        ASSERT_TRUE(Harness::waitFor([&] {
            return view().decorations > before && view().decoratedPage != at && !Gate::busy() && Gate::waiting() == 0;
        })) << "no page after " << at;
        seen.push_back(view().decoratedPage);
    }
    ASSERT_EQ(seen.back(), "I5mn1");
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first " << faults.front();
    // The pages of this return, in the interview's order, and none it does not need.
    auto pos = [&](const char* p) { return std::find(seen.begin(), seen.end(), p) - seen.begin(); };
    const std::vector<const char*> along = {"I2mn1", "I3mn001", "I3mn002", "I3mn01", "I3mn28", "I3mn31",
                                            "I3mn311", "I3mn312", "I3mn318", "I3mn50", "I4mn20", "I4mn33",
                                            "I4mn30", "I4mn40ON", "I4mn49ON", "I4mn50ON", "I5mn1"};
    for (size_t i = 0; i < along.size(); ++i) {
        EXPECT_LT(pos(along[i]), static_cast<long>(seen.size())) << along[i];
        if (i) {
            EXPECT_LT(pos(along[i - 1]), pos(along[i])) << along[i];
        }
    }
    for (const char* p : {"I3mn02", "I3mn11", "I3mn21", "I4mn15", "I4mn35", "I4mn43ON"})
        EXPECT_EQ(pos(p), static_cast<long>(seen.size())) << p;
    // In use: a form of the return's default set, or one switched on.
    const formlist& cat = taxpayerAt(0)->formList;
    for (const char* form : {"T4", "S7", "S11", "ON428"}) {
        const int i = cat.indexOf(form);
        ASSERT_GE(i, 0) << form;
        EXPECT_TRUE(cat.getFormType(i) == "D" || cat.getFormUsed(i)) << form;
    }
    EXPECT_EQ(taxpayerAt(0)->form("T4")->formDatas.size(), 1u);
    // The answers are on their forms, and the pages asked all the review needs.
    EXPECT_LT(pos("I4mn37"), static_cast<long>(seen.size()));
    EXPECT_EQ(getFieldValue("foreign_property_no", "ID").str(), "X");
    EXPECT_EQ(getFieldValue("propertyFlip_no", "APPENDIX").str(), "X");
    EXPECT_EQ(getFieldValue("q2_no", "S6").str(), "X");
    std::vector<std::string> errors;
    Gate::run([&] {
        review::ReviewRun& run = review::reviewRun();
        run.review_return();
        for (const review::Row& r : run.list.rows())
            if (r.error) errors.push_back(r.text);
    });
    EXPECT_TRUE(errors.empty()) << errors.size() << " Errors, first: " << errors.front();
}

TEST_F(Interview, TheViewLoadsOnlyPagesOfTheInterviewFolder) {
    const QUrl before = page()->url();
    page()->load(QUrl::fromLocalFile(h.edit().formDir + "ID.htm"));
    Harness::waitFor([] { return false; }, 1500);
    EXPECT_EQ(page()->url().fileName(), before.fileName());
    // A link with a target opens in the browser, and only over http or https.
    const int decorations = view().decorations;
    js(QStringLiteral("var a=document.createElement('a');a.href='file:///etc/passwd';a.target='_blank';"
                      "a.textContent='x';document.body.appendChild(a);a.click();"));
    h.settle();
    EXPECT_EQ(view().decorations, decorations);
}

TEST_F(Interview, ThePaneCollapsesExpandsAndShowsTheFormsZoom) {
    auto* up = view().widget()->findChild<QToolButton*>(QStringLiteral("cmbUp"));
    auto* down = view().widget()->findChild<QToolButton*>(QStringLiteral("cmbDown"));
    auto* web = view().widget()->findChild<QWebEngineView*>();
    auto* split = qobject_cast<QSplitter*>(h.window().centralWidget());
    ASSERT_TRUE(up && down && web && split);
    const QList<int> sizes = split->sizes();
    up->click();
    EXPECT_TRUE(view().collapsed());
    EXPECT_TRUE(web->isHidden());
    EXPECT_TRUE(up->isHidden());
    EXPECT_FALSE(down->isHidden());
    EXPECT_GT(split->sizes()[2], sizes[2]) << "the form view takes the room";
    // A page load leaves the pane as it is.
    Gate::run([&] { view().loadPage("I1mn2", true); });
    ASSERT_TRUE(decorated("I1mn2"));
    EXPECT_TRUE(view().collapsed());
    down->click();
    EXPECT_FALSE(web->isHidden());
    EXPECT_EQ(split->sizes(), sizes);

    // The zoom box shows the step of the form shown, and sets it.
    Gate::run([&] { h.edit().loadForm("T1", 0, 1); });
    ASSERT_TRUE(Harness::waitFor([&] { return h.edit().loadedPage.rfind("T1", 0) == 0; }));
    QComboBox* zoom = view().zoomBox();
    EXPECT_EQ(zoom->currentText(), "0");
    emit zoom->textActivated(QStringLiteral("+2"));
    ASSERT_TRUE(Harness::waitFor([&] { return zoom->currentText() == "+2" && !Gate::busy(); }));
    EXPECT_NEAR(h.edit().view()->zoomFactor(), 1.21, 0.001);
    Gate::run([&] { h.edit().loadForm("ID", 0, 1); });
    ASSERT_TRUE(Harness::waitFor([&] { return zoom->currentText() == "0"; })) << "ID is not in the zoom list";
}

TEST_F(Interview, AJumpToTheOtherReturnsSourceKeepsTheFormView) {
    identify();
    Gate::run([&] { h.edit().loadForm("T1", 0, 1); });
    ASSERT_TRUE(Harness::waitFor([&] { return h.edit().loadedPage.rfind("T1", 0) == 0; }));
    // The page is about APPENDIX; the load that follows the jump leaves T1 shown.
    interview::viewState() = {};
    interview::viewState().loadByNavigate = true;
    interview::viewState().srcFieldSpouse = true;
    Gate::run([&] { view().loadPage("I2mn41", true); });
    ASSERT_TRUE(decorated("I2mn41"));
    EXPECT_EQ(platform::screen().form, "T1");
    EXPECT_FALSE(interview::viewState().srcFieldSpouse);
    EXPECT_TRUE(interview::viewState().noEditReload);
}

} // namespace
} // namespace t1app::test
