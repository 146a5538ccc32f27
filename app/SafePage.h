// The rules of the form view's HTML view: it loads only local pages of the
// working configuration folder and nothing from the network; a local link
// under "helpdir/" (or "helpdir:") opens the help page, confined to the help
// folder; any other link opens in the user's browser, http and https only.
#pragma once

#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>

namespace t1app {

// Lets through only file addresses inside one folder.
class LocalOnly final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit LocalOnly(QObject* parent = nullptr) : QWebEngineUrlRequestInterceptor(parent) {}
    void setRoot(const QString& folder);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
    bool allows(const QUrl& url) const;
    int blocked = 0;
private:
    QString root_;   // canonical, ends in "/"
};

// What a clicked address leads to.
struct LinkTarget {
    enum Kind { Refused, Help, Browser } kind = Refused;
    QString helpFile;   // Help: the page inside the help folder
    QUrl url;           // Browser: the address
};
// helpFolder: the working configuration folder's help folder.
LinkTarget classifyLink(const QUrl& url, const QString& helpFolder);

class SafePage;

// A page with a profile of its own, kept in memory (no cache or cookies on
// disk), whose requests the interceptor confines to one folder (setRoot).
struct ConfinedPage {
    QWebEngineProfile* profile = nullptr;
    LocalOnly* local = nullptr;
    SafePage* page = nullptr;
};
ConfinedPage makeConfinedPage(QObject* owner);

// Puts the web channel's script and the host script of the file into every
// page the page loads, in the application's own script world; answers the
// host script's text (empty, and logged, when the file cannot be read).
QString installHostScript(QWebEnginePage* page, const QString& hostFile);

class SafePage final : public QWebEnginePage {
    Q_OBJECT
public:
    SafePage(QWebEngineProfile* profile, LocalOnly* local, QObject* parent = nullptr);
    QString helpFolder;
    std::function<void(const QString& helpFile)> openHelp;
    std::function<void(const QUrl&)> openBrowser;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    LocalOnly* local_;
    void follow(const QUrl& url);
};

} // namespace t1app
