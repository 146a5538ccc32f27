// The main window shared by the window tests, and what they need to drive
// it: waiting for a page, running a script in the page, typing into an
// input, answering alerts.
#pragma once

#include "app/MainWindow.h"
#include "app/QtPlatform.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace t1app::test {

// The folder that holds the tests' own cache, configuration and data
// folders (made fresh for each run, removed after it).
extern QString privateFolder;

class Harness {
public:
    // The window, started once (model, working folder, identification form).
    static Harness& get();
    static void shutDown();

    MainWindow& window() { return *window_; }
    ViewEdit& edit();
    ViewNavigate& nav();
    QtServices& services() { return *services_; }

    // Runs the event loop until pred holds or the time is up.
    static bool waitFor(const std::function<bool()>& pred, int ms = 30000);
    // Waits for the page load that the action starts.
    bool loaded(const std::function<void()>& action, int ms = 40000);
    // A script's result in the page's own world.
    QVariant js(const QString& script, int ms = 20000);
    std::string value(const std::string& input);
    std::string activeInput();
    // Focuses the input, types the text (reported as typed) and leaves it.
    void type(const std::string& input, const std::string& text, bool leave = true);

    // Alerts are answered from this queue (index of the button; "OK" and
    // "Yes" are 0), and recorded.
    std::vector<int> answers;
    std::vector<std::string> alerts;
    // Waits until every event the model held back has been delivered.
    void settle();

    // Starts from a fresh pair of returns.
    void freshModel();

private:
    Harness();
    std::unique_ptr<QtServices> services_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace t1app::test
