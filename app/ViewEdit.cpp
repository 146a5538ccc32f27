/*
 * Shows one form page at a time in a web view and moves values from the model to that page. A load
 * turns form, copy and page into a file name and raises a generation number; completeLoad finishes
 * it once a script's answer shows that the requested document is complete. Field values go into
 * mirror_, the program's picture of the page's inputs, and reach the page as patches sent by
 * flushPatch. Tabs, delayed jumps and zoom changes go through the same load path. setInstallDir
 * must come before the first load, because it sets the folders and installs the host script.
 */
#include "app/ViewEdit.h"

#include "app/Gate.h"
#include "app/PageNames.h"
#include "app/SafePage.h"
#include "app/ShellState.h"
#include "app/ViewNavigate.h"
#include "document/EntryCheck.h"
#include "document/ReFile.h"
#include "document/WorkBook.h"
#include "forms/FormRules.h"
#include "forms/FormsState.h"
#include "forms/federal/ID.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/TypedText.h"
#include "model/Validation.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <set>

namespace t1app {

using namespace t1;

namespace {

QString jsString(const QString& s) {
    // A JSON string is a valid script string literal.
    QJsonDocument d(QJsonArray{s});
    // A JSON document takes an array or an object at its top, so the string is wrapped in an array
    // and the two brackets are cut off again: a"b becomes ["a\"b"] and then "a\"b", with its
    // quotes and escapes kept.
    QByteArray a = d.toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// The kinds whose display text is written with the user's separators; displayText passes other
// kinds through untouched.
bool numericDisplay(int type) {
    switch (type) {
    case kMoney: case kNumber: case kPercent: case kYear: case kYear2: case kMonth: case kDay:
        return true;
    default:
        return false;
    }
}

// Each return's T1032 is that person's own election as pensioner: the one in
// the spouse's return splits the spouse's pension, never the taxpayer's.
bool spousesElection(const std::string& form) {
    // currTaxpayer counts from 0, so with two returns 1 is the spouse's, matching names[0] and
    // names[1] in formNotice.
    return form == "T1032" && session().taxpayerNumber == 2 && session().currTaxpayer == 1;
}

// Only the end of the style is compared: a style that already ends with ";cursor:help" does not
// get it a second time.
void appendOnce(std::string& style, const std::string& text) {
    if (style.size() >= text.size() && style.compare(style.size() - text.size(), text.size(), text) == 0) return;
    style += text;
}

} // namespace

std::string formNotice(const std::string& form) {
    // The answer is empty for other forms and returns. completeLoad puts it on the status line as
    // it is, so an empty answer clears "Loading form...".
    if (!spousesElection(form) || !thisWorkBook) return {};
    const auto names = thisWorkBook->taxpayerTitles();
    const std::string& taxpayer = names[0];
    const std::string& spouse = names[1];
    return "This T1032 is " + spouse + "'s election: line 22 splits " + spouse + "'s pension income to " + taxpayer +
           ". " + taxpayer + "'s election belongs on T1032 in " + taxpayer + "'s return.";
}

void takeSeparatorsFromLocale() {
    QLocale loc = QLocale::system();
    QString dec = loc.decimalPoint();
    QString grp = loc.groupSeparator();
    if (dec.isEmpty()) dec = QStringLiteral(".");
    // One sign cannot serve both purposes: with "," for decimals and for groups, 1,234 could be
    // read two ways. The decimal sign wins and numbers go ungrouped.
    if (grp == dec) grp.clear();
    decimalSep = dec.toStdString();
    groupSep = grp.toStdString();
}

// ---------------------------------------------------------------- construction

ViewEdit::ViewEdit(const Widgets& w, QObject* parent) : QObject(parent), w_(w), view_(w.view), forward_(this) {
    // A profile of its own, kept in memory: no cache or cookies on disk.
    const ConfinedPage confined = makeConfinedPage(this);
    // Profile, local file access and page come as a set. makePage hands the first two to further
    // pages, so they have to live as long as those pages do.
    profile_ = confined.profile;
    local_ = confined.local;
    page_ = confined.page;
    page_->openBrowser = [](const QUrl& u) { platform::browser().openUrl(u.toString().toStdString()); };
    // The hook is looked up when a link is followed, not now, so openHelp may be set after
    // construction.
    page_->openHelp = [this](const QString& file) {
        if (openHelp) openHelp(file);
    };
    channel_ = new QWebChannel(this);
    channel_->registerObject(QStringLiteral("EditForward"), forward_.bridge());
    // The page's own scripts never see the bridge: it lives in the host
    // script's world.
    page_->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
    if (view_) {
        view_->setPage(page_);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
    }
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) { onLoadFinished(ok); });

    // The tab buttons are created once and start hidden; labelTabs later shows as many as the form
    // needs. Each button captures its position in the strip, not a page number, because the page
    // behind it changes with pageBase.
    if (w_.tabPage) {
        for (int i = 0; i < kTabs; ++i) {
            auto* b = new QToolButton(w_.tabPage);
            b->setCheckable(true);
            b->setAutoRaise(false);
            b->setMinimumWidth(65);
            b->hide();
            connect(b, &QToolButton::clicked, this, [this, i] {
                Gate::run([this, i] { tabPage_Click(i); });
            });
            tabs_.push_back(b);
        }
    }
    if (w_.pageArrowLeft)
        connect(w_.pageArrowLeft, &QToolButton::clicked, this,
                [this] { Gate::run([this] { leftPageButton_Click(); }); });
    if (w_.pageArrowRight)
        connect(w_.pageArrowRight, &QToolButton::clicked, this,
                [this] { Gate::run([this] { rightPageButton_Click(); }); });
}

ViewEdit::~ViewEdit() {
    // The window may have deleted the browser view already (its widgets go
    // before the controllers it owns); the guarded pointer knows.
    if (view_) view_->setPage(nullptr);
    // The profile goes with this controller: a page left on it would be
    // torn down later on a profile that is gone.
    for (const QPointer<SafePage>& p : madePages_) {
        // Null when the page's parent has deleted it already.
        if (!p) continue;
        // A view still showing this page lets go of it first, so it is not left pointing at a
        // deleted page.
        if (auto* v = qobject_cast<QWebEngineView*>(p->parent()); v && v->page() == p) v->setPage(nullptr);
        delete p.data();
    }
    delete page_;
    page_ = nullptr;
}

QWebEngineView* ViewEdit::view() const { return view_.data(); }

void ViewEdit::setInstallDir(const QString& dir) {
    // The other folders are made by plain joining, so the slash is needed: "/opt/x" becomes
    // "/opt/x/" and the forms folder "/opt/x/Forms/".
    installDir = dir.endsWith('/') ? dir : dir + "/";
    formDir = installDir + "Forms/";
    helpDir = installDir + "HelpFiles/";
    stepDir = installDir + "Trevanda/";
    interviewDir = installDir + "Interview/";
    printDir = installDir + "Print/";
    // Local access and the help folder have to follow the new root before a page is loaded from
    // it. The host script comes last because its path is built from formDir.
    local_->setRoot(installDir);
    page_->helpFolder = helpDir;
    installScripts();
}

SafePage* ViewEdit::makePage(QObject* parent) {
    auto* p = new SafePage(profile_, local_, parent);
    // Help folder and hooks are copied as they stand now, so a later setInstallDir does not reach
    // pages made earlier.
    p->helpFolder = helpDir;
    p->openBrowser = page_->openBrowser;
    p->openHelp = page_->openHelp;
    // Entries whose page is gone are dropped here, which keeps the list from growing with each
    // sheet opened and closed.
    madePages_.removeIf([](const QPointer<SafePage>& q) { return q.isNull(); });
    madePages_.append(p);
    return p;
}

void ViewEdit::installScripts() { hostScript_ = installHostScript(page_, formDir + "host.js"); }

void ViewEdit::readLists() {
    // Both lists are read from the install folders, so setInstallDir has to come first.
    // FormsOnHold decides in restoreValue which forms get the watermark.
    zoom.readZoomRate((installDir + "zoom.lst").toStdString());
    FormsOnHold = readOnholdList((helpDir + "onhold.lst").toStdString());
}

// ---------------------------------------------------------------- status line

void ViewEdit::info(const std::string& text) { platform::status().info(text); }

// ---------------------------------------------------------------- model access

FormData* ViewEdit::currentCopy() const {
    // Null when there is no return, when the return lacks the form or when the copy number is
    // negative; callers have to test for it.
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(place_.form) : nullptr;
    if (!d || place_.copy < 0) return nullptr;
    return d->copy(static_cast<size_t>(place_.copy));
}

std::string ViewEdit::displayText(const FieldData& f, const std::string& modelDisplay) const {
    // Texts and codes must not be translated: a point in them is part of the text, not a decimal
    // sign.
    if (!numericDisplay(f.fieldType)) return modelDisplay;
    return modelToUser(modelDisplay, decimalSep, groupSep);
}

std::string ViewEdit::displayText(const FieldData& f) const { return displayText(f, f.dispValue); }

// ---------------------------------------------------------------- page names and loads

std::string ViewEdit::idFormName(const std::string& form, int page) const {
    PageContext ctx;
    ctx.province = currProvince;
    ctx.copy = place_.copy;
    // Lets the naming rules read model fields when a page's name depends on an entry. A negative
    // copy number is read as copy 0.
    ctx.field = [](std::string_view f, std::string_view fld, int copy) {
        return getFieldValue(fld, f, copy < 0 ? 0 : copy).str();
    };
    return t1app::idFormName(form, page, ctx);
}

std::string ViewEdit::openingField(const std::string& form) const {
    // An empty answer means the form has no special opening place. Otherwise loadForm looks up the
    // page holding the field and completeLoad puts the focus there.
    return spousesElection(form) ? "line22" : std::string();
}

void ViewEdit::loadPageFile(const QString& path) {
    // Raising the number first makes answers and timers of earlier loads stale: they carry the old
    // number and are dropped when they arrive.
    ++generation_;
    reloads_ = 0;
    // While this is false, restoreValue and fieldNote do nothing, so nothing is written to a page
    // that is on its way out.
    loaded_ = false;
    forward_.pageLoading();
    mirror_.clear();
    // Kept as a cleaned absolute path because describesAnotherLoad compares it with the address
    // the page reports.
    requested_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    page_->load(QUrl::fromLocalFile(path));
}

void ViewEdit::loadForm(const std::string& form, int copy, int page) {
    info("Loading form...");
    // Page 0 asks for the form's opening place: the page of its opening field if it has one,
    // otherwise page 1. A page given by number never moves the focus.
    focusOnLoad_ = page == 0 ? openingField(form) : std::string();
    place_.form = form;
    place_.copy = copy;
    place_.page = page == 0 ? 1 : page;
    // The freeze holds for one load. tabPage_Click sets it so that the tab strip stays where the
    // user scrolled it; other loads start the strip at the first page.
    if (freezePageBase) freezePageBase = false;
    else pageBase = 0;

    Taxpayer* tp = currentReturn();
    if (tp) {
        formlist& cat = tp->formList;
        int i = cat.indexOf(form);
        if (i >= 0 && cat.getFormType(i) != "D" && cat.getFormType(i) != "C" && !cat.getFormUsed(i)) {
            // Opening copy 0 of an unused form takes the form into use: it is marked used, noted
            // for refiling and calculated, and the navigator's list is rebuilt. A higher copy of
            // an unused form shows the BLANK page instead.
            if (copy != 0) {
                place_.form = "BLANK";
                place_.copy = 0;
                place_.page = 1;
            } else {
                cat.setFormUsed(i, true);
                FormBase* d = tp->form(form);
                if (d && d->copy(0)) markAddedForReFile(*d->copy(0));
                calExternal(form, 0);
                if (navigator) navigator->generateFormList();
            }
        }
    }
    // The form is looked up again because the step above may have changed it to BLANK.
    FormBase* d = tp ? tp->form(place_.form) : nullptr;
    // A copy that no longer exists falls back to copy 0, page 1: with two copies, number 2 exceeds
    // 1. The size is cast to int before the subtraction, so an empty list gives -1 rather than a
    // huge unsigned number.
    if (!d || place_.copy > static_cast<int>(d->formDatas.size()) - 1) {
        place_.copy = 0;
        place_.page = 1;
    }
    // This has to follow the copy check, since the field is looked up in the current copy. When it
    // is missing or has no page, the wish for focus is dropped and the page stays.
    if (!focusOnLoad_.empty()) {
        FormData* c = currentCopy();
        const FieldData* f = c ? c->field(focusOnLoad_) : nullptr;
        if (f && f->pageNum >= 1) place_.page = f->pageNum;
        else focusOnLoad_.clear();
    }
    // A page of the form that holds no field is passed over.
    const std::vector<int> pages = pagesShown();
    if (std::find(pages.begin(), pages.end(), place_.page) == pages.end()) {
        // The list is sorted, so this finds the next page with fields, or the first one when none
        // follows. With pages 2 and 4, asking for 3 opens 4 and asking for 5 opens 2.
        auto next = std::lower_bound(pages.begin(), pages.end(), place_.page);
        place_.page = next != pages.end() ? *next : pages.front();
    }
    const std::string name = place_.page == 1 ? idFormName(place_.form) : idFormName(place_.form, place_.page);
    loadedPage = name;
    loadPageFile(formDir + QString::fromStdString(name) + ".htm");
}

std::vector<int> ViewEdit::pagesShown() const {
    std::vector<int> pages;
    if (FormData* c = currentCopy()) {
        // At least one page is assumed. The flags have one slot more than that, so page numbers
        // from 1 index them directly; fields outside 1 to n are ignored.
        const int n = std::max(c->pageNum, 1);
        std::vector<bool> held(static_cast<size_t>(n) + 1, false);
        for (const FieldData* f : c->fieldDatas)
            if (f->pageNum >= 1 && f->pageNum <= n) held[static_cast<size_t>(f->pageNum)] = true;
        for (int p = 1; p <= n; ++p)
            if (held[static_cast<size_t>(p)]) pages.push_back(p);
    }
    // The list is never empty, and loadForm relies on that when it takes the front. A form with
    // three pages and fields on 2 and 3 gives {2, 3}; a form without a copy gives {1}.
    if (pages.empty()) pages.push_back(1);
    return pages;
}

void ViewEdit::loadID(bool keepPlace) {
    // The identification page drawn again for the same person (another
    // province's version of it) opens where the user was on it.
    placeToRestore_.reset();
    // Leftovers of an earlier load would otherwise move the focus on this one.
    focusAfter_.clear();
    focusOnLoad_.clear();
    // Scroll position and the control in use are read before the load starts, while the old page
    // is still there. They count only if that page was the finished ID page; completeLoad puts
    // them back.
    if (keepPlace && place_.form == "ID" && loaded_) {
        placeToRestore_ = page_->scrollPosition();
        focusAfter_ = forward_.choosing();
    }
    place_.form = "ID";
    place_.copy = 0;
    place_.page = 1;
    pageBase = 0;
    const std::string name = idFormName("ID", 0);
    loadedPage = name;
    loadPageFile(formDir + QString::fromStdString(name) + ".htm");
}

void ViewEdit::loadUrl(const QString& path) {
    // place_ is left alone, so completeLoad goes on using the form, copy and page set last.
    pageBase = 0;
    focusOnLoad_.clear();
    loadedPage = QFileInfo(path).completeBaseName().toStdString();
    loadPageFile(path);
}

void ViewEdit::onLoadFinished(bool ok) {
    // Taken before pageFailed is emitted: if a receiver starts another load, the number is
    // outdated and the probes below stop by themselves.
    const int gen = generation_;
    if (!ok) {
        // A missing page leaves the view empty.
        info("");
        // This need not be the last word on the load: a later probe may still find the page
        // complete, and pageReady then follows.
        emit pageFailed();
        // It may also be the end of a load that a later one superseded, and
        // the engine then need not report the later load's end: the page is
        // asked a while whether the page asked for is there.
        describeLater(gen, kProbes);
        return;
    }
    describe(gen, kProbes);
}

// The answer names the document it describes: the end of a load that a
// later one superseded may arrive after the later one started.
void ViewEdit::describe(int gen, int probes) {
    // Address, state and report travel in one answer, so they describe the same document at the
    // same moment. The script runs in the host script's world, where t1Describe lives.
    page_->runJavaScript(QStringLiteral("JSON.stringify({href: location.href, ready: document.readyState, "
                                        "report: window.t1Describe ? t1Describe() : ''})"),
                         QWebEngineScript::ApplicationWorld, [this, gen, probes](const QVariant& v) {
                             const QString json = v.toString();
                             Gate::run([this, json, gen, probes] { completeLoad(json, gen, probes); });
                         });
}

void ViewEdit::describeLater(int gen, int probes) {
    if (probes <= 0) return;
    // Asks again after a quarter of a second with one probe fewer, so the asking ends after at
    // most kProbes rounds. It also ends once the load is completed or superseded, and the timer
    // dies with this object.
    QTimer::singleShot(250, this, [this, gen, probes] {
        if (gen == generation_ && gen != completedGeneration_) describe(gen, probes - 1);
    });
}

std::string ViewEdit::rowTitle(bool caseInsensitive) const {
    Taxpayer* tp = currentReturn();
    if (!tp) return place_.form;
    const formlist& cat = tp->formList;
    for (int i = 0; i < cat.iFormcount(); ++i) {
        const std::string& n = cat.getForm(i);
        // The flag affects only how the catalogue row is found; the title keeps the spelling in
        // place_.form.
        if (caseInsensitive ? upper(n) != upper(place_.form) : n != place_.form) continue;
        FormBase* d = tp->form(n);
        // Copies count from 0 inside and from 1 for the user, so copy 0 of a form F that can have
        // several reads "F (1)". Forms with a single copy get the bare name.
        if (cat.getMulti(i) == "Y" || (d && d->isSubForm))
            return place_.form + " (" + std::to_string(place_.copy + 1) + ")";
        break;
    }
    return place_.form;
}

bool ViewEdit::describesAnotherLoad(const QString& answer) const {
    const QJsonObject o = QJsonDocument::fromJson(answer.toUtf8()).object();
    if (o.isEmpty()) return false;   // no answer at all: the page is taken as broken
    // Query and fragment are cut off because the requested path has neither; without this, a page
    // that jumped to an anchor would look like another document.
    const QUrl at = QUrl(o.value(QStringLiteral("href")).toString()).adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
    if (!at.isLocalFile() || QDir::cleanPath(at.toLocalFile()) != requested_) return true;
    // This load's document, not complete yet: its own end follows.
    return o.value(QStringLiteral("ready")).toString() != QLatin1String("complete");
}

void ViewEdit::completeLoad(const QString& answer, int gen, int probes) {
    if (gen != generation_) return;   // a later load has started
    if (gen == completedGeneration_) return;   // its end was seen already
    // The late end of a superseded load describes the old page (or this one
    // half built): neither counts as this load's end nor calls for a reload;
    // the page is asked again shortly.
    if (describesAnotherLoad(answer)) {
        // The number of probes is passed on unchanged here; describeLater takes one off when it
        // asks.
        describeLater(gen, probes);
        return;
    }
    const QString json = QJsonDocument::fromJson(answer.toUtf8()).object().value(QStringLiteral("report")).toString();
    if (!mirror_.load(json) || !mirror_.hasBody) {
        // A page without a body is loaded again, a few times, then reported.
        if (reloads_ < reloadLimit) {
            // The generation stays the same, so the end of the reload is accepted as the end of
            // this load. With a limit of 3 the page arrives four times before the failure is
            // logged, hence the + 1 below.
            ++reloads_;
            page_->triggerAction(QWebEnginePage::Reload);
            return;
        }
        logLine("The page " + loadedPage + " arrived without a body " + std::to_string(reloads_ + 1) + " times");
        info("The form page " + loadedPage + " could not be shown.");
        emit pageFailed();
        return;
    }
    // 3. The navigator's row of the form.
    if (navigator) navigator->idForm(rowTitle(false));
    // 4. Zoom.
    applyZoom();
    // 6. Input widths, 7. the page's handlers, 8. the values.
    mirror_.sizeInputs();
    // Sends the pending patch first, so the input widths go out before the page attaches its
    // handlers.
    runPageFunction(QStringLiteral("registerEventHandler"));
    // Has to be set before restoreValue, which returns at once while it is false.
    loaded_ = true;
    hideOtherProvinces();
    restoreValue();
    // 9. Chart.
    refreshChart();
    // 10. Label and tabs.
    if (place_.form == "BLANK") {
        if (w_.lblPage) w_.lblPage->clear();
        for (auto* b : tabs_) b->hide();
        if (w_.tabPage) w_.tabPage->hide();
        if (w_.pageArrowLeft) w_.pageArrowLeft->hide();
        if (w_.pageArrowRight) w_.pageArrowRight->hide();
    } else {
        if (w_.lblPage) w_.lblPage->setText(QString::fromStdString(rowTitle(true)));
        layoutTabs();
    }
    // 11. Status line.
    info(formNotice(place_.form));
    // 12. Delayed jumps.
    if (showBlockDelay && formDelay == place_.form) {
        // A jump waits for the form it names: it is cleared once carried out and stays pending
        // while another form's page is finishing.
        setNamedSpan(blockDelay);
        showBlockDelay = false;
    }
    if (showFieldDelay && formDelay == place_.form) {
        showField(formDelay, fieldDelay, colorDelay);
        showFieldDelay = false;
    }
    if (!scrollFieldDelay.empty() && scrollFormDelay == place_.form) {
        scrollToField(scrollFieldDelay);
        scrollFieldDelay.clear();
    }
    if (!focusOnLoad_.empty()) {
        mirror_.setFocus(focusOnLoad_);
        focusOnLoad_.clear();
    }
    // Values and focus go out before the scroll position is put back. Scripts in one world run in
    // the order sent, so the patch cannot move the page afterwards.
    flushPatch();
    if (placeToRestore_) {
        // Copied out because the stored place is cleared before the script is built, so it serves
        // one load only.
        const QPointF at = *placeToRestore_;
        placeToRestore_.reset();
        page_->runJavaScript(QStringLiteral("window.scrollTo(%1, %2);").arg(at.x()).arg(at.y()),
                             QWebEngineScript::ApplicationWorld);
    }
    if (!focusAfter_.empty()) {
        page_->runJavaScript(QStringLiteral("window.t1FocusAfter && t1FocusAfter(%1)")
                                 .arg(jsString(QString::fromStdString(focusAfter_))),
                             QWebEngineScript::ApplicationWorld);
        focusAfter_.clear();
    }
    // The download message of a slip.
    if (isAFRMsgSlip(place_.form) || place_.form == "CARRY" || place_.form == "LOSS" || place_.form == "T657") {
        std::string msg = getFieldValue("AFRMsg", place_.form, place_.copy).str();
        if (!msg.empty() && showAFRMessage) showAFRMessage(msg);
    }
    forward_.pageReady();
    // Marks the load as done, so probes still waiting do nothing. This comes before the signal, so
    // receivers find the counters up to date and may start another load.
    completedGeneration_ = gen;
    ++loadsCompleted;
    emit pageReady();
}

// ---------------------------------------------------------------- filling

void ViewEdit::restoreValue() {
    if (!loaded_) return;
    // Without a copy both loops are skipped, but the watermark and the patch at the end still
    // follow.
    FormData* copy = currentCopy();
    for (size_t i = 0; i < mirror_.inputs.size() && copy; ++i) {
        const PageInput& in = mirror_.inputs[i];
        if (in.name.empty()) continue;
        FieldData* f = copy->field(in.name);
        if (!f) {
            // The rest of the page is still filled.
            logLine("Can't find field " + in.name);
            continue;
        }
        mirror_.setValue(i, displayText(*f));
        bool marked = false;
        // Worked on as a copy of the style; it takes effect only through setStyle.
        std::string style = mirror_.inputs[i].style;
        if (!typedByUser(*f)) {
            // A field the user does not type is locked and gets a help cursor and a hint. The
            // green background marks those that come from the spouse's return.
            mirror_.setReadonly(i, true);
            if (f->spouse_field) appendOnce(style, ";background:#CCFFCC");
            marked = true;
        } else if (f->spouse_field && in.readonly) {
            // Filing alone, the spouse's figures are typed in here.
            mirror_.setReadonly(i, false);
            // Removes every occurrence of the spouse's colour, whether it came from the page or
            // from an earlier fill, so the field looks like an ordinary entry again.
            for (size_t at; (at = style.find("background:#CCFFCC")) != std::string::npos;)
                style.erase(at, std::strlen("background:#CCFFCC"));
            mirror_.setStyle(i, style);
        }
        if (marked) {
            if (!f->helpAnchor().empty()) {
                appendOnce(style, ";cursor:help");
                mirror_.setTitle(i, "Double-click to show help info.");
            } else {
                appendOnce(style, ";cursor:hand");
                mirror_.setTitle(i, "Double-click to show related fields.");
            }
            mirror_.setStyle(i, style);
        }
    }
    for (size_t i = 0; i < mirror_.selects.size() && copy; ++i) {
        const PageSelect& s = mirror_.selects[i];
        if (s.name.empty()) continue;
        // Lists only get their value; they are not locked or marked here.
        if (FieldData* f = copy->field(s.name)) mirror_.setSelectValue(i, displayText(*f));
    }
    if (session().ShowFormOnHold && !mirror_.hasWatermark &&
        std::find(FormsOnHold.begin(), FormsOnHold.end(), place_.form) != FormsOnHold.end())
        mirror_.setWatermark();
    flushPatch();
}

bool otherProvincesQuestion(const std::string& form, const std::string& field, const std::string& province) {
    // With no province chosen, nothing counts as another province's question, so no row is hidden.
    if (form != "ID" || province.empty()) return false;
    // Ontario's organ and tissue donor registry.
    if (field.rfind("donor_", 0) == 0) return province != "ON";
    // "YT_first_nation_yes" and the like: a question of that province alone.
    if (field.size() < 4 || field[2] != '_') return false;
    const std::string code = field.substr(0, 2);
    // For Ontario, "YT_first_nation_yes" gives the code YT, which is listed and is not ON, so the
    // question is hidden; for Yukon it stays. A name whose first two letters are not a listed code
    // is never hidden by this rule.
    return t1::prov::listed(t1::prov::kResidence, code) && code != province;
}

void ViewEdit::hideOtherProvinces() {
    // Several controls can share a name; the set makes sure a row is hidden once per name.
    std::set<std::string> hidden;
    auto hide = [&](const std::string& name) {
        if (otherProvincesQuestion(place_.form, name, currProvince) && hidden.insert(name).second) mirror_.hideRow(name);
    };
    for (const PageInput& in : mirror_.inputs) hide(in.name);
    for (const PageSelect& sel : mirror_.selects) hide(sel.name);
}

void ViewEdit::noteTyped(const std::string& name, const std::string& value) {
    // The mirror is told only when the value differs from what it holds or when it holds no known
    // value. A name found on neither an input nor a list is ignored.
    for (const PageInput& in : mirror_.inputs)
        if (in.name == name && (!in.valueKnown || in.value != value)) {
            mirror_.typed(name);
            return;
        }
    for (const PageSelect& s : mirror_.selects)
        if (s.name == name && (!s.valueKnown || s.value != value)) {
            mirror_.typed(name);
            return;
        }
}

void ViewEdit::flushPatch() {
    // No script is sent when nothing has changed, so callers may flush freely.
    if (!mirror_.pending()) return;
    const QString patch = mirror_.takePatch();
    // A page without the host script has no t1Apply, and the guard makes the call do nothing
    // there.
    page_->runJavaScript(QStringLiteral("window.t1Apply && t1Apply(%1)").arg(jsString(patch)),
                         QWebEngineScript::ApplicationWorld);
}

void ViewEdit::whenPageCaughtUp(std::function<void()> done) {
    // Scripts sent to one world of the page run in the order they were sent.
    page_->runJavaScript(QStringLiteral("true"), QWebEngineScript::ApplicationWorld,
                         [done = std::move(done)](const QVariant& v) {
                             // An invalid answer means the page went away before the script ran;
                             // done is then not called, so callers cannot count on it.
                             if (v.isValid()) done();
                         });
}

void ViewEdit::runPageFunction(const QString& fn) {
    // Changes in the mirror go out first. The function itself is called in the main world, where
    // the page's own scripts live, unlike t1Apply. Its name is put into the script unquoted, so it
    // must be a plain identifier.
    flushPatch();
    page_->runJavaScript(QStringLiteral("if (typeof %1 === 'function') %1();").arg(fn), QWebEngineScript::MainWorld);
}

void ViewEdit::runPageFunction(const QString& fn, const std::string& arg) {
    flushPatch();
    page_->runJavaScript(
        QStringLiteral("if (typeof %1 === 'function') %1(%2);").arg(fn, jsString(QString::fromStdString(arg))),
        QWebEngineScript::MainWorld);
}

// ---------------------------------------------------------------- hooks

void ViewEdit::setFocus() {
    if (view_) view_->setFocus();
}

void ViewEdit::addField4ReFile(void* field, const std::string& oldDisplay) {
    // The pointer has to be a FieldData or null; the cast does not check it.
    if (field) t1::addField4ReFile(*static_cast<FieldData*>(field), oldDisplay);
}

void ViewEdit::refresh() {
    // Fills the page already shown again without loading it, so the place and the tabs stay as
    // they are.
    restoreValue();
    documentChanged();
}

void ViewEdit::fieldNote(const std::string& form, int copy, const std::string& field, const std::string& text) {
    // A note for another form or copy, or for a page still loading, is dropped rather than kept
    // for later.
    if (!loaded_ || form != place_.form || copy != place_.copy) return;
    // The page's own script shows it under the field, as text, and takes no focus.
    page_->runJavaScript(QStringLiteral("window.t1Note && t1Note(%1, %2)")
                             .arg(jsString(QString::fromStdString(field)), jsString(QString::fromStdString(text))),
                         QWebEngineScript::ApplicationWorld);
}

void ViewEdit::documentChanged() {
    if (onDocumentChanged) onDocumentChanged();
}

void ViewEdit::refreshChart() { platform::chart().redraw(); }

// ---------------------------------------------------------------- guards

// False only when the entry being typed was refused now (its message was
// shown): a refusal earlier leaves nothing behind that could hold a command.
bool ViewEdit::commitPending() {
    validationError = false;
    return forward_.forceBlur();
}

bool ViewEdit::validateField1() { return t1::validateField1(); }

// The review window, when there is one, closes first.
bool ViewEdit::validateField() { return t1::validateField(); }

// ---------------------------------------------------------------- marks

void ViewEdit::clearSpan() {
    mirror_.clearSpan();
    flushPatch();
}

void ViewEdit::scrollToTD(const std::string& name) { runPageFunction(QStringLiteral("scrollToElement"), name); }

void ViewEdit::setNamedSpan(const std::string& name) {
    // The old mark is removed first, and scrollToTD sends that removal along with the scroll. The
    // new mark is pending only after that, so it needs the flush at the end.
    mirror_.clearSpan();
    scrollToTD(name);
    mirror_.markNamedSpan(name);
    flushPatch();
}

void ViewEdit::showField(const std::string&, const std::string& field, int mode) {
    // The form name is not used: the field is looked for on the page now shown. No flush is needed
    // here, because scrollToField sends the pending mark before it scrolls.
    mirror_.markField(field, mode);
    scrollToField(field);
}

void ViewEdit::clearFieldMarks() {
    mirror_.markField("", 1);
    flushPatch();
}

void ViewEdit::scrollToField(const std::string& field) { runPageFunction(QStringLiteral("scrollToField"), field); }

// ---------------------------------------------------------------- tabs

std::vector<std::string> ViewEdit::tabLabels() const {
    // isHidden() tells whether the tab itself was hidden, so the labels are right even while the
    // window is not on screen.
    std::vector<std::string> out;
    for (auto* b : tabs_)
        if (!b->isHidden()) out.push_back(b->text().toStdString());
    return out;
}

int ViewEdit::selectedTab() const {
    // The answer is a position in the strip, not a page number; -1 means no visible tab is
    // checked, as when the current page lies outside the part shown.
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (!tabs_[i]->isHidden() && tabs_[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void ViewEdit::labelTabs() {
    // Tabs count the pages shown: a form whose first page holds no field
    // starts at its second as Page1.
    const std::vector<int> pages = pagesShown();
    const int n = static_cast<int>(pages.size());
    const int shown = n > kTabs ? kTabs : n;
    for (int s = 0; s < static_cast<int>(tabs_.size()); ++s) {
        QToolButton* b = tabs_[s];
        // pageBase is how many pages the strip is scrolled past: with a base of 2 the first tab
        // reads Page3.
        const int p = pageBase + 1 + s;
        if (s < shown && p <= n) {
            b->setText(QStringLiteral("Page%1").arg(p));
            b->show();
        } else {
            b->hide();
        }
        // A click checks a button before its handler runs, so all are cleared and the right one is
        // set again below. Callers that refuse a click rely on this.
        b->setChecked(false);
    }
    // The current page's place in the list, counted from 1: with pages {2, 3} and page 3 shown
    // this is 2, which with a base of 0 checks the tab at position 1.
    const int at = static_cast<int>(std::find(pages.begin(), pages.end(), place_.page) - pages.begin()) + 1;
    const int sel = at - pageBase - 1;
    if (at > pageBase && at <= pageBase + kTabs && sel < static_cast<int>(tabs_.size()))
        tabs_[sel]->setChecked(true);
}

void ViewEdit::layoutTabs() {
    const int n = static_cast<int>(pagesShown().size());
    if (w_.tabPage) w_.tabPage->show();
    // The arrows are needed only when there are more pages than tabs.
    const bool arrows = n > kTabs;
    if (w_.pageArrowLeft) w_.pageArrowLeft->setVisible(arrows);
    if (w_.pageArrowRight) w_.pageArrowRight->setVisible(arrows);
    labelTabs();
}

void ViewEdit::tabPage_Click(int segment) {
    if (!validateField1()) {
        // The click has already checked the wrong tab; labelling again puts the check back on the
        // page that is still shown.
        labelTabs();
        return;
    }
    const std::vector<int> pages = pagesShown();
    // Position in the strip plus the scrolled pages gives the index in the list: with a base of 2,
    // the tab at position 1 opens the fourth page shown.
    const size_t at = static_cast<size_t>(segment + pageBase);
    if (at >= pages.size()) {
        labelTabs();
        return;
    }
    const int page = pages[at];
    if (page == place_.page) {
        labelTabs();
        return;
    }
    place_.page = page;
    // Has to be set before loadForm, which would otherwise put the strip back to its start.
    freezePageBase = true;
    loadForm(place_.form, place_.copy, page);
}

void ViewEdit::leftPageButton_Click() {
    if (!validateField1()) return;
    if (pageBase == 0) return;
    // Only the strip moves by one; the page shown stays, and its tab may move out of sight.
    --pageBase;
    labelTabs();
}

void ViewEdit::rightPageButton_Click() {
    if (!validateField1()) return;
    const int n = static_cast<int>(pagesShown().size());
    // Stops when the last page is in the strip: if kTabs were 5, seven pages would allow a base of
    // at most 2.
    if (pageBase + kTabs >= n) return;
    ++pageBase;
    labelTabs();
}

// ---------------------------------------------------------------- zoom

void ViewEdit::applyZoom() {
    // Reset first, so a form without an entry in the zoom list is shown at its natural size
    // instead of the previous form's rate.
    zoom.currZoomRate = 0;
    setScrRate();
}

void ViewEdit::setScrRate() {
    int i = zoom.zoomIndex(place_.form);
    // The rate is a number of steps, applied as a power of 1.1: 0 gives 1, 2 gives 1.21. The
    // limits are 0.25 and 5, so 17 steps, about 5.05, are held at 5.
    if (i >= 0) zoom.currZoomRate = zoom.entries[i].screen;
    // One step is a tenth larger or smaller.
    if (view_) view_->setZoomFactor(std::clamp(std::pow(1.1, zoom.currZoomRate), 0.25, 5.0));
    if (showZoom) showZoom(zoom.currZoomRate);
}

void ViewEdit::setScrRate1(int rate) {
    int i = zoom.zoomIndex(place_.form);
    // The new rate is stored in the form's entry and takes effect through the reload, when
    // completeLoad applies the zoom.
    if (i >= 0) zoom.entries[i].screen = rate;
    loadForm(place_.form, place_.copy, place_.page);
}

} // namespace t1app
