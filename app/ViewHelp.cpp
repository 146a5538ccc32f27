/*
 * Runs a browser window for local help and result pages, and checks whether a newer release
 * exists. The update check is a chain of free functions: checkForUpdates asks the user and sends
 * the request, evaluateUpdateReply takes the reply, and versionFromPage and parseReleaseVersion
 * turn it into numbers to compare with runningVersion. The result page builders only return HTML
 * text, which showResult writes into the body of a page once that page has loaded. Links opened as
 * help and showResult both load through showFile, so lastFile follows them.
 */
#include "app/ViewHelp.h"

#include "app/AppDelegate.h"
#include "app/Gate.h"
#include "app/SafePage.h"
#include "app/ShellState.h"
#include "app/ViewEdit.h"
#include "document/ChangeLog.h"
#include "document/Product.h"
#include "model/Messages.h"

#include <QCloseEvent>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <regex>

namespace t1app {

using t1::htmlEscape;

// ---------------------------------------------------------------- versions

std::optional<ReleaseVersion> parseReleaseVersion(const std::string& text) {
    // Each number is limited to six digits, so the std::stoi calls below cannot overflow or throw.
    // Spaces around the text are accepted, but exactly one is required before the parenthesis:
    // "1.1.4 (2)" gives 1, 1, 4 and 2.
    static const std::regex shape(R"(^\s*(\d{1,6})\.(\d{1,6})\.(\d{1,6}) \((\d{1,6})\)\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, shape)) return std::nullopt;
    ReleaseVersion v;
    v.major = std::stoi(m[1]);
    v.minor = std::stoi(m[2]);
    v.mini = std::stoi(m[3]);
    v.package = std::stoi(m[4]);
    return v;
}

std::optional<std::string> versionFromPage(const std::string& html) {
    static const std::regex input(R"(<input\b([^>]*)>)", std::regex::icase);
    // The quotes around the id are optional, but a quote, a space, a slash or the end must follow
    // it, so an id such as "version2" does not match.
    static const std::regex idVersion(R"re(\bid\s*=\s*["']?version(?:["'\s/]|$))re", std::regex::icase);
    // One group for each way to write the value: double quotes, single quotes, or none. Without
    // quotes it ends at the first space, so "1.1.4 (2)" would be cut to "1.1.4" and then fail to
    // parse.
    static const std::regex value(R"re(\bvalue\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re", std::regex::icase);
    bool anyInput = false;
    std::string found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), input); it != std::sregex_iterator(); ++it) {
        anyInput = true;
        const std::string attrs = (*it)[1].str();
        if (!std::regex_search(attrs, idVersion)) continue;
        std::smatch v;
        // A later match overwrites an earlier one, and a matching input without a value empties
        // the result again.
        if (std::regex_search(attrs, v, value)) found = v[1].matched ? v[1].str() : v[2].matched ? v[2].str() : v[3].str();
        else found.clear();
    }
    if (!anyInput) return std::nullopt;
    return found;
}

ReleaseVersion runningVersion() { return {t1::version, t1::subVersion, t1::miniVersion, t1::packageCode}; }

std::string updateCheckUrl() {
    // Trailing slashes are dropped because the path appended below starts with its own; a setting
    // that ends in "//" still gives a single one.
    std::string host = platform::defaults().get(AppDelegate::kUpdateServiceKey).value_or(AppDelegate::kUpdateServiceDefault);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/mac/updates/2024/version.php";
}

// Clears the status line that checkForUpdates set, whatever the outcome. A failed request, a page
// without inputs and an unreadable version all show the same message, but only the last is logged.
void evaluateUpdateReply(const std::optional<std::string>& body, const std::function<void()>& terminate) {
    t1::info("");
    const std::optional<std::string> text = body ? versionFromPage(*body) : std::nullopt;
    const std::optional<ReleaseVersion> reply = text ? parseReleaseVersion(*text) : std::nullopt;
    if (!reply) {
        if (text) t1::logLine("Update check: the version page's answer has no valid version");
        t1::MsgBox("Unable to check updates. Please verify if Internet connection is available.");
        return;
    }
    // Fields compare in their declared order, so 1.2.0 (1) is newer than 1.1.9 (5). An equal or
    // older reply counts as no update.
    if (*reply > runningVersion()) {
        if (t1::getMsgBox("An update is ready. " + std::string(t1::kApplicationName) + " will now be closed in order to install the update.") == 1) {
            // Set before terminate is called, so that whatever runs during the shutdown can
            // already read it.
            t1::closeByUpdate = true;
            if (terminate) terminate();
        }
    } else {
        t1::MsgBox("No update found. You are using the latest version of " + std::string(t1::kApplicationName) + ".");
    }
}

void checkForUpdates(const std::function<void()>& terminate) {
    if (t1::getMsgBox("Software is going to check for latest release. Please make sure that you have Internet connection.") !=
        1)
        return;
    t1::info("Checking for updates...");
    // The callback holds its own copy of terminate, since the caller's reference may be gone by
    // the time the reply arrives.
    platform::http().get(updateCheckUrl(), [terminate](std::optional<std::string> body) {
        Gate::run([body = std::move(body), terminate] { evaluateUpdateReply(body, terminate); });
    });
}

// ---------------------------------------------------------------- result pages

namespace {
const std::string kCra = "https://www.canada.ca";

// Nothing is escaped here, so pass only fixed text; an empty id leaves the attribute out.
std::string link(const std::string& path, const std::string& text, const std::string& id) {
    return "<a href='" + kCra + path + "' target='_blank'" + (id.empty() ? "" : " id='" + id + "'") + ">" + text + "</a>";
}
std::string upperAscii(std::string s) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values, which bytes of accented letters can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

std::string soapResultHtml(const SoapReply& r, const ReturnFacts& facts) {
    const std::string box = "<div style='border:1px solid lightgreen'>";
    // Leaves both the div and the strong element open; each branch that uses it must close them.
    // The refund and owing texts end with the closing div, so they must follow either this or a
    // bare box.
    const std::string myAccount =
        box + "<strong>You provided your email address. Don't forget to sign up for " +
        link("/en/revenue-agency/services/e-services/digital-services-individuals/account-individuals.html", "My Account",
             "myAccount");
    const std::string refund =
        "<strong>Want to get your refund faster? Sign up for " +
        link("/en/revenue-agency/services/about-canada-revenue-agency-cra/direct-deposit.html", "direct deposit",
             "directDeposit") +
        ".</strong></div>";
    const std::string owing =
        "<strong>Owe money? " +
        link("/en/revenue-agency/services/e-services/payment-save-time-pay-online.html", "Pay now", "payNow") + " or " +
        link("/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/making-payments-individuals/"
             "payment-arrangements.html",
             "arrange to pay", "") +
        " it later.</strong></div>";

    std::string t;
    auto header = [&] {
        t += "<font size='2'>" + htmlEscape(r.timeStamp) + "</font>";
        t += "<p>" + htmlEscape(upperAscii(facts.firstName)) + " " + htmlEscape(upperAscii(facts.lastName)) + "<p>";
        if (!r.resultCode.empty()) t += "<p>Result Code: " + htmlEscape(r.resultCode) + "</p>";
    };
    // A refund takes precedence over an amount owing. With an email and a refund of 120, the
    // account and deposit texts share one box; with no email and 50 owing, only the payment text
    // is boxed; with none of these there is no box. A reply of an unlisted type gets neither
    // header nor title, just its messages and errors.
    if (r.type == "Confirmation") {
        const bool email = !facts.email.empty();
        if (email && facts.refund > 0) t += myAccount + "</strong><br><br>" + refund;
        else if (email && facts.owing > 0) t += myAccount + ".</strong><br><br>" + owing;
        else if (email) t += myAccount + ".</strong><br></div><br>";
        else if (facts.refund > 0) t += box + refund;
        else if (facts.owing > 0) t += box + owing;
        header();
        t += "<p><strong>Confirmation</strong></p>";
        if (!r.confirmationCode.empty()) t += "<p>Confirmation code: " + htmlEscape(r.confirmationCode) + "</p>";
    } else if (r.type == "ProcessingError" || r.type == "Rejection" || r.type == "SystemError") {
        header();
        t += r.type == "ProcessingError" ? "<p><strong>Processing Error</strong></p>\n"
             : r.type == "Rejection"     ? "<p><strong>Rejection</strong></p>\n"
                                         : "<p><strong>System Error</strong></p>\n";
    }
    t += "<p>" + htmlEscape(r.msgEn) + "</p>\n";
    t += "<p>" + htmlEscape(r.msgFr) + "</p>\n";
    for (const auto& e : r.errors) {
        // The array has a fixed size, so an empty code marks an unused slot. Skipping it rather
        // than stopping keeps entries that come after a gap.
        if (e.code.empty()) continue;
        t += "<p><br><br>Error code: " + htmlEscape(e.code) + "\n" + htmlEscape(e.en) + "\n" + htmlEscape(e.fr) + "</p>\n";
    }
    return t;
}

std::string noaResultHtml(const std::string& en, const std::string& fr) {
    return "<p>" + htmlEscape(en) + "</p>\n<p>&nbsp;</p>\n<p>" + htmlEscape(fr) + "</p>\n";
}

// ---------------------------------------------------------------- the window

ViewHelp::ViewHelp(ViewEdit* edit) : QWidget(nullptr, Qt::Window), edit_(edit) {
    setWindowTitle(QString::fromLatin1(t1::kApplicationName) + tr(" Help"));
    resize(780, 660);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->addAction(tr("Print..."), this, [this] { mnuPrint_Click(); });
    lay->addWidget(bar);
    view_ = new QWebEngineView(this);
    // The same rules as the form view: local pages only, other links in
    // the user's browser; links into the help folder stay in this window.
    SafePage* page = edit_->makePage(view_);
    // Routes help links back into showFile, so they also update lastFile and raise the window.
    page->openHelp = [this](const QString& file) { showFile(file); };
    view_->setPage(page);
    lay->addWidget(view_, 1);
}

void ViewHelp::showFile(const QString& path) {
    lastFile = path;
    view_->load(QUrl::fromLocalFile(path));
    show();
    raise();
}

void ViewHelp::setFloating(bool on) {
    if (floating == on) return;
    floating = on;
    // Changing a window flag makes Qt hide the widget, so visibility is read first and restored
    // afterwards. A hidden window stays hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) show();
}

void ViewHelp::showResult(const QString& path, const QString& bodyHtml) {
    lastFile = path;
    // The connection is made before showFile starts the load, and its handle is shared with the
    // lambda so that it can disconnect itself. Without that, each later page shown in this window
    // would have its body replaced by this old result.
    auto conn = std::make_shared<QMetaObject::Connection>();
    *conn = connect(view_, &QWebEngineView::loadFinished, this, [this, conn, bodyHtml](bool) {
        disconnect(*conn);
        QString js = bodyHtml;
        // The HTML goes into a JavaScript template literal, where a backslash, a backtick and "${"
        // have special meaning. Backslashes must be doubled first, or the ones added for the other
        // two would be doubled as well.
        js.replace('\\', "\\\\").replace('`', "\\`").replace("${", "\\${");
        view_->page()->runJavaScript("if (document.body) document.body.innerHTML = `" + js + "`;");
    });
    showFile(path);
}

void ViewHelp::mnuPrint_Click() {
    // Kept as a member because the view prints asynchronously and needs the printer after this
    // function returns. Choices made in the dialog also carry over to the next print, except the
    // margins, which are set again each time.
    if (!printer_) printer_ = new QPrinter(QPrinter::HighResolution);
    printer_->setPageMargins(QMarginsF(1, 18, 1, 1), QPageLayout::Point);
    QPrintDialog dialog(printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    view_->print(printer_);
}

void ViewHelp::closeEvent(QCloseEvent* e) {
    // Back to the normal window level for the next use.
    setFloating(false);
    e->accept();
}

} // namespace t1app
