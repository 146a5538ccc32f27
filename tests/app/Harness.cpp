#include "tests/app/Harness.h"

#include "app/Gate.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "cra/ExternalIP.h"
#include "document/Session.h"
#include "interview/view/InterviewView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace t1app::test {

namespace {
Harness* instance = nullptr;

QString jsString(const std::string& s) {
    QString out = "'";
    for (QChar c : QString::fromStdString(s)) {
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out + "'";
}
} // namespace

Harness::Harness() : services_(std::make_unique<QtServices>()) {
    services_->alerts.scripted = [this](const QtAlerts::Shown& a) {
        alerts.push_back(a.body.empty() ? a.message : a.body);
        if (answers.empty()) return 0;
        int k = answers.front();
        answers.erase(answers.begin());
        return k;
    };
    services_->browser.scripted = [](const std::string&) {};
    // A filing's address lookup goes to a closed port of this machine unless
    // a test starts a service for it.
    services_->defaults.set(t1::kExternalIPServiceKey, "https://127.0.0.1:9/");
    MainWindow::Options o;
    o.appDir = QStringLiteral(T1_BUILD_DIR);
    o.interviewPane = [](QWidget* parent, ViewEdit* edit, ViewNavigate* navigate) {
        return new InterviewView(parent, edit, navigate);
    };
    window_ = std::make_unique<MainWindow>(*services_, o);
    window_->resize(1280, 820);
    window_->show();
    loaded([this] { window_->startUp(); });
}

Harness& Harness::get() {
    if (!instance) instance = new Harness();
    return *instance;
}

void Harness::shutDown() {
    if (!instance) return;
    instance->window_.reset();
    delete instance;
    instance = nullptr;
    t1::resetModel();
}

ViewEdit& Harness::edit() { return *window_->edit(); }
ViewNavigate& Harness::nav() { return *window_->navigator(); }

bool Harness::waitFor(const std::function<bool()>& pred, int ms) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool Harness::loaded(const std::function<void()>& action, int ms) {
    const int before = edit().loadsCompleted;
    action();
    return waitFor([&] { return edit().loadsCompleted > before && !Gate::busy() && Gate::waiting() == 0; }, ms);
}

QVariant Harness::js(const QString& script, int ms) {
    QVariant result;
    bool done = false;
    edit().view()->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    waitFor([&] { return done; }, ms);
    return result;
}

std::string Harness::value(const std::string& input) {
    return js("(function(){var e=document.getElementsByName(" + jsString(input) + ")[0];return e?e.value:null;})()")
        .toString()
        .toStdString();
}

std::string Harness::activeInput() {
    return js(QStringLiteral("document.activeElement && document.activeElement.name || ''")).toString().toStdString();
}

void Harness::type(const std::string& input, const std::string& text, bool leave) {
    // The page has the focus, as when the user clicks into it.
    if (!js(QStringLiteral("document.hasFocus()")).toBool()) {
        window_->activateWindow();
        // The view may hold the widget focus while the page lost it: the
        // focus is taken away and given back, so the page hears of it.
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        edit().view()->setFocus();
        waitFor([this] { return js(QStringLiteral("document.hasFocus()")).toBool(); }, 5000);
    }
    const QString e = "document.getElementsByName(" + jsString(input) + ")[0]";
    js("(function(){var e=" + e + ";e.focus();e.value=" + jsString(text) +
       ";e.dispatchEvent(new Event('input',{bubbles:true}));" + (leave ? "e.blur();" : "") + "return true;})()");
    settle();
}

void Harness::settle() {
    // Round trips through the page make sure its reports have arrived.
    for (int i = 0; i < 3; ++i) {
        js(QStringLiteral("1"));
        waitFor([] { return !Gate::busy() && Gate::waiting() == 0; });
        QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
    }
}

void Harness::freshModel() {
    answers.clear();
    alerts.clear();
    t1::resetModel();
    loaded([this] { window_->startUp(); });
    settle();
}

} // namespace t1app::test
