/*
 * Drives one interview page from request to decorated page. loadPage writes a generated page if
 * the page is dynamic, remembers the request in loading_ and starts the load; onLoadFinished then
 * asks the host script to describe the page, and completeLoad turns that report into a patch,
 * sends it back, moves the form view and emits pageDecorated. Events travel the other way, from
 * the page's script through the bridge object to pageEvent and on to the bridge. The replies of
 * the page arrive asynchronously, so loading_, shown_ and reloads_ carry the state between the
 * steps. The host script works in the application script world, while the page's own functions are
 * called in the main world. The form view follows through platform::screen() and the flags of
 * iv::viewState(), which other code sets before a load.
 */
#include "interview/view/InterviewView.h"

#include "app/Gate.h"
#include "app/SafePage.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "app/EditForward.h"
#include "forms/federal/ID.h"
#include "interview/Callbacks.h"
#include "interview/Decoration.h"
#include "interview/Interview.h"
#include "interview/PageTree.h"
#include "interview/QuickJump.h"
#include "interview/Template.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <QTreeWidget>
#include <QUrl>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace t1app {

using namespace t1;
namespace iv = t1::interview;

namespace {

// Makes a quoted and escaped JavaScript literal by writing a one-element JSON array and cutting
// off its brackets: a"b becomes ["a\"b"] and then "a\"b". The result brings its own quotes, so a
// script template puts none around the placeholder.
QString jsString(const QString& s) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// Missing keys and text that is not JSON give empty strings and false, not an error. The empty
// text sent by setFocus therefore yields an empty element.
iv::PageElement element(const QString& json) {
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    iv::PageElement e;
    e.tag = o.value("tag").toString().toStdString();
    e.id = o.value("id").toString().toStdString();
    e.title = o.value("title").toString().toStdString();
    e.href = o.value("href").toString().toStdString();
    e.target = o.value("target").toString().toStdString();
    e.parentHref = o.value("parentHref").toString().toStdString();
    e.type = o.value("type").toString().toStdString();
    e.checked = o.value("checked").toBool();
    e.text = o.value("text").toString().toStdString();
    return e;
}

// Optional parts are written only when they are set, so that "no change" stays distinct from an
// empty text or from checked = false. The key "i" carries the index by which the patch names a
// span, list or input.
QString patchJson(const iv::PagePatch& p) {
    QJsonObject o;
    QJsonArray spans;
    for (const auto& s : p.spans) {
        QJsonObject j{{"i", static_cast<int>(s.index)}};
        if (s.text) j["text"] = QString::fromStdString(*s.text);
        if (!s.appendStyle.empty()) j["style"] = QString::fromStdString(s.appendStyle);
        if (s.hideChildren) j["hide"] = true;
        spans.append(j);
    }
    o["spans"] = spans;
    o["body"] = QString::fromStdString(p.bodyStyle);
    QJsonArray lists;
    for (const auto& l : p.lists) lists.append(QJsonObject{{"i", static_cast<int>(l.index)}, {"html", QString::fromStdString(l.html)}});
    o["lists"] = lists;
    QJsonArray inputs;
    for (const auto& in : p.inputs) {
        QJsonObject j{{"i", static_cast<int>(in.index)}};
        if (in.checked) j["checked"] = *in.checked;
        if (in.disabled) j["disabled"] = *in.disabled;
        inputs.append(j);
    }
    o["inputs"] = inputs;
    o["single"] = p.hideSingleOnly;
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

// ---------------------------------------------------------------- the page's object

void InterviewBridgeObject::eventLinkClick(const QString& e) { view_->pageEvent(0, e); }
// The numbers 0 to 3 are matched by the switch in pageEvent; both places have to change together.
void InterviewBridgeObject::eventDragStart(const QString& e) { view_->pageEvent(1, e); }
void InterviewBridgeObject::eventDrop(const QString& e) { view_->pageEvent(2, e); }
void InterviewBridgeObject::setFocus() { view_->pageEvent(3, {}); }

// ---------------------------------------------------------------- construction

InterviewView::InterviewView(QWidget* parent, ViewEdit* edit, ViewNavigate* navigate)
    : QObject(parent), edit_(edit), navigate_(navigate), object_(this), bridge_(*this) {
    // A profile of its own: its requests are confined to the interview folder.
    const ConfinedPage confined = makeConfinedPage(this);
    profile_ = confined.profile;
    local_ = confined.local;
    page_ = confined.page;
    page_->openBrowser = [](const QUrl& u) { openURL(u.toString().toStdString()); };
    channel_ = new QWebChannel(this);
    // The channel lives in the application world, the same one in which the t1 functions are
    // called. Scripts in the page's main world do not get its transport object.
    channel_->registerObject(QStringLiteral("InterviewForward"), &object_);
    page_->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
    pane_ = new QWidget(parent);
    auto* lay = new QVBoxLayout(pane_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    // The sections of the interview; a page selects its own.
    tabs_ = new QTabBar(pane_);
    // The order counts: completeLoad selects a tab by the index in the patch, so 0 is Start and 2
    // is Income.
    for (const char* t : {"Start", "Identification", "Income", "Credits", "Refunds", "Filing"}) tabs_->addTab(tr(t));
    connect(tabs_, &QTabBar::tabBarClicked, this, [](int) {
        Gate::run([] {
            MsgBox("You can only use three arrows at bottom of each interview page to go through interview pages.\n\n"
                   "Use the arrow in the middle to directly jump to any previously visited interview page.");
        });
    });
    // The zoom step of the form shown; a step chosen here goes to the form view.
    zoom_ = new QComboBox(pane_);
    zoom_->setObjectName(QStringLiteral("cmbScrZoom"));
    zoom_->setEditable(true);
    zoom_->setToolTip(tr("Text size of the form"));
    for (int step = -3; step <= 5; ++step) zoom_->addItem(QString::fromStdString(iv::zoomText(step)));
    zoom_->setCurrentText(QStringLiteral("0"));
    // textActivated comes from the user's choice and not from setCurrentText, so a step shown by
    // setScrZoom is not sent back to the form view.
    connect(zoom_, &QComboBox::textActivated, this, [this](const QString& text) {
        const int step = iv::zoomStep(text.toStdString());
        Gate::run([this, step] {
            if (edit_) edit_->setScrRate1(step);
        });
    });
    up_ = new QToolButton(pane_);
    up_->setObjectName(QStringLiteral("cmbUp"));
    up_->setArrowType(Qt::LeftArrow);
    up_->setToolTip(tr("Collapse the interview"));
    connect(up_, &QToolButton::clicked, this, [this] { collapse(); });
    down_ = new QToolButton(pane_);
    down_->setObjectName(QStringLiteral("cmbDown"));
    down_->setArrowType(Qt::RightArrow);
    down_->setToolTip(tr("Expand the interview"));
    // The pane starts expanded; from here on collapse and expand keep just one of the two arrows
    // visible.
    down_->hide();
    connect(down_, &QToolButton::clicked, this, [this] { expand(); });
    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(tabs_, 1);
    strip->addWidget(zoom_);
    strip->addWidget(up_);
    strip->addWidget(down_);
    view_ = new QWebEngineView(pane_);
    lay->addLayout(strip);
    lay->addWidget(view_, 1);
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setMinimumWidth(320);
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) { onLoadFinished(ok); });

    dock_ = new QDockWidget(tr("Quick Jump"), parent);
    dock_->setObjectName(QStringLiteral("QuickJump"));
    tree_ = new QTreeWidget(dock_);
    tree_->setHeaderHidden(true);
    tree_->setIndentation(10);
    dock_->setWidget(tree_);
    dock_->hide();
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { Gate::run([this, item] { jumpFromOutline(item); }); });

    // Pages requested through this hook may move the form view: both flags are set before the load
    // because syncFormView reads them only once the page has arrived.
    iv::showPageHook() = [this](const std::string& page) {
        iv::viewState().loadByNavigate = true;
        iv::viewState().noEditReload = false;
        loadPage(page, true);
    };
    // runCommand is tested at each call, so it can be set after the view has been built.
    iv::actionHandler() = [this](const std::string& action) {
        if (runCommand) runCommand(action);
    };
    clearingHooks().hideQuickJump = [this] { dock_->hide(); };
    identificationLinks().hideQuickJump = [this] { dock_->hide(); };
    if (edit_) edit_->showZoom = [this](int step) { setScrZoom(step); };
}

// The hooks cleared here are reached from outside and capture this view, so they must not outlive
// it. The page is taken out of the web view and deleted by hand because Qt requires a page to be
// gone before its profile.
InterviewView::~InterviewView() {
    if (edit_) edit_->showZoom = nullptr;
    iv::showPageHook() = nullptr;
    iv::actionHandler() = nullptr;
    clearingHooks().hideQuickJump = nullptr;
    identificationLinks().hideQuickJump = nullptr;
    view_->setPage(nullptr);
    delete page_;
    page_ = nullptr;
}

QWidget* InterviewView::widget() const { return pane_; }

// Has to come before the first loadPage, which builds file names by plain appending; hence the
// slash is added when it is missing. The host script is read from the same folder, so it is
// installed again for each folder.
void InterviewView::setFolder(const QString& folder) {
    folder_ = folder.endsWith('/') ? folder : folder + "/";
    local_->setRoot(folder_);
    installScripts();
}

void InterviewView::installScripts() { hostScript_ = installHostScript(page_, folder_ + "host.js"); }

// ---------------------------------------------------------------- loading

std::string InterviewView::shownPage() {
    // Takes the name from the address, so it also holds after a step back in the history:
    // ".../I1mn1.htm" gives "I1mn1". While the address names no .htm file, the page asked for last
    // stands in.
    const QString file = QFileInfo(page_->url().path()).fileName();
    return file.endsWith(QStringLiteral(".htm")) ? file.chopped(4).toStdString() : loading_;
}

void InterviewView::loadPage(const std::string& page, bool force) {
    if (page.empty()) return;
    // Without force a request is dropped only if the page is both on show and the last one asked
    // for. If A is still shown while B loads, a request for A goes through.
    if (!force && page == shownPage() && page == loading_) return;
    iv::PageTree* tree = iv::currentTree();
    // A page the current tree does not know has no node: nothing is generated for it and no plain
    // page is written, it is just loaded.
    iv::PageNode* node = tree ? tree->findPage2(page) : nullptr;
    const std::string dir = folder_.toStdString();
    // A dynamic page is written anew at every call, so it reflects the return as it is now. When
    // that fails, the plain page replaces the file left from an earlier visit.
    if (node && node->dynamic) {
        std::string error;
        if (!iv::genPage(dir, page, &error)) {
            // Said, then a plain page in its place so the arrows still work.
            MsgBox(error);
            iv::writeStandInPage(dir, page);
        }
    } else if (node && !QFileInfo::exists(folder_ + QString::fromStdString(page) + ".htm")) {
        iv::writeStandInPage(dir, page);
    }
    // Reset before the load starts: the new page gets its full number of reloads, and the empty
    // shown_ keeps namesChanged from patching a page that has not been described yet.
    loading_ = page;
    reloads_ = 0;
    shown_ = {};
    page_->load(QUrl::fromLocalFile(folder_ + QString::fromStdString(page) + ".htm"));
}

// Goes through loadPage and not through the browser's reload, so that a dynamic page is generated
// again from the current data.
void InterviewView::refresh() {
    reloads_ = 0;
    const std::string page = shownPage();
    if (!page.empty()) loadPage(page, true);
}

void InterviewView::callPage(const std::string& fn) {
    // Runs in the main world, where the page's own functions live; a page without the function is
    // left alone. The name is pasted into the script as code, so it has to be a plain function
    // name.
    page_->runJavaScript(QStringLiteral("if (typeof %1 === 'function') %1();").arg(QString::fromStdString(fn)),
                         QWebEngineScript::MainWorld);
}

void InterviewView::hidePopup() {
    page_->runJavaScript(QStringLiteral("window.t1HidePopup && t1HidePopup()"), QWebEngineScript::ApplicationWorld);
}

// Judged by the address the page has at the moment of the call, not by the page asked for.
bool InterviewView::fromInterviewFolder() const { return local_->allows(page_->url()); }

void InterviewView::onLoadFinished(bool ok) {
    // A failed load ends here: no decoration, no signal, and shown_ stays as loadPage left it.
    if (!ok) {
        logLine("Interview page failed to load: " + loading_);
        return;
    }
    // Without the host script the answer is an empty text, which completeLoad reads as a page
    // without a body and so asks for again.
    page_->runJavaScript(QStringLiteral("window.t1Describe ? t1Describe() : ''"), QWebEngineScript::ApplicationWorld,
                         [this](const QVariant& v) {
                             const QString json = v.toString();
                             Gate::run([this, json] { completeLoad(json); });
                         });
}

void InterviewView::completeLoad(const QString& json) {
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    iv::PageReport report;
    report.page = shownPage();
    report.body = o.value("body").toBool();
    // The order of the answer is kept, because the patch refers back to spans, lists and inputs by
    // index.
    for (const auto& s : o.value("spans").toArray()) report.spans.push_back(s.toString().toStdString());
    for (const auto& l : o.value("lists").toArray())
        report.lists.push_back({l.toObject().value("id").toString().toStdString(),
                                l.toObject().value("html").toString().toStdString()});
    for (const auto& in : o.value("inputs").toArray())
        report.inputs.push_back({in.toObject().value("id").toString().toStdString(),
                                 in.toObject().value("type").toString().toStdString()});
    if (!report.body) {
        // A page that arrives without its body is asked for again, a few times.
        if (++reloads_ <= reloadLimit) {
            page_->triggerAction(QWebEnginePage::Reload);
            return;
        }
        MsgBox("The interview page " + report.page + " could not be shown.");
        return;
    }
    const iv::PagePatch patch = iv::decorate(report);
    // An index outside the bar, such as a negative one, leaves the selected tab as it is.
    if (patch.tab >= 0 && patch.tab < tabs_->count() && patch.tab != tabs_->currentIndex()) {
        QSignalBlocker b(tabs_);
        tabs_->setCurrentIndex(patch.tab);
    }
    // The patch is encoded twice, first as JSON and then as a string literal, so t1Apply receives
    // a text and not an object.
    page_->runJavaScript(QStringLiteral("window.t1Apply && t1Apply(%1)").arg(jsString(patchJson(patch))),
                         QWebEngineScript::ApplicationWorld);
    // Must run before decoratedPage is set below: syncFormView compares it with the shown page to
    // tell a page newly shown from one decorated again.
    syncFormView();
    callPage("registerEventHandler");
    // The auto-fill message of the identification questions.
    if (report.page == "I2mn3" && edit_ && edit_->showAFRMessage) {
        // Read after syncFormView, which may just have changed the form and copy held in
        // platform::screen().
        const std::string msg = getFieldValue("AFRMsg", platform::screen().form, platform::screen().copy).str();
        if (!msg.empty()) edit_->showAFRMessage(msg);
    }
    // All of this is set before the signal, so that whoever receives pageDecorated finds the state
    // of the new page.
    ++decorations;
    decoratedPage = report.page;
    shown_ = report;
    emit pageDecorated();
}

void InterviewView::namesChanged() {
    // The page is not reloaded: what the person is doing on it stays.
    if (shown_.page.empty()) return;
    // Works from the report kept by completeLoad, so the indexes in this patch are those of the
    // page as it was described then.
    const iv::PagePatch patch = iv::namesPatch(shown_);
    page_->runJavaScript(QStringLiteral("window.t1Apply && t1Apply(%1)").arg(jsString(patchJson(patch))),
                         QWebEngineScript::ApplicationWorld);
}

void InterviewView::syncFormView() {
    // A reference to the shared screen place: what is assigned to it below is at once what other
    // code sees as the form on screen.
    platform::ScreenPlace& at = platform::screen();
    iv::ViewState& st = iv::viewState();
    iv::PageTree* tree = iv::currentTree();
    iv::PageNode* P = tree ? tree->currPage : nullptr;
    bool scrolled = false;
    if (!st.noEditReload && P && edit_) {
        const std::string F = P->formName;
        // A negative index, meaning that no copy is chosen, counts as the first copy.
        const int index = std::max(0, interviewIndexes().interviewFormIndex);
        if (F.empty()) {
            at.copy = 0;
            at.page = 1;
            loadForm("BLANK", 0, 0);
        } else if (st.srcFieldSpouse) {
            // The form view shows the other return's source field it jumped to.
            st.srcFieldSpouse = false;
            // The source field flag serves once, but this one stays set, so later decorations
            // leave the form view alone too until the page hook or reloadProvince clears it.
            st.noEditReload = true;
        } else if ((at.form != F || at.pageChanged || session().currTaxpayer != localTaxpayer_ ||
                    (!P->formField.empty() && at.page != P->formPage(at.copy))) &&
                   st.loadByNavigate && !P->childForm) {
            // A page about one line of the form opens the form on that line's page.
            at.form = F;
            Taxpayer* tp = currentReturn();
            FormBase* d = tp ? tp->form(F) : nullptr;
            // The interview's copy counts only if the form can have several copies and the page is
            // tied to one. With index 2 that gives copy 2 when both hold, otherwise copy 0. The
            // page number below depends on this copy, so the order matters.
            at.copy = (d && d->formMultiFormData && P->fixFormIndex) ? index : 0;
            at.page = P->formPage(at.copy);
            // ... and brings the line into view once the page is there.
            if (!P->formField.empty()) {
                // Stored before loadForm, so that the request is already waiting when the form
                // page arrives; scrolled then keeps the direct scroll at the end from running as
                // well.
                edit_->scrollFormDelay = F;
                edit_->scrollFieldDelay = P->formField;
                scrolled = true;
            }
            loadForm(at.form, at.copy, at.page);
        } else if (at.form == F && P->fixFormIndex && at.copy != index) {
            // The right form is on screen but shows another copy: only the copy changes, and it
            // opens at its first page.
            at.copy = index;
            at.page = 1;
            loadForm(at.form, index, 1);
        } else if (P->childForm && st.loadByNavigate) {
            // Here loadForm looks up the child copy itself, from the page's childFormNum; the
            // index names the parent's copy.
            loadForm(F, index, 1);
        }
        // A page about one line shown anew beside its form already on that
        // line's page: the line is brought into view.
        if (!scrolled && !P->formField.empty() && at.form == F && at.page == P->formPage(at.copy) &&
            decoratedPage != shownPage())
            edit_->scrollToField(P->formField);
    }
    // Kept even if nothing was loaded, so that the next call can tell that the taxpayer has
    // changed since.
    localTaxpayer_ = session().currTaxpayer;
    // Applies even when noEditReload is set. Copy and page are taken from the screen place as they
    // stand; only the form name may come from the interview page.
    if (st.loadByGo && P && edit_) {
        if (!P->formName.empty()) at.form = P->formName;
        loadForm(at.form, at.copy, at.page);
    }
}

void InterviewView::afterDocument() {
    // The shell has just shown the identification form itself: the first
    // page's decoration leaves the form view alone.
    iv::viewState() = {};
    // Set after the reset in the line above, which would otherwise clear it.
    iv::viewState().noEditReload = true;
    iv::PageTree* tree = iv::pageTree(0);
    // Forced, because the new return may start on a page of the same name as the one still shown.
    loadPage(tree && tree->currPage ? tree->currPage->pageName : "I1mn1", true);
}

// ---------------------------------------------------------------- the pane's controls

namespace {
// The splitter the pane stands in, and the pane's place in it.
QSplitter* splitterOf(QWidget* w, int* index) {
    // Climbs from the widget to the nearest splitter. The index is that of the ancestor standing
    // directly in the splitter, which need not be the widget itself; without a splitter the result
    // is null and the index is untouched.
    for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget())
        if (auto* s = qobject_cast<QSplitter*>(child->parentWidget())) {
            *index = s->indexOf(child);
            return s;
        }
    return nullptr;
}
} // namespace

void InterviewView::collapse() {
    if (collapsed_) return;
    int at = -1;
    QSplitter* split = splitterOf(pane_, &at);
    // Taken before anything is hidden, since hiding changes the layout; expand puts these sizes
    // back.
    if (split) expandedSizes_ = split->sizes();
    view_->hide();
    tabs_->hide();
    up_->hide();
    down_->show();
    collapsed_ = true;
    if (!split || at < 0) return;
    // The strip keeps its controls; the form view, next to it, takes the room.
    QWidget* holder = split->widget(at);
    // The size hint is read after the page and tabs are hidden, so it covers the strip alone. The
    // maximum also keeps the splitter from widening the holder while collapsed.
    holder->setMaximumWidth(pane_->sizeHint().width());
    QList<int> sizes = expandedSizes_;
    // With sizes 400 and 800 and a strip 60 wide, 340 is freed and the sizes become 60 and 1140. A
    // pane already narrower than the strip frees nothing, and its neighbour keeps its size.
    const int freed = sizes[at] - holder->maximumWidth();
    sizes[at] = holder->maximumWidth();
    if (at + 1 < sizes.size()) sizes[at + 1] += std::max(0, freed);
    split->setSizes(sizes);
}

void InterviewView::expand() {
    if (!collapsed_) return;
    int at = -1;
    QSplitter* split = splitterOf(pane_, &at);
    // The limit set by collapse has to go before the sizes are restored, or the pane would stay as
    // narrow as the strip.
    if (split && at >= 0) split->widget(at)->setMaximumWidth(QWIDGETSIZE_MAX);
    tabs_->show();
    view_->show();
    down_->hide();
    up_->show();
    collapsed_ = false;
    // The saved sizes fit only if the splitter still holds as many widgets as it did when the pane
    // collapsed.
    if (split && expandedSizes_.size() == split->count()) split->setSizes(expandedSizes_);
}

void InterviewView::setScrZoom(int step) {
    QSignalBlocker b(zoom_);
    // The box is editable, so a step without an entry in its list can be shown as well.
    zoom_->setCurrentText(QString::fromStdString(iv::zoomText(step)));
}

// Returns before the flags are written: the boxes come back from the page later. Without the host
// script the list is empty.
void InterviewView::recordStatus() {
    page_->runJavaScript(QStringLiteral("window.t1CheckBoxes ? t1CheckBoxes() : '[]'"),
                         QWebEngineScript::ApplicationWorld, [](const QVariant& v) {
                             std::vector<std::pair<std::string, bool>> boxes;
                             for (const auto& b : QJsonDocument::fromJson(v.toString().toUtf8()).array())
                                 boxes.emplace_back(b.toObject().value("id").toString().toStdString(),
                                                    b.toObject().value("checked").toBool());
                             Gate::run([boxes] { iv::recordStatus(boxes); });
                         });
}

void InterviewView::reloadProvince() {
    // Lets the form view follow the province page. The load is not forced, so a page already on
    // show is not loaded again.
    iv::viewState().noEditReload = false;
    loadPage(iv::provincePage(), false);
}

// Moves in the browser's history without loadPage, so a dynamic page is not generated again and
// loading_ keeps its old value; the page is still decorated when it finishes loading.
void InterviewView::back() { view_->back(); }

// ---------------------------------------------------------------- the page's events

void InterviewView::pageEvent(int kind, const QString& json) {
    // The bridge answers only pages of the interview folder.
    if (!fromInterviewFolder()) {
        logLine("Interview event from a page outside the interview folder ignored");
        return;
    }
    Gate::run([this, kind, json] {
        // Decoded from text the page has sent, with an empty value for each key it left out.
        const iv::PageElement e = element(json);
        switch (kind) {
        case 0: bridge_.eventLinkClick(e); break;
        case 1: bridge_.eventDragStart(e); break;
        case 2: bridge_.eventDrop(e); break;
        default: bridge_.setFocus(); break;
        }
    });
}

// ---------------------------------------------------------------- Host

void InterviewView::loadForm(const std::string& form, int copy, int page) {
    platform::ScreenPlace& at = platform::screen();
    if (!edit_) return;
    iv::PageTree* tree = iv::currentTree();
    iv::PageNode* P = tree ? tree->currPage : nullptr;
    if (P && P->childForm && form == P->formName && copy >= 0) {
        // The page works on a child copy of the form's copy.
        Taxpayer* tp = currentReturn();
        FormBase* d = tp ? tp->form(form) : nullptr;
        FormData* c = d ? d->copy(static_cast<size_t>(copy)) : nullptr;
        // childFormNum counts from 1, the slots from 0: number 2 is slot 1. A number outside 1 to
        // 3, or a slot without a child, falls through to the plain load at the end.
        const int slot = P->childFormNum - 1;
        FormData* child = (c && slot >= 0 && slot < 3) ? c->childForms[slot] : nullptr;
        if (child && child->parent) {
            // The screen place moves to the child's own form, with the child's position among that
            // form's copies; the page asked for is replaced by page 1.
            at.form = child->parent->formName;
            at.copy = getFormIndex(child->parent->formDatas, child);
            at.page = 1;
            edit_->loadForm(at.form, at.copy, 1);
            return;
        }
    }
    // A negative copy becomes the first one.
    edit_->loadForm(form, std::max(0, copy), page);
}

void InterviewView::markBlock(const std::string& form, const std::string& block, bool afterLoad) {
    if (!edit_) return;
    // A form still loading cannot be marked yet, so form and block are left with the form view for
    // later. Without the delay the block is marked on the form now shown, and the form name is not
    // used.
    if (afterLoad) {
        edit_->showBlockDelay = true;
        edit_->formDelay = form;
        edit_->blockDelay = block;
    } else {
        edit_->setNamedSpan(block);
    }
}

void InterviewView::followReturn() {
    if (!navigate_) return;
    QComboBox* who = navigate_->widgets().cmbTaxpayer;
    {
        // The return has already changed and the box only catches up, so its signals are held
        // back.
        QSignalBlocker b(who);
        if (session().taxpayerNumber == 2 && who->count() > 2) who->setItemText(2, QStringLiteral("Taxpayer 2"));
        // Entry 0 is not a taxpayer: currTaxpayer 0 selects entry 1, and 1 selects entry 2, the
        // one renamed above.
        who->setCurrentIndex(session().currTaxpayer + 1);
    }
    if (navigate_->enableSpouseMenu) navigate_->enableSpouseMenu(session().taxpayerNumber == 2);
    navigate_->refreshTaxpayerTitles();
    navigate_->generateFormList();
}

void InterviewView::showQuickJump() {
    // The outline is rebuilt at each opening, because addToQuickJump skips pages shown while the
    // dock is hidden.
    fillQuickJump();
    dock_->show();
}

namespace {
// Builds an entry with all its descendants. The page name goes into the user role, where
// jumpFromOutline reads it; the title is only for display. The caller has to insert the returned
// item into the tree, which then owns it.
QTreeWidgetItem* outlineItem(const iv::JumpEntry& e) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(e.title)});
    item->setData(0, Qt::UserRole, QString::fromStdString(e.page));
    item->setToolTip(0, QString::fromStdString(e.title));
    if (e.noJump) item->setForeground(0, Qt::lightGray);
    for (const iv::JumpEntry& c : e.children) item->addChild(outlineItem(c));
    return item;
}
} // namespace

void InterviewView::addToQuickJump(const std::string& page) {
    // While the outline is open, a page just shown joins it at its place;
    // the rest of the outline (what the user folded) stays as it is.
    if (!dock_->isVisible() || tree_->topLevelItemCount() == 0) return;
    // addPoint puts the page into jumpRoot_ and answers where; no answer means that there is
    // nothing to insert.
    const auto at = iv::addPoint(jumpRoot_, page);
    if (!at) return;
    QTreeWidgetItem* parent = tree_->topLevelItem(0);
    const iv::JumpEntry* entry = &jumpRoot_;
    // Walks the tree and jumpRoot_ in step, which works only while both have the same shape. A
    // path of 0, 2 with index 1 leads to the third child of the first child, and the new item
    // becomes its second child.
    for (size_t i : at->parentPath) {
        parent = parent ? parent->child(static_cast<int>(i)) : nullptr;
        entry = &entry->children[i];
    }
    if (parent) parent->insertChild(static_cast<int>(at->index), outlineItem(entry->children[at->index]));
}

void InterviewView::fillQuickJump() {
    jumpRoot_ = iv::jumplist();
    tree_->clear();
    // Stands for jumpRoot_ itself and carries no page name, so a click on it ends in
    // jumpFromOutline without a jump.
    auto* top = new QTreeWidgetItem(tree_, {tr("Interview Pages (visited)")});
    for (const iv::JumpEntry& c : jumpRoot_.children) top->addChild(outlineItem(c));
    tree_->expandAll();
}

void InterviewView::jumpFromOutline(QTreeWidgetItem* item) {
    if (!item) return;
    // While an entry stands refused the jump is dropped and the focus goes back to that entry.
    if (validationError) {
        focusRefusedEntry();
        return;
    }
    const std::string page = item->data(0, Qt::UserRole).toString().toStdString();
    if (page.empty()) return;
    // jumpTo can switch the current taxpayer, so the value before it is kept. The controls follow
    // the switch first, then the page loads; an empty target loads nothing.
    const int before = session().currTaxpayer;
    const std::string target = iv::jumpTo(page);
    if (session().currTaxpayer != before) followReturn();
    if (!target.empty()) loadPage(target, true);
}

bool InterviewView::split2Spouse(const std::string& form, int copy) {
    // Without a split function set, the answer is false, the same as a split that was not made.
    if (!splitCopy) return false;
    return splitCopy(form, copy);
}

void InterviewView::refreshList(const std::string& form) {
    page_->runJavaScript(QStringLiteral("window.t1ListHtml ? t1ListHtml(%1) : null").arg(jsString(QString::fromStdString(form))),
                         QWebEngineScript::ApplicationWorld, [this, form](const QVariant& v) {
                             if (v.isNull()) return;
                             // Second of two trips to the page: the first fetched the list as it
                             // stands, and formListHtml builds the new one from it. No result
                             // leaves the list untouched.
                             Gate::run([this, form, present = v.toString().toStdString()] {
                                 auto html = iv::formListHtml(form, present);
                                 if (!html) return;
                                 // Both texts go in with a single arg call, so a "%1" or "%2"
                                 // inside the list's own text is not taken for a placeholder.
                                 page_->runJavaScript(QStringLiteral("window.t1SetList && t1SetList(%1, %2)")
                                                          .arg(jsString(QString::fromStdString(form)),
                                                               jsString(QString::fromStdString(*html))),
                                                      QWebEngineScript::ApplicationWorld);
                             });
                         });
}

void InterviewView::generateFormList() {
    if (navigate_) navigate_->generateFormList();
}

void InterviewView::documentChanged() {
    if (edit_) edit_->documentChanged();
}

void InterviewView::focusRefusedEntry() {
    if (!edit_) return;
    EditForward& f = edit_->editForward();
    // No refused field, nothing to go back to.
    if (f.currValidField.empty()) return;
    // The flag is up only around the forced blur, so that leaving the field here is not answered
    // like the user leaving it; it is down again before the focus is set.
    f.stopResponse2Blur = true;
    f.forceBlur();
    f.stopResponse2Blur = false;
    f.setInputElementFocus(f.currValidField);
}

} // namespace t1app
