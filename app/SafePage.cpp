/*
 * Confines a web page to the local files of one folder and decides where its links lead.
 * LocalOnly::allows is asked twice: by the interceptor for the profile's requests and by SafePage
 * for navigations that are not clicks or forms. Clicks, submitted forms and new windows go to
 * follow(), where classifyLink turns the address into a help file, a browser address or a refusal,
 * and the page itself stays where it is. After makeConfinedPage the caller still has to call
 * setRoot, as nothing loads before that, and to set helpFolder and the two callbacks.
 */
#include "app/SafePage.h"

#include "model/Messages.h"

#include <QDir>
#include <QFile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineScriptCollection>
#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>

#include <optional>

namespace t1app {

namespace {

QString canonicalFolder(const QString& folder) {
    QString c = QFileInfo(folder).canonicalFilePath();
    if (c.isEmpty()) return {};
    // The closing slash makes the prefix tests stop at a folder's name: "/cfg/T1/" does not match
    // "/cfg/T10/a.htm", which "/cfg/T1" would.
    return c.endsWith('/') ? c : c + "/";
}

// The file inside the folder, or "" when the path leaves it.
QString inside(const QString& folder, const QString& path) {
    const QString root = canonicalFolder(folder);
    if (root.isEmpty()) return {};
    QFileInfo fi(path);
    // A missing file has no canonical path, so its ".." parts are resolved by text alone:
    // "/cfg/help/../a.htm" becomes "/cfg/a.htm" and fails the test for "/cfg/help/".
    QString c = fi.exists() ? fi.canonicalFilePath() : QDir::cleanPath(fi.absoluteFilePath());
    return c.startsWith(root) ? c : QString();
}

} // namespace

// A folder that does not exist leaves the root empty, and allows() then refuses everything.
void LocalOnly::setRoot(const QString& folder) { root_ = canonicalFolder(folder); }

bool LocalOnly::allows(const QUrl& url) const {
    if (!url.isLocalFile() || root_.isEmpty()) return false;
    QFileInfo fi(url.toLocalFile());
    // Symbolic links are resolved before the comparison, so a link inside the folder that points
    // outside it is refused.
    QString c = fi.exists() ? fi.canonicalFilePath() : QDir::cleanPath(fi.absoluteFilePath());
    return c.startsWith(root_);
}

// Covers what a page pulls in, such as images and style sheets, as well as the page itself.
void LocalOnly::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (allows(info.requestUrl())) return;
    ++blocked;
    info.block(true);
}

namespace {

// The help page a link names: "helpdir:<page>", or a local page's relative
// link "helpdir/<page>" that resolves inside the configuration folder (the
// help folder's parent). The page must lie in the help folder once links
// and ".." are resolved. Nothing else is a help page, whatever its address
// holds.
std::optional<QString> helpPage(const QUrl& url, const QString& helpFolder) {
    // Three answers: nullopt means not a help link, so the caller may try the browser; an empty
    // string means a help link that is refused; otherwise it is the file's path.
    QString rel;
    if (url.scheme() == QLatin1String("helpdir")) {
        // Decoded before the folder check, so "%2e%2e/" is judged as "../".
        rel = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
    } else if (url.isLocalFile()) {
        const QString path = QDir::cleanPath(url.toLocalFile());
        // cleanPath drops a closing slash first; with it, path() would answer the help folder
        // itself instead of its parent.
        const QString configRoot = canonicalFolder(QFileInfo(QDir::cleanPath(helpFolder)).path());
        if (configRoot.isEmpty()) return std::nullopt;
        // Links written in a page's own folder, or the help folder's pages.
        if (const QString direct = inside(helpFolder, path); !direct.isEmpty() && QFileInfo(direct).isFile())
            return direct;
        // With help folder /cfg/help, the link /cfg/forms/helpdir/a.htm is found at 10: `from` is
        // "/cfg/forms", which lies in the configuration folder, and `rel` starts after the 9
        // characters of "/helpdir/", giving "a.htm" and so /cfg/help/a.htm.
        const int at = path.indexOf(QStringLiteral("/helpdir/"));
        if (at < 0) return std::nullopt;
        const QString from = path.left(at);
        if (inside(configRoot, from).isEmpty()) return std::nullopt;
        rel = path.mid(at + 9);
    } else {
        return std::nullopt;
    }
    // filePath() returns an absolute path unchanged, ignoring the help folder, so such a path is
    // refused first.
    if (rel.isEmpty() || QDir::isAbsolutePath(rel)) return QString();
    // The file need not exist: a missing page inside the help folder still comes back as a path.
    return inside(helpFolder, QDir(helpFolder).filePath(rel));
}

} // namespace

LinkTarget classifyLink(const QUrl& url, const QString& helpFolder) {
    LinkTarget t;
    if (const auto help = helpPage(url, helpFolder)) {
        // A refused help link ends here as Refused and does not go on to the browser test.
        if (help->isEmpty()) return t;
        t.kind = LinkTarget::Help;
        t.helpFile = *help;
        return t;
    }
    const QString scheme = url.scheme().toLower();
    // Whatever is left, such as mailto: or a local file that is no help page, keeps the initial
    // Refused.
    if ((scheme == "http" || scheme == "https") && !url.host().isEmpty()) {
        t.kind = LinkTarget::Browser;
        t.url = url;
    }
    return t;
}

ConfinedPage makeConfinedPage(QObject* owner) {
    ConfinedPage c;
    c.profile = new QWebEngineProfile(owner);
    c.profile->setHttpCacheType(QWebEngineProfile::NoCache);
    c.profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    c.local = new LocalOnly(owner);
    c.profile->setUrlRequestInterceptor(c.local);
    c.page = new SafePage(c.profile, c.local, owner);
    QWebEngineSettings* s = c.page->settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Lets a local page load its own images and styles; which files those may be is still up to
    // the interceptor.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    return c;
}

QString installHostScript(QWebEnginePage* page, const QString& hostFile) {
    auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QWebEngineScriptCollection& scripts = page->scripts();
    // Makes a second call replace the scripts instead of running them twice. It removes any other
    // script of this page as well.
    scripts.clear();
    QWebEngineScript channel;
    channel.setName(QStringLiteral("qwebchannel"));
    channel.setSourceCode(read(QStringLiteral(":/qtwebchannel/qwebchannel.js")));
    // The channel script runs at document creation and the host script at document ready, so the
    // channel's objects exist when the host script starts. Both need the same world to see each
    // other.
    channel.setInjectionPoint(QWebEngineScript::DocumentCreation);
    channel.setWorldId(QWebEngineScript::ApplicationWorld);
    channel.setRunsOnSubFrames(false);
    scripts.insert(channel);
    const QString text = read(hostFile);
    if (text.isEmpty()) t1::logLine("The host script is missing: " + hostFile.toStdString());
    QWebEngineScript host;
    host.setName(QStringLiteral("host"));
    host.setSourceCode(text);
    host.setInjectionPoint(QWebEngineScript::DocumentReady);
    host.setWorldId(QWebEngineScript::ApplicationWorld);
    host.setRunsOnSubFrames(false);
    scripts.insert(host);
    return text;
}

SafePage::SafePage(QWebEngineProfile* profile, LocalOnly* local, QObject* parent)
    : QWebEnginePage(profile, parent), local_(local) {}

// A target whose callback is not set is dropped without a log line.
void SafePage::follow(const QUrl& url) {
    LinkTarget t = classifyLink(url, helpFolder);
    switch (t.kind) {
    case LinkTarget::Help:
        if (openHelp) openHelp(t.helpFile);
        break;
    case LinkTarget::Browser:
        if (openBrowser) openBrowser(t.url);
        break;
    case LinkTarget::Refused:
        t1::logLine("Link refused: " + url.toString().toStdString());
        break;
    }
}

bool SafePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // The answer is false even for an allowed target, because the address is opened elsewhere and
    // not in this page.
    if (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted) {
        follow(url);
        return false;
    }
    // The application's own loads: local pages of the configuration folder.
    if (local_->allows(url)) return true;
    t1::logLine("Page refused: " + url.toString().toStdString());
    return false;
}

namespace {
// A page that only catches the address a new window would open.
class LinkCatcher final : public QWebEnginePage {
public:
    LinkCatcher(QWebEngineProfile* p, std::function<void(const QUrl&)> follow)
        : QWebEnginePage(p), follow_(std::move(follow)) {}
protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        // Acts on the first address only. deleteLater() takes effect after this call returns, so
        // another navigation may still arrive before the object is gone.
        if (!done_) {
            done_ = true;
            follow_(url);
            deleteLater();
        }
        return false;
    }
private:
    std::function<void(const QUrl&)> follow_;
    bool done_ = false;
};
} // namespace

QWebEnginePage* SafePage::createWindow(WebWindowType) {
    // The engine sends the new window's address to the page returned here. It shares this page's
    // profile, and so the same interceptor.
    return new LinkCatcher(profile(), [this](const QUrl& u) { follow(u); });
}

void SafePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                        const QString& source) {
    // Warnings and information messages are dropped; only errors reach the log.
    if (level == ErrorMessageLevel)
        t1::logLine("Page script error: " + message.toStdString() + " (" + source.toStdString() + ":" +
                    std::to_string(line) + ")");
}

} // namespace t1app
