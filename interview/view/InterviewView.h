// The interview view beside the form view: it shows one interview page of
// the working configuration folder's interview folder, has generated pages
// written before they load, decorates each loaded page with one patch, keeps
// the form view on the copy the page is about and hands the page's events to
// the bridge. Quick Jump is a dock with the outline of the visited pages.
#pragma once

#include "app/InterviewPane.h"
#include "interview/Bridge.h"
#include "interview/Decoration.h"
#include "interview/QuickJump.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QDockWidget;
class QTabBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace t1app {

class LocalOnly;
class SafePage;
class ViewEdit;
class ViewNavigate;
class InterviewView;

// What the pages see as "InterviewForward": these four calls and no other.
class InterviewBridgeObject final : public QObject {
    Q_OBJECT
public:
    explicit InterviewBridgeObject(InterviewView* view) : view_(view) {}
public slots:
    void eventLinkClick(const QString& element);
    void eventDragStart(const QString& element);
    void eventDrop(const QString& element);
    void setFocus();
private:
    InterviewView* view_;
};

class InterviewView final : public QObject, public t1::interview::Host, public InterviewPane {
    Q_OBJECT
public:
    InterviewView(QWidget* parent, ViewEdit* edit, ViewNavigate* navigate);
    ~InterviewView() override;

    // The pane: the section tabs above the page.
    QWidget* widget() const override;
    QTabBar* sections() const { return tabs_; }
    QDockWidget* quickJumpDock() const override { return dock_; }
    // The interview folder (ending in "/"); the view loads nothing else.
    void setFolder(const QString& folder) override;
    const QString& folder() const { return folder_; }

    // --- t1::interview::Host ---
    std::string shownPage() override;
    void loadPage(const std::string& page, bool force) override;
    void refresh() override;
    void callPage(const std::string& function) override;
    void hidePopup() override;
    void loadForm(const std::string& form, int copy, int page) override;
    void markBlock(const std::string& form, const std::string& block, bool afterLoad) override;
    void followReturn() override;
    void showQuickJump() override;
    void addToQuickJump(const std::string& page) override;
    bool split2Spouse(const std::string& form, int copy) override;
    void refreshList(const std::string& form) override;
    void generateFormList() override;
    void focusRefusedEntry() override;
    void documentChanged() override;

    // After a new or opened return: the current page of the taxpayer's tree.
    void afterDocument() override;
    void namesChanged() override;

    // --- the pane's controls ---
    // Collapses the interview pane to its control strip, the form view taking
    // its room; expands it back to where it was. A page load changes neither.
    void collapse();
    void expand();
    bool collapsed() const { return collapsed_; }
    // Shows the zoom step the form view applies ("+3", "0", "-2").
    void setScrZoom(int step);
    QComboBox* zoomBox() const { return zoom_; }

    // The page's check boxes into the current return's flags.
    void recordStatus();
    // The first page of the province of residence's page set.
    void reloadProvince();
    // One page back in the view's history.
    void back();

    t1::interview::Bridge& bridge() { return bridge_; }
    // A page's event, from the page's script (JSON of the element).
    void pageEvent(int kind, const QString& element);

    // --- load state (tests wait on it) ---
    int decorations = 0;          // completed decorations
    std::string decoratedPage;    // the page of the last decoration
    int reloadLimit = 3;          // reloads of a page that arrives without a body

signals:
    void pageDecorated();

private:
    ViewEdit* edit_;
    ViewNavigate* navigate_;
    QWebEngineProfile* profile_ = nullptr;
    LocalOnly* local_ = nullptr;
    SafePage* page_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QWidget* pane_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    bool collapsed_ = false;
    QList<int> expandedSizes_;    // the splitter's sizes before the pane collapsed
    QWebChannel* channel_ = nullptr;
    InterviewBridgeObject object_;
    t1::interview::Bridge bridge_;
    QDockWidget* dock_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    t1::interview::JumpEntry jumpRoot_;   // what the outline shows
    QString folder_;
    QString hostScript_;
    std::string loading_;         // the page asked for last
    t1::interview::PageReport shown_;   // what the page decorated last reported (none while one loads)
    int reloads_ = 0;
    int localTaxpayer_ = 0;

    void installScripts();
    void onLoadFinished(bool ok);
    void completeLoad(const QString& report);
    void syncFormView();
    void fillQuickJump();
    void jumpFromOutline(QTreeWidgetItem* item);
    bool fromInterviewFolder() const;
};

} // namespace t1app
