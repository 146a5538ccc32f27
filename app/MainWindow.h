// The main window: the navigator on the left, the form view with its page
// label and tabs on the right, the status line at the bottom. It owns the
// controllers and runs the start-up sequence.
#pragma once

#include "app/InterviewPane.h"
#include "model/Globals.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QWebEngineView;

namespace t1app {

class AppDelegate;
class MenuCommands;
class NotesPanel;
class ViewChart;
struct QtServices;
class ViewEdit;
class ViewNavigate;
class ViewSearch;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        QString appDir;              // the folder holding the application's config/
        t1::ModelOptions model;      // the registry and catalogue to build
        QString installDir;          // a ready working folder (tests); else prepared in the cache
        MakeInterviewPane interviewPane;   // the interview pane; none without it
    };
    MainWindow(QtServices& services, Options options);
    ~MainWindow() override;

    // The start-up sequence: document, model, working folder, lists,
    // navigator, identification form.
    void startUp();

    ViewEdit* edit() const { return edit_; }
    ViewNavigate* navigator() const { return navigate_; }
    ViewSearch* search() const { return search_; }
    MenuCommands* commands() const { return commands_; }
    ViewChart* chart() const { return chart_; }
    InterviewPane* interview() const { return interview_; }
    // The Auto-fill notes panel (made when first shown).
    NotesPanel* notesPanel() const { return notes_; }
    AppDelegate* delegate() const { return delegate_; }
    QtServices& services() const { return services_; }
    // Form > Split T3/T5/S3A between Spouses: enabled for a couple.
    QAction* mnuFormSpouse = nullptr;

    // Opens a form from the form search (or other choosers): a form of the
    // catalogue is shown, switched on when it is not in use yet.
    void selector(const std::string& form);
    // Shows a help page of the help folder.
    void showHelp(const QString& file);
    void updateTitle();
    // The views after another return was read or a new one started (then
    // the identification form is shown), or after the return was filled in.
    void afterDocument(bool toIdentification = true);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QtServices& services_;
    Options options_;
    ViewEdit* edit_ = nullptr;
    ViewNavigate* navigate_ = nullptr;
    ViewSearch* search_ = nullptr;
    AppDelegate* delegate_ = nullptr;
    MenuCommands* commands_ = nullptr;
    ViewChart* chart_ = nullptr;
    InterviewPane* interview_ = nullptr;
    NotesPanel* notes_ = nullptr;
    bool quitting_ = false;
    bool closeWaiting_ = false;   // a close asked while the model was busy
    void buildMenus();
    void installLinks();
    void installInterview();
};

} // namespace t1app
