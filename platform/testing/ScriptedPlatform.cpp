/*
 * Stands in for all the services at once: the constructor installs the object under each role, and
 * its lifetime is the time the script is in force. Calls are recorded first and then answered from
 * what the test queued, with a fixed answer once a queue runs dry.
 */
#include "platform/testing/ScriptedPlatform.h"

#include <thread>

namespace platform::testing {

ScriptedPlatform::ScriptedPlatform() : previous_(services()) {
    Services s;
    s.alerts = this;
    s.status = this;
    s.panels = this;
    s.browser = this;
    s.clock = this;
    s.defaults = this;
    s.log = this;
    s.http = this;
    s.waits = this;
    s.formView = this;
    s.navigator = this;
    s.interview = this;
    s.chart = this;
    install(s);
}

// Puts back the set copied before the install, so nested doubles must go in the reverse order of
// their making.
ScriptedPlatform::~ScriptedPlatform() { install(previous_); }

bool ScriptedPlatform::logged(const std::string& part) const {
    for (const auto& l : logLines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

int ScriptedPlatform::runAlert(const std::string& title, const std::string& message,
                               const std::string& body, const std::vector<std::string>& buttons) {
    alertsShown.push_back({title, message, body, buttons});
    if (alertAnswers.empty()) return buttons.empty() ? -1 : 0;
    int a = alertAnswers.front();
    alertAnswers.pop_front();
    return a;
}

int ScriptedPlatform::runAlertWithDefault(const std::string& title, const std::string& message,
                                          const std::string& body, const std::vector<std::string>& buttons,
                                          size_t defaultButton) {
    const int a = runAlert(title, message, body, buttons);
    // runAlert has just added this alert's record, so the last one is the one to complete.
    alertsShown.back().defaultButton = defaultButton;
    return a;
}

std::optional<std::string> ScriptedPlatform::openPanel(const std::string&, const std::string&,
                                                       const std::vector<std::string>&) {
    // An empty queue answers as a cancelled panel does; so does a queued nullopt, which uses up
    // its turn.
    if (openAnswers.empty()) return {};
    auto a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

std::optional<std::string> ScriptedPlatform::savePanel(const std::string&, const std::string&,
                                                       const std::string&,
                                                       const std::vector<std::string>&) {
    if (saveAnswers.empty()) return {};
    auto a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

std::optional<std::string> ScriptedPlatform::get(const std::string& key) {
    auto it = defaults_.find(key);
    if (it == defaults_.end()) return {};
    return it->second;
}

void ScriptedPlatform::get(const std::string& url, std::function<void(std::optional<std::string>)> done) {
    httpRequests.push_back(url);
    std::optional<std::string> body;
    auto it = httpAnswers.find(url);
    if (it != httpAnswers.end()) body = it->second;
    // A url without a scripted answer gives nullopt, as a failure would. The callback runs before
    // get returns.
    if (done) done(body);
}

bool ScriptedPlatform::keepWaiting(std::chrono::milliseconds slice) {
    ++waitSlices;
    // With a limit of 2, two calls sleep and go on and the third gives false; 0 stops at the
    // first. The refused call counts in waitSlices but not in slicesThisWait_, which begin sets
    // back to 0.
    if (stopWaitingAfter >= 0 && slicesThisWait_ >= stopWaitingAfter) return false;
    ++slicesThisWait_;
    std::this_thread::sleep_for(slice);
    return true;
}

} // namespace platform::testing
