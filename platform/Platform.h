// The services a desktop gives the calculation core. The core talks only to
// these interfaces; the desktop implements them on Qt, tests with a scripted
// double. Nothing here may include anything but the standard library.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Modal alerts. Buttons are given in order; the answer is the index of the
// button pressed (-1 when the alert was closed without one).
class Alerts {
public:
    virtual ~Alerts() = default;
    virtual int runAlert(const std::string& title, const std::string& message,
                         const std::string& body,
                         const std::vector<std::string>& buttons) = 0;
    // The same, with the button that Enter presses named (runAlert's is the
    // first): a question whose safe answer is not the first button. An
    // implementation without that choice shows it as runAlert does.
    virtual int runAlertWithDefault(const std::string& title, const std::string& message,
                                    const std::string& body, const std::vector<std::string>& buttons,
                                    size_t defaultButton) {
        (void)defaultButton;
        return runAlert(title, message, body, buttons);
    }
};

// The status line of the main window.
class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void info(const std::string& text) = 0;
};

// Open and save panels. An empty optional means the user cancelled.
class Panels {
public:
    virtual ~Panels() = default;
    virtual std::optional<std::string> openPanel(const std::string& title,
                                                 const std::string& directory,
                                                 const std::vector<std::string>& extensions) = 0;
    virtual std::optional<std::string> savePanel(const std::string& title,
                                                 const std::string& directory,
                                                 const std::string& suggestedName,
                                                 const std::vector<std::string>& extensions) = 0;
};

// Opens an http or https address in the user's browser. Callers have
// already checked the scheme; implementations check again.
class Browser {
public:
    virtual ~Browser() = default;
    virtual bool openUrl(const std::string& url) = 0;
};

// Calendar date.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() = 0;                       // local calendar date
    virtual std::chrono::system_clock::time_point now() = 0;
};

// Persistent user defaults (last folder used and the like).
class Defaults {
public:
    virtual ~Defaults() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
};

// The system log. There is no log file and no level.
class SysLog {
public:
    virtual ~SysLog() = default;
    virtual void log(const std::string& line) = 0;
};

// A plain HTTPS GET with certificate checks; the answer arrives later on the
// main thread (the callback gets the body, or nullopt on any failure).
class Http {
public:
    virtual ~Http() = default;
    virtual void get(const std::string& url,
                     std::function<void(std::optional<std::string>)> done) = 0;
    // Stops the requests to `url` under way: each connection is closed at
    // once, and its callback gets nullopt later.
    virtual void cancel(const std::string& url) { (void)url; }
};

// A wait the person sees and may end: the core waiting on something
// outside it (a save lock another program or user holds). The window goes
// on repainting and answering while it waits, says what it waits for, and
// offers to stop waiting.
class Waits {
public:
    virtual ~Waits() = default;
    // The wait begins; `what` says what it waits for, in words for the
    // person that follow "Waiting for" ("another save of a.X24 to end",
    // perhaps with more in brackets after it), and may say after a blank
    // line what stopping the wait leaves, where that is not the person's
    // changes unsaved (a printed PDF not written).
    virtual void begin(const std::string& what) { (void)what; }
    // Called every little while until the wait ends: lets the window answer
    // for about `slice` (the default sleeps it); false once the person chose
    // to stop waiting.
    virtual bool keepWaiting(std::chrono::milliseconds slice);
    // The wait is over, whatever ended it.
    virtual void end() {}
};

// Which form, copy and page the form view shows. The shell's form view
// holds it; the layers below the shell read and move it only through
// formView().place() (a headless run gets a stand-in of its own).
struct ScreenPlace {
    std::string form;            // "ID", "BLANK" or a form's name
    int copy = 0;                // the copy of a form with several
    int page = 0;                // the page of the copy
    bool pageChanged = false;    // the interview's last move changed the page

    void moveTo(std::string toForm, int toCopy, int toPage) {
        form = std::move(toForm);
        copy = toCopy;
        page = toPage;
    }
};

// Hooks into the windows of the shell that the core calls back. Every
// method has a do-nothing default so a headless run needs none of them.
class FormViewHooks {
public:
    virtual ~FormViewHooks() = default;
    virtual ScreenPlace& place();
    virtual void setFocus() {}                        // give focus back to the form page
    // Commits the entry the user is typing, if any; false when it was refused.
    virtual bool commitPending() { return true; }
    virtual void addField4ReFile(void* /*field*/, const std::string& /*oldDisplay*/) {}
    virtual void pageIndexChanged() {}
    virtual void refresh() {}
    // Advice on an entry just accepted, shown beside the field (copy `copy`
    // of `form`) where it takes no keyboard from the person typing on;
    // nothing when the view does not show that copy.
    virtual void fieldNote(const std::string& /*form*/, int /*copy*/, const std::string& /*field*/,
                           const std::string& /*text*/) {}
};

class NavigatorHooks {
public:
    virtual ~NavigatorHooks() = default;
    virtual void generateFormList() {}
};

class InterviewHooks {
public:
    virtual ~InterviewHooks() = default;
    virtual void refresh() {}
};

class ChartHooks {
public:
    virtual ~ChartHooks() = default;
    virtual void redraw() {}
};

// The set of services in force. Any member left null falls back to a quiet
// default (alerts answer their first button, the log goes to stderr).
struct Services {
    Alerts* alerts = nullptr;
    StatusLine* status = nullptr;
    Panels* panels = nullptr;
    Browser* browser = nullptr;
    Clock* clock = nullptr;
    Defaults* defaults = nullptr;
    SysLog* log = nullptr;
    Http* http = nullptr;
    Waits* waits = nullptr;
    FormViewHooks* formView = nullptr;
    NavigatorHooks* navigator = nullptr;
    InterviewHooks* interview = nullptr;
    ChartHooks* chart = nullptr;
};

// Installs the services (a copy is kept; the objects must outlive their use).
void install(const Services& s);
Services& services();

// Shorthands that apply the defaults.
Alerts& alerts();
StatusLine& status();
Panels& panels();
Browser& browser();
Clock& clock();
Defaults& defaults();
SysLog& syslog();
Http& http();
Waits& waits();
FormViewHooks& formView();
NavigatorHooks& navigator();
InterviewHooks& interviewView();
ChartHooks& chart();
// The place the form view shows (formView().place()).
ScreenPlace& screen();

// printf-free logging helper used everywhere in the core.
void log(const std::string& line);

} // namespace platform
