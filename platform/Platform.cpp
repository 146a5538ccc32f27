/*
 * Gives the core its services: the object the shell installed or, where it installed none, a quiet
 * built-in one. The installed set is a single process-wide Services of plain pointers; install
 * overwrites it, and the shorthands look at it afresh on each call. The built-in objects sit
 * together in a second static, built when a shorthand first needs one of them. No lock guards the
 * installed set, so install it before other threads ask for services.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <ctime>
#include <thread>
#include <syslog.h>

namespace platform {
namespace {

class QuietAlerts final : public Alerts {
public:
    int runAlert(const std::string&, const std::string&, const std::string& body,
                 const std::vector<std::string>& buttons) override {
        std::fprintf(stderr, "[alert] %s\n", body.c_str());
        return buttons.empty() ? -1 : 0;
    }
    // No one to ask: the answer Enter would give.
    int runAlertWithDefault(const std::string&, const std::string&, const std::string& body,
                            const std::vector<std::string>& buttons, size_t defaultButton) override {
        std::fprintf(stderr, "[alert] %s\n", body.c_str());
        // An index past the end names no button and counts as closed: with two buttons, 1 answers
        // 1 and 2 answers -1.
        return defaultButton < buttons.size() ? static_cast<int>(defaultButton) : -1;
    }
};
class QuietStatus final : public StatusLine {
public:
    void info(const std::string&) override {}
};
class NoPanels final : public Panels {
public:
    std::optional<std::string> openPanel(const std::string&, const std::string&,
                                         const std::vector<std::string>&) override { return {}; }
    std::optional<std::string> savePanel(const std::string&, const std::string&, const std::string&,
                                         const std::vector<std::string>&) override { return {}; }
};
class NoBrowser final : public Browser {
public:
    bool openUrl(const std::string&) override { return false; }
};
class SystemClock final : public Clock {
public:
    Date today() override {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        // std::tm counts years from 1900 and months from 0: March 2025 is held as 125 and 2.
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
    }
    std::chrono::system_clock::time_point now() override { return std::chrono::system_clock::now(); }
};
class MemoryDefaults final : public Defaults {
public:
    std::optional<std::string> get(const std::string& k) override {
        for (auto& [key, v] : values_)
            if (key == k) return v;
        return {};
    }
    void set(const std::string& k, const std::string& v) override {
        // Replacing in place keeps a key in the list once; get stops at the first match, so a
        // second pair would leave the old value in force.
        for (auto& [key, old] : values_)
            if (key == k) { old = v; return; }
        values_.emplace_back(k, v);
    }
private:
    std::vector<std::pair<std::string, std::string>> values_;
};
// The system log (syslog), the only place diagnostics go.
class SystemLog final : public SysLog {
public:
    SystemLog() { openlog("t1", LOG_PID, LOG_USER); }
    // The line goes in as an argument so that a percent sign in it is not read as a format. The
    // leading :: is needed because platform::syslog hides the C function here.
    void log(const std::string& line) override { ::syslog(LOG_NOTICE, "%s", line.c_str()); }
};
class NoHttp final : public Http {
public:
    void get(const std::string&, std::function<void(std::optional<std::string>)> done) override {
        // The callback runs before get returns, so the caller's state must be ready when it asks.
        if (done) done(std::nullopt);
    }
};

struct Defaults_ {
    QuietAlerts alerts;
    QuietStatus status;
    NoPanels panels;
    NoBrowser browser;
    SystemClock clock;
    MemoryDefaults defaults;
    SystemLog log;
    NoHttp http;
    Waits waits;
    FormViewHooks formView;
    NavigatorHooks navigator;
    InterviewHooks interview;
    ChartHooks chart;
};

Defaults_& fallbacks() {
    static Defaults_ d;
    return d;
}

Services& current() {
    static Services s;
    return s;
}

} // namespace

bool Waits::keepWaiting(std::chrono::milliseconds slice) {
    std::this_thread::sleep_for(slice);
    // Never false, so a loop on this default must end by what it waits for or by a limit of its
    // own.
    return true;
}

ScreenPlace& FormViewHooks::place() {
    // Shared by all hooks objects that do not override place: a move made through one is still
    // there for the next.
    static ScreenPlace standIn;
    return standIn;
}

// The set is replaced whole: a member left null in s goes back to its fallback, whatever was
// installed before.
void install(const Services& s) { current() = s; }
Services& services() { return current(); }

Alerts& alerts() { return current().alerts ? *current().alerts : fallbacks().alerts; }
StatusLine& status() { return current().status ? *current().status : fallbacks().status; }
Panels& panels() { return current().panels ? *current().panels : fallbacks().panels; }
Browser& browser() { return current().browser ? *current().browser : fallbacks().browser; }
Clock& clock() { return current().clock ? *current().clock : fallbacks().clock; }
Defaults& defaults() { return current().defaults ? *current().defaults : fallbacks().defaults; }
SysLog& syslog() { return current().log ? *current().log : fallbacks().log; }
Http& http() { return current().http ? *current().http : fallbacks().http; }
Waits& waits() { return current().waits ? *current().waits : fallbacks().waits; }
FormViewHooks& formView() { return current().formView ? *current().formView : fallbacks().formView; }
NavigatorHooks& navigator() { return current().navigator ? *current().navigator : fallbacks().navigator; }
InterviewHooks& interviewView() { return current().interview ? *current().interview : fallbacks().interview; }
ChartHooks& chart() { return current().chart ? *current().chart : fallbacks().chart; }
ScreenPlace& screen() { return formView().place(); }

void log(const std::string& line) { syslog().log(line); }

} // namespace platform
