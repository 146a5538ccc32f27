/*
 * Builds the window's panes, creates the controllers that work them and ties these together with
 * callbacks. The constructor only lays out and wires; the model and the first page come in
 * startUp, which must run afterwards. A later change of document comes back through afterDocument,
 * which renews the lists, the pages, the chart and the title. The model reaches the window through
 * global links and the platform services, whose pointers to it are emptied in the destructor.
 * Closing waits until the Gate is free and then asks the delegate.
 */
#include "app/MainWindow.h"

#include "app/AppConfig.h"
#include "app/AppDelegate.h"
#include "app/Chart.h"
#include "app/MenuCommands.h"
#include "app/NotesPanel.h"
#include "app/Gate.h"
#include "app/QtPlatform.h"
#include "app/SafePage.h"
#include "app/Pending.h"
#include "document/Product.h"
#include "interview/Interview.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "app/ViewSearch.h"
#include "app/ViewHelp.h"
#include "document/Session.h"
#include "document/Resources.h"
#include "forms/federal/ID.h"
#include "model/Clearing.h"
#include "document/WorkBook.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace t1app {

using namespace t1;

MainWindow::MainWindow(QtServices& services, Options options) : services_(services), options_(std::move(options)) {
    resize(1280, 820);
    auto* split = new QSplitter(this);

    // The navigator.
    auto* nav = new QWidget(split);
    auto* navLay = new QVBoxLayout(nav);
    navLay->setContentsMargins(6, 5, 4, 5);
    ViewNavigate::Widgets nw;
    nw.cmbTaxpayer = new QComboBox(nav);
    nw.cmbForm = new QComboBox(nav);
    nw.cmbSlip = new QComboBox(nav);
    nw.lstTaxReturn = new QListWidget(nav);
    for (auto* c : {nw.cmbTaxpayer, nw.cmbForm, nw.cmbSlip}) {
        c->setMaxVisibleItems(24);
        // The pickers' entries carry the forms' titles: the navigator keeps
        // its width, the open list shows them whole.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
    }
    navLay->addWidget(new QLabel(tr("Return of"), nav));
    navLay->addWidget(nw.cmbTaxpayer);
    navLay->addWidget(new QLabel(tr("Add a form"), nav));
    navLay->addWidget(nw.cmbForm);
    navLay->addWidget(new QLabel(tr("Add a slip"), nav));
    navLay->addWidget(nw.cmbSlip);
    navLay->addWidget(new QLabel(tr("Forms in this return"), nav));
    nw.lstTaxReturn->setMinimumHeight(5 * 22);
    nw.lstTaxReturn->setSpacing(1);
    navLay->addWidget(nw.lstTaxReturn, 1);
    // The chart of the return's key amounts.
    auto* chartPanel = new QWidget(nav);
    chartPanel->setMinimumHeight(300);
    navLay->addWidget(new QLabel(tr("Tax return at a glance"), nav));
    navLay->addWidget(chartPanel);

    // The form view.
    auto* right = new QWidget(split);
    auto* rLay = new QVBoxLayout(right);
    rLay->setContentsMargins(4, 4, 4, 0);
    rLay->setSpacing(3);
    ViewEdit::Widgets ew;
    auto* bar = new QWidget(right);
    auto* barLay = new QHBoxLayout(bar);
    barLay->setContentsMargins(0, 0, 0, 0);
    ew.lblPage = new QLabel(bar);
    QFont f = ew.lblPage->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    ew.lblPage->setFont(f);
    ew.lblPage->setMinimumWidth(120);
    ew.pageArrowLeft = new QToolButton(bar);
    ew.pageArrowLeft->setArrowType(Qt::LeftArrow);
    ew.pageArrowRight = new QToolButton(bar);
    ew.pageArrowRight->setArrowType(Qt::RightArrow);
    ew.tabPage = new QWidget(bar);
    auto* tabLay = new QHBoxLayout(ew.tabPage);
    tabLay->setContentsMargins(0, 0, 0, 0);
    tabLay->setSpacing(2);
    barLay->addWidget(ew.lblPage);
    barLay->addStretch(1);
    barLay->addWidget(ew.pageArrowLeft);
    barLay->addWidget(ew.tabPage);
    barLay->addWidget(ew.pageArrowRight);
    ew.view = new QWebEngineView(right);
    rLay->addWidget(bar);
    rLay->addWidget(ew.view, 1);
    ew.infoBox = new QLabel(this);
    statusBar()->addWidget(ew.infoBox, 1);
    ew.window = this;

    // The interview view stands between the navigator and the form view.
    auto* interviewPane = new QWidget(split);
    auto* iLay = new QVBoxLayout(interviewPane);
    iLay->setContentsMargins(0, 4, 0, 0);

    // A widget made with the splitter as its parent is in it already, in the order of making:
    // navigator, form view, interview. Adding each one again moves it to the end, which gives
    // navigator, interview, form view. The indexes of the stretch factors and the sizes below
    // count in that order.
    split->addWidget(nav);
    split->addWidget(interviewPane);
    split->addWidget(right);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 0);
    split->setStretchFactor(2, 1);
    // The widths add up to 260 + 400 + 620 = 1280, the width the window was given above. When the
    // window grows, the extra width goes to the form view, the only pane with a stretch factor.
    split->setSizes({260, 400, 620});
    setCentralWidget(split);

    edit_ = new ViewEdit(ew, this);
    // Nothing above puts a button under tabPage, so the page tabs can be laid out only once
    // ViewEdit has been constructed.
    for (QWidget* b : ew.tabPage->findChildren<QToolButton*>()) tabLay->addWidget(b);
    navigate_ = new ViewNavigate(nw, edit_, this);
    // The two views need each other: the navigator is constructed with the form view, which gets
    // its pointer back afterwards.
    edit_->navigator = navigate_;
    search_ = new ViewSearch(this);
    search_->selector = [this](const std::string& form) { selector(form); };
    delegate_ = new AppDelegate(this, edit_, this);
    delegate_->afterOpen = [this] { afterDocument(); };
    qApp->installEventFilter(delegate_);

    // The services were made before the window, so they get their parent widget and the status
    // label now, ahead of install.
    services_.alerts.parent = this;
    services_.panels.parent = this;
    services_.waits.parent = this;
    services_.status.label = ew.infoBox;
    services_.install(edit_, navigate_);
    chart_ = new ViewChart(chartPanel, this);
    {
        // The installed set is read back, given the chart and installed again, so that the entries
        // made by services_.install stay. It must therefore come after that call.
        platform::Services s = platform::services();
        s.chart = chart_;
        platform::install(s);
    }

    edit_->onDocumentChanged = [this] {
        updateTitle();
        navigate_->refreshTaxpayerTitles();
    };
    commands_ = new MenuCommands(this, edit_, navigate_, search_, this);
    commands_->afterDocument = [this] { afterDocument(); };
    commands_->afterCarryForward = [this](const std::string& form, int copy, int page) {
        // With false the identification form is not loaded; the page the user was on is loaded
        // last, when the lists have been rebuilt.
        afterDocument(/*toIdentification*/ false);
        edit_->loadForm(form, copy, page);
    };
    commands_->updateTitle = [this] { updateTitle(); };
    // Queued, so that the close runs from the event loop. A menu command runs inside the Gate, and
    // a direct close would find it busy and be put off by closeEvent.
    commands_->terminate = [this] { QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection); };
    // A link of a form page into the help folder: the help window floats above.
    edit_->openHelp = [this](const QString& file) { commands_->showHelp(file, true); };
    // The notes of the copy shown (the form view's or the interview's).
    edit_->showAFRMessage = [this](const std::string& text) {
        if (!notes_) {
            notes_ = new NotesPanel(this);
            notes_->cleared = [this] { edit_->documentChanged(); };
        }
        notes_->showNotes(text, platform::screen().form, platform::screen().copy);
    };
    buildMenus();
    installLinks();
    // Without a maker interview_ stays null and the middle pane stays empty, which is why startUp,
    // afterDocument and the retitle link test it.
    if (options_.interviewPane) {
        interview_ = options_.interviewPane(interviewPane, edit_, navigate_);
        iLay->addWidget(interview_->widget(), 1);
        addDockWidget(Qt::RightDockWidgetArea, interview_->quickJumpDock());
        installInterview();
    }
    navigate_->enableSpouseMenu = [this](bool on) {
        if (mnuFormSpouse) mnuFormSpouse->setEnabled(on);
    };
}

MainWindow::~MainWindow() {
    // What the form view still has to say (a blur that arrives while the
    // window is taken apart) reaches a window no longer.
    if (edit_) edit_->onDocumentChanged = nullptr;
    qApp->removeEventFilter(delegate_);
    // The callbacks held in these links capture this window, so they are replaced by empty ones
    // before it is gone.
    identificationLinks() = IdentificationLinks{};
    clearingHooks() = ClearingHooks{};
    platform::Services s = platform::services();
    s.formView = nullptr;
    s.navigator = nullptr;
    s.chart = nullptr;
    platform::install(s);
}

void MainWindow::installLinks() {
    IdentificationLinks& id = identificationLinks();
    id.setNamedSpan = [this](const std::string& span) { edit_->setNamedSpan(span); };
    id.loadID = [this] { edit_->loadID(/*keepPlace*/ true); };
    // A new name only retitles the return's entry: the page, and the field
    // the user moved on to, keep the focus.
    id.retitleTaxpayer = [this](int item, const std::string& title) {
        // The interview page names the persons too.
        if (interview_) interview_->namesChanged();
        QComboBox* who = navigate_->widgets().cmbTaxpayer;
        // An index outside the box is dropped. The blocker keeps the new text from being taken for
        // a choice of another taxpayer.
        if (item < 0 || item >= who->count()) return;
        QSignalBlocker b(who);
        who->setItemText(item, QString::fromStdString(title));
    };
    ClearingHooks& clearing = clearingHooks();
    clearing.navigatorToOrigin = [this] { navigate_->widgets().lstTaxReturn->scrollToTop(); };
}

void MainWindow::installInterview() {
    // A button of an interview page runs the menu command of its action.
    using Handler = void (MenuCommands::*)();
    // Ties the action names used by the interview pages to the command handlers. Names are
    // compared exactly, case included, and an unknown one does nothing, so a new action needs a
    // row here.
    static const std::pair<const char*, Handler> kCommands[] = {
        {"carryForward", &MenuCommands::mnuFileCarryForward_Click},
        {"review", &MenuCommands::mnuTaxReturnReviewTaxReturn_Click},
        {"CRAWeb", &MenuCommands::menuTaxReturnCRAWeb_Click},
        {"CRAWebT1135", &MenuCommands::menuT1135CRAWeb_Click},
        {"CRAWebT1134", &MenuCommands::menuT1134CRAWeb_Click},
        {"netfile", &MenuCommands::menuTaxReturnCreateNetfile_Click},
        {"netfileT1135", &MenuCommands::menuTaxReturnCreateT1135_Click},
        {"downloadData", &MenuCommands::mnuTaxReturnCRATDD_Click},
        {"importData", &MenuCommands::mnuTaxReturnImportTDD_Click},
        {"downloadNOA", &MenuCommands::mnuTaxReturnCRANOA_Click},
        {"showNOA", &MenuCommands::mnuTaxReturnShowNOA_Click},
        // The planners, through their menu commands' checks.
        {"RRSP", &MenuCommands::mnuRRSP_Click},
        {"splitPension", &MenuCommands::mnuPension_Click},
        {"medical", &MenuCommands::mnuMedical_Click},
        {"donation", &MenuCommands::mnuDonation_Click},
    };
    interview_->runCommand = [this](const std::string& action) {
        for (const auto& [name, handler] : kCommands)
            if (action == name) return (commands_->*handler)();
    };
    interview_->splitCopy = [this](const std::string& form, int copy) {
        // The split command works on the copy the form view shows, so the copy asked for is loaded
        // first.
        edit_->loadForm(form, copy);
        commands_->mnuFormSpouse_Click();
        return true;
    };
}

void MainWindow::buildMenus() {
    commands_->buildMenus(menuBar());
    // Found by its exact title. If the title changes in MenuCommands::buildMenus and not here,
    // this gives null and the window no longer switches the item.
    mnuFormSpouse = commands_->action(QStringLiteral("Split T3/T5/S3A between Spouses"));
    if (mnuFormSpouse) mnuFormSpouse->setEnabled(session().taxpayerNumber == 2);
}

void MainWindow::startUp() {
    // Held to the end of the start-up, so that events sent through the Gate, for instance while an
    // alert below is up, wait until the model and the views are there.
    Gate::Busy busy;
    // The document opens: separators, the new file's name.
    init_define();
    takeSeparatorsFromLocale();
    if (thisWorkBook) thisWorkBook->Workbook_Open();
    // The model, with the form catalogue of the application's own resources.
    myAppDirectory = QDir::cleanPath(options_.appDir).toStdString();
    buildModel(options_.model);
    // The working configuration folder.
    QString install = options_.installDir;
    // A folder given in the options wins. Otherwise a developing session uses a fixed folder under
    // the home directory, and any other asks getConfigDirectory, which hands back its log lines
    // and alerts with the path, to be shown here.
    if (install.isEmpty()) {
        if (session().developing) {
            install = QDir::homePath() + "/Vantorelle for Mac 2024/config/";
        } else {
            ConfigFolder cf = getConfigDirectory(options_.appDir);
            for (const QString& l : cf.logLines) logLine(l.toStdString());
            for (const QString& a : cf.alerts) MsgBox(a.toStdString());
            install = cf.path;
        }
    }
    validation = 1;
    // The form view is told its folder first; its helpDir and interviewDir are read only
    // afterwards.
    edit_->setInstallDir(install);
    setHelpDirectory(edit_->helpDir.toStdString());
    edit_->readLists();
    // The windows.
    navigate_->initFormList();
    edit_->setScrRate();
    initDone = true;
    edit_->loadID();
    // The interview of both returns, starting on its first page.
    t1::interview::attach();
    if (interview_) {
        interview_->setFolder(edit_->interviewDir);
        interview_->afterDocument();
    }
    chart_->setValues();
    chart_->rePaint();
    updateTitle();
}

void MainWindow::afterDocument(bool toIdentification) {
    {
        // The box is refilled and its entry chosen by code here; with its signals blocked this is
        // not taken for the user switching taxpayers.
        QSignalBlocker b(navigate_->widgets().cmbTaxpayer);
        navigate_->initFormList();
        if (session().taxpayerNumber == 2) {
            navigate_->widgets().cmbTaxpayer->setItemText(2, QStringLiteral("Taxpayer 2"));
            // The persons start at entry 1: currTaxpayer 0 selects entry 1, and currTaxpayer 1
            // selects entry 2, the one titled on the line above. That title is a placeholder until
            // refreshTaxpayerTitles runs below.
            navigate_->widgets().cmbTaxpayer->setCurrentIndex(session().currTaxpayer + 1);
        }
    }
    if (mnuFormSpouse) mnuFormSpouse->setEnabled(session().taxpayerNumber == 2);
    navigate_->generateFormList();
    navigate_->refreshTaxpayerTitles();
    if (toIdentification) edit_->loadID();
    if (interview_) interview_->afterDocument();
    chart_->redraw();
    updateTitle();
}

void MainWindow::updateTitle() {
    QString title = thisWorkBook ? QString::fromStdString(thisWorkBook->windowTitle()) : QString::fromLatin1(t1::kApplicationName) + QStringLiteral(" %1").arg(t1::currTaxYear);
    // The star marks unsaved changes, so whatever changes or saves the return has to lead to a
    // call of updateTitle.
    if (thisWorkBook && !thisWorkBook->saved) title += QStringLiteral(" *");
    setWindowTitle(title);
}

void MainWindow::selector(const std::string& form) { commands_->selector(form); }

void MainWindow::showHelp(const QString& file) { commands_->showHelp(file); }

void MainWindow::closeEvent(QCloseEvent* e) {
    // Not while the model is in the middle of something (an alert is up):
    // the close is asked again, once, as soon as the model is free.
    if (Gate::busy()) {
        e->ignore();
        if (!closeWaiting_) {
            closeWaiting_ = true;
            // The gate is busy, so this is queued. When delivered it still runs inside the Busy of
            // drain, where a close would be refused again; the zero timer moves the close out of
            // that scope. closeWaiting_ is reset before close, so that a close that meets a busy
            // gate once more can queue itself again.
            Gate::run([this] {
                QTimer::singleShot(0, this, [this] {
                    closeWaiting_ = false;
                    close();
                });
            });
        }
        return;
    }
    bool ok = true;
    {
        // Events that go through the Gate while the delegate decides wait until it has answered.
        Gate::Busy busy;
        ok = delegate_->applicationShouldTerminate();
    }
    if (!ok) {
        e->ignore();
        return;
    }
    delegate_->applicationWillTerminate();
    if (ViewHelp* h = commands_->existingHelp(); h && h->isVisible()) h->close();
    e->accept();
}

} // namespace t1app
