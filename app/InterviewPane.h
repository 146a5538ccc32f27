// What the main window needs of the interview pane beside the form view.
// The interview view (interview/view) is built on the shell and implements
// it; the window is handed a maker of the pane, so the shell includes
// nothing of the interview view.
#pragma once

#include <functional>
#include <string>

class QDockWidget;
class QString;
class QWidget;

namespace t1app {

class ViewEdit;
class ViewNavigate;

class InterviewPane {
public:
    virtual ~InterviewPane() = default;

    // The pane, and the Quick Jump dock the window docks on its right.
    virtual QWidget* widget() const = 0;
    virtual QDockWidget* quickJumpDock() const = 0;
    // The interview folder (ending in "/"); the pane loads nothing else.
    virtual void setFolder(const QString& folder) = 0;
    // After a new or opened return: the current page of the taxpayer's tree.
    virtual void afterDocument() = 0;
    // A return's name changed (on the identification form): the page's
    // captions of the persons follow.
    virtual void namesChanged() {}

    // A button's action runs the menu command of that name.
    std::function<void(const std::string& action)> runCommand;
    // Shares a copy with the spouse through the form view's command.
    std::function<bool(const std::string& form, int copy)> splitCopy;
};

// Makes the pane inside `parent`, working the form view through `edit` and
// `navigate`; the pane is owned by `parent`.
using MakeInterviewPane = std::function<InterviewPane*(QWidget* parent, ViewEdit* edit, ViewNavigate* navigate)>;

} // namespace t1app
