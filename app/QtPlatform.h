// The desktop's services to the core, on Qt: alerts, the status line, open
// and save panels, the user's browser, the clock, user defaults, the system
// log and HTTPS. The form view and the navigator install their own hooks.
#pragma once

#include "app/WatchedRequest.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QLabel;
class QNetworkAccessManager;
class QSslConfiguration;
class QWidget;

namespace t1app {

// A modal alert. The toolkit's message box runs a nested event loop; the
// model is marked busy meanwhile, so page events, network replies and timers
// that arrive wait until the alert is answered and the model has returned.
class QtAlerts final : public platform::Alerts {
public:
    int runAlert(const std::string& title, const std::string& message, const std::string& body,
                 const std::vector<std::string>& buttons) override;
    int runAlertWithDefault(const std::string& title, const std::string& message, const std::string& body,
                            const std::vector<std::string>& buttons, size_t defaultButton) override;
    QPointer<QWidget> parent;

    // Tests answer alerts without showing them: the function gets the
    // alert's texts and answers the button's index.
    struct Shown {
        std::string title, message, body;
        std::vector<std::string> buttons;
        size_t defaultButton = 0;   // the button Enter presses
    };
    std::function<int(const Shown&)> scripted;

private:
    int show(const Shown& alert);
};

// The label shows the last text once the event loop runs again: a store
// sets "Calculating..." and clears it within one event, and the status bar
// is not laid out and drawn twice for a text no one could see.
class QtStatusLine final : public platform::StatusLine {
public:
    void info(const std::string& text) override;
    QPointer<QLabel> label;
    std::string text;

private:
    QPointer<QLabel> queuedFor_;   // the label whose update is queued
};

class QtPanels final : public platform::Panels {
public:
    std::optional<std::string> openPanel(const std::string& title, const std::string& directory,
                                         const std::vector<std::string>& extensions) override;
    std::optional<std::string> savePanel(const std::string& title, const std::string& directory,
                                         const std::string& suggestedName,
                                         const std::vector<std::string>& extensions) override;
    QPointer<QWidget> parent;
    // Tests answer panels without showing them.
    std::function<std::optional<std::string>(bool save, const std::string& title)> scripted;
    // The dialog's filter for the extensions: the kind of file and its patterns.
    static QString filterFor(const std::vector<std::string>& extensions);
};

// Opens http and https addresses in the user's browser; nothing else.
class QtBrowser final : public platform::Browser {
public:
    bool openUrl(const std::string& url) override;
    static bool allowed(const std::string& url);
    // Tests record the addresses instead of opening them.
    std::function<void(const std::string&)> scripted;
};

class QtClock final : public platform::Clock {
public:
    platform::Date today() override;
    std::chrono::system_clock::time_point now() override;
};

class QtDefaults final : public platform::Defaults {
public:
    std::optional<std::string> get(const std::string& key) override;
    void set(const std::string& key, const std::string& value) override;
};

// The system log; the last lines are also kept in memory for the tests.
class QtSysLog final : public platform::SysLog {
public:
    QtSysLog();
    void log(const std::string& line) override;
    std::deque<std::string> recent;
};

// The setting naming a PEM file of roots trusted beside the system's (a
// test service's authority), for every HTTPS request of the program.
inline constexpr const char* kExtraRootKey = "CraExtraRootCA";
// The system's roots plus the setting's, the peer always verified.
QSslConfiguration trustedRoots();

// HTTPS GET with the toolkit's certificate checks against trustedRoots();
// plain http is refused. The whole answer must come within `seconds` (a
// server that sends a byte now and then does not keep the wait going) and
// stay within `maxAnswer` bytes, read as it comes; otherwise the request
// fails (app/WatchedRequest.h). The answer is delivered through the gate,
// so it waits while the model is busy.
class QtHttp final : public QObject, public platform::Http {
    Q_OBJECT
public:
    QtHttp();
    void get(const std::string& url, std::function<void(std::optional<std::string>)> done) override;
    void cancel(const std::string& url) override;
    int seconds = 30;
    qint64 maxAnswer = 1024 * 1024;
private:
    QNetworkAccessManager* nam_;
    std::vector<std::pair<std::string, QPointer<WatchedReply>>> inFlight_;
};

// A wait of the core (a save waiting for another save's lock) as a sheet
// over the window: its title and text say what the save waits for, and its
// button "Stop waiting" ends the wait (the save is then refused, the
// changes kept). Meanwhile the event loop runs, so the window repaints and
// answers; the sheet holds off the window's input, and the model is marked
// busy for the whole wait, so page events, network replies and timers that
// arrive are delivered once it has returned, as with an alert.
class QtWaits final : public platform::Waits {
public:
    QtWaits();
    ~QtWaits() override;
    void begin(const std::string& what) override;
    bool keepWaiting(std::chrono::milliseconds slice) override;
    void end() override;
    QPointer<QWidget> parent;
    // The sheet while a wait is on (tests press its button).
    QDialog* sheet() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// All of them, installed together.
struct QtServices {
    QtAlerts alerts;
    QtStatusLine status;
    QtPanels panels;
    QtBrowser browser;
    QtClock clock;
    QtDefaults defaults;
    QtSysLog log;
    QtHttp http;
    QtWaits waits;
    // Installs them; hooks of the views are added by the views.
    void install(platform::FormViewHooks* formView, platform::NavigatorHooks* navigator);
};

} // namespace t1app
