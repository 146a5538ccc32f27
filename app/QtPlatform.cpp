/*
 * Answers the core's requests for alerts, status text, file panels, browser, dates, settings, log,
 * HTTPS and waits with Qt calls. Dialogs and waits run nested event loops, so they hold a
 * Gate::Busy for as long as the loop may deliver events, and HTTP answers come back through
 * Gate::run, which respects that mark. Where a `scripted` function is set, it replaces the dialog
 * or browser call but runs after the same preparation. QtServices::install hands out pointers to
 * its members, so it has to run before the core uses a service; trustedRoots() too reads its
 * setting through the installed defaults.
 */
#include "app/QtPlatform.h"

#include "app/Gate.h"
#include "document/Product.h"

#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <syslog.h>

#include <chrono>
#include <memory>
#include <optional>

namespace t1app {

// ---------------------------------------------------------------- alerts

int QtAlerts::runAlert(const std::string& title, const std::string& message, const std::string& body,
                       const std::vector<std::string>& buttons) {
    return show(Shown{title, message, body, buttons});
}

int QtAlerts::runAlertWithDefault(const std::string& title, const std::string& message, const std::string& body,
                                  const std::vector<std::string>& buttons, size_t defaultButton) {
    return show(Shown{title, message, body, buttons, defaultButton});
}

// Answers the index in `buttons` of the button pressed, or -1 when the clicked button is none of
// them, as with an empty list, where the message box supplies a button of its own.
int QtAlerts::show(const Shown& alert) {
    const std::string& title = alert.title;
    const std::string& message = alert.message;
    const std::string& body = alert.body;
    const std::vector<std::string>& buttons = alert.buttons;
    // Taken before the scripted answer, so a test's function runs with the model marked busy just
    // as a real alert does.
    Gate::Busy busy;
    if (scripted) return scripted(alert);
    QMessageBox box(parent);
    box.setWindowTitle(title.empty() ? QString::fromLatin1(t1::kApplicationName) : QString::fromStdString(title));
    // The alerts of the model carry their text as the informative text.
    const QString msg = QString::fromStdString(message).trimmed();
    // A message that is blank after trimming gives its place to the body: message " " with body
    // "Saved" shows "Saved" alone, not an empty headline above it.
    box.setText(msg.isEmpty() ? QString::fromStdString(body) : msg);
    if (!msg.isEmpty() && !body.empty()) box.setInformativeText(QString::fromStdString(body));
    // The default format guesses, and would render a main text that looks like markup as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    std::vector<QAbstractButton*> made;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Roles steer the platform's button order and what Escape does: "Save", "Don't Save",
        // "Cancel" become accept, no and reject. Because the shown order can differ from the list,
        // `made` keeps the list's order for the index answered.
        QMessageBox::ButtonRole role = i == 0 ? QMessageBox::AcceptRole
                                      : (buttons[i] == "Cancel" ? QMessageBox::RejectRole : QMessageBox::NoRole);
        made.push_back(box.addButton(QString::fromStdString(buttons[i]), role));
    }
    if (!made.empty()) {
        // An index past the end falls back to the first button: with three buttons, a default of 5
        // becomes 0.
        const size_t enter = alert.defaultButton < made.size() ? alert.defaultButton : 0;
        box.setDefaultButton(static_cast<QPushButton*>(made[enter]));
    }
    box.exec();
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- status line

void QtStatusLine::info(const std::string& t) {
    text = t;
    // An update already queued for this label reads `text` when it runs, so the latest text wins
    // and no second call is needed. Without a label the text is only stored. A label replaced
    // meanwhile differs from queuedFor_ and gets a call of its own.
    if (!label || queuedFor_.data() == label.data()) return;
    queuedFor_ = label;
    // The label is the call's context: a label gone takes its call along
    // (and its window goes before the services).
    QTimer::singleShot(0, label.data(), [this] {
        // Cleared first, so that the next info() queues a new update.
        queuedFor_ = nullptr;
        const QString shown = QString::fromStdString(text);
        if (label && label->text() != shown) label->setText(shown);
    });
}

// ---------------------------------------------------------------- panels

QString QtPanels::filterFor(const std::vector<std::string>& extensions) {
    // The empty answer tells openPanel that there is no filter to put a separator after.
    if (extensions.empty()) return {};
    // The dialog names the kind of file it asks for: the first extension's.
    static const std::pair<const char*, const char*> kKinds[] = {
        {"X24", "Return files"},
        {"X23", "Return files"},
        {"IO4", "Form values files"},
        {"TD4", "CRA data files"},
        {"NA4", "Notice of assessment files"},
        {"WS", "NETFILE files"},
    };
    const char* kind = "Files";
    // Only the first extension picks the kind; one not in the table keeps the plain "Files".
    for (const auto& [ext, name] : kKinds)
        if (extensions.front() == ext) kind = name;
    QStringList pats;
    // For example {"X24", "X23"} gives "Return files (*.X24 *.X23)".
    for (const auto& e : extensions) pats << "*." + QString::fromStdString(e);
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(kind), pats.join(' '));
}

std::optional<std::string> QtPanels::openPanel(const std::string& title, const std::string& directory,
                                               const std::vector<std::string>& extensions) {
    Gate::Busy busy;
    if (scripted) return scripted(false, title);
    // Files of another name can still be picked (a return saved elsewhere
    // under any name); the return files come first.
    QString filters = filterFor(extensions);
    // Qt separates filters with ";;", giving "Return files (*.X24);;All files (*)". With no filter
    // before it the separator is left out, as it would start the list with an empty entry.
    filters += (filters.isEmpty() ? "" : ";;") + QObject::tr("All files (*)");
    QString f = QFileDialog::getOpenFileName(parent, QString::fromStdString(title), QString::fromStdString(directory),
                                             filters);
    // An empty name is how the dialog reports a cancel.
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::string> QtPanels::savePanel(const std::string& title, const std::string& directory,
                                               const std::string& suggestedName,
                                               const std::vector<std::string>& extensions) {
    Gate::Busy busy;
    if (scripted) return scripted(true, title);
    QString start = QString::fromStdString(directory);
    if (!suggestedName.empty()) start += "/" + QString::fromStdString(suggestedName);
    // A name typed without the extension gets it before the dialog checks
    // for a file to replace.
    QFileDialog dialog(parent, QString::fromStdString(title), start, filterFor(extensions));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Applies only to a name without a suffix: with X24 first, "smith" becomes "smith.X24", while
    // "smith.old" stays as typed.
    if (!extensions.empty()) dialog.setDefaultSuffix(QString::fromStdString(extensions.front()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString f = dialog.selectedFiles().front();
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

// ---------------------------------------------------------------- browser

bool QtBrowser::allowed(const std::string& url) {
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString s = u.scheme().toLower();
    return u.isValid() && (s == "http" || s == "https") && !u.host().isEmpty();
}

// The check comes before the scripted branch, so tests see the same refusals as users. False also
// means that the desktop could not open the address.
bool QtBrowser::openUrl(const std::string& url) {
    if (!allowed(url)) return false;
    if (scripted) {
        scripted(url);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

// ---------------------------------------------------------------- clock

platform::Date QtClock::today() {
    // The date in the computer's local time zone, so it changes at local midnight.
    QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

std::chrono::system_clock::time_point QtClock::now() { return std::chrono::system_clock::now(); }

// ---------------------------------------------------------------- defaults

std::optional<std::string> QtDefaults::get(const std::string& key) {
    // A default QSettings finds its store by the application's organization and name, which
    // therefore have to be set before the first call.
    QSettings s;
    QVariant v = s.value(QString::fromStdString(key));
    // Keeps a key that was never set apart from one stored as an empty string.
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

void QtDefaults::set(const std::string& key, const std::string& value) {
    QSettings s;
    s.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

// ---------------------------------------------------------------- log

QtSysLog::QtSysLog() { openlog("t1desk", LOG_PID, LOG_USER); }

// The line goes in as an argument to "%s", so a percent sign in it is not read as a format.
void QtSysLog::log(const std::string& line) {
    ::syslog(LOG_NOTICE, "%s", line.c_str());
    recent.push_back(line);
    // Bounds the memory used: the 501st line pushes out the oldest.
    if (recent.size() > 500) recent.pop_front();
}

// ---------------------------------------------------------------- http

QSslConfiguration trustedRoots() {
    // Works on a copy, so the program's default configuration is unchanged. It is built anew on
    // each call, and a changed setting takes effect with the next request.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const std::string extra = platform::defaults().get(kExtraRootKey).value_or("");
    if (!extra.empty()) {
        const QList<QSslCertificate> roots = QSslCertificate::fromPath(QString::fromStdString(extra), QSsl::Pem);
        // Not fatal: an empty list adds nothing, and the request goes on with the system's roots
        // alone.
        if (roots.isEmpty()) platform::log("The extra root certificate file cannot be read: " + extra);
        ssl.addCaCertificates(roots);
    }
    return ssl;
}

QtHttp::QtHttp() : nam_(new QNetworkAccessManager(this)) {
    // Follows redirects, but not from https down to http, so a request that starts encrypted stays
    // so.
    nam_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// `done` gets the body on success and nullopt on a refused address or failed request. An empty
// body is still a success and arrives as an empty string.
void QtHttp::get(const std::string& url, std::function<void(std::optional<std::string>)> done) {
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || u.scheme().toLower() != "https") {
        Gate::run([done] {
            if (done) done(std::nullopt);
        });
        return;
    }
    QNetworkRequest req(u);
    req.setSslConfiguration(trustedRoots());
    // Certificate errors are never ignored: the reply then fails.
    WatchedReply* w = WatchedReply::watch(
        nam_->get(req), std::chrono::seconds(seconds), maxAnswer,
        [done](RequestEnd end, QNetworkReply& reply, QByteArray body) {
            std::optional<std::string> answer;
            // Both tests are needed: an HTTP status such as 404 is an answer, yet Qt reports it as
            // a reply error, and it becomes nullopt here.
            if (end == RequestEnd::Answered && reply.error() == QNetworkReply::NoError) answer = body.toStdString();
            // The answer is captured by value, as the reply and its body need not exist any more
            // when the gate lets the call through.
            Gate::run([done, answer] {
                if (done) done(answer);
            });
        });
    // Entries whose request object is gone are dropped at each new request, so the list does not
    // grow with finished ones.
    std::erase_if(inFlight_, [](const auto& r) { return r.second.isNull(); });
    inFlight_.emplace_back(url, w);
}

void QtHttp::cancel(const std::string& url) {
    // Goes through the whole list, so two requests for the same address are both cancelled. The
    // address must match the one given to get() exactly.
    for (auto& [to, w] : inFlight_)
        if (to == url && w) w->cancel();
}

// ---------------------------------------------------------------- waits

struct QtWaits::State {
    // Guarded because a parent window deletes its sheet with it; the pointer is then null and
    // deleting it does nothing.
    QPointer<QDialog> sheet;
    std::unique_ptr<Gate::Busy> busy;
    // The loop of the innermost running slice, null between slices.
    QEventLoop* loop = nullptr;
    bool stopped = false;
    // Counts begin() calls not yet matched by end(); only the outermost pair shows and removes the
    // sheet.
    int depth = 0;

    void stop() {
        // Set before the loop quits, and kept even when no loop runs, so a stop between two slices
        // is noticed by the next keepWaiting().
        stopped = true;
        if (loop) loop->quit();
    }
};

QtWaits::QtWaits() : state_(std::make_unique<State>()) {}

// A sheet still open goes while state_ exists, since its signal handler uses state_.
QtWaits::~QtWaits() { delete state_->sheet; }

QDialog* QtWaits::sheet() const { return state_->sheet; }

void QtWaits::begin(const std::string& what) {
    State& s = *state_;
    if (s.depth++ > 0) return;   // one wait at a time: an inner one adds nothing
    s.stopped = false;
    // The model stays busy until the wait is over: what arrives meanwhile
    // waits for it, as it does during an alert.
    s.busy = std::make_unique<Gate::Busy>();
    // What it waits for, then (after a blank line) what stopping leaves
    // when the core says it: a save of a printed PDF leaves no changes
    // unsaved, only the PDF unwritten.
    const QString said = QString::fromStdString(what);
    // Splits at the first blank line: "the lock.\n\nOnly the PDF is unwritten." yields "the lock"
    // for the title and text and the rest for ifStopped. Final full stops go because the label
    // adds its own.
    const qsizetype blank = said.indexOf(QStringLiteral("\n\n"));
    QString w = (blank < 0 ? said : said.left(blank)).trimmed();
    while (w.endsWith(QLatin1Char('.'))) w.chop(1);
    const QString ifStopped =
        blank < 0 ? QStringLiteral("Stop waiting ends the wait: the save is not made, the file is left as it is and "
                                   "your changes stay here, unsaved.")
                  : said.mid(blank + 2).trimmed();
    auto* sheet = new QDialog(parent);
    sheet->setObjectName(QStringLiteral("waitSheet"));
    // (The title is the words before any in brackets.)
    sheet->setWindowTitle(QStringLiteral("Waiting for %1").arg(w.section(QStringLiteral(" ("), 0, 0)));
    // Without a parent there is no window to block, so the sheet blocks the whole application.
    sheet->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    auto* lay = new QVBoxLayout(sheet);
    auto* label = new QLabel(sheet);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(420);
    // Both values go in through one arg() call, so a "%2" inside the first is not taken for a
    // placeholder.
    label->setText(QStringLiteral("Waiting for %1.\n\n%2").arg(w, ifStopped));
    lay->addWidget(label);
    auto* buttons = new QDialogButtonBox(sheet);
    QPushButton* stop = buttons->addButton(QStringLiteral("Stop waiting"), QDialogButtonBox::RejectRole);
    stop->setObjectName(QStringLiteral("stopWaiting"));
    lay->addWidget(buttons);
    // The button, Escape and the sheet's close all stop the wait.
    QObject::connect(sheet, &QDialog::rejected, sheet, [this] { state_->stop(); });
    // The button goes through reject(), so it ends in the same `rejected` signal as Escape. The
    // sheet then hides, and end() deletes it.
    QObject::connect(buttons, &QDialogButtonBox::rejected, sheet, &QDialog::reject);
    s.sheet = sheet;
    // Shown without exec(), so begin() returns at once; events are then handled in the slices of
    // keepWaiting().
    sheet->show();
}

// Runs the event loop for at most `slice` and answers whether to go on waiting. After a stop,
// further calls in the same wait answer false without running a loop.
bool QtWaits::keepWaiting(std::chrono::milliseconds slice) {
    State& s = *state_;
    if (s.stopped) return false;
    // A slice asked for outside a wait still holds the model.
    std::optional<Gate::Busy> busy;
    if (!s.busy) busy.emplace();
    // The window repaints and answers for the slice; the button ends it at once.
    QEventLoop loop;
    // An event handled here may ask for a slice of its own. The outer loop is put back afterwards,
    // so s.loop does not point to a local that is gone; after a stop in the inner slice, the outer
    // one ends by its own timer and also answers false.
    QEventLoop* outer = s.loop;
    s.loop = &loop;
    // The loop is the timer's context, so a slice ended early takes its pending timer along.
    QTimer::singleShot(slice, &loop, &QEventLoop::quit);
    loop.exec();
    s.loop = outer;
    return !s.stopped;
}

void QtWaits::end() {
    State& s = *state_;
    // An end() without a begin() is ignored, and the depth does not fall below zero.
    if (s.depth == 0 || --s.depth > 0) return;
    // The sheet goes before the busy mark, so work held back by the gate does not find it still
    // blocking the window.
    delete s.sheet;
    s.busy.reset();
}

// ---------------------------------------------------------------- install

void QtServices::install(platform::FormViewHooks* formView, platform::NavigatorHooks* navigator) {
    // Starts from the services in place, so fields not assigned below keep their values.
    platform::Services s = platform::services();
    // Plain pointers to this object's members: it has to stay in place for as long as the core may
    // use them.
    s.alerts = &alerts;
    s.status = &status;
    s.panels = &panels;
    s.browser = &browser;
    s.clock = &clock;
    s.defaults = &defaults;
    s.log = &log;
    s.http = &http;
    s.waits = &waits;
    // Assigned as given, so a null hook replaces one installed earlier.
    s.formView = formView;
    s.navigator = navigator;
    platform::install(s);
}

} // namespace t1app
