// The help window: help pages of the configuration folder's help folder,
// the result pages of the CRA exchanges (filled from the replies, every
// text escaped), printing the page shown, and the update check (an HTTPS
// request through the platform's HTTP service, never a page in a view).
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QPrinter;
class QWebEngineView;

namespace t1app {

class ViewEdit;

// A release: major.minor.mini and the package number.
struct ReleaseVersion {
    int major = 0, minor = 0, mini = 0, package = 0;
    auto operator<=>(const ReleaseVersion&) const = default;
};
// Reads "1.1.4 (2)"; nothing for any other shape.
std::optional<ReleaseVersion> parseReleaseVersion(const std::string& text);
// The value of the last input element whose id is "version"; nothing when
// the page has no input element at all, "" when none carries that id.
std::optional<std::string> versionFromPage(const std::string& html);
ReleaseVersion runningVersion();
// The address of the maker's version page (setting UpdateService).
std::string updateCheckUrl();

// What the NETFILE reply holds for its result page.
struct SoapReply {
    std::string type;            // Confirmation, ProcessingError, Rejection, SystemError, ...
    std::string resultCode, confirmationCode, timeStamp, msgEn, msgFr;
    struct Error {
        std::string code, en, fr;
    };
    std::array<Error, 16> errors;
};
struct ReturnFacts {
    std::string email, firstName, lastName;
    double refund = 0, owing = 0;
};
// The inner HTML of the result pages' body; texts from the reply and the
// return are escaped.
std::string soapResultHtml(const SoapReply& reply, const ReturnFacts& facts);
std::string noaResultHtml(const std::string& en, const std::string& fr);

class ViewHelp final : public QWidget {
    Q_OBJECT
public:
    explicit ViewHelp(ViewEdit* edit);
    // Shows the window and loads a file of the help folder (or any local
    // page of the configuration folder).
    void showFile(const QString& path);
    // Above the main window (links from a form page), or back to normal.
    void setFloating(bool on);
    QWebEngineView* wbHelpBrowser() const { return view_; }
    // The window's print command: the print panel, then the page.
    void mnuPrint_Click();
    // Loads a page and puts html into its body (result pages).
    void showResult(const QString& path, const QString& bodyHtml);
    QString lastFile;
    bool floating = false;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    ViewEdit* edit_;
    QWebEngineView* view_;
    QPrinter* printer_ = nullptr;
};

// Help > Check for Updates after the guard: the question, the request,
// and the answer's evaluation. Offers the update (termination through
// terminate) or says that none was found.
void checkForUpdates(const std::function<void()>& terminate);
// The evaluation of the version page (tests).
void evaluateUpdateReply(const std::optional<std::string>& body, const std::function<void()>& terminate);

} // namespace t1app
