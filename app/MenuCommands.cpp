/*
 * Builds the menu bar and carries out its commands; buttons of the interview pages reach the same
 * handlers. A menu click goes through the Gate to its handler, which runs its guards in order, the
 * entry being edited first, and returns at the first that fails. Handlers act on the copy the form
 * view shows, read from edit_->place(). Deleting or splitting a form also marks the workbook
 * unsaved and renews the list, the chart and the page. Printing, review, planners and filing are
 * handed to runFeature; when it returns false the user is told that the feature is not ready.
 */
#include "app/MenuCommands.h"

#include "app/EditForward.h"
#include "app/Gate.h"
#include "app/MainWindow.h"
#include "app/Pending.h"
#include "app/Sheets.h"
#include "app/ShellState.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/ViewNavigate.h"
#include "app/ViewSearch.h"
#include "app/ViewSource.h"
#include "cra/Builder.h"
#include "cra/Filing.h"
#include "document/ChangeLog.h"
#include "document/FormValues.h"
#include "document/ReFile.h"
#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "forms/federal/ID.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormDataSFD.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>

#include <algorithm>
#include <cstdio>

namespace t1app {

using namespace t1;

namespace {

const char* const kNotReady =
    "This feature is not ready.\n\nPlease use menu Help->Check for Updates to check if a new software release is "
    "available.";

// Empty parts are kept and the result has at least one part: "A/B" gives two, "A" gives one, and
// an empty text gives one empty part. selector relies on this when it reads parents[0] without a
// test.
std::vector<std::string> splitOn(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}
bool endsWith(const std::string& s, const std::string& tail) {
    // The sizes are compared first, as the unsigned subtraction would wrap around for a tail
    // longer than s.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
std::string idText(const char* field) { return getFieldValue(field, "ID").str(); }
std::string fmt2(double x) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", x);
    return b;
}
// A negative index is taken as copy 0. The result is null when there is no current return or it
// has no such form, so callers test it before use.
FormData* copyOf(const std::string& form, int index) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(form) : nullptr;
    return d ? d->copy(static_cast<size_t>(std::max(0, index))) : nullptr;
}

} // namespace

MenuCommands::MenuCommands(MainWindow* window, ViewEdit* edit, ViewNavigate* nav, ViewSearch* search, QObject* parent)
    : QObject(parent), window_(window), edit_(edit), nav_(nav), search_(search), editAlive_(edit) {
    source_ = new ViewSource(edit_, nav_, window_, this);
    source_->openHelpPage = [this](const QString& file) { showHelp(file); };
    sheets_ = new Sheets(window_, edit_, this);
    // A double-click on an input lists the fields it is worked from.
    edit_->editForward().onDoubleClick = [this](const std::string& name) { source_->processEvent1(name); };
}

MenuCommands::~MenuCommands() {
    // The form view may already be gone when the window is torn down.
    if (editAlive_) edit_->editForward().onDoubleClick = nullptr;
    delete help_;
    // A QPrinter is not a QObject, so no parent deletes it.
    delete pageSetup_;
}

// ---------------------------------------------------------------- menus

void MenuCommands::addItem(QMenu* menu, const QString& title, void (MenuCommands::*handler)(), const QKeySequence& keys) {
    QAction* a = menu->addAction(title);
    if (!keys.isEmpty()) a->setShortcut(keys);
    // A command waits while the model is busy (an alert is up).
    connect(a, &QAction::triggered, this, [this, handler] { Gate::run([this, handler] { (this->*handler)(); }); });
    // Kept so that action() can find the item later; MainWindow fetches the spouse item this way.
    actions_.push_back(a);
}

// Titles are compared exactly, trailing dots included. The first match wins, and null means there
// is none.
QAction* MenuCommands::action(const QString& title) const {
    for (QAction* a : actions_)
        if (a->text() == title) return a;
    return nullptr;
}

void MenuCommands::buildMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(tr("&File"));
    // The item titles are plain literals, which action() and validateMenuItem compare as text, so
    // renaming an item means changing those places too. The menus' own names go through tr, as
    // nothing looks them up.
    addItem(file, QStringLiteral("New"), &MenuCommands::mnuFileNew_Click, QKeySequence::New);
    addItem(file, QStringLiteral("Open..."), &MenuCommands::mnuFileOpen_Click, QKeySequence::Open);
    addItem(file, QStringLiteral("Carry Forward..."), &MenuCommands::mnuFileCarryForward_Click);
    file->addSeparator();
    addItem(file, QStringLiteral("Save"), &MenuCommands::mnuFileSave_Click, QKeySequence::Save);
    addItem(file, QStringLiteral("Save As..."), &MenuCommands::mnuFileSaveAs_Click, QKeySequence::SaveAs);
    addItem(file, QStringLiteral("Save for ReFILE..."), &MenuCommands::mnuFileSaveReFile_Click);
    file->addSeparator();
    addItem(file, QStringLiteral("Page Setup..."), &MenuCommands::mnuFilePageSetup_Click);
    addItem(file, QStringLiteral("Print"), &MenuCommands::mnuFilePrint_Click, QKeySequence::Print);
    addItem(file, QStringLiteral("Print for CRA"), &MenuCommands::mnuFilePrint4CRA_Click);
    addItem(file, QStringLiteral("Print All"), &MenuCommands::mnuFilePrintAll_Click);
    file->addSeparator();
    // Quit does not go through the Gate and is not kept in actions_; closeEvent does its own
    // waiting when the model is busy.
    file->addAction(tr("Quit"), QKeySequence::Quit, window_, [this] { window_->close(); });

    QMenu* form = bar->addMenu(tr("F&orm"));
    addItem(form, QStringLiteral("Find a Form..."), &MenuCommands::mnuFormSearch_Click, QKeySequence::Find);
    addItem(form, QStringLiteral("Summary"), &MenuCommands::mnuSummary_Click);
    form->addSeparator();
    addItem(form, QStringLiteral("Delete"), &MenuCommands::mnuFormDelete_Click);
    addItem(form, QStringLiteral("Split T3/T5/S3A between Spouses"), &MenuCommands::mnuFormSpouse_Click);
    form->addSeparator();
    addItem(form, QStringLiteral("Export Form Values..."), &MenuCommands::mnuFormExport_Click);
    addItem(form, QStringLiteral("Import Form Values..."), &MenuCommands::mnuFormImport_Click);

    QMenu* tax = bar->addMenu(tr("&Tax Return"));
    addItem(tax, QStringLiteral("Review Tax Return"), &MenuCommands::mnuTaxReturnReviewTaxReturn_Click);
    addItem(tax, QStringLiteral("ReFILE Change List"), &MenuCommands::mnuTaxReturnChangeList_Click);
    tax->addSeparator();
    QMenu* afr = tax->addMenu(tr("Auto-Fill My Return"));
    addItem(afr, QStringLiteral("Download CRA Data..."), &MenuCommands::mnuTaxReturnCRATDD_Click);
    addItem(afr, QStringLiteral("Import CRA Data..."), &MenuCommands::mnuTaxReturnImportTDD_Click);
    QMenu* noa = tax->addMenu(tr("NOA via Software"));
    addItem(noa, QStringLiteral("Download NOA..."), &MenuCommands::mnuTaxReturnCRANOA_Click);
    addItem(noa, QStringLiteral("Show NOA..."), &MenuCommands::mnuTaxReturnShowNOA_Click);
    addItem(tax, QStringLiteral("Change My Address..."), &MenuCommands::mnuTaxReturnChangeAddress_Click);
    addItem(tax, QStringLiteral("Direct Deposit..."), &MenuCommands::mnuTaxReturnDirectDeposit_Click);
    tax->addSeparator();
    QMenu* plan = tax->addMenu(tr("What-If Planners"));
    addItem(plan, QStringLiteral("RRSP Planner..."), &MenuCommands::mnuRRSP_Click);
    addItem(plan, QStringLiteral("Pension Splitter..."), &MenuCommands::mnuPension_Click);
    addItem(plan, QStringLiteral("Medical Expenses Planner..."), &MenuCommands::mnuMedical_Click);
    addItem(plan, QStringLiteral("Donation and Gift Planner..."), &MenuCommands::mnuDonation_Click);
    tax->addSeparator();
    addItem(tax, QStringLiteral("NETFILE Tax Return to CRA..."), &MenuCommands::menuTaxReturnCRAWeb_Click);
    QMenu* opts = tax->addMenu(tr("NETFILE Options"));
    addItem(opts, QStringLiteral("Create Netfile for Tax Return"), &MenuCommands::menuTaxReturnCreateNetfile_Click);
    addItem(opts, QStringLiteral("Create Netfile for T1135"), &MenuCommands::menuTaxReturnCreateT1135_Click);
    addItem(opts, QStringLiteral("Create Netfile for T1134"), &MenuCommands::menuTaxReturnCreateT1134_Click);
    addItem(opts, QStringLiteral("Create Netfile for ReFILE"), &MenuCommands::menuReFileCreateNetfile_Click);
    opts->addSeparator();
    addItem(opts, QStringLiteral("Directly Send T1135 to CRA"), &MenuCommands::menuT1135CRAWeb_Click);
    addItem(opts, QStringLiteral("Directly Send T1134 to CRA"), &MenuCommands::menuT1134CRAWeb_Click);
    addItem(opts, QStringLiteral("ReFILE Amended Return to CRA"), &MenuCommands::menuReFileCRAWeb_Click);

    QMenu* help = bar->addMenu(tr("&Help"));
    addItem(help, QStringLiteral("FAQ"), &MenuCommands::mnuHelpFAQ_Click, QKeySequence::HelpContents);
    addItem(help, QStringLiteral("Check for Updates"), &MenuCommands::mnuUpdates_Click);

    // Items are enabled as the menu opens, by their titles.
    for (QMenu* m : {file, form, tax, afr, noa, plan, opts, help}) {
        // The state is worked out again each time the menu opens, so it follows the return as it
        // is then. Separators and submenus are passed over, as they are no commands.
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            for (QAction* a : m->actions())
                if (!a->isSeparator() && !a->menu()) a->setEnabled(validateMenuItem(a->text()));
        });
    }
}

// A title not named here is enabled. The change list is offered only while the ReFile field of
// form ID is filled and ReFileXML is still empty, the same test that menuReFileCRAWeb_Click makes
// before it sends.
bool MenuCommands::validateMenuItem(const QString& title) const {
    if (title == QStringLiteral("Split T3/T5/S3A between Spouses")) return session().taxpayerNumber != 1;
    if (title == QStringLiteral("ReFILE Change List")) {
        Taxpayer* tp = currentReturn();
        return tp && tp->ReFileXML.empty() && !idText("ReFile").empty();
    }
    return true;
}

// ---------------------------------------------------------------- guards

bool MenuCommands::fieldCheck() { return edit_->validateField(); }

// A developing session passes without a look at the flags. Otherwise the first flag that is off
// gives the alert and false: {true, false} stops the command, and {false, false} shows one
// message, not two.
bool MenuCommands::featureCheck(std::initializer_list<bool> flags) {
    if (session().developing) return true;
    for (bool on : flags) {
        if (!on) {
            MsgBox(kNotReady);
            return false;
        }
    }
    return true;
}

// True means the command may go on. With ShowFormOnHold on, the first copy of S3 is searched, and
// a single money field with a number other than 0 blocks the command: "0" passes, "125.50" stops
// it, and text that is not a number is ignored. A return without that form passes.
bool MenuCommands::capitalGainsHold() {
    if (!session().ShowFormOnHold) return true;
    if (FormData* s3 = copyOf("S3", 0)) {
        for (FieldData* f : s3->fieldDatas) {
            if (f->fieldType == kMoney && isNumeric(f->value) && numberOf(f->value) != 0) {
                MsgBox("NETFILE and print features are blocked since capital gains may be applicable to the tax "
                       "return.\n\nPlease use menu Help->Check for Updates to check if a new software release is "
                       "available.");
                return false;
            }
        }
    }
    return true;
}

bool MenuCommands::idCheck() { return session().developing || checkID(); }

// ---------------------------------------------------------------- File

void MenuCommands::mnuFileNew_Click() {
    // The entry being edited is checked first, here and in the other commands, so that a refused
    // entry ends the command before its own work starts. Without a workbook there is nothing to
    // do.
    if (!fieldCheck() || !thisWorkBook) return;
    thisWorkBook->newTaxFile();
    if (afterDocument) afterDocument();
}

void MenuCommands::mnuFileOpen_Click() {
    if (!fieldCheck() || !thisWorkBook) return;
    // A cancelled or failed Open leaves the view where it was.
    if (thisWorkBook->openTaxFile() && afterDocument) afterDocument();
}

void MenuCommands::mnuFileSave_Click() {
    if (!fieldCheck() || !thisWorkBook) return;
    thisWorkBook->saveTaxFile();
    // Called whether or not a file was written: updateTitle reads the workbook's own name and
    // saved mark, so the title is right in both cases.
    if (updateTitle) updateTitle();
}

void MenuCommands::mnuFileSaveAs_Click() {
    if (!fieldCheck() || !thisWorkBook) return;
    thisWorkBook->saveAsTaxFile();
    if (updateTitle) updateTitle();
}

void MenuCommands::mnuFileSaveReFile_Click() {
    if (!fieldCheck() || !thisWorkBook) return;
    thisWorkBook->saveAsReFile();
    if (updateTitle) updateTitle();
    edit_->restoreValue();
}

void MenuCommands::mnuFileCarryForward_Click() {
    if (!fieldCheck() || !thisWorkBook) return;
    // The return is filled in, not replaced: the view stays on its page.
    const std::string form = edit_->place().form;
    // Copied before the other file is opened, so that afterCarryForward gets the place from before
    // the command even if the form view has moved meanwhile.
    const int copy = edit_->place().copy, page = edit_->place().page;
    if (thisWorkBook->openCarryForward() && afterCarryForward) afterCarryForward(form, copy, page);
}

void MenuCommands::mnuFilePageSetup_Click() {
    if (!fieldCheck()) return;
    // One printer object is made at the first use and kept until the destructor, so the dialog
    // opens the next time with the settings chosen before.
    if (!pageSetup_) pageSetup_ = new QPrinter(QPrinter::HighResolution);
    QPageSetupDialog dialog(pageSetup_, window_);
    dialog.exec();
}

// ---------------------------------------------------------------- printing

bool MenuCommands::checkReviewed(bool forCRA) {
    // True lets the printing go on. Once the review is available, a return that is reviewed and
    // has its barcode review done passes at once. Otherwise the user is asked, with a text that
    // depends on which of the two is lacking, and only the answer 1 goes on.
    Taxpayer* tp = currentReturn();
    if (!tp) return false;
    // Until the review is built, a command is not held up by a question
    // that sends the person to it.
    if (!kReviewAvailable) return true;
    if (tp->returnReviewed && tp->barcodeReviewDone) return true;
    std::string q;
    if (!tp->returnReviewed)
        q = forCRA ? "You haven't reviewed your tax return after latest change. 2D barcode will not be printed.\nPlease "
                     "first use menu Tax Return->Review Tax Return.\n\nContinue to print without review?"
                   : "You haven't reviewed your tax return after latest change.\nPlease first use menu Tax "
                     "Return->Review Tax Return.\n\nContinue to print without review?";
    else
        q = "There are Errors or unticked Review items. 2D barcode will not be printed.\nPlease first use menu Tax "
            "Return->Review Tax Return.\n\nContinue to print?";
    return getMsgBox(q) == 1;
}

// Gives the name of the page to print for a copy of a form, by default the form's own name. The
// cases are tested from the top and the first that fits decides, so a form with a row in
// kProvincePrints does not get to the lines below that loop.
std::string MenuCommands::printPageName(const std::string& form, int copyIndex, const std::string& prov) {
    if (form == "T1273" || form == "T1274") {
        if (FormData* c = copyOf(form, copyIndex)) {
            for (FieldData* f : c->fieldDatas) {
                for (const char* stem : {"section7_code", "section8_code"}) {
                    const std::string s = stem;
                    if (f->fieldName.rfind(s, 0) != 0) continue;
                    // What follows the stem must be digits only and give a row from 11 to 50. A
                    // filled section7_code12 turns T1273 into T1273L; section7_code10, or a row
                    // left blank, does not.
                    const std::string rest = f->fieldName.substr(s.size());
                    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), ::isdigit)) continue;
                    const int row = std::atoi(rest.c_str());
                    if (row >= 11 && row <= 50 && !f->value.empty()) return form + "L";
                }
            }
        }
        return form;
    }
    // The first row for the form decides. When prov is among its provinces the name is built from
    // the row and the province; otherwise the plain form name is returned.
    for (const t1::prov::ProvincePrint& row : t1::prov::kProvincePrints)
        if (form == row.form)
            return t1::prov::listed(row.provinces, prov) ? t1::prov::withProvince(row.name, prov) : form;
    // Copies count from 0. For S12 the copies after the first have the other name, so copy 1 gives
    // S12A; for T1135A and T1134KEY it is the first copy that is marked, so copy 0 gives T1135A-1.
    if (form == "S12") return copyIndex > 0 ? "S12A" : "S12";
    if (form == "GST370") return "GST370-2";
    if (form == "T1135A") return copyIndex == 0 ? "T1135A-1" : "T1135A";
    if (form == "T1134KEY") return copyIndex == 0 ? "T1134KEY-1" : "T1134KEY";
    // The filing mark is read from form ID, not from the copy being printed.
    if (form == "T11341") return idText("T1134Netfiled").empty() ? "T11341" : "T11341-R";
    return form;
}

// The bounds rise from line to line and the first one not exceeded decides, so a new bound has to
// be put in its place in this order. For example "600.1" lies above "537.73.11" and below
// "601.7.8" and gives Safari6, while "605.1.15" is above the last bound and gives Safari18.
std::string MenuCommands::styleVariant(const std::string& v) {
    // Compared as text, as the engine reports it.
    if (v <= "533.17.8") return "Safari4";
    if (v <= "537.73.11") return "Safari5";
    if (v <= "601.7.8") return "Safari6";
    if (v <= "604.9.9") return "Safari10";
    return "Safari18";
}

// The job is a page name from printPageName or the fixed text of one of the two commands that
// print more than one form.
void MenuCommands::printStart(const std::string& job) {
    logLine("Print job: " + job);
    if (!runFeature(*window_, "print", job)) featureNotReady("Printing");
}

void MenuCommands::mnuFilePrint_Click() {
    if (!fieldCheck()) return;
    // This stops only the forms listed in FormsOnHold, so another form can still be printed by
    // itself; the commands for the whole return stop at capitalGainsHold instead.
    if (session().ShowFormOnHold && std::find(FormsOnHold.begin(), FormsOnHold.end(), edit_->place().form) != FormsOnHold.end()) {
        MsgBox("Print feature is blocked on current form.\n\nPlease use menu Help->Check for Updates to check if a new "
               "software release is available.");
        return;
    }
    if (!featureCheck({session().PrintIsReady})) return;
    if (!idText("nonResident").empty() || !idText("emigrant").empty()) {
        MsgBox("Tax return for a Non-resident or an Emigrant is not supported (form ID).");
        return;
    }
    if (!checkReviewed(false)) return;
    if (upper(edit_->place().form) == "BLANK") {
        MsgBox("First go to the form you want to print.");
        return;
    }
    // The identification page is printed as form T1, with copy 0 whatever the place says. Any
    // other form goes with the copy on screen, so S12 at copy 1 is sent to print as S12A.
    currPrintForm = edit_->place().form == "ID" ? "T1" : edit_->place().form;
    const int copy = edit_->place().form == "ID" ? 0 : edit_->place().copy;
    printStart(printPageName(currPrintForm, copy, currProvince));
}

void MenuCommands::mnuFilePrint4CRA_Click() {
    if (!fieldCheck() || !capitalGainsHold() || !featureCheck({session().PrintIsReady})) return;
    if (!idText("nonResident").empty() || !idText("emigrant").empty()) {
        MsgBox("Tax return for a Non-resident or an Emigrant is not supported (form ID).");
        return;
    }
    if (!checkReviewed(true)) return;
    // A part of the date may be held as text or as a number; both are turned into a number, so
    // that the comparison with 0 holds for either.
    auto whole = [](const char* f) {
        const Value v = getFieldValue(f, "ID");
        return v.isText() ? numberOf(v.str()) : v.num();
    };
    // Asked only when year, month and day are all given; a partly filled date passes without the
    // question.
    if (whole("deceased_year") != 0 && whole("deceased_month") != 0 && whole("deceased_day") != 0) {
        // An answer other than 1 prints nothing and leads the user to the date on form ID.
        if (getMsgBox("You have entered date of death on form ID.\n\nIs this return for a deceased person?") != 1) {
            if (edit_->place().form == "ID") {
                edit_->showField("ID", "deceased_year", 1);
            } else {
                // The field is not on the page shown now, so the request is left in these members
                // before the form is loaded. When ID is on screen already, showField above does it
                // directly.
                edit_->showFieldDelay = true;
                edit_->formDelay = "ID";
                edit_->fieldDelay = "deceased_year";
                edit_->colorDelay = 1;
                nav_->idForm("ID");
                edit_->loadForm("ID");
            }
            return;
        }
    }
    printStart("print for CRA");
}

void MenuCommands::mnuFilePrintAll_Click() {
    if (!fieldCheck() || !capitalGainsHold() || !featureCheck({session().PrintIsReady})) return;
    if (!idText("nonResident").empty() || !idText("emigrant").empty()) {
        MsgBox("Tax return for a Non-resident or an Emigrant is not supported (form ID).");
        return;
    }
    if (!checkReviewed(false)) return;
    printStart("print all");
}

// ---------------------------------------------------------------- Form

void MenuCommands::selector(const std::string& S) {
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    formlist& cat = tp->formList;
    const int i = cat.indexOf(S);
    // A name that is not in the catalogue is dropped without a message.
    if (i < 0) return;
    if (cat.getFormType(i) == "C") {
        MsgBox("You cannot directly add a child form (MOTOR, T1139 or T1175).\n\nTo add a child form, turn on the "
               "corresponding flag in its parent form (self-employment or rental).");
        return;
    }
    // A form in use, or one of type D, needs no switching on and is only shown, at its first copy.
    // A form that can have several copies goes to the navigator with its number, so S becomes "S
    // (1)".
    if (cat.getFormUsed(i) || cat.getFormType(i) == "D") {
        if (S == edit_->place().form) {
            MsgBox("You are currently at " + std::string(ViewNavigate::isSlip(S) ? "slip " : "form ") + S + ".");
            return;
        }
        edit_->loadForm(S, 0);
        nav_->idForm(cat.getMulti(i) == "Y" ? S + " (1)" : S);
        return;
    }
    FormBase* d = tp->form(S);
    if (!d) return;
    if (d->isSubForm) {
        auto* sd = dynamic_cast<FormBaseSub*>(d);
        const std::string sup = sd ? sd->supFormName : std::string();
        // supFormName may name several possible parents with a slash between them.
        const auto parents = splitOn(sup, '/');
        const int pi = cat.indexOf(parents[0]);
        // With several parents, or a parent that can have several copies, the copy on screen
        // decides which one the sub-form belongs to. Otherwise there is one candidate, the first
        // copy of parents[0].
        const bool perCopy = parents.size() > 1 || (pi >= 0 && cat.getMulti(pi) == "Y");
        // One parent in use is enough; without any there is no copy for the sub-form to hang on.
        const bool anyUsed = std::any_of(parents.begin(), parents.end(), [&](const std::string& p) {
            const int k = cat.indexOf(p);
            return k >= 0 && cat.getFormUsed(k);
        });
        if (!anyUsed) {
            MsgBox("Please add form " + sup + ", of which " + S + " is sub-form.");
            return;
        }
        FormData* owner = nullptr;
        if (perCopy) {
            // The form on screen must itself be one of the parents, as its copy becomes the owner
            // below.
            if (std::find(parents.begin(), parents.end(), edit_->place().form) == parents.end()) {
                MsgBox("Please make sure the correct copy of form " + sup + " is showing on screen when adding sub-form " +
                       S + ".");
                return;
            }
            const std::string& shown = edit_->place().form;
            const int ci = cat.indexOf(shown);
            const std::string tail = "\n\n(To add " + S + " as sub-form of a different copy of form " + sup +
                                     ", please first go to the correct copy of form " + sup + " so that it shows on screen.";
            // place() counts copies from 0 and the user reads them from 1, so copy 1 is named as
            // (2) in the question.
            const std::string q = ci >= 0 && cat.getMulti(ci) == "Y"
                                      ? "Do you want to add " + S + " as sub-form of " + shown + " (" +
                                            std::to_string(edit_->place().copy + 1) + ")?" + tail
                                      : "Do you want to add " + S + " as sub-form of " + shown + "?" + tail;
            if (getMsgBox(q) != 1) return;
            owner = copyOf(shown, edit_->place().copy);
        } else {
            owner = copyOf(parents[0], 0);
        }
        auto* supCopy = dynamic_cast<FormDataSup*>(owner);
        auto* subCopy = dynamic_cast<FormDataSub*>(d->copy(0));
        if (supCopy && subCopy) supCopy->attachSubFormCopy(S, subCopy);
    }
    // The form is switched on before its figures are worked out and the list is rebuilt, so that
    // the list can hold its entry when idForm is given the name at the end.
    cat.setFormUsed(i, true);
    if (FormData* c0 = d->copy(0)) markAddedForReFile(*c0);
    calExternal(S, 0);
    nav_->generateFormList();
    edit_->loadForm(S, 0);
    nav_->idForm(cat.getMulti(i) == "Y" || d->isSubForm ? S + " (1)" : S);
}

void MenuCommands::mnuSummary_Click() {
    if (!fieldCheck() || !idCheck()) return;
    selector("SUM");
}

void MenuCommands::mnuFormSearch_Click() {
    if (!fieldCheck() || !idCheck()) return;
    search_->showSearch();
}

// Loads the place the form view holds at this moment. After a deletion the caller has already
// moved it to the next form, so the order of the two steps matters.
void MenuCommands::reloadAfterFormChange() {
    platform::interviewView().refresh();
    edit_->loadForm(edit_->place().form, edit_->place().copy, edit_->place().page);
}

void MenuCommands::mnuFormDelete_Click() {
    if (!fieldCheck()) return;
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    formlist& cat = tp->formList;
    const std::string form = edit_->place().form;
    FormBase* d = tp->form(form);
    const int ui = cat.indexOf(upper(form));
    // A form that can have several copies, and a sub-form, is named with its number: copy 1 of
    // form X gives number 2 and N "X (2)". The list and deletable get N, while deleForm gets the
    // bare name and the copy counted from 0.
    const bool numbered = (ui >= 0 && cat.getMulti(ui) == "Y") || (d && d->isSubForm);
    const int number = edit_->place().copy + 1;
    const std::string N = numbered ? form + " (" + std::to_string(number) + ")" : form;

    // From here on each test that stops the deletion says why and returns; the user is asked to
    // confirm only after all of them have passed.
    if (upper(N) == "BLANK" || !d) {
        MsgBox("Please first go to the form you want to delete.");
        return;
    }
    nav_->idForm(N);
    if (thisWorkBook && !thisWorkBook->deletable(N)) {
        MsgBox("You cannot delete form " + N + ".");
        return;
    }
    if (d->typeC()) {
        MsgBox("You cannot directly delete a child form. To remove the child form, turn off the corresponding flag in "
               "its parent form.");
        return;
    }
    if (endsWith(form, "MJ") && form != "S5AMJ") {
        MsgBox("Please clear amounts at column 2 and column 3 in part 1 of form T2203 to delete corresponding "
               "provincial forms in part 4.");
        return;
    }
    FormData* copy = d->copy(static_cast<size_t>(std::max(0, edit_->place().copy)));
    // Gives an empty text when the copy or the field is missing, so such a form counts as not
    // filed in the tests below.
    auto copyText = [&](const char* f) {
        FieldData* x = copy ? copy->field(f) : nullptr;
        return x ? x->value : std::string();
    };
    if (form == "T1134KEY" && !copyText("T1134Netfiled").empty()) {
        MsgBox("Current form T1134KEY can't be deleted since it has been NETFILEed to CRA.");
        return;
    }
    // For T1134 the filing mark is read from form ID, while T1134KEY and T11341 carry it on their
    // own copy.
    if (form == "T1134" && !idText("T1134Netfiled").empty()) {
        MsgBox("Form T1134 can't be deleted since it has been NETFILEed to CRA.");
        return;
    }
    if (form == "T11341" && !copyText("T1134Netfiled").empty()) {
        MsgBox("Current form T11341 can't be deleted since it is part of the T1134 Form, which has been NETFILEed to "
               "CRA.\n\nYou can use field Void on form T11341 to void it.");
        return;
    }
    if (d->isSupForm) {
        bool hasSub = false;
        // The lists belong to this one copy, so sub-forms of another copy of the same form do not
        // stop the deletion. A list that is there but empty does not count.
        if (auto* sup = dynamic_cast<FormDataSup*>(copy))
            sup->subFormCol.forEachKeyed([&](const std::string&, FormDataSup::SubFormList* l) {
                if (l && !l->empty()) hasSub = true;
            });
        if (hasSub) {
            MsgBox(d->formMultiFormData ? "Form " + form + " (" + std::to_string(number) + ") can't be deleted since it has sub-form."
                                        : "Form " + form + " can't be deleted since it has sub-form.");
            return;
        }
    }
    // Other forms refer to a T1134KEY copy by its number, in fields whose names end in _idx.
    // Taking a copy out would shift the numbers after it, so a reference to this number or a
    // higher one stops the deletion: copy number 2 cannot go while some field holds 3.
    if (form == "T1134KEY") {
        for (const char* other : {"T1134s1", "T1134s2", "T1134s3", "T11341", "T11341s1", "T11341s2", "T11341s3",
                                  "T11341s4", "T11341s5"}) {
            FormBase* od = tp->form(other);
            if (!od) continue;
            for (size_t k = 0; k < od->formDatas.size(); ++k) {
                for (FieldData* f : od->formDatas[k]->fieldDatas) {
                    if (f->fieldName.size() <= 4 || !endsWith(f->fieldName, "_idx")) continue;
                    // atoi gives 0 for a blank field, and number starts at 1, so a field left
                    // empty is no reference.
                    if (std::atoi(f->value.c_str()) >= number) {
                        MsgBox("Form " + form + " (" + std::to_string(number) + ") can't be deleted since form index " +
                               std::to_string(number) + " (or greater) is used on form " + other + " (" +
                               std::to_string(k + 1) + ").");
                        return;
                    }
                }
            }
        }
    }
    const std::string question = d->formMultiFormData || d->isSubForm
                                     ? form + " (" + std::to_string(number) + ") will be permanently deleted."
                                     : form + " will be permanently deleted.";
    if (getMsgBox(question) != 1) return;
    // When deleForm names a next place, the form view is moved there first, since the reload below
    // loads whatever place it holds and the deleted copy is gone.
    if (auto next = deleForm(form, edit_->place().copy)) edit_->place().moveTo(next->form, next->copy, next->page);
    if (thisWorkBook) thisWorkBook->saved = false;
    reloadAfterFormChange();
    nav_->generateFormList();
    edit_->refreshChart();
    edit_->documentChanged();
}

int MenuCommands::split2Spouse(const std::string& S, int I) {
    if (session().taxpayerNumber != 2) {
        MsgBox("You can use this feature only if you have spousal return.");
        return -1;
    }
    FormData* mine = copyOf(S, I);
    if (mine && mine->spouseForm) {
        MsgBox("This form has been split to spousal return already.");
        return -1;
    }
    if (S != "T3" && S != "T5" && S != "S3A") {
        MsgBox("Only T3, T5 and S3A can be split to spouse.");
        return -1;
    }
    if (!mine) return -1;
    if (getMsgBox("Do you want to split the " + S + " between you and your spouse?") != 1) return -1;
    FieldData* pct = mine->field("percentage");
    // The field's number is a fraction, so 0.6 gives P = 60. When the share is missing or 0 the
    // user is asked, and P becomes 50.
    double P = pct ? pct->numValue * 100 : 0;
    if (P == 0) {
        if (getMsgBox("You didn't designate Your Percentage on form " + S + ". By default, the " + S +
                      " will be split equally between you and your spouse.\nDo you want to continue?") != 1)
            return -1;
        P = 50;
    }
    const int other = otherTaxpayer();
    FormData* theirs = nullptr;
    {
        // The spouse's return is worked on inside this scope, which ends with the block, so that
        // what follows is about the user's own return again.
        TaxpayerScope scope(other);
        Taxpayer* sp = taxpayerAt(other);
        if (!sp) return -1;
        sp->addForm(S);
        FormBase* sd = sp->form(S);
        // The copy just added is taken to be the last in the form's list.
        theirs = sd && !sd->formDatas.empty() ? sd->formDatas.back() : nullptr;
        if (!theirs) return -1;
        // The spouse gets the rest of the whole: with P = 60 this writes 40.
        if (FieldData* p = theirs->field("percentage")) p->setFieldValue(fmtF(100 - P));
    }
    // Each copy now points to the other. The pointer on this side also makes a second split of the
    // same copy be refused above.
    mine->spouseForm = theirs;
    theirs->spouseForm = mine;
    {
        TaxpayerScope scope(other);
        for (FieldData* f : theirs->fieldDatas) {
            // Passed over are fields marked spouse_field, fields that have a source for a local
            // calculation, fields of value type 2, and the percentage, which has its own value
            // already. The rest get the value of the field of the same name.
            if (f->spouse_field || !f->calculationLocal.srcField.empty() || f->valueType == 2 ||
                f->fieldName == "percentage")
                continue;
            FieldData* src = mine->field(f->fieldName);
            if (!src) continue;
            const Value v = src->fieldValue();
            // Text and empty values go over as they are; a number is written out by fmtF first, as
            // setFieldValue is given text.
            f->setFieldValue(v.isText() || v.empty() ? v.str() : fmtF(v.num()));
        }
    }
    // The user's own share is written back as a percentage, so that the default of 50 also stands
    // on the form when none had been entered.
    if (pct) pct->setFieldValue(fmtF(P));
    if (thisWorkBook) thisWorkBook->saved = false;
    nav_->generateFormList();
    edit_->refreshChart();
    MsgBox("Form " + S + " is copied to spousal return.\n\nYour percentage: " + fmt2(P) +
           "%\n\nYour spouse's percentage: " + fmt2(100 - P) + "%");
    return 0;
}

void MenuCommands::mnuFormSpouse_Click() {
    if (!fieldCheck()) return;
    const std::string form = edit_->place().form;
    const int index = edit_->place().copy;
    // Any result but 0 means there is no new copy to show, so the page stays untouched.
    if (split2Spouse(form, index) != 0) return;
    platform::interviewView().refresh();
    edit_->loadForm(form, index);
    edit_->documentChanged();
}

void MenuCommands::mnuFormExport_Click() {
    if (!fieldCheck()) return;
    exportForm(edit_->place().form, edit_->place().copy);
}

void MenuCommands::mnuFormImport_Click() {
    if (!fieldCheck()) return;
    const std::string form = edit_->place().form;
    const int index = edit_->place().copy;
    importForm(form, index);
    // The copy again, with what was read (and any child copy switched on).
    nav_->generateFormList();
    edit_->loadForm(form, index, edit_->place().page);
    edit_->documentChanged();
}

// ---------------------------------------------------------------- Tax Return

void MenuCommands::mnuTaxReturnReviewTaxReturn_Click() {
    if (!fieldCheck() || !idCheck()) return;
    if (!runFeature(*window_, "review")) featureNotReady("The review of the tax return");
}

// The planners: the field being edited and the identification form are
// checked first; the planner's own checks and window are its view's.
void MenuCommands::mnuRRSP_Click() { planner("RRSP", "The RRSP planner"); }
void MenuCommands::mnuPension_Click() { planner("splitPension", "The pension-splitting planner"); }
void MenuCommands::mnuMedical_Click() { planner("medical", "The medical expense planner"); }
void MenuCommands::mnuDonation_Click() { planner("donation", "The donation planner"); }

// name tells runFeature which planner to open; title is used only in the message shown when that
// returns false.
void MenuCommands::planner(const char* name, const char* title) {
    if (!fieldCheck() || !idCheck()) return;
    if (!runFeature(*window_, "planner", name)) featureNotReady(title);
}

void MenuCommands::mnuTaxReturnChangeList_Click() {
    if (!fieldCheck() || !idCheck()) return;
    edit_->info("Generating Change List for ReFile...");
    std::vector<std::string> lines;
    // Only the lines are passed on, in the order changeList gives them; their keys are not shown.
    for (auto& [key, line] : changeList()) lines.push_back(line);
    edit_->info("");
    source_->showChangeList(lines);
    source_->lblSource()->setText(QStringLiteral(
        "The following forms and fields have been changed since the last time the tax return is sent to CRA. Double "
        "click a form/field to directly jump to the form/field."));
}

// The method is put in AFRMethod before the sheet is shown, because showAFRMsg is given only the
// path of the page. The callers use 1 for the tax data, 2 for the notice of assessment, 11 for the
// address and 12 for direct deposit. The page is relative to the help folder.
void MenuCommands::craTerms(int method, const char* page) {
    AFRMethod = method;
    sheets_->showAFRMsg(edit_->helpDir + QString::fromUtf8(page));
}

void MenuCommands::mnuTaxReturnCRATDD_Click() {
    if (!fieldCheck() || !featureCheck({session().CRATDDIsReady})) return;
    craTerms(1, "cratdd/tddterms.htm");
}

void MenuCommands::mnuTaxReturnImportTDD_Click() {
    if (!fieldCheck() || !featureCheck({session().CRATDDIsReady})) return;
    // Reading saved data shows no page of terms, unlike the download, and goes straight to the
    // feature.
    if (!runFeature(*window_, "importTDD")) featureNotReady("Importing saved CRA data");
}

void MenuCommands::mnuTaxReturnChangeAddress_Click() {
    if (!fieldCheck() || !featureCheck({session().CRATDDIsReady})) return;
    craTerms(11, "cratdd/addressTerms.htm");
}

void MenuCommands::mnuTaxReturnDirectDeposit_Click() {
    if (!fieldCheck() || !featureCheck({session().CRATDDIsReady})) return;
    craTerms(12, "cratdd/depositTerms.htm");
}

void MenuCommands::mnuTaxReturnCRANOA_Click() {
    if (!fieldCheck() || !featureCheck({session().ENOAIsReady})) return;
    craTerms(2, "enoa/enoaterms.htm");
}

void MenuCommands::mnuTaxReturnShowNOA_Click() {
    if (!fieldCheck() || !featureCheck({session().ENOAIsReady})) return;
    if (!runFeature(*window_, "showNOA")) featureNotReady("Showing a saved notice of assessment");
}

namespace {
// The filing entry of the document, by method code.
void outputNetfileXML(MainWindow& window, int code) {
    // The method code is passed on as text. When runFeature returns false the request is logged,
    // and writesFile picks the wording for a method that makes a file or for one that sends.
    if (runFeature(window, "netfile", std::to_string(code))) return;
    logLine("Filing request, method " + std::to_string(code));
    featureNotReady(cra::writesFile(code) ? "Creating the filing file" : "Filing with the CRA (NETFILE)");
}
const std::string kCanada = "https://www.canada.ca";
} // namespace

void MenuCommands::menuTaxReturnCRAWeb_Click() {
    if (!fieldCheck() || !capitalGainsHold() || !featureCheck({session().NetfileIsReady})) return;
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    // What stops the filing is said before any question is asked.
    if (!cra::readyToFile(cra::kT1Send)) return;
    // NetfileXML is not empty once a return has been sent. Sending it again needs a confirmation,
    // unless CCRAEPS is on.
    if (!session().CCRAEPS && !tp->NetfileXML.empty()) {
        if (getMsgBox("Current tax return has been sent to CRA already. Do you want to send it again?\n\n(To Netfile an "
                      "amended tax return by using CRA ReFILE service, please use menu Tax Return->NETFILE "
                      "Options->ReFILE Amended Return to CRA.)") != 1)
            return;
    }
    // Filing without the access code has to be confirmed; any other answer opens form ID, where it
    // is entered.
    if (idText("NAC").empty()) {
        if (getMsgBox("Are you sure you want to file your tax return without entering your Access code on form "
                      "ID?\n\nIf you do not enter your Access code, you will not be able to use information from your "
                      "2024 tax return when confirming your identity with the CRA.") != 1) {
            edit_->loadID();
            return;
        }
    }
    if (!getFieldValue("marriageChange", "APPENDIX").str().empty()) {
        // runAlert gives the position of the button counted from 0, so 1 is the second button,
        // here the calculator. This differs from getMsgBox, where 1 is the answer that goes on.
        const int k = platform::alerts().runAlert(
            "", "Marital status change",
            "Since your marital status has changed (form APPENDIX), your benefit and credit payments may be impacted if "
            "you did not previously inform the Canada Revenue Agency (CRA). The CRA will send you a redetermination "
            "notice if a recalculation determines that you were paid too much or too little. You can go to the benefits "
            "calculator to estimate any potential changes to your payments.",
            {"OK", "Go calculator"});
        if (k == 1) {
            // Opening the page ends the command and nothing is filed; the user has to choose the
            // command again afterwards.
            openURL(kCanada + "/en/revenue-agency/services/child-family-benefits/child-family-benefits-calculator.html");
            return;
        }
    }
    // This notice is for a return with no e-mail address on ID and an onlineEmail field that is
    // not "true". Both answers end the command at the return below, so the My Account notice
    // further down is seen only in the other cases.
    if (idText("email_address").empty() && getFieldValue("onlineEmail", "CARRY").str() != "true") {
        // The e-mail notice window leads to the filing (No) or to the e-mail
        // address on form ID (Yes).
        const int k = platform::alerts().runAlert(
            "", "Email notifications from the CRA",
            "Would you like to receive email notifications from the CRA instead of paper mail? Enter your email "
            "address on form ID.",
            {"Yes", "No"});
        if (k == 1) {
            outputNetfileXML(*window_, cra::kT1Send);
        } else {
            if (edit_->place().form == "ID") {
                edit_->showField("ID", "email_address", 1);
            } else {
                // As with the date of death in printing, the field to show is noted before form ID
                // is loaded, as it is not on the page yet.
                edit_->showFieldDelay = true;
                edit_->formDelay = "ID";
                edit_->fieldDelay = "email_address";
                edit_->colorDelay = 1;
                edit_->loadID();
            }
        }
        return;
    }
    const int k = platform::alerts().runAlert(
        "", "My Account",
        "By providing your email address (form ID), you will stop receiving paper mail from the CRA and will instead "
        "receive an email notification when mail is available in My Account. You will need to register for My Account "
        "to access your Notice of Assessment or Reassessment, and any other CRA mail that is available online. To "
        "register for My Account, go to: My Account for Individuals",
        {"OK", "CRA Account"});
    // The second button opens the account page and files nothing; any other result goes on to the
    // filing.
    if (k == 1) {
        openURL(kCanada + "/en/revenue-agency/services/e-services/digital-services-individuals/account-individuals.html");
        return;
    }
    outputNetfileXML(*window_, cra::kT1Send);
}

void MenuCommands::menuReFileCRAWeb_Click() {
    if (!fieldCheck() || !featureCheck({session().ReFileIsReady})) return;
    Taxpayer* tp = currentReturn();
    // Ready means that the ReFile field of form ID is filled and ReFileXML is still empty. Without
    // a current return the message below is shown as well.
    if (tp && tp->ReFileXML.empty() && !idText("ReFile").empty()) {
        outputNetfileXML(*window_, cra::kReFileSend);
        return;
    }
    MsgBox("This tax return is not ready for ReFILE.\n\nPlease use menu File->Save for ReFILE to start an amended tax "
           "return.");
}

// A form counts as used once its individual field is filled. Otherwise the result is false with
// one of two messages: formVisible tells a form that is in the list but not filled in from one
// that is not in the return.
bool MenuCommands::formInUse(const char* form) {
    if (!getFieldValue("individual", form).str().empty()) return true;
    const std::string f = form;
    // A form in the return's list but not filled in is told what to fill in first.
    if (formVisible(session().currTaxpayer, f))
        MsgBox("Form " + f + " is in your return but not filled in yet. On form " + f +
               ", first tick \"Individual\" as the reporting " + (f == "T1135" ? "taxpayer" : "entity") +
               " and enter your " + (f == "T1135" ? "specified foreign property" : "foreign affiliates") +
               "; then file it.");
    else
        MsgBox("Form " + f + " is not used in the tax return.");
    return false;
}

void MenuCommands::menuT1135CRAWeb_Click() {
    // The form is looked at before the feature flag, so a user whose return has no T1135 is told
    // that first.
    if (!fieldCheck() || !formInUse("T1135") || !featureCheck({session().NetfileIsReady})) return;
    outputNetfileXML(*window_, cra::kT1135Send);
}

void MenuCommands::menuT1134CRAWeb_Click() {
    // Sending this form needs both flags on; featureCheck shows its message at the first that is
    // off.
    if (!fieldCheck() || !formInUse("T1134") || !featureCheck({session().NetfileIsReady, session().T1134IsReady})) return;
    outputNetfileXML(*window_, cra::kT1134Send);
}

void MenuCommands::menuTaxReturnCreateNetfile_Click() {
    // Creating the file asks none of the questions of the sending command; the method code alone
    // tells outputNetfileXML which of the two is wanted.
    if (!fieldCheck() || !featureCheck({session().NetfileIsReady})) return;
    outputNetfileXML(*window_, cra::kT1Create);
}

void MenuCommands::menuReFileCreateNetfile_Click() {
    if (!fieldCheck() || !featureCheck({session().ReFileIsReady})) return;
    outputNetfileXML(*window_, cra::kReFileCreate);
}

void MenuCommands::menuTaxReturnCreateT1135_Click() {
    if (!fieldCheck() || !formInUse("T1135") || !featureCheck({session().NetfileIsReady})) return;
    outputNetfileXML(*window_, cra::kT1135Create);
}

void MenuCommands::menuTaxReturnCreateT1134_Click() {
    if (!fieldCheck() || !formInUse("T1134") || !featureCheck({session().NetfileIsReady})) return;
    outputNetfileXML(*window_, cra::kT1134Create);
}

// ---------------------------------------------------------------- Help

ViewHelp* MenuCommands::viewHelp() {
    // One help window is made at the first use and then used again for each later page.
    if (!help_) help_ = new ViewHelp(edit_);
    return help_;
}

void MenuCommands::showHelp(const QString& file, bool floating) {
    ViewHelp* h = viewHelp();
    // Set on each call, because links in form pages and menu commands share the one window and may
    // ask for different behaviour.
    h->setFloating(floating);
    h->showFile(file);
}

void MenuCommands::mnuHelpFAQ_Click() {
    if (!fieldCheck()) return;
    showHelp(edit_->helpDir + QStringLiteral("faq.htm"));
}

void MenuCommands::mnuUpdates_Click() {
    if (!fieldCheck()) return;
    // The update check is handed terminate so that it can close the application; MainWindow sets
    // this to a queued close.
    checkForUpdates(terminate);
}

} // namespace t1app
