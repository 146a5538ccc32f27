// A scripted stand-in for the desktop, for tests: alerts are answered from a
// queue, and every call is recorded so a test can check what the user saw.
#pragma once

#include "platform/Platform.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace platform::testing {

struct AlertCall {
    std::string title;
    std::string message;
    std::string body;
    std::vector<std::string> buttons;
    size_t defaultButton = 0;   // the button Enter presses
};

struct FieldNoteCall {
    std::string form;
    int copy = 0;
    std::string field, text;
};

class ScriptedPlatform final : public Alerts,
                               public StatusLine,
                               public Panels,
                               public Browser,
                               public Clock,
                               public Defaults,
                               public SysLog,
                               public Http,
                               public Waits,
                               public FormViewHooks,
                               public NavigatorHooks,
                               public InterviewHooks,
                               public ChartHooks {
public:
    // Installs this double as the process's services; the destructor puts
    // the previous services back.
    ScriptedPlatform();
    ~ScriptedPlatform() override;
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    // --- scripting ---
    std::deque<int> alertAnswers;                 // button index per alert; empty: first button
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::map<std::string, std::optional<std::string>> httpAnswers;  // url -> body
    Date todayIs{2025, 3, 1};
    // A wait is stopped, as the person's "Stop waiting" does, once it has
    // been kept this many slices (-1: never).
    int stopWaitingAfter = -1;

    // --- records ---
    std::vector<AlertCall> alertsShown;
    std::vector<std::string> statusTexts;
    std::vector<std::string> urlsOpened;
    std::vector<std::string> logLines;
    std::vector<std::string> httpRequests;
    int focusCalls = 0;
    int navigatorRebuilds = 0;
    int chartRedraws = 0;
    int refile = 0;
    std::vector<FieldNoteCall> fieldNotes;
    std::vector<std::string> waitsBegun;   // what each wait said it waits for
    int waitSlices = 0;                    // keepWaiting calls, all waits
    int waitsEnded = 0;

    std::string lastAlertBody() const { return alertsShown.empty() ? std::string() : alertsShown.back().body; }
    bool logged(const std::string& part) const;

    // Alerts
    int runAlert(const std::string& title, const std::string& message, const std::string& body,
                 const std::vector<std::string>& buttons) override;
    int runAlertWithDefault(const std::string& title, const std::string& message, const std::string& body,
                            const std::vector<std::string>& buttons, size_t defaultButton) override;
    // StatusLine
    void info(const std::string& text) override { statusTexts.push_back(text); }
    // Panels
    std::optional<std::string> openPanel(const std::string&, const std::string&,
                                         const std::vector<std::string>&) override;
    std::optional<std::string> savePanel(const std::string&, const std::string&, const std::string&,
                                         const std::vector<std::string>&) override;
    // Browser
    bool openUrl(const std::string& url) override { urlsOpened.push_back(url); return true; }
    // Clock
    Date today() override { return todayIs; }
    std::chrono::system_clock::time_point now() override { return std::chrono::system_clock::now(); }
    // Defaults
    std::optional<std::string> get(const std::string& key) override;
    void set(const std::string& key, const std::string& value) override { defaults_[key] = value; }
    // SysLog
    void log(const std::string& line) override { logLines.push_back(line); }
    // Http
    void get(const std::string& url, std::function<void(std::optional<std::string>)> done) override;
    // Waits
    void begin(const std::string& what) override {
        waitsBegun.push_back(what);
        slicesThisWait_ = 0;
    }
    bool keepWaiting(std::chrono::milliseconds slice) override;
    void end() override { ++waitsEnded; }
    // Hooks
    void setFocus() override { ++focusCalls; }
    void addField4ReFile(void*, const std::string&) override { ++refile; }
    void fieldNote(const std::string& form, int copy, const std::string& field, const std::string& text) override {
        fieldNotes.push_back({form, copy, field, text});
    }
    void generateFormList() override { ++navigatorRebuilds; }
    void redraw() override { ++chartRedraws; }

private:
    Services previous_;
    std::map<std::string, std::string> defaults_;
    int slicesThisWait_ = 0;
};

} // namespace platform::testing
