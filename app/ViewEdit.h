// The editing controller: the form view (one HTML page per form page),
// its status line, page label and page tabs. It chooses and loads the page
// of a form copy, fills it from the model, marks places and fields on it,
// carries a jump over a page load, applies the zoom list, and holds the
// script bridge through which every edit arrives.
#pragma once

#include "app/EditForward.h"
#include "app/PageMirror.h"
#include "app/ZoomLists.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointF>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QToolButton;
class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace t1 {
class FieldData;
class FormData;
} // namespace t1

namespace t1app {

class LocalOnly;
class SafePage;
class ViewNavigate;

class ViewEdit final : public QObject, public platform::FormViewHooks {
    Q_OBJECT
public:
    struct Widgets {
        QWebEngineView* view = nullptr;
        QLabel* infoBox = nullptr;
        QLabel* lblPage = nullptr;
        QWidget* tabPage = nullptr;      // holds the page tab buttons
        QToolButton* pageArrowLeft = nullptr;
        QToolButton* pageArrowRight = nullptr;
        QWidget* window = nullptr;
    };
    static constexpr int kTabs = 9;

    explicit ViewEdit(const Widgets& w, QObject* parent = nullptr);
    ~ViewEdit() override;

    // --- folders (set once at start-up) ---
    void setInstallDir(const QString& dir);
    QString installDir, formDir, helpDir, stepDir, interviewDir, printDir;
    // Reads the zoom and on-hold lists of the working folder.
    void readLists();

    // --- pages ---
    void loadForm(const std::string& form, int copy = 0, int page = 0);
    // Shows the identification form; `keepPlace` keeps the scroll position
    // when it is on screen already.
    void loadID(bool keepPlace = false);
    void loadUrl(const QString& path);
    std::string idFormName(const std::string& form, int page = 0) const;
    // The field a form opens at when no page is asked for ("" for its first
    // page): T1032 of the spouse's return opens at line 22.
    std::string openingField(const std::string& form) const;
    void restoreValue();
    // The rows of questions that belong to another province than the
    // return's are not shown.
    void hideOtherProvinces();
    // The status line.
    void info(const std::string& text);
    // The copy on screen (the place's form and copy, of the current return), or null.
    t1::FormData* currentCopy() const;
    // The pages of the copy shown that hold a field, in order ({1} when
    // none does).
    std::vector<int> pagesShown() const;
    // A field's display text in the user's separators (numbers only).
    std::string displayText(const t1::FieldData& f, const std::string& modelDisplay) const;
    std::string displayText(const t1::FieldData& f) const;
    QWidget* window() const { return w_.window; }
    // The browser view, or null once it is gone.
    QWebEngineView* view() const;
    // The page's own functions (registerEventHandler, forceBlur, ...).
    void runPageFunction(const QString& fn);
    void runPageFunction(const QString& fn, const std::string& arg);
    // Sends what changed on the page since the last refresh.
    void flushPatch();
    // Calls `done` once the page has run everything sent to it so far (the
    // last patch applied): what it reports after that, it reports of the
    // page as the patch left it. Not called when the page goes first.
    void whenPageCaughtUp(std::function<void()> done);
    PageMirror& mirror() { return mirror_; }
    EditForward& editForward() { return forward_; }
    // The user typed into (or chose in) the elements of that name.
    void noteTyped(const std::string& name, const std::string& value);

    // --- FormViewHooks ---
    // Which form, copy and page the view shows (the shell's; the layers below
    // reach it as platform::screen()).
    platform::ScreenPlace& place() override { return place_; }
    void setFocus() override;
    void addField4ReFile(void* field, const std::string& oldDisplay) override;
    void refresh() override;
    bool commitPending() override;
    void fieldNote(const std::string& form, int copy, const std::string& field, const std::string& text) override;

    // --- guards: commit the entry being typed; false when it was refused ---
    bool validateField1();
    bool validateField();

    // --- marks and jumps ---
    void setNamedSpan(const std::string& name);
    void clearSpan();
    void scrollToTD(const std::string& name);
    void showField(const std::string& form, const std::string& field, int mode);
    // Takes every field mark off the page shown.
    void clearFieldMarks();
    void scrollToField(const std::string& field);
    std::string formDelay, blockDelay, fieldDelay;
    int colorDelay = 0;
    bool showBlockDelay = false, showFieldDelay = false;
    // A field brought into view, without a mark or the focus, once the next
    // page of its form has loaded (a page about one line of a long form).
    std::string scrollFormDelay, scrollFieldDelay;

    // --- page tabs ---
    int pageBase = 0;
    bool freezePageBase = false;
    void tabPage_Click(int segment);
    void leftPageButton_Click();
    void rightPageButton_Click();
    // The labels of the tab buttons shown, and the selected one (-1 none).
    std::vector<std::string> tabLabels() const;
    int selectedTab() const;

    // --- zoom ---
    ZoomTable zoom;
    void setScrRate();
    // Shows the step applied (the interview pane's zoom box).
    std::function<void(int step)> showZoom;
    void setScrRate1(int rate);
    void setPrtRate() {}

    // --- links to the other views ---
    ViewNavigate* navigator = nullptr;
    void refreshChart();
    void documentChanged();
    std::function<void()> onDocumentChanged;
    std::function<void(const QString& helpFile)> openHelp;
    std::function<void(const std::string& text)> showAFRMessage;

    // A page for another view of the application, under the same rules
    // (local pages of the configuration folder only, links as here).
    // A page on the form view's profile for another view (help, terms);
    // the pages still alive when this controller goes are deleted first.
    SafePage* makePage(QObject* parent);
    LocalOnly* localOnly() const { return local_; }

    // --- load state (tests wait on pageReady) ---
    int loadsCompleted = 0;
    std::string loadedPage;   // the page name of the last page loaded
    int reloadLimit = 3;      // reloads of a page that arrives without a body

signals:
    void pageReady();
    void pageFailed();

private:
    Widgets w_;
    QPointer<QWebEngineView> view_;
    QList<QPointer<SafePage>> madePages_;
    QWebEngineProfile* profile_ = nullptr;
    LocalOnly* local_ = nullptr;
    SafePage* page_ = nullptr;
    QWebChannel* channel_ = nullptr;
    EditForward forward_;
    PageMirror mirror_;
    std::vector<QToolButton*> tabs_;
    int generation_ = 0;
    int completedGeneration_ = -1;   // the last load whose end was seen
    QString requested_;   // the page file the current load is for (clean path)
    std::optional<QPointF> placeToRestore_;
    // The choice whose change drew the page again: the field after it takes
    // the focus once the page is in.
    std::string focusAfter_;
    // The opening field of the form being loaded: it takes the focus once
    // the page is in.
    std::string focusOnLoad_;
    int reloads_ = 0;
    bool loaded_ = false;
    platform::ScreenPlace place_;
    QString hostScript_;

    void installScripts();
    void loadPageFile(const QString& path);
    void onLoadFinished(bool ok);
    void completeLoad(const QString& answer, int generation, int probes);
    // Asks the page what it holds for the load of that generation; later:
    // after a short wait, while the load is current and has not ended.
    static constexpr int kProbes = 40;
    void describe(int generation, int probes);
    void describeLater(int generation, int probes);
    // The page's answer at a load's end is about another document than the
    // one this load asked for, or about this one before it is complete.
    bool describesAnotherLoad(const QString& answer) const;
    void layoutTabs();
    void labelTabs();
    void applyZoom();
    std::string rowTitle(bool caseInsensitive) const;
};

// What the status line says while the form is on screen ("" for nothing):
// T1032 of the spouse's return names whose election it is and where the
// taxpayer's own election belongs.
std::string formNotice(const std::string& form);

// The user's separators from the system locale, as the model keeps them.
void takeSeparatorsFromLocale();

// A question of the identification form that only a resident of another
// province than `province` answers ("" asks every one).
bool otherProvincesQuestion(const std::string& form, const std::string& field, const std::string& province);

} // namespace t1app
